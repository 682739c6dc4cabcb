// One sheet as the panel saw sees it: a binary tree of pieces, each either cut in
// two (across its whole extent, the kerf on the side of the larger coordinate) or a
// leaf holding a part, free space or waste. The optimizer grows it by placing parts
// in free leaves; walked in preorder, its cuts are in an order a saw can make them.
#pragma once

#include <vector>

#include "workshop/cutting_model.h"

// Lengths closer than this are equal (the sheets are millimetres; the instances of
// the literature are whole numbers).
constexpr double kCutEpsilon = 1e-6;

struct SheetPiece {
    double x = 0, y = 0, length = 0, width = 0;  // length along x, width along y
    // A cut piece: its children below/left (lo) and above/right (hi) of the cut at
    // `at`; a child is -1 when the kerf leaves nothing on that side.
    bool cut = false;
    bool vertical = false;  // the cut runs along y, at x = at
    double at = 0;
    int lo = -1, hi = -1;
    // A leaf: kFree (space parts may take), kWaste (trimmed edge), else the caller's
    // item number.
    int item = kFree;
    bool rotated = false;
    double Area() const { return length * width; }

    static constexpr int kFree = -1, kWaste = -2;
};

class SheetTree {
public:
    SheetTree() = default;
    // A sheet of the given size with `trim` cut off each edge (four cuts when trim > 0).
    SheetTree(double length, double width, double kerf, double trim);

    double Kerf() const { return kerf_; }
    const std::vector<SheetPiece>& Pieces() const { return pieces_; }
    const SheetPiece& Piece(int i) const { return pieces_[i]; }
    int Usable() const { return usable_; }  // the trimmed sheet

    // Puts item `item` spanning spanX by spanY at the lower-left corner of free leaf
    // `leaf` (it must fit). With `acrossFirst` the first cut runs along x above the
    // part (a strip as high as the part), else along y to its right. The free leaves
    // made are returned: [0] beside the part in its strip, [1] the rest; -1 for none.
    void Place(int leaf, int item, double spanX, double spanY, bool rotated, bool acrossFirst,
               int made[2]);

    // Makes piece `piece` (inside the trimmed sheet) one free leaf again, adding the
    // items it held to `items`; returns its number, as the pieces are renumbered.
    int Clear(int piece, std::vector<int>& items);

    // The leaves in saw order (preorder), the free ones (not waste), the cuts.
    std::vector<int> Leaves() const;
    std::vector<int> FreeLeaves() const;
    std::vector<SheetCut> Cuts() const;
    int CutCount() const;

private:
    int Split(int piece, bool vertical, double at);  // returns the piece
    int Add(double x, double y, double length, double width, int item);

    std::vector<SheetPiece> pieces_;
    int usable_ = -1;
    double kerf_ = 0;
};

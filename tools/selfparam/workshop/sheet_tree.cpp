#include "workshop/sheet_tree.h"

SheetTree::SheetTree(double length, double width, double kerf, double trim) : kerf_(kerf) {
    int piece = Add(0, 0, length, width, SheetPiece::kFree);
    if (trim > 0) {
        // Left, right, bottom, top: each cut leaves the waste strip on its outer side
        // and the kerf inside the trim, so the trimmed sheet starts at `trim`.
        auto trimCut = [&](bool vertical, bool low) {
            const SheetPiece& p = pieces_[piece];
            const double from = vertical ? p.x : p.y,
                         to = vertical ? p.x + p.length : p.y + p.width;
            const double at = low ? from + trim - kerf : to - trim;
            Split(piece, vertical, at);
            const SheetPiece& cut = pieces_[piece];
            const int waste = low ? cut.lo : cut.hi;
            if (waste >= 0) pieces_[waste].item = SheetPiece::kWaste;
            piece = low ? cut.hi : cut.lo;
        };
        trimCut(true, true);
        trimCut(true, false);
        trimCut(false, true);
        trimCut(false, false);
    }
    usable_ = piece;
}

int SheetTree::Add(double x, double y, double length, double width, int item) {
    SheetPiece p;
    p.x = x;
    p.y = y;
    p.length = length;
    p.width = width;
    p.item = item;
    pieces_.push_back(p);
    return static_cast<int>(pieces_.size()) - 1;
}

int SheetTree::Split(int piece, bool vertical, double at) {
    const SheetPiece p = pieces_[piece];
    int lo = -1, hi = -1;
    if (vertical) {
        if (at - p.x > kCutEpsilon) lo = Add(p.x, p.y, at - p.x, p.width, SheetPiece::kFree);
        const double right = p.x + p.length - (at + kerf_);
        if (right > kCutEpsilon) hi = Add(at + kerf_, p.y, right, p.width, SheetPiece::kFree);
    } else {
        if (at - p.y > kCutEpsilon) lo = Add(p.x, p.y, p.length, at - p.y, SheetPiece::kFree);
        const double top = p.y + p.width - (at + kerf_);
        if (top > kCutEpsilon) hi = Add(p.x, at + kerf_, p.length, top, SheetPiece::kFree);
    }
    SheetPiece& cut = pieces_[piece];
    cut.cut = true;
    cut.vertical = vertical;
    cut.at = at;
    cut.lo = lo;
    cut.hi = hi;
    cut.item = SheetPiece::kFree;
    return piece;
}

void SheetTree::Place(int leaf, int item, double spanX, double spanY, bool rotated,
                      bool acrossFirst, int made[2]) {
    made[0] = made[1] = -1;
    int at = leaf;
    const SheetPiece p = pieces_[leaf];
    const bool xLeft = p.length - spanX > kCutEpsilon, yLeft = p.width - spanY > kCutEpsilon;
    // The first cut frees the part's strip from the rest; the second the part from
    // the strip's remainder. A side the part fills exactly needs no cut.
    auto cutOff = [&](bool vertical, int slot) {
        Split(at, vertical, vertical ? p.x + spanX : p.y + spanY);
        made[slot] = pieces_[at].hi;
        at = pieces_[at].lo;
    };
    if (acrossFirst) {
        if (yLeft) cutOff(false, 1);
        if (xLeft) cutOff(true, 0);
    } else {
        if (xLeft) cutOff(true, 1);
        if (yLeft) cutOff(false, 0);
    }
    pieces_[at].item = item;
    pieces_[at].rotated = rotated;
}

namespace {

template <typename Visit>
void Preorder(const std::vector<SheetPiece>& pieces, int at, const Visit& visit) {
    if (at < 0) return;
    visit(pieces[at]);
    if (pieces[at].cut) {
        Preorder(pieces, pieces[at].lo, visit);
        Preorder(pieces, pieces[at].hi, visit);
    }
}

}  // namespace

int SheetTree::Clear(int piece, std::vector<int>& items) {
    Preorder(pieces_, piece, [&](const SheetPiece& p) {
        if (!p.cut && p.item >= 0) items.push_back(p.item);
    });
    SheetPiece& cleared = pieces_[piece];
    cleared.cut = cleared.rotated = false;
    cleared.lo = cleared.hi = -1;
    cleared.item = SheetPiece::kFree;
    // Renumbered in preorder, the pieces of the cleared subtree drop out.
    std::vector<int> number(pieces_.size(), -1);
    std::vector<SheetPiece> kept;
    Preorder(pieces_, 0, [&](const SheetPiece& p) {
        number[&p - pieces_.data()] = static_cast<int>(kept.size());
        kept.push_back(p);
    });
    for (SheetPiece& p : kept)
        if (p.cut) {
            if (p.lo >= 0) p.lo = number[p.lo];
            if (p.hi >= 0) p.hi = number[p.hi];
        }
    pieces_ = std::move(kept);
    usable_ = number[usable_];
    return number[piece];
}

std::vector<int> SheetTree::Leaves() const {
    std::vector<int> leaves;
    Preorder(pieces_, 0, [&](const SheetPiece& p) {
        if (!p.cut) leaves.push_back(static_cast<int>(&p - pieces_.data()));
    });
    return leaves;
}

std::vector<int> SheetTree::FreeLeaves() const {
    std::vector<int> free;
    for (int leaf : Leaves())
        if (pieces_[leaf].item == SheetPiece::kFree) free.push_back(leaf);
    return free;
}

std::vector<SheetCut> SheetTree::Cuts() const {
    std::vector<SheetCut> cuts;
    Preorder(pieces_, 0, [&](const SheetPiece& p) {
        if (!p.cut) return;
        if (p.vertical)
            cuts.push_back({p.at, p.y, p.at, p.y + p.width});
        else
            cuts.push_back({p.x, p.at, p.x + p.length, p.at});
    });
    return cuts;
}

int SheetTree::CutCount() const {
    int count = 0;
    Preorder(pieces_, 0, [&](const SheetPiece& p) { count += p.cut; });
    return count;
}

// A small writer of DXF drawings, AutoCAD R2000 (AC1015) ASCII, in millimetres:
// the header, the tables, the two blocks and the objects a reader expects, and
// entities in model space on layers of their own. Texts are UTF-8; what is not
// ASCII is written as \U+XXXX.
#pragma once

#include <string>
#include <vector>

#include "workshop/parts_outline.h"

struct DxfVertex {
    double x = 0, y = 0;
    double bulge = 0;  // of the stretch from this vertex to the next: tan(sweep / 4)
};

class DxfWriter {
public:
    // colour: an AutoCAD colour index (1 red, 2 yellow, 3 green, 5 blue, 7 white).
    void AddLayer(const std::string& name, int colour);
    // Application names that entities attach texts under (registered as APPID).
    void AddApplication(const std::string& name);

    // data: texts attached to the entity under application (its extended data).
    void LwPolyline(const std::string& layer, const std::vector<DxfVertex>& vertices, bool closed,
                    const std::string& application = "", const std::vector<std::string>& data = {});
    void Line(const std::string& layer, PartPoint from, PartPoint to);
    // A text of the given height, centred on at.
    void Text(const std::string& layer, PartPoint at, double height, const std::string& text);

    // The whole drawing; extents is the box of what it holds. Call once.
    std::string Finish(const OutlineBox& extents);

private:
    std::string NextHandle();
    void Entity(const char* kind, const std::string& layer, const char* subclass);

    struct Layer {
        std::string name;
        int colour;
    };
    std::vector<Layer> m_layers;
    std::vector<std::string> m_applications;
    std::string m_entities;
    unsigned m_nextHandle = 0x100;  // below it the tables' and objects' own
};

// A number as a DXF value: at most nine decimals, no exponent, no trailing zeros.
std::string DxfNumber(double value);

#include "workshop/dxf_writer.h"

#include <cmath>
#include <cstdio>

namespace {

// The fixed handles of the tables, the blocks and the objects (hexadecimal);
// layers, line types and applications number on from kFirstRecord.
enum Handle : unsigned {
    kBlockRecordTable = 0x1,
    kLayerTable = 0x2,
    kStyleTable = 0x3,
    kLineTypeTable = 0x5,
    kViewTable = 0x6,
    kUcsTable = 0x7,
    kViewportTable = 0x8,
    kApplicationTable = 0x9,
    kDimStyleTable = 0xA,
    kRootDictionary = 0xC,
    kGroupDictionary = 0xD,
    kLayoutDictionary = 0xE,
    kModelRecord = 0x10,
    kPaperRecord = 0x11,
    kModelBlock = 0x12,
    kModelBlockEnd = 0x13,
    kPaperBlock = 0x14,
    kPaperBlockEnd = 0x15,
    kModelLayout = 0x16,
    kPaperLayout = 0x17,
    kActiveViewport = 0x18,
    kStandardStyle = 0x19,
    kStandardDimStyle = 0x1A,
    kFirstRecord = 0x20,
};

std::string Hex(unsigned handle) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", handle);
    return text;
}

// Group code and value, one line each.
class Tags {
public:
    Tags& operator()(int code, const std::string& value) {
        char c[8];
        std::snprintf(c, sizeof c, "%3d\n", code);
        m_text += c;
        m_text += value;
        m_text += '\n';
        return *this;
    }
    Tags& operator()(int code, const char* value) { return (*this)(code, std::string(value)); }
    Tags& operator()(int code, int value) { return (*this)(code, std::to_string(value)); }
    Tags& operator()(int code, unsigned handle) { return (*this)(code, Hex(handle)); }
    Tags& operator()(int code, double value) { return (*this)(code, DxfNumber(value)); }
    Tags& Point(int code, double x, double y, double z = 0) {
        return (*this)(code, x)(code + 10, y)(code + 20, z);
    }
    std::string& Text() { return m_text; }

private:
    std::string m_text;
};

// UTF-8 to the ASCII a drawing of code page ANSI_1252 holds: \U+XXXX past ASCII.
std::string DxfText(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = utf8[i];
        if (c < 0x80) {
            // Control characters would break the line structure.
            out += c < 0x20 ? ' ' : static_cast<char>(c);
            ++i;
            continue;
        }
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        unsigned code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : c & 0x1F;
        size_t k = 1;
        for (; k <= size_t(extra) && i + k < utf8.size(); ++k)
            code = code << 6 | (utf8[i + k] & 0x3F);
        i += k;
        char escape[16];
        std::snprintf(escape, sizeof escape, code > 0xFFFF ? "\\U+%05X" : "\\U+%04X", code);
        out += extra ? escape : "?";
    }
    return out;
}

void SymbolTable(Tags& t, const char* name, unsigned handle, int count) {
    t(0, "TABLE")(2, name)(5, handle)(330, "0")(100, "AcDbSymbolTable")(70, count);
}
void Record(Tags& t, const char* kind, unsigned handle, unsigned table, const char* subclass) {
    t(0, kind)(5, handle)(330, table)(100, "AcDbSymbolTableRecord")(100, subclass);
}

void Layout(Tags& t, unsigned handle, const char* name, int order, unsigned blockRecord) {
    t(0, "LAYOUT")(5, handle)(330, kLayoutDictionary)(100, "AcDbPlotSettings")(1, "")(2, "")(4, "")(
        6, "")(40, 0.0)(41, 0.0)(42, 0.0)(43, 0.0)(44, 210.0)(45, 297.0)(46, 0.0)(47, 0.0)(48, 0.0)(
        49, 0.0)(140, 0.0)(141, 0.0)(142, 1.0)(143, 1.0)(70, order == 0 ? 1024 : 0)(72, 1)(73, 0)(
        74, 5)(7, "")(75, 16)(76, 0)(77, 2)(78, 300)(147, 1.0)(148, 0.0)(149, 0.0);
    t(100, "AcDbLayout")(1, name)(70, 1)(71, order).Point(10, 0, 0, 0);
    t(11, 210.0)(21, 297.0).Point(12, 0, 0);
    t.Point(14, 0, 0).Point(15, 0, 0);
    t(146, 0.0).Point(13, 0, 0).Point(16, 1, 0).Point(17, 0, 1);
    t(76, 1)(330, blockRecord);
}

}  // namespace

std::string DxfNumber(double value) {
    if (!std::isfinite(value)) value = 0;
    const double rounded = std::round(value * 1e9) / 1e9;
    char text[64];
    std::snprintf(text, sizeof text, "%.9f", rounded == 0 ? 0.0 : rounded);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s += '0';
    return s;
}

void DxfWriter::AddLayer(const std::string& name, int colour) {
    m_layers.push_back({name, colour});
}
void DxfWriter::AddApplication(const std::string& name) { m_applications.push_back(name); }

std::string DxfWriter::NextHandle() { return Hex(m_nextHandle++); }

void DxfWriter::Entity(const char* kind, const std::string& layer, const char* subclass) {
    Tags t;
    t(0, kind)(5, NextHandle())(330, kModelRecord)(100, "AcDbEntity")(8, DxfText(layer))(100,
                                                                                         subclass);
    m_entities += t.Text();
}

void DxfWriter::LwPolyline(const std::string& layer, const std::vector<DxfVertex>& vertices,
                           bool closed, const std::string& application,
                           const std::vector<std::string>& data) {
    Entity("LWPOLYLINE", layer, "AcDbPolyline");
    Tags t;
    t(90, static_cast<int>(vertices.size()))(70, closed ? 1 : 0)(43, 0.0);
    for (const DxfVertex& v : vertices) {
        t(10, v.x)(20, v.y);
        if (v.bulge != 0) t(42, v.bulge);
    }
    if (!application.empty() && !data.empty()) {
        t(1001, DxfText(application));
        for (const std::string& d : data) t(1000, DxfText(d));
    }
    m_entities += t.Text();
}

void DxfWriter::Line(const std::string& layer, PartPoint from, PartPoint to) {
    Entity("LINE", layer, "AcDbLine");
    Tags t;
    t.Point(10, from.x, from.y).Point(11, to.x, to.y);
    m_entities += t.Text();
}

void DxfWriter::Text(const std::string& layer, PartPoint at, double height,
                     const std::string& text) {
    Entity("TEXT", layer, "AcDbText");
    Tags t;
    // Centred on the point: horizontal 1 (centre), vertical 2 (middle), placed by 11/21.
    t.Point(10, at.x, at.y)(40, height)(1, DxfText(text))(72, 1).Point(11, at.x, at.y);
    t(100, "AcDbText")(73, 2);
    m_entities += t.Text();
}

std::string DxfWriter::Finish(const OutlineBox& extents) {
    unsigned record = kFirstRecord;
    std::vector<unsigned> lineTypes, layers, applications;
    for (int k = 0; k < 3; ++k) lineTypes.push_back(record++);
    layers.push_back(record++);  // layer 0
    for (size_t k = 0; k < m_layers.size(); ++k) layers.push_back(record++);
    std::vector<std::string> appNames = {"ACAD"};
    appNames.insert(appNames.end(), m_applications.begin(), m_applications.end());
    for (size_t k = 0; k < appNames.size(); ++k) applications.push_back(record++);

    Tags t;
    t(0, "SECTION")(2, "HEADER");
    t(9, "$ACADVER")(1, "AC1015")(9, "$DWGCODEPAGE")(3, "ANSI_1252");
    t(9, "$INSBASE").Point(10, 0, 0);
    t(9, "$EXTMIN").Point(10, extents.minX, extents.minY);
    t(9, "$EXTMAX").Point(10, extents.maxX, extents.maxY);
    t(9, "$LIMMIN")(10, extents.minX)(20, extents.minY);
    t(9, "$LIMMAX")(10, extents.maxX)(20, extents.maxY);
    t(9, "$CLAYER")(8, "0")(9, "$LUNITS")(70, 2)(9, "$INSUNITS")(70, 4)(9, "$MEASUREMENT")(70, 1);
    t(9, "$HANDSEED")(5, Hex(m_nextHandle));
    t(0, "ENDSEC");
    t(0, "SECTION")(2, "CLASSES")(0, "ENDSEC");

    t(0, "SECTION")(2, "TABLES");
    SymbolTable(t, "VPORT", kViewportTable, 1);
    Record(t, "VPORT", kActiveViewport, kViewportTable, "AcDbViewportTableRecord");
    const double w = extents.maxX - extents.minX, h = extents.maxY - extents.minY;
    t(2, "*Active")(70, 0)(10, 0.0)(20, 0.0)(11, 1.0)(21, 1.0);
    t(12, extents.minX + w / 2)(22, extents.minY + h / 2)(13, 0.0)(23, 0.0)(14, 10.0)(24, 10.0)(
        15, 10.0)(25, 10.0)
        .Point(16, 0, 0, 1)
        .Point(17, 0, 0, 0);
    t(40, std::max(h, w) * 1.1 + 1)(41, 1.5)(42, 50.0)(43, 0.0)(44, 0.0)(50, 0.0)(51, 0.0)(71, 0)(
        72, 100)(73, 1)(74, 3)(75, 0)(76, 0)(77, 0)(78, 0);
    t(0, "ENDTAB");

    SymbolTable(t, "LTYPE", kLineTypeTable, 3);
    const char* lineTypeNames[3] = {"ByBlock", "ByLayer", "Continuous"};
    const char* lineTypeTexts[3] = {"", "", "Solid line"};
    for (int k = 0; k < 3; ++k) {
        Record(t, "LTYPE", lineTypes[k], kLineTypeTable, "AcDbLinetypeTableRecord");
        t(2, lineTypeNames[k])(70, 0)(3, lineTypeTexts[k])(72, 65)(73, 0)(40, 0.0);
    }
    t(0, "ENDTAB");

    SymbolTable(t, "LAYER", kLayerTable, static_cast<int>(layers.size()));
    for (size_t k = 0; k < layers.size(); ++k) {
        Record(t, "LAYER", layers[k], kLayerTable, "AcDbLayerTableRecord");
        const std::string name = k == 0 ? "0" : DxfText(m_layers[k - 1].name);
        t(2, name)(70, 0)(62, k == 0 ? 7 : m_layers[k - 1].colour)(6, "Continuous")(370, -3);
    }
    t(0, "ENDTAB");

    SymbolTable(t, "STYLE", kStyleTable, 1);
    Record(t, "STYLE", kStandardStyle, kStyleTable, "AcDbTextStyleTableRecord");
    t(2, "Standard")(70, 0)(40, 0.0)(41, 1.0)(50, 0.0)(71, 0)(42, 2.5)(3, "txt")(4, "");
    t(0, "ENDTAB");
    SymbolTable(t, "VIEW", kViewTable, 0);
    t(0, "ENDTAB");
    SymbolTable(t, "UCS", kUcsTable, 0);
    t(0, "ENDTAB");

    SymbolTable(t, "APPID", kApplicationTable, static_cast<int>(appNames.size()));
    for (size_t k = 0; k < appNames.size(); ++k) {
        Record(t, "APPID", applications[k], kApplicationTable, "AcDbRegAppTableRecord");
        t(2, DxfText(appNames[k]))(70, 0);
    }
    t(0, "ENDTAB");

    SymbolTable(t, "DIMSTYLE", kDimStyleTable, 1);
    t(100, "AcDbDimStyleTable");
    // A dimension style's handle is group 105.
    t(0, "DIMSTYLE")(105, kStandardDimStyle)(330, kDimStyleTable)(100, "AcDbSymbolTableRecord")(
        100, "AcDbDimStyleTableRecord")(2, "Standard")(70, 0);
    t(0, "ENDTAB");

    SymbolTable(t, "BLOCK_RECORD", kBlockRecordTable, 2);
    Record(t, "BLOCK_RECORD", kModelRecord, kBlockRecordTable, "AcDbBlockTableRecord");
    t(2, "*Model_Space")(340, kModelLayout);
    Record(t, "BLOCK_RECORD", kPaperRecord, kBlockRecordTable, "AcDbBlockTableRecord");
    t(2, "*Paper_Space")(340, kPaperLayout);
    t(0, "ENDTAB");
    t(0, "ENDSEC");

    t(0, "SECTION")(2, "BLOCKS");
    const struct {
        unsigned begin, end, record;
        const char* name;
    } blocks[2] = {{kModelBlock, kModelBlockEnd, kModelRecord, "*Model_Space"},
                   {kPaperBlock, kPaperBlockEnd, kPaperRecord, "*Paper_Space"}};
    for (const auto& b : blocks) {
        t(0, "BLOCK")(5, b.begin)(330, b.record)(100, "AcDbEntity")(8, "0")(100, "AcDbBlockBegin")(
            2, b.name)(70, 0)
            .Point(10, 0, 0)(3, b.name)(1, "");
        t(0, "ENDBLK")(5, b.end)(330, b.record)(100, "AcDbEntity")(8, "0")(100, "AcDbBlockEnd");
    }
    t(0, "ENDSEC");

    t(0, "SECTION")(2, "ENTITIES");
    t.Text() += m_entities;
    t(0, "ENDSEC");

    t(0, "SECTION")(2, "OBJECTS");
    t(0, "DICTIONARY")(5, kRootDictionary)(330, "0")(100, "AcDbDictionary")(281, 1);
    t(3, "ACAD_GROUP")(350, kGroupDictionary)(3, "ACAD_LAYOUT")(350, kLayoutDictionary);
    t(0, "DICTIONARY")(5, kGroupDictionary)(330, kRootDictionary)(100, "AcDbDictionary")(281, 1);
    t(0, "DICTIONARY")(5, kLayoutDictionary)(330, kRootDictionary)(100, "AcDbDictionary")(281, 1);
    t(3, "Layout1")(350, kPaperLayout)(3, "Model")(350, kModelLayout);
    Layout(t, kModelLayout, "Model", 0, kModelRecord);
    Layout(t, kPaperLayout, "Layout1", 1, kPaperRecord);
    t(0, "ENDSEC");
    t(0, "EOF");
    return std::move(t.Text());
}

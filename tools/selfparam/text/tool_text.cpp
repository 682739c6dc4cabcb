#include "text/tool_text.h"

#include <cstdio>

#include "frame/numbers.h"
#include "frame/platform/text.h"

std::string ForPeople(const std::string& text) {
    std::string utf8;
    if (ConvertCodePageToUtf8(text, GetActiveCodePage(), utf8)) return utf8;
    std::string shown;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        }
    }
    return shown;
}

std::string Counted(size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string NumberText(double value) { return kit_FtoS(value, 6); }

std::string PointText(const Point3d& p) {
    return "(" + NumberText(p.x) + ", " + NumberText(p.y) + ", " + NumberText(p.z) + ")";
}

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

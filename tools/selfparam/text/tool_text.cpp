#include "text/tool_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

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

namespace {

// Control characters as \xHH (C0 and DEL) and \u00HH (C1, in UTF-8 C2 80-9F);
// those in kept stay.
std::string ShowControls(const std::string& utf8, const char* kept) {
    std::string shown;
    for (size_t k = 0; k < utf8.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(utf8[k]);
        const unsigned char next =
            k + 1 < utf8.size() ? static_cast<unsigned char>(utf8[k + 1]) : 0;
        char hex[8];
        if ((c < 0x20 || c == 0x7F) && (c == 0 || !std::strchr(kept, c))) {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            std::snprintf(hex, sizeof hex, "\\u00%02X", next);
            shown += hex;
            ++k;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

}  // namespace

std::string ForTerminal(const std::string& text) { return ShowControls(ForPeople(text), ""); }

std::string MessageForTerminal(const std::string& utf8) { return ShowControls(utf8, "\n\r\t"); }

std::string Counted(size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string NumberText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return kit_FtoS(value, 6);
}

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

std::string CsvTextField(const std::string& utf8) {
    const std::string text = ShowControls(utf8, "\t\r\n");
    if (text.empty() || !std::strchr("=+-@\t\r", text[0])) return CsvField(text);
    std::string quoted = "\"'";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

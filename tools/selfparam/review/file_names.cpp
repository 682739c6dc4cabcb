#include "review/file_names.h"

#include <locale.h>

#include <climits>
#include <clocale>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "frame/platform/text.h"

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

void Escape(unsigned char c, std::string& out) {
    out += '%';
    out += kHexDigits[c >> 4];
    out += kHexDigits[c & 15];
}

bool Refused(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|%", c) != nullptr;
}

bool Reserved(const std::string& name) {
    std::string base = name.substr(0, name.find('.'));
    base.erase(base.find_last_not_of(' ') + 1);
    base = MakeUpperAscii(base);
    if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL" || base == "CONIN$" ||
        base == "CONOUT$")
        return true;
    return base.size() == 4 && (base.compare(0, 3, "COM") == 0 || base.compare(0, 3, "LPT") == 0) &&
           base[3] >= '1' && base[3] <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string FileNameOf(const std::string& text, int codePage) {
    if (text.empty()) return "%";
    std::string utf8, back;
    const bool readable = ConvertCodePageToUtf8(text, codePage, utf8) &&
                          ConvertUtf8ToCodePage(utf8, codePage, back) && back == text;
    const std::string& bytes = readable ? utf8 : text;
    // The last byte that a dot or space at the end makes an escape of.
    size_t end = bytes.size();
    while (end > 0 && (bytes[end - 1] == '.' || bytes[end - 1] == ' ')) --end;
    std::string name;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (Refused(c) || (!readable && c >= 0x80) || (i == 0 && c == '.') || i >= end)
            Escape(c, name);
        else
            name += static_cast<char>(c);
    }
    if (Reserved(name)) {
        const std::string rest = name.substr(1);
        name.clear();
        Escape(static_cast<unsigned char>(bytes[0]), name);
        name += rest;
    }
    return name;
}

bool TextOfFileName(const std::string& fileName, int codePage, std::string& text) {
    if (fileName == "%") {
        text.clear();
        return true;
    }
    if (fileName.empty()) return false;
    std::string bytes;
    bool raw = false;
    for (size_t i = 0; i < fileName.size(); ++i) {
        if (fileName[i] != '%') {
            bytes += fileName[i];
            continue;
        }
        const int high = i + 2 < fileName.size() ? HexValue(fileName[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(fileName[i + 2]) : -1;
        if (low < 0) return false;
        bytes += static_cast<char>(high * 16 + low);
        raw = raw || high >= 8;
        i += 2;
    }
    if (raw) {
        text = bytes;
        return true;
    }
    return ConvertUtf8ToCodePage(bytes, codePage, text);
}

std::string FoldedFileName(const std::string& fileName) {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    if (!utf8) return MakeUpperAscii(fileName);
    const locale_t before = uselocale(utf8);
    std::string folded;
    std::mbstate_t state{};
    for (size_t at = 0; at < fileName.size();) {
        wchar_t c = 0;
        const size_t used = std::mbrtowc(&c, fileName.data() + at, fileName.size() - at, &state);
        if (used == 0 || used > fileName.size() - at) {  // no character: kept as a byte
            folded += fileName[at++];
            state = std::mbstate_t{};
            continue;
        }
        char out[MB_LEN_MAX];
        std::mbstate_t outState{};
        const size_t written = std::wcrtomb(out, static_cast<wchar_t>(std::towlower(c)), &outState);
        folded.append(out, written == static_cast<size_t>(-1) ? 0 : written);
        at += used;
    }
    uselocale(before);
    return folded;
}

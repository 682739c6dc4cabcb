#include "text/code_page.h"

#include <cstdio>
#include <cstdlib>

#include "frame/platform/text.h"
#include "text/tool_error.h"

namespace {

const int kDefaultCodePage = 936;
const char kVariable[] = "SELFPARAM_CODE_PAGE";

// The code pages whose characters are one byte, or a lead byte 0x81-0xFE and
// one more, as the module's text functions cut them.
bool IsSingleOrDoubleByte(int cp) {
    return cp == 437 || cp == 737 || cp == 775 || cp == 850 || cp == 852 || cp == 855 ||
           cp == 857 || (cp >= 860 && cp <= 866) || cp == 869 || cp == 874 ||
           (cp >= 1250 && cp <= 1258) || cp == 932 || cp == 936 || cp == 949 || cp == 950;
}

// A whole decimal number of at most five digits, nothing before or after it.
bool ReadCodePage(const std::string& text, int& codePage) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    codePage = std::atoi(text.c_str());
    return true;
}

int CheckedCodePage(const std::string& text, const std::string& source) {
    int codePage = 0;
    if (!ReadCodePage(text, codePage) || !IsToolCodePage(codePage))
        throw UsageError(source + ": not a code page the tool takes (" + ToolCodePages() + ")");
    return codePage;
}

// The length of the UTF-8 character that begins at i, or 0 for bytes that are none.
size_t Utf8Length(const std::string& text, size_t i, unsigned& codePoint) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = lead < 0x80                   ? 1
                    : lead >= 0xC2 && lead < 0xE0 ? 2
                    : lead >= 0xE0 && lead < 0xF0 ? 3
                    : lead >= 0xF0 && lead < 0xF5 ? 4
                                                  : 0;
    if (length == 0 || i + length > text.size()) return 0;
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        codePoint = codePoint << 6 | (c & 0x3F);
    }
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

bool IsToolCodePage(int codePage) {
    return IsSingleOrDoubleByte(codePage) && IsKnownCodePage(codePage);
}

std::string ToolCodePages() {
    return "single-byte 437, 737, 775, 850, 852, 855, 857, 860-866, 869, 874, 1250-1258; "
           "double-byte 932, 936, 949, 950";
}

int ChooseCodePage(const std::string& given) {
    if (!given.empty()) return CheckedCodePage(given, "--code-page " + given);
    const char* variable = std::getenv(kVariable);
    if (variable && *variable)
        return CheckedCodePage(variable, std::string(kVariable) + "=" + variable);
    return kDefaultCodePage;
}

std::string CharacterNotIn(const std::string& utf8, int codePage) {
    for (size_t i = 0; i < utf8.size();) {
        unsigned codePoint = 0;
        const size_t length = Utf8Length(utf8, i, codePoint);
        if (length == 0) return "";
        const std::string character = utf8.substr(i, length);
        std::string bytes;
        if (!ConvertUtf8ToCodePage(character, codePage, bytes)) {
            char number[16];
            std::snprintf(number, sizeof number, "U+%04X", codePoint);
            return "'" + character + "' (" + number + ")";
        }
        i += length;
    }
    return "";
}

std::string ToCodePage(const std::string& utf8, const std::string& what) {
    std::string text;
    if (ConvertUtf8ToCodePage(utf8, GetActiveCodePage(), text)) return text;
    const std::string character = CharacterNotIn(utf8, GetActiveCodePage());
    if (character.empty()) return utf8;  // no UTF-8: taken as the bytes it is
    throw UsageError(what + ": " + character + " has no form in code page " +
                     std::to_string(GetActiveCodePage()) +
                     " (--code-page N or SELFPARAM_CODE_PAGE names the library's code page)");
}

#include "text/json_record_reader.h"

#include <charconv>
#include <limits>

#include "frame/platform/text.h"

namespace {

using GiveUp = JsonTextReader::GiveUp;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendUtf8(unsigned codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | codePoint >> 6);
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | codePoint >> 12);
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | codePoint >> 18);
        out += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

template <class Number>
bool Parse(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// What reading the tree makes of a value, for the forms that are rare in a file.
template <class Read>
auto AsTreeReads(Read&& read) {
    try {
        return read();
    } catch (const JsonFieldError&) {
        throw GiveUp{};
    }
}

}  // namespace

std::string_view JsonTextReader::Key() {
    Expect('"');
    const size_t from = m_at;
    while (m_at < m_text.size()) {
        const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
        if (c == '"') return m_text.substr(from, m_at++ - from);
        if (c < 0x20 || c >= 0x80 || c == '\\') break;
        ++m_at;
    }
    throw GiveUp{};
}

unsigned JsonTextReader::Hex4() {
    if (m_text.size() - m_at < 4) throw GiveUp{};
    unsigned value = 0;
    for (int k = 0; k < 4; ++k) {
        const int digit = HexValue(m_text[m_at++]);
        if (digit < 0) throw GiveUp{};
        value = value << 4 | static_cast<unsigned>(digit);
    }
    return value;
}

// The well-formed sequences of UTF-8 (RFC 3629), as a JSON parser checks them.
void JsonTextReader::Utf8Character(std::string& out) {
    const unsigned char lead = static_cast<unsigned char>(m_text[m_at]);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        throw GiveUp{};
    }
    if (m_text.size() - m_at < length) throw GiveUp{};
    for (size_t k = 1; k < length; ++k) {
        const unsigned char c = static_cast<unsigned char>(m_text[m_at + k]);
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) throw GiveUp{};
    }
    out.append(m_text.data() + m_at, length);
    m_at += length;
}

std::string JsonTextReader::String() {
    Expect('"');
    std::string out;
    while (true) {
        const size_t from = m_at;  // a run of plain characters, taken at once
        while (m_at < m_text.size()) {
            const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
            if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
            ++m_at;
        }
        out.append(m_text.data() + from, m_at - from);
        if (m_at >= m_text.size()) throw GiveUp{};
        const unsigned char c = static_cast<unsigned char>(m_text[m_at]);
        if (c == '"') {
            ++m_at;
            return out;
        }
        if (c >= 0x80) {
            Utf8Character(out);
            continue;
        }
        if (c != '\\' || ++m_at >= m_text.size()) throw GiveUp{};  // a control character
        const char escaped = m_text[m_at++];
        switch (escaped) {
            case '"':
            case '\\':
            case '/':
                out += escaped;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned codePoint = Hex4();
                if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) throw GiveUp{};
                if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {  // a pair of surrogates
                    if (m_text.substr(m_at, 2) != "\\u") throw GiveUp{};
                    m_at += 2;
                    const unsigned low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) throw GiveUp{};
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(codePoint, out);
                break;
            }
            default:
                throw GiveUp{};
        }
    }
}

std::string_view JsonTextReader::Number(bool& integer) {
    Space();
    const size_t from = m_at;
    auto digit = [this] {
        return m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9';
    };
    auto digits = [&] {
        if (!digit()) throw GiveUp{};
        while (digit()) ++m_at;
    };
    if (m_at < m_text.size() && m_text[m_at] == '-') ++m_at;
    if (m_at < m_text.size() && m_text[m_at] == '0')
        ++m_at;
    else
        digits();
    integer = true;
    if (m_at < m_text.size() && m_text[m_at] == '.') {
        ++m_at;
        digits();
        integer = false;
    }
    if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
        ++m_at;
        if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-')) ++m_at;
        digits();
        integer = false;
    }
    return m_text.substr(from, m_at - from);
}

int JsonTextReader::Int() {
    bool integer = false;
    const std::string_view number = Number(integer);
    int64_t value = 0;
    if (!integer || !Parse(number, value) || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        throw GiveUp{};
    return static_cast<int>(value);
}

double JsonTextReader::Double() {
    Space();
    if (m_at < m_text.size() && m_text[m_at] == '"') {  // "inf", "nan", ...
        const Json text = String();
        return AsTreeReads([&] { return DoubleFromJson(text, ""); });
    }
    bool integer = false;
    const std::string_view number = Number(integer);
    // An integer is an integer of 64 bits first, as a parser gives it (so "-0" is 0),
    // then converted; one too large for that, and any other number, is read as a double.
    if (integer) {
        int64_t negative = 0;
        uint64_t positive = 0;
        if (number[0] == '-' ? Parse(number, negative) : Parse(number, positive))
            return number[0] == '-' ? static_cast<double>(negative) : static_cast<double>(positive);
    }
    double value = 0;
    if (!Parse(number, value)) throw GiveUp{};  // out of range: the parser's own rounding decides
    return value;
}

float JsonTextReader::Float() {
    Space();
    if (m_at < m_text.size() && m_text[m_at] == '"') {
        const Json text = String();
        return AsTreeReads([&] { return FloatFromJson(text, ""); });
    }
    const double value = Double();  // its range checked as reading the tree checks it
    return AsTreeReads([&] { return FloatFromJson(Json(value), ""); });
}

std::string JsonTextReader::Text() {
    Space();
    if (m_at < m_text.size() &&
        m_text[m_at] == '{') {  // {"bytes": "<hex>"}, read as the tree reads it
        Json bytes = Json::object();
        Object([&](std::string_view key) {
            if (key != "bytes" || !bytes.empty()) throw GiveUp{};
            bytes["bytes"] = String();
        });
        return AsTreeReads([&] { return m_forms.ReadText(bytes, ""); });
    }
    std::string utf8 = String(), text;
    if (!ConvertUtf8ToCodePage(utf8, m_forms.codePage, text)) throw GiveUp{};
    return text;
}

#include "text/json_fields.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "frame/platform/text.h"
#include "text/code_page.h"

namespace {

const char kHex[] = "0123456789abcdef";

std::string ToHex(const std::string& bytes) {
    std::string hex;
    for (unsigned char c : bytes) {
        hex += kHex[c >> 4];
        hex += kHex[c & 15];
    }
    return hex;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// False when hex is not an even number of hex digits.
bool FromHex(const std::string& hex, std::string& bytes) {
    if (hex.size() % 2) return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

const char kNumberExpected[] =
    "expected a number (or \"inf\", \"-inf\", \"nan\", \"nan:<hex bits>\")";

// The bits of a non-finite value as its string form; the canonical quiet NaN is "nan".
template <class Bits, class Real>
Json NonFiniteToJson(Real value, Bits quietNan) {
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    if (bits == quietNan) return "nan";
    char text[32];
    std::snprintf(text, sizeof text, "nan:%0*llx", static_cast<int>(2 * sizeof bits),
                  static_cast<unsigned long long>(bits));
    return text;
}

// A non-finite value from its string form; false when the text is none.
template <class Bits, class Real>
bool NonFiniteFromJson(const std::string& text, Bits quietNan, Real& value) {
    Bits bits = quietNan;
    if (text == "inf" || text == "-inf") {
        value = text[0] == '-' ? -std::numeric_limits<Real>::infinity()
                               : std::numeric_limits<Real>::infinity();
        return true;
    }
    if (text != "nan") {
        std::string raw;
        if (text.compare(0, 4, "nan:") != 0 || text.size() != 4 + 2 * sizeof bits ||
            !FromHex(text.substr(4), raw))
            return false;
        bits = 0;
        for (unsigned char c : raw) bits = static_cast<Bits>((bits << 8) | c);
    }
    std::memcpy(&value, &bits, sizeof bits);
    return std::isnan(value);
}

const uint64_t kQuietNan64 = 0x7FF8000000000000ull;
const uint32_t kQuietNan32 = 0x7FC00000u;

double NumberFromJson(const Json& value, const std::string& path) {
    if (value.is_number_float()) return value.get<double>();
    // The parser counts an unsigned integer among the integers too: asked first, so
    // that one above the signed 64-bit range does not read as a negative one.
    if (value.is_number_unsigned()) return static_cast<double>(value.get<uint64_t>());
    if (value.is_number_integer()) return static_cast<double>(value.get<int64_t>());
    throw JsonFieldError(path, kNumberExpected);
}

}  // namespace

Json JsonForms::Text(const std::string& bytes) const {
    std::string utf8, back;
    if (ConvertCodePageToUtf8(bytes, codePage, utf8) &&
        ConvertUtf8ToCodePage(utf8, codePage, back) && back == bytes)
        return utf8;
    Json escaped = Json::object();
    escaped["bytes"] = ToHex(bytes);
    return escaped;
}

std::string JsonForms::ReadText(const Json& value, const std::string& path) const {
    if (value.is_string()) {
        std::string bytes;
        if (!ConvertUtf8ToCodePage(value.get<std::string>(), codePage, bytes)) {
            const std::string character = CharacterNotIn(value.get<std::string>(), codePage);
            throw JsonFieldError(path, (character.empty() ? "the text" : character) +
                                           " has no form in code page " + std::to_string(codePage) +
                                           " (name the code page of the library, or give the "
                                           "text's bytes as {\"bytes\": \"<hex>\"})");
        }
        return bytes;
    }
    std::string bytes;
    if (value.is_object() && value.size() == 1 && value.contains("bytes") &&
        value["bytes"].is_string() && FromHex(value["bytes"].get<std::string>(), bytes))
        return bytes;
    throw JsonFieldError(path, "expected a text: a string or {\"bytes\": \"<hex>\"}");
}

Json DoubleToJson(double value) {
    if (std::isfinite(value))
        return value;  // written with the fewest digits that read back exactly
    return NonFiniteToJson(value, kQuietNan64);
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return NonFiniteToJson(value, kQuietNan32);
    // The shortest decimal that reads back as this float through a double, so that
    // 0.8f shows as 0.8 rather than as the double nearest to it.
    for (int digits = 1; digits <= 9; ++digits) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double shown = std::strtod(text, nullptr);
        if (static_cast<float>(shown) == value && std::signbit(shown) == std::signbit(value))
            return shown;
    }
    return static_cast<double>(value);
}

double DoubleFromJson(const Json& value, const std::string& path) {
    if (value.is_string()) {
        double v = 0;
        if (NonFiniteFromJson(value.get<std::string>(), kQuietNan64, v)) return v;
        throw JsonFieldError(path, kNumberExpected);
    }
    return NumberFromJson(value, path);
}

float FloatFromJson(const Json& value, const std::string& path) {
    if (value.is_string()) {
        float v = 0;
        if (NonFiniteFromJson(value.get<std::string>(), kQuietNan32, v)) return v;
        throw JsonFieldError(path, kNumberExpected);
    }
    const double v = NumberFromJson(value, path);
    // From halfway between the largest float and 2^128 on, a number rounds to infinity.
    if (std::fabs(v) >= 0x1.ffffffp+127)
        throw JsonFieldError(path, "the number is out of the range of a float");
    return static_cast<float>(v);
}

int IntFromJson(const Json& value, const std::string& path) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const int64_t v = value.get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int>(v);
    } else if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return static_cast<int>(value.get<uint64_t>());
    } else {
        throw JsonFieldError(path, "expected an integer");
    }
    throw JsonFieldError(path, "the integer is out of the 32-bit range");
}

namespace json_fields {

void ExpectArray(const Json& value, const FieldPlace& at, size_t size) {
    if (!value.is_array()) throw JsonFieldError(at.Path(), "expected an array");
    if (size != 0 && value.size() != size)
        throw JsonFieldError(at.Path(), "expected an array of " + std::to_string(size) +
                                            " elements, not " + std::to_string(value.size()));
}

void ExpectObject(const Json& value, const FieldPlace& at) {
    if (!value.is_object()) throw JsonFieldError(at.Path(), "expected an object of fields");
}

}  // namespace json_fields

Json ParseJsonDocument(const std::vector<uint8_t>& text) {
    // The objects and arrays open while parsing, with the keys seen in each.
    struct Open {
        bool object;
        std::string path, key;
        std::vector<std::string> keys;
        size_t index = 0;
    };
    std::vector<Open> open;
    const auto childPath = [&open] {
        if (open.empty()) return std::string();
        const Open& parent = open.back();
        return parent.object ? json_fields::FieldPath(parent.path, parent.key.c_str())
                             : json_fields::ElementPath(parent.path, parent.index);
    };
    using Event = Json::parse_event_t;
    const Json::parser_callback_t track = [&](int, Event event, Json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                open.push_back({event == Event::object_start, childPath(), "", {}, 0});
                break;
            case Event::key: {
                Open& object = open.back();
                object.key = parsed.get<std::string>();
                for (const std::string& seen : object.keys)
                    if (seen == object.key)
                        throw JsonFieldError(json_fields::FieldPath(object.path, object.key.c_str()),
                                             "given twice");
                object.keys.push_back(object.key);
                break;
            }
            case Event::object_end:
            case Event::array_end:
                open.pop_back();
                if (!open.empty() && !open.back().object) ++open.back().index;
                break;
            case Event::value:
                if (!open.empty() && !open.back().object) ++open.back().index;
                break;
        }
        return true;
    };
    return Json::parse(text.begin(), text.end(), track);
}

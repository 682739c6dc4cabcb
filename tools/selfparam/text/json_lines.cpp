#include "text/json_lines.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>

namespace {

using json_lines::Columns;
using json_lines::kIndent;
using json_lines::kLineWidth;

std::string Scalar(const Json& value) { return value.dump(-1, ' ', false); }

const char kHexDigits[] = "0123456789abcdef";

// The one-line form of an object of scalars alone or an array of numbers alone;
// false for any other (a list of texts, as the units of library.json, keeps one
// element a line, so that adding one changes one line).
bool OneLine(const Json& value, std::string& line) {
    const bool object = value.is_object();
    line = object ? "{" : "[";
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        if (item->is_object() || item->is_array() || (!object && !item->is_number())) return false;
        line += first ? "" : ", ";
        first = false;
        if (object) line += Scalar(item.key()) + ": ";
        line += Scalar(*item);
    }
    line += object ? "}" : "]";
    return true;
}

// Writes value, whose line begins with used columns (indent and key) already written.
void Write(const Json& value, size_t indent, size_t used, std::string& out) {
    if (!value.is_object() && !value.is_array()) {
        out += Scalar(value);
        return;
    }
    const bool object = value.is_object();
    std::string line;
    if (value.empty() || (OneLine(value, line) && used + Columns(line) <= kLineWidth)) {
        out += value.empty() ? (object ? "{}" : "[]") : line;
        return;
    }
    out += object ? "{\n" : "[\n";
    const std::string inner(indent + kIndent, ' ');
    bool first = true;
    for (auto item = value.begin(); item != value.end(); ++item) {
        out += first ? "" : ",\n";
        first = false;
        out += inner;
        size_t width = inner.size();
        if (object) {
            const std::string key = Scalar(item.key()) + ": ";
            out += key;
            width += Columns(key);
        }
        Write(*item, indent + kIndent, width, out);
    }
    out += "\n" + std::string(indent, ' ') + (object ? "}" : "]");
}

// One step of a path: a key, or an index when key is empty.
struct Step {
    std::string key;
    size_t index = 0;
};

std::vector<Step> PathSteps(const std::string& path) {
    std::vector<Step> steps;
    size_t at = 0;
    while (at < path.size()) {
        if (path[at] == '.') {
            ++at;
        } else if (path[at] == '[') {
            const size_t close = path.find(']', at);
            if (close == std::string::npos) break;
            steps.push_back(
                {"", static_cast<size_t>(std::strtoul(path.c_str() + at + 1, nullptr, 10))});
            at = close + 1;
        } else {
            const size_t end = path.find_first_of(".[", at);
            steps.push_back(
                {path.substr(at, end == std::string::npos ? std::string::npos : end - at), 0});
            at = end == std::string::npos ? path.size() : end;
        }
    }
    return steps;
}

// A walk over a JSON text that counts lines; it stops at the end of the text on any
// malformed input and never reads past it.
class Scanner {
public:
    explicit Scanner(const std::string& text) : m_text(text) {}

    size_t Line() const { return m_line; }

    void Space() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' ||
                                        m_text[m_at] == '\n' || m_text[m_at] == '\r')) {
            if (m_text[m_at] == '\n') ++m_line;
            ++m_at;
        }
    }
    bool At(char c) {
        Space();
        return m_at < m_text.size() && m_text[m_at] == c;
    }
    bool Take(char c) {
        if (!At(c)) return false;
        ++m_at;
        return true;
    }
    // A string at the current place, its escapes of quotes and backslashes undone
    // (keys are field names; other escapes are kept as written).
    std::string String() {
        std::string text;
        if (!Take('"')) return text;
        while (m_at < m_text.size() && m_text[m_at] != '"') {
            if (m_text[m_at] == '\\' && m_at + 1 < m_text.size()) {
                const char escaped = m_text[++m_at];
                if (escaped != '"' && escaped != '\\') text += '\\';
                text += escaped;
            } else {
                if (m_text[m_at] == '\n') ++m_line;
                text += m_text[m_at];
            }
            ++m_at;
        }
        if (m_at < m_text.size()) ++m_at;
        return text;
    }

    // Walks one value; path is its path. When steps remain, descends along them,
    // keeping in found the line of each step reached. Reports duplicate keys of the
    // objects it walks whole.
    void Value(const std::string& path, const std::vector<Step>& steps, size_t step, size_t& found,
               std::vector<DuplicateKey>* duplicates) {
        Space();
        if (m_at >= m_text.size()) return;
        const char c = m_text[m_at];
        if (c == '{') {
            ++m_at;
            std::set<std::string> keys;
            for (bool first = true; !At('}') && m_at < m_text.size(); first = false) {
                if (!first && !Take(',')) return;
                Space();
                const size_t keyLine = m_line;
                const std::string key = String();
                if (!Take(':')) return;
                const std::string inner = path.empty() ? key : path + "." + key;
                if (duplicates && !keys.insert(key).second) duplicates->push_back({inner, keyLine});
                const bool onPath = step < steps.size() && steps[step].key == key && !key.empty();
                if (onPath) found = keyLine;
                Value(inner, steps, onPath ? step + 1 : steps.size(), found, duplicates);
                if (onPath && !duplicates) return;
            }
            Take('}');
        } else if (c == '[') {
            ++m_at;
            for (size_t index = 0; !At(']') && m_at < m_text.size(); ++index) {
                if (index > 0 && !Take(',')) return;
                Space();
                const bool onPath =
                    step < steps.size() && steps[step].key.empty() && steps[step].index == index;
                if (onPath) found = m_line;
                Value(path + "[" + std::to_string(index) + "]", steps,
                      onPath ? step + 1 : steps.size(), found, duplicates);
                if (onPath && !duplicates) return;
            }
            Take(']');
        } else if (c == '"') {
            String();
        } else {
            while (m_at < m_text.size() && m_text[m_at] != ',' && m_text[m_at] != '}' &&
                   m_text[m_at] != ']' && m_text[m_at] != '\n' && m_text[m_at] != ' ')
                ++m_at;
        }
    }

private:
    const std::string& m_text;
    size_t m_at = 0;
    size_t m_line = 1;
};

// Whether an object of a JSON text holds a key twice: one quick walk, keys seen as
// they stand in the text (a key spelled with escapes is compared as spelled, so a
// key given twice in two spellings is missed here; parsing then keeps one of them).
bool KeyGivenTwice(const std::string& text) {
    std::vector<std::vector<std::string_view>> open;  // the keys of each object open
    size_t depth = 0;
    bool inObject[256] = {};
    size_t at = 0;
    const size_t end = text.size();
    auto skipString = [&](size_t from) {  // from at the opening quote; gives the closing one
        size_t i = from + 1;
        while (i < end && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
        return i;
    };
    while (at < end) {
        const char c = text[at];
        if (c == '{' || c == '[') {
            if (++depth >= sizeof inObject)
                return true;  // too deep for the quick walk: the full one
            inObject[depth] = c == '{';
            if (open.size() < depth) open.resize(depth);
            open[depth - 1].clear();
            ++at;
        } else if (c == '}' || c == ']') {
            if (depth > 0) --depth;
            ++at;
        } else if (c == '"') {
            const size_t close = skipString(at);
            size_t next = close + 1;
            while (next < end && (text[next] == ' ' || text[next] == '\n' || text[next] == '\r' ||
                                  text[next] == '\t'))
                ++next;
            if (depth > 0 && inObject[depth] && next < end && text[next] == ':') {
                const std::string_view key(text.data() + at + 1, std::min(close, end) - at - 1);
                std::vector<std::string_view>& keys = open[depth - 1];
                for (const std::string_view& seen : keys)
                    if (seen == key) return true;
                keys.push_back(key);
            }
            at = close + 1;
        } else {
            ++at;
        }
    }
    return false;
}

}  // namespace

namespace json_lines {

size_t Columns(const std::string& text, size_t from) {
    size_t columns = 0;
    for (size_t i = from; i < text.size(); ++i)
        columns += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return columns;
}

void AppendString(const std::string& utf8, std::string& out) {
    out += '"';
    for (unsigned char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHexDigits[c >> 4];
                    out += kHexDigits[c & 15];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void AppendNumber(int value, std::string& out) { out += std::to_string(value); }
void AppendNumber(double value, std::string& out) { out += Scalar(DoubleToJson(value)); }
void AppendNumber(float value, std::string& out) { out += Scalar(FloatToJson(value)); }

bool AppendText(const std::string& bytes, const JsonForms& forms, std::string& out) {
    bool ascii = true;
    for (unsigned char c : bytes) ascii = ascii && c < 0x80;
    if (ascii) {  // the same in UTF-8 and every code page
        AppendString(bytes, out);
        return true;
    }
    const Json text = forms.Text(bytes);
    if (text.is_string()) {
        AppendString(text.get_ref<const std::string&>(), out);
        return true;
    }
    out += "{\"bytes\": ";
    out += Scalar(text["bytes"]);
    out += "}";
    return false;
}

void AppendTextBytesAcrossLines(const std::string& bytes, size_t indent, std::string& out) {
    out += "{\n";
    out.append(indent + kIndent, ' ');
    out += "\"bytes\": \"";
    for (unsigned char c : bytes) {
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 15];
    }
    out += "\"\n";
    out.append(indent, ' ');
    out += "}";
}

}  // namespace json_lines

std::string JsonLinesText(const Json& value) {
    std::string out;
    Write(value, 0, 0, out);
    return out + "\n";
}

size_t LineOfJsonPath(const std::string& text, const std::string& path) {
    Scanner scanner(text);
    scanner.Space();
    size_t found = scanner.Line();
    scanner.Value("", PathSteps(path), 0, found, nullptr);
    return found;
}

size_t LineOfOffset(const std::string& text, size_t offset) {
    size_t line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) line += text[i] == '\n';
    return line;
}

std::vector<DuplicateKey> DuplicateJsonKeys(const std::string& text) {
    std::vector<DuplicateKey> duplicates;
    if (!KeyGivenTwice(text)) return duplicates;  // the walk that names them is the slower one
    Scanner scanner(text);
    size_t unused = 0;
    scanner.Value("", {}, 0, unused, &duplicates);
    return duplicates;
}

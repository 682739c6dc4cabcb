// JSON as people read, review and edit it in files: written in a fixed layout of
// lines, so that an unchanged value gives unchanged bytes and one changed field one
// changed line, also straight from a record's fields, leaving out those a reader
// starting from a new record gets anyway; and, for a text someone edited, the line
// where a field stands and the keys given twice.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "text/json_fields.h"

// The layout: two spaces of indent per level, one member or element per line; an
// object of scalars alone or an array of numbers alone that fits in 100 columns
// with its indent and key stands on one line ({"m_strX": "0", "m_strY": "-D",
// "m_strZ": "0"}); an empty one is {} or []. Scalars are written as nlohmann writes them (UTF-8
// kept, numbers in their shortest exact form). The text ends with a line break.
std::string JsonLinesText(const Json& value);

namespace json_lines {

constexpr size_t kLineWidth = 100;
constexpr size_t kIndent = 2;

// Columns a UTF-8 text takes from an offset on: one per character.
size_t Columns(const std::string& text, size_t from = 0);
// Values as nlohmann writes them.
void AppendString(const std::string& utf8, std::string& out);
void AppendNumber(int value, std::string& out);
void AppendNumber(double value, std::string& out);
void AppendNumber(float value, std::string& out);
// A text of the code page as its string, or as {"bytes": "<hex>"} on one line, and
// then false.
bool AppendText(const std::string& bytes, const JsonForms& forms, std::string& out);
// The {"bytes": "<hex>"} of a text across lines.
void AppendTextBytesAcrossLines(const std::string& bytes, size_t indent, std::string& out);

// A new value of a type: what a reader starts from for a list element.
template <class T>
const T& Fresh() {
    static const T value{};
    return value;
}

template <class T>
constexpr bool kNumber =
    std::is_same<T, int>::value || std::is_same<T, double>::value || std::is_same<T, float>::value;
template <class T>
constexpr bool kScalar = kNumber<T> || std::is_same<T, std::string>::value;

// Writes values in the layout of JsonLinesText; a record's fields that are the same
// as the defaults it is given are left out.
class Writer {
public:
    Writer(const JsonForms& forms, std::string& out) : m_forms(forms), m_out(out) {}

    // value, given what the reader holds before it reads the value, in a line whose
    // first used columns are taken (indent and key).
    void Value(int value, int, size_t, size_t) { AppendNumber(value, m_out); }
    void Value(double value, double, size_t, size_t) { AppendNumber(value, m_out); }
    void Value(float value, float, size_t, size_t) { AppendNumber(value, m_out); }
    void Value(const std::string& text, const std::string&, size_t indent, size_t used) {
        const size_t at = m_out.size();
        if (AppendText(text, m_forms, m_out) || used + Columns(m_out, at) <= kLineWidth) return;
        m_out.resize(at);
        AppendTextBytesAcrossLines(text, indent, m_out);
    }
    template <class T>
    void Value(const std::vector<T>& list, const std::vector<T>&, size_t indent, size_t used) {
        if (list.empty()) {
            m_out += "[]";
            return;
        }
        Elements(list.data(), list.size(), static_cast<const T*>(nullptr), indent, used);
    }
    template <class T, size_t N>
    void Value(const T (&array)[N], const T (&defaults)[N], size_t indent, size_t used) {
        Elements(array, N, defaults, indent, used);
    }
    template <class A, class B>
    void Value(const std::pair<A, B>& pair, const std::pair<A, B>& defaults, size_t indent,
               size_t used) {
        const size_t at = m_out.size();
        if (kNumber<A> && kNumber<B>) {
            m_out += "[";
            Value(pair.first, defaults.first, indent, used);
            m_out += ", ";
            Value(pair.second, defaults.second, indent, used);
            m_out += "]";
            if (used + Columns(m_out, at) <= kLineWidth) return;
            m_out.resize(at);
        }
        m_out += "[\n";
        Indent(indent + kIndent);
        Value(pair.first, defaults.first, indent + kIndent, indent + kIndent);
        m_out += ",\n";
        Indent(indent + kIndent);
        Value(pair.second, defaults.second, indent + kIndent, indent + kIndent);
        m_out += "\n";
        Indent(indent);
        m_out += "]";
    }
    template <class T, class = std::enable_if_t<json_fields::HasFields<T>::value>>
    void Value(const T& record, const T& defaults, size_t indent, size_t used) {
        bool any = false, scalars = true;
        json_fields::ForEachFieldPair(
            record, defaults, [&](const char*, const auto& field, const auto& kept) {
                if (json_fields::Same(field, kept)) return;
                any = true;
                scalars = scalars && kScalar<std::decay_t<decltype(field)>>;
            });
        if (!any) {
            m_out += "{}";
            return;
        }
        if (scalars) {
            const size_t at = m_out.size();
            bool oneLine = true, first = true;
            m_out += "{";
            json_fields::ForEachFieldPair(
                record, defaults, [&](const char* name, const auto& field, const auto& kept) {
                    if (!oneLine || json_fields::Same(field, kept)) return;
                    Key(first ? "" : ", ", name);
                    first = false;
                    if constexpr (kScalar<std::decay_t<decltype(field)>>)
                        oneLine = OneLineScalar(field);
                    else
                        oneLine = false;
                });
            m_out += "}";
            if (oneLine && used + Columns(m_out, at) <= kLineWidth) return;
            m_out.resize(at);
        }
        m_out += "{\n";
        bool first = true;
        json_fields::ForEachFieldPair(
            record, defaults, [&](const char* name, const auto& field, const auto& kept) {
                if (json_fields::Same(field, kept)) return;
                if (!first) m_out += ",\n";
                first = false;
                Indent(indent + kIndent);
                Key("", name);
                Value(field, kept, indent + kIndent, indent + kIndent + std::strlen(name) + 4);
            });
        m_out += "\n";
        Indent(indent);
        m_out += "}";
    }

private:
    void Indent(size_t columns) { m_out.append(columns, ' '); }
    void Key(const char* before, const char* name) {
        m_out += before;
        m_out += '"';
        m_out += name;
        m_out += "\": ";
    }
    // A scalar on one line; false for a text that takes its bytes form.
    template <class T>
    bool OneLineScalar(const T& value) {
        if constexpr (std::is_same<T, std::string>::value)
            return AppendText(value, m_forms, m_out);
        else
            AppendNumber(value, m_out);
        return true;
    }
    // A list or array whose defaults are given per element (null: new elements).
    template <class T>
    void Elements(const T* values, size_t count, const T* defaults, size_t indent, size_t used) {
        if constexpr (kNumber<T>) {
            const size_t at = m_out.size();
            m_out += "[";
            for (size_t i = 0; i < count; ++i) {
                if (i) m_out += ", ";
                AppendNumber(values[i], m_out);
            }
            m_out += "]";
            if (used + Columns(m_out, at) <= kLineWidth) return;
            m_out.resize(at);
        }
        m_out += "[\n";
        for (size_t i = 0; i < count; ++i) {
            if (i) m_out += ",\n";
            Indent(indent + kIndent);
            Value(values[i], defaults ? defaults[i] : Fresh<T>(), indent + kIndent,
                  indent + kIndent);
        }
        m_out += "\n";
        Indent(indent);
        m_out += "]";
    }

    const JsonForms& m_forms;
    std::string& m_out;
};

}  // namespace json_lines

// Appends a record's fields as a JSON object in the layout of JsonLinesText, those
// the same as the fields of defaults (what a reader starts from) left out, the
// object's line beginning with used columns taken by indent and key.
template <class Record>
void AppendFieldsAsJsonLines(const Record& record, const Record& defaults, const JsonForms& forms,
                             size_t indent, size_t used, std::string& out) {
    json_lines::Writer(forms, out).Value(record, defaults, indent, used);
}

// The line (from 1) where the value at path begins in a JSON text, path being as
// json_fields names fields ("fields.m_arrBoard[3].m_strDim1"; "" for the whole
// text): the line of its key in an object, of its first character in an array.
// When the path goes deeper than the text, the line of the deepest part found.
size_t LineOfJsonPath(const std::string& text, const std::string& path);

// Line of an offset into a text (from 1): how nlohmann's parse errors are placed.
size_t LineOfOffset(const std::string& text, size_t offset);

struct DuplicateKey {
    std::string path;  // of the second member of that key
    size_t line = 0;
};
// Every key that an object of a JSON text holds more than once, in text order. A
// parser keeps one of them unseen; a hand edit that adds a field again is a mistake.
std::vector<DuplicateKey> DuplicateJsonKeys(const std::string& text);

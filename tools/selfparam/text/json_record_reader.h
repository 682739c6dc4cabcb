// A record's fields read straight from a JSON text, with no tree in between: the
// quick way for texts that fit, as the files of an exported library do. It takes
// only what reading the tree (json_fields.h) takes without an error, and gives the
// same fields; at anything else (no JSON, a key given twice, a field that is no
// field of the record or does not fit, an escape in a key) it gives up, and the
// caller reads the text through the tree, which names every mistake.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "text/json_fields.h"

class JsonTextReader {
public:
    // Thrown where the reader gives up.
    struct GiveUp {};

    JsonTextReader(std::string_view text, const JsonForms& forms) : m_text(text), m_forms(forms) {}

    // Whether the next character after white space is c (taken when it is).
    bool Take(char c) {
        Space();
        if (m_at >= m_text.size() || m_text[m_at] != c) return false;
        ++m_at;
        return true;
    }
    void Expect(char c) {
        if (!Take(c)) throw GiveUp{};
    }
    // Nothing but white space left.
    void ExpectEnd() {
        Space();
        if (m_at != m_text.size()) throw GiveUp{};
    }

    // An object: member(key) reads the value of each key in turn.
    template <class Member>
    void Object(Member&& member) {
        Expect('{');
        if (Take('}')) return;
        do {
            const std::string_view key = Key();
            Expect(':');
            member(key);
        } while (Take(','));
        Expect('}');
    }
    // An array: element(index) reads each element in turn.
    template <class Element>
    void Array(Element&& element) {
        Expect('[');
        if (Take(']')) return;
        size_t index = 0;
        do element(index++);
        while (Take(','));
        Expect(']');
    }

    std::string String();
    int Int();
    double Double();
    float Float();
    // A text of the forms' code page: a string, or {"bytes": "<hex>"}.
    std::string Text();

private:
    void Space() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\n' ||
                                        m_text[m_at] == '\r' || m_text[m_at] == '\t'))
            ++m_at;
    }
    // A key as it stands: plain ASCII, no escape (a field's name needs none).
    std::string_view Key();
    // The number at the current place, and whether it is written as an integer.
    std::string_view Number(bool& integer);
    // Adds the UTF-8 character that begins at the current place.
    void Utf8Character(std::string& out);
    unsigned Hex4();

    std::string_view m_text;
    size_t m_at = 0;
    const JsonForms& m_forms;
};

namespace json_fields {

template <class T>
void ReadText(JsonTextReader& in, T& record);
template <class T>
void ReadText(JsonTextReader& in, std::vector<T>& list);
template <class T, size_t N>
void ReadText(JsonTextReader& in, T (&array)[N]);
template <class A, class B>
void ReadText(JsonTextReader& in, std::pair<A, B>& pair);

inline void ReadText(JsonTextReader& in, int& field) { field = in.Int(); }
inline void ReadText(JsonTextReader& in, double& field) { field = in.Double(); }
inline void ReadText(JsonTextReader& in, float& field) { field = in.Float(); }
inline void ReadText(JsonTextReader& in, std::string& field) { field = in.Text(); }

template <class T>
void ReadText(JsonTextReader& in, std::vector<T>& list) {
    std::vector<T> read;  // a list read whole replaces the list
    in.Array([&](size_t) {
        read.emplace_back();
        ReadText(in, read.back());
    });
    list = std::move(read);
}

template <class T, size_t N>
void ReadText(JsonTextReader& in, T (&array)[N]) {
    size_t count = 0;
    in.Array([&](size_t i) {
        if (i >= N) throw JsonTextReader::GiveUp{};
        ReadText(in, array[i]);
        count = i + 1;
    });
    if (count != N) throw JsonTextReader::GiveUp{};
}

template <class A, class B>
void ReadText(JsonTextReader& in, std::pair<A, B>& pair) {
    size_t count = 0;
    in.Array([&](size_t i) {
        if (i == 0)
            ReadText(in, pair.first);
        else if (i == 1)
            ReadText(in, pair.second);
        else
            throw JsonTextReader::GiveUp{};
        count = i + 1;
    });
    if (count != 2) throw JsonTextReader::GiveUp{};
}

// A field of a record being read: where it is and how it reads.
struct TextSlot {
    void* field;
    void (*read)(JsonTextReader&, void*);
};

template <class F>
void ReadSlot(JsonTextReader& in, void* field) {
    ReadText(in, *static_cast<F*>(field));
}

// A record: each key one of its fields, none given twice; fields not given keep
// their values.
template <class T>
void ReadText(JsonTextReader& in, T& record) {
    static_assert(HasFields<T>::value,
                  "a field is an int, double, float, text, record, list, "
                  "pair or fixed array of these");
    const std::vector<const char*>& names = Form<T>::FieldNames(record);
    TextSlot slots[64];
    size_t count = 0;
    auto collect = [&](const char*, auto& field) {
        using F = std::remove_reference_t<decltype(field)>;
        if (count == 64) throw JsonTextReader::GiveUp{};
        slots[count++] = {&field, &ReadSlot<F>};
    };
    record.VisitFields(collect);
    uint64_t given = 0;
    size_t expected = 0;  // the field after the one read last: fields come in their order
    in.Object([&](std::string_view key) {
        size_t k = expected;
        for (size_t tried = 0;; ++tried, k = k + 1 == count ? 0 : k + 1) {
            if (tried == count) throw JsonTextReader::GiveUp{};
            if (names[k] == key) break;
        }
        if (given >> k & 1) throw JsonTextReader::GiveUp{};
        given |= uint64_t(1) << k;
        expected = k + 1 == count ? 0 : k + 1;
        slots[k].read(in, slots[k].field);
    });
}

}  // namespace json_fields

// Reads a record's fields from the JSON object at the reader's place; raises
// JsonTextReader::GiveUp where reading the tree would not take the text whole.
template <class Record>
void FieldsFromJsonText(JsonTextReader& in, Record& record) {
    json_fields::ReadText(in, record);
}

// The whole text as a record's fields: false where the reader gives up (the record
// may then hold some of them).
template <class Record>
bool FieldsFromWholeJsonText(std::string_view text, const JsonForms& forms, Record& record) {
    JsonTextReader in(text, forms);
    try {
        FieldsFromJsonText(in, record);
        in.ExpectEnd();
    } catch (const JsonTextReader::GiveUp&) {
        return false;
    }
    return true;
}

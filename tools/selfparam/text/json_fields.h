// A record's fields as a JSON object and back, both driven by the record's own
// field list (VisitFields), so the JSON form never drifts from the record.
//
// Forms: a record is an object whose keys are its field names in field order; a
// list or fixed array is an array, a pair a two-element array; an integer is a
// JSON integer (32-bit); a double or float a JSON number, the shortest that gives
// the same value back, and a non-finite one a string: "inf", "-inf", "nan", or
// "nan:" and the value's bits in hex for any other NaN. A text is a string: its
// bytes converted from the code page to UTF-8, when converting back gives the same
// bytes; a text that does not survive that is written as {"bytes": "<hex>"}, its
// bytes as lower-case hex, which reading turns back into the same bytes.
// Reading takes a field missing from an object as its current value; an unknown
// key, a wrong type or a value out of range raises JsonFieldError naming the path
// of the field ("m_arrContour[3].m_Point.m_strX").
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using Json = nlohmann::ordered_json;

// A JSON form that does not fit the record: the path of the field and what is wrong.
class JsonFieldError : public std::runtime_error {
public:
    JsonFieldError(const std::string& path, const std::string& problem)
        : std::runtime_error((path.empty() ? std::string("the record") : path) + ": " + problem),
          m_path(path),
          m_problem(problem) {}
    const std::string& Path() const { return m_path; }
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_path, m_problem;
};

// How texts and numbers of one document are written: the code page of the texts.
struct JsonForms {
    int codePage = 936;
    // When set, reading goes on past a field that does not fit (it keeps its value)
    // and each such field's error is kept here, so that one reading finds them all.
    std::vector<JsonFieldError>* errors = nullptr;

    Json Text(const std::string& bytes) const;
    std::string ReadText(const Json& value, const std::string& path) const;
};

// Numbers, which need no code page.
Json DoubleToJson(double value);
Json FloatToJson(float value);
double DoubleFromJson(const Json& value, const std::string& path);
float FloatFromJson(const Json& value, const std::string& path);
int IntFromJson(const Json& value, const std::string& path);

namespace json_fields {

// Stands in for a visitor when probing whether a type lists its fields.
struct ProbeVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};
template <class T, class = void>
struct HasFields : std::false_type {};
template <class T>
struct HasFields<
    T, std::void_t<decltype(std::declval<T&>().VisitFields(std::declval<ProbeVisitor&>()))>>
    : std::true_type {};

inline std::string FieldPath(const std::string& owner, const char* name) {
    return owner.empty() ? name : owner + "." + name;
}
inline std::string ElementPath(const std::string& owner, size_t index) {
    return owner + "[" + std::to_string(index) + "]";
}

// Where a value being read lies: its path is made only for an error.
struct FieldPlace {
    const FieldPlace* owner = nullptr;  // null: the record read
    const char* name = nullptr;         // a field's name; null for an element
    size_t index = 0;
    std::string Path() const {
        if (!owner) return "";
        return name ? FieldPath(owner->Path(), name) : ElementPath(owner->Path(), index);
    }
};

void ExpectArray(const Json& value, const FieldPlace& at, size_t size);  // size 0: any
void ExpectObject(const Json& value, const FieldPlace& at);
// Runs read, an error of which (raised with no path) takes the place's path.
template <class Read>
void AtPlace(const FieldPlace& at, Read&& read) {
    try {
        read();
    } catch (const JsonFieldError& e) {
        throw JsonFieldError(at.Path(), e.Problem());
    }
}

template <class T>
struct Form;

template <class T>
Json Write(T& field, const JsonForms& forms) {
    return Form<T>::Write(field, forms);
}
template <class T>
void Read(const Json& value, T& field, const JsonForms& forms, const FieldPlace& at) {
    Form<T>::Read(value, field, forms, at);
}

template <class T>
struct Form {
    static_assert(HasFields<T>::value,
                  "a field is an int, double, float, text, record with VisitFields, "
                  "std::vector, std::pair or fixed array of these");

    struct Writer {
        Json& object;
        const JsonForms& forms;
        template <class F>
        void operator()(const char* name, F& field) {
            object[name] = json_fields::Write(field, forms);
        }
    };
    struct Names {
        std::vector<const char*> names;
        template <class F>
        void operator()(const char* name, F&) {
            names.push_back(name);
        }
    };
    // The field names of the type, listed once.
    static const std::vector<const char*>& FieldNames(T& record) {
        static const std::vector<const char*> names = [&record] {
            Names fields;
            record.VisitFields(fields);
            return fields.names;
        }();
        return names;
    }
    struct Reader {
        const Json& object;
        const JsonForms& forms;
        const FieldPlace& at;
        Json::const_iterator next;  // after the member read last: fields come in their order
        template <class F>
        void operator()(const char* name, F& field) {
            const auto found =
                next != object.end() && next.key() == name ? next : object.find(name);
            if (found == object.end()) return;
            next = std::next(found);
            const FieldPlace place{&at, name};
            if (!forms.errors) return json_fields::Read(*found, field, forms, place);
            try {
                json_fields::Read(*found, field, forms, place);
            } catch (const JsonFieldError& e) {
                forms.errors->push_back(e);
            }
        }
    };

    static Json Write(T& record, const JsonForms& forms) {
        Json object = Json::object();
        Writer writer{object, forms};
        record.VisitFields(writer);
        return object;
    }
    static void Read(const Json& value, T& record, const JsonForms& forms, const FieldPlace& at) {
        ExpectObject(value, at);
        const std::vector<const char*>& names = FieldNames(record);
        size_t expected = 0;  // the name after the last one found
        for (const auto& item : value.items()) {
            bool known = false;
            for (size_t tried = 0; tried < names.size() && !known; ++tried) {
                const size_t k = (expected + tried) % names.size();
                if (item.key() != names[k]) continue;
                known = true;
                expected = k + 1;
            }
            if (known) continue;
            const JsonFieldError unknown(FieldPath(at.Path(), item.key().c_str()), "no such field");
            if (!forms.errors) throw unknown;
            forms.errors->push_back(unknown);
        }
        Reader reader{value, forms, at, value.begin()};
        record.VisitFields(reader);
    }
};

template <>
struct Form<int> {
    static Json Write(int& v, const JsonForms&) { return v; }
    static void Read(const Json& j, int& v, const JsonForms&, const FieldPlace& at) {
        AtPlace(at, [&] { v = IntFromJson(j, ""); });
    }
};
template <>
struct Form<double> {
    static Json Write(double& v, const JsonForms&) { return DoubleToJson(v); }
    static void Read(const Json& j, double& v, const JsonForms&, const FieldPlace& at) {
        AtPlace(at, [&] { v = DoubleFromJson(j, ""); });
    }
};
template <>
struct Form<float> {
    static Json Write(float& v, const JsonForms&) { return FloatToJson(v); }
    static void Read(const Json& j, float& v, const JsonForms&, const FieldPlace& at) {
        AtPlace(at, [&] { v = FloatFromJson(j, ""); });
    }
};
template <>
struct Form<std::string> {
    static Json Write(std::string& v, const JsonForms& forms) { return forms.Text(v); }
    static void Read(const Json& j, std::string& v, const JsonForms& forms, const FieldPlace& at) {
        AtPlace(at, [&] { v = forms.ReadText(j, ""); });
    }
};

template <class T>
struct Form<std::vector<T>> {
    static Json Write(std::vector<T>& list, const JsonForms& forms) {
        Json array = Json::array();
        for (T& element : list) array.push_back(json_fields::Write(element, forms));
        return array;
    }
    static void Read(const Json& j, std::vector<T>& list, const JsonForms& forms,
                     const FieldPlace& at) {
        ExpectArray(j, at, 0);
        std::vector<T> read(j.size());
        for (size_t i = 0; i < read.size(); ++i)
            json_fields::Read(j[i], read[i], forms, FieldPlace{&at, nullptr, i});
        list = std::move(read);
    }
};

template <class T, size_t N>
struct Form<T[N]> {
    static Json Write(T (&array)[N], const JsonForms& forms) {
        Json out = Json::array();
        for (T& element : array) out.push_back(json_fields::Write(element, forms));
        return out;
    }
    static void Read(const Json& j, T (&array)[N], const JsonForms& forms, const FieldPlace& at) {
        ExpectArray(j, at, N);
        for (size_t i = 0; i < N; ++i)
            json_fields::Read(j[i], array[i], forms, FieldPlace{&at, nullptr, i});
    }
};

template <class A, class B>
struct Form<std::pair<A, B>> {
    static Json Write(std::pair<A, B>& pair, const JsonForms& forms) {
        return Json::array(
            {json_fields::Write(pair.first, forms), json_fields::Write(pair.second, forms)});
    }
    static void Read(const Json& j, std::pair<A, B>& pair, const JsonForms& forms,
                     const FieldPlace& at) {
        ExpectArray(j, at, 2);
        json_fields::Read(j[0], pair.first, forms, FieldPlace{&at, nullptr, 0});
        json_fields::Read(j[1], pair.second, forms, FieldPlace{&at, nullptr, 1});
    }
};

// The fields of two records of one type in pairs: fn(name, fieldOfA, fieldOfB).
template <class T, class Fn>
void ForEachFieldPair(const T& a, const T& b, Fn&& fn) {
    constexpr size_t kMostFields = 64;
    const void* fields[kMostFields];
    size_t count = 0;
    auto collect = [&](const char*, auto& field) {
        if (count == kMostFields) throw std::logic_error("a record of more than 64 fields");
        fields[count++] = &field;
    };
    const_cast<T&>(a).VisitFields(collect);
    size_t at = 0;
    auto pair = [&](const char* name, auto& fieldOfB) {
        using Field = std::remove_reference_t<decltype(fieldOfB)>;
        fn(name, *static_cast<const Field*>(fields[at++]), static_cast<const Field&>(fieldOfB));
    };
    const_cast<T&>(b).VisitFields(pair);
}

// Whether two values of a field's type are the same: texts byte for byte, numbers
// bit for bit, records field by field, lists element by element.
inline bool Same(int a, int b) { return a == b; }
inline bool Same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool Same(const std::string& a, const std::string& b) { return a == b; }
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b);
template <class T, size_t N>
bool Same(const T (&a)[N], const T (&b)[N]);
template <class A, class B>
bool Same(const std::pair<A, B>& a, const std::pair<A, B>& b) {
    return Same(a.first, b.first) && Same(a.second, b.second);
}
template <class T, class = std::enable_if_t<json_fields::HasFields<T>::value>>
bool Same(const T& a, const T& b) {
    bool same = true;
    ForEachFieldPair(a, b, [&same](const char*, const auto& fa, const auto& fb) {
        same = same && Same(fa, fb);
    });
    return same;
}
template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}
template <class T, size_t N>
bool Same(const T (&a)[N], const T (&b)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

}  // namespace json_fields

// A JSON document from its text, as pack reads one: a key given twice in one
// object raises JsonFieldError naming its path ("fields.m_arrBoard[2].m_strDim1:
// given twice"), rather than one of the two being read unseen; a text that is no
// JSON raises nlohmann's parse error.
Json ParseJsonDocument(const std::vector<uint8_t>& text);

// The record's fields as a JSON object.
template <class Record>
Json FieldsToJson(Record& record, const JsonForms& forms) {
    return json_fields::Write(record, forms);
}

// Sets the record's fields from a JSON object; raises JsonFieldError.
template <class Record>
void FieldsFromJson(const Json& object, Record& record, const JsonForms& forms) {
    json_fields::Read(object, record, forms, json_fields::FieldPlace{});
}

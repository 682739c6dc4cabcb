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
        : std::runtime_error((path.empty() ? std::string("the record") : path) + ": " + problem) {}
};

// How texts and numbers of one document are written: the code page of the texts.
struct JsonForms {
    int codePage = 936;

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

void ExpectArray(const Json& value, const std::string& path, size_t size);  // size 0: any
void ExpectObject(const Json& value, const std::string& path);

template <class T>
struct Form;

template <class T>
Json Write(T& field, const JsonForms& forms) {
    return Form<T>::Write(field, forms);
}
template <class T>
void Read(const Json& value, T& field, const JsonForms& forms, const std::string& path) {
    Form<T>::Read(value, field, forms, path);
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
        std::vector<std::string> names;
        template <class F>
        void operator()(const char* name, F&) {
            names.emplace_back(name);
        }
    };
    struct Reader {
        const Json& object;
        const JsonForms& forms;
        const std::string& path;
        template <class F>
        void operator()(const char* name, F& field) {
            const auto found = object.find(name);
            if (found != object.end())
                json_fields::Read(*found, field, forms, FieldPath(path, name));
        }
    };

    static Json Write(T& record, const JsonForms& forms) {
        Json object = Json::object();
        Writer writer{object, forms};
        record.VisitFields(writer);
        return object;
    }
    static void Read(const Json& value, T& record, const JsonForms& forms,
                     const std::string& path) {
        ExpectObject(value, path);
        Names fields;
        record.VisitFields(fields);
        for (const auto& item : value.items()) {
            bool known = false;
            for (const std::string& name : fields.names) known = known || name == item.key();
            if (!known) throw JsonFieldError(FieldPath(path, item.key().c_str()), "no such field");
        }
        Reader reader{value, forms, path};
        record.VisitFields(reader);
    }
};

template <>
struct Form<int> {
    static Json Write(int& v, const JsonForms&) { return v; }
    static void Read(const Json& j, int& v, const JsonForms&, const std::string& path) {
        v = IntFromJson(j, path);
    }
};
template <>
struct Form<double> {
    static Json Write(double& v, const JsonForms&) { return DoubleToJson(v); }
    static void Read(const Json& j, double& v, const JsonForms&, const std::string& path) {
        v = DoubleFromJson(j, path);
    }
};
template <>
struct Form<float> {
    static Json Write(float& v, const JsonForms&) { return FloatToJson(v); }
    static void Read(const Json& j, float& v, const JsonForms&, const std::string& path) {
        v = FloatFromJson(j, path);
    }
};
template <>
struct Form<std::string> {
    static Json Write(std::string& v, const JsonForms& forms) { return forms.Text(v); }
    static void Read(const Json& j, std::string& v, const JsonForms& forms,
                     const std::string& path) {
        v = forms.ReadText(j, path);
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
                     const std::string& path) {
        ExpectArray(j, path, 0);
        std::vector<T> read(j.size());
        for (size_t i = 0; i < read.size(); ++i)
            json_fields::Read(j[i], read[i], forms, ElementPath(path, i));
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
    static void Read(const Json& j, T (&array)[N], const JsonForms& forms,
                     const std::string& path) {
        ExpectArray(j, path, N);
        for (size_t i = 0; i < N; ++i)
            json_fields::Read(j[i], array[i], forms, ElementPath(path, i));
    }
};

template <class A, class B>
struct Form<std::pair<A, B>> {
    static Json Write(std::pair<A, B>& pair, const JsonForms& forms) {
        return Json::array(
            {json_fields::Write(pair.first, forms), json_fields::Write(pair.second, forms)});
    }
    static void Read(const Json& j, std::pair<A, B>& pair, const JsonForms& forms,
                     const std::string& path) {
        ExpectArray(j, path, 2);
        json_fields::Read(j[0], pair.first, forms, ElementPath(path, 0));
        json_fields::Read(j[1], pair.second, forms, ElementPath(path, 1));
    }
};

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
    json_fields::Read(object, record, forms, "");
}

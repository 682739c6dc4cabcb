// Test support: the fields of a record that lists them (VisitFields), each as the
// bytes it would store: member records by their own Serialize, records without one
// by their own field list, lists as a count and the elements. Two records then
// compare field by field, by name, so that no field is forgotten.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/archive_fields.h"
#include "support/bytes.h"

struct FieldPrint {
    std::string name;
    Bytes bytes;
    bool emptyList = false;
};

namespace field_prints {
template <class T>
void Put(CArchive& ar, T& value);

template <class T>
void Put(CArchive& ar, std::vector<T>& list) {
    ar << static_cast<int32_t>(list.size());
    for (T& element : list) Put(ar, element);
}

template <class A, class B>
void Put(CArchive& ar, std::pair<A, B>& pair) {
    Put(ar, pair.first);
    Put(ar, pair.second);
}

template <class T>
void Put(CArchive& ar, T& value) {
    if constexpr (archive_fields::IsRecord<T>::value) {
        value.Serialize(ar);
    } else if constexpr (std::is_class<T>::value && !std::is_same<T, std::string>::value) {
        auto each = [&](const char*, auto& field) { Put(ar, field); };
        value.VisitFields(each);
    } else {
        ExchangeField(ar, value);
    }
}

template <class T>
Bytes Print(T& value) {
    CMemFile file;
    {
        CArchive ar(file, CArchive::store);
        Put(ar, value);
        ar.Flush();
    }
    return file.Bytes();
}

template <class T>
bool IsEmptyList(const T&) {
    return false;
}
template <class T>
bool IsEmptyList(const std::vector<T>& list) {
    return list.empty();
}
}  // namespace field_prints

// The record's fields in their listed order.
template <class Record>
std::vector<FieldPrint> FieldPrints(Record record) {
    std::vector<FieldPrint> prints;
    auto each = [&](const char* name, auto& field) {
        prints.push_back({name, field_prints::Print(field), field_prints::IsEmptyList(field)});
    };
    record.VisitFields(each);
    return prints;
}

// The names of the fields that differ; a list that is now empty shows as "name:empty".
template <class Record>
std::vector<std::string> ChangedFieldNames(const Record& now, const Record& before) {
    const std::vector<FieldPrint> a = FieldPrints(now), b = FieldPrints(before);
    std::vector<std::string> changed;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].bytes != b[i].bytes)
            changed.push_back(a[i].emptyList ? a[i].name + ":empty" : a[i].name);
    return changed;
}

// Every listed field the same.
template <class Record>
void ExpectSameFields(const Record& actual, const Record& expected) {
    EXPECT_EQ(ChangedFieldNames(actual, expected), std::vector<std::string>{})
        << "actual " << actual << "\nexpected " << expected;
}

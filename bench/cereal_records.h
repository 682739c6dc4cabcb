// cereal's binary archive over the module's records, for the library figures:
// every record that lists its fields (VisitFields) is stored field by field in
// that order, as its own archive form stores it, so both write the same values.
#pragma once

#include <cereal/archives/binary.hpp>
#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>

#include <utility>

template <class Archive>
struct CerealFieldVisitor {
    Archive& ar;
    template <class Field>
    void operator()(const char*, Field& field) {
        ar(field);
    }
};

namespace cereal {
template <class Archive, class Record>
auto serialize(Archive& ar, Record& record)
    -> decltype(record.VisitFields(std::declval<CerealFieldVisitor<Archive>&>()), void()) {
    CerealFieldVisitor<Archive> visitor{ar};
    record.VisitFields(visitor);
}
}  // namespace cereal

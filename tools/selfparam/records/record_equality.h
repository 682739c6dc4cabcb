// How each record's own equality (its operator==) treats each of its fields, as
// data a diff can read: compared exactly, without regard to letter case, within a
// tolerance, by the field's own equality, as a set, by rules of this record for a
// field record, or not at all; some only while other fields of the record (of the
// side the equality is called on) hold certain values. The rules mirror the
// operators of src/; records_diff_test holds them against the operators over a
// generated edit of every field. A record without an operator== has no rules: it
// is the same when every field is, each by its own equality.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "assemblies/door_asse.h"
#include "boards/board_edge.h"
#include "boards/dim_zone.h"
#include "boards/param_board.h"
#include "boards/param_texture.h"
#include "doors/cabinet_door.h"
#include "doors/drawer_body.h"
#include "doors/frame_door.h"
#include "doors/param_drawer_front.h"
#include "doors/seg_door.h"
#include "formula/param_point.h"
#include "materials/cab_parts_material.h"
#include "materials/color_info.h"
#include "materials/material_info.h"
#include "quotation/quotation_data.h"
#include "units/shelf_data.h"

enum class FieldComparison {
    kExact,        // texts byte for byte, numbers bit for bit
    kNoCase,       // texts without regard to letter case, as the module compares names
    kWithin,       // numbers whose difference is less than the tolerance
    kWithinOrAt,   // numbers whose difference is at most the tolerance
    kOwn,          // a record by its own equality, a list element by element in order
    kAsSet,        // a list of the same length each of whose elements on this side
                   // equals some element on the other, in any position
    kByRule,       // a record whose fields this record compares by rules of its own
    kNotCompared,  // not looked at
};

struct FieldRules;
using RulesOfRecord = FieldRules (*)(const void* record);

struct FieldRule {
    const char* field;
    FieldComparison comparison = FieldComparison::kExact;
    double tolerance = 0;
    RulesOfRecord rules = nullptr;  // for kByRule: the rules, given the record on this side
    const char* when = nullptr;  // for a field left out by a condition: why ("m_nUcsType is not 3")
};

struct FieldRules {
    const char* judge = "";  // the equality they describe: "CabinetParamBoard::operator=="
    std::vector<FieldRule> fields;
    // The rule of a field; null when the rules name no such field.
    const FieldRule* Find(const char* field) const;
};

// The rules of a record type's equality, given the record on the side the equality
// is called on: EqualityRules<T>::Of(record). The primary template has none.
template <class T>
struct EqualityRules {};

template <class T, class = void>
struct HasEqualityRules : std::false_type {};
template <class T>
struct HasEqualityRules<T, std::void_t<decltype(&EqualityRules<T>::Of)>> : std::true_type {};

template <class T, class = void>
struct HasOperatorEquals : std::false_type {};
template <class T>
struct HasOperatorEquals<
    T, std::void_t<decltype(std::declval<const T&>() == std::declval<const T&>())>>
    : std::true_type {};

#define SELFPARAM_EQUALITY_RULES(Record)          \
    template <>                                   \
    struct EqualityRules<Record> {                \
        static FieldRules Of(const Record& side); \
    };

SELFPARAM_EQUALITY_RULES(CabinetParamBoard)
SELFPARAM_EQUALITY_RULES(ParamPoint)
SELFPARAM_EQUALITY_RULES(PtSegProp)
SELFPARAM_EQUALITY_RULES(ParamPtWithSegProp)
SELFPARAM_EQUALITY_RULES(CDimZone)
SELFPARAM_EQUALITY_RULES(CParamTexture)
SELFPARAM_EQUALITY_RULES(tagBoardEdge)
SELFPARAM_EQUALITY_RULES(ParamBoardEdgeMaterial)
SELFPARAM_EQUALITY_RULES(CabinetDoor)
SELFPARAM_EQUALITY_RULES(SegDoor)
SELFPARAM_EQUALITY_RULES(CFrameDoor)
SELFPARAM_EQUALITY_RULES(CParamDrawerBody)
SELFPARAM_EQUALITY_RULES(CSelfDefParamDrDrw)
SELFPARAM_EQUALITY_RULES(CSelfDefDrDrwBoard)
SELFPARAM_EQUALITY_RULES(KitDoorAsse)
SELFPARAM_EQUALITY_RULES(tagCabPartsMaterial)
SELFPARAM_EQUALITY_RULES(tagMaterialInfo)
SELFPARAM_EQUALITY_RULES(tagRGBColorInfo)
SELFPARAM_EQUALITY_RULES(QuotationData)
SELFPARAM_EQUALITY_RULES(QuoAsseData)
SELFPARAM_EQUALITY_RULES(CabinetShelfData)

#undef SELFPARAM_EQUALITY_RULES

#include "text/json_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

#include "assemblies/door_asse.h"
#include "assemblies/unit_asse.h"
#include "boards/dim_zone.h"
#include "boards/param_board.h"
#include "materials/color_info.h"
#include "materials/unit_material.h"

namespace {

const char kGbkWidth[] = "\xBF\xED\xB6\xC8";  // 宽度 in code page 936

TEST(JsonText, ReadableTextsAsUtf8AndTheRestAsTheirBytes) {
    struct Row {
        int codePage;
        std::string bytes;
        const char* json;
    };
    const Row rows[] = {
        {936, "Oak 18", R"("Oak 18")"},
        {936, "", R"("")"},
        {936, std::string("a\0b", 3), R"("a\u0000b")"},
        {936, kGbkWidth, "\"\xE5\xAE\xBD\xE5\xBA\xA6\""},
        {936, std::string(kGbkWidth) + "\x81",
         R"({"bytes":"bfedb6c881"})"},  // a lead byte without its trail
        {936, "\xFF", R"({"bytes":"ff"})"},
        {1250, "\xB9", "\"\xC4\x85\""},  // a with ogonek
        {1250, kGbkWidth, "\"\xC5\xBC\xC3\xAD\xC2\xB6\xC4\x8C\""},
        {1250, "\x81", R"({"bytes":"81"})"},  // no character in code page 1250
    };
    for (const Row& r : rows) {
        const JsonForms forms{r.codePage};
        const Json json = forms.Text(r.bytes);
        EXPECT_EQ(json.dump(), r.json) << r.codePage << " " << r.json;
        EXPECT_EQ(forms.ReadText(Json::parse(json.dump()), "t"), r.bytes) << r.json;
    }
}

TEST(JsonText, ReadingRejectsWhatIsNoText) {
    const JsonForms forms{936};
    const char* cases[] = {
        "5",
        "null",
        "[]",
        R"({"bytes":"abc"})",
        R"({"bytes":"zz"})",
        R"({"bytes":"00","more":1})",
        R"({"bytes":12})",
        R"({})",
    };
    for (const char* c : cases) {
        try {
            forms.ReadText(Json::parse(c), "m_arrEdge[2].csStyle");
            ADD_FAILURE() << c;
        } catch (const JsonFieldError& e) {
            EXPECT_STREQ(
                e.what(),
                "m_arrEdge[2].csStyle: expected a text: a string or {\"bytes\": \"<hex>\"}")
                << c;
        }
    }
    // A character code page 936 has no form for (an emoji) cannot become bytes.
    try {
        forms.ReadText(Json("\xF0\x9F\x98\x80"), "Name");
        ADD_FAILURE();
    } catch (const JsonFieldError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "Name: '\xF0\x9F\x98\x80' (U+1F600) has no form in code page 936"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(forms.ReadText(Json::parse(R"({"bytes":"BFED"})"), "t"),
              "\xBF\xED");  // either case of hex
}

// A value's bits and back, to compare NaNs and signed zeros exactly.
template <class Real>
auto Bits(Real v) {
    std::conditional_t<sizeof(Real) == 8, uint64_t, uint32_t> b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
template <class Real, class Raw>
Real FromBits(Raw b) {
    static_assert(sizeof(Real) == sizeof(Raw), "same size");
    Real v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}
double FromBits(uint64_t b) { return FromBits<double>(b); }
float FromBits32(uint32_t b) { return FromBits<float>(b); }

TEST(JsonNumbers, DoublesShortestAndNonFiniteAsTextsWithTheirBits) {
    const struct {
        double value;
        const char* json;
    } rows[] = {
        {0.1, "0.1"},
        {100.0, "100.0"},
        {-2.5, "-2.5"},
        {-0.0, "-0.0"},
        {1e300, "1e+300"},
        {4.9406564584124654e-324, "5e-324"},
        {std::numeric_limits<double>::infinity(), R"("inf")"},
        {-std::numeric_limits<double>::infinity(), R"("-inf")"},
        {FromBits(0x7FF8000000000000ull), R"("nan")"},
        {FromBits(0xFFF8000000000000ull), R"("nan:fff8000000000000")"},
        {FromBits(0x7FF0000000000001ull), R"("nan:7ff0000000000001")"},
    };
    for (const auto& r : rows) {
        const Json json = DoubleToJson(r.value);
        EXPECT_EQ(json.dump(), r.json);
        EXPECT_EQ(Bits(DoubleFromJson(Json::parse(json.dump()), "d")), Bits(r.value)) << r.json;
    }
    EXPECT_EQ(DoubleFromJson(Json(600), "d"), 600.0);  // an integer is a number too
    // an integer above the signed 64-bit range is unsigned to the parser: no wrap to -1
    EXPECT_EQ(DoubleFromJson(Json::parse("18446744073709551615"), "d"), 18446744073709551616.0);
    EXPECT_EQ(FloatFromJson(Json::parse("9223372036854775808"), "f"), 9223372036854775808.0f);
}

TEST(JsonNumbers, FloatsAsTheirShortestDecimal) {
    const struct {
        float value;
        const char* json;
    } rows[] = {
        {0.8f, "0.8"},
        {0.3f, "0.3"},
        {-0.0f, "-0.0"},
        {16777217.0f, "16777216.0"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), R"("inf")"},
        {FromBits32(0x7FC00000u), R"("nan")"},
        {FromBits32(0x7FC00001u), R"("nan:7fc00001")"},
    };
    for (const auto& r : rows) {
        const Json json = FloatToJson(r.value);
        EXPECT_EQ(json.dump(), r.json);
        EXPECT_EQ(Bits(FloatFromJson(Json::parse(json.dump()), "f")), Bits(r.value)) << r.json;
    }
}

TEST(JsonNumbers, WrongTypesAndRangesNameThePath) {
    const struct {
        const char* json;
        char kind;  // i: int, d: double, f: float
        const char* message;
    } rows[] = {
        {"1.5", 'i', "m_nCode: expected an integer"},
        {"\"1\"", 'i', "m_nCode: expected an integer"},
        {"true", 'i', "m_nCode: expected an integer"},
        {"2147483648", 'i', "m_nCode: the integer is out of the 32-bit range"},
        {"-2147483649", 'i', "m_nCode: the integer is out of the 32-bit range"},
        {"18446744073709551615", 'i', "m_nCode: the integer is out of the 32-bit range"},
        {"\"1.5\"", 'd', "m_nCode: expected a number"},
        {"\"nan:0000000000000000\"", 'd', "m_nCode: expected a number"},  // bits of no NaN
        {"null", 'd', "m_nCode: expected a number"},
        {"1e39", 'f', "m_nCode: the number is out of the range of a float"},
        {"\"nan:7fc0\"", 'f', "m_nCode: expected a number"},
    };
    for (const auto& r : rows) {
        try {
            const Json json = Json::parse(r.json);
            if (r.kind == 'i') IntFromJson(json, "m_nCode");
            if (r.kind == 'd') DoubleFromJson(json, "m_nCode");
            if (r.kind == 'f') FloatFromJson(json, "m_nCode");
            ADD_FAILURE() << r.json;
        } catch (const JsonFieldError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(r.message)), r.message) << r.json;
        }
    }
    EXPECT_EQ(IntFromJson(Json::parse("-2147483648"), "i"), std::numeric_limits<int>::min());
    EXPECT_EQ(IntFromJson(Json::parse("2147483647"), "i"), std::numeric_limits<int>::max());
}

TEST(JsonRecord, FieldsInTheirOrderWithListsPairsArraysAndMembers) {
    KitUnitAsse asse;
    asse.m_arrPairs = {{"k", kGbkWidth}};
    asse.m_arrDimZone.resize(1);
    asse.m_arrDimZone[0].m_csLeft = "W";
    const JsonForms forms{936};
    const Json json = FieldsToJson(asse, forms);
    EXPECT_EQ(json.begin().key(), "m_nAsseKind");
    EXPECT_EQ(json["m_arrPairs"].dump(), "[[\"k\",\"\xE5\xAE\xBD\xE5\xBA\xA6\"]]");
    EXPECT_EQ(json["m_ptXDir"].dump(), R"({"m_strX":"100","m_strY":"0","m_strZ":"0"})");
    EXPECT_EQ(json["m_arrDimZone"].dump(),
              R"([{"m_csLeft":"W","m_csOperator":"","m_csRight":"0"}])");
    EXPECT_EQ(json["m_DoorStyle"]["Color"].dump(), "[0,0,1065353216]");

    tagRGBColorInfo color;
    EXPECT_EQ(
        FieldsToJson(color, forms).dump(),
        R"({"GroupName":"","Code":"","Name":"","Remark":"","rgb":[150,150,150],"AlfaVal":0.0,)"
        R"("ReflectVal":0.0,"diffuseVal":1.0,"colorBlendFactor":0.02,"roughness":1.0})");
}

TEST(JsonRecord, MissingFieldsKeepTheirValuesAndListsAreReplaced) {
    const JsonForms forms{936};
    CDimZone zone("a", "b", "c");
    FieldsFromJson(Json::parse(R"({"m_csLeft":"W"})"), zone, forms);
    EXPECT_EQ(zone.m_csLeft, "W");
    EXPECT_EQ(zone.m_csOperator, "b");
    EXPECT_EQ(zone.m_csRight, "c");

    CabinetParamBoard board;
    board.m_arrDimCheck.resize(3);
    FieldsFromJson(Json::parse(R"({"m_arrDimCheck":[{"m_csLeft":"D"}]})"), board, forms);
    ASSERT_EQ(board.m_arrDimCheck.size(), 1u);
    EXPECT_EQ(board.m_arrDimCheck[0].m_csLeft, "D");
    EXPECT_EQ(board.m_arrDimCheck[0].m_csRight, "0");
}

TEST(JsonRecord, ErrorsNameThePathOfTheField) {
    const struct {
        const char* json;
        const char* message;
    } boardRows[] = {
        {R"({"m_arrContour":[{},{"m_Point":{"m_strX":5}}]})",
         "m_arrContour[1].m_Point.m_strX: expected a text"},
        {R"({"m_arrEdge":[{"nStart":1},{"nStartX":1}]})", "m_arrEdge[1].nStartX: no such field"},
        {R"({"m_ptSpare1":{}})", "m_ptSpare1: no such field"},  // memory only: not in the JSON form
        {R"({"m_Texture":[]})", "m_Texture: expected an object of fields"},
        {R"({"m_Texture":{"m_Ang":"90"}})", "m_Texture.m_Ang: expected a number"},
        {R"({"m_nCode":1.5})", "m_nCode: expected an integer"},
        {R"({"m_arrDimCheck":{}})", "m_arrDimCheck: expected an array"},
        {R"({"m_arrEdge":[{"Section":[{"x":1,"y":"2"}]}]})",
         "m_arrEdge[0].Section[0].y: expected a number"},
        {R"([])", "the record: expected an object of fields"},
    };
    const JsonForms forms{936};
    auto expectError = [&](auto record, const char* json, const char* message) {
        try {
            FieldsFromJson(Json::parse(json), record, forms);
            ADD_FAILURE() << json;
        } catch (const JsonFieldError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::strlen(message)), message) << e.what();
        }
    };
    for (const auto& r : boardRows) expectError(CabinetParamBoard(), r.json, r.message);
    expectError(tagRGBColorInfo(), R"({"rgb":[1,2]})",
                "rgb: expected an array of 3 elements, not 2");
    expectError(KitUnitAsse(), R"({"m_arrPairs":[["a"]]})",
                "m_arrPairs[0]: expected an array of 2 elements, not 1");
    expectError(KitUnitAsse(), R"({"m_arrPairs":[["a",1]]})", "m_arrPairs[0][1]: expected a text");
    expectError(
        KitUnitAsse(),
        R"({"m_DoorStyle":{"DoorInner":[{"InnerMaterial":{"Material":{"BrandArray":[7]}}}]}})",
        "m_DoorStyle.DoorInner[0].InnerMaterial.Material.BrandArray[0]: expected a text");
}

// Records stored only inside others or as attribute data: their JSON form reads
// back to the same record.
TEST(JsonRecord, RecordsWithoutAnArchiveOfTheirOwn) {
    const JsonForms forms{936};
    KitDoorAsse door;
    door.m_nDoorKind = 2, door.m_strNote = kGbkWidth, door.m_arrPairs = {{"a", "b"}};
    door.m_Array.m_bArray = 1, door.m_arrDimZone.resize(2);
    tagUnitMaterial unit;
    unit.nLightType = 1, unit.UnitMat.Name = "Carcass", unit.UnitBackMat.ColorInfo.rgb[1] = 7;

    const Json doorJson = FieldsToJson(door, forms);
    KitDoorAsse doorBack;
    FieldsFromJson(doorJson, doorBack, forms);
    EXPECT_EQ(FieldsToJson(doorBack, forms), doorJson);
    EXPECT_EQ(doorBack.m_strNote, kGbkWidth);
    EXPECT_EQ(doorBack.m_arrDimZone.size(), 2u);

    const Json unitJson = FieldsToJson(unit, forms);
    tagUnitMaterial unitBack;
    FieldsFromJson(unitJson, unitBack, forms);
    EXPECT_EQ(FieldsToJson(unitBack, forms), unitJson);
    EXPECT_EQ(unitBack.UnitBackMat.ColorInfo.rgb[1], 7);
}

}  // namespace

#include "quotation/price_num.h"

#include <algorithm>

#include "frame/numbers.h"
#include "frame/platform/text.h"

namespace {

// A name is a single-byte text ("Szk\xB3o" holds the code page 1250 byte of the
// l with stroke); a Chinese name is code page 936 bytes (its pinyin beside it).
struct UnitRow {
    const char* name;
    const char* chinese;
    int kind;
};

// The first row of both tables.
const UnitRow kPiece = {"sztuka", "\xB8\xF6", kQuoCountUnit};  // ge

const UnitRow kInchFootRows[] = {
    {"cal", "\xD3\xA2\xB4\xE7", kQuoLengthUnit},             // yingcun
    {"stopa", "\xD3\xA2\xB3\xDF", kQuoLengthUnit},           // yingchi
    {"cal2", "\xC6\xBD\xB7\xBD\xB4\xE7", kQuoAreaUnit},      // pingfangcun
    {"stopa2", "\xC6\xBD\xB7\xBD\xB3\xDF", kQuoAreaUnit},    // pingfangchi
    {"cal3", "\xC1\xA2\xB7\xBD\xB4\xE7", kQuoVolumeUnit},    // lifangcun
    {"stopa3", "\xC1\xA2\xB7\xBD\xB3\xDF", kQuoVolumeUnit},  // lifangchi
};

const UnitRow kMetricRows[] = {
    {"m", "\xC3\xD7", kQuoLengthUnit},                          // mi
    {"cm", "\xC0\xE5\xC3\xD7", kQuoLengthUnit},                 // limi
    {"cm", "\xB9\xAB\xB7\xD6", kQuoLengthUnit},                 // gongfen
    {"mm", "\xBA\xC1\xC3\xD7", kQuoLengthUnit},                 // haomi
    {"mm", "\xB9\xAB\xC0\xE5", kQuoLengthUnit},                 // gongli
    {"m2", "\xC6\xBD\xB7\xBD\xC3\xD7", kQuoAreaUnit},           // pingfangmi
    {"cm2", "\xC6\xBD\xB7\xBD\xC0\xE5\xC3\xD7", kQuoAreaUnit},  // pingfanglimi
    {"cm2", "\xC6\xBD\xB7\xBD\xB9\xAB\xB7\xD6", kQuoAreaUnit},  // pingfanggongfen
    {"mm2", "\xC6\xBD\xB7\xBD\xBA\xC1\xC3\xD7", kQuoAreaUnit},  // pingfanghaomi
    {"mm2", "\xC6\xBD\xB7\xBD\xB9\xAB\xC0\xE5", kQuoAreaUnit},  // pingfanggongli
    {"cai", "\xB2\xC5", kQuoAreaUnit},                          // cai
    {"m3", "\xC1\xA2\xB7\xBD\xC3\xD7", kQuoVolumeUnit},         // lifangmi
};

// The counted units that follow the format rows in both tables.
const UnitRow kCountRows[] = {
    {"Szk\xB3o", "\xC9\xC8", kQuoCountUnit},  // shan
    {"Grupa", "\xD7\xE9", kQuoCountUnit},     // zu
    {"Para", "\xB8\xB6", kQuoCountUnit},      // fu
    {"Para", "\xB6\xD4", kQuoCountUnit},      // dui
    {"Sztuka", "\xD5\xC5", kQuoCountUnit},    // zhang
    {"Obiekt", "\xCC\xA8", kQuoCountUnit},    // tai
    {"bar", "\xBF\xE9", kQuoCountUnit},       // kuai
    {"sztuka", "\xBC\xFE", kQuoCountUnit},    // jian
    {"sztuka", "\xD6\xBB", kQuoCountUnit},    // zhi
    {"Ustaw", "\xCC\xD7", kQuoCountUnit},     // tao
    {"piece", "\xB8\xF9", kQuoCountUnit},     // gen
};

std::vector<UnitRow> UnitTable() {
    std::vector<UnitRow> rows{kPiece};
    if (kit_GetCurrentUnitFormat() == 1)
        rows.insert(rows.end(), std::begin(kInchFootRows), std::end(kInchFootRows));
    else
        rows.insert(rows.end(), std::begin(kMetricRows), std::end(kMetricRows));
    rows.insert(rows.end(), std::begin(kCountRows), std::end(kCountRows));
    return rows;
}

// The names of the table (of one kind, or of all when kind is negative), each once.
void DistinctNames(std::vector<std::string>& names, int kind) {
    names.clear();
    for (const UnitRow& row : UnitTable()) {
        if (kind >= 0 && row.kind != kind) continue;
        const bool known = std::any_of(names.begin(), names.end(), [&](const std::string& n) {
            return EqualNoCase(n, row.name);
        });
        if (!known) names.push_back(row.name);
    }
}

// A unit name the quantity rule measures: a measure in millimetres (or square or
// cubic millimetres) is multiplied by the factor and divided by the divisor.
struct MeasuredUnit {
    const char* name;
    double factor;
    double divisor = 1;
};

const MeasuredUnit kLengthUnits[] = {
    {"mm", 1},
    {"m", 0.001},
    {"mr", 0.001},
    {"cm", 0.1},
    {"cal", 0.03937007874015748},  // 1 / 25.4
    {"inch", 0.03937007874015748},
    {"stopa", 0.0032808398950131233},  // 1 / 304.8
    {"foot", 0.0032808398950131233},
};

const MeasuredUnit kAreaUnits[] = {
    {"m2", 1, 1e6},
    {"\xA9\x4F", 1, 1e6},  // the square-metre sign of code page 936
    {"cm2", 0.01},
    {"mm2", 1},
    {"stopa2", 1.0764262648008611e-05},  // 1 / 92900
    {"ft2", 1.0764262648008611e-05},
    {"cal2", 0.0015500031000062},  // 1 / 645.16
    {"in2", 0.0015500031000062},
    {"cai", 1.1111111111111112e-05},  // 1 / 90000
};

const MeasuredUnit kVolumeUnits[] = {
    {"m3", 1, 1e9},
    {"cal3", 6.101281269066504e-05},  // 1 / 16390
    {"in3", 6.101281269066504e-05},
    {"stopa3", 1, 1e9 * 0.02832},
    {"ft3", 1, 1e9 * 0.02832},
};

template <size_t N>
const MeasuredUnit* Find(const MeasuredUnit (&units)[N], const std::string& name) {
    for (const MeasuredUnit& u : units)
        if (EqualNoCase(name, u.name)) return &u;
    return nullptr;
}

}  // namespace

void kit_GetPriceNum(double L, double W, double H, const std::string& unit, double& quantity) {
    if (const MeasuredUnit* u = Find(kLengthUnits, unit)) {
        const double length = L > 0 ? L : W > 0 ? W : H > 0 ? H : 0;
        quantity = length * u->factor / u->divisor;
    } else if (const MeasuredUnit* u = Find(kAreaUnits, unit)) {
        const double area = L <= 0 ? W * H : W <= 0 ? L * H : L * W;
        quantity = area * u->factor / u->divisor;
    } else if (const MeasuredUnit* u = Find(kVolumeUnits, unit)) {
        const double volume = L * W * H;
        quantity = volume * u->factor / u->divisor;
    } else {
        quantity = 1;
    }
}

void kit_GetAllUnitArrayEx(std::vector<std::string>& names, std::vector<std::string>& chineseNames,
                           std::vector<int>& kinds) {
    names.clear();
    chineseNames.clear();
    kinds.clear();
    for (const UnitRow& row : UnitTable()) {
        names.push_back(row.name);
        chineseNames.push_back(row.chinese);
        kinds.push_back(row.kind);
    }
}

void kit_GetAllUnitArray(std::vector<std::string>& names) { DistinctNames(names, -1); }
void kit_GetAllLengthUnitArray(std::vector<std::string>& names) {
    DistinctNames(names, kQuoLengthUnit);
}
void kit_GetAllSquareUnitArray(std::vector<std::string>& names) {
    DistinctNames(names, kQuoAreaUnit);
}
void kit_GetAllCubicUnitArray(std::vector<std::string>& names) {
    DistinctNames(names, kQuoVolumeUnit);
}

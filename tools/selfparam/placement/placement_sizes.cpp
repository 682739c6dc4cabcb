#include "placement/placement_sizes.h"

#include "text/number_argument.h"
#include "text/tool_error.h"
#include "units/param_unit.h"

PlacementSizes ParseSizes(const SizeTexts& texts, const std::string& sizeName,
                          const std::string& extraName) {
    PlacementSizes sizes;
    sizes.size = ReadNumberList(sizeName, texts.size);
    if (sizes.size.size() > 3)
        throw UsageError(sizeName + " " + texts.size + ": at most three sizes, W,D,H");
    sizes.extras = ReadNumberList(extraName, texts.extra);
    return sizes;
}

void CheckExtraCount(const CabinetSelfDefParamUnit& unit, const PlacementSizes& sizes,
                     const std::string& name, const std::string& extraName) {
    const size_t further = unit.m_arrParam.size() > 3 ? unit.m_arrParam.size() - 3 : 0;
    if (sizes.extras.size() <= further) return;
    throw UsageError(extraName + ": unit '" + name + "' has " + std::to_string(further) +
                     " parameters after W, D, H");
}

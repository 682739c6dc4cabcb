// The board's outline as a point list.
#include "units/contours.h"
#include "units/param_board.h"

void CabinetParamBoard::GetBoardContourPointArray(const ParamDataArray& params,
                                                  std::vector<Point3d>& points) const {
    BuildBoardOutline(points, m_arrContour, params);
}

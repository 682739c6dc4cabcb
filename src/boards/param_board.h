// A parametric board: one panel of a parametric unit whose placement, sizes and
// outline are formulas over the unit's parameters, with its dimension conditions,
// texture, edge bands and edge material ranges. The board owns every member by
// value; copies are deep (the three memory-only points included).
//
// Archive layout, version 11 (a stored version below 1 reads nothing more):
//   version, m_nCode, m_strText1..m_strText4, m_strDim1..m_strDim3,
//   m_nUcsType, m_nPosBase, m_ptOrigin, m_ptXDir, m_ptYDir,
//   m_nOption1, m_nContourMode, m_nContourParam (since 10), m_arrContour,
//   -- a version-1 board ends here --
//   m_arrDimCheck (since 2), m_strText5 (since 7), m_nOption2 (since 3),
//   m_nOption3 (since 5), m_Texture (since 4), m_arrEdge (since 8),
//   m_arrEdgeMaterial (since 9), m_strText6 (since 6), m_strText7 (since 11).
//   Lists are a 32-bit count and the elements, each its own record; the points
//   m_ptSpare1..3 are never stored. Fields a stored version lacks keep their values.
//   Loading a board whose position base is -1 shows "m_nPosBase==-1" and goes on.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "boards/board_edge.h"
#include "boards/dim_zone.h"
#include "boards/param_texture.h"
#include "formula/param_point.h"
#include "frame/platform/exported.h"
#include "frame/platform/serializable.h"

// The kinds of local coordinate system a board may have (m_nUcsType); each names
// the world plane its local X and Y span. Only the three-point kind reads the
// board's m_ptXDir and m_ptYDir, and only it compares the three points.
enum UcsKind : int {
    kUcsPlaneYZ = 0,
    kUcsPlaneXY = 1,
    kUcsPlaneXZ = 2,
    kUcsThreePoint = 3,
};

class SELFPARAM_API CabinetParamBoard : public CObject {
    SELFPARAM_SERIAL(CabinetParamBoard)
public:
    int m_nCode = 0;
    std::string m_strText1, m_strText2, m_strText3, m_strText4;
    std::string m_strDim1, m_strDim2, m_strDim3;  // the three size formulas
    int m_nUcsType = 0;                           // kind of local coordinate system, 0 to 3
    int m_nPosBase = 0;
    ParamPoint m_ptOrigin;
    ParamPoint m_ptXDir;                            // a point on the local X axis (kind 3)
    ParamPoint m_ptYDir;                            // a point fixing the local Y direction (kind 3)
    ParamPoint m_ptSpare1, m_ptSpare2, m_ptSpare3;  // memory only: copied, never stored or compared
    int m_nOption1 = 0;
    int m_nContourMode = 1;  // 0: no contour; 2: m_nContourParam counts as well
    int m_nContourParam = 0;
    std::vector<ParamPtWithSegProp> m_arrContour;
    std::vector<CDimZone> m_arrDimCheck;
    std::string m_strText5;
    int m_nOption2 = 0;
    int m_nOption3 = 0;
    CParamTexture m_Texture;
    std::vector<tagBoardEdge> m_arrEdge;
    std::vector<ParamBoardEdgeMaterial> m_arrEdgeMaterial;
    std::string m_strText7;
    std::string m_strText6;

    // The fields the archive and attribute forms store, for generic forms.
    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("m_nCode", m_nCode);
        v("m_strText1", m_strText1);
        v("m_strText2", m_strText2);
        v("m_strText3", m_strText3);
        v("m_strText4", m_strText4);
        v("m_strDim1", m_strDim1);
        v("m_strDim2", m_strDim2);
        v("m_strDim3", m_strDim3);
        v("m_nUcsType", m_nUcsType);
        v("m_nPosBase", m_nPosBase);
        v("m_ptOrigin", m_ptOrigin);
        v("m_ptXDir", m_ptXDir);
        v("m_ptYDir", m_ptYDir);
        v("m_nOption1", m_nOption1);
        v("m_nContourMode", m_nContourMode);
        v("m_nContourParam", m_nContourParam);
        v("m_arrContour", m_arrContour);
        v("m_arrDimCheck", m_arrDimCheck);
        v("m_strText5", m_strText5);
        v("m_nOption2", m_nOption2);
        v("m_nOption3", m_nOption3);
        v("m_Texture", m_Texture);
        v("m_arrEdge", m_arrEdge);
        v("m_arrEdgeMaterial", m_arrEdgeMaterial);
        v("m_strText7", m_strText7);
        v("m_strText6", m_strText6);
    }

    void Serialize(CArchive& ar) override;

    // The three sizes from m_strDim1..3; a size whose formula fails keeps its value.
    void GetDimension(const ParamDataArray& params, double& d1, double& d2, double& d3) const;
    // The local coordinate system as its origin and a point on each axis, in world
    // coordinates. Kinds 0, 1, 2: the axes are world axes, the points 100 from the
    // origin (0: X, Y, Z along world Y, Z, X; 1: along X, Y, Z; 2: along X, Z, -Y).
    // Kind 3: ptX and ptY are m_ptXDir and m_ptYDir as they evaluate, ptZ is 100
    // from the origin along the unit normal of the two directions; when they are
    // degenerate (a point on the origin, or parallel directions) the normal is the
    // zero vector and ptZ is the origin. Other kinds set the origin only. A
    // coordinate whose formula fails keeps the caller's value.
    void GetCoordSystemByUcs(const ParamDataArray& params, Point3d& origin, Point3d& ptX,
                             Point3d& ptY, Point3d& ptZ) const;
    // 1 when no dimension condition fails. A condition fails when both sides
    // evaluate and the operator (">", "<", "=", ">=", "<=", "!=", matched exactly;
    // "=" and "!=" within 1e-10) does not hold; one whose side does not evaluate,
    // or with another operator text, sets no requirement.
    int CheckDimOk(const ParamDataArray& params) const;
    // Empties points and fills it with the open outline of m_arrContour evaluated
    // against params, whatever m_nContourMode says (the arcs in 20 steps, ends
    // included, consecutive points within 0.001 merged).
    void GetBoardContourPointArray(const ParamDataArray& params, std::vector<Point3d>& points) const;

    // Texts without regard to case; the three points only for kind 3; the contour
    // only when there is one (and m_nContourParam only in contour mode 2); the
    // dimension conditions as a set seen from this board: same length, and each
    // of this board's conditions equal to some condition of the other.
    int operator==(const CabinetParamBoard& other) const;
};

// Whether CheckDimOk knows the operator text of a condition (">", "<", "=", ">=",
// "<=", "!=", matched exactly); a condition with any other sets no requirement.
SELFPARAM_API bool IsConditionOperator(const std::string& op);

SELFPARAM_API std::ostream& operator<<(std::ostream& out, const CabinetParamBoard& b);

// Test support: a typical rectangular base unit, 600 wide, 560 deep, 720 high, with
// a board thickness parameter T (18) and five boards over W, D, H and T: two sides,
// a bottom, a top rail and a back. Outlines follow from the W x D rectangle.
#pragma once

#include <string>

#include "units/param_unit.h"

inline CabinetParamBoard SampleBoard(int code, const std::string& name, const char* dim1,
                                     const char* dim2, const char* dim3, int ucsType,
                                     const ParamPoint& origin) {
    CabinetParamBoard b;
    b.m_nCode = code;
    b.m_strText1 = name;
    b.m_strDim1 = dim1;
    b.m_strDim2 = dim2;
    b.m_strDim3 = dim3;
    b.m_nUcsType = ucsType;
    b.m_ptOrigin = origin;
    return b;
}

// Named "Base 600" in the folder "Base"; parameters W, D, H, T.
inline CabinetSelfDefParamUnit SampleBaseUnit() {
    CabinetSelfDefParamUnit u;
    u.m_strFolder = "Base";
    u.m_strName = "Base 600";
    u.m_arrParam[0].m_dValue = 600;
    u.m_arrParam[1].m_dValue = 560;
    u.m_arrParam[2].m_dValue = 720;
    ParamData t;
    t.m_strName = "T";
    t.m_dValue = 18;
    u.m_arrParam.push_back(t);
    // Sides stand in the Y-Z plane, bottom and rail lie flat, the back stands in X-Z.
    u.m_arrBoard.push_back(
        SampleBoard(1, "Left side", "D", "H", "T", 0, ParamPoint("0", "0", "0")));
    u.m_arrBoard.push_back(
        SampleBoard(2, "Right side", "D", "H", "T", 0, ParamPoint("W-T", "0", "0")));
    u.m_arrBoard.push_back(
        SampleBoard(3, "Bottom", "W-2*T", "D-T", "T", 1, ParamPoint("T", "T", "0")));
    u.m_arrBoard.push_back(
        SampleBoard(4, "Top rail", "W-2*T", "100", "T", 1, ParamPoint("T", "D-100", "H-T")));
    u.m_arrBoard.push_back(
        SampleBoard(5, "Back", "W-2*T", "H-T", "T", 2, ParamPoint("T", "T", "T")));
    return u;
}

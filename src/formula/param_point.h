// Points given by formulas and the elements of outlines: ParamPoint holds three
// coordinate formulas, PtSegProp how the outline goes on from a point (straight,
// or an arc about a centre, through a point or of a radius), ParamPtWithSegProp
// the pair of both.
//
// Archive layouts, all version 1 (a stored version below 1 reads nothing more and
// leaves the fields as they are):
//   ParamPoint:          version, m_strX, m_strY, m_strZ
//   PtSegProp:           version, m_bLine, m_nArcType, m_ptArc (own record),
//                        m_strRadius, m_nArcDir
//   ParamPtWithSegProp:  version, m_Point (own record), m_SegProp (own record)
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "formula/param_data.h"
#include "frame/platform/exported.h"
#include "frame/host/geometry.h"
#include "frame/platform/serializable.h"

class SELFPARAM_API ParamPoint : public CObject {
    SELFPARAM_SERIAL(ParamPoint)
public:
    std::string m_strX = "0";
    std::string m_strY = "0";
    std::string m_strZ = "0";

    ParamPoint() = default;
    ParamPoint(const std::string& x, const std::string& y, const std::string& z)
        : m_strX(x), m_strY(y), m_strZ(z) {}
    // Each coordinate as its value text: at most six decimals, no trailing zeros.
    explicit ParamPoint(const Point3d& p);
    void Set(const std::string& x, const std::string& y, const std::string& z);
    // The fields the archive and attribute forms store, for generic forms.
    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("m_strX", m_strX);
        v("m_strY", m_strY);
        v("m_strZ", m_strZ);
    }
    // The point the formulas give for these parameters; a coordinate whose formula
    // fails stays 0 (after the invalid-parameter message, for an unknown word).
    Point3d ToPoint3d(const ParamDataArray& params) const;

    void Serialize(CArchive& ar) override;
    // The three formulas equal without regard to case.
    int operator==(const ParamPoint& other) const;
};

// The kinds of arc a segment may be (m_nArcType, when m_bLine is 0).
enum ArcKind : int {
    kArcAboutCentre = 0,    // about the centre m_ptArc
    kArcThroughPoint = 1,   // through the point m_ptArc
    kArcOfRadius = 2,       // of the radius m_strRadius
};

// The segment that leaves a point. Arc kinds (m_nArcType, when m_bLine is 0):
// 0 about the centre m_ptArc, 1 through the point m_ptArc, 2 of the radius
// m_strRadius; m_nArcDir nonzero turns counterclockwise about +Z.
class SELFPARAM_API PtSegProp : public CObject {
    SELFPARAM_SERIAL(PtSegProp)
public:
    int m_bLine = 1;
    int m_nArcType = 0;
    ParamPoint m_ptArc;
    std::string m_strRadius = "100";
    int m_nArcDir = 1;

    void Serialize(CArchive& ar) override;
    // The fields the archive and attribute forms store, for generic forms.
    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("m_bLine", m_bLine);
        v("m_nArcType", m_nArcType);
        v("m_ptArc", m_ptArc);
        v("m_strRadius", m_strRadius);
        v("m_nArcDir", m_nArcDir);
    }
    // Straight segments are equal whatever their arc fields hold; arcs compare
    // kind and direction, then the radius (kind 2, without regard to case) or the
    // arc point (other kinds).
    int operator==(const PtSegProp& other) const;
};

class SELFPARAM_API ParamPtWithSegProp : public CObject {
    SELFPARAM_SERIAL(ParamPtWithSegProp)
public:
    ParamPoint m_Point;
    PtSegProp m_SegProp;

    void Serialize(CArchive& ar) override;
    // The fields the archive and attribute forms store, for generic forms.
    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("m_Point", m_Point);
        v("m_SegProp", m_SegProp);
    }
    int operator==(const ParamPtWithSegProp& other) const;
};

SELFPARAM_API std::ostream& operator<<(std::ostream& out, const ParamPoint& p);
SELFPARAM_API std::ostream& operator<<(std::ostream& out, const PtSegProp& s);
SELFPARAM_API std::ostream& operator<<(std::ostream& out, const ParamPtWithSegProp& e);

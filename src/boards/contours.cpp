#include "boards/contours.h"

#include <cmath>

#include "formula/substitution.h"
#include "frame/plane_geometry.h"

namespace {

const Vector3d kZAxis(0, 0, 1);

// The rotation about the world Z axis through the origin: vectors only turn.
Matrix3d TurnAboutZ(double angle) {
    Matrix3d turn;
    turn.setToRotation(angle, Point3d(), kZAxis);
    return turn;
}

Vector3d Unit(Vector3d v) {
    v.normalize();
    return v;
}

// The centre of the arc from p through m to q, and its direction: counterclockwise
// when m lies left of the chord; 0 when there is no circle.
int ThreePointArc(const Point3d& m, const Point3d& p, const Point3d& q, Point3d& centre, int& dir) {
    dir = Unit((m - p) / (q - p)).Equal(kZAxis, 0.001);
    return ArcCentreByThreePoints(m, p, q, centre);
}

std::vector<Point3d> EvaluatePoints(const std::vector<ParamPtWithSegProp>& list,
                                    const ParamDataArray& params) {
    std::vector<Point3d> points;
    points.reserve(list.size());
    for (const ParamPtWithSegProp& element : list)
        points.push_back(element.m_Point.ToPoint3d(params));
    return points;
}

// The points of the arc that segment s draws from p to q, into out; 0 for a
// segment kind that is no arc. Only the formulas the kind uses are evaluated.
int SegmentArc(std::vector<Point3d>& out, const PtSegProp& s, const Point3d& p, const Point3d& q,
               const ParamDataArray& params, int withEnds) {
    out.clear();
    if (s.m_nArcType < kArcAboutCentre || s.m_nArcType > kArcOfRadius) return 0;
    Point3d centre;
    int dir = 0;
    if (SegmentArcCentre(s, p, q, params, centre, dir))
        ArcPoints(out, centre, p, q, dir, withEnds, kArcSteps);
    return 1;
}

}  // namespace

void ArcPoints(std::vector<Point3d>& out, const Point3d& c, const Point3d& p, const Point3d& q,
               int dir, int withEnds, int n) {
    out.clear();
    if (n < 1 || p.Equal(q, 1e-6)) return;
    const double r = c.distanceTo(p);
    if (!(r >= 1e-6)) return;  // not a number included
    const Vector3d u = Unit(p - c);
    const double a = u.angleTo(Unit(q - c), kZAxis);
    const double sweep = dir ? a : 2 * M_PI - a;
    // One rotation by the step angle, applied again at each step: one sine and
    // cosine per arc; after n steps the drift is a few units in the last place.
    const Matrix3d step = TurnAboutZ((dir ? sweep : -sweep) / n);
    out.reserve(withEnds ? n + 1 : n - 1);
    Vector3d v = u;
    for (int k = 0; k <= n; ++k) {
        if (withEnds || (k > 0 && k < n)) out.push_back(c + v * r);
        v.transformBy(step);
    }
}

Point3d ArcCentreByRadius(double r, const Point3d& p, const Point3d& q, int dir) {
    Vector3d v = q - p;
    const double d = v.normalize();
    double ratio = d / (2 * r);
    // A chord that is the diameter may come out a rounding error longer.
    if (ratio > 1 && ratio <= 1 + 1e-12) ratio = 1;
    const double alpha = std::acos(ratio);  // not a number for a chord longer than 2r
    v.transformBy(TurnAboutZ(dir ? alpha : -alpha));
    return p + Unit(v) * r;
}

int ArcCentreByThreePoints(const Point3d& m, const Point3d& p, const Point3d& q, Point3d& centre) {
    // A pass point or end point on the start leaves a bisector without direction.
    if (m.Equal(p, 1e-6) || q.Equal(p, 1e-6)) return 0;
    Vector3d u1 = m - p, u2 = q - p;
    const double pm = u1.normalize(), pq = u2.normalize();
    const Point3d m1 = p + u1 * (pm / 2), m2 = p + u2 * (pq / 2);
    const Vector3d b1 = Unit(u1 / kZAxis), b2 = Unit(u2 / kZAxis);
    return kit_LineInter(m1, m1 + b1 * 100, m2, m2 + b2 * 100, centre);
}

void ArcByThreePoints(std::vector<Point3d>& out, const Point3d& m, const Point3d& p,
                      const Point3d& q, int withEnds, int n) {
    out.clear();
    Point3d c;
    int dir = 0;
    if (!ThreePointArc(m, p, q, c, dir)) return;
    ArcPoints(out, c, p, q, dir, withEnds, n);
}

void ArcByRadius(std::vector<Point3d>& out, double r, const Point3d& p, const Point3d& q, int dir,
                 int withEnds, int n) {
    out.clear();
    if (!(r >= 1e-6)) return;
    ArcPoints(out, ArcCentreByRadius(r, p, q, dir), p, q, dir, withEnds, n);
}

int SegmentArcCentre(const PtSegProp& s, const Point3d& p, const Point3d& q,
                     const ParamDataArray& params, Point3d& centre, int& dir) {
    switch (s.m_nArcType) {
        case kArcAboutCentre:
            centre = s.m_ptArc.ToPoint3d(params);
            dir = s.m_nArcDir;
            return 1;
        case kArcThroughPoint:
            return ThreePointArc(s.m_ptArc.ToPoint3d(params), p, q, centre, dir);
        case kArcOfRadius: {
            double r = 0;
            kit_GetExpVal(params, s.m_strRadius.c_str(), r);
            if (!(r >= 1e-6)) return 0;
            dir = s.m_nArcDir;
            centre = ArcCentreByRadius(r, p, q, dir);
            return 1;
        }
        default:
            return 0;
    }
}

void EvaluateBoardContour(std::vector<EvaluatedContourPoint>& out,
                          const std::vector<ParamPtWithSegProp>& list,
                          const ParamDataArray& params) {
    out.assign(list.size(), EvaluatedContourPoint());
    const std::vector<Point3d> at = EvaluatePoints(list, params);
    for (size_t i = 0; i < at.size(); ++i) out[i].point = at[i];
    for (size_t i = 0; i + 1 < at.size(); ++i) {
        const PtSegProp& s = list[i].m_SegProp;
        EvaluatedContourPoint& e = out[i];
        if (s.m_bLine || s.m_nArcType < kArcAboutCentre || s.m_nArcType > kArcOfRadius) continue;
        e.arc = 1;
        e.hasCentre = SegmentArcCentre(s, at[i], at[i + 1], params, e.centre, e.dir);
    }
}

void BoardOutlineOfContour(std::vector<Point3d>& points,
                           const std::vector<EvaluatedContourPoint>& contour) {
    points.clear();
    std::vector<Point3d> arc;
    int skip = 0;  // the previous arc ended at (or left out) this point
    for (size_t i = 0; i < contour.size(); ++i) {
        const EvaluatedContourPoint& e = contour[i];
        if (!skip) points.push_back(e.point);
        skip = 0;
        if (!e.arc) continue;
        arc.clear();
        if (e.hasCentre)
            ArcPoints(arc, e.centre, e.point, contour[i + 1].point, e.dir, 1, kArcSteps);
        points.insert(points.end(), arc.begin(), arc.end());
        skip = 1;
    }
    kit_RemoveSamePoints(points);
}

void BuildBoardOutline(std::vector<Point3d>& points, const std::vector<ParamPtWithSegProp>& list,
                       const ParamDataArray& params) {
    std::vector<EvaluatedContourPoint> contour;
    EvaluateBoardContour(contour, list, params);
    BoardOutlineOfContour(points, contour);
}

void BuildUnitOutline(const ParamDataArray& params, const std::vector<ParamPtWithSegProp>& list,
                      std::vector<Point3d>& points) {
    const std::vector<Point3d> at = EvaluatePoints(list, params);
    std::vector<Point3d> arc;
    for (size_t i = 0; i < at.size(); ++i) {
        points.push_back(at[i]);
        const PtSegProp& s = list[i].m_SegProp;
        const Point3d& next = at[(i + 1) % at.size()];
        if (!s.m_bLine && SegmentArc(arc, s, at[i], next, params, 0))
            points.insert(points.end(), arc.begin(), arc.end());
    }
}

// Outlines as point lists: circular arcs in plan (rotations about the world Z axis,
// counterclockwise seen from +Z), and the evaluation of parametric outlines into
// the open polyline of a board and the implicitly closed polygon of a unit.
#pragma once

#include <vector>

#include "formula/param_data.h"
#include "formula/param_point.h"
#include "frame/platform/exported.h"
#include "frame/host/geometry.h"

// Every arc of an outline is divided into this many equal angular steps.
constexpr int kArcSteps = 20;

// Empties out, then gives the points of the arc about the centre c from p to q,
// counterclockwise for a nonzero dir, clockwise for 0, in n equal steps: n + 1
// points with withEnds nonzero, else the n - 1 interior ones. Every point lies at
// the distance |cp| from c, the last one in q's direction. No points when p and q
// agree within 1e-6, when |cp| is below 1e-6 or not a number, or when n < 1.
SELFPARAM_API void ArcPoints(std::vector<Point3d>& out, const Point3d& c, const Point3d& p, const Point3d& q,
               int dir, int withEnds, int n);

// The centre at the distance r from p and q, left of the chord p->q for a nonzero
// dir and right of it for 0, so that the arc from p to q in that direction is the
// shorter one. Not a number when the chord is longer than 2r.
SELFPARAM_API Point3d ArcCentreByRadius(double r, const Point3d& p, const Point3d& q, int dir);

// 1 and centre set to the centre of the circle through p, m and q; 0 when there is
// none: the three points on one line, or m on p. centre is unchanged then unless
// the perpendicular bisectors meet.
SELFPARAM_API int ArcCentreByThreePoints(const Point3d& m, const Point3d& p, const Point3d& q, Point3d& centre);

// The arc from p to q that passes through m (as ArcPoints gives it); no points when
// the three points have no circle.
SELFPARAM_API void ArcByThreePoints(std::vector<Point3d>& out, const Point3d& m, const Point3d& p,
                      const Point3d& q, int withEnds, int n);

// The shorter arc of radius r from p to q in the direction dir (as ArcPoints gives
// it); no points for a radius below 1e-6 or shorter than half the chord.
SELFPARAM_API void ArcByRadius(std::vector<Point3d>& out, double r, const Point3d& p, const Point3d& q, int dir,
                 int withEnds, int n);

// The arc that segment s draws from p to q, as the outlines draw it: 1 with its
// centre and direction (nonzero: counterclockwise) when s's kind is one of the
// three arcs (m_bLine is not looked at); 0 when the kind is none of them, when a
// three-point arc has no circle, or when a radius is below 1e-6 (not a number
// included). An arc of 1 still has no points where ArcPoints gives none.
SELFPARAM_API int SegmentArcCentre(const PtSegProp& s, const Point3d& p, const Point3d& q,
                                   const ParamDataArray& params, Point3d& centre, int& dir);

// One element of a board outline evaluated against parameters: its point and the
// segment that leaves it. arc is 1 when that segment is one of the three arcs and
// runs to the next element (the last element's segment is never drawn); the arc
// then has its centre and direction when hasCentre is 1 (SegmentArcCentre).
struct EvaluatedContourPoint {
    Point3d point;
    int arc = 0;
    int hasCentre = 0;
    Point3d centre;
    int dir = 1;
};

// Empties out and fills it with list evaluated against params, in the order the
// board outline evaluates it: every point, then each segment's arc formulas.
SELFPARAM_API void EvaluateBoardContour(std::vector<EvaluatedContourPoint>& out,
                                        const std::vector<ParamPtWithSegProp>& list,
                                        const ParamDataArray& params);

// Empties points and fills it with the open polyline of an evaluated contour: each
// point, and for an arc its points ends included in place of the next element's
// point, then consecutive points that agree within 0.001 merged. An arc without
// points leaves out its end point.
SELFPARAM_API void BoardOutlineOfContour(std::vector<Point3d>& points,
                                         const std::vector<EvaluatedContourPoint>& contour);

// Empties points and fills it with the open polyline of list evaluated against
// params (EvaluateBoardContour, then BoardOutlineOfContour).
SELFPARAM_API void BuildBoardOutline(std::vector<Point3d>& points, const std::vector<ParamPtWithSegProp>& list,
                       const ParamDataArray& params);

// Appends the polygon of list evaluated against params: each point, followed by
// the interior points of its arc segment; the last element's arc runs back to the
// first point. The closing point is not repeated and nothing is merged.
SELFPARAM_API void BuildUnitOutline(const ParamDataArray& params, const std::vector<ParamPtWithSegProp>& list,
                      std::vector<Point3d>& points);

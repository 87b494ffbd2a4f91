#pragma once
#include "GMP/GeometryBaseC.h"
#include "GMP/Point3DC.h"
#include "GMP/Result.h"
#include <vector>

namespace GMP
{
// A crossing of two curves: the point, the distance along this curve and along the other.
struct CurveIntersectionS
{
    Point3DC oPoint;
    double dDistanceOnThis = 0.0;
    double dDistanceOnOther = 0.0;
};

// A plan curve with a length: a single element or a chain of elements. Directions are
// direction angles (radians, counter-clockwise from the easting axis); offsets are positive
// to the right of the direction of travel. Profiles use the same curves in the
// (distance, height) plane.
class CurveC : public GeometryBaseC
{
public:
    // How a distance is measured: along x (profiles) or along the curve.
    enum ProjectionModeE
    {
        eProjAlongX = 0,
        eProjAlongCurve = 2,
    };
    // Where a point may lie beyond the ends of the curve: nowhere; on the tangent before the
    // start or after the end; on the unbounded carrier (the whole line, the full circle);
    // on the circle of an arc continued before its start or after its end.
    enum ExtensionModeE
    {
        eExtendNone = 0,
        eExtendLineBefore = 2,
        eExtendLineAfter = 3,
        eExtendEmbedded = 4,
        eExtendArcBefore = 5,
        eExtendArcAfter = 6,
    };

    virtual double GetLength() const = 0;
    virtual Point3DC GetFromPoint() const = 0;
    virtual Point3DC GetToPoint() const = 0;
    virtual double GetFromDir() const = 0;
    virtual double GetToDir() const = 0;
    // Radius at the ends; undefined where the curve is straight.
    virtual double GetFromRadius() const = 0;
    virtual double GetToRadius() const = 0;

    // The point at a distance from the start and an offset (positive right).
    virtual ResultT ComputePointAlongCurve(double dDistance, double dOffset, Point3DC& oPoint,
                                           ProjectionModeE eProjection = eProjAlongCurve,
                                           ExtensionModeE eExtension = eExtendNone) const = 0;
    // The foot of the perpendicular from a point (the nearest one when there are several),
    // its distance from the start and the signed offset of the point. Fails when no foot lies
    // on the curve or on the extension allowed.
    virtual ResultT ProjectPoint(const Point3DC& oPoint, Point3DC& oFoot, double& dDistance,
                                 double& dOffset, ProjectionModeE eProjection = eProjAlongCurve,
                                 ExtensionModeE eExtension = eExtendNone) const = 0;
    // Turns the direction of travel around.
    virtual ResultT Reverse() = 0;
    // The crossings with another curve in plan, ordered along this curve; the extension mode
    // applies to both curves.
    ResultT Intersect(const CurveC& oOther, ExtensionModeE eExtension,
                      std::vector<CurveIntersectionS>& vecCrossings) const;
    // The box of the curve followed closely enough to take in its bends.
    ResultT GetEnvelope(EnvelopeC& oEnvelope) const override;
    CurveC* Clone() const { return static_cast<CurveC*>(CloneGeometry()); }
};
} // namespace GMP

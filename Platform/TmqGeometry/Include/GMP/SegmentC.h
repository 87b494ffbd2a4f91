#pragma once
#include "GMP/CurveC.h"
#include <optional>

namespace GMP
{
// One element of an alignment. An element is evaluated by arc length s from its start;
// the generic operations (point along, projection, crossing) work on that evaluation, so an
// element class gives its position, direction and curvature at s. The end points carry the
// heights of the element; heights in between are interpolated linearly along it.
class SegmentC : public CurveC
{
public:
    // Position, direction angle and signed curvature (positive turning left) at arc length
    // s. Lines and arcs answer for any s (their carrier); other elements within 0..length.
    virtual Point2DC EvaluatePoint(double dS) const = 0;
    virtual double EvaluateDirection(double dS) const = 0;
    virtual double EvaluateCurvature(double dS) const = 0;
    // Re-derives the element's inner values from its defining values; 0 on success.
    virtual ResultT Recompute() { return IsEmpty() ? GMP_E_FAIL : GMP_S_OK; }

    // Moves one end; elements defined by more than their ends reshape themselves.
    virtual void SetFromPoint(const Point3DC& oPoint) { m_oFrom = oPoint; }
    virtual void SetToPoint(const Point3DC& oPoint) { m_oTo = oPoint; }
    Point3DC GetFromPoint() const override { return m_oFrom; }
    Point3DC GetToPoint() const override { return m_oTo; }
    Point3DC GetStartPoint() const { return m_oFrom; }
    Point3DC GetEndPoint() const { return m_oTo; }
    // The same without a copy, for a caller that assigns them to points of its own.
    const Point3DC& GetStartPointRef() const { return m_oFrom; }
    const Point3DC& GetEndPointRef() const { return m_oTo; }
    double GetStartDirection() const { return GetFromDir(); }
    double GetEndDirection() const { return GetToDir(); }
    double GetStartRadius() const { return GetFromRadius(); }
    double GetEndRadius() const { return GetToRadius(); }
    double GetFromDir() const override { return EvaluateDirection(0.0); }
    double GetToDir() const override { return EvaluateDirection(GetLength()); }
    bool IsEmpty() const override { return m_oFrom.IsEmpty() || m_oTo.IsEmpty(); }
    SegmentC* Clone() const { return static_cast<SegmentC*>(CloneGeometry()); }

    ResultT ComputePointAlongCurve(double dDistance, double dOffset, Point3DC& oPoint,
                                   ProjectionModeE eProjection = eProjAlongCurve,
                                   ExtensionModeE eExtension = eExtendNone) const override;
    // ComputePointAlongCurve along x, with the direction at the point and, when the x lies
    // on the element, the arc length FindDistanceAtX gave for it: a profile's height and
    // grade at one x in one search.
    ResultT ComputePointAlongX(double dDistance, double dOffset, Point3DC& oPoint, ExtensionModeE eExtension,
                               double& rdDirection, std::optional<double>& roWithin) const;
    ResultT ProjectPoint(const Point3DC& oPoint, Point3DC& oFoot, double& dDistance, double& dOffset,
                         ProjectionModeE eProjection = eProjAlongCurve,
                         ExtensionModeE eExtension = eExtendNone) const override;
    void Move(double dTx, double dTy) override;
    void Rotate(double dAngle, const Point2DC& oCentre) override;

    // Every foot of the perpendicular from a plan point within 0..length (tolerance dSlack at
    // the ends), as arc lengths, nearest first.
    virtual std::vector<double> FindFootDistances(const Point2DC& oPoint, double dSlack = 1e-9) const;
    // Where the searches cut the element: 0, every piece start and the length. A caller that
    // keeps these with their points and directions can look for feet piece by piece.
    std::vector<double> GetPieceBounds() const;
    // The feet on one piece dA..dB, appended to vecFeet: dFa and dFb say how far the point lies
    // ahead of the normal at the piece's ends ((point - P(s)) . unit tangent at s). A foot on a
    // bound belongs to the piece it starts, the length to the last piece.
    virtual void FindPieceFeet(const Point2DC& oPoint, double dA, double dB, double dFa, double dFb, bool bLast,
                               double dSlack, std::vector<double>& vecFeet) const;
    // Arc lengths at which the element crosses the unbounded line through oOrigin in
    // direction dDirection, within 0..length.
    std::vector<double> FindLineCrossings(const Point2DC& oOrigin, double dDirection) const;
    // The arc length whose point has the given x (profiles run in increasing x); false when
    // x lies outside the element.
    bool FindDistanceAtX(double dX, double& dS) const;
    // Height at s: linear between the heights of the end points, undefined without them.
    double InterpolateHeight(double dS) const;
    // Plan box of the element (including its bulge).
    void GetBounds(Point2DC& oMin, Point2DC& oMax) const;

protected:
    ResultT ComputePoint(double dDistance, double dOffset, bool bAlongX, ExtensionModeE eExtension, Point3DC& oPoint,
                         double& rdDirection, std::optional<double>& roWithin) const;
    // Number of pieces over which the element turns so little that each holds at most one
    // foot and one crossing: derived from the turning of the element.
    virtual int GetPieceCount() const;
    // Where piece i starts; pieces are equally long unless an element says otherwise.
    virtual double GetPieceStart(int nPiece) const;
    // Lines and arcs extend along their own carrier; the others along their end tangents.
    virtual bool HasCarrier() const { return false; }
    // A point on the element or on the extension allowed; false when s lies beyond it.
    bool EvaluateExtended(double dS, ExtensionModeE eExtension, Point2DC& oPoint, double& dDirection) const;
    // Transforms the defining values with the element; the base moves the end points.
    virtual void TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy);
    void TransformPoint(Point3DC& oPoint, double dAngle, const Point2DC& oCentre, double dTx, double dTy) const;
    // For elements that find their one foot in closed form: the foot when it lies on dA..dB.
    static void KeepFootOnPiece(double dS, double dA, double dB, bool bLast, std::vector<double>& vecFeet)
    {
        if (dS >= dA && (dS < dB || (bLast && dS <= dB)))
        {
            vecFeet.push_back(dS);
        }
    }

    Point3DC m_oFrom;
    Point3DC m_oTo;
};
} // namespace GMP

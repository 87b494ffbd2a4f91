#pragma once
#include "GMP/SegmentC.h"
#include <vector>

namespace GMP
{
// A transition between two curvatures over a length: a clothoid (curvature linear in the
// arc length), a cubic parabola (y = c x^3 along its main tangent, the radii nominal at the
// ends) or a bloss curve (curvature a cubic of the arc length, smooth at both ends). A
// partial transition runs between two finite radii. Positions are integrated exactly: the
// piece starts by Gauss-Legendre on pieces over which the element turns little; within a
// piece of a clothoid or bloss curve by the power series of its tangent, kept to rounding.
class TransitionCurveC : public SegmentC
{
public:
    enum TransitionTypeE
    {
        TT_Clothoid = 0,
        TT_CubicParabola = 1,
        TT_Bloss = 2,
    };
    // Which end has a radius: 1 only the end (leaving a straight), 2 only the start
    // (entering a straight), 3 both with the curvature growing, 4 both with it falling.
    enum SpiralSubTypeE
    {
        ST_FullEntry = 1,
        ST_FullExit = 2,
        ST_PartialEntry = 3,
        ST_PartialExit = 4,
    };

    explicit TransitionCurveC(TransitionTypeE eType = TT_Clothoid) : m_eType(eType) {}

    // From a point in a direction angle; an undefined radius stands for a straight end.
    // Fails for a radius of zero or less, two straight ends, equal radii or no length.
    ResultT Create(const Point3DC& oFrom, double dDirection, double dStartRadius, double dEndRadius, double dLength,
                   bool bClockwise);
    // Between two points: the direction follows from the chord; fails when the chord of the
    // transition and the distance of the points differ by more than the tolerance.
    ResultT Create(const Point3DC& oFrom, const Point3DC& oTo, double dStartRadius, double dEndRadius,
                   double dLength, bool bClockwise, double dTolerance);

    TransitionTypeE GetTransitionType() const { return m_eType; }
    SpiralSubTypeE GetSpiralSubType() const;
    int GetTransitionKind() const { return GetSpiralSubType(); }
    bool IsClockwise() const { return m_bClockwise; }
    bool IsPartial() const { return !IsUndefined(m_dStartRadius) && !IsUndefined(m_dEndRadius); }
    bool IsFull() const { return !IsPartial(); }
    double GetStartRadius() const { return m_dStartRadius; }
    double GetEndRadius() const { return m_dEndRadius; }
    // The radius at the sharper end.
    double GetRadius() const;
    // Where the tangents at the two ends meet; empty when they run parallel.
    Point3DC GetPI() const;
    bool Validate() const { return !IsEmpty() && m_dLength > 0.0; }
    // GMP_S_OK when the stored radii, length and start still give the stored end point
    // within 1 mm; a transition whose values disagree with its ends fails.
    ResultT CheckGeometry() const;

    GeometryTypeE GetGeometryType() const override;
    bool IsEmpty() const override { return m_vecNodes.empty(); }
    void SetEmpty() override;
    TransitionCurveC* CloneGeometry() const override { return new TransitionCurveC(*this); }
    double GetLength() const override { return m_dLength; }
    double GetFromRadius() const override { return m_dStartRadius; }
    double GetToRadius() const override { return m_dEndRadius; }
    Point2DC EvaluatePoint(double dS) const override;
    double EvaluateDirection(double dS) const override;
    double EvaluateCurvature(double dS) const override;
    ResultT Recompute() override;
    ResultT Reverse() override;

protected:
    int GetPieceCount() const override { return m_nPieces; }
    void TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy) override;

private:
    // The curve in its own frame: start at the origin, start direction 0, turning left,
    // curvature growing in magnitude from m_dSmall to m_dLarge over the arc length u.
    Point2DC CanonicalPoint(double dU) const;
    double CanonicalDirection(double dU) const;
    double CanonicalCurvature(double dU) const;
    // Cubic parabola: abscissa at arc length u, from the piece's polynomial where it has one.
    double AbscissaAt(double dU) const;
    // The same by Newton on the integrated arc length, which the polynomials are fitted to.
    double SolveAbscissa(double dU) const;
    double ArcLengthAt(double dX) const;
    void BuildAbscissaSeries();
    // Maps the arc length of this element onto the canonical frame and back.
    double CanonicalOf(double dS) const { return m_bGrowing ? dS : m_dLength - dS; }
    Point2DC LocalPoint(double dS) const;
    double LocalDirection(double dS) const;
    ResultT Build(double dStartRadius, double dEndRadius, double dLength, bool bClockwise);
    void BuildSeries();
    // Clothoid and bloss curve: the chord from the start of piece nPiece to the fraction dW of it.
    Point2DC SeriesChord(int nPiece, double dW) const;
    static Point2DC QuarterChord(const Point2DC* poSeries, int nTerms, double dW);
    static bool IsQuarterSeries(const Point2DC* poSeries, int nTerms);
    void Place(const Point3DC& oFrom, double dDirection);

    TransitionTypeE m_eType;
    double m_dStartRadius = UNDEFINED_DOUBLE;
    double m_dEndRadius = UNDEFINED_DOUBLE;
    double m_dLength = 0.0;
    bool m_bClockwise = false;
    double m_dDirection = 0.0; // direction angle at the from point
    Point2DC m_oDirectionUnit;  // and its unit vector, the rotation into place
    bool m_bGrowing = true;
    double m_dSmall = 0.0;     // curvature magnitudes at the flat and the sharp end
    double m_dLarge = 0.0;
    double m_dParabola = 0.0;  // cubic parabola: c of y = c x^3, and the abscissa range
    double m_dFlatX = 0.0;
    int m_nPieces = 1;
    // Clothoid and bloss curve: the arc length of a piece, kept since every evaluation
    // divides by it first.
    double m_dPieceStep = 0.0;
    std::vector<Point2DC> m_vecNodes; // canonical points at the piece starts (cubic parabola: arc lengths in x)
    std::vector<double> m_vecNodeLengths;
    // Per piece, from m_vecSeriesStart[i]: the coefficients a_n of the chord sum a_n w^(n+1).
    std::vector<Point2DC> m_vecSeries;
    std::vector<int> m_vecSeriesStart;
    // Per piece: whether its x coefficients vanish but every fourth from a_0 on and its y
    // coefficients but every fourth from a_2 on, as a clothoid's from zero curvature do.
    std::vector<bool> m_vecQuarterSeries;
    // Cubic parabola, per piece: Chebyshev coefficients of the abscissa over the piece's arc
    // length range, or none (the undefined marker first) where the fit misses the solved abscissa.
    std::vector<double> m_vecAbscissaSeries;
    Point2DC m_oCanonicalEnd;
    double m_dCanonicalEndDirection = 0.0;
    Point2DC m_oReversal; // unit vector of the turn that runs the canonical curve backwards
};

class ClothoidC : public TransitionCurveC
{
public:
    ClothoidC() : TransitionCurveC(TT_Clothoid) {}
};

class Parabola3C : public TransitionCurveC
{
public:
    Parabola3C() : TransitionCurveC(TT_CubicParabola) {}
};

class BlossC : public TransitionCurveC
{
public:
    BlossC() : TransitionCurveC(TT_Bloss) {}
};
} // namespace GMP

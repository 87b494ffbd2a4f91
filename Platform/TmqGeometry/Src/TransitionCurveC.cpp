#include "GMP/TransitionCurveC.h"
#include "GeometryMath.h"
#include "UTL/IntegerConversion.h"
#include <algorithm>
#include <cmath>

namespace GMP
{
namespace
{
constexpr double MAX_PIECE_TURN = 0.1;
constexpr int MAX_PIECES = 4096;
// The tangent's series is cut where a run of its coefficients falls below this (the degree of
// the direction polynomial keeps a run of coefficients that vanish by symmetry from ending it).
constexpr double SERIES_TAIL = 1e-18;
constexpr int MAX_SERIES_TERMS = 64;
constexpr int DIRECTION_DEGREE = 4;
// A cubic parabola piece turns by 0.1 at most: its abscissa in the arc length is smooth enough
// for a Chebyshev fit of this many terms to reach the rounding of the solved abscissa.
constexpr int ABSCISSA_TERMS = 16;
constexpr double ABSCISSA_FIT = 1e-14;

double CurvatureOf(double dRadius)
{
    return IsUndefined(dRadius) ? 0.0 : 1.0 / dRadius;
}

// Cubic parabola y = c x^3 whose nominal curvature 6 c x runs from dSmall to dLarge over the
// arc length dLength: the arc length of the parabola between those abscissae falls with c.
double SolveParabolaFactor(double dSmall, double dLarge, double dLength)
{
    auto fnExcess = [&](double dC) {
        const int nPieces = 16;
        double dIntegral = 0.0;
        const double dStep = (dLarge - dSmall) / nPieces;
        for (int i = 0; i < nPieces; ++i)
        {
            dIntegral += Detail::GaussLegendre(
                [&](double dW) { return std::sqrt(1.0 + dW * dW * dW * dW / (144.0 * dC * dC)); },
                dSmall + i * dStep, dSmall + (i + 1) * dStep);
        }
        return dIntegral / (6.0 * dC) - dLength;
    };
    double dLow = (dLarge - dSmall) / (6.0 * dLength);
    double dHigh = dLow;
    double dExcessLow = fnExcess(dLow);
    double dExcessHigh = dExcessLow;
    for (int i = 0; i < 200 && dExcessHigh > 0.0; ++i)
    {
        dLow = dHigh;
        dExcessLow = dExcessHigh;
        dHigh *= 2.0;
        dExcessHigh = fnExcess(dHigh);
    }
    if (dExcessLow <= 0.0)
    {
        return dLow;
    }
    // Regula falsi with the Illinois correction: the excess is smooth and monotone in c.
    int nSide = 0;
    double dC = dHigh;
    for (int i = 0; i < 100 && dHigh - dLow > 1e-15 * dHigh; ++i)
    {
        dC = (dLow * dExcessHigh - dHigh * dExcessLow) / (dExcessHigh - dExcessLow);
        const double dExcess = fnExcess(dC);
        if (dExcess == 0.0)
        {
            return dC;
        }
        if (dExcess > 0.0)
        {
            dLow = dC;
            dExcessLow = dExcess;
            dExcessHigh *= nSide == 1 ? 0.5 : 1.0;
            nSide = 1;
        }
        else
        {
            dHigh = dC;
            dExcessHigh = dExcess;
            dExcessLow *= nSide == -1 ? 0.5 : 1.0;
            nSide = -1;
        }
    }
    return dC;
}
} // namespace

TransitionCurveC::GeometryTypeE TransitionCurveC::GetGeometryType() const
{
    switch (m_eType)
    {
    case TT_CubicParabola:
        return GT_Parabola3Segment;
    case TT_Bloss:
        return GT_BlossSegment;
    case TT_Clothoid:
        break;
    }
    return GT_ClothoidSegment;
}

TransitionCurveC::SpiralSubTypeE TransitionCurveC::GetSpiralSubType() const
{
    if (IsUndefined(m_dStartRadius))
    {
        return ST_FullEntry;
    }
    if (IsUndefined(m_dEndRadius))
    {
        return ST_FullExit;
    }
    return m_bGrowing ? ST_PartialEntry : ST_PartialExit;
}

double TransitionCurveC::GetRadius() const
{
    if (IsUndefined(m_dStartRadius))
    {
        return m_dEndRadius;
    }
    if (IsUndefined(m_dEndRadius))
    {
        return m_dStartRadius;
    }
    return std::min(m_dStartRadius, m_dEndRadius);
}

void TransitionCurveC::SetEmpty()
{
    m_oFrom.SetEmpty();
    m_oTo.SetEmpty();
    m_vecNodes.clear();
    m_vecNodeLengths.clear();
    m_vecSeries.clear();
    m_vecSeriesStart.clear();
    m_vecQuarterSeries.clear();
    m_vecAbscissaSeries.clear();
    m_dLength = 0.0;
    m_dPieceStep = 0.0;
    m_dStartRadius = m_dEndRadius = UNDEFINED_DOUBLE;
}

ResultT TransitionCurveC::Build(double dStartRadius, double dEndRadius, double dLength, bool bClockwise)
{
    m_vecNodes.clear();
    m_vecNodeLengths.clear();
    m_vecSeries.clear();
    m_vecSeriesStart.clear();
    m_vecQuarterSeries.clear();
    m_vecAbscissaSeries.clear();
    const bool bStartValid = IsUndefined(dStartRadius) || dStartRadius > 0.0;
    const bool bEndValid = IsUndefined(dEndRadius) || dEndRadius > 0.0;
    if (!bStartValid || !bEndValid || IsUndefined(dLength) || !(dLength > 0.0) || !std::isfinite(dLength))
    {
        return GMP_E_INVALIDARG;
    }
    const double dK0 = CurvatureOf(dStartRadius);
    const double dK1 = CurvatureOf(dEndRadius);
    if (dK0 == dK1)
    {
        return GMP_E_INVALIDARG;
    }
    m_dStartRadius = dStartRadius;
    m_dEndRadius = dEndRadius;
    m_dLength = dLength;
    m_bClockwise = bClockwise;
    m_bGrowing = dK1 > dK0;
    m_dSmall = std::min(dK0, dK1);
    m_dLarge = std::max(dK0, dK1);
    const double dTurn = 0.5 * (m_dSmall + m_dLarge) * dLength;
    m_nPieces = std::clamp(UTL::ToIntegerClamped<int>(std::ceil(dTurn / MAX_PIECE_TURN)), 1, MAX_PIECES);
    m_dPieceStep = dLength / m_nPieces;
    if (m_eType == TT_CubicParabola)
    {
        m_dParabola = SolveParabolaFactor(m_dSmall, m_dLarge, dLength);
        m_dFlatX = m_dSmall / (6.0 * m_dParabola);
        const double dSharpX = m_dLarge / (6.0 * m_dParabola);
        const double dStep = (dSharpX - m_dFlatX) / m_nPieces;
        const double dC = m_dParabola;
        m_vecNodeLengths.push_back(0.0);
        for (int i = 0; i < m_nPieces; ++i)
        {
            const double dX0 = m_dFlatX + i * dStep;
            m_vecNodeLengths.push_back(m_vecNodeLengths.back() +
                                       Detail::GaussLegendre(
                                           [&](double dX) { return std::sqrt(1.0 + 9.0 * dC * dC * dX * dX * dX * dX); },
                                           dX0, dX0 + dStep));
        }
        m_vecNodes.assign(1, Point2DC(0.0, 0.0));
        BuildAbscissaSeries();
    }
    else
    {
        const double dStep = m_dPieceStep;
        m_vecNodes.assign(1, Point2DC(0.0, 0.0));
        for (int i = 0; i < m_nPieces; ++i)
        {
            m_vecNodes.push_back(m_vecNodes.back() + Detail::GaussLegendre(
                                                         [&](double dU) {
                                                             const double dTheta = CanonicalDirection(dU);
                                                             return Point2DC(std::cos(dTheta), std::sin(dTheta));
                                                         },
                                                         i * dStep, (i + 1) * dStep));
        }
        BuildSeries();
    }
    m_oCanonicalEnd = CanonicalPoint(dLength);
    m_dCanonicalEndDirection = CanonicalDirection(dLength);
    m_oReversal = Point2DC::FromDirection(-(m_dCanonicalEndDirection + Detail::PI));
    return GMP_S_OK;
}

// Over a piece u = u0 + h w the direction is theta(u0) + phi(w), phi a polynomial of degree
// four at most, and the chord h * integral of exp(i theta) over 0..w. The coefficients e_n of
// exp(i phi) follow from its derivative, n e_n = i sum k p_k e_(n-k); a piece turns so little
// that they fall faster than 0.3^n / n!.
void TransitionCurveC::BuildSeries()
{
    const double dDelta = m_dLarge - m_dSmall;
    double adTheta[DIRECTION_DEGREE + 1] = {0.0, m_dSmall, 0.0, 0.0, 0.0};
    if (m_eType == TT_Bloss)
    {
        adTheta[3] = dDelta / (m_dLength * m_dLength);
        adTheta[4] = -dDelta / (2.0 * m_dLength * m_dLength * m_dLength);
    }
    else
    {
        adTheta[2] = dDelta / (2.0 * m_dLength);
    }
    const double dStep = m_dPieceStep;
    for (int nPiece = 0; nPiece < m_nPieces; ++nPiece)
    {
        m_vecSeriesStart.push_back(static_cast<int>(m_vecSeries.size()));
        const double dU0 = nPiece * dStep;
        // Taylor coefficients of the direction at u0, scaled to w.
        double adPhi[DIRECTION_DEGREE + 1] = {};
        static constexpr double s_adBinomial[DIRECTION_DEGREE + 1][DIRECTION_DEGREE + 1] = {
            {1, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {1, 2, 1, 0, 0}, {1, 3, 3, 1, 0}, {1, 4, 6, 4, 1}};
        double dScale = 1.0;
        for (int k = 1; k <= DIRECTION_DEGREE; ++k)
        {
            dScale *= dStep;
            double dSum = 0.0;
            for (int j = DIRECTION_DEGREE; j >= k; --j)
            {
                dSum = dSum * dU0 + s_adBinomial[j][k] * adTheta[j];
            }
            adPhi[k] = dSum * dScale;
        }
        const Point2DC oTurn = Point2DC::FromDirection(CanonicalDirection(dU0)) * dStep;
        std::vector<Point2DC> vecE{Point2DC(1.0, 0.0)};
        int nSmall = 0;
        for (int n = 0; n < MAX_SERIES_TERMS && nSmall < DIRECTION_DEGREE; ++n)
        {
            const Point2DC& oE = vecE[static_cast<size_t>(n)];
            const Point2DC oA = Point2DC(oTurn.GetX() * oE.GetX() - oTurn.GetY() * oE.GetY(),
                                         oTurn.GetX() * oE.GetY() + oTurn.GetY() * oE.GetX()) *
                                (1.0 / (n + 1));
            m_vecSeries.push_back(oA);
            nSmall = std::fabs(oE.GetX()) + std::fabs(oE.GetY()) < SERIES_TAIL ? nSmall + 1 : 0;
            const int nNext = n + 1;
            Point2DC oSum(0.0, 0.0);
            for (int k = 1; k <= std::min(nNext, DIRECTION_DEGREE); ++k)
            {
                oSum = oSum + vecE[static_cast<size_t>(nNext - k)] * (k * adPhi[k]);
            }
            vecE.emplace_back(-oSum.GetY() / nNext, oSum.GetX() / nNext);
        }
        const int nFirst = m_vecSeriesStart.back();
        m_vecQuarterSeries.push_back(IsQuarterSeries(m_vecSeries.data() + nFirst, static_cast<int>(m_vecSeries.size()) - nFirst));
    }
    m_vecSeriesStart.push_back(static_cast<int>(m_vecSeries.size()));
}

// Where the direction over a piece is its start's plus a square alone (a clothoid's first
// piece from zero curvature), exp(i phi) has only the powers w^(2m), real and imaginary in
// turn, and the chord's coordinates each only every fourth coefficient; the others are
// zeros that Horner's sum adds for nothing. Checked on the coefficients themselves.
bool TransitionCurveC::IsQuarterSeries(const Point2DC* poSeries, int nTerms)
{
    if (nTerms < 3 || poSeries[0].GetX() == 0.0 || poSeries[2].GetY() == 0.0)
    {
        return false;
    }
    for (int n = 0; n < nTerms; ++n)
    {
        if ((n % 4 != 0 && poSeries[n].GetX() != 0.0) || (n % 4 != 2 && poSeries[n].GetY() != 0.0))
        {
            return false;
        }
    }
    return true;
}

// Horner's sum of such a series without adding its zeros: adding a zero to a sum that is
// not zero gives the sum itself, and the sums here never are zero (w is not, and a_0's x
// and a_2's y close them), so every value keeps its bits. The coordinates' chains are
// apart, and each is a multiplication a term with an addition every fourth.
[[gnu::always_inline]] inline Point2DC TransitionCurveC::QuarterChord(const Point2DC* poSeries, int nTerms, double dW)
{
    const int nTop = nTerms - 1;
    int nX = nTop - nTop % 4;
    double dX = poSeries[nX].GetX();
    for (; nX > 0; nX -= 4)
    {
        dX = dX * dW * dW * dW * dW + poSeries[nX - 4].GetX();
    }
    int nY = nTop % 4 >= 2 ? nTop - (nTop % 4 - 2) : nTop - nTop % 4 - 2;
    double dY = poSeries[nY].GetY();
    for (; nY > 2; nY -= 4)
    {
        dY = dY * dW * dW * dW * dW + poSeries[nY - 4].GetY();
    }
    return {dX * dW, dY * dW * dW * dW};
}

// Horner's sum starts at the last coefficient rather than at zero times w plus it: the two
// differ in the sign of a zero alone, which the first nonzero coefficient after it drops, so
// they differ only in a coordinate whose coefficients are all zero, which no piece that turns
// has. A step less in a chain of dependent multiplications and additions.
[[gnu::always_inline]] inline Point2DC TransitionCurveC::SeriesChord(int nPiece, double dW) const
{
    const Point2DC* poFirst = m_vecSeries.data() + m_vecSeriesStart[static_cast<size_t>(nPiece)];
    const Point2DC* poTerm = m_vecSeries.data() + m_vecSeriesStart[static_cast<size_t>(nPiece) + 1] - 1;
    if (m_vecQuarterSeries[static_cast<size_t>(nPiece)])
    {
        return QuarterChord(poFirst, static_cast<int>(poTerm - poFirst) + 1, dW);
    }
    Point2DC oSum = *poTerm;
    while (poTerm != poFirst)
    {
        oSum = oSum * dW + *--poTerm;
    }
    return oSum * dW;
}

double TransitionCurveC::ArcLengthAt(double dX) const
{
    const double dSharpX = m_dLarge / (6.0 * m_dParabola);
    const double dStep = (dSharpX - m_dFlatX) / m_nPieces;
    const int nPiece = std::clamp(UTL::ToIntegerClamped<int>((dX - m_dFlatX) / dStep), 0, m_nPieces - 1);
    const double dC = m_dParabola;
    return m_vecNodeLengths[nPiece] +
           Detail::GaussLegendre([&](double dU) { return std::sqrt(1.0 + 9.0 * dC * dC * dU * dU * dU * dU); },
                                 m_dFlatX + nPiece * dStep, dX);
}

// Fitted at the Chebyshev points of each piece's arc length range, checked against Newton at
// the points between them and at the piece's ends.
void TransitionCurveC::BuildAbscissaSeries()
{
    const double dScale = std::max(1.0, m_dLarge / (6.0 * m_dParabola));
    std::vector<double> vecX(ABSCISSA_TERMS);
    for (int nPiece = 0; nPiece < m_nPieces; ++nPiece)
    {
        const double dU0 = m_vecNodeLengths[static_cast<size_t>(nPiece)];
        const double dU1 = m_vecNodeLengths[static_cast<size_t>(nPiece) + 1];
        const double dMid = 0.5 * (dU0 + dU1);
        const double dHalf = 0.5 * (dU1 - dU0);
        for (int k = 0; k < ABSCISSA_TERMS; ++k)
        {
            vecX[static_cast<size_t>(k)] = SolveAbscissa(dMid + dHalf * std::cos(Detail::PI * (k + 0.5) / ABSCISSA_TERMS));
        }
        const size_t nFirst = m_vecAbscissaSeries.size();
        for (int j = 0; j < ABSCISSA_TERMS; ++j)
        {
            double dSum = 0.0;
            for (int k = 0; k < ABSCISSA_TERMS; ++k)
            {
                dSum += vecX[static_cast<size_t>(k)] * std::cos(Detail::PI * j * (k + 0.5) / ABSCISSA_TERMS);
            }
            m_vecAbscissaSeries.push_back((j == 0 ? 1.0 : 2.0) * dSum / ABSCISSA_TERMS);
        }
        for (int k = 0; k <= ABSCISSA_TERMS; ++k)
        {
            const double dU = dMid + dHalf * std::cos(Detail::PI * k / ABSCISSA_TERMS);
            if (!(std::fabs(AbscissaAt(dU) - SolveAbscissa(dU)) <= ABSCISSA_FIT * dScale))
            {
                m_vecAbscissaSeries[nFirst] = UNDEFINED_DOUBLE;
                break;
            }
        }
    }
}

double TransitionCurveC::AbscissaAt(double dU) const
{
    const size_t nFitted = m_vecAbscissaSeries.size() / ABSCISSA_TERMS;
    if (nFitted == 0 || !(dU >= 0.0 && dU <= m_vecNodeLengths[nFitted]))
    {
        return SolveAbscissa(dU);
    }
    const auto itEnd = m_vecNodeLengths.begin() + static_cast<std::ptrdiff_t>(nFitted);
    const size_t nPiece = static_cast<size_t>(std::upper_bound(m_vecNodeLengths.begin() + 1, itEnd, dU) - (m_vecNodeLengths.begin() + 1));
    const double* pdSeries = m_vecAbscissaSeries.data() + nPiece * ABSCISSA_TERMS;
    if (IsUndefined(pdSeries[0]))
    {
        return SolveAbscissa(dU);
    }
    const double dU0 = m_vecNodeLengths[nPiece];
    const double dU1 = m_vecNodeLengths[nPiece + 1];
    const double dT = (2.0 * dU - dU0 - dU1) / (dU1 - dU0);
    // Clenshaw's sum.
    double dB1 = 0.0;
    double dB2 = 0.0;
    for (int j = ABSCISSA_TERMS - 1; j >= 1; --j)
    {
        const double dB = 2.0 * dT * dB1 - dB2 + pdSeries[j];
        dB2 = dB1;
        dB1 = dB;
    }
    return dT * dB1 - dB2 + pdSeries[0];
}

double TransitionCurveC::SolveAbscissa(double dU) const
{
    const double dSharpX = m_dLarge / (6.0 * m_dParabola);
    double dX = std::clamp(m_dFlatX + dU, m_dFlatX, dSharpX);
    for (int i = 0; i < 40; ++i)
    {
        const double dX2 = dX * dX;
        const double dStep = (ArcLengthAt(dX) - dU) / std::sqrt(1.0 + 9.0 * m_dParabola * m_dParabola * dX2 * dX2);
        dX -= dStep;
        if (std::fabs(dStep) <= 1e-15 * std::max(1.0, dSharpX))
        {
            break;
        }
    }
    return dX;
}

[[gnu::always_inline]] inline Point2DC TransitionCurveC::CanonicalPoint(double dU) const
{
    if (m_eType == TT_CubicParabola)
    {
        const double dX = AbscissaAt(dU);
        const double dC = m_dParabola;
        const double dX0 = m_dFlatX;
        const Point2DC oLocal(dX - dX0, dC * (dX * dX * dX - dX0 * dX0 * dX0));
        return Detail::Rotate(oLocal, -std::atan(3.0 * dC * dX0 * dX0));
    }
    const double dStep = m_dPieceStep;
    // A curve of one piece, as most are, needs no division to find it: a step less in the
    // chain of every Newton step.
    const int nPiece = m_nPieces == 1 ? 0 : std::clamp(UTL::ToIntegerClamped<int>(dU / dStep), 0, m_nPieces - 1);
    // Piece starts are stored; the searches evaluate there most often. The one u can lie on
    // is its piece's start or end, found without rounding u to the nearest (a call).
    for (const int nNode : {nPiece, nPiece + 1})
    {
        if (std::fabs(dU - nNode * dStep) <= 1e-13 * dStep)
        {
            return m_vecNodes[static_cast<size_t>(nNode)];
        }
    }
    // The first piece starts at the origin, at u = 0: adding and taking away those zeros
    // would give the same values, a step later each in the chain of a Newton step.
    if (nPiece == 0)
    {
        return SeriesChord(0, dU / dStep);
    }
    return m_vecNodes[static_cast<size_t>(nPiece)] + SeriesChord(nPiece, (dU - nPiece * dStep) / dStep);
}

// The direction and curvature are evaluated within EvaluateDirection and EvaluateCurvature
// themselves: Newton's steps ask for both at every step, otherwise one or two calls deep.
[[gnu::always_inline]] inline double TransitionCurveC::CanonicalDirection(double dU) const
{
    const double dDelta = m_dLarge - m_dSmall;
    switch (m_eType)
    {
    case TT_CubicParabola:
    {
        const double dX = AbscissaAt(dU);
        return std::atan(3.0 * m_dParabola * dX * dX) - std::atan(3.0 * m_dParabola * m_dFlatX * m_dFlatX);
    }
    case TT_Bloss:
    {
        const double dT = dU / m_dLength;
        return m_dSmall * dU + dDelta * m_dLength * (dT * dT * dT - 0.5 * dT * dT * dT * dT);
    }
    case TT_Clothoid:
        break;
    }
    return m_dSmall * dU + dDelta * dU * dU / (2.0 * m_dLength);
}

[[gnu::always_inline]] inline double TransitionCurveC::CanonicalCurvature(double dU) const
{
    const double dDelta = m_dLarge - m_dSmall;
    switch (m_eType)
    {
    case TT_CubicParabola:
    {
        const double dX = AbscissaAt(dU);
        const double dSlope = 3.0 * m_dParabola * dX * dX;
        return 6.0 * m_dParabola * dX / std::pow(1.0 + dSlope * dSlope, 1.5);
    }
    case TT_Bloss:
    {
        const double dT = dU / m_dLength;
        return m_dSmall + dDelta * (3.0 * dT * dT - 2.0 * dT * dT * dT);
    }
    case TT_Clothoid:
        break;
    }
    return m_dSmall + dDelta * dU / m_dLength;
}

// A falling transition is the growing one run backwards; a mirrored one turns right.
// The series, the canonical point and this one are evaluated within EvaluatePoint itself: a
// point handed out of a call as two doubles is stored and read again as a pair, which waits
// for both stores in the chain of every Newton step.
[[gnu::always_inline]] inline Point2DC TransitionCurveC::LocalPoint(double dS) const
{
    Point2DC oPoint = m_bGrowing ? CanonicalPoint(dS)
                                 : Detail::RotateBy(CanonicalPoint(CanonicalOf(dS)) - m_oCanonicalEnd, m_oReversal);
    const bool bMirrored = m_bGrowing == m_bClockwise;
    return bMirrored ? Point2DC(oPoint.GetX(), -oPoint.GetY()) : oPoint;
}

[[gnu::always_inline]] inline double TransitionCurveC::LocalDirection(double dS) const
{
    const double dDirection = m_bGrowing ? CanonicalDirection(dS)
                                         : CanonicalDirection(CanonicalOf(dS)) - m_dCanonicalEndDirection;
    return m_bGrowing == m_bClockwise ? -dDirection : dDirection;
}

// In scalar steps: GCC would pair the final rotation's two coordinates in one register and
// then split them for the return through the stack, a store and loads more in the chain of
// every Newton step. The same operations, so the same values. Clang knows no such switch for
// one function (and warns of it).
#if defined(__clang__)
#define TRANSITION_SCALAR_STEPS
#else
#define TRANSITION_SCALAR_STEPS [[gnu::optimize("no-tree-slp-vectorize")]]
#endif
TRANSITION_SCALAR_STEPS Point2DC TransitionCurveC::EvaluatePoint(double dS) const
{
    const double dClamped = std::clamp(dS, 0.0, m_dLength);
    return m_oFrom.Get2D() + Detail::RotateBy(LocalPoint(dClamped), m_oDirectionUnit);
}

double TransitionCurveC::EvaluateDirection(double dS) const
{
    return Detail::NormalizeAngle(m_dDirection + LocalDirection(std::clamp(dS, 0.0, m_dLength)));
}

double TransitionCurveC::EvaluateCurvature(double dS) const
{
    const double dU = CanonicalOf(std::clamp(dS, 0.0, m_dLength));
    const double dCurvature = m_bGrowing ? CanonicalCurvature(dU) : -CanonicalCurvature(dU);
    return m_bGrowing == m_bClockwise ? -dCurvature : dCurvature;
}

void TransitionCurveC::Place(const Point3DC& oFrom, double dDirection)
{
    m_oFrom = oFrom;
    m_dDirection = Detail::NormalizeAngle(dDirection);
    m_oDirectionUnit = Point2DC::FromDirection(m_dDirection);
    m_oTo = Point3DC(EvaluatePoint(m_dLength), oFrom.GetZ());
}

ResultT TransitionCurveC::Create(const Point3DC& oFrom, double dDirection, double dStartRadius, double dEndRadius,
                                 double dLength, bool bClockwise)
{
    SetEmpty();
    if (oFrom.IsEmpty() || IsUndefined(dDirection) || !std::isfinite(dDirection))
    {
        return GMP_E_INVALIDARG;
    }
    const ResultT nResult = Build(dStartRadius, dEndRadius, dLength, bClockwise);
    if (nResult != GMP_S_OK)
    {
        SetEmpty();
        return nResult;
    }
    Place(oFrom, dDirection);
    return GMP_S_OK;
}

ResultT TransitionCurveC::CheckGeometry() const
{
    constexpr double END_TOLERANCE = 0.001;
    if (!Validate())
    {
        return GMP_E_FAIL;
    }
    // The curve in its frame is made from the stored radii and length alone.
    const Point2DC oMiss = EvaluatePoint(m_dLength) - m_oTo.Get2D();
    return std::fabs(oMiss.GetX()) < END_TOLERANCE && std::fabs(oMiss.GetY()) < END_TOLERANCE ? GMP_S_OK : GMP_E_FAIL;
}

ResultT TransitionCurveC::Create(const Point3DC& oFrom, const Point3DC& oTo, double dStartRadius, double dEndRadius,
                                 double dLength, bool bClockwise, double dTolerance)
{
    SetEmpty();
    if (oFrom.IsEmpty() || oTo.IsEmpty())
    {
        return GMP_E_INVALIDARG;
    }
    const ResultT nResult = Build(dStartRadius, dEndRadius, dLength, bClockwise);
    if (nResult != GMP_S_OK)
    {
        SetEmpty();
        return nResult;
    }
    const Point2DC oChord = LocalPoint(m_dLength);
    const Point2DC oGiven = oTo.Get2D() - oFrom.Get2D();
    if (std::fabs(oChord.Length() - oGiven.Length()) > dTolerance)
    {
        SetEmpty();
        return GMP_E_FAIL;
    }
    Place(oFrom, std::atan2(oGiven.GetY(), oGiven.GetX()) - std::atan2(oChord.GetY(), oChord.GetX()));
    m_oTo.SetZ(oTo.GetZ());
    m_oTo.SetJobPointId(oTo.GetJobPointId());
    return GMP_S_OK;
}

ResultT TransitionCurveC::Recompute()
{
    if (IsEmpty())
    {
        return GMP_E_FAIL;
    }
    const Point3DC oTo = m_oTo;
    const ResultT nResult = Build(m_dStartRadius, m_dEndRadius, m_dLength, m_bClockwise);
    if (nResult == GMP_S_OK)
    {
        Place(m_oFrom, m_dDirection);
        m_oTo.SetZ(oTo.GetZ());
        m_oTo.SetJobPointId(oTo.GetJobPointId());
    }
    return nResult;
}

ResultT TransitionCurveC::Reverse()
{
    if (IsEmpty())
    {
        return GMP_E_FAIL;
    }
    const Point3DC oNewFrom = m_oTo;
    const Point3DC oNewTo = m_oFrom;
    const double dNewDirection = GetToDir() + Detail::PI;
    const ResultT nResult = Build(m_dEndRadius, m_dStartRadius, m_dLength, !m_bClockwise);
    if (nResult == GMP_S_OK)
    {
        Place(oNewFrom, dNewDirection);
        m_oTo.SetZ(oNewTo.GetZ());
        m_oTo.SetJobPointId(oNewTo.GetJobPointId());
    }
    return nResult;
}

void TransitionCurveC::TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy)
{
    SegmentC::TransformDefinition(dAngle, oCentre, dTx, dTy);
    m_dDirection = Detail::NormalizeAngle(m_dDirection + dAngle);
    m_oDirectionUnit = Point2DC::FromDirection(m_dDirection);
}
Point3DC TransitionCurveC::GetPI() const
{
    if (IsEmpty())
    {
        return Point3DC();
    }
    const Point2DC oStart = Point2DC::FromDirection(GetFromDir());
    const Point2DC oEnd = Point2DC::FromDirection(GetToDir());
    const double dCross = oStart.GetX() * oEnd.GetY() - oStart.GetY() * oEnd.GetX();
    if (std::fabs(dCross) < 1e-12)
    {
        return Point3DC();
    }
    const Point2DC oChord = m_oTo.Get2D() - m_oFrom.Get2D();
    const double dAlong = (oChord.GetX() * oEnd.GetY() - oChord.GetY() * oEnd.GetX()) / dCross;
    return Point3DC(m_oFrom.Get2D() + oStart * dAlong);
}
} // namespace GMP

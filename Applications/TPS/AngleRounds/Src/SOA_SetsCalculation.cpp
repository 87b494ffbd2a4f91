// Reduced directions, means, residuals and standard deviations of the observations.
#include "SOA_SetsModel.h"

#include "MAT/Angle.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace SOA
{
namespace
{
constexpr double PI = std::numbers::pi;
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double MIN_RESIDUAL_START = 1000000.0;

// A residual into -pi..pi.
[[gnu::noinline]] double FoldAnyResidual(double dResidual)
{
    if (!MAT::AdjustAngle(dResidual, -3.1415926535897932384626433832795, 3.1415926535897932384626433832795))
    {
        UTL_ASSERT_TEXT("MAT::AdjustAngle(dHzResidual, -3.1415926535897932384626433832795, "
                        "3.1415926535897932384626433832795)");
    }
    return dResidual;
}

// The same, to the bit, with the steps a residual within the turn about zero takes alone:
// moved up by half a turn it lies inside the turn, stays as it is and comes back down by the
// same half turn, below the upper end. Any other (outside, at the ends, not finite) takes
// every step.
inline double FoldResidual(double dResidual)
{
    const double dUp = dResidual - -PI;
    return dUp > 0.0 && dUp < TWO_PI ? -PI + dUp : FoldAnyResidual(dResidual);
}

// A target whose observations enter the residuals of the sets, with them at hand: the pass
// set by set then finds each observation without looking up the target's list again.
struct ResidualTargetS
{
    const TargetS* poTarget;
    const MeasInfoS* poMeas;
    size_t nMeas;
};

template <typename FnUsedT>
std::vector<ResidualTargetS> GatherTargets(const std::vector<TargetS>& vecTargets, FnUsedT fnUsed)
{
    std::vector<ResidualTargetS> vecUsed;
    vecUsed.reserve(vecTargets.size());
    for (size_t nTarget = 0; nTarget < vecTargets.size(); ++nTarget)
    {
        const TargetS& oTarget = vecTargets[nTarget];
        if (fnUsed(oTarget, nTarget))
        {
            vecUsed.push_back({&oTarget, oTarget.m_vecMeasurements.data(), oTarget.m_vecMeasurements.size()});
        }
    }
    return vecUsed;
}

// A target's residuals about its mean direction, folded, in its row of one per set, where its
// directions reduced to the sets' references lie: apart from the sums, so that no call of the
// folds (a failing one reports it) lies in the loop that sums them. A call there keeps every
// sum in memory, each addition waiting on the store of the one before. The steps a residual
// within the turn about zero takes are taken for every set without a branch, and only where one
// is not within it are the residuals taken again from the observations with every step: the
// branches of the test were most of the loop's time.
void FoldTargetResiduals(const TargetS& oTarget, double dMean, const std::vector<SetS>& vecSets, double* pRow)
{
    if (!(dMean >= 0.0))
    {
        return;
    }
    const size_t nSets = std::min(vecSets.size(), oTarget.m_vecMeasurements.size());
    const SetS* pSets = vecSets.data();
    bool bWithinTurn = true;
    for (size_t nSet = 0; nSet < nSets; ++nSet)
    {
        const bool bUsed = pSets[nSet].m_bUseAngle;
        const double dUp = (dMean - pRow[nSet]) - -PI;
        bWithinTurn &= !bUsed || (dUp > 0.0 && dUp < TWO_PI);
        pRow[nSet] = bUsed ? -PI + dUp : pRow[nSet];
    }
    if (bWithinTurn)
    {
        return;
    }
    const MeasInfoS* pMeas = oTarget.m_vecMeasurements.data();
    for (size_t nSet = 0; nSet < nSets; ++nSet)
    {
        if (pSets[nSet].m_bUseAngle)
        {
            pRow[nSet] = FoldResidual(dMean - (pMeas[nSet].m_dHorizAngle - pSets[nSet].m_dRefDirection));
        }
    }
}

// The targets whose angles are used: the rows of the folded residuals.
size_t CountAngleTargets(const std::vector<TargetS>& vecTargets)
{
    return static_cast<size_t>(
        std::count_if(vecTargets.begin(), vecTargets.end(), [](const TargetS& oTarget) { return oTarget.m_bUseAngle; }));
}

struct SquaresS
{
    double dHz = 0.0;
    double dV = 0.0;
};

// Every set's residual sums, and the squares of its residuals added, the directions' freed from
// the set's orientation error first. Each set's squares freed from its orientation are added in
// the loop over the targets that takes the next set's sums: each sum's additions come in the
// same order as ever (so they keep their bits), and neither waits on the other's, as in a loop
// of its own each addition waited on the one before. A function of its own, so that its sums
// stay in registers: in the loop over the sets (beside calls) they were kept in memory.
[[gnu::noinline]] void AddSetResiduals(const std::vector<ResidualTargetS>& vecUsed, std::vector<SetS>& vecSets,
                                       const double* pResiduals, double dTargets, SquaresS& oSquares)
{
    const size_t nUsed = vecUsed.size();
    const size_t nSets = vecSets.size();
    double dSquaresHz = oSquares.dHz;
    double dSquaresV = oSquares.dV;
    // The set whose squares are still to add, and its orientation error.
    const double* pLast = nullptr;
    size_t nLast = 0;
    double dLastOrientation = 0.0;
    for (size_t nSet = 0; nSet <= nSets; ++nSet)
    {
        const bool bSums = nSet < nSets && vecSets[nSet].m_bUseAngle;
        if (!bSums && nSet < nSets)
        {
            continue;
        }
        // Each target's residual of the set n sets further on: the rows are the targets'.
        const double* pNext = bSums ? pResiduals + nSet : nullptr;
        double dSumHz = 0.0;
        double dSumV = 0.0;
        for (size_t n = 0; n < nUsed; ++n)
        {
            const ResidualTargetS& oUsed = vecUsed[n];
            const bool bHz = oUsed.poTarget->m_dAvgHorizAngle >= 0.0;
            if (pLast != nullptr && nLast < oUsed.nMeas && bHz)
            {
                const double c = pLast[n * nSets] - dLastOrientation;
                dSquaresHz += c * c;
            }
            if (pNext == nullptr || nSet >= oUsed.nMeas)
            {
                continue;
            }
            if (bHz)
            {
                dSumHz += pNext[n * nSets];
            }
            if (oUsed.poTarget->m_dAvgVertAngle >= 0.0)
            {
                const double v = oUsed.poTarget->m_dAvgVertAngle - oUsed.poMeas[nSet].m_dVertAngle;
                dSumV += v;
                dSquaresV += v * v;
            }
        }
        if (bSums)
        {
            vecSets[nSet].m_dResidualSumHz = dSumHz;
            vecSets[nSet].m_dResidualSumV = dSumV;
            pLast = pNext;
            nLast = nSet;
            dLastOrientation = dSumHz / dTargets;
        }
    }
    oSquares = {dSquaresHz, dSquaresV};
}

// Whether every observation of the target from set 2 on is measured (a target with fewer
// observations than sets is not), as the check that the sets are complete asks it.
bool MeasuredFromSecondSet(const TargetS& oTarget, size_t nSets)
{
    const std::vector<MeasInfoS>& vecMeas = oTarget.m_vecMeasurements;
    if (nSets > 1 && vecMeas.size() < nSets)
    {
        return false;
    }
    bool bMeasured = true;
    for (size_t nSet = 1; nSet < nSets; ++nSet)
    {
        bMeasured &= vecMeas[nSet].m_bMeasured;
    }
    return bMeasured;
}

// The sums of a target's angle means while its observations are walked, and whether those from
// set 2 on are measured.
struct AngleSumsS
{
    double dFirst = 0.0;
    double R = 0.0;
    double H = 0.0;
    double V = 0.0;
    bool bMeasured = true;
};

// The steps of a target's angle means before the loop over the sets: the sets up to the first
// whose angles are used, which gives the direction the others are turned to; it is taken before
// the loop, which then tests for it no more. False where no set's angles are used; nSet the set
// the loop starts from.
bool BeginAngleSums(const MeasInfoS* pMeas, const SetS* pSets, size_t nSets, AngleSumsS& oSums, double* pReduced,
                    size_t nStride, size_t& nSet)
{
    nSet = 0;
    while (nSet < nSets && !pSets[nSet].m_bUseAngle)
    {
        oSums.bMeasured &= pMeas[nSet].m_bMeasured || nSet == 0;
        ++nSet;
    }
    if (nSet == nSets)
    {
        return false;
    }
    oSums.bMeasured &= pMeas[nSet].m_bMeasured || nSet == 0;
    oSums.dFirst = pMeas[nSet].m_dHorizAngle - pSets[nSet].m_dRefDirection;
    if (!MAT::AdjustAngle(oSums.dFirst, 0.0, TWO_PI))
    {
        UTL_ASSERT_TEXT("MAT::AdjustAngle(dHzReduced1)");
    }
    double r = pMeas[nSet].m_dHorizAngle - pSets[nSet].m_dRefDirection;
    pReduced[nSet * nStride] = r;
    if (std::fabs(r - oSums.dFirst) > PI)
    {
        r += r < oSums.dFirst ? TWO_PI : -TWO_PI;
    }
    // Each sum begun from zero as ever: a first value of -0.0 comes out +0.0.
    oSums.R = 0.0 + r;
    oSums.H = 0.0 + pMeas[nSet].m_dHorizAngle;
    oSums.V = 0.0 + pMeas[nSet].m_dVertAngle;
    ++nSet;
    return true;
}

// The means from the sums over that many observations.
void EndAngleSums(const AngleSumsS& oSums, double dCount, SetsModelC::MeansS& oMeans)
{
    const size_t n = static_cast<size_t>(dCount);
    oMeans.dHz = oSums.R / static_cast<double>(n);
    if (!MAT::AdjustAngle(oMeans.dHz, 0.0, TWO_PI))
    {
        UTL_ASSERT_TEXT("MAT::AdjustAngle(m_vecTargets[unTargetIndex].m_dAvgHorizAngle)");
    }
    oMeans.dHzNoRed = oSums.H / static_cast<double>(n);
    if (!MAT::AdjustAngle(oMeans.dHzNoRed, 0.0, TWO_PI))
    {
        UTL_ASSERT_TEXT("MAT::AdjustAngle(m_vecTargets[unTargetIndex].m_dAvgHzAngleNoRed)");
    }
    oMeans.dV = oSums.V / static_cast<double>(n);
}

// A target's mean directions, reduced and raw, and its mean zenith angle, over the sets whose
// angles are used; -1.0 for a target whose angles are not used or that has none. Whether its
// observations from set 2 on are measured, looked at on the same pass over them. Each direction
// used, reduced to its set's reference (before it is turned towards the first), is stored at
// pReduced[set * nStride], for the residuals that are folded from them (a stride of 0 where
// they are not wanted).
bool ComputeAngleMeans(const TargetS& oTarget, const std::vector<SetS>& vecSets, SetsModelC::MeansS& oMeans,
                       double* pReduced, size_t nStride)
{
    if (!oTarget.m_bUseAngle)
    {
        return MeasuredFromSecondSet(oTarget, vecSets.size());
    }
    AngleSumsS oSums;
    oSums.bMeasured = !(vecSets.size() > 1 && oTarget.m_vecMeasurements.size() < vecSets.size());
    const size_t nSets = std::min(vecSets.size(), oTarget.m_vecMeasurements.size());
    // Read through plain pointers: the report call of the first direction's fold may change
    // memory for all the compiler knows, so it fetched both lists anew for every observation.
    const MeasInfoS* pMeas = oTarget.m_vecMeasurements.data();
    const SetS* pSets = vecSets.data();
    size_t nSet = 0;
    if (!BeginAngleSums(pMeas, pSets, nSets, oSums, pReduced, nStride, nSet))
    {
        return oSums.bMeasured;
    }
    const double dFirst = oSums.dFirst;
    double R = oSums.R;
    double H = oSums.H;
    double V = oSums.V;
    bool bMeasured = oSums.bMeasured;
    // The count as a double, exact at any count the model holds, converted no more.
    double dCount = 1.0;
    for (; nSet < nSets; ++nSet)
    {
        const MeasInfoS& oMeas = pMeas[nSet];
        bMeasured &= oMeas.m_bMeasured;
        if (!pSets[nSet].m_bUseAngle)
        {
            continue;
        }
        double h = oMeas.m_dHorizAngle;
        double r = h - pSets[nSet].m_dRefDirection;
        pReduced[nSet * nStride] = r;
        // Each turned towards the first (reduced) or the running mean (raw), so that
        // directions on both sides of zero are averaged as neighbours.
        if (std::fabs(r - dFirst) > PI)
        {
            r += r < dFirst ? TWO_PI : -TWO_PI;
        }
        R += r;
        if (std::fabs(H / dCount - h) > PI)
        {
            h += h < H / dCount ? TWO_PI : -TWO_PI;
        }
        H += h;
        V += oMeas.m_dVertAngle;
        dCount += 1.0;
    }
    EndAngleSums({dFirst, R, H, V, bMeasured}, dCount, oMeans);
    return bMeasured;
}

// Two lanes of doubles, each lane's operations those of one target's loop, to the bit: the
// means' loop is bound by the number of its operations (the divider's among them), and two
// targets in the lanes of one take half as many.
using LanesT = double __attribute__((vector_size(16)));
using LaneMaskT = long long __attribute__((vector_size(16)));

inline LanesT AbsOfLanes(LanesT x)
{
    return reinterpret_cast<LanesT>(reinterpret_cast<LaneMaskT>(x) & LaneMaskT{0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF});
}

// A value turned by a whole turn towards another where it lies more than half a turn from it, as
// the loop of one target does it: the turn added where the test holds, the value kept as it is
// elsewhere. Behind a branch, as in that loop: the sum the value goes into then waits on the
// addition alone, not on the test (for the running mean, on its division).
inline LanesT TurnTowards(LanesT x, LanesT dTowards)
{
    const LaneMaskT bFar = AbsOfLanes(x - dTowards) > LanesT{PI, PI};
    if (__builtin_expect((bFar[0] | bFar[1]) == 0, 1))
    {
        return x;
    }
    const LanesT dTurn = x < dTowards ? LanesT{TWO_PI, TWO_PI} : LanesT{-TWO_PI, -TWO_PI};
    return bFar ? x + dTurn : x;
}

// The angle means of two targets with as many observations each, one in each lane of the loop:
// as ComputeAngleMeans gives them for each.
bool ComputeAngleMeansOfPair(const TargetS& oA, const TargetS& oB, const std::vector<SetS>& vecSets,
                             SetsModelC::MeansS& oMeansA, SetsModelC::MeansS& oMeansB, double* pReducedA,
                             double* pReducedB, size_t nStride)
{
    AngleSumsS oSumsA;
    AngleSumsS oSumsB;
    oSumsA.bMeasured = !(vecSets.size() > 1 && oA.m_vecMeasurements.size() < vecSets.size());
    oSumsB.bMeasured = oSumsA.bMeasured;
    const size_t nSets = std::min(vecSets.size(), oA.m_vecMeasurements.size());
    const MeasInfoS* pA = oA.m_vecMeasurements.data();
    const MeasInfoS* pB = oB.m_vecMeasurements.data();
    const SetS* pSets = vecSets.data();
    size_t nSet = 0;
    if (!BeginAngleSums(pA, pSets, nSets, oSumsA, pReducedA, nStride, nSet) ||
        !BeginAngleSums(pB, pSets, nSets, oSumsB, pReducedB, nStride, nSet))
    {
        // No set's angles used: neither target has means, and the first walk told its own flags.
        for (size_t n = 1; n < nSets; ++n)
        {
            oSumsB.bMeasured &= pB[n].m_bMeasured;
        }
        return oSumsA.bMeasured && oSumsB.bMeasured;
    }
    const LanesT dFirst = {oSumsA.dFirst, oSumsB.dFirst};
    LanesT R = {oSumsA.R, oSumsB.R};
    LanesT H = {oSumsA.H, oSumsB.H};
    LanesT V = {oSumsA.V, oSumsB.V};
    bool bMeasuredA = oSumsA.bMeasured;
    bool bMeasuredB = oSumsB.bMeasured;
    LanesT dCount = {1.0, 1.0};
    for (; nSet < nSets; ++nSet)
    {
        bMeasuredA &= pA[nSet].m_bMeasured;
        bMeasuredB &= pB[nSet].m_bMeasured;
        if (!pSets[nSet].m_bUseAngle)
        {
            continue;
        }
        const double dRef = pSets[nSet].m_dRefDirection;
        const LanesT h = {pA[nSet].m_dHorizAngle, pB[nSet].m_dHorizAngle};
        const LanesT r = h - LanesT{dRef, dRef};
        pReducedA[nSet * nStride] = r[0];
        pReducedB[nSet * nStride] = r[1];
        R += TurnTowards(r, dFirst);
        H += TurnTowards(h, H / dCount);
        V += LanesT{pA[nSet].m_dVertAngle, pB[nSet].m_dVertAngle};
        dCount += LanesT{1.0, 1.0};
    }
    EndAngleSums({oSumsA.dFirst, R[0], H[0], V[0], bMeasuredA}, dCount[0], oMeansA);
    EndAngleSums({oSumsB.dFirst, R[1], H[1], V[1], bMeasuredB}, dCount[1], oMeansB);
    return bMeasuredA && bMeasuredB;
}

// A target's mean distances over the sets whose distances are used (one flag per set); -1.0
// for a target whose distances are not used or that has none. Whether its observations from
// set 2 on are measured, looked at on the same pass over them.
bool ComputeDistMeans(const TargetS& oTarget, bool bUseDist, const std::vector<unsigned char>& vecSetDistUsed,
                      SetsModelC::MeansS& oMeans)
{
    if (!bUseDist)
    {
        return MeasuredFromSecondSet(oTarget, vecSetDistUsed.size());
    }
    double S = 0.0, HD = 0.0, DH = 0.0;
    size_t k = 0;
    bool bMeasured = !(vecSetDistUsed.size() > 1 && oTarget.m_vecMeasurements.size() < vecSetDistUsed.size());
    const size_t nSets = std::min(vecSetDistUsed.size(), oTarget.m_vecMeasurements.size());
    const MeasInfoS* pMeas = oTarget.m_vecMeasurements.data();
    for (size_t nSet = 0; nSet < nSets; ++nSet)
    {
        const MeasInfoS& oMeas = pMeas[nSet];
        bMeasured &= oMeas.m_bMeasured || nSet == 0;
        if (vecSetDistUsed[nSet] != 0 && oMeas.m_bHasDist)
        {
            S += oMeas.m_dSlopeDist;
            HD += oMeas.m_dHorizDist;
            DH += oMeas.m_dHeightDiff;
            ++k;
        }
    }
    const bool bMean = k > 0;
    oMeans.dSlope = bMean ? S / static_cast<double>(k) : -1.0;
    oMeans.dHorizontal = bMean ? HD / static_cast<double>(k) : -1.0;
    oMeans.dHeight = bMean ? DH / static_cast<double>(k) : -1.0;
    return bMeasured;
}

// The standard deviation of one observation from a sum of squares; -1.0 below two.
double StdDevOf(double dSumSquares, size_t nCount)
{
    return nCount < 2 ? -1.0 : std::sqrt(dSumSquares / static_cast<double>(nCount - 1));
}
} // namespace

std::vector<unsigned char> SetsModelC::GetSetsDistUsed() const
{
    // As IsDistUsed tells it for each set: its distances used and some target's observation in
    // it with a distance. The targets are asked in turn for the sets still without one, so that
    // where the first target has a distance in every set, only its observations are read.
    std::vector<unsigned char> vecUsed(m_vecSets.size());
    std::vector<size_t> vecOpen;
    for (size_t nSet = 0; nSet < m_vecSets.size(); ++nSet)
    {
        if (m_vecSets[nSet].m_bUseDist)
        {
            vecOpen.push_back(nSet);
        }
    }
    for (size_t nTarget = 0; nTarget < m_vecTargets.size() && !vecOpen.empty(); ++nTarget)
    {
        const std::vector<MeasInfoS>& vecMeas = m_vecTargets[nTarget].m_vecMeasurements;
        std::erase_if(vecOpen, [&](size_t nSet) {
            const bool bFound = nSet < vecMeas.size() && vecMeas[nSet].m_bHasDist;
            vecUsed[nSet] = bFound ? 1 : 0;
            return bFound;
        });
    }
    return vecUsed;
}

std::vector<unsigned char> SetsModelC::GetTargetsDistUsed() const
{
    std::vector<unsigned char> vecUsed(m_vecTargets.size());
    for (size_t nTarget = 0; nTarget < m_vecTargets.size(); ++nTarget)
    {
        const TargetS& oTarget = m_vecTargets[nTarget];
        vecUsed[nTarget] = oTarget.m_bUseDist && oTarget.m_bMeasureDist && TargetHasDistObservation(oTarget);
    }
    return vecUsed;
}

bool SetsModelC::Calculate(int nSelector)
{
    CheckCounts();
    if (m_vecTargets.empty() || m_vecSets.empty())
    {
        return false;
    }
    // The references kept, to be put back when the sets are not complete: the means are
    // found from the new ones on the pass that tells it.
    std::vector<double> vecKept;
    if ((nSelector & CALC_Angle) != 0)
    {
        for (const SetS& oSet : m_vecSets)
        {
            vecKept.push_back(oSet.m_dRefDirection);
        }
        ComputeSetReferences();
    }
    std::vector<MeansS> vecMeans;
    std::vector<double> vecFolded;
    const bool bFold = nSelector == CALC_Angle && GetMeasMethod() != MM_A1B1C1D1;
    // Complete from set 2 whatever the teach-in set (every path here checked set 1 before), as
    // AreAllSetCompleted(.., 1, 2) tells it.
    if (!FindMeans(nSelector, vecMeans, bFold ? &vecFolded : nullptr) && m_unCalcMode == 1)
    {
        for (size_t nSet = 0; nSet < vecKept.size(); ++nSet)
        {
            m_vecSets[nSet].m_dRefDirection = vecKept[nSet];
        }
        return false;
    }
    SetMeans(nSelector, vecMeans);
    return CalculateDeviations(nSelector, vecFolded);
}

void SetsModelC::ComputeSetReferences()
{
    if (GetMeasMethod() == MM_A1B1C1D1)
    {
        for (SetS& oSet : m_vecSets)
        {
            oSet.m_dRefDirection = 0.0;
        }
        return;
    }
    for (const TargetS& oTarget : m_vecTargets)
    {
        if (!oTarget.m_bUseAngle)
        {
            continue;
        }
        for (size_t nSet = 0; nSet < m_vecSets.size(); ++nSet)
        {
            m_vecSets[nSet].m_dRefDirection =
                nSet < oTarget.m_vecMeasurements.size() ? oTarget.m_vecMeasurements[nSet].m_dHorizAngle : -1.0;
        }
        return;
    }
}

bool SetsModelC::ComputeMeans(int nFlags)
{
    CheckCounts();
    if (m_vecTargets.empty() || m_vecSets.empty())
    {
        return false;
    }
    std::vector<MeansS> vecMeans;
    FindMeans(nFlags, vecMeans);
    SetMeans(nFlags, vecMeans);
    return true;
}

bool SetsModelC::FindMeans(int nFlags, std::vector<MeansS>& vecMeans, std::vector<double>* pvecFolded) const
{
    vecMeans.assign(m_vecTargets.size(), MeansS());
    bool bMeasured = true;
    // Each quantity walks a target's observations on its own: the other's tests stay out of it.
    if ((nFlags & CALC_Angle) != 0)
    {
        const size_t nUsed = CountAngleTargets(m_vecTargets);
        if (pvecFolded != nullptr)
        {
            pvecFolded->assign(m_vecSets.size() * nUsed, 0.0);
        }
        size_t nColumn = 0;
        double dUnwanted = 0.0;
        const size_t nStride = pvecFolded != nullptr ? 1 : 0;
        const auto fnRow = [&](const TargetS& oTarget, size_t nRow) {
            return pvecFolded != nullptr && oTarget.m_bUseAngle ? pvecFolded->data() + nRow * m_vecSets.size()
                                                                : &dUnwanted;
        };
        for (size_t nTarget = 0; nTarget < m_vecTargets.size(); ++nTarget)
        {
            const TargetS& oTarget = m_vecTargets[nTarget];
            // Two targets whose angles are used, with as many observations, in step.
            if (nTarget + 1 < m_vecTargets.size() && oTarget.m_bUseAngle && m_vecTargets[nTarget + 1].m_bUseAngle &&
                oTarget.m_vecMeasurements.size() == m_vecTargets[nTarget + 1].m_vecMeasurements.size())
            {
                const TargetS& oNext = m_vecTargets[nTarget + 1];
                double* pRow = fnRow(oTarget, nColumn);
                double* pNextRow = fnRow(oNext, nColumn + 1);
                bMeasured &= ComputeAngleMeansOfPair(oTarget, oNext, m_vecSets, vecMeans[nTarget],
                                                     vecMeans[nTarget + 1], pRow, pNextRow, nStride);
                if (pvecFolded != nullptr)
                {
                    FoldTargetResiduals(oTarget, vecMeans[nTarget].dHz, m_vecSets, pRow);
                    FoldTargetResiduals(oNext, vecMeans[nTarget + 1].dHz, m_vecSets, pNextRow);
                    nColumn += 2;
                }
                ++nTarget;
                continue;
            }
            double* pRow = fnRow(oTarget, nColumn);
            bMeasured &= ComputeAngleMeans(oTarget, m_vecSets, vecMeans[nTarget], pRow,
                                           pvecFolded != nullptr && oTarget.m_bUseAngle ? 1 : 0);
            if (pvecFolded != nullptr && oTarget.m_bUseAngle)
            {
                FoldTargetResiduals(oTarget, vecMeans[nTarget].dHz, m_vecSets, pRow);
                ++nColumn;
            }
        }
    }
    if ((nFlags & CALC_Distance) != 0)
    {
        const std::vector<unsigned char> vecSetDistUsed = GetSetsDistUsed();
        const std::vector<unsigned char> vecTargetDistUsed = GetTargetsDistUsed();
        for (size_t nTarget = 0; nTarget < m_vecTargets.size(); ++nTarget)
        {
            bMeasured &= ComputeDistMeans(m_vecTargets[nTarget], vecTargetDistUsed[nTarget] != 0, vecSetDistUsed,
                                          vecMeans[nTarget]);
        }
    }
    return bMeasured;
}

void SetsModelC::SetMeans(int nFlags, const std::vector<MeansS>& vecMeans)
{
    for (size_t nTarget = 0; nTarget < m_vecTargets.size(); ++nTarget)
    {
        TargetS& oTarget = m_vecTargets[nTarget];
        const MeansS& oMeans = vecMeans[nTarget];
        if ((nFlags & CALC_Angle) != 0)
        {
            oTarget.m_dAvgHorizAngle = oMeans.dHz;
            oTarget.m_dAvgHzAngleNoRed = oMeans.dHzNoRed;
            oTarget.m_dAvgVertAngle = oMeans.dV;
        }
        if ((nFlags & CALC_Distance) != 0)
        {
            oTarget.m_dAvgSlopeDist = oMeans.dSlope;
            oTarget.m_dAvgHorizDist = oMeans.dHorizontal;
            oTarget.m_dAvgHeightDiff = oMeans.dHeight;
        }
    }
}

bool SetsModelC::CalculateDeviations(int nSelector)
{
    // Called on its own, the direction residuals are folded here, target by target.
    std::vector<double> vecFolded;
    if (nSelector == CALC_Angle && GetMeasMethod() != MM_A1B1C1D1)
    {
        const size_t nUsed = CountAngleTargets(m_vecTargets);
        vecFolded.assign(m_vecSets.size() * nUsed, 0.0);
        size_t nColumn = 0;
        for (const TargetS& oTarget : m_vecTargets)
        {
            if (!oTarget.m_bUseAngle)
            {
                continue;
            }
            double* pColumn = vecFolded.data() + nColumn++ * m_vecSets.size();
            const size_t nSets = std::min(m_vecSets.size(), oTarget.m_vecMeasurements.size());
            for (size_t nSet = 0; nSet < nSets; ++nSet)
            {
                pColumn[nSet] = oTarget.m_vecMeasurements[nSet].m_dHorizAngle - m_vecSets[nSet].m_dRefDirection;
            }
            FoldTargetResiduals(oTarget, oTarget.m_dAvgHorizAngle, m_vecSets, pColumn);
        }
    }
    return CalculateDeviations(nSelector, vecFolded);
}

bool SetsModelC::CalculateDeviations(int nSelector, const std::vector<double>& vecFolded)
{
    if (m_vecSets.empty() || m_vecTargets.empty())
    {
        return false;
    }
    if (GetMeasMethod() == MM_A1B1C1D1)
    {
        return CalculateTargetDeviations();
    }
    if (nSelector == CALC_Angle)
    {
        CalculateAngleDeviations(vecFolded);
    }
    else if (nSelector == CALC_Distance)
    {
        CalculateDistDeviations();
    }
    return true;
}

// Face 1 only: each target's own spread about its mean, over the observations its means
// were formed from; a target whose angles or distances are not used has none.
bool SetsModelC::CalculateTargetDeviations()
{
    const std::vector<unsigned char> vecSetDistUsed = GetSetsDistUsed();
    const std::vector<unsigned char> vecTargetDistUsed = GetTargetsDistUsed();
    for (size_t nTarget = 0; nTarget < m_vecTargets.size(); ++nTarget)
    {
        TargetS& oTarget = m_vecTargets[nTarget];
        const bool bUseAngle = oTarget.m_bUseAngle && oTarget.m_dAvgHorizAngle >= 0.0;
        const bool bUseDist = vecTargetDistUsed[nTarget] != 0 && oTarget.m_dAvgSlopeDist >= 0.0;
        double dSumHz = 0.0, dSumV = 0.0, dSumDist = 0.0;
        size_t n = 0, k = 0;
        const size_t nSets = std::min(m_vecSets.size(), oTarget.m_vecMeasurements.size());
        for (size_t nSet = 0; nSet < nSets; ++nSet)
        {
            const MeasInfoS& oMeas = oTarget.m_vecMeasurements[nSet];
            if (bUseAngle && m_vecSets[nSet].m_bUseAngle)
            {
                const double r = FoldResidual(oTarget.m_dAvgHorizAngle - oMeas.m_dHorizAngle);
                const double v = oTarget.m_dAvgVertAngle - oMeas.m_dVertAngle;
                dSumHz += r * r;
                dSumV += v * v;
                ++n;
            }
            if (bUseDist && oMeas.m_bHasDist && vecSetDistUsed[nSet])
            {
                const double d = oTarget.m_dAvgSlopeDist - oMeas.m_dSlopeDist;
                dSumDist += d * d;
                ++k;
            }
        }
        oTarget.m_dStdDevHz = StdDevOf(dSumHz, n);
        oTarget.m_dStdDevV = StdDevOf(dSumV, n);
        oTarget.m_dStdDevDist = StdDevOf(dSumDist, k);
    }
    return true;
}

void SetsModelC::CalculateAngleDeviations(const std::vector<double>& vecFolded)
{
    const double T = GetTargetCount(TK_AngleUsed);
    const double S = GetSetCount(SK_AngleUsed);
    const std::vector<ResidualTargetS> vecUsed =
        GatherTargets(m_vecTargets, [](const TargetS& oTarget, size_t) { return oTarget.m_bUseAngle; });
    // A set's residuals, folded once: its orientation error is taken off each again. The sums
    // run over the targets in the same order as ever, so they keep their bits.
    SquaresS oSquares;
    for (SetS& oSet : m_vecSets)
    {
        oSet.m_dResidualSumHz = 0.0;
        oSet.m_dResidualSumV = 0.0;
    }
    AddSetResiduals(vecUsed, m_vecSets, vecFolded.data(), T, oSquares);
    if (T > 1 && S > 1)
    {
        const double dQuotient = oSquares.dHz / ((T - 1) * (S - 1));
        if (!(dQuotient >= 0.0))
        {
            UTL_ASSERT_TEXT("dSqrSumHzCorrection / ((GetTargetCount(TK_AngleUsed) - 1) * 1.0 * "
                            "(GetSetCount(SK_AngleUsed) - 1)) >= 0.0");
        }
        m_dStdDevHz = std::sqrt(dQuotient);
    }
    else
    {
        m_dStdDevHz = -1.0;
    }
    if (S < 2 || T == 0)
    {
        m_dStdDevV = -1.0;
        return;
    }
    const double dQuotient = oSquares.dV / (T * (S - 1));
    if (!(dQuotient >= 0.0))
    {
        UTL_ASSERT_TEXT("dSqrSumVCorrection / ((double)GetTargetCount(TK_AngleUsed) * "
                        "((double)GetSetCount(SK_AngleUsed) - 1)) >=0.0");
    }
    m_dStdDevV = std::sqrt(dQuotient);
}

void SetsModelC::CalculateDistDeviations()
{
    // The counts as GetTargetCount(TK_DistUsed) and GetSetCount(SK_DistUsed) give them, from
    // the flags worked out once.
    const std::vector<unsigned char> vecTargetDistUsed = GetTargetsDistUsed();
    const std::vector<unsigned char> vecSetDistUsed = GetSetsDistUsed();
    const double T = static_cast<double>(std::count(vecTargetDistUsed.begin(), vecTargetDistUsed.end(), 1));
    const double S = static_cast<double>(std::count(vecSetDistUsed.begin(), vecSetDistUsed.end(), 1));
    double dSqrSumDistCorrection = 0.0;
    const std::vector<ResidualTargetS> vecUsed =
        GatherTargets(m_vecTargets, [&vecTargetDistUsed](const TargetS& oTarget, size_t nTarget) {
            return vecTargetDistUsed[nTarget] != 0 && oTarget.m_dAvgSlopeDist >= 0.0;
        });
    for (size_t nSet = 0; nSet < m_vecSets.size(); ++nSet)
    {
        SetS& oSet = m_vecSets[nSet];
        double dSum = 0.0;
        double dMax = 0.0;
        double dMin = MIN_RESIDUAL_START;
        // The absolute values of dMax and dMin, kept beside them: each comparison then waits on
        // one maximum or minimum of the step before, not on taking the value apart and choosing
        // again, the chain every residual of the set waited on.
        double dAbsMax = 0.0;
        double dAbsMin = MIN_RESIDUAL_START;
        const size_t nUsed = vecSetDistUsed[nSet] ? vecUsed.size() : 0;
        for (size_t n = 0; n < nUsed; ++n)
        {
            const ResidualTargetS& oUsed = vecUsed[n];
            if (nSet >= oUsed.nMeas || !oUsed.poMeas[nSet].m_bHasDist)
            {
                continue;
            }
            const double r = oUsed.poTarget->m_dAvgSlopeDist - oUsed.poMeas[nSet].m_dSlopeDist;
            dSum += r;
            dSqrSumDistCorrection += r * r;
            const double a = std::fabs(r);
            const bool bMax = a > dAbsMax;
            dMax = bMax ? r : dMax;
            dAbsMax = bMax ? a : dAbsMax;
            const bool bMin = a < dAbsMin;
            dMin = bMin ? r : dMin;
            dAbsMin = bMin ? a : dAbsMin;
        }
        oSet.m_dResidualSumDist = dSum;
        oSet.m_dMaxResidual = dMax;
        oSet.m_dMinResidual = dMin;
    }
    if (T == 0 || S < 2)
    {
        m_dStdDevDist = -1.0;
        return;
    }
    const double dQuotient = dSqrSumDistCorrection / (T * (S - 1));
    if (!(dQuotient >= 0.0))
    {
        UTL_ASSERT_TEXT("dSqrSumDistCorrection / ((double)GetTargetCount(TK_DistUsed) * "
                        "((double)GetSetCount(SK_DistUsed) - 1)) >=0.0");
    }
    m_dStdDevDist = std::sqrt(dQuotient);
}
} // namespace SOA

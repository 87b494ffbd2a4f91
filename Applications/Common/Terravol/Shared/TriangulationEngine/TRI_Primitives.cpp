#include "TRI_Primitives.h"

#include "TRI_Error.h"
#include "TRI_SlotPool.h"
#include "UTL/Report.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace TRI
{
namespace
{
constexpr double s_dPi = 3.1415926535897932384626433832795;

double Dist2D(const NodeC& A, const NodeC& B)
{
    return std::sqrt(Dist2DSquared(A, B));
}

// acos of a cosine that rounding may have pushed just past ±1.
double SafeAcos(double dCos)
{
    return std::acos(std::clamp(dCos, -1.0, 1.0));
}

bool IsCrossingSide(int nSide)
{
    return nSide == LineC::LRP_Left || nSide == LineC::LRP_Right;
}

// s1 and s2 lie on opposite sides of B (s1 = eFirst): B's end nodes against A decide.
int ClassifyCrossing(const LineC& A, const LineC& B, int eFirst)
{
    const int eSecond = eFirst == LineC::LRP_Left ? LineC::LRP_Right : LineC::LRP_Left;
    const int t1 = A.Side2D(*B.GetN1());
    if (t1 == eFirst)
    {
        return LineC::LLI_NoIntersection;
    }
    if (t1 == LineC::LRP_On)
    {
        return LineC::LLI_TouchedBy;
    }
    if (t1 == eSecond)
    {
        const int t2 = A.Side2D(*B.GetN2());
        if (t2 == eFirst)
        {
            return LineC::LLI_SingleIntersection;
        }
        if (t2 == eSecond)
        {
            return LineC::LLI_NoIntersection;
        }
        if (t2 == LineC::LRP_On)
        {
            return LineC::LLI_TouchedBy;
        }
    }
    throw RuntimeErrorC(30001);
}

int ClassifyFromSide(int s2, int eSame)
{
    if (s2 == eSame || s2 == LineC::LRP_OnBefore || s2 == LineC::LRP_OnAfter)
    {
        return LineC::LLI_NoIntersection;
    }
    if (s2 == LineC::LRP_On)
    {
        return LineC::LLI_TouchesTo;
    }
    return LineC::LLI_Connected;
}

int ClassifyFromBeyond(int s2, int eSameBeyond, int eNearEnd)
{
    if (s2 == LineC::LRP_Left || s2 == LineC::LRP_Right || s2 == eSameBeyond)
    {
        return LineC::LLI_NoIntersection;
    }
    if (s2 == eNearEnd)
    {
        return LineC::LLI_Connected;
    }
    return LineC::LLI_MultiIntersection;
}

int ClassifyFromEnd(int s2, int eSameEnd, int eOtherEnd, int eOutward)
{
    if (s2 == eSameEnd)
    {
        throw RuntimeErrorC(30001);
    }
    if (s2 == eOtherEnd)
    {
        return LineC::LLI_Identical;
    }
    if (IsCrossingSide(s2) || s2 == eOutward)
    {
        return LineC::LLI_Connected;
    }
    return LineC::LLI_MultiIntersection;
}

using WideT = __int128;
using UWideT = unsigned __int128;

// A conversion from 128 bits is done in software; one that fits in 64 bits has the same
// value through the processor's own conversion, which a long double holds exactly.
long double ToLongDouble(WideT nValue)
{
    const auto nNarrow = static_cast<long long>(nValue);
    return nNarrow == nValue ? static_cast<long double>(nNarrow) : static_cast<long double>(nValue);
}

// Twice the signed area of A, B, C in grid units.
WideT GridOrient(const GridPointS& A, const GridPointS& B, const GridPointS& C)
{
    return static_cast<WideT>(C.nY - A.nY) * (B.nX - A.nX) - static_cast<WideT>(B.nY - A.nY) * (C.nX - A.nX);
}

// Most decisions are far from their threshold: floating point decides those, with a bound
// thirty times the rounding error of the expression, and the exact integers the rest.
constexpr double s_dFilterBound = 1e-14;
constexpr long long s_nFilterRange = 1LL << 50;

bool InFilterRange(long long a, long long b, long long c, long long d)
{
    return std::llabs(a) < s_nFilterRange && std::llabs(b) < s_nFilterRange && std::llabs(c) < s_nFilterRange &&
           std::llabs(d) < s_nFilterRange;
}
} // namespace

int ExactOrientSign(const GridPointS& A, const GridPointS& B, const GridPointS& C)
{
    const long long nBX = B.nX - A.nX, nBY = B.nY - A.nY, nCX = C.nX - A.nX, nCY = C.nY - A.nY;
    if (InFilterRange(nBX, nBY, nCX, nCY))
    {
        const double t1 = static_cast<double>(nCY) * static_cast<double>(nBX);
        const double t2 = static_cast<double>(nBY) * static_cast<double>(nCX);
        const double dBound = s_dFilterBound * (std::fabs(t1) + std::fabs(t2));
        if (t1 - t2 > dBound)
        {
            return 1;
        }
        if (t1 - t2 < -dBound)
        {
            return -1;
        }
    }
    const WideT nValue = GridOrient(A, B, C);
    return nValue < 0 ? -1 : (nValue > 0 ? 1 : 0);
}

namespace
{
// The smallest r with r * r >= n.
UWideT CeilSqrt(UWideT n)
{
    UWideT r = static_cast<UWideT>(std::sqrt(static_cast<long double>(n)));
    while (r * r < n)
    {
        ++r;
    }
    while (r > 0 && (r - 1) * (r - 1) >= n)
    {
        --r;
    }
    return r;
}

// The horizontal length of A-B in grid units, rounded up.
UWideT GridLengthCeil(const GridPointS& A, const GridPointS& B)
{
    const WideT dX = B.nX - A.nX, dY = B.nY - A.nY;
    return CeilSqrt(static_cast<UWideT>(dX * dX + dY * dY));
}
} // namespace

// The step is reached exactly when, in grid units, twice the area of A, B, P is at least the
// length A-B; an area that is a whole number reaches a length exactly when it reaches its
// ceiling.
int GridSide(const GridPointS& A, const GridPointS& B, const GridPointS& P)
{
    const long long nBX = B.nX - A.nX, nBY = B.nY - A.nY, nPX = P.nX - A.nX, nPY = P.nY - A.nY;
    if (InFilterRange(nBX, nBY, nPX, nPY))
    {
        const double t1 = static_cast<double>(nPY) * static_cast<double>(nBX);
        const double t2 = static_cast<double>(nBY) * static_cast<double>(nPX);
        // A length no shorter than the side's, without a root: most places lie far from the
        // line, and against it their side is decided alone.
        const double dLonger = std::fabs(static_cast<double>(nBX)) + std::fabs(static_cast<double>(nBY));
        if (std::fabs(t1 - t2) - dLonger > s_dFilterBound * (std::fabs(t1) + std::fabs(t2) + dLonger))
        {
            return t1 > t2 ? 1 : -1;
        }
        const double dLength = std::sqrt(static_cast<double>(nBX) * static_cast<double>(nBX) +
                                         static_cast<double>(nBY) * static_cast<double>(nBY));
        const double dExcess = std::fabs(t1 - t2) - dLength;
        const double dBound = s_dFilterBound * (std::fabs(t1) + std::fabs(t2) + dLength);
        if (dExcess > dBound)
        {
            return t1 > t2 ? 1 : -1;
        }
        if (dExcess < -dBound)
        {
            return 0;
        }
    }
    const WideT nArea = GridOrient(A, B, P);
    const UWideT nLength = GridLengthCeil(A, B);
    if (nArea > 0 && static_cast<UWideT>(nArea) >= nLength)
    {
        return 1;
    }
    if (nArea < 0 && static_cast<UWideT>(-nArea) >= nLength)
    {
        return -1;
    }
    return 0;
}

namespace
{
template <class NodeT>
void OrderByHeight(NodeT* N1, NodeT* N2, NodeT* N3, NodeT*& rpLow, NodeT*& rpMid, NodeT*& rpHigh)
{
    if (N1->GetZ() < N2->GetZ())
    {
        if (N1->GetZ() < N3->GetZ())
        {
            rpLow = N1;
            const bool bTwoLower = N2->GetZ() < N3->GetZ();
            rpMid = bTwoLower ? N2 : N3;
            rpHigh = bTwoLower ? N3 : N2;
        }
        else
        {
            rpLow = N3;
            rpMid = N1;
            rpHigh = N2;
        }
    }
    else if (N2->GetZ() < N3->GetZ())
    {
        rpLow = N2;
        const bool bOneLower = N1->GetZ() < N3->GetZ();
        rpMid = bOneLower ? N1 : N3;
        rpHigh = bOneLower ? N3 : N1;
    }
    else
    {
        rpLow = N3;
        rpMid = N2;
        rpHigh = N1;
    }
}

} // namespace

void ThrowBadResolution()
{
    throw LogicalErrorC(20010);
}

void ThrowBadIndex(int i)
{
    if (i == 0)
    {
        throw LogicalErrorC(20010);
    }
    throw RuntimeErrorC(30001);
}

void ThrowOffGrid()
{
    throw LogicalErrorC(20010);
}

void ThrowInternalError()
{
    throw RuntimeErrorC(30001);
}

int ReportMissingIndex()
{
    UTL_ASSERT_TEXT("false");
    return 0;
}

namespace
{
// Never destroyed: a node or triangle freed while the program ends still finds its pool. Held
// in static storage, not on the heap, so that a module unloaded with its pools leaves no
// block of its own behind.
template <class SlotT>
SlotPoolC& PoolOf()
{
    alignas(SlotPoolC) static unsigned char s_aStorage[sizeof(SlotPoolC)];
    static SlotPoolC& s_oPool = *new (s_aStorage) SlotPoolC(sizeof(SlotT));
    return s_oPool;
}
} // namespace

void* NodeC::operator new(std::size_t) { return PoolOf<NodeC>().Allocate(); }

void NodeC::operator delete(void* p) noexcept { PoolOf<NodeC>().Release(p); }

NodeC::NodeC(double x, double y, double z, std::uint32_t nTag)
    : m_X(RoundTo(x, EPSILON_1D)), m_Y(RoundTo(y, EPSILON_1D)), m_Z(RoundTo(z, EPSILON_1D)), m_Tag(nTag),
      m_Reserved(0)
{
}

bool NodeLess(const NodeC& a, const NodeC& b)
{
    return a.GetX() < b.GetX() || (a.GetX() == b.GetX() && a.GetY() < b.GetY());
}

int ExactOrientSign(const NodeC& A, const NodeC& B, const NodeC& C)
{
    return ExactOrientSign(ToGrid(A), ToGrid(B), ToGrid(C));
}

double Dist2DSquared(const NodeC& A, const NodeC& B)
{
    const double dY = B.GetY() - A.GetY();
    const double dX = B.GetX() - A.GetX();
    return dY * dY + dX * dX;
}

double Dist3DSquared(const NodeC& A, const NodeC& B)
{
    const double dZ = B.GetZ() - A.GetZ();
    return Dist2DSquared(A, B) + dZ * dZ;
}

double SignedDist2D(const NodeC& A, const NodeC& B, const NodeC& P)
{
    return ((P.GetY() - A.GetY()) * (B.GetX() - A.GetX()) - (P.GetX() - A.GetX()) * (B.GetY() - A.GetY())) /
           Dist2D(A, B);
}

double SignedDist2DWithArea(const NodeC& A, const NodeC& B, const NodeC& C, double& rdArea2)
{
    rdArea2 = Orient2D(A, B, C);
    return rdArea2 / Dist2D(A, B);
}

double Angle2D(const NodeC& A, const NodeC& B, const NodeC& C)
{
    const double dAX = A.GetX() - B.GetX(), dAY = A.GetY() - B.GetY();
    const double dCX = C.GetX() - B.GetX(), dCY = C.GetY() - B.GetY();
    return SafeAcos((dAX * dCX + dAY * dCY) / (std::sqrt(dAX * dAX + dAY * dAY) * std::sqrt(dCX * dCX + dCY * dCY)));
}

double Angle3D(const NodeC& A, const NodeC& B, const NodeC& C)
{
    const double dAX = A.GetX() - B.GetX(), dAY = A.GetY() - B.GetY(), dAZ = A.GetZ() - B.GetZ();
    const double dCX = C.GetX() - B.GetX(), dCY = C.GetY() - B.GetY(), dCZ = C.GetZ() - B.GetZ();
    return SafeAcos((dAX * dCX + dAY * dCY + dAZ * dCZ) /
                    (std::sqrt(dAX * dAX + dAY * dAY + dAZ * dAZ) * std::sqrt(dCX * dCX + dCY * dCY + dCZ * dCZ)));
}

double CrossNorm3DSquared(const NodeC& A, const NodeC& B, const NodeC& C)
{
    const double dAX = A.GetX() - B.GetX(), dAY = A.GetY() - B.GetY(), dAZ = A.GetZ() - B.GetZ();
    const double dCX = C.GetX() - B.GetX(), dCY = C.GetY() - B.GetY(), dCZ = C.GetZ() - B.GetZ();
    const double dX = dAY * dCZ - dAZ * dCY;
    const double dY = dAZ * dCX - dAX * dCZ;
    const double dZ = dAX * dCY - dAY * dCX;
    return dX * dX + dY * dY + dZ * dZ;
}

void Sort3(double a, double b, double c, double& rdLow, double& rdMid, double& rdHigh)
{
    double ad[3] = {a, b, c};
    std::sort(ad, ad + 3);
    rdLow = ad[0];
    rdMid = ad[1];
    rdHigh = ad[2];
}

// ---------------------------------------------------------------------------------------------
LineC::LineC(NodeC* N1, NodeC* N2) : m_N1(N1), m_N2(N2)
{
    Validate();
}

void LineC::Validate() const
{
    if (m_N1->IsEqual2D(*m_N2))
    {
        throw RuntimeErrorC(30004);
    }
}

int LineC::Side2D(const NodeC& P) const
{
    const int nSide = GridSide(ToGrid(*m_N1), ToGrid(*m_N2), ToGrid(P));
    if (nSide > 0)
    {
        return LRP_Left;
    }
    if (nSide < 0)
    {
        return LRP_Right;
    }
    if (P.IsEqual2D(*m_N1))
    {
        return LRP_OnN1;
    }
    if (P.IsEqual2D(*m_N2))
    {
        return LRP_OnN2;
    }
    const double L = Dist2D(*m_N1, *m_N2);
    const double a = Dist2D(*m_N1, P);
    const double b = Dist2D(*m_N2, P);
    if (std::fabs((b + a) - L) < EPSILON_1D)
    {
        return LRP_On;
    }
    return a > b ? LRP_OnAfter : LRP_OnBefore;
}

bool LineC::HasInside(const NodeC& P) const
{
    const int eSide = Side2D(P);
    if (eSide == LRP_Left || eSide == LRP_Right)
    {
        return false;
    }
    // Decided on the grid, so that of two nodes on a segment each lies ahead of the other
    // in one direction only.
    const GridPointS A = ToGrid(*m_N1), B = ToGrid(*m_N2), Q = ToGrid(P);
    const WideT dX = B.nX - A.nX, dY = B.nY - A.nY;
    const WideT nAlong = dX * (Q.nX - A.nX) + dY * (Q.nY - A.nY);
    return nAlong > 0 && nAlong < dX * dX + dY * dY;
}

int LineC::Intersect2D(const LineC& B) const
{
    const int s1 = B.Side2D(*m_N1);
    const int s2 = B.Side2D(*m_N2);
    switch (s1)
    {
    case LRP_Left:
        return s2 == LRP_Right ? ClassifyCrossing(*this, B, LRP_Left) : ClassifyFromSide(s2, LRP_Left);
    case LRP_Right:
        return s2 == LRP_Left ? ClassifyCrossing(*this, B, LRP_Right) : ClassifyFromSide(s2, LRP_Right);
    case LRP_OnBefore:
        return ClassifyFromBeyond(s2, LRP_OnBefore, LRP_OnN1);
    case LRP_OnAfter:
        return ClassifyFromBeyond(s2, LRP_OnAfter, LRP_OnN2);
    case LRP_On:
        return IsCrossingSide(s2) ? LLI_TouchesTo : LLI_MultiIntersection;
    case LRP_OnN1:
        return ClassifyFromEnd(s2, LRP_OnN1, LRP_OnN2, LRP_OnBefore);
    case LRP_OnN2:
        return ClassifyFromEnd(s2, LRP_OnN2, LRP_OnN1, LRP_OnAfter);
    default:
        throw RuntimeErrorC(30001);
    }
}

NodeC* LineC::ZCrossing(double dH, NodeC*& rpNode, bool bAllowOutside) const
{
    rpNode = nullptr;
    NodeC oCrossing(0.0, 0.0, 0.0);
    if (ZCrossingAt(dH, oCrossing, bAllowOutside))
    {
        rpNode = new NodeC(oCrossing);
    }
    return rpNode;
}

bool LineC::ZCrossingAt(double dH, NodeC& rNode, bool bAllowOutside) const
{
    const double dZ1 = m_N1->GetZ(), dZ2 = m_N2->GetZ();
    if (dZ1 == dZ2)
    {
        return false;
    }
    if (std::fabs(dZ1 - dZ2) < EPSILON_1D)
    {
        UTL_ASSERT_TEXT("fabs( m_N1->GetZ() - m_N2->GetZ() ) >= EPSILON_1D");
    }
    dH = RoundTo(dH, EPSILON_1D);
    const double t = (dH - dZ1) / (dZ2 - dZ1);
    if (!bAllowOutside && (t < 0.0 || t > 1.0))
    {
        return false;
    }
    rNode = NodeC(m_N1->GetX() + t * (m_N2->GetX() - m_N1->GetX()), m_N1->GetY() + t * (m_N2->GetY() - m_N1->GetY()), dH, 0);
    return true;
}

bool EdgeLess(const LineC& a, const LineC& b)
{
    if (NodeLess(*a.GetN1(), *b.GetN1()))
    {
        return true;
    }
    return a.GetN1()->IsEqual2D(*b.GetN1()) && NodeLess(*a.GetN2(), *b.GetN2());
}

// ---------------------------------------------------------------------------------------------
EdgeC::EdgeC(NodeC* N1, NodeC* N2, TrigC* TL, TrigC* TR, bool bConstrained)
    : LineC(N1, N2), m_TL(TL), m_TR(TR), m_Flags(bConstrained ? 1 : 0)
{
}

NodeC* EdgeC::GetFarLeft() const
{
    return m_TL->GetN(m_TL->GetNeighborIndex(m_TR));
}

NodeC* EdgeC::GetFarRight() const
{
    return m_TR->GetN(m_TR->GetNeighborIndex(m_TL));
}

void EdgeC::SetConstrained(bool bConstrained)
{
    m_Flags = static_cast<unsigned char>(bConstrained ? (m_Flags | 1u) : (m_Flags & ~1u));
    if (m_TL)
    {
        m_TL->SetEdgeConstrained(*m_N1, *m_N2, bConstrained);
    }
    if (m_TR)
    {
        m_TR->SetEdgeConstrained(*m_N1, *m_N2, bConstrained);
    }
}

bool EdgeC::Swappable() const
{
    if (!m_TL || !m_TR || IsConstrained())
    {
        return false;
    }
    const LineC oDiagonal(GetFarLeft(), GetFarRight());
    return Intersect2D(oDiagonal) == LLI_SingleIntersection;
}

void EdgeC::Swap()
{
    if (!Swappable())
    {
        UTL_ASSERT_TEXT("Swappable()");
    }
    Flip();
}

void EdgeC::Flip()
{
    NodeC* a = m_N1;
    NodeC* b = m_N2;
    // TL is (a, b, PL) and TR (b, a, PR) in rotation: the sides that change are known by the
    // far corners' places and by those of the sides b-PL and a-PR.
    const int iPL = m_TL->GetNeighborIndex(m_TR);
    NodeC* PL = m_TL->GetN(iPL);
    const int iPR = m_TR->GetNeighborIndex(m_TL);
    NodeC* PR = m_TR->GetN(iPR);
    const int iL = m_TL->GetSideIndex(*b, *PL);
    const int iR = m_TR->GetSideIndex(*a, *PR);
    TrigC* ML = m_TL->GetT(iL);
    TrigC* MR = m_TR->GetT(iR);
    const bool cL = m_TL->IsSideConstrained(iL);
    const bool cR = m_TR->IsSideConstrained(iR);
    if (MR)
    {
        MR->ReplaceNeighbor(m_TR, m_TL);
    }
    if (ML)
    {
        ML->ReplaceNeighbor(m_TL, m_TR);
    }
    // TL (a, b, PL) becomes (PL, a, PR): its side a-PR lies opposite PL, its diagonal where
    // b-PL was. TR (b, a, PR) becomes (PR, b, PL) likewise.
    m_TL->ReplaceNode(*b, PR);
    m_TR->ReplaceNode(*a, PL);
    m_TL->SetSide(iPL, MR, cR);
    m_TL->SetSide(iL, m_TR, false);
    m_TR->SetSide(iPR, ML, cL);
    m_TR->SetSide(iR, m_TL, false);
    m_N1 = PR;
    m_N2 = PL;
    Validate();
}

void EdgeC::Split(NodeC* N, TrigC*& rpA, TrigC*& rpB)
{
    if (!N)
    {
        UTL_ASSERT_TEXT("0 != N");
    }
    if (!m_TL || !m_TR)
    {
        rpB = nullptr;
        SplitHull(N, rpA);
        return;
    }
    NodeC* a = m_N1;
    NodeC* b = m_N2;
    NodeC* PL = GetFarLeft();
    NodeC* PR = GetFarRight();
    const int iML = m_TL->GetSideIndex(*PL, *a);
    const int iMR = m_TR->GetSideIndex(*PR, *b);
    TrigC* ML = m_TL->GetT(iML);
    TrigC* MR = m_TR->GetT(iMR);
    // The outer sides PL-a and PR-b move to the new triangles together with their bits.
    const bool cML = m_TL->IsSideConstrained(iML);
    const bool cMR = m_TR->IsSideConstrained(iMR);
    const bool bConstrained = IsConstrained();
    std::unique_ptr<TrigC> pA(new TrigC(PL, a, N, m_TR, m_TL, ML, bConstrained, false, cML));
    rpB = new TrigC(PR, b, N, m_TL, m_TR, MR, bConstrained, false, cMR);
    rpA = pA.release();
    if (ML)
    {
        ML->ReplaceNeighbor(m_TL, rpA);
    }
    if (MR)
    {
        MR->ReplaceNeighbor(m_TR, rpB);
    }
    m_TL->ReplaceNode(*a, N);
    m_TL->SetT(m_TL->GetSideIndex(*N, *b), rpB);
    const int iLInner = m_TL->GetSideIndex(*PL, *N);
    m_TL->SetT(iLInner, rpA);
    m_TL->SetSideConstrained(iLInner, false);
    m_TR->ReplaceNode(*b, N);
    m_TR->SetT(m_TR->GetSideIndex(*N, *a), rpA);
    const int iRInner = m_TR->GetSideIndex(*PR, *N);
    m_TR->SetT(iRInner, rpB);
    m_TR->SetSideConstrained(iRInner, false);
}

void EdgeC::SplitHull(NodeC* N, TrigC*& rpA)
{
    if (!N)
    {
        UTL_ASSERT_TEXT("0 != N");
    }
    if (m_TL && m_TR)
    {
        UTL_ASSERT_TEXT("IsNeighbor( 0 )");
    }
    TrigC* T = m_TR ? m_TR : m_TL;
    NodeC* u = m_TR ? m_N2 : m_N1;
    NodeC* v = m_TR ? m_N1 : m_N2;
    NodeC* O = T->GetN(T->GetSideIndex(*u, *v));
    const int iM = T->GetSideIndex(*O, *u);
    TrigC* M = T->GetT(iM);
    const bool cM = T->IsSideConstrained(iM);
    rpA = new TrigC(O, u, N, nullptr, T, M, IsConstrained(), false, cM);
    if (M)
    {
        M->ReplaceNeighbor(T, rpA);
    }
    T->ReplaceNode(*u, N);
    const int iInner = T->GetSideIndex(*O, *N);
    T->SetT(iInner, rpA);
    T->SetSideConstrained(iInner, false);
    const int iHull = T->GetSideIndex(*N, *v);
    if (T->GetT(iHull))
    {
        UTL_ASSERT_TEXT(iHull == 1 ? "0 == T1->GetT1()" : iHull == 2 ? "0 == T1->GetT2()" : "0 == T1->GetT3()");
    }
}

NodeC* EdgeC::GetConcaveNode() const
{
    if (!m_TL || !m_TR)
    {
        return nullptr;
    }
    NodeC* PL = GetFarLeft();
    NodeC* PR = GetFarRight();
    // Decided on the grid as Swappable decides, so that an edge that cannot be swapped for
    // a corner within the tolerance of the diagonal names that corner.
    if (LineC(PL, PR).Side2D(*m_N2) != LRP_Left)
    {
        return m_N2;
    }
    if (LineC(PR, PL).Side2D(*m_N1) != LRP_Left)
    {
        return m_N1;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
TriangleC::TriangleC(NodeC* N1, NodeC* N2, NodeC* N3) : m_N1(N1), m_N2(N2), m_N3(N3)
{
    CheckOrientation();
}

void TriangleC::ThrowClockwise()
{
    throw RuntimeErrorC(30004);
}

LineC* TriangleC::GetLine(int i) const
{
    switch (i)
    {
    case 1: return new LineC(m_N2, m_N3);
    case 2: return new LineC(m_N3, m_N1);
    case 3: return new LineC(m_N1, m_N2);
    default: ThrowBadIndex(i);
    }
    return nullptr;
}

double TriangleC::Area2D() const
{
    return Orient2D(*m_N1, *m_N2, *m_N3) / 2.0;
}

double TriangleC::Area3D() const
{
    return std::sqrt(CrossNorm3DSquared(*m_N1, *m_N2, *m_N3)) / 2.0;
}

void TriangleC::GetSides2D(double& a, double& b, double& c) const
{
    a = Dist2D(*m_N2, *m_N3);
    b = Dist2D(*m_N3, *m_N1);
    c = Dist2D(*m_N1, *m_N2);
}

void TriangleC::GetSides3D(double& a, double& b, double& c) const
{
    a = std::sqrt(Dist3DSquared(*m_N2, *m_N3));
    b = std::sqrt(Dist3DSquared(*m_N3, *m_N1));
    c = std::sqrt(Dist3DSquared(*m_N1, *m_N2));
}

void TriangleC::GetAngles2D(double& Angle1, double& Angle2, double& Angle3) const
{
    Angle1 = Angle2D(*m_N3, *m_N1, *m_N2);
    Angle2 = Angle2D(*m_N1, *m_N2, *m_N3);
    Angle3 = Angle2D(*m_N2, *m_N3, *m_N1);
    if (!(Angle1 + Angle2 + Angle3 - s_dPi < 0.00000001))
    {
        UTL_ASSERT_TEXT("Angle1 + Angle2 + Angle3 - 3.1415926535897932384626433832795 < 0.00000001");
    }
}

void TriangleC::GetAngles3D(double& Angle1, double& Angle2, double& Angle3) const
{
    Angle1 = Angle3D(*m_N3, *m_N1, *m_N2);
    Angle2 = Angle3D(*m_N1, *m_N2, *m_N3);
    Angle3 = Angle3D(*m_N2, *m_N3, *m_N1);
    if (!(Angle1 + Angle2 + Angle3 - s_dPi < 0.00000001))
    {
        UTL_ASSERT_TEXT("Angle1 + Angle2 + Angle3 - 3.1415926535897932384626433832795 < 0.00000001");
    }
}

void TriangleC::GetUnitNormal(double& dX, double& dY, double& dZ) const
{
    const double dUX = m_N2->GetX() - m_N1->GetX(), dUY = m_N2->GetY() - m_N1->GetY(),
                 dUZ = m_N2->GetZ() - m_N1->GetZ();
    const double dVX = m_N3->GetX() - m_N1->GetX(), dVY = m_N3->GetY() - m_N1->GetY(),
                 dVZ = m_N3->GetZ() - m_N1->GetZ();
    dX = dUY * dVZ - dUZ * dVY;
    dY = dUZ * dVX - dUX * dVZ;
    dZ = dUX * dVY - dUY * dVX;
    const double dLength = std::sqrt(dX * dX + dY * dY + dZ * dZ);
    dX /= dLength;
    dY /= dLength;
    dZ /= dLength;
    if (!(std::sqrt(dX * dX + dY * dY + dZ * dZ) - 1 < 0.0000000001))
    {
        UTL_ASSERT_TEXT("sqrt( dX * dX + dY * dY + dZ * dZ ) - 1 < 0.0000000001");
    }
}

double TriangleC::GetSlope() const
{
    double X = 0.0, Y = 0.0, Z = 0.0;
    GetUnitNormal(X, Y, Z);
    if (!(std::sqrt(X * X + Y * Y + Z * Z) - 1 < 0.00000000001))
    {
        UTL_ASSERT_TEXT("sqrt( X * X + Y * Y + Z * Z ) - 1 < 0.00000000001");
    }
    return std::sqrt(X * X + Y * Y) / Z;
}

void TriangleC::GetCentroid(NodeC*& rpCentroid) const
{
    rpCentroid = new NodeC((m_N1->GetX() + m_N2->GetX() + m_N3->GetX()) / 3.0,
                           (m_N1->GetY() + m_N2->GetY() + m_N3->GetY()) / 3.0,
                           (m_N1->GetZ() + m_N2->GetZ() + m_N3->GetZ()) / 3.0, 0);
    if (Locate2D(*rpCentroid) != TLP_In)
    {
        throw RuntimeErrorC(30000);
    }
}

int TriangleC::Locate2D(const NodeC& P) const
{
    const LineC oSide1(m_N2, m_N3);
    switch (oSide1.Side2D(P))
    {
    case LineC::LRP_Left: break;
    case LineC::LRP_On: return TLP_OnSide1;
    case LineC::LRP_OnN1: return TLP_OnN2;
    case LineC::LRP_OnN2: return TLP_OnN3;
    default: return TLP_Out;
    }
    const LineC oSide2(m_N3, m_N1);
    switch (oSide2.Side2D(P))
    {
    case LineC::LRP_Left: break;
    case LineC::LRP_On: return TLP_OnSide2;
    case LineC::LRP_OnN2: return TLP_OnN1;
    case LineC::LRP_OnN1: throw RuntimeErrorC(30001);
    default: return TLP_Out;
    }
    const LineC oSide3(m_N1, m_N2);
    switch (oSide3.Side2D(P))
    {
    case LineC::LRP_Left: return TLP_In;
    case LineC::LRP_On: return TLP_OnSide3;
    case LineC::LRP_OnN1:
    case LineC::LRP_OnN2: throw RuntimeErrorC(30001);
    default: return TLP_Out;
    }
}

bool TriangleC::IsCrossedBy(const LineC& L) const
{
    for (int i = 1; i <= 3; ++i)
    {
        const std::unique_ptr<LineC> pSide(GetLine(i));
        if (L.Intersect2D(*pSide) == LineC::LLI_SingleIntersection)
        {
            return true;
        }
    }
    return false;
}

double TriangleC::GetPrismVolume(double dH) const
{
    dH = RoundTo(dH, EPSILON_1D);
    return ((m_N2->GetZ() - dH) + (m_N1->GetZ() - dH) + (m_N3->GetZ() - dH)) * Orient2D(*m_N1, *m_N2, *m_N3) / 6.0;
}

bool TriangleC::CutAtLevel(double dH, NodeC& rApex, NodeC& rP1, NodeC& rP2, bool& rbAbove) const
{
    NodeC *pLow = nullptr, *pMid = nullptr, *pHigh = nullptr;
    OrderByHeight(m_N1, m_N2, m_N3, pLow, pMid, pHigh);
    if (!(pLow->GetZ() <= pMid->GetZ() && pMid->GetZ() <= pHigh->GetZ()))
    {
        UTL_ASSERT_TEXT("LowN->GetZ() <= MidN->GetZ() && MidN->GetZ() <= HighN->GetZ()");
    }
    dH = RoundTo(dH, EPSILON_1D);
    if (pLow->GetZ() >= dH || pHigh->GetZ() <= dH)
    {
        return false;
    }
    rbAbove = dH >= pMid->GetZ();
    rApex = rbAbove ? *pHigh : *pLow;
    if (!LineC(pLow, pHigh).ZCrossingAt(dH, rP1, false) || !LineC(pMid, &rApex).ZCrossingAt(dH, rP2, false))
    {
        throw RuntimeErrorC(30001);
    }
    if (!(Orient2D(rApex, rP1, rP2) > 0.0))
    {
        std::swap(rP1, rP2);
    }
    return true;
}

void TriangleC::ClipAtLevel(double dH, TriangleC*& rpPiece, bool* pbAbove) const
{
    rpPiece = nullptr;
    NodeC oApex(0.0, 0.0, 0.0), oP1(0.0, 0.0, 0.0), oP2(0.0, 0.0, 0.0);
    bool bAbove = false;
    if (!CutAtLevel(dH, oApex, oP1, oP2, bAbove))
    {
        return;
    }
    if (pbAbove)
    {
        *pbAbove = bAbove;
    }
    std::unique_ptr<NodeC> pApex(new NodeC(oApex));
    std::unique_ptr<NodeC> pP1(new NodeC(oP1));
    std::unique_ptr<NodeC> pP2(new NodeC(oP2));
    rpPiece = new TriangleC(pApex.release(), pP1.release(), pP2.release());
}

void TriangleC::GetVolumes(double dH, double& rdVolume, double& rdVolumeAbove, double& rdVolumeBelow) const
{
    GetPrismVolumes(*m_N1, *m_N2, *m_N3, RoundTo(dH, EPSILON_1D), rdVolume, rdVolumeAbove, rdVolumeBelow);
}

namespace
{
// Two or four lanes of figures worked on as one, each lane by the IEEE operations of its own:
// a lane gets what the same scalar operations give, to the bit, and nothing is fused. A
// comparison gives a lane mask. The lane types pass only between inlined functions, so the
// argument-passing note about wide vectors, which the compiler gives at the file's end, does
// not concern them.
#pragma GCC diagnostic ignored "-Wpsabi"
using PairT = double __attribute__((vector_size(16)));
using QuadT = double __attribute__((vector_size(32)));
template <class LanesT>
using MaskOf = decltype(LanesT{} < LanesT{});
template <class LanesT>
constexpr std::size_t LANES = sizeof(LanesT) / sizeof(double);

// From here on every double is a whole number; below it a sum with it rounds to the nearest.
constexpr double WHOLE = 0x1p52;

template <class LanesT>
[[gnu::always_inline]] inline LanesT Splat(double d)
{
    LanesT v;
    for (std::size_t i = 0; i < LANES<LanesT>; ++i)
    {
        v[i] = d;
    }
    return v;
}

template <class LanesT>
[[gnu::always_inline]] inline LanesT Load(const double* p)
{
    LanesT v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Lane i's mask as bit i.
template <class MaskT>
[[gnu::always_inline]] inline unsigned Bits(MaskT m)
{
    unsigned nBits = 0;
    for (std::size_t i = 0; i < sizeof(MaskT) / sizeof(std::int64_t); ++i)
    {
        nBits |= m[i] ? 1u << i : 0u;
    }
    return nBits;
}

template <class LanesT>
[[gnu::always_inline]] inline LanesT Abs(LanesT v)
{
    using MaskT = MaskOf<LanesT>;
    return reinterpret_cast<LanesT>(reinterpret_cast<MaskT>(v) & (reinterpret_cast<MaskT>(Splat<LanesT>(-0.0)) ^ -1));
}

template <class LanesT>
[[gnu::always_inline]] inline LanesT WithSignOf(LanesT oMagnitude, LanesT oValue)
{
    using MaskT = MaskOf<LanesT>;
    return reinterpret_cast<LanesT>(reinterpret_cast<MaskT>(oMagnitude) ^
                                    ((oValue < 0.0) & reinterpret_cast<MaskT>(Splat<LanesT>(-0.0))));
}

// The lanes of the triangles from nFirst on that are among the first nTrigs.
template <class LanesT>
[[gnu::always_inline]] inline MaskOf<LanesT> LanesBelow(std::size_t nFirst, std::size_t nTrigs)
{
    MaskOf<LanesT> oIndex;
    for (std::size_t i = 0; i < LANES<LanesT>; ++i)
    {
        oIndex[i] = static_cast<std::int64_t>(nFirst + i);
    }
    return oIndex < static_cast<std::int64_t>(nTrigs);
}

template <class LanesT>
struct LaneCornerS
{
    LanesT x, y, z;
};

// Corner k of the triangles from lane i of the block on.
template <class LanesT>
[[gnu::always_inline]] inline LaneCornerS<LanesT> CornerOf(const CornerBlockS& oBlock, int k, std::size_t i,
                                                           const GridOriginS&)
{
    return {Load<LanesT>(&oBlock.aaX[k][i]), Load<LanesT>(&oBlock.aaY[k][i]), Load<LanesT>(&oBlock.aaZ[k][i])};
}

// A figure from its step count, as GridCornerBlockS::Set checks it.
double FromSteps(std::int32_t nSteps, double dOrigin)
{
    return (static_cast<double>(nSteps) + dOrigin) * EPSILON_1D;
}

// The step counts of the lanes.
template <class LanesT>
struct StepsOfS;
template <>
struct StepsOfS<PairT>
{
    using T = std::int32_t __attribute__((vector_size(8)));
};
template <>
struct StepsOfS<QuadT>
{
    using T = std::int32_t __attribute__((vector_size(16)));
};

template <class LanesT>
[[gnu::always_inline]] inline LanesT FromSteps(const std::int32_t* p, double dOrigin)
{
    typename StepsOfS<LanesT>::T oSteps;
    std::memcpy(&oSteps, p, sizeof oSteps);
    return (__builtin_convertvector(oSteps, LanesT) + Splat<LanesT>(dOrigin)) * EPSILON_1D;
}

template <class LanesT>
[[gnu::always_inline]] inline LaneCornerS<LanesT> CornerOf(const GridCornerBlockS& oBlock, int k, std::size_t i,
                                                           const GridOriginS& oOrigin)
{
    return {FromSteps<LanesT>(&oBlock.aaX[k][i], oOrigin.dX), FromSteps<LanesT>(&oBlock.aaY[k][i], oOrigin.dY),
            FromSteps<LanesT>(&oBlock.aaZ[k][i], oOrigin.dZ)};
}

template <class LanesT>
[[gnu::always_inline]] inline LaneCornerS<LanesT> Select(MaskOf<LanesT> m, const LaneCornerS<LanesT>& a,
                                                         const LaneCornerS<LanesT>& b)
{
    return {m ? a.x : b.x, m ? a.y : b.y, m ? a.z : b.z};
}

// RoundTo(dValue, EPSILON_1D) of each lane without its division wherever that cannot change
// the result: the product by the step count lies within two units in the last place of the
// quotient, so a sum with the half that lies farther than sixteen such units from a whole
// number rounds down to the same whole number as the quotient's. The lanes that lie nearer,
// and those from 2^52 steps on, where the whole number found lies a whole step or more off,
// are marked in rmNear: only the quotient rounds them.
template <class LanesT>
[[gnu::always_inline]] inline LanesT OnGridByProduct(LanesT oValue, MaskOf<LanesT>& rmNear)
{
    const LanesT oSteps = Abs(oValue) * s_dGridSteps + 0.5;
    const LanesT oNearest = (oSteps + WHOLE) - WHOLE;
    const LanesT oWhole = oNearest > oSteps ? oNearest - 1.0 : oNearest;
    const LanesT oFraction = oSteps - oWhole;
    const LanesT oMargin = oSteps * 0x1p-48;
    rmNear |= ~((oFraction > oMargin) & (oFraction < 1.0 - oMargin));
    return WithSignOf(EPSILON_1D * oWhole, oValue);
}

// RoundTo(dValue, EPSILON_1D) of the lanes of mNeeded.
template <class LanesT>
[[gnu::always_inline]] inline LanesT OnGrid(LanesT oValue, MaskOf<LanesT> mNeeded)
{
    MaskOf<LanesT> mNear{};
    LanesT oResult = OnGridByProduct(oValue, mNear);
    const unsigned nByQuotient = Bits(mNeeded & mNear);
    for (std::size_t i = 0; nByQuotient >> i != 0; ++i)
    {
        oResult[i] = (nByQuotient >> i) & 1u ? RoundTo(oValue[i], EPSILON_1D) : oResult[i];
    }
    return oResult;
}

template <class LanesT>
struct LaneVolumesS
{
    LanesT oNet, oAbove, oBelow;
};

// The checks the figures of a triangle get, lane by lane in triangle order.
void ReportVolumeChecks(unsigned nNetAbove, unsigned nNetBelow, unsigned nPartsApart)
{
    for (unsigned n = nNetAbove | nNetBelow | nPartsApart, i = 0; n >> i != 0; ++i)
    {
        if ((nNetAbove >> i) & 1u)
        {
            UTL_ASSERT_TEXT("rdVolume <= 0");
        }
        if ((nNetBelow >> i) & 1u)
        {
            UTL_ASSERT_TEXT("rdVolume >= 0");
        }
        if ((nPartsApart >> i) & 1u)
        {
            UTL_ASSERT_TEXT("fabs( rdVolumeAbove + rdVolumeBelow - rdVolume ) within 1e-12 of the volumes");
        }
    }
}

// Each triangle's prism, of the lanes of A, B and C, down or up to the level h and, where the
// level cuts it, the piece cut off at the apex, worked out in place rather than as a triangle
// of copied nodes: its two corners on the sides from the other two, rounded onto the node
// grid as nodes made there, counter-clockwise with the apex. The figures are those of
// CutAtLevel's piece and GetPrismVolume, operation for operation. Every lane takes every step
// and keeps what its triangle needs: which triangles the level cuts, and at which corner,
// follow no pattern a branch could foresee. Only the lanes of mLanes are checked. Unchecked,
// the lanes that a check would report, throw for or round by the quotient are only marked in
// rmRare, for the checked working to take them.
template <class LanesT, bool bChecked>
[[gnu::always_inline]] inline LaneVolumesS<LanesT> PrismVolumesOf(const LaneCornerS<LanesT>& A, const LaneCornerS<LanesT>& B,
                                                                   const LaneCornerS<LanesT>& C, LanesT h,
                                                                   MaskOf<LanesT> mLanes, MaskOf<LanesT>& rmRare)
{
    using MaskT = MaskOf<LanesT>;
    using CornerT = LaneCornerS<LanesT>;
    const LanesT oNet = ((B.z - h) + (A.z - h) + (C.z - h)) * ((C.y - A.y) * (B.x - A.x) - (B.y - A.y) * (C.x - A.x)) / 6.0;
    // OrderByHeight's lowest, middle and highest corner by the three comparisons it makes.
    const MaskT m12 = A.z < B.z, m13 = A.z < C.z, m23 = B.z < C.z;
    const MaskT mLowA = m12 & m13, mLowB = ~m12 & m23;
    const MaskT mHighC = m13 & m23, mHighA = ~m12 & ~mHighC;
    const MaskT mMidA = ~mLowA & ~mHighA, mMidB = ~mLowB & (mHighA | mHighC);
    const CornerT Low = Select<LanesT>(mLowA, A, Select<LanesT>(mLowB, B, C));
    const CornerT Mid = Select<LanesT>(mMidA, A, Select<LanesT>(mMidB, B, C));
    const CornerT High = Select<LanesT>(mHighA, A, Select<LanesT>(mHighC, C, B));
    const MaskT mBelow = High.z <= h;
    const MaskT mAbove = Low.z >= h;
    const MaskT mCut = ~(mBelow | mAbove) & mLanes;
    const CornerT Apex = Select<LanesT>(h >= Mid.z, High, Low);
    const LanesT t1 = (h - Low.z) / (High.z - Low.z);
    const LanesT t2 = (h - Mid.z) / (Apex.z - Mid.z);
    const MaskT mOffSide = mCut & ~((t1 >= 0.0) & (t1 <= 1.0) & (t2 >= 0.0) & (t2 <= 1.0));
    if (bChecked && Bits(mOffSide) != 0)
    {
        throw RuntimeErrorC(30001);
    }
    const LanesT oP1X = Low.x + t1 * (High.x - Low.x), oP1Y = Low.y + t1 * (High.y - Low.y);
    const LanesT oP2X = Mid.x + t2 * (Apex.x - Mid.x), oP2Y = Mid.y + t2 * (Apex.y - Mid.y);
    MaskT mNear{};
    const LanesT oD1X = (bChecked ? OnGrid(oP1X, mCut) : OnGridByProduct(oP1X, mNear)) - Apex.x;
    const LanesT oD1Y = (bChecked ? OnGrid(oP1Y, mCut) : OnGridByProduct(oP1Y, mNear)) - Apex.y;
    const LanesT oD2X = (bChecked ? OnGrid(oP2X, mCut) : OnGridByProduct(oP2X, mNear)) - Apex.x;
    const LanesT oD2Y = (bChecked ? OnGrid(oP2Y, mCut) : OnGridByProduct(oP2Y, mNear)) - Apex.y;
    // Orient(apex, P1, P2) and, with the corners the other way, the same products the other
    // way: exactly its negation, but for the zero it gives as +0.
    const LanesT oP = oD2Y * oD1X, oQ = oD1Y * oD2X;
    const LanesT oOrient = oP - oQ > oQ - oP ? oP - oQ : oQ - oP;
    const LanesT v = ((h - h) + (Apex.z - h) + (h - h)) * oOrient / 6.0;
    const MaskT mPieceAbove = v >= 0.0;
    const LanesT oZero = Splat<LanesT>(0.0);
    LaneVolumesS<LanesT> oVolumes;
    oVolumes.oNet = oNet;
    oVolumes.oAbove = mBelow ? oZero : (mAbove ? oNet : (mPieceAbove ? v : oNet - v));
    oVolumes.oBelow = mBelow ? oNet : (mAbove ? oZero : (mPieceAbove ? oNet - v : v));
    // The parts are one subtraction from the net volume, so they miss it by a few units in
    // its last place: a fixed bound would report rounding on any large prism.
    const LanesT oSum = Abs(oVolumes.oAbove) + Abs(oVolumes.oBelow);
    const LanesT oBound = 1e-12 * (1.0 < oSum ? oSum : Splat<LanesT>(1.0));
    const MaskT mNetAbove = mLanes & mBelow & (oNet > 0.0);
    const MaskT mNetBelow = mLanes & ~mBelow & mAbove & (oNet < 0.0);
    const MaskT mPartsApart = mCut & ~(Abs(oVolumes.oAbove + oVolumes.oBelow - oNet) < oBound);
    if (bChecked)
    {
        const unsigned nNetAbove = Bits(mNetAbove), nNetBelow = Bits(mNetBelow), nPartsApart = Bits(mPartsApart);
        if ((nNetAbove | nNetBelow | nPartsApart) != 0)
        {
            ReportVolumeChecks(nNetAbove, nNetBelow, nPartsApart);
        }
    }
    rmRare = mOffSide | (mNear & mCut) | mNetAbove | mNetBelow | mPartsApart;
    return oVolumes;
}

// The figures of the lanes of A, B and C: unchecked, and checked where a lane needs it.
template <class LanesT>
[[gnu::always_inline]] inline LaneVolumesS<LanesT> PrismVolumesOf(const LaneCornerS<LanesT>& A, const LaneCornerS<LanesT>& B,
                                                                   const LaneCornerS<LanesT>& C, LanesT h,
                                                                   MaskOf<LanesT> mLanes)
{
    MaskOf<LanesT> mRare{};
    const LaneVolumesS<LanesT> oVolumes = PrismVolumesOf<LanesT, false>(A, B, C, h, mLanes, mRare);
    if (Bits(mRare) == 0)
    {
        return oVolumes;
    }
    return PrismVolumesOf<LanesT, true>(A, B, C, h, mLanes, mRare);
}

template <class LanesT, class BlockT>
[[gnu::always_inline]] inline void AddLaneVolumes(const BlockT* pFirst, std::size_t nTrigs, const GridOriginS& oOrigin,
                                                  double dH, double& rdNet, double& rdAbove, double& rdBelow)
{
    constexpr std::size_t N = LANES<LanesT>;
    static_assert(CORNER_BLOCK % N == 0);
    double dSumNet = rdNet, dSumAbove = rdAbove, dSumBelow = rdBelow;
    const LanesT h = Splat<LanesT>(dH);
    for (std::size_t nFrom = 0; nFrom < nTrigs; nFrom += N)
    {
        const BlockT& oBlock = pFirst[nFrom / CORNER_BLOCK];
        const std::size_t i = nFrom % CORNER_BLOCK;
        const LaneVolumesS<LanesT> oVolumes =
            PrismVolumesOf(CornerOf<LanesT>(oBlock, 0, i, oOrigin), CornerOf<LanesT>(oBlock, 1, i, oOrigin),
                           CornerOf<LanesT>(oBlock, 2, i, oOrigin), h, LanesBelow<LanesT>(nFrom, nTrigs));
        for (std::size_t n = 0; n < N && nFrom + n < nTrigs; ++n)
        {
            dSumNet += oVolumes.oNet[n];
            dSumAbove += oVolumes.oAbove[n];
            dSumBelow += oVolumes.oBelow[n];
        }
    }
    rdNet = dSumNet;
    rdAbove = dSumAbove;
    rdBelow = dSumBelow;
}

template <class BlockT>
void AddVolumesTwoAtOnce(const BlockT* pFirst, std::size_t nTrigs, const GridOriginS& oOrigin, double dH, double& rdNet,
                         double& rdAbove, double& rdBelow)
{
    AddLaneVolumes<PairT>(pFirst, nTrigs, oOrigin, dH, rdNet, rdAbove, rdBelow);
}

#if defined(__x86_64__) || defined(__i386__)
// Four lanes where the processor has the instructions, two with blends where it has those,
// two everywhere; none of them with the fused multiply-add, which would round otherwise.
template <class BlockT>
[[gnu::target("avx2")]] void AddVolumesFourAtOnce(const BlockT* pFirst, std::size_t nTrigs, const GridOriginS& oOrigin,
                                                  double dH, double& rdNet, double& rdAbove, double& rdBelow)
{
    AddLaneVolumes<QuadT>(pFirst, nTrigs, oOrigin, dH, rdNet, rdAbove, rdBelow);
}

template <class BlockT>
[[gnu::target("sse4.2")]] void AddVolumesTwoWithBlends(const BlockT* pFirst, std::size_t nTrigs,
                                                       const GridOriginS& oOrigin, double dH, double& rdNet,
                                                       double& rdAbove, double& rdBelow)
{
    AddLaneVolumes<PairT>(pFirst, nTrigs, oOrigin, dH, rdNet, rdAbove, rdBelow);
}

template <class BlockT>
auto VolumesOfThisProcessor()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2")     ? AddVolumesFourAtOnce<BlockT>
           : __builtin_cpu_supports("sse4.2") ? AddVolumesTwoWithBlends<BlockT>
                                              : AddVolumesTwoAtOnce<BlockT>;
}
#else
template <class BlockT>
auto VolumesOfThisProcessor()
{
    return AddVolumesTwoAtOnce<BlockT>;
}
#endif

template <class BlockT>
void AddBlockVolumes(const BlockT* pFirst, std::size_t nTrigs, const GridOriginS& oOrigin, double dH, double& rdNet,
                     double& rdAbove, double& rdBelow)
{
    static const auto s_fnAdd = VolumesOfThisProcessor<BlockT>();
    s_fnAdd(pFirst, nTrigs, oOrigin, dH, rdNet, rdAbove, rdBelow);
}

// The step count of dValue from dOrigin, when the figure is its product with the grid step:
// the product by the step count rounded to a whole number by a sum, the figure made again
// from it the proof.
bool ToSteps(double dValue, double dOrigin, std::int32_t& rnSteps)
{
    constexpr double ROUNDER = 0x1.8p52;
    const double dSteps = ((dValue * s_dGridSteps + ROUNDER) - ROUNDER) - dOrigin;
    if (!(std::fabs(dSteps) < 0x1p31))
    {
        return false;
    }
    rnSteps = static_cast<std::int32_t>(dSteps);
    return std::bit_cast<std::uint64_t>(FromSteps(rnSteps, dOrigin)) == std::bit_cast<std::uint64_t>(dValue);
}
} // namespace

GridOriginS GridOriginS::Of(const NodeC& N)
{
    return {static_cast<double>(ToGrid(N.GetX())), static_cast<double>(ToGrid(N.GetY())),
            static_cast<double>(ToGrid(N.GetZ()))};
}

bool GridCornerBlockS::Set(const CornerBlockS& oBlock, std::size_t nTrigs, const GridOriginS& oOrigin)
{
    for (std::size_t i = 0; i < nTrigs; ++i)
    {
        for (int k = 0; k < 3; ++k)
        {
            if (!ToSteps(oBlock.aaX[k][i], oOrigin.dX, aaX[k][i]) || !ToSteps(oBlock.aaY[k][i], oOrigin.dY, aaY[k][i]) ||
                !ToSteps(oBlock.aaZ[k][i], oOrigin.dZ, aaZ[k][i]))
            {
                return false;
            }
        }
    }
    return true;
}

void GetPrismVolumes(const NodeC& A, const NodeC& B, const NodeC& C, double dH, double& rdVolume,
                     double& rdVolumeAbove, double& rdVolumeBelow)
{
    CornerBlockS oBlock{};
    oBlock.Set(0, A, B, C);
    const GridOriginS oNone;
    const LaneVolumesS<PairT> oVolumes =
        PrismVolumesOf(CornerOf<PairT>(oBlock, 0, 0, oNone), CornerOf<PairT>(oBlock, 1, 0, oNone),
                       CornerOf<PairT>(oBlock, 2, 0, oNone), Splat<PairT>(dH), LanesBelow<PairT>(0, 1));
    rdVolume = oVolumes.oNet[0];
    rdVolumeAbove = oVolumes.oAbove[0];
    rdVolumeBelow = oVolumes.oBelow[0];
}

void AddPrismVolumes(const CornerBlockS* pFirst, std::size_t nTrigs, double dH, double& rdNet, double& rdAbove,
                     double& rdBelow)
{
    AddBlockVolumes(pFirst, nTrigs, GridOriginS{}, dH, rdNet, rdAbove, rdBelow);
}

void AddPrismVolumes(const GridCornerBlockS* pFirst, std::size_t nTrigs, const GridOriginS& oOrigin, double dH,
                     double& rdNet, double& rdAbove, double& rdBelow)
{
    AddBlockVolumes(pFirst, nTrigs, oOrigin, dH, rdNet, rdAbove, rdBelow);
}

// ---------------------------------------------------------------------------------------------
void* TrigC::operator new(std::size_t) { return PoolOf<TrigC>().Allocate(); }

void TrigC::operator delete(void* p) noexcept { PoolOf<TrigC>().Release(p); }

TrigC::TrigC(NodeC* N1, NodeC* N2, NodeC* N3, TrigC* T1, TrigC* T2, TrigC* T3, bool c1, bool c2, bool c3)
    : TriangleC(N1, N2, N3),
      m_aSides{reinterpret_cast<std::uintptr_t>(T1) | (c1 ? CONSTRAINED_BIT : 0),
               reinterpret_cast<std::uintptr_t>(T2) | (c2 ? CONSTRAINED_BIT : 0),
               reinterpret_cast<std::uintptr_t>(T3) | (c3 ? CONSTRAINED_BIT : 0)}
{
    static_assert(alignof(TrigC) > CONSTRAINED_BIT);
}

void TrigC::SetNeighbor(const LineC& L, TrigC* T)
{
    const int i = GetSideIndex(*L.GetN1(), *L.GetN2());
    if (i != 0)
    {
        SetT(i, T);
    }
}

void TrigC::SetEdgeConstrained(const NodeC& Na, const NodeC& Nb, bool bConstrained)
{
    const int i = GetSideIndex(Na, Nb);
    if (i == 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetSideConstrained(i, bConstrained);
}

EdgeC* TrigC::GetEdge(int i) const
{
    TrigC* pThis = const_cast<TrigC*>(this);
    switch (i)
    {
    case 1: return new EdgeC(m_N2, m_N3, pThis, GetT1(), IsSideConstrained(1));
    case 2: return new EdgeC(m_N3, m_N1, pThis, GetT2(), IsSideConstrained(2));
    case 3: return new EdgeC(m_N1, m_N2, pThis, GetT3(), IsSideConstrained(3));
    default: ThrowBadIndex(i);
    }
    return nullptr;
}

EdgeC* TrigC::GetEdge(const NodeC& Na, const NodeC& Nb) const
{
    const int i = GetSideIndex(Na, Nb);
    return i == 0 ? nullptr : GetEdge(i);
}

void TrigC::Split(NodeC* N, TrigC*& rpA, TrigC*& rpB)
{
    TrigC* pOldT1 = GetT1();
    TrigC* pOldT3 = GetT3();
    std::unique_ptr<TrigC> pA(new TrigC(m_N1, m_N2, N, nullptr, this, pOldT3));
    rpB = new TrigC(m_N2, m_N3, N, this, pA.get(), pOldT1);
    rpA = pA.release();
    rpA->SetT(1, rpB);
    if (pOldT1)
    {
        pOldT1->ReplaceNeighbor(this, rpB);
    }
    if (pOldT3)
    {
        pOldT3->ReplaceNeighbor(this, rpA);
    }
    SetN2(N);
    SetT(1, rpB);
    SetT(3, rpA);
    rpB->SetSideConstrained(3, IsSideConstrained(1));
    rpA->SetSideConstrained(3, IsSideConstrained(3));
    // Sides 1 and 3 of this triangle are now inner sides towards B and A.
    SetSideConstrained(1, false);
    SetSideConstrained(3, false);
}

// ---------------------------------------------------------------------------------------------

namespace
{
// Beyond this many grid steps between corners the products below leave 128 bits.
constexpr long long s_nExactCircleRange = 1LL << 30;

bool InExactCircleRange(long long a, long long b, long long c, long long d)
{
    return std::llabs(a) < s_nExactCircleRange && std::llabs(b) < s_nExactCircleRange &&
           std::llabs(c) < s_nExactCircleRange && std::llabs(d) < s_nExactCircleRange;
}

// P's power against the circle through the origin, B and C, times the orientation of the
// three, in grid units: whole numbers that fit within the exact circle range.
WideT PowerTimesOrient(long long nBX, long long nBY, long long nCX, long long nCY, long long px, long long py)
{
    const WideT nOrient = static_cast<WideT>(nBX) * nCY - static_cast<WideT>(nBY) * nCX;
    const WideT nB2 = static_cast<WideT>(nBX) * nBX + static_cast<WideT>(nBY) * nBY;
    const WideT nC2 = static_cast<WideT>(nCX) * nCX + static_cast<WideT>(nCY) * nCY;
    const WideT nP2 = static_cast<WideT>(px) * px + static_cast<WideT>(py) * py;
    return nP2 * nOrient + nB2 * (static_cast<WideT>(py) * nCX - static_cast<WideT>(px) * nCY) +
           nC2 * (static_cast<WideT>(px) * nBY - static_cast<WideT>(py) * nBX);
}
} // namespace

void CircC::SetFromNodes(const NodeC& A, const NodeC& B, const NodeC& C)
{
    m_bHasCenter = false;
    m_bKnowsExactCenter = false;
    m_oCenter.reset();
    m_dRadius = 0.0;
    const GridPointS a = ToGrid(A), b = ToGrid(B), c = ToGrid(C);
    m_nAX = a.nX;
    m_nAY = a.nY;
    m_nBX = b.nX - a.nX;
    m_nBY = b.nY - a.nY;
    m_nCX = c.nX - a.nX;
    m_nCY = c.nY - a.nY;
    // Only collinear corners have no circle. A corner within the tolerance of the line of
    // the other two is an ordinary thin triangle, as a split next to a node 0.0001 away
    // makes it, and the in-circle test must still decide its swaps.
    const WideT nOrient = static_cast<WideT>(m_nBX) * m_nCY - static_cast<WideT>(m_nBY) * m_nCX;
    if (nOrient == 0)
    {
        return;
    }
    m_nOrientSign = nOrient > 0 ? 1 : -1;
    m_bHasCenter = true;
    m_bCornersExact = InExactCircleRange(m_nBX, m_nBY, m_nCX, m_nCY);
    m_dBX = static_cast<double>(m_nBX);
    m_dBY = static_cast<double>(m_nBY);
    m_dCX = static_cast<double>(m_nCX);
    m_dCY = static_cast<double>(m_nCY);
    m_dB2 = m_dBX * m_dBX + m_dBY * m_dBY;
    m_dC2 = m_dCX * m_dCX + m_dCY * m_dCY;
    m_dOrient = m_dBX * m_dCY - m_dBY * m_dCX;
    m_dCornerX = A.GetX();
    m_dCornerY = A.GetY();
}

void CircC::KnowExactCenter() const
{
    if (m_bKnowsExactCenter || !m_bHasCenter)
    {
        return;
    }
    const WideT nOrient = static_cast<WideT>(m_nBX) * m_nCY - static_cast<WideT>(m_nBY) * m_nCX;
    const WideT nB2 = static_cast<WideT>(m_nBX) * m_nBX + static_cast<WideT>(m_nBY) * m_nBY;
    const WideT nC2 = static_cast<WideT>(m_nCX) * m_nCX + static_cast<WideT>(m_nCY) * m_nCY;
    const long double dTwiceOrient = 2.0L * ToLongDouble(nOrient);
    if (InExactCircleRange(m_nBX, m_nBY, m_nCX, m_nCY))
    {
        m_dCenterX = static_cast<double>(ToLongDouble(nB2 * m_nCY - nC2 * m_nBY) / dTwiceOrient);
        m_dCenterY = static_cast<double>(ToLongDouble(nC2 * m_nBX - nB2 * m_nCX) / dTwiceOrient);
    }
    else
    {
        const long double bx = m_nBX, by = m_nBY, cx = m_nCX, cy = m_nCY;
        m_dCenterX = static_cast<double>(((bx * bx + by * by) * cy - (cx * cx + cy * cy) * by) / dTwiceOrient);
        m_dCenterY = static_cast<double>(((cx * cx + cy * cy) * bx - (bx * bx + by * by) * cx) / dTwiceOrient);
    }
    m_dExactRadius = std::sqrt(m_dCenterX * m_dCenterX + m_dCenterY * m_dCenterY);
    m_bKnowsExactCenter = true;
}

void CircC::KnowCenter() const
{
    if (m_oCenter || !m_bHasCenter)
    {
        return;
    }
    KnowExactCenter();
    m_oCenter.emplace((static_cast<double>(m_nAX) + m_dCenterX) * EPSILON_1D,
                      (static_cast<double>(m_nAY) + m_dCenterY) * EPSILON_1D, 0.0, 0);
    const double dY = m_oCenter->GetY() - m_dCornerY;
    const double dX = m_oCenter->GetX() - m_dCornerX;
    m_dRadius = std::sqrt(dY * dY + dX * dX);
}

const NodeC* CircC::GetCenter() const
{
    KnowCenter();
    return m_bHasCenter ? &*m_oCenter : nullptr;
}

double CircC::GetRadius() const
{
    KnowCenter();
    return m_dRadius;
}

double CircC::Distance2D(const NodeC& P) const
{
    KnowExactCenter();
    const GridPointS p = ToGrid(P);
    const long long px = p.nX - m_nAX, py = p.nY - m_nAY;
    const double dX = static_cast<double>(px) - m_dCenterX, dY = static_cast<double>(py) - m_dCenterY;
    const double dFromCenter = std::sqrt(dX * dX + dY * dY);
    // Far from the circle, relative to the two lengths, floating point decides.
    const double dApprox = dFromCenter - m_dExactRadius;
    if (std::fabs(dApprox) > s_dFilterBound * (dFromCenter + m_dExactRadius))
    {
        return dApprox * EPSILON_1D;
    }
    // The power of P, |P - centre|^2 - radius^2, is the quotient of two whole numbers; divided
    // by |P - centre| + radius it is the distance, without the cancellation of a difference of
    // two long lengths that a thin triangle's far centre would bring.
    long double dPower = 0.0L;
    if (InExactCircleRange(px, py, m_nBX, m_nBY) && InExactCircleRange(m_nCX, m_nCY, 0, 0))
    {
        const WideT nOrient = static_cast<WideT>(m_nBX) * m_nCY - static_cast<WideT>(m_nBY) * m_nCX;
        dPower = ToLongDouble(PowerTimesOrient(m_nBX, m_nBY, m_nCX, m_nCY, px, py)) / ToLongDouble(nOrient);
    }
    else
    {
        const long double dR = m_dExactRadius;
        dPower = static_cast<long double>(dX) * dX + static_cast<long double>(dY) * dY - dR * dR;
    }
    return static_cast<double>(dPower / (dFromCenter + m_dExactRadius) * EPSILON_1D);
}

bool CircC::DecidesExactly(const NodeC& P) const
{
    const GridPointS p = ToGrid(P);
    return m_bCornersExact && InExactCircleRange(p.nX - m_nAX, p.nY - m_nAY, 0, 0);
}

CircC::DepthE CircC::DepthOf(const NodeC& P) const
{
    const GridPointS p = ToGrid(P);
    const long long px = p.nX - m_nAX, py = p.nY - m_nAY;
    // Beyond the exact range the distance itself is not exact, and only it may decide.
    if (!m_bHasCenter || !m_bCornersExact || !InExactCircleRange(px, py, 0, 0))
    {
        return CD_Unknown;
    }
    // The power times the orientation in floating point first, with a bound on its rounding
    // ten times what the products and sums of these whole numbers can lose: a value beyond
    // the bound is within a tenth of the exact one. The bound holds the sum of the terms'
    // absolute values, since |b.x c.y| + |b.y c.x| is at most (|b|^2 + |c|^2) / 2.
    const double bx = m_dBX, by = m_dBY, cx = m_dCX, cy = m_dCY, dB2 = m_dB2, dC2 = m_dC2;
    const double x = static_cast<double>(px), y = static_cast<double>(py);
    const double dP2 = x * x + y * y;
    double dValue = dP2 * m_dOrient + dB2 * (y * cx - x * cy) + dC2 * (x * by - y * bx);
    if (std::fabs(dValue) <= s_dFilterBound * (dP2 * (dB2 + dC2) + dB2 * dC2))
    {
        const WideT nValue = PowerTimesOrient(m_nBX, m_nBY, m_nCX, m_nCY, px, py);
        if (nValue == 0)
        {
            return CD_Outside;
        }
        dValue = static_cast<double>(ToLongDouble(nValue));
    }
    if ((dValue > 0.0) == (m_nOrientSign > 0))
    {
        return CD_Outside;
    }
    // The power is the value over the orientation, and the radius the product of the three
    // sides over twice the orientation: the value's square against the product of the sides'
    // squares tells the depth in grid steps, the orientation cancelling. Inside by 1.25 steps
    // or more, or by 0.8 or less, with room for the value's tenth and the distance's own
    // rounding; between them the distance decides.
    const double dBC2 = (bx - cx) * (bx - cx) + (by - cy) * (by - cy);
    const double dSides = dB2 * dC2 * dBC2;
    const double dValue2 = dValue * dValue;
    if (dValue2 >= 2.0 * dSides)
    {
        return CD_Deep;
    }
    if (dValue2 <= 0.125 * dSides)
    {
        return CD_Shallow;
    }
    return CD_Unknown;
}

int CircC::Position2D(const NodeC& P) const
{
    if (!m_bHasCenter)
    {
        return -1;
    }
    const double d = Distance2D(P);
    if (d <= -EPSILON_1D)
    {
        return 0;
    }
    return d >= EPSILON_1D ? 2 : 1;
}
// ---------------------------------------------------------------------------------------------
namespace
{
// A node with what the hull asks of it, read in the caller's order: sorted about the pivot,
// the nodes lie about memory in no order, and each read of one waited for memory.
struct PlacedS
{
    GridPointS oGrid;
    double dX;
    double dY;
    NodeC* pNode;
    // The place in the order given, which breaks ties.
    std::size_t nAt;
};

PlacedS PlacedOf(NodeC* N, std::size_t nAt)
{
    return {ToGrid(*N), N->GetX(), N->GetY(), N, nAt};
}

bool IsEqual2D(const PlacedS& a, const PlacedS& b)
{
    return a.dX == b.dX && a.dY == b.dY;
}

double Dist2DSquared(const PlacedS& A, const PlacedS& B)
{
    const double dY = B.dY - A.dY;
    const double dX = B.dX - A.dX;
    return dY * dY + dX * dX;
}

// Clockwise about the pivot from the negative X axis, those of one direction in their given
// order. A key that grows with the clockwise turn, dx / (|dx| + dy) above the pivot, sorts
// beside each node's given place only; nodes of one direction have equal keys, being equal
// quotients of exact whole numbers.
void SortPlacedClockwise(const GridPointS& oPivot, std::vector<PlacedS>& vPlaced)
{
    struct KeyS
    {
        double dKey;
        std::size_t nAt;
    };
    std::vector<KeyS> vKeys;
    vKeys.reserve(vPlaced.size());
    for (std::size_t i = 0; i < vPlaced.size(); ++i)
    {
        const auto dX = static_cast<double>(vPlaced[i].oGrid.nX - oPivot.nX);
        const auto dY = static_cast<double>(vPlaced[i].oGrid.nY - oPivot.nY);
        vKeys.push_back({dX / (std::fabs(dX) + std::fabs(dY)), i});
    }
    std::sort(vKeys.begin(), vKeys.end(),
              [](const KeyS& a, const KeyS& b) { return a.dKey < b.dKey || (a.dKey == b.dKey && a.nAt < b.nAt); });
    std::vector<PlacedS> vSorted;
    vSorted.reserve(vPlaced.size());
    constexpr std::size_t nAhead = 16;
    for (std::size_t k = 0; k < vKeys.size(); ++k)
    {
        if (k + nAhead < vKeys.size())
        {
            __builtin_prefetch(&vPlaced[vKeys[k + nAhead].nAt]);
        }
        vSorted.push_back(vPlaced[vKeys[k].nAt]);
    }
    vPlaced.swap(vSorted);
    // The keys round; directions they place apart by less than that are put in their exact
    // order, ties in their given order, by one pass that moves only those.
    const auto Before = [&oPivot](const PlacedS& a, const PlacedS& b) {
        const int nTurn = ExactOrientSign(oPivot, a.oGrid, b.oGrid);
        return nTurn < 0 || (nTurn == 0 && a.nAt < b.nAt);
    };
    for (std::size_t i = 1; i < vPlaced.size(); ++i)
    {
        for (std::size_t j = i; j > 0 && Before(vPlaced[j], vPlaced[j - 1]); --j)
        {
            std::swap(vPlaced[j], vPlaced[j - 1]);
        }
    }
}
} // namespace

void SortClockwiseAbout(const NodeC& Pivot, std::vector<NodeC*>& Nodes)
{
    std::vector<PlacedS> vPlaced;
    vPlaced.reserve(Nodes.size());
    for (std::size_t i = 0; i < Nodes.size(); ++i)
    {
        vPlaced.push_back(PlacedOf(Nodes[i], i));
    }
    SortPlacedClockwise(ToGrid(Pivot), vPlaced);
    for (std::size_t i = 0; i < vPlaced.size(); ++i)
    {
        Nodes[i] = vPlaced[i].pNode;
    }
}

namespace
{
void DivideSmallSet(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>& ConvexHullNodes,
                    std::vector<NodeC*>& InnerNodes)
{
    if (Nodes.empty())
    {
        return;
    }
    ConvexHullNodes.push_back(Nodes[0]);
    if (Nodes.size() == 2)
    {
        (Nodes[1]->IsEqual2D(*Nodes[0]) ? InnerNodes : ConvexHullNodes).push_back(Nodes[1]);
    }
}

// Pivot first, then the nodes at the pivot's place (they have no direction), then the others
// clockwise about the pivot from the negative X axis.
std::vector<PlacedS> SortAboutPivot(const std::vector<NodeC*>& Nodes)
{
    std::size_t nPivot = 0;
    for (std::size_t i = 1; i < Nodes.size(); ++i)
    {
        const NodeC& N = *Nodes[i];
        const NodeC& P = *Nodes[nPivot];
        if (N.GetY() < P.GetY() || (N.GetY() == P.GetY() && N.GetX() > P.GetX()))
        {
            nPivot = i;
        }
    }
    NodeC* pPivot = Nodes[nPivot];
    std::vector<PlacedS> AllNodes{PlacedOf(pPivot, 0)};
    std::vector<PlacedS> Directed;
    Directed.reserve(Nodes.size());
    for (std::size_t i = 0; i < Nodes.size(); ++i)
    {
        if (i == nPivot)
        {
            continue;
        }
        if (Nodes[i]->IsEqual2D(*pPivot))
        {
            AllNodes.push_back(PlacedOf(Nodes[i], 0));
        }
        else
        {
            Directed.push_back(PlacedOf(Nodes[i], Directed.size()));
        }
    }
    SortPlacedClockwise(AllNodes[0].oGrid, Directed);
    AllNodes.reserve(AllNodes.size() + Directed.size());
    AllNodes.insert(AllNodes.end(), Directed.begin(), Directed.end());
    return AllNodes;
}

// Keeps one node per direction from the pivot (the farthest) and drops repeated places.
std::vector<PlacedS> DropInlineNodes(const std::vector<PlacedS>& AllNodes, std::vector<NodeC*>& InnerNodes)
{
    const PlacedS& Pivot = AllNodes[0];
    std::vector<PlacedS> Kept(AllNodes.begin(), AllNodes.begin() + 2);
    Kept.reserve(AllNodes.size());
    for (std::size_t i = 2; i < AllNodes.size(); ++i)
    {
        const PlacedS& oCurrent = AllNodes[i];
        PlacedS& rPrev = Kept.back();
        if (IsEqual2D(oCurrent, Pivot) || IsEqual2D(oCurrent, rPrev))
        {
            InnerNodes.push_back(oCurrent.pNode);
            continue;
        }
        if (IsEqual2D(rPrev, Pivot))
        {
            InnerNodes.push_back(rPrev.pNode);
            rPrev = oCurrent;
            continue;
        }
        // One direction is decided exactly: a node dropped within the tolerance of another
        // direction can lie outside the hull that remains, and a chain of such drops moves
        // the hull inwards by more than the tolerance, so that the node cannot be inserted.
        const int nTurn = ExactOrientSign(Pivot.oGrid, oCurrent.oGrid, rPrev.oGrid);
        if (nTurn < 0)
        {
            UTL_ASSERT_TEXT("TrigH >= 0");
        }
        if (nTurn > 0)
        {
            Kept.push_back(oCurrent);
        }
        else if (Dist2DSquared(Pivot, oCurrent) > Dist2DSquared(Pivot, rPrev))
        {
            InnerNodes.push_back(rPrev.pNode);
            rPrev = oCurrent;
        }
        else
        {
            InnerNodes.push_back(oCurrent.pNode);
        }
    }
    return Kept;
}

void GrahamScan(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>& ConvexHullNodes,
                std::vector<NodeC*>& InnerNodes)
{
    const std::vector<PlacedS> AllNodes = DropInlineNodes(SortAboutPivot(Nodes), InnerNodes);
    if (AllNodes.size() <= 1)
    {
        UTL_ASSERT_TEXT("AllNodes.size() > 1");
    }
    std::size_t nFirst = 1;
    if (AllNodes.size() > 1 && IsEqual2D(AllNodes[1], AllNodes[0]))
    {
        InnerNodes.push_back(AllNodes[1].pNode);
        nFirst = 2;
    }
    const std::size_t nLeft = AllNodes.size() - nFirst + 1;
    if (nLeft <= 2)
    {
        ConvexHullNodes.push_back(AllNodes[0].pNode);
        if (nLeft == 2)
        {
            ConvexHullNodes.push_back(AllNodes[nFirst].pNode);
        }
        return;
    }
    std::vector<PlacedS> vHull{AllNodes[0], AllNodes[nFirst]};
    for (std::size_t i = nFirst + 1; i < AllNodes.size(); ++i)
    {
        const PlacedS& c = AllNodes[i];
        while (vHull.size() >= 2 && ExactOrientSign(vHull.back().oGrid, vHull[vHull.size() - 2].oGrid, c.oGrid) <= 0)
        {
            InnerNodes.push_back(vHull.back().pNode);
            vHull.pop_back();
        }
        vHull.push_back(c);
    }
    for (const PlacedS& h : vHull)
    {
        ConvexHullNodes.push_back(h.pNode);
    }
}
} // namespace

void GetConvexHull(const std::vector<NodeC*>& Nodes, std::vector<NodeC*>& ConvexHullNodes,
                   std::vector<NodeC*>& InnerNodes, int nMethod)
{
    if (nMethod == CHM_Reserved)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (nMethod != CHM_Trivial && nMethod != CHM_GrahamScan)
    {
        throw RuntimeErrorC(30001);
    }
    ConvexHullNodes.clear();
    InnerNodes.clear();
    if (Nodes.size() <= 2)
    {
        DivideSmallSet(Nodes, ConvexHullNodes, InnerNodes);
        return;
    }
    if (nMethod == CHM_Trivial)
    {
        throw LogicalErrorC(20011);
    }
    GrahamScan(Nodes, ConvexHullNodes, InnerNodes);
    if (ConvexHullNodes.size() + InnerNodes.size() != Nodes.size())
    {
        UTL_ASSERT_TEXT("ConvexHullNodes.size() + InnerNodes.size() == Nodes.size()");
    }
}
} // namespace TRI

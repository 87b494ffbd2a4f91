/*
 * Answers height, slope and fall direction at plan points on a surface of triangles. Triangles
 * arrive through AddTriangle, or from a stored source function that is run when a method first
 * needs them. A lookup retries the last hit, then searches a plan grid that is built on demand and
 * goes stale with each accepted triangle. ComputeHeight records the triangle it found, or that it
 * found none, and GetLastTriangle reports that record.
 */
#include "KRT/DtmC.h"
#include "UTL/IntegerConversion.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace KRT
{
// Corners as plain coordinates: a model holds millions of them.
struct CornerS
{
    double dX, dY, dZ;
    double GetX() const { return dX; }
    double GetY() const { return dY; }
    double GetZ() const { return dZ; }
};
using CompactTriangleT = std::array<CornerS, 3>;

// The index and the last hit are mutable because const lookups fill them; both are derived from
// vecTriangles and must be reset whenever it changes.
struct DtmC::DataS
{
    std::vector<CompactTriangleT> vecTriangles;
    // Grid index: cells of equal size over the model's plan box, each listing the
    // triangles whose box touches it.
    mutable bool bIndexed = false;
    mutable double dMinX = 0.0, dMinY = 0.0, dCell = 1.0;
    mutable long nColumns = 0, nRows = 0;
    // Cell n lists its triangles in vecCellTriangles from vecCellStart[n] up to, but not
    // including, vecCellStart[n + 1], so there is one entry more than there are cells.
    mutable std::vector<std::uint32_t> vecCellStart;
    mutable std::vector<std::uint32_t> vecCellTriangles;
    // Position in vecTriangles of the triangle ComputeHeight used last; -1 for none.
    mutable long nLastTriangle = -1;

    void BuildIndex() const;
    bool Contains(size_t nTriangle, double dX, double dY) const;
};

namespace
{
// Barycentric weights of a plan point in a triangle.
bool Weights(const CompactTriangleT& oT, double dX, double dY, double& dA, double& dB, double& dC)
{
    const double dX1 = oT[0].GetX(), dY1 = oT[0].GetY();
    const double dDet = (oT[1].GetY() - oT[2].GetY()) * (dX1 - oT[2].GetX()) + (oT[2].GetX() - oT[1].GetX()) * (dY1 - oT[2].GetY());
    // Corners in one plan line have no weights; the outputs then stay as they were.
    if (dDet == 0.0)
    {
        return false;
    }
    // Dividing by the signed determinant makes the weights independent of the corners' turning
    // sense. For corners (0,0), (10,0), (0,10) and the point (2,3) the determinant is 100 and the
    // weights are 0.5, 0.2 and 0.3.
    dA = ((oT[1].GetY() - oT[2].GetY()) * (dX - oT[2].GetX()) + (oT[2].GetX() - oT[1].GetX()) * (dY - oT[2].GetY())) / dDet;
    dB = ((oT[2].GetY() - dY1) * (dX - oT[2].GetX()) + (dX1 - oT[2].GetX()) * (dY - oT[2].GetY())) / dDet;
    dC = 1.0 - dA - dB;
    return true;
}
} // namespace

bool DtmC::DataS::Contains(size_t nTriangle, double dX, double dY) const
{
    double dA = 0.0, dB = 0.0, dC = 0.0;
    // Slightly negative weights still count as inside, so that rounding does not drop a point on
    // an edge shared by two triangles.
    constexpr double dSlack = -1e-12;
    return Weights(vecTriangles[nTriangle], dX, dY, dA, dB, dC) && dA >= dSlack && dB >= dSlack && dC >= dSlack;
}

void DtmC::DataS::BuildIndex() const
{
    bIndexed = true;
    vecCellStart.clear();
    vecCellTriangles.clear();
    if (vecTriangles.empty())
    {
        nColumns = nRows = 0;
        return;
    }
    double dMaxX = -1e308, dMaxY = -1e308;
    dMinX = dMinY = 1e308;
    for (const CompactTriangleT& oT : vecTriangles)
    {
        for (const CornerS& oP : oT)
        {
            dMinX = std::min(dMinX, oP.GetX());
            dMinY = std::min(dMinY, oP.GetY());
            dMaxX = std::max(dMaxX, oP.GetX());
            dMaxY = std::max(dMaxY, oP.GetY());
        }
    }
    // About one triangle per cell, and never more than about two cells per triangle: a long
    // thin model must not ask for a grid as fine as its width.
    const double dWidth = dMaxX - dMinX, dDepth = dMaxY - dMinY;
    const double dCount = static_cast<double>(vecTriangles.size());
    // The second term takes over for thin models: 100 triangles over 1000 by 0.1 would get cells
    // of 1 from the area alone, but get 10.001, hence 100 columns and one row. The last term keeps
    // the divisor above zero for tiny models.
    dCell = std::max({std::sqrt(dWidth * dDepth / dCount), (dWidth + dDepth) / dCount, 1e-6});
    // The extra column and row hold points exactly on the upper border: a width of 100 with cells
    // of 5 gives index 20, which needs 21 columns.
    nColumns = UTL::ToIntegerClamped<long>(dWidth / dCell) + 1;
    nRows = UTL::ToIntegerClamped<long>(dDepth / dCell) + 1;
    std::vector<std::uint32_t> vecCount(static_cast<size_t>(nColumns * nRows) + 1, 0);
    // Visits the cells touched by a triangle's bounding box. Counting and filling both go through
    // it, because the lists only fit if the two passes visit the same cells.
    auto fnCells = [&](const CompactTriangleT& oT, auto fnVisit) {
        const double dX0 = std::min({oT[0].GetX(), oT[1].GetX(), oT[2].GetX()});
        const double dX1 = std::max({oT[0].GetX(), oT[1].GetX(), oT[2].GetX()});
        const double dY0 = std::min({oT[0].GetY(), oT[1].GetY(), oT[2].GetY()});
        const double dY1 = std::max({oT[0].GetY(), oT[1].GetY(), oT[2].GetY()});
        auto fnIndex = [&](double dOffset) { return UTL::ToIntegerClamped<long>(dOffset / dCell); };
        for (long nRow = std::max(0L, fnIndex(dY0 - dMinY)); nRow <= std::min(nRows - 1, fnIndex(dY1 - dMinY)); ++nRow)
        {
            for (long nCol = std::max(0L, fnIndex(dX0 - dMinX)); nCol <= std::min(nColumns - 1, fnIndex(dX1 - dMinX)); ++nCol)
            {
                fnVisit(static_cast<size_t>(nRow * nColumns + nCol));
            }
        }
    };
    for (const CompactTriangleT& oT : vecTriangles)
    {
        // Counting one place further on lets the running sum below turn counts into starts: counts
        // 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
        fnCells(oT, [&](size_t nCell) { ++vecCount[nCell + 1]; });
    }
    for (size_t i = 1; i < vecCount.size(); ++i)
    {
        vecCount[i] += vecCount[i - 1];
    }
    // The starts are copied before filling, since the next pass advances vecCount as its write
    // positions.
    vecCellStart = vecCount;
    vecCellTriangles.assign(vecCount.back(), 0);
    for (size_t nTriangle = 0; nTriangle < vecTriangles.size(); ++nTriangle)
    {
        // Triangles go in by ascending number, so where several in a cell contain a point, the
        // grid search finds the lowest-numbered one.
        fnCells(vecTriangles[nTriangle], [&](size_t nCell) { vecCellTriangles[vecCount[nCell]++] = static_cast<std::uint32_t>(nTriangle); });
    }
}

DtmC::DtmC() : m_poData(std::make_unique<DataS>()) {}
// A source not yet run is copied too, so the copy can load its own triangles later.
DtmC::DtmC(const DtmC& oOther)
    : GMP::RefCountC(), m_strName(oOther.m_strName), m_ulId(oOther.m_ulId),
      m_poData(std::make_unique<DataS>(*oOther.m_poData)), m_fnTriangleSource(oOther.m_fnTriangleSource)
{
}

DtmC& DtmC::operator=(const DtmC& oOther)
{
    if (this != &oOther)
    {
        m_strName = oOther.m_strName;
        m_ulId = oOther.m_ulId;
        *m_poData = *oOther.m_poData;
        m_fnTriangleSource = oOther.m_fnTriangleSource;
    }
    return *this;
}

// Runs the pending source at most once; const queries call it, hence the const_cast.
void DtmC::TakeTriangles() const
{
    if (!m_fnTriangleSource)
    {
        return;
    }
    // Dropped first: the source adds its triangles through AddTriangle.
    const TriangleSourceT fnSource = std::move(m_fnTriangleSource);
    // AddTriangle calls back into this method, so a source still set here would be started again
    // without end.
    m_fnTriangleSource = nullptr;
    fnSource(const_cast<DtmC&>(*this));
}

DtmC::~DtmC() = default;

// Pending triangles are taken first, so a triangle added by hand is numbered after them. Returns
// false, adding nothing, for an unusable triangle.
bool DtmC::AddTriangle(const GMP::Point3DC& oA, const GMP::Point3DC& oB, const GMP::Point3DC& oC)
{
    TakeTriangles();
    for (const GMP::Point3DC* poP : {&oA, &oB, &oC})
    {
        if (poP->IsEmpty() || !poP->HasHeight())
        {
            return false;
        }
    }
    // Twice the signed plan area. Zero means a vertical or collapsed triangle, which has no single
    // height at a plan point; ComputeHeight later divides by this same quantity.
    const double dCross = (oB.GetX() - oA.GetX()) * (oC.GetY() - oA.GetY()) - (oB.GetY() - oA.GetY()) * (oC.GetX() - oA.GetX());
    if (dCross == 0.0)
    {
        return false;
    }
    m_poData->vecTriangles.push_back({CornerS{oA.GetX(), oA.GetY(), oA.GetZ()}, CornerS{oB.GetX(), oB.GetY(), oB.GetZ()},
                                      CornerS{oC.GetX(), oC.GetY(), oC.GetZ()}});
    m_poData->bIndexed = false;
    m_poData->nLastTriangle = -1;
    return true;
}

size_t DtmC::GetTriangleCount() const
{
    TakeTriangles();
    return m_poData->vecTriangles.size();
}

// A pending source is dropped without being run; otherwise its triangles would reappear at the
// next query.
void DtmC::Clear()
{
    m_fnTriangleSource = nullptr;
    m_poData->vecTriangles.clear();
    m_poData->bIndexed = false;
    m_poData->nLastTriangle = -1;
}

long DtmC::FindTriangle(double dX, double dY) const
{
    TakeTriangles();
    const DataS& oData = *m_poData;
    // Neighbouring queries often hit the same triangle, and this test needs no index. It also
    // means the previous triangle wins where triangles overlap.
    if (oData.nLastTriangle >= 0 && oData.Contains(static_cast<size_t>(oData.nLastTriangle), dX, dY))
    {
        return oData.nLastTriangle;
    }
    if (!oData.bIndexed)
    {
        oData.BuildIndex();
    }
    // Rounding down rather than towards zero turns an offset of -0.5 cells into -1, so the point
    // is refused instead of falling into column 0.
    const long nCol = UTL::ToIntegerClamped<long>(std::floor((dX - oData.dMinX) / oData.dCell));
    const long nRow = UTL::ToIntegerClamped<long>(std::floor((dY - oData.dMinY) / oData.dCell));
    // An empty model has no cell starts, so it must leave before they are read.
    if (oData.vecTriangles.empty() || nCol < 0 || nRow < 0 || nCol >= oData.nColumns || nRow >= oData.nRows)
    {
        return -1;
    }
    const size_t nCell = static_cast<size_t>(nRow * oData.nColumns + nCol);
    for (std::uint32_t i = oData.vecCellStart[nCell]; i < oData.vecCellStart[nCell + 1]; ++i)
    {
        if (oData.Contains(oData.vecCellTriangles[i], dX, dY))
        {
            return oData.vecCellTriangles[i];
        }
    }
    return -1;
}

bool DtmC::ComputeHeight(const GMP::Point3DC& oPoint, DtmHeightResultC& oResult) const
{
    oResult.Reset();
    const long nTriangle = oPoint.IsEmpty() ? -1 : FindTriangle(oPoint.GetX(), oPoint.GetY());
    // A miss is stored as well, so GetLastTriangle fails after it instead of returning an older
    // triangle.
    m_poData->nLastTriangle = nTriangle;
    if (nTriangle < 0)
    {
        return false;
    }
    const CompactTriangleT& oT = m_poData->vecTriangles[static_cast<size_t>(nTriangle)];
    double dA = 0.0, dB = 0.0, dC = 0.0;
    Weights(oT, oPoint.GetX(), oPoint.GetY(), dA, dB, dC);
    // With the weights 0.5, 0.2, 0.3 and corner heights 100, 110, 120 the height is 50 + 22 + 36 =
    // 108.
    const double dHeight = dA * oT[0].GetZ() + dB * oT[1].GetZ() + dC * oT[2].GetZ();
    // The plane's gradient (dz/dx, dz/dy); the surface falls against it.
    const double dX1 = oT[1].GetX() - oT[0].GetX(), dY1 = oT[1].GetY() - oT[0].GetY(), dZ1 = oT[1].GetZ() - oT[0].GetZ();
    const double dX2 = oT[2].GetX() - oT[0].GetX(), dY2 = oT[2].GetY() - oT[0].GetY(), dZ2 = oT[2].GetZ() - oT[0].GetZ();
    const double dDet = dX1 * dY2 - dX2 * dY1;
    const double dGx = (dZ1 * dY2 - dZ2 * dY1) / dDet;
    const double dGy = (dX1 * dZ2 - dX2 * dZ1) / dDet;
    const double dRatio = std::hypot(dGx, dGy);
    ValueC oDirection;
    // A level triangle has no fall direction: the direction stays invalid while the ratio is a
    // valid 0.
    if (dRatio > 0.0)
    {
        // Both components are negated to point downhill. A gradient of (1, 2) gives about -2.034,
        // brought to 4.249 by the full turn.
        double dFlow = std::atan2(-dGy, -dGx);
        oDirection = ValueC(dFlow < 0.0 ? dFlow + 2.0 * std::numbers::pi : dFlow);
    }
    oResult.Set(ValueC(dHeight), oDirection, ValueC(dRatio));
    return true;
}

bool DtmC::IsPointOnModel(const GMP::Point3DC& oPoint) const
{
    return !oPoint.IsEmpty() && FindTriangle(oPoint.GetX(), oPoint.GetY()) >= 0;
}

bool DtmC::GetLastTriangle(TriangleT& oTriangle) const
{
    TakeTriangles();
    if (m_poData->nLastTriangle < 0)
    {
        oTriangle = TriangleT();
        return false;
    }
    const CompactTriangleT& oT = m_poData->vecTriangles[static_cast<size_t>(m_poData->nLastTriangle)];
    for (size_t i = 0; i < 3; ++i)
    {
        oTriangle[i] = GMP::Point3DC(oT[i].dX, oT[i].dY, oT[i].dZ);
    }
    return true;
}
} // namespace KRT

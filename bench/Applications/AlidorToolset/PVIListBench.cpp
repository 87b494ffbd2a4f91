// The PVI list of a long profile: built into elements from 1000 PVIs with parabolas and
// circular curves in turn beside making the same elements with the geometry constructors in
// a plain loop; and the list read from a profile of 3000 elements beside a plain loop over
// their types and PVIs, in turns in one run. The surveyor waits for both on opening the list
// and on every page change.
#include "CVE_EditorModel.h"
#include "CVE_PIList.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GTK_Reference2D.h"
#include "ListReadingInTurns.h"
#include <benchmark/benchmark.h>
#include <memory>

namespace
{
constexpr double STEP = 200.0;
constexpr double RADIUS = 3000.0;
constexpr double LENGTH = 80.0;

GMP::Point3DC PVIAt(int i)
{
    return GMP::Point3DC(STEP * i, i % 2 == 0 ? 50.0 : 54.0);
}

// A zigzag of PVIs, every inner one with a parabola or a circular curve in turn.
struct ListS
{
    explicit ListS(int nCount)
    {
        oModel.m_pAlignmentCopy = std::make_unique<GTK::GtkReference2DC>(4, true);
        poList = std::make_unique<CVE::PIListIteratorC>(&oModel);
        for (int i = 0; i < nCount; ++i)
        {
            auto* poRow = new CVE::PIRowDataC;
            poRow->m_dChainage = PVIAt(i).GetX();
            poRow->m_dElevation = PVIAt(i).GetY();
            if (i > 0 && i + 1 < nCount)
            {
                const bool bParabola = i % 2 == 0;
                poRow->m_eType = bParabola ? CVE::PIE_Parabola : CVE::PIE_Curve;
                poRow->m_eMethod = bParabola ? CVE::PIM_Length : CVE::PIM_Radius;
                poRow->m_dLength = LENGTH;
                poRow->m_dRadius = RADIUS;
            }
            poList->InsertRow(poRow);
        }
    }
    CVE::CVEditorModelC oModel;
    std::unique_ptr<CVE::PIListIteratorC> poList;
};

void BM_BuildFromPVIs(benchmark::State& oState)
{
    ListS oList(1000);
    for (auto _ : oState)
    {
        CVE::PIListResultC oResult;
        oList.poList->BuildAlignment(oResult);
        if (oResult.m_eResult != CVE::PIListResultC::RES_Ok)
        {
            oState.SkipWithError("the list did not build");
            break;
        }
    }
    oState.counters["elements"] = static_cast<double>(oList.oModel.m_pAlignmentCopy->GetSegmentCount());
}
BENCHMARK(BM_BuildFromPVIs)->Unit(benchmark::kMillisecond);

// The same curves made between the same grade lines and appended with the lines between
// them in a plain loop.
void BM_BuildFromPVIsPlainLoop(benchmark::State& oState)
{
    for (auto _ : oState)
    {
        GTK::GtkReference2DC oProfile(4, true);
        GMP::Point3DC oEnd = PVIAt(0);
        for (int i = 1; i < 999; ++i)
        {
            std::unique_ptr<GMP::SegmentC> poCurve;
            if (i % 2 == 0)
            {
                auto poParabola = std::make_unique<GMP::Parabola2C>();
                poParabola->Create(PVIAt(i - 1), PVIAt(i), PVIAt(i + 1), LENGTH);
                poCurve = std::move(poParabola);
            }
            else
            {
                auto poArc = std::make_unique<GMP::CircularArcC>();
                poArc->Create(PVIAt(i - 1), PVIAt(i), PVIAt(i + 1), RADIUS);
                poCurve = std::move(poArc);
            }
            const GMP::LineC oLine(oEnd, poCurve->GetStartPoint());
            oProfile.AppendSegment(&oLine);
            oProfile.AppendSegment(poCurve.get());
            oEnd = poCurve->GetEndPoint();
        }
        const GMP::LineC oLast(oEnd, PVIAt(999));
        oProfile.AppendSegment(&oLast);
        benchmark::DoNotOptimize(oProfile.GetSegmentCount());
    }
}
BENCHMARK(BM_BuildFromPVIsPlainLoop)->Unit(benchmark::kMillisecond);

// A plain loop over the elements' types and PVIs: what reading the rows cannot do without.
double PlainTypesAndPVIs(const GTK::GtkReference2DC& oProfile)
{
    double dSum = 0.0;
    for (std::uint32_t i = 0; i < oProfile.GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poElement = oProfile.GetSegment(i);
        if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poElement))
        {
            dSum += poArc->GetPI().GetX();
        }
        else if (const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(poElement))
        {
            dSum += poParabola->GetPVI().GetX();
        }
        dSum += static_cast<double>(poElement->GetGeometryType());
    }
    return dSum;
}

// 1500 curves with a grade line before each: 3001 elements read into their PVI rows, in
// turns with the plain loop over the same elements (goal: within 3x).
void BM_ReadPVIs(benchmark::State& oState)
{
    ListS oList(1502);
    ReadRowsInTurns(oState, oList, PlainTypesAndPVIs);
}
BENCHMARK(BM_ReadPVIs)->Unit(benchmark::kMillisecond);

void BM_ReadPVIsPlainLoop(benchmark::State& oState)
{
    ListS oList(1502);
    CVE::PIListResultC oResult;
    oList.poList->BuildAlignment(oResult);
    const GTK::GtkReference2DC& oProfile = *oList.oModel.m_pAlignmentCopy;
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(PlainTypesAndPVIs(oProfile));
    }
}
BENCHMARK(BM_ReadPVIsPlainLoop)->Unit(benchmark::kMillisecond);
} // namespace

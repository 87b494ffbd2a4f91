// The PI list of a long plan: built into elements from 1000 PIs with clothoid-arc-clothoid
// sets beside making the same elements with the geometry constructors in a plain loop; and
// the list read from a plan of 3000 elements beside a plain loop over their types and PIs,
// in turns in one run.
// The surveyor waits for both on opening the list and on every page change.
#include "CVE_EditorModel.h"
#include "CVE_PIList.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "GMP/UndefinedValue.h"
#include "GTK_Reference2D.h"
#include "ListReadingInTurns.h"
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace
{
constexpr double RADIUS = 100.0;
constexpr double SPIRAL = 40.0;

// A zigzag of PIs, every inner one with a clothoid-arc-clothoid set.
void FillList(CVE::PIListIteratorC& oList, int nCount)
{
    oList.DeleteAllRows();
    for (int i = 0; i < nCount; ++i)
    {
        auto* poRow = new CVE::PIRowDataC;
        poRow->m_dEasting = 300.0 * i;
        poRow->m_dNorthing = i % 2 == 0 ? 0.0 : 200.0;
        if (i > 0 && i + 1 < nCount)
        {
            poRow->m_eType = CVE::PIE_ClothoidCurveClothoid;
            poRow->m_dRadius = RADIUS;
            poRow->m_dLengthIn = SPIRAL;
            poRow->m_dLengthOut = SPIRAL;
        }
        oList.InsertRow(poRow);
    }
}

struct ListS
{
    ListS(int nCount)
    {
        oModel.m_pAlignmentCopy = std::make_unique<GTK::GtkReference2DC>(4, false);
        poList = std::make_unique<CVE::PIListIteratorC>(&oModel);
        FillList(*poList, nCount);
    }
    CVE::CVEditorModelC oModel;
    std::unique_ptr<CVE::PIListIteratorC> poList;
};

void BM_BuildFromPIs(benchmark::State& oState)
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
BENCHMARK(BM_BuildFromPIs)->Unit(benchmark::kMillisecond);

// The same number of elements made and appended in a plain loop, each set from where the
// last one ended.
void BM_BuildFromPIsPlainLoop(benchmark::State& oState)
{
    for (auto _ : oState)
    {
        GTK::GtkReference2DC oPlan(4, false);
        GMP::Point3DC oEnd(0.0, 0.0);
        double dDirection = 0.5;
        for (int i = 0; i < 998; ++i)
        {
            const bool bClockwise = i % 2 == 0;
            GMP::LineC oLine;
            GMP::ClothoidC oEntry;
            GMP::CircularArcC oArc;
            GMP::ClothoidC oExit;
            oLine.Create(oEnd, dDirection, 150.0);
            oEntry.Create(oLine.GetEndPoint(), oLine.GetToDir(), GMP::UNDEFINED_DOUBLE, RADIUS, SPIRAL, bClockwise);
            oArc.Create(oEntry.GetEndPoint(), oEntry.GetToDir(), RADIUS, 60.0, bClockwise);
            oExit.Create(oArc.GetEndPoint(), oArc.GetToDir(), RADIUS, GMP::UNDEFINED_DOUBLE, SPIRAL, bClockwise);
            for (const GMP::SegmentC* poElement : {static_cast<const GMP::SegmentC*>(&oLine),
                                                   static_cast<const GMP::SegmentC*>(&oEntry),
                                                   static_cast<const GMP::SegmentC*>(&oArc),
                                                   static_cast<const GMP::SegmentC*>(&oExit)})
            {
                oPlan.AppendSegment(poElement);
            }
            oEnd = oExit.GetEndPoint();
            dDirection = oExit.GetToDir();
        }
        benchmark::DoNotOptimize(oPlan.GetSegmentCount());
    }
}
BENCHMARK(BM_BuildFromPIsPlainLoop)->Unit(benchmark::kMillisecond);

// A plain loop over the elements' types and PIs: what reading the rows cannot do without.
double PlainTypesAndPIs(const GTK::GtkReference2DC& oPlan)
{
    double dSum = 0.0;
    for (std::uint32_t i = 0; i < oPlan.GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poElement = oPlan.GetSegment(i);
        if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poElement))
        {
            dSum += poArc->GetPI().GetX();
        }
        else if (const auto* poTransition = dynamic_cast<const GMP::TransitionCurveC*>(poElement))
        {
            dSum += poTransition->GetPI().GetX();
        }
        dSum += static_cast<double>(poElement->GetGeometryType());
    }
    return dSum;
}

// 750 sets of four elements: 3000 elements read into their PI rows, in turns with the plain
// loop over the same elements (goal: within 3x).
void BM_ReadPIs(benchmark::State& oState)
{
    ListS oList(752);
    ReadRowsInTurns(oState, oList, PlainTypesAndPIs);
}
BENCHMARK(BM_ReadPIs)->Unit(benchmark::kMillisecond);
} // namespace

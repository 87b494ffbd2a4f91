// One step of the segment data (F3 on the element page) along a line of 5000 elements,
// beside the two evaluations at the element's ends that the step itself has to make.
#include "ProjectionAlignment.h"
#include "CV_Crosssection.h"
#include "CV_Layer.h"
#include "CV_ViewDataModel.h"
#include "CV_ViewSegDataModel.h"

#include "GMP/LineC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace
{
constexpr int ELEMENTS = 5000;
constexpr double LENGTH = 10000.0;
constexpr std::uint32_t CL_ID = 1;
constexpr std::uint32_t LINE_ID = 2;

GMP::RefCountPtrC<KRT::StringlineC> Line(std::uint32_t ulId, const char* pszName)
{
    GMP::RefCountPtrC<KRT::StringlineC> spLine = new KRT::StringlineC;
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName(pszName);
    BuildProjectionAlignment(*spLine, ELEMENTS, LENGTH);
    return spLine;
}

// The view data of a layer whose centreline and line are the long alignment, with the
// selected line's node in the section normal to it at its first element: the line beside
// the centreline, whose chainages are projections onto it, or the centreline itself.
struct SegmentRigS
{
    explicit SegmentRigS(std::uint32_t ulSelected) : ulSelectedId(ulSelected)
    {
        spLayer = new CV::RoadLayerC;
        spCentreline = Line(CL_ID, "CL");
        spLine = Line(LINE_ID, "L");
        spLayer->AddStringline(spCentreline);
        spLayer->AddStringline(spLine);
        spLayer->SetCentrelineId(CL_ID);
        spLayer->SetCentreline(CV::ElementIdentityC(CL_ID, CV::ElementIdentityC::SD_RoadJob));
        oLayers.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        spViewData = new CV::ViewDataModelC;
        spViewData->SetLayerCollection(&oLayers);
        bReady = AddSection(0.5);
        spViewData->SetSelectedLineId(ulSelectedId);
    }

    const GMP::RefCountPtrC<KRT::StringlineC>& Selected() const { return ulSelectedId == CL_ID ? spCentreline : spLine; }

    bool AddSection(double dDistance)
    {
        const GMP::RefCountPtrC<KRT::StringlineC>& spSelected = Selected();
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAhead;
        if (!spSelected->ComputeAtDistance(dDistance, 0.0, 0.0, spAt) ||
            !spSelected->ComputeAtDistance(dDistance + 0.01, 0.0, 0.0, spAhead))
        {
            return false;
        }
        const GMP::Point3DC& oAt = spAt->GetPoint();
        const GMP::Point3DC& oAhead = spAhead->GetPoint();
        const double dNormal = std::atan2(oAhead.GetY() - oAt.GetY(), oAhead.GetX() - oAt.GetX()) - 0.5 * M_PI;
        const GMP::Point3DC oLeft(oAt.GetX() - 50.0 * std::cos(dNormal), oAt.GetY() - 50.0 * std::sin(dNormal));
        GMP::LineC oNormal;
        oNormal.Create(oLeft, dNormal, 100.0);
        KRT::InfoCollectionT oInfos;
        KRT::IntersectCollectionT oCrossings;
        GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
        if (spSelected->Intersect(oNormal, oInfos, oCrossings) < 1 || !oCrossings.GetItem(0, spCrossing))
        {
            return false;
        }
        GMP::RefCountPtrC<CV::CrossSectionC> spSection = new CV::CrossSectionC;
        spSection->AddNode(new CV::CrossSectionNodeC(spSelected.Get(), spCrossing.Get(), 0));
        spViewData->GetCrossSectionCollection().AddItem(spSection);
        return true;
    }

    GMP::RefCountPtrC<CV::RoadLayerC> spLayer;
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    GMP::RefCountPtrC<KRT::StringlineC> spLine;
    KRT::LayerCollectionT oLayers;
    GMP::RefCountPtrC<CV::ViewDataModelC> spViewData;
    std::uint32_t ulSelectedId;
    bool bReady = false;
};

SegmentRigS& Rig(std::uint32_t ulSelected = LINE_ID)
{
    static SegmentRigS s_oBeside(LINE_ID);
    static SegmentRigS s_oCentreline(CL_ID);
    return ulSelected == CL_ID ? s_oCentreline : s_oBeside;
}

// F3 on the plan page, turning back with F2 at the line's end.
void BM_SegmentStep(benchmark::State& oState)
{
    if (!Rig().bReady)
    {
        oState.SkipWithError("the line's section did not form");
        return;
    }
    CV::ViewSegDataModelC oModel(Rig().spViewData.Get());
    bool bForward = true;
    size_t nSteps = 0;
    for (auto _ : oState)
    {
        if (!(bForward ? oModel.NextElement(0) : oModel.PrevElement(0)))
        {
            bForward = !bForward;
        }
        else
        {
            ++nSteps;
        }
    }
    oState.counters["steps"] = static_cast<double>(nSteps);
}
BENCHMARK(BM_SegmentStep)->Unit(benchmark::kMicrosecond);

// The step's own work: the line evaluated just inside both ends of an element.
void EvaluateElementEnds(const KRT::StringlineC& oLine, int nElement)
{
    const double dElement = LENGTH / ELEMENTS;
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spStart;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spEnd;
    oLine.ComputeAtDistance(nElement * dElement + 1e-6, 0.0, 0.0, spInfo, spStart);
    oLine.ComputeAtDistance((nElement + 1) * dElement - 1e-6, 0.0, 0.0, spInfo, spEnd);
    benchmark::DoNotOptimize(spEnd.Get());
}

void BM_SegmentStepEvaluations(benchmark::State& oState)
{
    const KRT::StringlineC& oLine = *Rig().spLine;
    int nElement = 0;
    for (auto _ : oState)
    {
        EvaluateElementEnds(oLine, nElement);
        nElement = (nElement + 1) % ELEMENTS;
    }
}
BENCHMARK(BM_SegmentStepEvaluations)->Unit(benchmark::kMicrosecond);

// The two side by side in one run, in turns of 1000 steps and 1000 element evaluations, so
// that a busy machine slows both alike.
void RunStepBesideEvaluations(benchmark::State& oState, std::uint32_t ulSelected)
{
    if (!Rig(ulSelected).bReady)
    {
        oState.SkipWithError("the line's section did not form");
        return;
    }
    constexpr int nTurn = 1000;
    using ClockT = std::chrono::steady_clock;
    CV::ViewSegDataModelC oModel(Rig(ulSelected).spViewData.Get());
    const KRT::StringlineC& oLine = *Rig(ulSelected).Selected();
    bool bForward = true;
    int nElement = 0;
    ClockT::duration oSteps{};
    ClockT::duration oEvaluations{};
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        for (int n = 0; n < nTurn; ++n)
        {
            if (!(bForward ? oModel.NextElement(0) : oModel.PrevElement(0)))
            {
                bForward = !bForward;
            }
        }
        const ClockT::time_point oMiddle = ClockT::now();
        for (int n = 0; n < nTurn; ++n)
        {
            EvaluateElementEnds(oLine, nElement);
            nElement = (nElement + 1) % ELEMENTS;
        }
        oEvaluations += ClockT::now() - oMiddle;
        oSteps += oMiddle - oStart;
    }
    const double dCount = static_cast<double>(oState.iterations()) * nTurn;
    const double dStep = std::chrono::duration<double, std::micro>(oSteps).count() / dCount;
    const double dEvaluations = std::chrono::duration<double, std::micro>(oEvaluations).count() / dCount;
    oState.counters["step_us"] = dStep;
    oState.counters["evaluations_us"] = dEvaluations;
    oState.counters["ratio"] = dStep / dEvaluations;
}

void BM_SegmentStepBesideEvaluations(benchmark::State& oState) { RunStepBesideEvaluations(oState, LINE_ID); }
BENCHMARK(BM_SegmentStepBesideEvaluations)->Unit(benchmark::kMillisecond);
// The same step on the centreline, whose chainage is its own running distance.
void BM_SegmentStepOnCentrelineBesideEvaluations(benchmark::State& oState) { RunStepBesideEvaluations(oState, CL_ID); }
BENCHMARK(BM_SegmentStepOnCentrelineBesideEvaluations)->Unit(benchmark::kMillisecond);
} // namespace

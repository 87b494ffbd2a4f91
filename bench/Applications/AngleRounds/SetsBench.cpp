// The sets model at its limits: 200 targets in 200 sets. The result view recomputes after
// every switch, and the remeasure walk crosses every set to find what is missing. The
// results go into a job: both quantities replaced (120,000 residual records at the limits,
// one durable commit per quantity), and a point computed for every target. A group of 200
// points is stored, read back and takes the targets' settings, and the map draws the
// directions to 200 targets. The reduction of 200 sets to 50 targets beside a plain loop over
// the same observations (counters in microseconds).
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/DateTime.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "SOA_ConfigModel.h"
#include "SOA_DefMonitTimerDialogC.h"
#include "SOA_MapViewController.h"
#include "SOA_PointListDynCtrlC.h"
#include "SOA_PointsFromJobControllerC.h"
#include "SOA_PointListModel.h"
#include "SOA_ResultDynList.h"
#include "SOA_SetsSurveyController.h"
#include "TBL/StationSetupC.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "TPI/MeasDataC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <vector>

namespace
{
constexpr unsigned short TARGETS = SOA::unMAX_TARGETS;
constexpr unsigned short SETS = SOA::unMAX_SETS;

// Every step of the measuring order is logged; the benchmark prints only its times.
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);

// A model with every target measured in every set, with distances to every other target.
class FullModelC
{
public:
    explicit FullModelC(int eMethod, unsigned short unTargets = TARGETS, unsigned short unSets = SETS)
        : m_poConfig(new SOA::ConfigModelC()), m_poModel(new SOA::SetsModelC(m_poConfig)), m_unTargets(unTargets)
    {
        m_poModel->AddRef();
        m_poConfig->m_eMeasMethod = eMethod;
        for (unsigned short t = 1; t <= unTargets; ++t)
        {
            m_poModel->GetLearningTarget().m_strPointId = StringC::Format(L"T%u", t);
            m_poModel->AddTarget();
            Feed();
        }
        m_poModel->SetLearning(false);
        Feed();
        m_poModel->SetSetsToMeasure(unSets);
        while (m_poModel->AddSet())
        {
            Feed();
        }
    }
    ~FullModelC() { m_poModel->Release(); }
    FullModelC(const FullModelC&) = delete;
    FullModelC& operator=(const FullModelC&) = delete;

    SOA::SetsModelC& Model() { return *m_poModel; }
    // Measures what the order asks for; each observation lacking from the set gaps skipped.
    void Feed(const std::vector<bool>* pvGaps = nullptr)
    {
        const SOA::NextTargetS& oNext = m_poModel->GetNextTarget();
        while (oNext.m_bValid)
        {
            const size_t nIndex = static_cast<size_t>(oNext.m_unSetNumber - 1) * m_unTargets + oNext.m_unTargetNumber - 1;
            if (pvGaps != nullptr && (*pvGaps)[nIndex])
            {
                m_poModel->SkipTarget();
                continue;
            }
            double dHz = 0.01 * oNext.m_unTargetNumber + 0.001 * oNext.m_unSetNumber + 1e-6 * m_oNoise(m_oRandom);
            double dV = 1.5 + 1e-6 * m_oNoise(m_oRandom);
            TPI::MeasDataC::ConvertToFace(dHz, dV, oNext.m_eFace);
            TPI::MeasDataC oRecord;
            oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
            oRecord.m_dHz = dHz;
            oRecord.m_dV = dV;
            if (oNext.m_unTargetNumber % 2 == 1)
            {
                oRecord.m_unFlags = TPI::MeasDataC::FLAG_Distance;
                oRecord.m_dSlopeDistance = 10.0 * oNext.m_unTargetNumber + 0.001 * m_oNoise(m_oRandom);
            }
            m_poModel->AddMeasurement(oRecord, true);
        }
    }

private:
    SOA::ConfigModelC* m_poConfig;
    SOA::SetsModelC* m_poModel;
    unsigned short m_unTargets;
    std::mt19937 m_oRandom{7};
    std::normal_distribution<double> m_oNoise{0.0, 1.0};
};

void BM_CalculateAnglesThenDistances(benchmark::State& oState)
{
    TPI::SimulatedInstrumentC::Instance().Reset();
    FullModelC oFull(static_cast<int>(oState.range(0)));
    SOA::SetsModelC& oModel = oFull.Model();
    for (unsigned short n = 7; n <= SETS; n += 23)
    {
        oModel.SetRemoved(true, SOA::LIST_Set, n);
    }
    for (unsigned short n = 5; n <= TARGETS; n += 31)
    {
        oModel.SetRemoved(true, SOA::LIST_Target, n);
    }
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(oModel.Calculate(SOA::CALC_Angle));
        benchmark::DoNotOptimize(oModel.Calculate(SOA::CALC_Distance));
    }
}
BENCHMARK(BM_CalculateAnglesThenDistances)->Arg(SOA::MM_A1A2B2B1)->Arg(SOA::MM_A1B1C1D1)->Unit(benchmark::kMillisecond);

// The reduction of 200 sets to 50 targets, angles then distances, beside a plain loop over the
// same observations copied into one array, as the reduction works: the angles' pass (each
// target's directions reduced to the set's reference and turned to the first, their means and
// the zenith angles', then each set's residuals freed from its orientation and squared), and
// the distances' pass (their means and squared residuals).
struct PlainObservationS
{
    double dHz;
    double dV;
    double dSlope;
    double dHorizontal;
    double dHeight;
};

// A direction reduced to a set's reference lies within a turn of the range it belongs in, so
// one comparison and one subtraction fold it there.
double FoldIntoTurn(double dAngle)
{
    constexpr double TURN = 2.0 * std::numbers::pi;
    dAngle += dAngle < 0.0 ? TURN : 0.0;
    return dAngle >= TURN ? dAngle - TURN : dAngle;
}

double FoldAboutZero(double dAngle)
{
    constexpr double TURN = 2.0 * std::numbers::pi;
    dAngle -= dAngle > std::numbers::pi ? TURN : 0.0;
    return dAngle < -std::numbers::pi ? dAngle + TURN : dAngle;
}

double PlainAngles(const std::vector<PlainObservationS>& vecObservations, const std::vector<double>& vecReferences,
                   size_t nTargets)
{
    const size_t nSets = vecReferences.size();
    const double dPi = std::numbers::pi;
    std::vector<double> vecMeans(nTargets);
    std::vector<double> vecZenith(nTargets);
    for (size_t t = 0; t < nTargets; ++t)
    {
        const PlainObservationS* pRow = &vecObservations[t * nSets];
        const double dFirst = FoldIntoTurn(pRow[0].dHz - vecReferences[0]);
        double dR = 0.0, dV = 0.0;
        for (size_t s = 0; s < nSets; ++s)
        {
            double r = pRow[s].dHz - vecReferences[s];
            r += std::fabs(r - dFirst) > dPi ? (r < dFirst ? 2.0 * dPi : -2.0 * dPi) : 0.0;
            dR += r;
            dV += pRow[s].dV;
        }
        vecMeans[t] = FoldIntoTurn(dR / static_cast<double>(nSets));
        vecZenith[t] = dV / static_cast<double>(nSets);
    }
    double dSquares = 0.0;
    std::vector<double> vecResiduals(nTargets);
    for (size_t s = 0; s < nSets; ++s)
    {
        double dOrientation = 0.0;
        for (size_t t = 0; t < nTargets; ++t)
        {
            const double r = FoldAboutZero(vecMeans[t] - (vecObservations[t * nSets + s].dHz - vecReferences[s]));
            vecResiduals[t] = r;
            dOrientation += r;
            const double v = vecZenith[t] - vecObservations[t * nSets + s].dV;
            dSquares += v * v;
        }
        for (size_t t = 0; t < nTargets; ++t)
        {
            const double c = vecResiduals[t] - dOrientation / static_cast<double>(nTargets);
            dSquares += c * c;
        }
    }
    return dSquares;
}

double PlainDistances(const std::vector<PlainObservationS>& vecObservations, size_t nTargets, size_t nSets)
{
    double dSquares = 0.0;
    for (size_t t = 0; t < nTargets; ++t)
    {
        const PlainObservationS* pRow = &vecObservations[t * nSets];
        double dS = 0.0, dHd = 0.0, dDh = 0.0;
        for (size_t s = 0; s < nSets; ++s)
        {
            dS += pRow[s].dSlope;
            dHd += pRow[s].dHorizontal;
            dDh += pRow[s].dHeight;
        }
        const double n = static_cast<double>(nSets);
        for (size_t s = 0; s < nSets; ++s)
        {
            const double d = dS / n - pRow[s].dSlope;
            dSquares += d * d + std::fabs(dHd / n - pRow[s].dHorizontal) + std::fabs(dDh / n - pRow[s].dHeight);
        }
    }
    return dSquares;
}

void BM_ReduceSetsBesidePlainLoop(benchmark::State& oState)
{
    constexpr unsigned short REDUCED_TARGETS = 50;
    TPI::SimulatedInstrumentC::Instance().Reset();
    FullModelC oFull(SOA::MM_A1A2B2B1, REDUCED_TARGETS, SETS);
    SOA::SetsModelC& oModel = oFull.Model();
    std::vector<PlainObservationS> vecObservations;
    std::vector<double> vecReferences(SETS);
    for (unsigned short t = 1; t <= REDUCED_TARGETS; ++t)
    {
        for (unsigned short s = 1; s <= SETS; ++s)
        {
            SOA::MeasInfoS oMeas;
            oModel.GetMeasurement(oMeas, t, s);
            vecObservations.push_back(
                {oMeas.m_dHorizAngle, oMeas.m_dVertAngle, oMeas.m_dSlopeDist, oMeas.m_dHorizDist, oMeas.m_dHeightDiff});
            if (t == 1)
            {
                vecReferences[s - 1] = oMeas.m_dHorizAngle;
            }
        }
    }
    double dOursUs = 0.0;
    double dPlainUs = 0.0;
    bool bReduced = true;
    for (auto _ : oState)
    {
        const auto tStart = std::chrono::steady_clock::now();
        bReduced = oModel.Calculate(SOA::CALC_Angle) && oModel.Calculate(SOA::CALC_Distance) && bReduced;
        const auto tOurs = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(PlainAngles(vecObservations, vecReferences, REDUCED_TARGETS));
        benchmark::DoNotOptimize(PlainDistances(vecObservations, REDUCED_TARGETS, SETS));
        const auto tPlain = std::chrono::steady_clock::now();
        dOursUs += std::chrono::duration<double, std::micro>(tOurs - tStart).count();
        dPlainUs += std::chrono::duration<double, std::micro>(tPlain - tOurs).count();
    }
    if (!bReduced)
    {
        oState.SkipWithError("the sets were not reduced");
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours"] = dOursUs / dRuns;
    oState.counters["reference"] = dPlainUs / dRuns;
    oState.counters["ratio"] = dPlainUs > 0.0 ? dOursUs / dPlainUs : 0.0;
}
BENCHMARK(BM_ReduceSetsBesidePlainLoop)->Unit(benchmark::kMicrosecond);

void BM_RemeasureWalkOverScatteredGaps(benchmark::State& oState)
{
    TPI::SimulatedInstrumentC::Instance().Reset();
    std::mt19937 oRandom(11);
    std::bernoulli_distribution oGap(0.02);
    std::vector<bool> vGaps(static_cast<size_t>(TARGETS) * SETS);
    for (size_t n = TARGETS; n < vGaps.size(); ++n)
    {
        vGaps[n] = oGap(oRandom);
    }
    for (auto _ : oState)
    {
        oState.PauseTiming();
        FullModelC oFull(SOA::MM_A1A2B1B2);
        SOA::SetsModelC& oModel = oFull.Model();
        // The gaps made afresh: the sets measured again with their observations skipped.
        while (oModel.GetSetCount() > 1)
        {
            oModel.Delete(SOA::LIST_Set, oModel.GetSetCount());
        }
        while (oModel.AddSet())
        {
            oFull.Feed(&vGaps);
        }
        oState.ResumeTiming();
        oModel.RemeasureAllSets(true);
        oFull.Feed();
        benchmark::DoNotOptimize(oModel.AreAllSetCompleted());
    }
}
BENCHMARK(BM_RemeasureWalkOverScatteredGaps)->Unit(benchmark::kMillisecond)->Iterations(3);

// A measurement job in a folder of its own, the current one, with the station set up.
class SetsJobC
{
public:
    SetsJobC() : m_oBench("bench-sets", BenchJobC::F_Framework), m_oJob(m_oBench.OpenJob(L"Bench"))
    {
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, m_oJob);
        TBL::StationSetupC::Apply(StringC(L"ST"), SensorData::PositionC(0, 0, 0, 3, SensorData::PositionC::CK_Grid),
                                  1.5F, 0.0);
    }

    // Every observation of the model on a job point of its own, the first the target's
    // point, written in one transaction.
    void StorePoints(SOA::SetsModelC& oModel)
    {
        oModel.CreateApplSettings();
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        for (unsigned short t = 1; t <= oModel.GetTargetCount(); ++t)
        {
            for (unsigned short s = 1; s <= oModel.GetSetCount(); ++s)
            {
                ODM::DbPointS oPoint;
                oPoint.m_strId = oModel.GetTargetId(t);
                oPoint.m_dEast = 10.0 * t;
                oPoint.m_dHeight = 0.0;
                const unsigned long ulId = m_oJob.StorePoint(oPoint).GetId();
                oModel.SetUniqueId(ulId, t, s);
                if (s == 1)
                {
                    oModel.GetTarget(t)->m_ulUniqueId = ulId;
                }
            }
            oModel.GetTarget(t)->m_bMeasureDist = true;
            oModel.GetTarget(t)->m_bUseDist = true;
        }
        oTransaction.Commit();
    }

    // A group of that many job points of their own, in the order of their ids.
    void FillGroup(SOA::PointsListsModelC& oGroup, unsigned short unPoints)
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        for (unsigned short t = 1; t <= unPoints; ++t)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"T%u", t);
            oPoint.m_dEast = 100.0 * std::cos(0.03 * t);
            oPoint.m_dNorth = 100.0 * std::sin(0.03 * t);
            oPoint.m_dHeight = 0.0;
            oPoint.m_nDimension = 3;
            SOA::PointInfoC oMember;
            oMember.strPointId = oPoint.m_strId;
            oMember.refPoint = m_oJob.StorePoint(oPoint);
            oGroup.GetPoints().push_back(oMember);
        }
        oTransaction.Commit();
    }
    const std::filesystem::path& Dir() const { return m_oBench.GetRoot(); }
    BenchJobC& Bench() { return m_oBench; }

private:
    BenchJobC m_oBench;
    ODM::DbDatabaseC& m_oJob;
};

// Both quantities deleted and stored again, as F1 of the result management does; at the
// limits 200 targets by 200 sets, and a series of field size.
void BM_ReplaceResults(benchmark::State& oState)
{
    TPI::SimulatedInstrumentC::Instance().Reset();
    SetsJobC oJob;
    FullModelC oFull(SOA::MM_A1A2B2B1, static_cast<unsigned short>(oState.range(0)),
                     static_cast<unsigned short>(oState.range(1)));
    SOA::SetsModelC& oModel = oFull.Model();
    oJob.StorePoints(oModel);
    oModel.Calculate(SOA::CALC_Angle);
    oModel.Calculate(SOA::CALC_Distance);
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(oModel.ReplaceAngleResult());
        benchmark::DoNotOptimize(oModel.ReplaceDistResult());
    }
    oState.counters["residuals"] = 3.0 * oState.range(0) * oState.range(1);
}
BENCHMARK(BM_ReplaceResults)->Args({200, 200})->Args({12, 4})->Unit(benchmark::kMillisecond)->Iterations(1);

// F4 in the per-target view of a set: a target switched, the angles computed again and
// the 200 rows filled anew.
void BM_SwitchTargetAndRefill(benchmark::State& oState)
{
    TPI::SimulatedInstrumentC::Instance().Reset();
    FullModelC oFull(SOA::MM_A1A2B2B1);
    SOA::SetsModelC& oModel = oFull.Model();
    oModel.Calculate(SOA::CALC_Angle);
    oModel.SetViewMode(1);
    SOA::ResultDynList oList(&oModel);
    for (short nColumn = 1; nColumn <= 10; ++nColumn)
    {
        oList.AddCol(StringC(L"C"), nColumn);
    }
    bool bUse = false;
    for (auto _ : oState)
    {
        oModel.SetAngleUse(bUse, SOA::LIST_Target, 100);
        bUse = !bUse;
        benchmark::DoNotOptimize(oModel.Calculate(SOA::CALC_Angle));
        oList.Refresh(true);
    }
    oState.counters["rows"] = static_cast<double>(oList.GetRowCount());
}
BENCHMARK(BM_SwitchTargetAndRefill)->Unit(benchmark::kMillisecond);

// ComputePoints over 200 targets: a point and its record stored for each of the 100 measured
// with distances.
void BM_ComputePoints(benchmark::State& oState)
{
    TPI::SimulatedInstrumentC::Instance().Reset();
    SetsJobC oJob;
    FullModelC oFull(SOA::MM_A1A2B2B1, TARGETS, 2);
    SOA::SetsModelC& oModel = oFull.Model();
    oJob.StorePoints(oModel);
    oModel.Calculate(SOA::CALC_Angle);
    oModel.Calculate(SOA::CALC_Distance);
    unsigned nRun = 0;
    unsigned short unStored = 0;
    for (auto _ : oState)
    {
        // New ids every run: no point of the run exists yet.
        oModel.SetPointIdAffix(StringC::Format(L"R%u", ++nRun));
        oModel.DeleteComputePointsResult();
        unStored = oModel.ComputePoints();
    }
    oState.counters["points"] = unStored;
}
BENCHMARK(BM_ComputePoints)->Unit(benchmark::kMillisecond);

// A group of 200 points stored as a new group (the group's record and a link with the
// settings of each point, in one transaction), and read back.
void BM_SaveAndLoadList(benchmark::State& oState)
{
    SetsJobC oJob;
    SOA::ConfigModelC* poConfig = new SOA::ConfigModelC();
    poConfig->m_bSortByAngle = false;
    SOA::SetsModelC* poModel = new SOA::SetsModelC(poConfig);
    poModel->AddRef();
    SOA::PointsListsModelC oGroup(poModel);
    oJob.FillGroup(oGroup, TARGETS);
    SOA::PointsListsModelC oRead(poModel);
    unsigned nRun = 0;
    double dSaveMs = 0.0;
    double dLoadMs = 0.0;
    for (auto _ : oState)
    {
        oGroup.GetListInfo().strName = StringC::Format(L"G%u", ++nRun);
        const auto tStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(oGroup.SaveList(false));
        const auto tSaved = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(oRead.LoadList(oGroup.GetListRef()));
        const auto tLoaded = std::chrono::steady_clock::now();
        dSaveMs += std::chrono::duration<double, std::milli>(tSaved - tStart).count();
        dLoadMs += std::chrono::duration<double, std::milli>(tLoaded - tSaved).count();
    }
    oState.counters["save_ms"] = dSaveMs / static_cast<double>(nRun);
    oState.counters["load_ms"] = dLoadMs / static_cast<double>(nRun);
    oState.counters["points"] = static_cast<double>(oRead.GetPoints().size());
    poModel->Release();
}
BENCHMARK(BM_SaveAndLoadList)->Unit(benchmark::kMillisecond);

// The settings of 200 targets written back into a group of 200 entries when the sets end,
// each target's entry searched from the group's first.
void BM_StoreTargetSettings(benchmark::State& oState)
{
    SetsJobC oJob;
    SOA::ConfigModelC* poConfig = new SOA::ConfigModelC();
    poConfig->m_bSortByAngle = false;
    poConfig->m_bUseLearnedAsSet = false;
    SOA::SetsModelC* poModel = new SOA::SetsModelC(poConfig);
    poModel->AddRef();
    SOA::PointsListsModelC oGroup(poModel);
    oJob.FillGroup(oGroup, TARGETS);
    oGroup.GetListInfo().strName = StringC(L"Bench");
    oGroup.SaveList(false);
    oGroup.TransferToSetsModel();
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(poModel->StoreTargetSettings(oGroup.GetListRef()));
    }
    oState.counters["targets"] = poModel->GetTargetCount();
    poModel->Release();
}
BENCHMARK(BM_StoreTargetSettings)->Unit(benchmark::kMillisecond);

// The map page of the sets survey: the directions of set 1 to 200 targets drawn, and the
// page written as its SVG picture.
void BM_DrawTargets(benchmark::State& oState)
{
    TPI::SimulatedInstrumentC::Instance().Reset();
    SetsJobC oJob;
    FullModelC oFull(SOA::MM_A1A2B2B1, TARGETS, 1);
    // Set 1 measured, the survey standing at the start of set 2.
    oFull.Model().SetSetsToMeasure(2);
    auto* poSurvey = new SOA::SetsSurveyControllerC(&oFull.Model());
    auto* poApplication = new GUI::ApplicationC();
    poApplication->AddController(1, poSurvey, true);
    GUI::AppManagerC::Instance().StartApplication(poApplication, 99090);
    GUI::AppManagerC::Instance().DispatchEvents();
    poSurvey->CancelMeasurement();
    auto* poTabbed = dynamic_cast<GUI::TabbedDialogC*>(poSurvey->GetDialog(SOA::MapViewControllerC::DLG_Tabbed));
    auto* poMap = poTabbed == nullptr ? nullptr
                                      : dynamic_cast<ABL::MapDialogC*>(poTabbed->FindPage(SOA::MapViewControllerC::PAGE_Map));
    if (poMap == nullptr)
    {
        oState.SkipWithError("no map page");
        return;
    }
    size_t nBytes = 0;
    for (auto _ : oState)
    {
        poSurvey->DrawTargets();
        const std::string strSvg = poMap->ToSvg();
        std::ofstream(oJob.Dir() / "map.svg") << strSvg;
        nBytes = strSvg.size();
    }
    oState.counters["kilobytes"] = static_cast<double>(nBytes) / 1024.0;
    const auto* poGraphics = dynamic_cast<const ABL::GraphicsLayerC*>(poMap->GetLayer(SOA::MapViewControllerC::LID_Graphics));
    oState.counters["drawings"] = poGraphics == nullptr ? 0.0 : static_cast<double>(poGraphics->GetDrawingCount());
    GUI::AppManagerC::Instance().DeleteApplications();
}
BENCHMARK(BM_DrawTargets)->Unit(benchmark::kMillisecond);

// The check of a timer whose start lies a year back with an interval of one second: the
// intervals passed are counted one by one, some 3*10^7 of them.
void BM_ValidateTimer(benchmark::State& oState)
{
    SOA::ConfigModelC* poConfig = new SOA::ConfigModelC();
    SOA::SetsModelC* poModel = new SOA::SetsModelC(poConfig);
    poModel->AddRef();
    SOA::PointsListsModelC* poGroup = new SOA::PointsListsModelC(poModel);
    poGroup->AddRef();
    GUI::AppManagerC::Instance().SetModalAnswer([](const GUI::MessageDialogC&) { return GUI::KeyC::Parse("F6"); });
    {
        SOA::DefMonitTimerDialogC oPage(poGroup);
        oPage.OnDialogCreated();
        poConfig->m_bTimerMonitor = true;
        unsigned short unSets = 0;
        for (auto _ : oState)
        {
            const double dNow = GUI::CurrentDate();
            poConfig->m_dTimerStart = dNow - 365.0;
            poConfig->m_dTimerEnd = dNow + 1.0 / 24.0;
            poConfig->m_dTimerInterval = 1.0 / 86400.0;
            long lFocus = 0;
            benchmark::DoNotOptimize(oPage.ValidateTimer(lFocus, unSets));
        }
        // The count is kept in 16 bits, as the sets model holds it; the steps are a year's seconds.
        oState.counters["steps"] = 365.0 * 86400.0;
        oState.counters["sets"] = unSets;
    }
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    poGroup->Release();
    poModel->Release();
}
BENCHMARK(BM_ValidateTimer)->Unit(benchmark::kMillisecond);

// Every point of a data job of 10^4 points taken into a group in one transaction: each
// copied into the measurement job, the group's ids and the class-15 ids looked up by id.
void BM_AddPointsFromJob(benchmark::State& oState)
{
    constexpr unsigned POINTS = 10000;
    SetsJobC oJob;
    ODM::DbDatabaseC& oData = oJob.Bench().OpenJob(L"BenchData");
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        for (unsigned n = 1; n <= POINTS; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"D%u", n);
            oPoint.m_nPointClass = n % 2 == 0 ? 15 : 20;
            oPoint.m_dEast = 10.0 + n;
            oPoint.m_dNorth = 5.0;
            oPoint.m_dHeight = 1.0;
            oData.StorePoint(oPoint);
        }
        oTransaction.Commit();
    }
    oJob.Bench().SetAppJob(ABL::AppSystemInfoC::JM_DataJob, oData);
    SOA::ConfigModelC* poConfig = new SOA::ConfigModelC();
    poConfig->m_bSortByAngle = false;
    SOA::SetsModelC* poModel = new SOA::SetsModelC(poConfig);
    poModel->AddRef();
    size_t nAdded = 0;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        auto* poGroup = new SOA::PointsListsModelC(poModel);
        poGroup->AddRef();
        oState.ResumeTiming();
        poGroup->AddPointsFromJob(&oData, ABL::AppSystemInfoC::Instance()->GetJobDatabase(0), nullptr, true);
        nAdded = poGroup->GetPoints().size();
        oState.PauseTiming();
        poGroup->Release();
        oState.ResumeTiming();
    }
    oState.counters["points"] = static_cast<double>(nAdded);
    poModel->Release();
}
BENCHMARK(BM_AddPointsFromJob)->Unit(benchmark::kMillisecond)->Iterations(2);

// The table of a group of 1000 points filled row by row, each row's job point read.
void BM_FillPointTable(benchmark::State& oState)
{
    constexpr unsigned POINTS = 1000;
    SetsJobC oJob;
    SOA::ConfigModelC* poConfig = new SOA::ConfigModelC();
    SOA::SetsModelC* poModel = new SOA::SetsModelC(poConfig);
    poModel->AddRef();
    auto* poGroup = new SOA::PointsListsModelC(poModel);
    poGroup->AddRef();
    oJob.FillGroup(*poGroup, POINTS);
    SOA::PointListDynCtrlC oTable(poGroup);
    for (auto _ : oState)
    {
        oTable.Refresh(true);
    }
    oState.counters["rows"] = static_cast<double>(oTable.GetRowCount());
    poGroup->Release();
    poModel->Release();
}
BENCHMARK(BM_FillPointTable)->Unit(benchmark::kMillisecond);

// SHIFT F5 on the table of a data job of 1005 points: the first 1000 marked, the highlighted
// row kept, and unmarked again.
void BM_MarkAllJobPoints(benchmark::State& oState)
{
    SetsJobC oJob;
    SOA::ConfigModelC* poConfig = new SOA::ConfigModelC();
    SOA::SetsModelC* poModel = new SOA::SetsModelC(poConfig);
    poModel->AddRef();
    auto* poGroup = new SOA::PointsListsModelC(poModel);
    poGroup->AddRef();
    SOA::PointsListsModelC oFill(poModel);
    oJob.FillGroup(oFill, 1005);
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob,
                                            ABL::AppSystemInfoC::Instance()->GetJobDatabase(0),
                                            ABL::AppSystemInfoC::Instance()->GetJobInfo(0), ODM::DEV_LocalMemory);
    {
        SOA::PointsFromJobControllerC oPage(poGroup);
        for (auto _ : oState)
        {
            oPage.OnShiftF5Pressed();
            oPage.OnShiftF5Pressed();
        }
        oPage.OnShiftF5Pressed();
        oState.counters["marked"] = static_cast<double>(poGroup->GetJobPointSelection().size());
    }
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
    poGroup->Release();
    poModel->Release();
}
BENCHMARK(BM_MarkAllJobPoints)->Unit(benchmark::kMillisecond);
} // namespace

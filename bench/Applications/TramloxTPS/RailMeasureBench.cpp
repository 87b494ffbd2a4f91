// What the surveyor waits for while staking a track with the total station, each beside
// the road's own path in the same binary:
// - one measured position through the survey model, the road model, the rail track method
//   and the announcement of all items (5001), on the demo track and on a generated track of
//   2000 elements, beside the same position through the road's stake stringline method on
//   the same lines (the loop of the road's position benchmark; ratio at most 1.5);
// - the defined chainage stepped up along the chainage centreline of a track of 5000
//   elements with its plan and profile tangent points as stops, beside the road's chainage
//   stepping on the track centreline (ratio at most 3);
// - F3: a measured point stored with its rail record, beside raw SQLite writing the same
//   rows (ratio at most 3).
// The counter "ratio" is ours over the reference; both run in turns, so that both meet
// the same load of the shared machine.
#include "WindingStringline.h"
#include "DemoRailTrack.h"
#include "JobRecordRows.h"
#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailLayer.h"
#include "CVL_SetoutMethod.h"
#include "CVL_TaskOWizardModel.h"
#include "CVL_TpsRailMeasController.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/PointStoreC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "CV_ConfigContainer.h"
#include "CV_JobConfig.h"
#include "CV_JobSelectionInfo.h"
#include "CV_Layer.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_TpsRoadModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/MessageDialogC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbStorageC.h"
#include "TBL/MeasurementC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using ClockT = std::chrono::steady_clock;
constexpr double BUDGET_MS = 250.0;
constexpr double HALF_GAUGE = 0.7175;
constexpr float POLE = 1.8F;
constexpr double CHAINAGE_LINE_OFFSET = 3.0;
using WindingRoad::ELEMENT_LENGTH;
constexpr std::uint32_t TC = 1;
constexpr std::uint32_t RL = 2;
constexpr std::uint32_t RR = 3;
constexpr std::uint32_t CH = 4;
constexpr long METHOD_StakeTrack = 101;
constexpr long METHOD_StakeStringline = 1;
constexpr short TANGENTS_BOTH = 3;
constexpr double INCREMENT = 10.0;
constexpr double PROFILE_SHIFT = 12.5;
constexpr double GRID_START = 5.0;

double Milliseconds(ClockT::duration oTime)
{
    return std::chrono::duration<double, std::milli>(oTime).count();
}

// A line of the generated track at an offset (positive right) of its centreline: 40 m
// straights and arcs of radius 400 m turning each way in turn, and a profile of 40 m
// grades of 1 % rising and falling in turn, its kinks 12.5 m into the plan's elements, so
// that neither kind of tangent point falls on the increment's grid.
GMP::RefCountPtrC<CV::RoadStringlineC> TrackLine(std::uint32_t ulId, double dOffset, int nElements)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine = WindingRoad::MakePlan(ulId, dOffset, nElements);
    const double dLength = spLine->GetLength();
    double dFrom = 0.0;
    double dHeight = 100.0;
    for (int i = 0; dFrom < dLength; ++i)
    {
        const double dTo = std::min(dLength, i == 0 ? PROFILE_SHIFT : dFrom + ELEMENT_LENGTH);
        const double dRise = (i % 2 == 0 ? 0.01 : -0.01) * (dTo - dFrom);
        spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(dFrom, dHeight), GMP::Point3DC(dTo, dHeight + dRise)));
        dFrom = dTo;
        dHeight += dRise;
    }
    return spLine;
}

// The generated track: its centreline, the rails (the layer's surface) and a chainage
// centreline beside it outside the surface.
std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> TrackLines(int nElements)
{
    std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>> vecLines = {
        TrackLine(TC, 0.0, nElements), TrackLine(RL, -HALF_GAUGE, nElements), TrackLine(RR, HALF_GAUGE, nElements),
        TrackLine(CH, -CHAINAGE_LINE_OFFSET, nElements)};
    vecLines[3]->SetInLayerSurface(false);
    return vecLines;
}

GMP::RefCountPtrC<CVL::RailLayerC> RailLayer(const std::vector<GMP::RefCountPtrC<CV::RoadStringlineC>>& vecLines)
{
    GMP::RefCountPtrC<CVL::RailLayerC> spLayer(new CVL::RailLayerC());
    spLayer->SetName(StringC(L"Track"));
    for (const auto& spLine : vecLines)
    {
        spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get()));
    }
    spLayer->SetCentrelineId(TC);
    spLayer->SetCentreline(CV::ElementIdentityC(CH, CV::ElementIdentityC::SD_RoadJob));
    spLayer->CheckTrackDefinition(spLayer);
    return spLayer;
}

// A road layer of copies of the same lines, its centreline the track centreline.
GMP::RefCountPtrC<CV::RoadLayerC> RoadLayer(const KRT::LayerC& oTrack, std::uint32_t ulCentreline)
{
    GMP::RefCountPtrC<CV::RoadLayerC> spLayer(new CV::RoadLayerC());
    spLayer->SetName(StringC(L"Road"));
    for (size_t n = 0; n < oTrack.GetStringlineCount(); ++n)
    {
        const auto* poLine = dynamic_cast<const CV::RoadStringlineC*>(oTrack.GetStringline(n).Get());
        if (poLine != nullptr)
        {
            GMP::RefCountPtrC<CV::RoadStringlineC> spCopy(new CV::RoadStringlineC(*poLine));
            spCopy->SetInLayerSurface(true);
            spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spCopy.Get()));
        }
    }
    spLayer->SetCentrelineId(ulCentreline);
    spLayer->SetCentreline(CV::ElementIdentityC(ulCentreline, CV::ElementIdentityC::SD_RoadJob));
    return spLayer;
}

using DemoRail::Container;
using DemoRail::RailTask;

// The rail stake-out on its demo job and the road stake-out beside it, one road model
// following the instrument for both: each benchmark makes the configuration it measures
// the active one, with the layer it works on.
class RailRigC
{
public:
    static RailRigC& Instance()
    {
        static RailRigC s_oRig;
        return s_oRig;
    }

    bool IsReady() const { return m_bReady; }
    CVL::TpsRailMeasControllerC& Controller() { return *m_poController; }
    const GMP::RefCountPtrC<CVL::RailLayerC>& DemoTrack() const { return m_spDemoTrack; }

    // The rail configuration active, stake track on the layer, the left rail.
    static void UseRail(const GMP::RefCountPtrC<CVL::RailLayerC>& spLayer)
    {
        Container().SetActiveConfig(ODM::DbApplicationC::AT_Rail);
        Container().SetCheckSetoutActive(false);
        CVL::TaskObjectWizardModelC& oTask = RailTask();
        oTask.GetData()->m_oLayerCollection.Clear();
        oTask.GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        oTask.SetSelectedLayer(0);
        CV::SetoutMethodContainerC* poMethods = Container().GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(METHOD_StakeTrack);
        poMethods->GetActiveSetoutMethod()->Activate();
        oTask.SetUserSelectedRail(0);
        oTask.SetSelectedRail(0);
        Container().GetActiveSetoutModel()->ResetData(0);
    }
    // The road configuration active, stake stringline on the line of the layer.
    static void UseRoad(const GMP::RefCountPtrC<CV::RoadLayerC>& spLayer, std::uint32_t ulLine)
    {
        Container().SetActiveConfig(ODM::DbApplicationC::AT_Corvane);
        Container().SetCheckSetoutActive(false);
        CV::ObjectWizardModelC* poTask = Container().GetActiveObjectWizardModel();
        poTask->GetData()->m_oLayerCollection.Clear();
        poTask->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        poTask->SetSelectedLayer(0);
        poTask->SetSelectedLine(CV::ElementIdentityC(ulLine, CV::ElementIdentityC::SD_RoadJob), CV::ObjectWizardModelC::LINE_Mid);
        CV::SetoutMethodContainerC* poMethods = Container().GetActiveConfig()->GetSetoutMethodContainer();
        poMethods->SetActiveSetoutMethod(METHOD_StakeStringline);
        poMethods->GetActiveSetoutMethod()->Activate();
        Container().GetActiveSetoutModel()->ResetData(0);
    }
    // Just the switch between the two, once each has its layer.
    static void Activate(long lApplType) { Container().SetActiveConfig(lApplType); }

    // A position of the total station, as the survey model announces it.
    void Feed(const GMP::Point3DC& oPosition, float fReflectorHeight = 0.0F)
    {
        TPI::MeasDataC oMeasurement;
        oMeasurement.m_fReflectorHeight = fReflectorHeight;
        oMeasurement.m_nMode = TPI::MeasDataC::MODE_Tracking;
        oMeasurement.m_unFlags = TPI::MeasDataC::FLAG_Position | TPI::MeasDataC::FLAG_Distance;
        auto* poSurvey = dynamic_cast<TBL::SurveyModelC*>(m_poController->GetSurveyModel());
        poSurvey->OnSensorRecord(oMeasurement, SensorData::PositionC(oPosition.GetX(), oPosition.GetY(), oPosition.GetZ(), 3,
                                                                     SensorData::PositionC::CK_Grid));
    }

    // The record of a sight from the station to a point.
    long RecordOf(const GMP::Point3DC& oPoint) const
    {
        const double adOffsets[3] = {0.0, 0.0, 0.0};
        TPI::MeasDataC oRecord = TPI::SimulatedInstrumentC::Observe({m_oStation.GetX(), m_oStation.GetY(), 50.0}, 1.6, 0.0,
                                                                    {oPoint.GetX(), oPoint.GetY(), oPoint.GetZ() + 1.8}, 1.8F,
                                                                    adOffsets);
        oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
        return TPI::OrlaCoreFacade::AddRecord(oRecord);
    }
    void SetUpStation() const
    {
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(m_oStation.GetX(), m_oStation.GetY(), 50.0, 3,
                                                                SensorData::PositionC::CK_Grid),
                                          1.6F, 0.0, StringC(L"RS1"));
        TPI::MeasConfigC::SetCurrent(1.8F);
    }

private:
    RailRigC()
    {
        char szTemplate[] = "/tmp/rail-measure-bench-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_strRoot);
        ConfigSetArchiveC::SetSettingsFolder((std::filesystem::path(m_strRoot) / ABL::AppSystemInfoC::SETTINGS_FOLDER).string());
        // The rails' names and the pages' texts, as on the controller.
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        // A tangent point the stepping meets is not passed (the box's answer is no key 8).
        GUI::AppManagerC::Instance().SetModalAnswer([](const GUI::MessageDialogC&) { return std::nullopt; });
        Container().SetActiveConfig(ODM::DbApplicationC::AT_Rail);
        m_bReady = DemoRail::Import(m_strRoot) && OpenDemoTrack();
        auto* poRoadModel = new CV::TpsRoadModelC();
        CV::ModelManagerC::Instance()->AddModel(poRoadModel, CV::MODEL_Road);
        m_poController = new CVL::TpsRailMeasControllerC(false);
        m_poController->SetModel(poRoadModel);
        poRoadModel->StartPositionUpdates();
        SetUpStation();
    }
    ~RailRigC()
    {
        CV::JobConfigI* poJobConfig = Container().FindConfig(ODM::DbApplicationC::AT_Rail)->GetJobConfig();
        poJobConfig->Close();
        poJobConfig->SetJobName(StringC());
        std::filesystem::remove_all(m_strRoot);
    }

    bool OpenDemoTrack()
    {
        m_spDemoTrack = DemoRail::OpenTrack();
        if (!m_spDemoTrack)
        {
            return false;
        }
        // The station beside the middle of the track, 20 m left of it.
        GMP::RefCountPtrC<KRT::StringlineC> spTrack;
        m_spDemoTrack->GetCentrelineStringline(spTrack);
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        spTrack->ComputeAtDistance(spTrack->GetLength() / 2.0, -20.0, 0.0, spResult);
        m_oStation = spResult->GetPoint();
        return true;
    }

    std::string m_strRoot;
    bool m_bReady = false;
    GMP::RefCountPtrC<CVL::RailLayerC> m_spDemoTrack;
    GMP::Point3DC m_oStation;
    CVL::TpsRailMeasControllerC* m_poController = nullptr;
};

// The point at a distance along a line, at an offset (positive right) and a height above it.
GMP::Point3DC Beside(const KRT::StringlineC& oLine, double dDistance, double dOffset, double dAbove)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    oLine.ComputeAtDistance(dDistance, dOffset, dAbove, spResult);
    return spResult->GetPoint();
}

GMP::RefCountPtrC<KRT::StringlineC> Centreline(const KRT::LayerC& oLayer)
{
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    dynamic_cast<const CV::RoadLayerC&>(oLayer).GetCentrelineStringline(spTrack);
    return spTrack;
}

// The tracks of the position benchmark: 0 the demo track, 1 the generated one.
struct TracksS
{
    GMP::RefCountPtrC<CVL::RailLayerC> spRail;
    GMP::RefCountPtrC<CV::RoadLayerC> spRoad;
};

const TracksS& Tracks(int nTrack)
{
    static std::map<int, TracksS> s_mapTracks;
    TracksS& oTracks = s_mapTracks[nTrack];
    if (!oTracks.spRail)
    {
        oTracks.spRail = nTrack == 0 ? RailRigC::Instance().DemoTrack() : RailLayer(TrackLines(2000));
        oTracks.spRoad = RoadLayer(*oTracks.spRail, oTracks.spRail->GetCentrelineId());
    }
    return oTracks;
}

// Arguments: the track (0 the demo track, 1 the generated track of 2000 elements), the
// walk (1 tracking along the track, 0 random jumps) and the reflector height (0 plumb,
// 1 perpendicular to the rails: each position corrected for the pole leaning with the
// cant). Each position goes through the rail method and then through the road's
// stringline method on the same lines, the rail staking the left rail and the road the
// same line, both with a pole of 1.8 m.
void BM_RailTrackPosition(benchmark::State& oState)
{
    RailRigC& oRig = RailRigC::Instance();
    if (!oRig.IsReady())
    {
        oState.SkipWithError("the demo track could not be loaded");
        return;
    }
    const TracksS& oTracks = Tracks(static_cast<int>(oState.range(0)));
    const bool bTracking = oState.range(1) != 0;
    auto* poRailConfig = dynamic_cast<CVL::RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(22));
    poRailConfig->SetItemVal(CVL::RailConfigModelC::MI_nReflectorHeightMode, static_cast<short>(oState.range(2)));
    RailRigC::UseRail(oTracks.spRail);
    RailRigC::UseRoad(oTracks.spRoad, oTracks.spRail->GetLeftRailId());
    const GMP::RefCountPtrC<KRT::StringlineC> spTrack = Centreline(*oTracks.spRail);
    const double dLength = spTrack->GetLength();
    std::mt19937 oRandom(7);
    std::uniform_real_distribution<double> oAnywhere(5.0, dLength - 5.0);
    double dDistance = 5.0;
    ClockT::duration oRail{};
    ClockT::duration oRoad{};
    size_t nDesigned = 0;
    size_t nUpdates = 0;
    for (auto _ : oState)
    {
        dDistance = bTracking ? (dDistance + 0.4 > dLength - 5.0 ? 5.0 : dDistance + 0.4) : oAnywhere(oRandom);
        // 5 mm right of the left rail and 3 mm above it.
        const GMP::Point3DC oPosition = Beside(*spTrack, dDistance, -HALF_GAUGE + 0.005, 0.003);
        RailRigC::Activate(ODM::DbApplicationC::AT_Rail);
        const ClockT::time_point oStart = ClockT::now();
        oRig.Feed(oPosition, POLE);
        const ClockT::time_point oMiddle = ClockT::now();
        nDesigned += Container().GetActiveSetoutModel()->GetDouble(CV::MVI_DesHgt).IsValid() ? 1 : 0;
        RailRigC::Activate(ODM::DbApplicationC::AT_Corvane);
        const ClockT::time_point oRoadStart = ClockT::now();
        oRig.Feed(oPosition, POLE);
        oRoad += ClockT::now() - oRoadStart;
        oRail += oMiddle - oStart;
        ++nUpdates;
    }
    RailRigC::Activate(ODM::DbApplicationC::AT_Rail);
    poRailConfig->SetItemVal(CVL::RailConfigModelC::MI_nReflectorHeightMode, short(CVL::RailConfigModelC::RH_Vertical));
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["rail_us"] = 1000.0 * Milliseconds(oRail) / dIterations;
    oState.counters["road_us"] = 1000.0 * Milliseconds(oRoad) / dIterations;
    oState.counters["ratio"] = Milliseconds(oRail) / Milliseconds(oRoad);
    oState.counters["budget_share"] = Milliseconds(oRail) / dIterations / BUDGET_MS;
    oState.counters["designed"] = nUpdates == 0 ? 0.0 : static_cast<double>(nDesigned) / static_cast<double>(nUpdates);
}
BENCHMARK(BM_RailTrackPosition)
    ->ArgNames({"track", "tracking", "perpendicular"})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Args({1, 0, 0})
    ->Args({0, 1, 1})
    ->Args({1, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// The defined chainage and the increment's grid at a chainage.
void StartAt(CV::SetoutModelC& oModel, const KRT::ChainageC& oChainage, const KRT::ChainageC& oGrid)
{
    oModel.SetChainage(CV::MVI_DefSta, oChainage);
    oModel.SetChainage(CV::MVI_DefStaPrv, oChainage);
    oModel.SetChainage(CV::MVI_DefStaSav, oGrid);
    oModel.SetDouble(CV::MVI_DefStaInc, INCREMENT);
}

// Both tangent kinds as stops, in the configuration now active.
void StopAtTangents()
{
    CV::RoadConfigModelC* poConfig = Container().GetActiveRoadConfigModel();
    poConfig->SetItemVal(CV::RoadConfigModelC::MI_bShowTangetPoint, true);
    poConfig->SetItemVal(CV::RoadConfigModelC::MI_nTangetsType, TANGENTS_BOTH);
}

// The rail's step: along the chainage centreline, the track's tangent points stops; the
// road's: along the track centreline as its own centreline, its tangent points stops. Each
// step of one is followed by one of the other; near the end both start again.
void BM_RailStepChainage(benchmark::State& oState)
{
    static const GMP::RefCountPtrC<CVL::RailLayerC> s_spRail = RailLayer(TrackLines(5000));
    static const GMP::RefCountPtrC<CV::RoadLayerC> s_spRoad = RoadLayer(*s_spRail, TC);
    RailRigC::Instance();
    RailRigC::UseRoad(s_spRoad, TC);
    StopAtTangents();
    CV::SetoutModelC& oRoadModel = *Container().GetActiveSetoutModel();
    auto& oRoadLayer = *s_spRoad;
    RailRigC::UseRail(s_spRail);
    StopAtTangents();
    CV::SetoutModelC& oRailModel = *Container().GetActiveSetoutModel();
    auto& oRailMethod = dynamic_cast<CVL::RailSetoutMethodI&>(*Container().GetActiveSetoutMethod());
    const GMP::RefCountPtrC<KRT::StringlineC> spChainageLine = s_spRail->GetCentreline();
    const double dEnd = spChainageLine->GetLength() - 100.0;
    const auto fnRestart = [&]() {
        StartAt(oRailModel, KRT::ChainageC(GRID_START, 0), KRT::ChainageC(GRID_START, 0));
        StartAt(oRoadModel, KRT::ChainageC(GRID_START, 0), KRT::ChainageC(GRID_START, 0));
    };
    fnRestart();
    ClockT::duration oRail{};
    ClockT::duration oRoad{};
    size_t nSteps = 0;
    for (auto _ : oState)
    {
        RailRigC::Activate(ODM::DbApplicationC::AT_Rail);
        const ClockT::time_point oStart = ClockT::now();
        const bool bRail = oRailMethod.StepChainageUp();
        const ClockT::time_point oMiddle = ClockT::now();
        RailRigC::Activate(ODM::DbApplicationC::AT_Corvane);
        const ClockT::time_point oRoadStart = ClockT::now();
        const bool bRoad = oRoadLayer.IncrementChainage() == 0;
        oRoad += ClockT::now() - oRoadStart;
        oRail += oMiddle - oStart;
        if (!bRail || !bRoad)
        {
            oState.SkipWithError("a step found no design point");
            break;
        }
        ++nSteps;
        if (oRailModel.GetChainage(CV::MVI_DefSta).GetValue().GetDbl() > dEnd ||
            oRoadModel.GetChainage(CV::MVI_DefSta).GetValue().GetDbl() > dEnd)
        {
            fnRestart();
        }
    }
    RailRigC::Activate(ODM::DbApplicationC::AT_Rail);
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["rail_us"] = 1000.0 * Milliseconds(oRail) / dIterations;
    oState.counters["road_us"] = 1000.0 * Milliseconds(oRoad) / dIterations;
    oState.counters["ratio"] = Milliseconds(oRail) / Milliseconds(oRoad);
    oState.counters["elements"] = static_cast<double>(Centreline(*s_spRail)->GetHorizontalCount());
    oState.counters["steps"] = static_cast<double>(nSteps);
}
BENCHMARK(BM_RailStepChainage)->Unit(benchmark::kMicrosecond);

// A measurement job of its own in the data folder, current while it lives.
class MeasJobC
{
public:
    MeasJobC()
    {
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"RailMeas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
    }
    ~MeasJobC()
    {
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        std::filesystem::remove(m_strRawPath);
        m_oConnection.Close();
    }
    MeasJobC(const MeasJobC&) = delete;
    MeasJobC& operator=(const MeasJobC&) = delete;

    ODM::DbDatabaseC& Job() { return m_oJob; }
    // An empty job of the same schema for the reference's rows.
    std::string RawJobPath()
    {
        ODM::DbDatabaseC oRaw(&m_oConnection);
        oRaw.OpenJob(StringC(L"RailRaw"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_strRawPath = oRaw.GetJobPath();
        return m_strRawPath;
    }

private:
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    std::string m_strRawPath;
};

using JobRecordRows::ReadRows;
using JobRecordRows::RecordRowsS;

// The reference: the point and the same records, one transaction each.
void StoreRawPoint(RawJobWriterC& oRaw, const std::vector<RecordRowsS>& vecRows, const GMP::Point3DC& oPoint, int nIndex)
{
    JobRecordRows::StoreRawPoint(oRaw, vecRows, "R" + std::to_string(nIndex), oPoint.GetX(), oPoint.GetY(), oPoint.GetZ(),
                                 46000.0 + nIndex);
}

// The host's virtual clock while it lives, the clock as it was after.
class VirtualClockC
{
public:
    VirtualClockC() : m_bWasVirtual(GUI::ClockC::Instance().IsVirtual()) { GUI::ClockC::Instance().SetVirtual(true); }
    ~VirtualClockC() { GUI::ClockC::Instance().SetVirtual(m_bWasVirtual); }
    VirtualClockC(const VirtualClockC&) = delete;
    VirtualClockC& operator=(const VirtualClockC&) = delete;

private:
    bool m_bWasVirtual;
};

// F3 on stake track at chainage 1120 of the demo track: each point measured 5 mm beside
// the left rail (not timed), then stored with its measurement, its set-out results and
// its rail record; the reference writes the same rows, in alternating blocks of 20 points.
void BM_RailStorePoint(benchmark::State& oState)
{
    constexpr int BLOCK = 20;
    RailRigC& oRig = RailRigC::Instance();
    if (!oRig.IsReady())
    {
        oState.SkipWithError("the demo track could not be loaded");
        return;
    }
    RailRigC::UseRail(oRig.DemoTrack());
    oRig.SetUpStation();
    CV::SetoutModelC& oModel = *Container().GetActiveSetoutModel();
    oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(1120.0, 0));
    if (Container().GetActiveSetoutMethod()->OnChainageChanged(true) != 0)
    {
        oState.SkipWithError("no design point at 1120");
        return;
    }
    const GMP::Point3DC oDesign(oModel.GetDouble(CV::MVI_DefEst).GetDbl(), oModel.GetDouble(CV::MVI_DefNor).GetDbl(),
                                oModel.GetDouble(CV::MVI_DefHgt).GetDbl());
    // Each record comes a quarter second after the last update, so that each goes on; the
    // clock is the host's virtual one while the points are measured.
    const VirtualClockC oClock;
    MeasJobC oJob;
    CVL::TpsRailMeasControllerC& oController = oRig.Controller();
    oController.InitJobRecord();
    oController.GetPointStore()->Activate(true);
    const auto fnMeasure = [&](int n) {
        GUI::ClockC::Instance().Advance(static_cast<int64_t>(BUDGET_MS));
        oController.OnSensorRecord(oRig.RecordOf(GMP::Point3DC(oDesign.GetX() + 0.0001 * (n % 50), oDesign.GetY(), oDesign.GetZ())));
    };
    fnMeasure(0);
    if (!oController.StoreMeasurement())
    {
        oState.SkipWithError("the first point was not stored");
        return;
    }
    ODM::DbPointFilterS oNewest;
    oNewest.m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
    oNewest.m_ulMaxCount = 1;
    const std::vector<ODM::DbObjectC> vecFirst = oJob.Job().FindPoints(oNewest);
    const std::vector<RecordRowsS> vecRows = vecFirst.empty() ? std::vector<RecordRowsS>() : ReadRows(oJob.Job(), vecFirst[0]);
    RawJobWriterC oRaw(oJob.RawJobPath());
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    int n = 1;
    int nRaw = 0;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        fnMeasure(n++);
        oState.ResumeTiming();
        const ClockT::time_point oStart = ClockT::now();
        const bool bStored = oController.StoreMeasurement();
        oOurs += ClockT::now() - oStart;
        if (!bStored)
        {
            oState.SkipWithError("the point was not stored");
            break;
        }
        if (n % BLOCK == 0)
        {
            oState.PauseTiming();
            const ClockT::time_point oRawStart = ClockT::now();
            for (int i = 0; i < BLOCK; ++i)
            {
                StoreRawPoint(oRaw, vecRows, oDesign, nRaw++);
            }
            oReference += ClockT::now() - oRawStart;
            oState.ResumeTiming();
        }
    }
    oState.counters["records"] = static_cast<double>(vecRows.size());
    std::string strTables;
    size_t nFields = 0;
    for (const RecordRowsS& oRows : vecRows)
    {
        strTables += oRows.strTable + " ";
        nFields += oRows.vecFields.size();
    }
    oState.SetLabel(strTables);
    oState.counters["fields"] = static_cast<double>(nFields);
    oState.counters["ours_ms"] = Milliseconds(oOurs) / static_cast<double>(oState.iterations());
    oState.counters["sqlite_ms"] = nRaw == 0 ? 0.0 : Milliseconds(oReference) / nRaw;
    oState.counters["ratio"] = nRaw == 0 ? 0.0 : (Milliseconds(oOurs) / static_cast<double>(oState.iterations())) /
                                                     (Milliseconds(oReference) / nRaw);
}
BENCHMARK(BM_RailStorePoint)->Unit(benchmark::kMillisecond);
} // namespace

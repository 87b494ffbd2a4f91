// One total-station record through measuring to the plane on a measurement job of 10^4
// points: the framework's handling of the record, the model's offsets (for a sight without
// distance first its meeting with the plane), the offsets page and the map's target with its
// redraw. Counters: us_per_record and ratio, its share of the 250 ms pacing of the measuring
// screens (goal: under 0.1).
#include <benchmark/benchmark.h>

#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"
#include "REP_Application.h"
#include "REP_ConfigModel.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_SurveyController.h"
#include "TBL/StationSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

#include <chrono>
#include <memory>

namespace
{
constexpr double PACING_US = 250000.0;
constexpr int POINT_COUNT = 10000;
constexpr int RECORDS = 200;

class PlainApplicationC : public GUI::ApplicationC
{
};

// The job with its points and a wall facing south through y = 2010, the plane measured to,
// the station set up in front of it.
class MeasuringC
{
public:
    MeasuringC() : m_oBench("bench-refplane-measure", BenchJobC::F_Framework)
    {
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        ConfigSetArchiveC::SetSettingsFolder((m_oBench.GetRoot() / "Settings").string());
        m_poDb = &m_oBench.OpenJob(L"Bench");
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, *m_poDb);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        for (int n = 0; n < POINT_COUNT; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%d", n);
            oPoint.m_dEast = 900.0 + (n % 100) * 2.0;
            oPoint.m_dNorth = 1900.0 + (n / 100) * 2.0;
            oPoint.m_dHeight = 100.0;
            m_poDb->StorePoint(oPoint);
        }
        oTransaction.Commit();
        m_oConfig.SetModel(new REP::ConfigModelC());
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TBL::StationSetupC::Apply(StringC(L"ST1"),
                                  SensorData::PositionC(1000, 2000, 100, 3, SensorData::PositionC::CK_Grid), 1.5F, 0.0);
        m_poModel = std::make_unique<REP::TPS::RepTpsRefPlaneModelC>(m_poDb);
        DefineWall();
    }
    ~MeasuringC()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poModel.reset();
    }

    REP::TPS::RepTpsSurveyControllerC* Start()
    {
        auto* poAppl = new PlainApplicationC();
        auto* poSurvey = new REP::TPS::RepTpsSurveyControllerC(m_poModel.get());
        poAppl->AddController(1, poSurvey, true);
        GUI::AppManagerC::Instance().StartApplication(poAppl, REP::RefPlaneApplC::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poSurvey;
    }
    // What the last record left: its distance from the plane, or for a sight without
    // distance its place on the plane.
    bool HasResult(bool bDistance) const
    {
        return bDistance ? m_poModel->GetOffsetResult(REP::RefPlaneModelC::Q_Distance, REP::RefPlaneModelC::S_Position).bValid
                         : m_poModel->GetPositionRecord().HasPlan();
    }

private:
    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        return m_poDb->StorePoint(oPoint);
    }
    void DefineWall()
    {
        GUI::ModelHandlerC oHolder;
        auto* poDefine = new REP::DefineReferencePlaneModelC(m_poDb, m_poModel.get());
        oHolder.SetModel(poDefine);
        poDefine->AddPoint(StorePoint(L"A", 990, 2010, 95));
        poDefine->AddPoint(StorePoint(L"B", 1010, 2010, 95));
        poDefine->AddPoint(StorePoint(L"C", 1010, 2010, 110));
        poDefine->AddPoint(StorePoint(L"D", 990, 2010, 110));
        poDefine->SetPositiveSidePointRef(StorePoint(L"Front", 1000, 2005, 100));
        poDefine->SetItemVal(REP::DefineReferencePlaneModelC::MI_PLANE_ID, StringC(L"Wall"));
        poDefine->SetItemVal(REP::DefineReferencePlaneModelC::MI_USE_LOCAL_PLANE_COORD_SYS, true);
        poDefine->StorePlane();
        m_poModel->LoadPlane(poDefine->GetPlaneRecordRef());
    }

    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poDb = nullptr;
    GUI::ModelHandlerC m_oConfig;
    std::unique_ptr<REP::TPS::RepTpsRefPlaneModelC> m_poModel;
};

// A record of the prism moving along in front of the wall, as the instrument delivers it.
long NextRecord(int n, bool bDistance)
{
    TPI::SimulatedInstrumentC::Instance().SetPrism({995.0 + (n % 50) * 0.2, 2009.88, 101.0}, 0.0F);
    const std::optional<TPI::MeasDataC> oRecord = TPI::SimulatedInstrumentC::Instance().Measure(
        bDistance, TPI::MeasDataC::MODE_Tracking, GUI::ClockC::Instance().GetMilliseconds());
    return TPI::OrlaCoreFacade::AddRecord(*oRecord);
}

void BM_MeasurePosition(benchmark::State& oState)
{
    const bool bDistance = oState.range(0) != 0;
    MeasuringC oMeasuring;
    double dTotal = 0.0;
    int nRounds = 0;
    for (auto _ : oState)
    {
        REP::TPS::RepTpsSurveyControllerC* poSurvey = oMeasuring.Start();
        const auto tStart = std::chrono::steady_clock::now();
        for (int n = 0; n < RECORDS; ++n)
        {
            poSurvey->OnSensorRecord(NextRecord(n, bDistance));
        }
        dTotal += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tStart).count() / RECORDS;
        if (!oMeasuring.HasResult(bDistance))
        {
            oState.SkipWithError("the record left no result");
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        ++nRounds;
    }
    oState.counters["us_per_record"] = dTotal / nRounds;
    oState.counters["ratio"] = dTotal / nRounds / PACING_US;
}
// 1: with a distance; 0: the sight without distance, put onto the plane.
BENCHMARK(BM_MeasurePosition)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

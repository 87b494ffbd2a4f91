// One tracked record of the instrument through the cross-section survey's position path
// (the distance to the point stored for the element, the survey page's update, the target
// on the map) on a measurement job of 10^4 points, beside the same record through the
// framework's total-station survey (its position lines); both take the record as the
// framework's measurement hands it over. Counters: ours_us, plain_us, ratio (goal: at
// most 2) and budget_share, the share of the instrument's tracking interval of 0.1 s.
#include <benchmark/benchmark.h>
#include <chrono>
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/CodeList.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/KeyC.h"
#include "ODM/DbDatabaseC.h"
#include "SXS_ConfigModel.h"
#include "SXS_TPS_SurveyAppl.h"
#include "SXS_TPS_SurveyController.h"
#include "SXS_TemplateHelper.h"
#include "TBL/StationSetupC.h"
#include "TBL/SurveyControllerC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

namespace
{
constexpr double TRACKING_INTERVAL_US = 100000.0;

// A measurement job of 10^4 points with a template of three elements, the station set up.
class SurveyJobC
{
public:
    SurveyJobC() : m_oBench("bench-sxs-position", BenchJobC::F_Framework)
    {
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        m_poDb = &m_oBench.OpenJob(L"Bench");
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, *m_poDb);
        ABL::CodeS oCode;
        oCode.strName = L"EP";
        oCode.lType = 3;
        ABL::StoreCode(m_poDb, oCode);
        for (int n = 0; n < 10000; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%d", n);
            oPoint.m_dEast = 900.0 + (n % 100) * 2.0;
            oPoint.m_dNorth = 1900.0 + (n / 100) * 2.0;
            oPoint.m_dHeight = 100.0;
            m_poDb->StorePoint(oPoint);
        }
        auto* poConfig = new SXS::SxsConfigModelC();
        GUI::ModelHandlerC oHolder;
        oHolder.SetModel(poConfig);
        SXS::TemplateHelperC oHelper;
        oHelper.SetDatabase(m_poDb);
        oHelper.SetConfigModel(poConfig);
        oHelper.ReadTemplates(true);
        SXS::TemplateC oTemplate;
        oTemplate.m_strName = L"ROAD";
        for (unsigned char uc = 1; uc <= 3; ++uc)
        {
            SXS::TemplateElementC oElement;
            oElement.m_ucNumber = uc;
            oElement.m_eCodeType = 3;
            oElement.m_eCodingRecCode = SXS::CRC_BeforeMeas;
            oElement.m_strCodeName = L"EP";
            oTemplate.m_vecElements.push_back(oElement);
        }
        oHelper.GetTemplateCollection()->m_vecTemplates.push_back(oTemplate);
        oHelper.WriteTemplates();
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TBL::StationSetupC::Apply(StringC(L"ST1"),
                                  SensorData::PositionC(1000, 2000, 100, 3, SensorData::PositionC::CK_Grid), 1.5F, 0.0);
        TPI::SimulatedInstrumentC::Instance().SetPrism({1010, 2000, 100}, 1.8F);
    }
    ~SurveyJobC()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
    }

private:
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poDb = nullptr;
};

void Press(const GUI::KeyC& oKey)
{
    GUI::AppManagerC::Instance().PressKey(oKey);
    GUI::AppManagerC::Instance().DispatchEvents();
}

// A record of the prism walking along the cross section, as the instrument delivers it.
long NextRecord(int n)
{
    TPI::SimulatedInstrumentC::Instance().SetPrism({1010.0 + (n % 50) * 0.1, 2003.0, 100.0}, 1.8F);
    const std::optional<TPI::MeasDataC> oRecord = TPI::SimulatedInstrumentC::Instance().Measure(
        true, TPI::MeasDataC::MODE_Tracking, GUI::ClockC::Instance().GetMilliseconds());
    return TPI::OrlaCoreFacade::AddRecord(*oRecord);
}

// The cross-section survey walking ROAD, one point stored for its first element.
SXS::TPS::TpsSurveyControllerC* StartCrossSectionSurvey()
{
    auto* poAppl = new SXS::TPS::TpsSxsSurveyApplC();
    GUI::AppManagerC::Instance().StartApplication(poAppl, 12100);
    GUI::AppManagerC::Instance().DispatchEvents();
    Press(GUI::KeyC::Function(0));
    auto* poSurvey = dynamic_cast<SXS::TPS::TpsSurveyControllerC*>(
        poAppl->GetController(SXS::SxsSurveyApplC::CTL_Survey));
    Press(GUI::KeyC::Function(3));
    Press(GUI::KeyC::Function(0));
    GUI::AppManagerC::Instance().AdvanceClock(TPI::SimulatedInstrumentC::SINGLE_DISTANCE_MS + 100);
    GUI::AppManagerC::Instance().DispatchEvents();
    // Back at the first element, whose point the distance is measured to.
    Press(GUI::KeyC::Function(8));
    return poSurvey;
}

// The framework's total-station survey in an application of its own.
class PlainApplicationC : public GUI::ApplicationC
{
};

TBL::SurveyControllerC* StartPlainSurvey()
{
    auto* poAppl = new PlainApplicationC();
    auto* poSurvey = new TBL::SurveyControllerC();
    poAppl->AddController(1, poSurvey, true);
    GUI::AppManagerC::Instance().StartApplication(poAppl, 99001);
    GUI::AppManagerC::Instance().DispatchEvents();
    return poSurvey;
}

template <class FnT> double MicrosecondsPerRecord(FnT fnRecord, int nRecords)
{
    const auto oStart = std::chrono::steady_clock::now();
    for (int n = 0; n < nRecords; ++n)
    {
        fnRecord(n);
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - oStart).count() / nRecords;
}

void BM_TrackedRecord(benchmark::State& oState)
{
    SurveyJobC oJob;
    constexpr int RECORDS = 200;
    double dOurs = 0.0;
    double dPlain = 0.0;
    int nRounds = 0;
    for (auto _ : oState)
    {
        SXS::TPS::TpsSurveyControllerC* poSurvey = StartCrossSectionSurvey();
        dOurs += MicrosecondsPerRecord([poSurvey](int n) { poSurvey->OnSensorRecord(NextRecord(n)); }, RECORDS);
        GUI::AppManagerC::Instance().DeleteApplications();
        TBL::SurveyControllerC* poPlain = StartPlainSurvey();
        dPlain += MicrosecondsPerRecord([poPlain](int n) { poPlain->OnSensorRecord(NextRecord(n)); }, RECORDS);
        GUI::AppManagerC::Instance().DeleteApplications();
        ++nRounds;
    }
    oState.counters["ours_us"] = dOurs / nRounds;
    oState.counters["plain_us"] = dPlain / nRounds;
    oState.counters["ratio"] = dPlain > 0.0 ? dOurs / dPlain : 0.0;
    oState.counters["budget_share"] = dOurs / nRounds / TRACKING_INTERVAL_US;
}
BENCHMARK(BM_TrackedRecord)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

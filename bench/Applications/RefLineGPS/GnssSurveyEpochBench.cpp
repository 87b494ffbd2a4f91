// Measuring to the reference line with the GNSS receiver: one epoch of the receiver from its
// event through the measurement (the pole foot reduced and converted into the job's local
// transverse Mercator), the check of the position against the line's job and its reduction
// to a line of 5000 elements, beside the receiver's epoch interval of one second: below 1/20
// of it.
#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_SurveyController.h"
#include "REF_RefLineModel.h"

#include "ABL/AppSystemInfoC.h"
#include "CVT/ConverterC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbTransactionC.h"
#include "SensorData/AntennaSetupC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
constexpr unsigned long LOCAL = ABL::AppSystemInfoC::eLocalMemory;
constexpr int ELEMENTS = 5000;
constexpr const char* SITE_SYSTEM = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m";

// Straights and quarter arcs by turns along the grid's east, winding on without closing.
GMP::Polyline2DC LongLine()
{
    GMP::Polyline2DC oLine;
    double dX = 2000.0;
    for (int n = 0; n < ELEMENTS; n += 2)
    {
        oLine.AddSegment(GMP::LineC(GMP::Point3DC(dX, 5000.0), GMP::Point3DC(dX + 10.0, 5000.0)));
        GMP::CircularArcC oArc;
        oArc.Create(GMP::Point3DC(dX + 10.0, 5000.0), GMP::Point3DC(dX + 20.0, 5000.0), 5.0, n % 4 == 0);
        oLine.AddSegment(oArc);
        dX += 20.0;
    }
    return oLine;
}

// A job in the site's system holding the line, the measurement and line job both; the
// receiver on, and the survey controller over the line's model.
class GnssSurveyRigC
{
public:
    GnssSurveyRigC()
    {
        char szTemplate[] = "/tmp/refline-gnss-bench-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_strRoot);
        m_oConnection.Open(LOCAL);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Site"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_oJob.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Site"), SITE_SYSTEM);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(L"Long"));
        oFeature.SetType(4);
        oFeature.SetShape(LongLine());
        const unsigned long ulLine = m_oJob.InsertFeature(oFeature).GetId();
        oTransaction.Commit();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        {
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, &m_oJob, m_oJob.GetJobInfo(), LOCAL);
        }
        GUI::ClockC::Instance().SetVirtual(true);
        Kesta::ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        m_poLine = new REF::RefLineModelC(new REF::GPS::ConfigModelC());
        m_poLine->AddRef();
        m_poLine->GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob);
        m_poLine->DeclareMissingItems({
            REF_LINE_ITEM(MI_MEAS_EASTING, VT_Real), REF_LINE_ITEM(MI_MEAS_NORTHING, VT_Real),
            REF_LINE_ITEM(MI_MEAS_HEIGHT, VT_Real), REF_LINE_ITEM(MI_DIST_ALONG_LINE, VT_Real),
            REF_LINE_ITEM(MI_CHAINAGE, VT_Real), REF_LINE_ITEM(MI_LINE_OFFSET, VT_Real),
            REF_LINE_ITEM(MI_LINE_HEIGHT_DIFF, VT_Real), REF_LINE_ITEM(MI_DEFINED_HEIGHT, VT_Real),
            REF_LINE_ITEM(MI_DELTA_HEIGHT, VT_Real),
        });
        m_poLine->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulLine));
        m_poLine->SetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, 50000.0);
        m_poLine->SetItemVal(REF::RefLineModelC::MI_LINE_START_CHAINAGE, 0.0);
        m_poSurvey = std::make_unique<REF::GPS::GpsSurveyControllerC>(new REF::GPS::RefGpsSurveyModelC(m_poLine));
        // The rover's pole feet along the line, 3 m beside it.
        const CVT::ConverterC oConverter(SITE_SYSTEM);
        for (int n = 0; n < 400; ++n)
        {
            m_vFeet.push_back(oConverter.ToWgs84(
                SensorData::PositionC(2000.0 + std::fmod(n * 97.3, 40000.0), 4997.0, 100.0, 3, SensorData::PositionC::CK_Grid)));
        }
        Kesta::ReceiverC::Instance().SetRover(m_vFeet.front());
        Kesta::ReceiverC::Instance().SwitchOn();
    }
    ~GnssSurveyRigC()
    {
        m_poSurvey.reset();
        m_poLine->Release();
        Kesta::ReceiverC::Instance().Reset();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        {
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, nullptr, ODM::JobInfoC(), LOCAL);
        }
        m_oJob.Close();
        std::filesystem::remove_all(m_strRoot);
    }
    GnssSurveyRigC(const GnssSurveyRigC&) = delete;
    GnssSurveyRigC& operator=(const GnssSurveyRigC&) = delete;

    REF::GPS::GpsSurveyControllerC& Survey() { return *m_poSurvey; }
    REF::RefLineModelC& Line() { return *m_poLine; }
    const SensorData::PositionC& Foot(size_t n) const { return m_vFeet[n % m_vFeet.size()]; }

private:
    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    REF::RefLineModelC* m_poLine = nullptr;
    std::unique_ptr<REF::GPS::GpsSurveyControllerC> m_poSurvey;
    std::vector<SensorData::PositionC> m_vFeet;
};

void BM_GnssSurveyEpoch(benchmark::State& oState)
{
    GnssSurveyRigC oRig;
    size_t n = 0;
    double dEpochUs = 0.0;
    for (auto _ : oState)
    {
        Kesta::ReceiverC::Instance().SetRover(oRig.Foot(++n));
        const auto tStart = std::chrono::steady_clock::now();
        // The clock on by one interval: the receiver's epoch, its event and the survey's update.
        GUI::AppManagerC::Instance().AdvanceClock(Kesta::ReceiverC::EPOCH_INTERVAL_MS);
        oRig.Survey().OnPositionUpdate();
        oRig.Survey().RefreshDisplay();
        dEpochUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tStart).count();
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["epoch_us"] = dEpochUs / dRuns;
    oState.counters["share_of_interval"] = dEpochUs / dRuns / (Kesta::ReceiverC::EPOCH_INTERVAL_MS * 1000.0);
    if (!oRig.Line().GetItemValue(REF::RefLineModelC::MI_LINE_OFFSET).m_bValid)
    {
        oState.SkipWithError("the position was not related to the line");
    }
}
BENCHMARK(BM_GnssSurveyEpoch)->Unit(benchmark::kMicrosecond);
} // namespace

// The reference-line job page's layer list on a DTM job of three terrain models of 10^6
// triangles each, beside a bare SQLite query of the models' names: the surveyor waits on
// the page while it fills. The quickline's name in a data job holding QuickLn1-1000, beside
// one query of the job's names: the surveyor waits on F1. The reference line of 5000
// elements loaded as a stringline, beside the toolkit's loading of it as a reference: a job
// line holds straights and arcs only (a multipoint curve cannot be stored), so the line is
// of those. Measuring to the line: one position reduced and shown beside the instrument's
// pacing, and a point stored with its result beside the same rows written raw. One step of
// the stake-out's design point along the long line with grades, below 10 ms.
#include "../../Common/BenchJobC.h"
#include "../../Common/GeosLineC.h"
#include "RawRefLinePoint.h"
#include "REF_ConfigModel.h"
#include "REF_DefineQuicklineController.h"
#include "REF_SurveyController.h"
#include "REF_SurveyModel.h"
#include "STO_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_ReflineLoader.h"
#include "REF_SelectJobDialog.h"
#include "REF_StakeStepper.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/PointStoreC.h"
#include "ABL/SurveyModelC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GMP/Polyline2DC.h"
#include "GTK_Model.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/TerrainModelBlocksC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
constexpr unsigned long LOCAL = ABL::AppSystemInfoC::eLocalMemory;
// 708 x 708 nodes: 2 * 707^2 = 999,698 triangles a model.
constexpr unsigned int GRID = 708;

// A DTM job of three terrain models, made once and made the framework's current DTM job.
class DtmJobC
{
public:
    DtmJobC() : m_oBench("refline-bench", BenchJobC::F_Framework)
    {
        ODM::JobInfoC oInfo(StringC(L"Terrain"), LOCAL);
        oInfo.SetSubKind(ODM::DbJobC::JSK_Dtm);
        m_oBench.GetConnection().CreateJob(oInfo);
        ODM::DbDatabaseC oJob(&m_oBench.GetConnection());
        oJob.OpenJob(StringC(L"Terrain"));
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        for (const wchar_t* pszName : {L"Existing", L"Design", L"Final"})
        {
            ODM::DbFeatureC oFeature;
            oFeature.SetName(StringC(pszName));
            oFeature.SetType(KRT::RoadJobLayout::FEATURE_TYPE_TERRAIN_MODEL);
            const ODM::DbObjectC oModel = oJob.InsertFeature(oFeature);
            KRT::TerrainModelBlocksC oBlocks(oJob, oModel);
            for (unsigned int y = 0; y < GRID; ++y)
                for (unsigned int x = 0; x < GRID; ++x)
                    oBlocks.AddPoint(x, y, 400.0 + 0.01 * x);
            for (unsigned int y = 0; y + 1 < GRID; ++y)
                for (unsigned int x = 0; x + 1 < GRID; ++x)
                {
                    const unsigned int a = y * GRID + x;
                    oBlocks.AddFace(a, a + 1, a + GRID + 1);
                    oBlocks.AddFace(a, a + GRID + 1, a + GRID);
                }
            oBlocks.Finish();
        }
        oTransaction.Commit();
        m_strJobPath = oJob.GetJobPath();
        oJob.Close();
        ODM::JobInfoC oCurrent;
        ABL::AppSystemInfoC::Instance()->FindJob(LOCAL, ODM::DbJobC::JSK_Dtm, StringC(L"Terrain"), oCurrent);
        ABL::JobComboBoxC::ActivateJob(&oCurrent, LOCAL, ABL::AppSystemInfoC::JM_DtmJob);
    }
    const std::string& GetJobPath() const { return m_strJobPath; }

private:
    BenchJobC m_oBench;
    std::string m_strJobPath;
};

DtmJobC& Job()
{
    static DtmJobC s_oJob;
    return s_oJob;
}

// Names as a bare query of the job file.
size_t QueryNames(const std::string& strPath, const char* pszQuery)
{
    sqlite3* poDb = nullptr;
    sqlite3_open_v2(strPath.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poStatement = nullptr;
    sqlite3_prepare_v2(poDb, pszQuery, -1, &poStatement, nullptr);
    size_t nNames = 0;
    while (sqlite3_step(poStatement) == SQLITE_ROW)
    {
        nNames += sqlite3_column_bytes(poStatement, 0) > 0 ? 1 : 0;
    }
    sqlite3_finalize(poStatement);
    sqlite3_close(poDb);
    return nNames;
}

void BM_FillDtmLayers(benchmark::State& oState)
{
    const DtmJobC& oJob = Job();
    REF::RefLineModelC oModel(nullptr);
    oModel.AddRef();
    REF::SelectJobDialogC oPage(&oModel, 10010);
    oPage.OnDialogCreated();
    dynamic_cast<GUI::CheckBoxCtrlC*>(oPage.GetCtrl(REF::SelectJobDialogC::CTRL_UseDtm))->SetChecked(true);
    double dOursUs = 0.0;
    double dSqliteUs = 0.0;
    size_t nLayers = 0;
    for (auto _ : oState)
    {
        const auto tStart = std::chrono::steady_clock::now();
        oPage.FillDtmLayers();
        const auto tFilled = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(QueryNames(oJob.GetJobPath(), "SELECT name FROM features WHERE type = 15"));
        const auto tQueried = std::chrono::steady_clock::now();
        dOursUs += std::chrono::duration<double, std::micro>(tFilled - tStart).count();
        dSqliteUs += std::chrono::duration<double, std::micro>(tQueried - tFilled).count();
        nLayers = oPage.GetDtmLayerCtrl()->GetComboBoxInputCtrl()->GetItemCount();
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_us"] = dOursUs / dRuns;
    oState.counters["sqlite_us"] = dSqliteUs / dRuns;
    oState.counters["ratio"] = dSqliteUs > 0.0 ? dOursUs / dSqliteUs : 0.0;
    oState.counters["layers"] = static_cast<double>(nLayers);
}
BENCHMARK(BM_FillDtmLayers)->Unit(benchmark::kMillisecond);

// A data job of its own folder: the quicklines QuickLn1-1000 and one line of 5000 elements.
class DataJobC
{
public:
    static constexpr int QUICKLINES = 1000;
    static constexpr int ELEMENTS = 5000;

    DataJobC() : m_oBench("refline-bench-data", BenchJobC::F_Framework), m_oJob(m_oBench.OpenJob(L"Lines"))
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        for (int n = 1; n <= QUICKLINES; ++n)
        {
            GMP::Polyline2DC oStraight;
            oStraight.AddSegment(GMP::LineC(GMP::Point3DC(n, 0.0), GMP::Point3DC(n, 50.0)));
            Store(StringC(L"QuickLn" + std::to_wstring(n)), oStraight);
        }
        m_ulLongLine = Store(StringC(L"Long"), LongLine()).GetId();
        oTransaction.Commit();
    }
    // The framework's data folder is this job's while a benchmark works on it.
    void Use() const { ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oBench.GetRoot().string()); }
    ODM::DbDatabaseC& GetJob() { return m_oJob; }
    const std::string& GetJobPath() const { return m_oJob.GetJobPath(); }
    unsigned long GetLongLine() const { return m_ulLongLine; }
    // A winding line of 10^4 vertices with heights, stored on first use.
    unsigned long GetVertexLine()
    {
        if (m_ulVertexLine == 0)
        {
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin();
            m_ulVertexLine = Store(StringC(L"Vertices"), VertexLine()).GetId();
            oTransaction.Commit();
        }
        return m_ulVertexLine;
    }
    static GMP::Point3DC Vertex(int n)
    {
        return GMP::Point3DC(5.0 * n, 40.0 * std::sin(0.01 * n), 100.0 + 5.0 * std::sin(0.003 * n));
    }
    static constexpr int VERTICES = 10000;

private:
    static GMP::Polyline2DC VertexLine()
    {
        GMP::Polyline2DC oLine;
        for (int n = 1; n < VERTICES; ++n)
        {
            oLine.AddSegment(GMP::LineC(Vertex(n - 1), Vertex(n)));
        }
        return oLine;
    }
    // Straights and quarter arcs by turns, winding on without closing.
    static GMP::Polyline2DC LongLine()
    {
        GMP::Polyline2DC oLine;
        double dX = 0.0;
        for (int n = 0; n < ELEMENTS; n += 2)
        {
            oLine.AddSegment(GMP::LineC(GMP::Point3DC(dX, 0.0), GMP::Point3DC(dX + 10.0, 0.0)));
            GMP::CircularArcC oArc;
            oArc.Create(GMP::Point3DC(dX + 10.0, 0.0), GMP::Point3DC(dX + 20.0, 0.0), 5.0, n % 4 == 0);
            oLine.AddSegment(oArc);
            dX += 20.0;
        }
        return oLine;
    }
    ODM::DbObjectC Store(const StringC& strName, const GMP::Polyline2DC& oShape)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(strName);
        oFeature.SetType(4);
        oFeature.SetShape(oShape);
        return m_oJob.InsertFeature(oFeature);
    }

    BenchJobC m_oBench;
    ODM::DbDatabaseC& m_oJob;
    unsigned long m_ulLongLine = 0;
    unsigned long m_ulVertexLine = 0;
};

DataJobC& DataJob()
{
    static DataJobC s_oJob;
    return s_oJob;
}

// Ours beside the reference, their average times and ratio.
void Report(benchmark::State& oState, double dOursUs, double dReferenceUs, const char* pszReference)
{
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_us"] = dOursUs / dRuns;
    oState.counters[pszReference] = dReferenceUs / dRuns;
    oState.counters["ratio"] = dReferenceUs > 0.0 ? dOursUs / dReferenceUs : 0.0;
}

void BM_CreateQuicklineName(benchmark::State& oState)
{
    DataJobC& oJob = DataJob();
    oJob.Use();
    double dOursUs = 0.0;
    double dSqliteUs = 0.0;
    StringC strName;
    for (auto _ : oState)
    {
        const auto tStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(REF::DefineQuicklineControllerC::CreateQuicklineName(&oJob.GetJob(), strName));
        const auto tNamed = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(QueryNames(oJob.GetJobPath(), "SELECT name FROM features"));
        const auto tQueried = std::chrono::steady_clock::now();
        dOursUs += std::chrono::duration<double, std::micro>(tNamed - tStart).count();
        dSqliteUs += std::chrono::duration<double, std::micro>(tQueried - tNamed).count();
    }
    if (strName != StringC(L"QuickLn1001"))
    {
        oState.SkipWithError("the name is not QuickLn1001");
    }
    Report(oState, dOursUs, dSqliteUs, "sqlite_us");
}
BENCHMARK(BM_CreateQuicklineName)->Unit(benchmark::kMillisecond);

void BM_LoadRefLine(benchmark::State& oState)
{
    DataJobC& oJob = DataJob();
    oJob.Use();
    double dOursUs = 0.0;
    double dToolkitUs = 0.0;
    size_t nElements = 0;
    for (auto _ : oState)
    {
        const auto tStart = std::chrono::steady_clock::now();
        GMP::RefCountPtrC<KRT::StringlineC> spLine;
        REF::ReflineLoaderC oLoader;
        oLoader.LoadRefLine(spLine, &oJob.GetJob(), oJob.GetLongLine());
        const auto tLoaded = std::chrono::steady_clock::now();
        GTK::GtkModelC oToolkit;
        oToolkit.SetDatabase(&oJob.GetJob());
        oToolkit.m_strLineName = StringC(L"Long");
        benchmark::DoNotOptimize(oToolkit.CreateReferenceGeometry());
        const auto tReferenced = std::chrono::steady_clock::now();
        dOursUs += std::chrono::duration<double, std::micro>(tLoaded - tStart).count();
        dToolkitUs += std::chrono::duration<double, std::micro>(tReferenced - tLoaded).count();
        nElements = spLine ? spLine->GetHorizontalCount() : 0;
    }
    if (nElements != DataJobC::ELEMENTS)
    {
        oState.SkipWithError("the line is not loaded whole");
    }
    Report(oState, dOursUs, dToolkitUs, "toolkit_us");
    oState.counters["elements"] = static_cast<double>(nElements);
}
BENCHMARK(BM_LoadRefLine)->Unit(benchmark::kMillisecond);

// Measuring to the line: one position reduced against the line of 5000 elements and against
// a single straight, beside the pacing of the instrument's records (0.25 s): the reduction
// must take a small share of it.
class SurveyConfigC : public STO::ConfigModelC, public REF::ConfigModelC
{
public:
    long GetStakeMode() const override { return 1; }
    void SetStakeMode(long) override {}
};

class SurveyModelC : public ABL::SurveyModelC, public REF::SurveyModelC, public ABL::SurveyModelPositionI
{
public:
    explicit SurveyModelC(REF::RefLineModelC* poModel) : REF::SurveyModelC(poModel) {}
    SensorData::PositionC GetPositionRecord() const override { return m_oPosition; }
    void SetPositionRecord(const SensorData::PositionC& oPosition) override { m_oPosition = oPosition; }
    OBS::SubjectC& GetPositionSubject() override { return m_oSubject; }

private:
    SensorData::PositionC m_oPosition;
    OBS::SubjectC m_oSubject;
};

class SurveyC : public REF::SurveyControllerC
{
public:
    void OnPositionUpdate() override {}
    void OnIdGeneratorEvent(long, long) override {}
    ABL::IdGeneratorC* GetPointIdGenerator() const override { return nullptr; }
    void GetCurrentPosition(SensorData::PositionC& oPosition, unsigned int&) override { oPosition = SensorData::PositionC(); }
    void UpdateMeasKeys() override {}
};

// The line's model and the survey model over the data job, which is the measurement job too,
// with the items the survey writes; released and the jobs given back when done.
struct SurveyModelsC
{
    explicit SurveyModelsC(DataJobC& oJob)
    {
        oJob.Use();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        {
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, &oJob.GetJob(), oJob.GetJob().GetJobInfo(), LOCAL);
        }
        poModel->AddRef();
        poModel->GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob);
        poSurvey = new SurveyModelC(poModel);
        poSurvey->AddRef();
        poModel->DeclareMissingItems({REF_LINE_ITEM(MI_DIST_ALONG_LINE, VT_Real), REF_LINE_ITEM(MI_CHAINAGE, VT_Real),
                                      REF_LINE_ITEM(MI_LINE_OFFSET, VT_Real), REF_LINE_ITEM(MI_DELTA_HEIGHT, VT_Real),
                                      REF_LINE_ITEM(MI_MEAS_EASTING, VT_Real), REF_LINE_ITEM(MI_MEAS_NORTHING, VT_Real),
                                      REF_LINE_ITEM(MI_MEAS_HEIGHT, VT_Real)});
    }
    ~SurveyModelsC()
    {
        poSurvey->Release();
        poModel->Release();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        {
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, nullptr, ODM::JobInfoC(), LOCAL);
        }
    }
    SurveyModelsC(const SurveyModelsC&) = delete;
    SurveyModelsC& operator=(const SurveyModelsC&) = delete;

    REF::RefLineModelC* poModel = new REF::RefLineModelC(new SurveyConfigC());
    SurveyModelC* poSurvey = nullptr;
};

void BM_SurveyPosition(benchmark::State& oState)
{
    DataJobC& oJob = DataJob();
    const SurveyModelsC oModels(oJob);
    REF::RefLineModelC* poModel = oModels.poModel;
    SurveyModelC* poSurvey = oModels.poSurvey;
    const bool bLong = oState.range(0) == 1;
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(bLong ? oJob.GetLongLine() : 1));
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, bLong ? 50000.0 : 50.0);
    {
        SurveyC oSurvey;
        oSurvey.SetModel(poSurvey);
        // The line is loaded at the first position: before the timing.
        {
            SensorData::PositionC oFirst(bLong ? 0.0 : 4.0, bLong ? 3.0 : 0.0, 100.0, 3, 0);
            oFirst.SetHeightKind(SensorData::PositionC::HK_Orthometric);
            oSurvey.ComputeMeasureToLine(oFirst, true);
        }
        double dX = 0.0;
        double dOursUs = 0.0;
        for (auto _ : oState)
        {
            // Along the line, 3 m beside it, a position a record.
            dX = bLong ? std::fmod(dX + 7.3, 40000.0) : std::fmod(dX + 0.7, 50.0);
            SensorData::PositionC oPosition(bLong ? dX : 4.0, bLong ? 3.0 : dX, 100.0, 3, 0);
            oPosition.SetHeightKind(SensorData::PositionC::HK_Orthometric);
            const auto tStart = std::chrono::steady_clock::now();
            oSurvey.ComputeMeasureToLine(oPosition, true);
            oSurvey.RefreshDisplay();
            dOursUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tStart).count();
        }
        oSurvey.SetModel(nullptr);
        const double dRuns = static_cast<double>(oState.iterations());
        oState.counters["ours_us"] = dOursUs / dRuns;
        // The records come every 0.25 s.
        oState.counters["share_of_pacing"] = dOursUs / dRuns / 250000.0;
        if (!poModel->GetItemValue(REF::RefLineModelC::MI_LINE_OFFSET).m_bValid)
        {
            oState.SkipWithError("the position was not reduced");
        }
    }
}
BENCHMARK(BM_SurveyPosition)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// Measuring to a line of 10^4 vertices with heights: the reduction of one position beside a
// Boost R-tree over the line's segments (the nearest segment, the foot on it, its distance
// along, offset and height) and beside GEOS's projection onto the same line string; times
// a position (counters in microseconds).
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BgPointT = bg::model::point<double, 2, bg::cs::cartesian>;
using BgSegmentT = bg::model::segment<BgPointT>;

class SegmentTreeC
{
public:
    SegmentTreeC()
    {
        std::vector<std::pair<BgSegmentT, int>> vecSegments;
        double dAlong = 0.0;
        for (int n = 1; n < DataJobC::VERTICES; ++n)
        {
            const GMP::Point3DC oA = DataJobC::Vertex(n - 1);
            const GMP::Point3DC oB = DataJobC::Vertex(n);
            m_vecStarts.push_back(dAlong);
            dAlong += std::hypot(oB.GetX() - oA.GetX(), oB.GetY() - oA.GetY());
            vecSegments.emplace_back(BgSegmentT(BgPointT(oA.GetX(), oA.GetY()), BgPointT(oB.GetX(), oB.GetY())), n - 1);
        }
        m_oTree = TreeT(vecSegments.begin(), vecSegments.end());
    }
    // The distance along, the offset and the height of the nearest foot.
    double Reduce(double dX, double dY) const
    {
        std::pair<BgSegmentT, int> oNearest;
        m_oTree.query(bgi::nearest(BgPointT(dX, dY), 1), &oNearest);
        const GMP::Point3DC oA = DataJobC::Vertex(oNearest.second);
        const GMP::Point3DC oB = DataJobC::Vertex(oNearest.second + 1);
        const double dDx = oB.GetX() - oA.GetX();
        const double dDy = oB.GetY() - oA.GetY();
        const double dLength = std::hypot(dDx, dDy);
        const double dT = std::clamp(((dX - oA.GetX()) * dDx + (dY - oA.GetY()) * dDy) / (dLength * dLength), 0.0, 1.0);
        const double dOffset = ((dX - oA.GetX()) * dDy - (dY - oA.GetY()) * dDx) / dLength;
        const double dHeight = oA.GetZ() + dT * (oB.GetZ() - oA.GetZ());
        return m_vecStarts[oNearest.second] + dT * dLength + dOffset + dHeight;
    }

private:
    using TreeT = bgi::rtree<std::pair<BgSegmentT, int>, bgi::rstar<16>>;
    TreeT m_oTree;
    std::vector<double> m_vecStarts;
};

void BM_MeasureToVertexLine(benchmark::State& oState)
{
    DataJobC& oJob = DataJob();
    const unsigned long ulLine = oJob.GetVertexLine();
    const SurveyModelsC oModels(oJob);
    REF::RefLineModelC* poModel = oModels.poModel;
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulLine));
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, 5.0 * DataJobC::VERTICES);
    const SegmentTreeC oTree;
    std::vector<GMP::Point3DC> vecVertices;
    for (int n = 0; n < DataJobC::VERTICES; ++n)
    {
        vecVertices.push_back(DataJobC::Vertex(n));
    }
    const GeosLineC oGeos(vecVertices);
    SurveyC oSurvey;
    oSurvey.SetModel(oModels.poSurvey);
    // The line is loaded, with its index, at the first position: before the timing.
    {
        SensorData::PositionC oFirst(0.0, 3.0, 101.0, 3, 0);
        oFirst.SetHeightKind(SensorData::PositionC::HK_Orthometric);
        oSurvey.ComputeMeasureToLine(oFirst, true);
    }
    // Positions along the line, beside it by turns left and right, a record each; each kind
    // reduces a block of them in its turn, so that none finds the other's data in the caches.
    constexpr int BLOCK = 64;
    std::vector<std::pair<double, double>> vecBlock(BLOCK);
    double dX = 0.0;
    double dOursUs = 0.0;
    double dTreeUs = 0.0;
    double dGeosUs = 0.0;
    for (auto _ : oState)
    {
        for (auto& [dPx, dPy] : vecBlock)
        {
            dX = std::fmod(dX + 7.3, 5.0 * (DataJobC::VERTICES - 1));
            dPx = dX;
            dPy = 40.0 * std::sin(0.002 * dX) + (std::fmod(dX, 2.0) < 1.0 ? 3.0 : -2.0);
        }
        const auto tStart = std::chrono::steady_clock::now();
        for (const auto& [dPx, dPy] : vecBlock)
        {
            SensorData::PositionC oPosition(dPx, dPy, 101.0, 3, 0);
            oPosition.SetHeightKind(SensorData::PositionC::HK_Orthometric);
            oSurvey.ComputeMeasureToLine(oPosition, true);
        }
        const auto tOurs = std::chrono::steady_clock::now();
        for (const auto& [dPx, dPy] : vecBlock)
        {
            benchmark::DoNotOptimize(oTree.Reduce(dPx, dPy));
        }
        const auto tTree = std::chrono::steady_clock::now();
        // GEOS walks the whole line for each position: one of the block is enough.
        benchmark::DoNotOptimize(oGeos.Project(GMP::Point3DC(vecBlock[0].first, vecBlock[0].second)));
        const auto tGeos = std::chrono::steady_clock::now();
        dOursUs += std::chrono::duration<double, std::micro>(tOurs - tStart).count();
        dTreeUs += std::chrono::duration<double, std::micro>(tTree - tOurs).count();
        dGeosUs += BLOCK * std::chrono::duration<double, std::micro>(tGeos - tTree).count();
    }
    oSurvey.SetModel(nullptr);
    const double dRuns = static_cast<double>(oState.iterations()) * BLOCK;
    oState.counters["ours"] = dOursUs / dRuns;
    oState.counters["reference"] = dTreeUs / dRuns;
    oState.counters["ratio"] = dTreeUs > 0.0 ? dOursUs / dTreeUs : 0.0;
    oState.counters["geos"] = dGeosUs / dRuns;
    oState.counters["geos_ratio"] = dGeosUs > 0.0 ? dOursUs / dGeosUs : 0.0;
    if (!poModel->GetItemValue(REF::RefLineModelC::MI_LINE_OFFSET).m_bValid)
    {
        oState.SkipWithError("the position was not reduced");
    }
}
BENCHMARK(BM_MeasureToVertexLine)->Unit(benchmark::kMicrosecond);

// The fields the survey writes for a point.
const std::vector<RefLineBench::RawRecordT> SURVEY_ROWS = {
    {"RefLineSurveyResult",
     {"_StakedOffset", "_StakedDistStart", "_StakedDistEnd", "_SAO_DeltaHt", "_SAO_AbsDeltaHt", "_StakedHtOffset",
      "_DesignChainage", "_StakedChainage", "_SAO_DeltaChain", "_DeltaPerpDist", "_DeltaSpatDist", "_DeltaHtStart",
      "_DeltaPerpHtLine", "_SAO_East", "_SAO_DeltaEast", "_SAO_North", "_SAO_DeltaNorth", "_SAO_OrthoHeight",
      "_BasePtEast", "_BasePtNorth", "_SAO_DChainStr", "_SAO_ChainStr", "_SAO_DeltaChStr", "_SAO_InstrGroup",
      "_SAO_Point3DCQ"}}};

// F3: a point stored with its result and annotation, beside the same rows written raw.
void BM_StoreSurveyPoint(benchmark::State& oState)
{
    DataJobC& oJob = DataJob();
    const SurveyModelsC oModels(oJob);
    REF::RefLineModelC* poModel = oModels.poModel;
    SurveyModelC* poSurvey = oModels.poSurvey;
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, 1L);
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, 50.0);
    poModel->SetItemVal(REF::RefLineModelC::MI_DEFINED_CHAINAGE, 0.0);
    sqlite3* poDb = nullptr;
    sqlite3_open_v2(oJob.GetJobPath().c_str(), &poDb, SQLITE_OPEN_READWRITE, nullptr);
    double dOursUs = 0.0;
    double dSqliteUs = 0.0;
    bool bStored = true;
    {
        SurveyC oSurvey;
        oSurvey.SetModel(poSurvey);
        ABL::PointStoreC oStore(poSurvey, poSurvey);
        oStore.Activate(true);
        SensorData::PositionC oPosition(4.0, 10.0, 100.0, 3, 0);
        oPosition.SetHeightKind(SensorData::PositionC::HK_Orthometric);
        poSurvey->SetPositionRecord(oPosition);
        oSurvey.ComputeMeasureToLine(oPosition, true);
        int nPoint = 0;
        for (auto _ : oState)
        {
            poSurvey->SetPointId(StringC(L"S" + std::to_wstring(++nPoint)));
            const auto tStart = std::chrono::steady_clock::now();
            bStored = bStored && oStore.StorePoint([&](const ODM::DbObjectC& oPoint) { return oSurvey.StoreSurveyResult(oPoint); });
            const auto tStored = std::chrono::steady_clock::now();
            RefLineBench::WriteRawPoint(poDb, nPoint, SURVEY_ROWS, "STA0+010.000 R3.000 C0.000");
            const auto tWritten = std::chrono::steady_clock::now();
            dOursUs += std::chrono::duration<double, std::micro>(tStored - tStart).count();
            dSqliteUs += std::chrono::duration<double, std::micro>(tWritten - tStored).count();
        }
        oSurvey.SetModel(nullptr);
    }
    sqlite3_close(poDb);
    if (!bStored)
    {
        oState.SkipWithError("a point was not stored");
    }
    Report(oState, dOursUs, dSqliteUs, "sqlite_us");
}
BENCHMARK(BM_StoreSurveyPoint)->Unit(benchmark::kMillisecond);

// F5 of the stake-out: one step of the design point along the line of 5000 elements with
// grades and vertical curves all along, with every stop the settings offer, on an offset
// line; the surveyor waits on it, so it must stay below 10 ms.
REF::LinePtrT LineWithGrades(const KRT::StringlineC& oPlan)
{
    REF::LinePtrT spLine(new KRT::StringlineC());
    for (size_t n = 0; n < oPlan.GetHorizontalCount(); ++n)
    {
        spLine->AddHorizontalElement(*oPlan.GetHorizontalElement(n));
    }
    // Grades of 30 m rising and falling by turns, joined by 10 m vertical curves.
    double dHeight = 100.0;
    for (double dX = 0.0; dX + 40.0 <= spLine->GetLength(); dX += 40.0)
    {
        const double dGrade = static_cast<long>(dX / 40.0) % 2 == 0 ? 0.02 : -0.02;
        spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(dX, dHeight), GMP::Point3DC(dX + 30.0, dHeight + 30.0 * dGrade)));
        dHeight += 30.0 * dGrade;
        // From the grade to its opposite the curve ends as high as it starts.
        GMP::Parabola2C oCurve;
        oCurve.Create(GMP::Point3DC(dX + 30.0, dHeight), GMP::Point3DC(dX + 40.0, dHeight), dGrade, -dGrade);
        spLine->AddVerticalElement(oCurve);
    }
    return spLine;
}

void BM_StakeStepForward(benchmark::State& oState)
{
    DataJobC& oJob = DataJob();
    const SurveyModelsC oModels(oJob);
    REF::RefLineModelC* poModel = oModels.poModel;
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(oJob.GetLongLine()));
    GMP::RefCountPtrC<KRT::StringlineC> spPlan;
    REF::ReflineLoaderC oLoader;
    oLoader.LoadRefLine(spPlan, &oJob.GetJob(), oJob.GetLongLine());
    if (!spPlan)
    {
        oState.SkipWithError("the line is not loaded");
        return;
    }
    const REF::LinePtrT spLine = LineWithGrades(*spPlan);
    poModel->GetStepLine() = {spLine, poModel->GetJobHelper()->GetDatabase()->GetJobPath(), oJob.GetLongLine()};
    poModel->DeclareMissingItems({REF_LINE_ITEM(MI_BASE_DIST_ALONG_LINE, VT_Real)});
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, spLine->GetLength());
    poModel->SetItemVal(REF::RefLineModelC::MI_USE_INCREMENTS, true);
    poModel->SetItemVal(REF::RefLineModelC::MI_INCREMENT_VALUE, 10.0);
    poModel->SetItemVal(REF::RefLineModelC::MI_USE_DIFFERENT_INCREMENTS, true);
    poModel->SetItemVal(REF::RefLineModelC::MI_RADIUS_LIMIT, 50.0);
    poModel->SetItemVal(REF::RefLineModelC::MI_CURVE_INCREMENT_VALUE, 2.0);
    poModel->SetItemVal(REF::RefLineModelC::MI_DEFINED_OFFSET, 1.5);
    poModel->GetConfigModel()->SetDesignFlags(true, true, true, true, true, true);
    const double dMiddle = 0.5 * spLine->GetLength();
    poModel->SetDefinedDistance(dMiddle, dMiddle);
    double dReached = 0.0;
    for (auto _ : oState)
    {
        REF::StakeStepS oStep{1, 1, 0.0};
        REF::StakeStepForward(poModel, &oStep);
        dReached = poModel->GetItemValue(REF::RefLineModelC::MI_DEFINED_DIST_ALONG_LINE).m_dValue;
        // Each step starts from the middle again.
        poModel->SetDefinedDistance(dMiddle, dMiddle);
    }
    if (!(dReached > dMiddle))
    {
        oState.SkipWithError("the step did not move on");
    }
    oState.counters["limit_ms"] = 10.0;
}
BENCHMARK(BM_StakeStepForward)->Unit(benchmark::kMillisecond);
} // namespace

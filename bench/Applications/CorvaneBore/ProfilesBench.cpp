// The measured-profile store and the overcut and undercut areas of the profile DXF export.
// BM_ReadProfiles: the store read from a measurement job of 200 profiles of 300 scanned
// points, beside raw SQLite selecting the same fields of the same job; within 5 times of it
// (ratio_to_raw). BM_CutAreas: the regions of a profile of 1,000 points that crosses a
// 40-element design section twenty times, beside a budget of 20 ms a profile (200 profiles
// in a DXF export in 4 s); budget_percent under 100. BM_DxfExport: the DXF export of those
// 200 profiles with areas, deltas, texts and grids, the progress announced as a surveyor
// waits under its bar, beside the same group records written from precomputed values with
// one fprintf each; within 3 times of them (ratio_to_plain). Beside it ratio_to_read_and_plain
// takes the raw SQLite read of the profiles' fields into the reference, as the export must
// read them.
#include "TunnelBenchLayer.h"
#include "../../Common/BenchJobC.h"

#include "ABL/AppSystemInfoC.h"
#include "CVN_DxfConverter.h"
#include "CVN_DxfExportModel.h"
#include "CVN_ProfilesContainer.h"
#include "CVN_TunnelAreaCalc.h"
#include "CVN_TunnelCalc.h"
#include "CVN_TunnelConfig.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_ModelManager.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace
{
// 200 profiles of 300 points make 60000 points, each with two records.
constexpr int PROFILE_COUNT = 200;
constexpr int POINTS_PER_PROFILE = 300;
constexpr double CUT_BUDGET_MS = 20.0;

// The scan's job: one scan object, each point with its staked raw record and its set-out
// record, as the scan stores them.
void WriteScanJob(ODM::DbDatabaseC& oJob)
{
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    ODM::DbApplicationC oApplication(StringC(L"ApplCorvane"), 2, 10131);
    // Created before the points, because its id goes into the JobRecord field of their measurement
    // records.
    const ODM::DbObjectC oScan = oJob.CreateApplication(oApplication);
    for (int p = 0; p < PROFILE_COUNT; ++p)
    {
        for (int n = 0; n < POINTS_PER_PROFILE; ++n)
        {
            // Half a circle of radius 5 about north 0 and height 101, stopping one step short of
            // pi. n = 0 gives north 5 and height 101, n = 150 gives north 0 and height 106.
            const double dAngle = std::numbers::pi * n / POINTS_PER_PROFILE;
            ODM::DbPointS oPoint;
            // The number runs on across the profiles, so names stay unique: p = 2 and n = 5 give
            // S605.
            oPoint.m_strId = StringC::FromUtf8("S" + std::to_string(p * POINTS_PER_PROFILE + n));
            oPoint.m_dEast = 10.0 * p;
            oPoint.m_dNorth = 5.0 * std::cos(dAngle);
            oPoint.m_dHeight = 101.0 + 5.0 * std::sin(dAngle);
            oPoint.m_nPointClass = 35;
            const ODM::DbObjectC oRef = oJob.StorePoint(oPoint);
            ODM::DbGenericResultC oMeas = oJob.CreateRecord(oRef, "TpsMeasurement", "", 0.0);
            oMeas.SetField("RecordKind", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(110), 0));
            oMeas.SetField("JobRecord", ODM::DbVariantC(ODM::VT_UniqueId, oScan.GetId(), 0));
            ODM::DbGenericResultC oRecord = oJob.CreateRecord(oRef, "CVPoints", "", 0.0);
            // These values must agree with the coordinates above. The offset is the north with its
            // sign turned, and the height over the centre line is taken from 100: n = 150 gives
            // offset 0 and 6.0. Both chainages are 10 * p, which is what keeps the profiles apart,
            // from 0 to 1990.
            for (const auto& [pszKey, dValue] :
                 {std::pair{"_DefinedChainage", 10.0 * p}, std::pair{"_CurrentChainage", 10.0 * p},
                  std::pair{"_OffsetCLine", -oPoint.m_dNorth}, std::pair{"_CLineHeight", 100.0},
                  std::pair{"_SqrOffVertAlign", oPoint.m_dHeight - 100.0}, std::pair{"_DeltaTunnelSurf", 0.01}})
            {
                oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_Length));
            }
        }
    }
    oTransaction.Commit();
}

// The same fields as the store reads them, in one statement of raw SQLite.
size_t ReadRaw(const std::string& strPath)
{
    sqlite3* poSql = nullptr;
    // A connection of its own on the job's file, opened and closed within the measured time. It
    // sees only what has been committed, so the job's transaction must be finished first.
    sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poStmt = nullptr;
    // The fields are stored one to a row, so the six values written for a point come back as six
    // rows that repeat the point's columns. The join on TpsMeasurement selects no column; it keeps
    // out points without such a record, and a second one on a point would double its rows.
    sqlite3_prepare_v2(poSql,
                       "SELECT p.id, p.name, p.height, p.created, f.key, f.value FROM points p "
                       "JOIN records m ON m.owner_kind = 1 AND m.owner_id = p.id AND m.table_name = 'TpsMeasurement' "
                       "JOIN records r ON r.owner_kind = 1 AND r.owner_id = p.id AND r.table_name = 'CVPoints' "
                       "JOIN fields f ON f.record_id = r.id WHERE (p.flags & 1) = 0 ORDER BY p.id",
                       -1, &poStmt, nullptr);
    size_t nRows = 0;
    while (sqlite3_step(poStmt) == SQLITE_ROW)
    {
        // Columns count from 0, so 5 is f.value. Fetching it makes SQLite deliver the number
        // instead of merely stepping over the row.
        benchmark::DoNotOptimize(sqlite3_column_double(poStmt, 5));
        ++nRows;
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(poStmt);
    sqlite3_close(poSql);
    return nRows;
}

// Both reads run in the same round on the same job, so the state of the machine weighs on both
// alike. The benchmark's own time covers their sum; the split comes from the counters.
void BM_ReadProfiles(benchmark::State& oState)
{
    BenchJobC oBench("bench-tunnel-profiles");
    ODM::DbDatabaseC& oJob = oBench.OpenJob(L"Scan");
    WriteScanJob(oJob);
    // ReadProfilesFromJbx is given no job, so the scan must be the measurement job before the
    // store reads.
    oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, oJob);
    const GMP::RefCountPtrC<CVN::ProfilesContainerC> spStore(new CVN::ProfilesContainerC());
    double dStoreMs = 0.0;
    double dRawMs = 0.0;
    for (auto _ : oState)
    {
        const auto oStart = std::chrono::steady_clock::now();
        // The store is reused over the rounds, so the count also shows that a second read replaces
        // the profiles of the first. With 400 after round two the benchmark would stop here.
        if (!spStore->ReadProfilesFromJbx() || spStore->GetProfileCount() != PROFILE_COUNT)
        {
            // SkipWithError does not leave the loop by itself, hence the break.
            oState.SkipWithError("the profiles were not read");
            break;
        }
        const auto oMiddle = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadRaw(oJob.GetJobPath()));
        dStoreMs += std::chrono::duration<double, std::milli>(oMiddle - oStart).count();
        dRawMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oMiddle).count();
    }
    oState.counters["store_ms"] = dStoreMs / static_cast<double>(oState.iterations());
    oState.counters["raw_ms"] = dRawMs / static_cast<double>(oState.iterations());
    // The sums share the same rounds, so their quotient equals that of the averages; a raw time of
    // zero gives 0 instead of a division by zero.
    oState.counters["ratio_to_raw"] = dRawMs > 0.0 ? dStoreMs / dRawMs : 0.0;
}
BENCHMARK(BM_ReadProfiles)->Unit(benchmark::kMillisecond)->Iterations(3);

// Only CreateAreas is measured. The layer, the design section, the profile and its comparison with
// the section are made once beforehand.
void BM_CutAreas(benchmark::State& oState)
{
    BenchJobC oBench("bench-tunnel-areas");
    ODM::DbDatabaseC& oJob = oBench.OpenJob(L"Tunnel");
    const GMP::RefCountPtrC<CVN::TunnelLayerC> spLayer = TunnelBench::TunnelLayer(oJob);
    auto* poConfig = dynamic_cast<CVN::TunnelConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
    if (!spLayer || poConfig == nullptr)
    {
        oState.SkipWithError("no tunnel layer");
        return;
    }
    poConfig->SetDefaults();
    // The design section is the profile scan's on the task's layer.
    CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl)->GetSetoutMethodContainer()->SetActiveSetoutMethod(552);
    auto* poTask = dynamic_cast<CVN::TunnelObjectWizardModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
    // Emptied first, so that the layer added next has index 0, the one selected below.
    poTask->GetData()->m_oLayerCollection.Clear();
    poTask->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
    poTask->SetSelectedLayer(0);
    constexpr double CHAINAGE = 500.5;
    GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
    GMP::LineC oNormal;
    oNormal.Create(GMP::Point3DC(CHAINAGE, 0.0, 0.0), -std::numbers::pi / 2.0, 1000.0);
    KRT::ValueC oAngle;
    // Fills both the section and oAngle. The same angle is used again for the reference height and
    // the comparison, so all three belong to one cut through the layer.
    spLayer->ComputeSectionWithAngle(oNormal, KRT::ChainageC(CHAINAGE), *spSection, oAngle);
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = CVN::TunnelCalcC::GetProfileCurve(*spSection);
    // The budget is meant for a section of this many elements; with another number the time would
    // not be comparable.
    if (!spCurve || spCurve->GetSegmentCount() != TunnelBench::ELEMENTS)
    {
        oState.SkipWithError("no design section");
        return;
    }
    // The profile winds around the design: out and in ten times each.
    GMP::RefCountPtrC<CVN::ProfileInfoC> spProfile(new CVN::ProfileInfoC());
    constexpr int POINTS = 1000;
    const double dLength = spCurve->GetLength();
    for (int n = 0; n < POINTS; ++n)
    {
        // The half step puts the points in the middle of 1000 equal pieces, from 0.0005 to 0.9995
        // of the length, so none falls on an end of the curve.
        const double dAlong = dLength * (n + 0.5) / POINTS;
        GMP::Point3DC oPoint;
        // The sine makes ten full waves of height 0.1 along the curve, which gives twenty changes
        // of side. The 0.3 moves the crossings away from the start: the first point is already
        // about 0.033 off the curve, and the first crossing comes at about 0.045 of the length.
        spCurve->ComputePointAlongCurve(dAlong, 0.1 * std::sin(20.0 * std::numbers::pi * dAlong / dLength + 0.3), oPoint);
        GMP::RefCountPtrC<CVN::ProfilePointC> spPoint(new CVN::ProfilePointC());
        // Ids start at 1, so no point has the id 0.
        spPoint->m_ulUniqueId = static_cast<unsigned long>(n + 1);
        // The curve lies in the plane of the section: its x is the offset and its y the height.
        spPoint->m_oOffset = oPoint.GetX();
        spPoint->m_oHeight = oPoint.GetY();
        spProfile->AddPoint(spPoint);
    }
    KRT::ValueC oReference;
    CVN::TunnelCalcC(oAngle).GetReferenceHeight(spSection, oReference);
    for (unsigned int n = 0; n < spProfile->GetPointCount(); ++n)
    {
        // All points get the height that CreateAreas receives below, and they get it before the
        // comparison, so profile and section share one reference.
        spProfile->GetPoint(n)->m_oCLineHeight = oReference;
    }
    spProfile->CompareWithSection(spSection, oAngle);
    size_t nRegions = 0;
    const auto oStart = std::chrono::steady_clock::now();
    for (auto _ : oState)
    {
        // A new vector in each round, so the region count is that of a single call. Making and
        // freeing it is part of the measured time.
        std::vector<CVN::TunnelAreaC> vecAreas;
        CVN::TunnelAreaCalcC().CreateAreas(spProfile, spSection, oReference, false, KRT::ValueC(), KRT::ValueC(), vecAreas);
        nRegions = vecAreas.size();
        benchmark::DoNotOptimize(vecAreas);
    }
    // One clock around the whole loop, divided by the rounds: this avoids two clock calls in each
    // round of a short calculation.
    const double dMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count() /
                       static_cast<double>(oState.iterations());
    oState.counters["regions"] = static_cast<double>(nRegions);
    // An average of 5 ms would show as 25, and 100 means the budget is used up.
    oState.counters["budget_percent"] = 100.0 * dMs / CUT_BUDGET_MS;
    // The method and the layer list sit in objects reached through Instance(), which outlive this
    // function. Left as they are, they would carry over into the next benchmark.
    CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl)->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
    poTask->GetData()->m_oLayerCollection.Clear();
}
// No fixed number of iterations here, unlike the other two: the library picks as many as it needs
// for a steady time.
BENCHMARK(BM_CutAreas)->Unit(benchmark::kMillisecond);

// The group records of a written drawing, code and value.
std::vector<std::pair<int, std::string>> ReadGroups(const std::filesystem::path& oFile)
{
    std::vector<std::pair<int, std::string>> vGroups;
    std::ifstream oIn(oFile, std::ios::binary);
    // A group is two lines, the code and then its value, and a code without a value at the end is
    // dropped. std::stoi skips the blanks that pad a code, so "  8" reads as 8, but it throws on a
    // line that is not a number.
    for (std::string strCode, strValue; std::getline(oIn, strCode) && std::getline(oIn, strValue);)
    {
        vGroups.emplace_back(std::stoi(strCode), strValue);
    }
    return vGroups;
}

// The values are already text, so this measures output alone, without any geometry or number
// formatting. The clock covers opening and closing too, because fclose writes out what is still
// buffered.
double WritePlain(const std::vector<std::pair<int, std::string>>& vGroups, const std::filesystem::path& oFile)
{
    const auto oStart = std::chrono::steady_clock::now();
    std::FILE* pFile = std::fopen(oFile.c_str(), "wb");
    for (const auto& [nCode, strValue] : vGroups)
    {
        // The code is padded to three places: 8 is written as two blanks and the digit.
        std::fprintf(pFile, "%3d\n%s\n", nCode, strValue.c_str());
    }
    std::fclose(pFile);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count();
}

// Two jobs take part: the tunnel job supplies the design layer and the scan job the measured
// profiles. The drawing is exported first and then read back, since its own groups are the input
// of the plain write.
void BM_DxfExport(benchmark::State& oState)
{
    BenchJobC oBench("bench-tunnel-dxf");
    const std::filesystem::path& oDir = oBench.GetRoot();
    ODM::DbDatabaseC& oTunnel = oBench.OpenJob(L"Tunnel");
    ODM::DbDatabaseC& oScan = oBench.OpenJob(L"Scan");
    WriteScanJob(oScan);
    oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, oScan);
    // A fixed, very large figure replaces the real free space, so the result does not depend on
    // how full the machine's disk is.
    ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 1ULL << 40);
    const GMP::RefCountPtrC<CVN::TunnelLayerC> spLayer = TunnelBench::TunnelLayer(oTunnel);
    auto* poTask = dynamic_cast<CVN::TunnelObjectWizardModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
    auto* poConfig = dynamic_cast<CVN::TunnelConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration));
    if (!spLayer || poTask == nullptr || poConfig == nullptr)
    {
        oState.SkipWithError("no tunnel layer");
        return;
    }
    poConfig->SetDefaults();
    CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl)->GetSetoutMethodContainer()->SetActiveSetoutMethod(552);
    poTask->GetData()->m_oLayerCollection.Clear();
    poTask->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
    poTask->SetSelectedLayer(0);
    // Declared before the model is made and before oBar, so it is destroyed after oBar.
    GUI::ModelHandlerC oHolder;
    auto* poModel = new CVN::DxfExportModelC();
    oHolder.SetModel(poModel);
    const std::filesystem::path oDrawing = oDir / "profiles.dxf";
    poModel->SetOutputPathPlusFileName(oDrawing.string());
    poModel->SetBeginChainage(KRT::ChainageC(0.0));
    // The range runs from 0 to 2000 and the last profile lies at 1990, so all 200 are inside it.
    poModel->SetEndChainage(KRT::ChainageC(10.0 * PROFILE_COUNT));
    // The bar the surveyor watches.
    struct ProgressS : OBS::CommandC
    {
        long lLast = 0;
        void Execute(long, long lPercent) override { lLast = lPercent; }
    } oBar;
    poModel->GetDataInfo()->GetProgressNotifier().Attach(&oBar);
    double dExportMs = 0.0;
    double dPlainMs = 0.0;
    double dRawReadMs = 0.0;
    for (auto _ : oState)
    {
        const auto oStart = std::chrono::steady_clock::now();
        // A new converter in each round, its construction included in the export time; the model
        // and its settings are kept.
        CVN::DxfConverterC oConverter(poModel);
        // A finished status is not enough: an export that passed over some profiles would look
        // faster than it is.
        if (oConverter.Convert() != CVN::DxfConverterC::ST_Finished ||
            poModel->GetDataInfo()->GetProfilesWritten() != PROFILE_COUNT)
        {
            oState.SkipWithError("the drawing was not written");
            break;
        }
        dExportMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count();
        // Reading the drawing back is no part of the comparison. The pause affects only the
        // library's own time, as the three sums take their own clock readings.
        oState.PauseTiming();
        const std::vector<std::pair<int, std::string>> vGroups = ReadGroups(oDrawing);
        oState.ResumeTiming();
        // Goes to a second file, so the exported drawing stays as the converter wrote it.
        dPlainMs += WritePlain(vGroups, oDir / "plain.dxf");
        // The export reads the profiles from the job, the plain write does not: the plainest
        // whole export reads the same fields with raw SQLite and writes the same groups.
        const auto oRead = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadRaw(oScan.GetJobPath()));
        dRawReadMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oRead).count();
    }
    // oBar is destroyed before the holder of the model, so the notifier must let go of its address
    // first.
    poModel->GetDataInfo()->GetProgressNotifier().Detach(&oBar);
    oState.counters["export_ms"] = dExportMs / static_cast<double>(oState.iterations());
    oState.counters["plain_ms"] = dPlainMs / static_cast<double>(oState.iterations());
    oState.counters["ratio_to_plain"] = dPlainMs > 0.0 ? dExportMs / dPlainMs : 0.0;
    oState.counters["raw_read_ms"] = dRawReadMs / static_cast<double>(oState.iterations());
    // With 300 ms for the export, 80 for the plain write and 70 for the raw read, ratio_to_plain
    // is 3.75 and this one 300 / 150 = 2.
    oState.counters["ratio_to_read_and_plain"] = dPlainMs + dRawReadMs > 0.0 ? dExportMs / (dPlainMs + dRawReadMs) : 0.0;
    // The last percentage announced in the last round, which shows whether the bar was served at
    // all.
    oState.counters["progress"] = static_cast<double>(oBar.lLast);
    CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl)->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
    poTask->GetData()->m_oLayerCollection.Clear();
}
BENCHMARK(BM_DxfExport)->Unit(benchmark::kMillisecond)->Iterations(2);
} // namespace

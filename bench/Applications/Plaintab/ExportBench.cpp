// The ASCII export of a large job in eight columns beside the sqlite3 shell writing the
// same points as CSV from the job file.
#include <benchmark/benchmark.h>

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"
#include "SAE_ConfigModel.h"
#include "SAE_ExportController.h"
#include "SAE_Model.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
constexpr size_t POINT_COUNT = 100000;

// A job of that many points with codes in a data folder of its own.
class ExportJobC
{
public:
    ExportJobC() : m_oRoot(fs::temp_directory_path() / ("bench-exchange-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_oRoot);
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string());
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        // Connection, database and transaction are locals of the constructor, so they are all gone
        // before a benchmark touches the job file.
        ODM::DbConnectionC oConnection;
        oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Bench"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbTransactionC oTransaction;
        // One transaction around all the points spares a commit for each of them.
        oTransaction.Begin(1);
        for (size_t n = 0; n < POINT_COUNT; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%zu", n);
            // The points form a grid of 1000 columns and 100 rows. Point P12345 is in column 345
            // of row 12: east 1252.195, north 2013.404, height 100.338, and as 12345 divides by 3
            // its code is TREE.
            oPoint.m_dEast = 1000.0 + static_cast<double>(n % 1000) * 0.731;
            oPoint.m_dNorth = 2000.0 + static_cast<double>(n / 1000) * 1.117;
            oPoint.m_dHeight = 100.0 + static_cast<double>(n % 97) * 0.013;
            oPoint.m_strCode = n % 3 == 0 ? StringC(L"TREE") : StringC(L"KERB");
            oPoint.m_nCoordSystemKind = 3;
            oDb.StorePoint(oPoint);
        }
        oTransaction.Commit();
        // Nobody sits at the screen during a run, so each modal message gets the same key as its
        // answer. The destructor takes this handler away again.
        GUI::AppManagerC::Instance().SetModalAnswer(
            [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(5)); });
    }
    ~ExportJobC()
    {
        // The applications go before the folder, so none is left that could still use files in it.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        fs::remove_all(m_oRoot);
    }
    fs::path JobFile() const { return m_oRoot / "LocalMemory" / "Bench.tdb"; }
    fs::path Target(const char* pszName) const { return m_oRoot / "LocalMemory" / "Data" / pszName; }

private:
    fs::path m_oRoot;
};

ExportJobC& Job()
{
    // Built at the first call and shared by both benchmarks: the points are written once, outside
    // the timed loops, and both sides read the same job.
    static ExportJobC s_oJob;
    return s_oJob;
}

void BM_AsciiExportEightColumns(benchmark::State& oState)
{
    ExportJobC& oJob = Job();
    // Google Benchmark may call this function several times while it looks for an iteration count,
    // so the application of the call before is removed first.
    GUI::AppManagerC::Instance().DeleteApplications();
    auto* poConfig = new SAE::ConfigModelC();
    // East and north come twice to fill eight columns. The order matches the select of the shell
    // benchmark, so a change here needs the same change there.
    const short anColumns[8] = {SAE::PTD_PointID, SAE::PTD_Easting,   SAE::PTD_Northing, SAE::PTD_Elevation,
                                SAE::PTD_Code,    SAE::PTD_Linework, SAE::PTD_Easting,  SAE::PTD_Northing};
    std::copy(std::begin(anColumns), std::end(anColumns), poConfig->m_anColumns);
    poConfig->Save();
    auto* poApplication = new GUI::ApplicationC();
    poApplication->AddController(1, new SAE::ExportControllerC(new SAE::ExportModelC(poConfig)), true);
    GUI::AppManagerC::Instance().StartApplication(poApplication, 14055);
    // The events of the start are handled before the loop, which leaves only the key press and
    // what follows from it in the measured time.
    GUI::AppManagerC::Instance().DispatchEvents();
    for (auto _ : oState)
    {
        GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(0));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    if (fs::file_size(oJob.Target("Bench.txt")) == 0)
    {
        oState.SkipWithError("nothing written");
    }
    // Counting points and not rounds gives both benchmarks a rate in points per second that can be
    // compared directly.
    oState.SetItemsProcessed(static_cast<int64_t>(oState.iterations() * POINT_COUNT));
}
BENCHMARK(BM_AsciiExportEightColumns)->Unit(benchmark::kMillisecond);

void BM_SqliteShellCsv(benchmark::State& oState)
{
    ExportJobC& oJob = Job();
    // In SQLite & binds tighter than =, unlike in C, so the condition reads (flags & 1) = 0. The
    // single quotes keep the shell from acting on the & itself.
    const std::string strCommand = "sqlite3 -csv " + oJob.JobFile().string() +
                                   " 'SELECT name, east, north, height, code, annotation, east, north FROM points"
                                   " WHERE flags & 1 = 0 ORDER BY id' > " +
                                   oJob.Target("shell.csv").string();
    for (auto _ : oState)
    {
        // Each round starts a new shell process, so its start and the opening of the job file are
        // part of the time.
        if (std::system(strCommand.c_str()) != 0)
        {
            oState.SkipWithError("sqlite3 failed");
            break;
        }
    }
    oState.SetItemsProcessed(static_cast<int64_t>(oState.iterations() * POINT_COUNT));
}
BENCHMARK(BM_SqliteShellCsv)->Unit(benchmark::kMillisecond);
} // namespace

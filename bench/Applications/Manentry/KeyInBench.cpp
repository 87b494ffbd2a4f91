// The key-in's work on long lines: F1 of an offset line with its points (mode 2) on a job
// line of 1000 elements, the 1001 points committed one by one and the line after them,
// beside raw SQLite writing the same rows one transaction each; and reading the point list
// 1-1000 over 1000 job points beside a plain loop of the same 1000 point look-ups.
#include "DDN_Application.h"
#include "DDN_InputRecords.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_OffsetLineInputDlg.h"
#include "DDN_OffsetLineTabController.h"
#include "DDN_PointList.h"
#include "GTK_Model.h"
#include "GTK_Reference2D.h"
#include "GTK_ReferenceComboLine.h"

#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/PointIdModelC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MenuDialogC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbDatabaseC.h"

#include "RawJobWriterC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>

namespace
{
constexpr int ELEMENTS = 1000;
using ClockT = std::chrono::steady_clock;

double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

void Press(const GUI::KeyC& oKey)
{
    GUI::AppManagerC::Instance().PressKey(oKey);
    GUI::AppManagerC::Instance().DispatchEvents();
}

// A data folder of its own with the job "Bench" opened in it as the data job.
class KeyInJobC
{
public:
    KeyInJobC() : m_oBench("keyin-bench", BenchJobC::F_Framework)
    {
        ConfigSetArchiveC::SetSettingsFolder((m_oBench.GetRoot() / "Settings").string());
        m_poJob = &m_oBench.OpenJob(L"Bench");
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_DataJob, *m_poJob);
    }
    ~KeyInJobC() { GUI::AppManagerC::Instance().DeleteApplications(); }
    KeyInJobC(const KeyInJobC&) = delete;
    KeyInJobC& operator=(const KeyInJobC&) = delete;

    ODM::DbDatabaseC& Job() { return *m_poJob; }

private:
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poJob = nullptr;
};

// A line of 10 m straights bending gently along a circle of 5 km, stored as the toolkit
// stores its lines.
void StoreBendingLine(ODM::DbDatabaseC& oJob)
{
    GTK::GtkModelC oStore;
    auto* poReference = new GTK::GtkReference2DC(GTK::RT_Line2D, false);
    const auto Vertex = [](int n) {
        const double dAngle = n * 10.0 / 5000.0;
        return GMP::Point3DC(5000.0 * std::sin(dAngle), 5000.0 * (1.0 - std::cos(dAngle)), 0.0);
    };
    for (int n = 0; n < ELEMENTS; ++n)
    {
        GMP::LineC oLine;
        oLine.Create(Vertex(n), Vertex(n + 1));
        poReference->AppendSegment(&oLine);
    }
    poReference->SetName(StringC(L"Z"));
    oStore.m_poReference = poReference;
    oStore.StoreReferenceGeometry(&oJob, false, false);
    oStore.DeleteReferenceGeometry();
}

// The offset line entry on line Z, line and points at 2.5 m, from the key-in menu.
DDN::OffsetLineTabControllerC* OpenOffsetLine()
{
    if (Start12301(0, 0) != 1)
        return nullptr;
    auto* poApp = dynamic_cast<DDN::DMDataNewApplC*>(GUI::AppManagerC::Instance().GetActiveApplication());
    auto* poMenu = dynamic_cast<GUI::MenuDialogC*>(GUI::AppC::GetActiveController()->GetActiveDialog());
    if (poApp == nullptr || poMenu == nullptr || !poMenu->SelectValue(DDN::DMDataNewApplC::CTL_OFFSET_LINE))
        return nullptr;
    Press(GUI::KeyC::Function(0));
    auto* poTab = dynamic_cast<DDN::OffsetLineTabControllerC*>(poApp->GetController(DDN::DMDataNewApplC::CTL_OFFSET_LINE));
    if (poTab == nullptr)
        return nullptr;
    DDN::OffsetLineInputDialogC* poInput = poTab->GetInputDialog();
    poInput->GetLineList()->OnTextEntered(StringC(L"Z"));
    poInput->Line(DDN::OffsetLineInputDialogC::LINE_Mode)->OnSelect(DDN::OOM_LineAndPoints);
    poInput->Line(DDN::OffsetLineInputDialogC::LINE_Offset)->GetDistanceInputCtrl()->SetValue(2.5);
    return poTab;
}

// The reference: the rows the store wrote, copied into an empty job of the same schema with
// the same sync settings, each point in a transaction of its own, then the line with its
// vertices and records in one.
double CopyRowsRaw(const std::string& strFrom, unsigned long ulPoints, const std::string& strTo)
{
    RawJobWriterC oRaw(strTo);
    oRaw.Exec(("ATTACH DATABASE '" + strFrom + "' AS ours").c_str());
    const ClockT::time_point oStart = ClockT::now();
    for (unsigned long ll = 1; ll <= ulPoints; ++ll)
    {
        oRaw.Exec("BEGIN");
        oRaw.Exec(("INSERT INTO points SELECT * FROM ours.points WHERE id = " + std::to_string(ll)).c_str());
        oRaw.Exec("COMMIT");
    }
    oRaw.Exec("BEGIN");
    oRaw.Exec("INSERT INTO features SELECT * FROM ours.features WHERE id > 1");
    oRaw.Exec("INSERT INTO vertices SELECT * FROM ours.vertices WHERE feature_id > 1");
    oRaw.Exec("INSERT INTO records SELECT * FROM ours.records WHERE owner_kind = 2 AND owner_id > 1");
    oRaw.Exec("INSERT INTO fields SELECT f.* FROM ours.fields f JOIN ours.records r ON r.id = f.record_id "
              "WHERE r.owner_kind = 2 AND r.owner_id > 1");
    oRaw.Exec("COMMIT");
    return Milliseconds(ClockT::now() - oStart);
}

void BM_OffsetLineAndPointsStore(benchmark::State& oState)
{
    // The surveyor goes on with the computation of a line of more than 100 elements.
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(5)); });
    double dOurs = 0.0;
    double dRaw = 0.0;
    unsigned long ulPoints = 0;
    for (auto _ : oState)
    {
        KeyInJobC oBench;
        StoreBendingLine(oBench.Job());
        DDN::OffsetLineTabControllerC* poTab = OpenOffsetLine();
        if (poTab == nullptr)
        {
            oState.SkipWithError("no offset line entry");
            break;
        }
        const ClockT::time_point oStart = ClockT::now();
        Press(GUI::KeyC::Function(0));
        dOurs += Milliseconds(ClockT::now() - oStart);
        const std::string strOurs = oBench.Job().GetJobPath();
        ODM::DbDatabaseC oEmpty(oBench.Job().GetConnection());
        oEmpty.OpenJob(StringC(L"Raw"), ODM::DbDatabaseC::OM_OpenOrCreate);
        const std::string strRaw = oEmpty.GetJobPath();
        oEmpty.Close();
        ulPoints = oBench.Job().GetPointCount();
        dRaw += CopyRowsRaw(strOurs, ulPoints, strRaw);
    }
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["points"] = static_cast<double>(ulPoints);
    oState.counters["ours_ms"] = dOurs / dRuns;
    oState.counters["sqlite_ms"] = dRaw / dRuns;
    oState.counters["ratio"] = dRaw > 0.0 ? dOurs / dRaw : 0.0;
}
BENCHMARK(BM_OffsetLineAndPointsStore)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ParsePointListRun(benchmark::State& oState)
{
    KeyInJobC oBench;
    ODM::DbDatabaseC& oJob = oBench.Job();
    for (int n = 1; n <= ELEMENTS; ++n)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(std::to_wstring(n));
        oPoint.m_dEast = 100.0 * std::cos(n * 0.01);
        oPoint.m_dNorth = 100.0 * std::sin(n * 0.01);
        oPoint.m_dHeight = 10.0;
        oJob.StorePoint(oPoint);
    }
    GMP::Polyline2DC oPolyline;
    DDN::PointListC oList(&oJob, oPolyline);
    ClockT::duration oOurs{};
    ClockT::duration oPlain{};
    size_t nFound = 0;
    for (auto _ : oState)
    {
        ClockT::time_point oStart = ClockT::now();
        benchmark::DoNotOptimize(oList.Parse(StringC(L"1-1000")));
        oOurs += ClockT::now() - oStart;
        oStart = ClockT::now();
        for (int n = 1; n <= ELEMENTS; ++n)
        {
            ODM::DbPointS oPoint;
            nFound += oJob.LoadPoint(oJob.FindPoint(StringC(std::to_wstring(n))), oPoint) ? 1 : 0;
        }
        oPlain += ClockT::now() - oStart;
    }
    benchmark::DoNotOptimize(nFound);
    oState.counters["segments"] = static_cast<double>(oPolyline.GetSegmentCount());
    oState.counters["ours_ms"] = Milliseconds(oOurs) / static_cast<double>(oState.iterations());
    oState.counters["plain_ms"] = Milliseconds(oPlain) / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oPlain);
}
BENCHMARK(BM_ParsePointListRun)->Unit(benchmark::kMillisecond);
} // namespace

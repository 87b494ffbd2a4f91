// The reference import: each source (another job, a road job, PWK files with and without a
// profile), the coordinate-system refusal, the import that stays in the model, the
// confirmation after a store, and the layout when the source changes and changes back.
#include "GtkTestSupport.h"
#include "PwkTestSupport.h"

#include "GTK_FileComboBox.h"
#include "GTK_FileComboLine.h"
#include "GTK_ImportReferenceController.h"
#include "GTK_ImportReferenceDialog.h"
#include "GTK_Model.h"
#include "GTK_ReferenceGeometry.h"

#include "ABL/JobComboBoxC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbJobC.h"

#include <optional>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
using Dialog = GTK::GtkImportReferenceDialogC;
using Usage = ABL::JobHelperC::JobUsageE;
constexpr unsigned long LOCAL = Info::eLocalMemory;
constexpr unsigned long SD = Info::eSDCard;
// Function keys are numbered from zero, which makes 5 the key F6.
constexpr unsigned short KEY_Again = 5; // F6 of the confirmation: yes, another import
constexpr unsigned short KEY_Done = 0;  // F1: no, done

// Each test gets a measurement job as the import target, source jobs on two devices, a road job
// and a pair of PWK files. Message boxes are answered by the handler from SetUp, which takes its
// answers from m_vecAnswers and keeps what it saw in m_vecBoxes. Start opens the import, and the
// helpers below it read the dialog as the user would see it.
class ImportReferenceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = fs::temp_directory_path() / ("gtk-import-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_oDir);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        // The device list belongs to a process-wide object, so it is saved here and put back in
        // TearDown.
        m_vecSavedDevices = Info::Instance()->GetAvailableDevices();
        // The SD card holds the job Card and the PWK files, and USB serves as the device without
        // jobs. Both have to be in the list for the tests that use them.
        Info::Instance()->SetAvailableDevices({LOCAL, Info::ePCCard, SD, Info::eUSB});
        // Installed before the jobs are made, so a box raised during set-up would be recorded too
        // and would upset the tests that expect an exact list of numbers.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            // Answers are used up from the front, and an empty queue means F1. With {KEY_Again}
            // queued the first box gets F6 and a second one F1.
            const unsigned short unKey = m_vecAnswers.empty() ? KEY_Done : m_vecAnswers.front();
            if (!m_vecAnswers.empty())
                m_vecAnswers.erase(m_vecAnswers.begin());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
        m_oConnection.Open(LOCAL);
        // Meas is the empty target job. Control has a named coordinate system of type 3, Plain has
        // none and Card has WGS 1984 with type 8, which are the three situations the
        // coordinate-system check has to tell apart.
        MakeJob(LOCAL, L"Meas", 0, 0, L"");
        MakeJob(LOCAL, L"Control", 0, 3, L"CH1903+", {L"CL", L"Edge"});
        MakeJob(LOCAL, L"Plain", 0, 0, L"", {L"Fence"});
        MakeJob(SD, L"Card", 0, 8, L"WGS 1984", {L"Kerb"});
        ImportDemoRoad();
        // Opens Control by name, so it has to come after the MakeJob call that creates that job.
        StoreRidge();
        m_oMeas.Attach(&m_oConnection);
        m_oMeas.OpenJob(StringC(L"Meas"));
        // Registering the open database makes Meas the job that an import with the usage
        // JUT_MeasJob stores into.
        Info::Instance()->SetJob(Info::JM_MeasJob, &m_oMeas, m_oMeas.GetJobInfo(), LOCAL);
        WritePwk();
        // The model is reference counted. The fixture holds one count of its own, so the model is
        // still there after the controllers have gone, and TearDown gives that count back.
        m_poModel = new GTK::GtkModelC;
        m_poModel->AddRef();
        m_poModel->m_eDesignState = GTK::DES_Import;
        m_poModel->m_eJobUsage = ABL::JobHelperC::JUT_MeasJob;
        m_poModel->m_bLinesArcsOnly = false;
        m_poModel->m_eDevice = LOCAL;
        // Job and line are set as if a previous import had left them, so the dialog opens with
        // Control and Edge already chosen.
        m_poModel->m_strJobName = L"Control";
        m_poModel->m_strLineName = L"Edge";
        // Assertions raised while setting up are dropped, so that a test can expect a count of
        // zero.
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The host goes first because its import controller works on the model released next. The
        // measurement job is taken out of the system info before its database closes, so that no
        // closed job stays registered.
        m_oHost.reset();
        m_poModel->Release();
        Info::Instance()->ClearJob(Info::JM_MeasJob);
        m_oMeas.Close();
        m_oConnection.Close();
        Info::Instance()->SetAvailableDevices(m_vecSavedDevices);
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
        fs::remove_all(m_oDir);
    }

    // A plan line of the job Control through three of its points, which have heights.
    static void StoreRidge()
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(LOCAL);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"Control"));
        std::vector<GMP::Point3DC> vecVertices;
        int nPoint = 0;
        // The plan runs 40 north and then 30 east while the heights rise from 10 to 12.
        for (const auto& [dEast, dNorth, dHeight] : {std::tuple{0.0, 0.0, 10.0}, {0.0, 40.0, 11.0}, {30.0, 40.0, 12.0}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"R%d", ++nPoint);
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = dNorth;
            oPoint.m_dHeight = dHeight;
            GMP::Point3DC oVertex(dEast, dNorth, dHeight);
            // The point ids make this a line of job points. The import asks about heights for such
            // a line, whereas the lines of MakeJob are made from bare coordinates.
            oVertex.SetJobPointId(oJob.StorePoint(oPoint).GetId());
            vecVertices.push_back(oVertex);
        }
        GMP::Polyline2DC oCurve;
        oCurve.AddSegment(GMP::LineC(vecVertices[0], vecVertices[1]));
        oCurve.AddSegment(GMP::LineC(vecVertices[1], vecVertices[2]));
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(L"Ridge"));
        // Type 1 is what the toolkit gives the lines it stores itself.
        oFeature.SetLineType(1);
        oFeature.SetShape(oCurve);
        oJob.InsertFeature(oFeature);
    }
    // The demo road as the road-job import writes it.
    void ImportDemoRoad()
    {
        std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml",
                                            std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml", "--job",
                                            "DemoRoad", "--device", "local", "--data", m_oDir.string(), "--kind", "road"};
        // The pointers lead into the strings of vecArgs, so that vector must not grow or change
        // once they are collected. The strings are writable because the command takes a plain
        // char* array.
        std::vector<char*> vecArgv;
        for (std::string& strArg : vecArgs)
            vecArgv.push_back(strArg.data());
        // The job must end up in the same data folder on the local device, or the road-job source
        // would have nothing to list. A failure ends only this function, and SetUp goes on without
        // the road job.
        ASSERT_EQ(0, LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()));
    }
    // A job with straight lines as the toolkit stores them, and its coordinate system.
    static void MakeJob(unsigned long ulDevice, const wchar_t* pszName, short nKind, int nCoordType,
                        const wchar_t* pszCoordName, const std::vector<const wchar_t*>& vecLines = {})
    {
        // Uses a connection of its own, so it can write to another device than the fixture's
        // connection and can also be called in the middle of a test.
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::JobInfoC oInfo(pszName, ulDevice);
        oInfo.SetSubKind(nKind);
        oConnection.CreateJob(oInfo);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(pszName));
        // Type 0 leaves the job without a coordinate system, which the dialog shows as "none".
        if (nCoordType != 0)
            oJob.GetJob().SetCoordSystem(nCoordType, pszCoordName);
        // The lines run 50 north and lie 10 apart: for Control, CL is at east 0 and Edge at east
        // 10.
        double dEast = 0.0;
        for (const wchar_t* pszLine : vecLines)
        {
            ODM::DbFeatureC oFeature;
            oFeature.SetName(StringC(pszLine));
            oFeature.SetGeometry(ODM::DbFeatureC::GK_Line, {{dEast, 0.0}, {dEast, 50.0}});
            oFeature.SetLineType(1);
            oJob.InsertFeature(oFeature);
            dEast += 10.0;
        }
    }
    void WritePwk()
    {
        using namespace PwkTest;
        // This folder stands for the SD card, so the files are offered only while the model's
        // device is SD.
        const fs::path oFolder = m_oDir / "SDCard" / "PWK";
        fs::create_directories(oFolder);
        std::ofstream(oFolder / "ALN_CL.PWK", std::ios::binary)
            << Join({AlignmentHeader("CL"), AlignmentRecord(0, 1000000, 2000000, "STRAIGHT", 0),
                     AlignmentRecord(100000, 1000000, 2100000, "EOP", 0)});
        // Profile and alignment share the name CL and the stations 0 to 100000, so the two fit
        // together in a 3D reference.
        std::ofstream(oFolder / "PRF_CL.PWK", std::ios::binary)
            << Join({ProfileHeader("CL"), ProfileRecord(0, 10000, "STRAIGHT", 0), ProfileRecord(100000, 12000, "EOP", 0)});
    }

    // The import as a page starts it: a sub-controller of a screen.
    GTK::GtkImportReferenceControllerC& Start()
    {
        // Assigning the new host destroys the one of an earlier Start. A test that starts several
        // times must therefore use the controller returned by the latest call.
        m_oHost = std::make_unique<GUI::ControllerC>();
        m_oHost->ActivateAsHost();
        auto* poImport = new GTK::GtkImportReferenceControllerC(m_poModel);
        // The number 4 is the place where ImportDialog and IsOpen look for the controller, so all
        // of them have to use the same one.
        m_oHost->AddController(4, poImport, false);
        m_oHost->SetActiveController(4, true);
        return *poImport;
    }
    Dialog& ImportDialog() const
    {
        // Dereferences the result without a check, so it may be called only while the import is
        // still in the host.
        return *dynamic_cast<GTK::GtkImportReferenceControllerC*>(m_oHost->GetController(4))->GetImportDialog();
    }
    // A controller that is closing but not yet removed from the host counts as closed as well.
    bool IsOpen() const { return m_oHost->GetController(4) != nullptr && !m_oHost->GetController(4)->IsClosing(); }
    void ChooseSource(short nSource)
    {
        // Selects the entry as the user would, so the dialog rearranges its lines in response. The
        // layout has to be read again afterwards.
        ASSERT_TRUE(ImportDialog().GetCtrl(Dialog::LINE_Source)->OnSelect(nSource));
    }
    std::vector<long> LineIds() const
    {
        // The ids come in the order of the dialog, so comparing the whole vector checks both which
        // lines there are and where they stand.
        std::vector<long> vec;
        for (size_t n = 0; n < ImportDialog().GetCtrlCount(); ++n)
        {
            const long lId = ImportDialog().GetCtrlAt(n)->GetId();
            vec.push_back(lId < 0 ? 0 : lId); // 0: the gap below the source line
        }
        return vec;
    }
    std::string Shown(long lLine) const { return ImportDialog().GetCtrl(lLine)->GetShownText().ToUtf8(); }
    std::vector<long> Numbers() const
    {
        std::vector<long> vec;
        for (const auto& oBox : m_vecBoxes)
            vec.push_back(oBox.first);
        return vec;
    }
    bool MeasHasLine(const wchar_t* pszName) const
    {
        // The lookup takes a non-const database, hence the cast. The mask 0xFFFF sets all 16 bits,
        // so the search is not narrowed to some kinds of line.
        return !GTK::GtkModelC::FindLineByName(pszName, const_cast<ODM::DbDatabaseC*>(&m_oMeas), 0xFFFF).IsNull();
    }

    fs::path m_oDir;
    std::vector<unsigned long> m_vecSavedDevices;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oMeas;
    GTK::GtkModelC* m_poModel = nullptr;
    std::unique_ptr<GUI::ControllerC> m_oHost;
    // Message number and text of each box, in the order they appeared. Tests that start the import
    // repeatedly clear it before each round.
    std::vector<std::pair<long, std::string>> m_vecBoxes;
    std::vector<unsigned short> m_vecAnswers;
};

// Follows one import through all its stages: the preselected lines of the dialog, the key that
// imports, the stored line, the confirmation and the choices left in the model.
TEST_F(ImportReferenceTest, AnotherJobsLineIsImportedIntoTheMeasurementJob)
{
    // Written in lower case on purpose: the source job says "CH1903+", so the import gets through
    // only if the comparison ignores case.
    Info::Instance()->GetJobDatabase(Info::JM_MeasJob)->GetJob().SetCoordSystem(3, L"ch1903+");
    GTK::GtkImportReferenceControllerC& oImport = Start();
    EXPECT_EQ("Import reference", oImport.GetTitle().ToUtf8());
    EXPECT_EQ((std::vector<long>{Dialog::LINE_Source, 0, Dialog::LINE_Job, Dialog::LINE_CoordSys, Dialog::LINE_Spacing,
                                 Dialog::LINE_Reference}),
              LineIds());
    EXPECT_EQ("Control", Shown(Dialog::LINE_Job));
    EXPECT_EQ("CH1903+", Shown(Dialog::LINE_CoordSys));
    EXPECT_EQ("Edge", Shown(Dialog::LINE_Reference)) << "the line of the last import";
    EXPECT_TRUE(ImportDialog().IsReferenceSelected());
    oImport.OnF1Pressed();
    EXPECT_EQ("Edge", oImport.GetStoredName().ToUtf8());
    // Pending events are run before the outcome is checked, so that a close requested by the key
    // has taken effect when IsOpen is asked.
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(MeasHasLine(L"Edge"));
    // No answer was queued, so the confirmation got F1 and the import ended.
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(8095, m_vecBoxes[0].first);
    EXPECT_EQ("The reference was stored as Edge. Import another one?", m_vecBoxes[0].second);
    EXPECT_FALSE(IsOpen()) << "done";
    // The choices stay in the model for the next import.
    EXPECT_EQ(GTK::DSC_Job, m_poModel->m_nSavedImportDataSource);
    EXPECT_EQ("Control", m_poModel->m_strJobName.ToUtf8());
    EXPECT_EQ("Edge", m_poModel->m_strLineName.ToUtf8());
}

// A job of the list that cannot be opened is told with the job database's reason; its
// reference line offers nothing, and nothing asserts.
TEST_F(ImportReferenceTest, AJobThatCannotBeOpenedIsToldAndOffersNoReference)
{
    // The job chosen is opened last of the import's starts.
    ODM::DbFaultC::Clear();
    Start();
    // The first start only counts how often a job is opened. The second start runs from the same
    // model and is made to fail at the last of those openings: if three were counted, the third
    // fails.
    const unsigned nOpened = ODM::DbFaultC::GetPassCount("OpenJob");
    ASSERT_GT(nOpened, 0u);
    // Clearing resets the count, so the number for the failing pass is counted from the beginning
    // of the second start.
    ODM::DbFaultC::Clear();
    ODM::DbFaultC::FailAt("OpenJob", nOpened);
    Start();
    // No key was pressed, so the box comes from opening the dialog itself.
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(9997, m_vecBoxes[0].first);
    EXPECT_NE(std::string::npos, m_vecBoxes[0].second.find("injected failure in OpenJob")) << m_vecBoxes[0].second;
    EXPECT_FALSE(ImportDialog().IsReferenceSelected());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The check concerns only a source job with a named system, and only when there is a target job to
// compare with. WGS84 and a job without a system pass whatever is active.
TEST_F(ImportReferenceTest, ANamedCoordinateSystemMustBeTheActiveOne)
{
    struct CaseS
    {
        const char* pszCase;
        const wchar_t* pszJob;
        unsigned long ulDevice;
        const wchar_t* pszActive;
        Usage eUsage;
        bool bRefused;
    };
    // The two refused cases must stay ahead of the accepted ones for Control. They check that the
    // line is not in Meas, and an earlier accepted case would already have stored it there.
    const CaseS aCases[] = {
        {"named, other active", L"Control", LOCAL, L"LV95", ABL::JobHelperC::JUT_MeasJob, true},
        {"named, none active", L"Control", LOCAL, L"", ABL::JobHelperC::JUT_MeasJob, true},
        {"named, same active ignoring case", L"Control", LOCAL, L"ch1903+", ABL::JobHelperC::JUT_MeasJob, false},
        {"WGS84, any active", L"Card", SD, L"LV95", ABL::JobHelperC::JUT_MeasJob, false},
        {"none, any active", L"Plain", LOCAL, L"LV95", ABL::JobHelperC::JUT_MeasJob, false},
        {"no target job: no check", L"Control", LOCAL, L"LV95", ABL::JobHelperC::JUT_Undefined, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        m_vecBoxes.clear();
        // An empty name goes with type 0 and any other name with type 3, so each case overwrites
        // what the one before it left in the measurement job.
        m_oMeas.GetJob().SetCoordSystem(StringC(oCase.pszActive).IsEmpty() ? 0 : 3, oCase.pszActive);
        m_poModel->m_eJobUsage = oCase.eUsage;
        m_poModel->m_eDevice = oCase.ulDevice;
        m_poModel->m_strJobName = oCase.pszJob;
        // With no line name to restore, the dialog makes its own choice. The test reads the chosen
        // name from the screen and does not rely on a particular line.
        m_poModel->m_strLineName = StringC();
        m_poModel->m_nSavedImportDataSource = GTK::DSC_Job;
        GTK::GtkImportReferenceControllerC& oImport = Start();
        const std::string strLine = Shown(Dialog::LINE_Reference);
        ASSERT_FALSE(strLine.empty());
        oImport.OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
        if (oCase.bRefused)
        {
            // The refusal must be the only box, and the dialog has to stay open so that the user
            // can pick another job.
            EXPECT_EQ(std::vector<long>{8053}, Numbers());
            EXPECT_FALSE(MeasHasLine(StringC::FromUtf8(strLine).GetWStr()));
            EXPECT_TRUE(IsOpen());
            continue;
        }
        EXPECT_FALSE(IsOpen());
        // Without a target job nothing reaches Meas, so success shows in the reference held by the
        // model instead.
        EXPECT_TRUE(oCase.eUsage == ABL::JobHelperC::JUT_Undefined ? m_poModel->m_poReference != nullptr
                                                                    : MeasHasLine(StringC::FromUtf8(strLine).GetWStr()));
    }
}

// The same line is imported twice, and only the answer to the question about heights decides
// whether a 2D or a 3D reference results.
TEST_F(ImportReferenceTest, APlanThroughPointsWithHeightsIsImportedWithThemWhenTheUserSaysSo)
{
    m_poModel->m_eJobUsage = ABL::JobHelperC::JUT_Undefined;
    m_poModel->m_strLineName = L"Ridge";
    for (const bool bHeights : {false, true})
    {
        SCOPED_TRACE(bHeights);
        m_vecBoxes.clear();
        // In this box F6 means taking the heights and F1 leaving them out, although the two
        // constants are named after the confirmation.
        m_vecAnswers = {bHeights ? KEY_Again : KEY_Done};
        GTK::GtkImportReferenceControllerC& oImport = Start();
        ASSERT_EQ("Ridge", Shown(Dialog::LINE_Reference));
        oImport.OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
        // With no target job there is no store and so no confirmation; the question about heights
        // is the only box.
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(8092, m_vecBoxes[0].first) << "a line of job points";
        ASSERT_NE(nullptr, m_poModel->m_poReference);
        EXPECT_EQ(bHeights ? GTK::RT_Line3D : GTK::RT_Line2D, m_poModel->m_poReference->GetReferenceType());
    }
}

TEST_F(ImportReferenceTest, WithoutATargetJobTheReferenceStaysInTheModel)
{
    m_poModel->m_eJobUsage = ABL::JobHelperC::JUT_Undefined;
    GTK::GtkImportReferenceControllerC& oImport = Start();
    oImport.OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    // Edge was stored from bare coordinates, so the question about heights does not come up
    // either.
    EXPECT_TRUE(m_vecBoxes.empty()) << "no confirmation without a store";
    EXPECT_FALSE(IsOpen());
    ASSERT_NE(nullptr, m_poModel->m_poReference);
    EXPECT_EQ("Edge", m_poModel->m_poReference->GetName().ToUtf8());
    EXPECT_FALSE(MeasHasLine(L"Edge"));
    EXPECT_EQ(nullptr, m_poModel->m_poDatabase) << "the source job is closed";
}

// For a road job, choosing a line already builds the reference in the model, before the import key
// is pressed. For this source the reference line is labelled "Name".
TEST_F(ImportReferenceTest, ARoadJobsStringlineIsBuiltAsSoonAsItIsChosen)
{
    m_poModel->m_nSavedImportDataSource = GTK::DSC_RoadJob;
    m_poModel->m_strJobName = L"DemoRoad";
    m_poModel->m_strLineName = L"CL";
    GTK::GtkImportReferenceControllerC& oImport = Start();
    // The source sets which kind of job is listed: 1 for road jobs and 0 for ordinary ones.
    EXPECT_EQ(1, m_poModel->m_nJobListKind);
    EXPECT_EQ("DemoRoad", Shown(Dialog::LINE_RoadJob));
    EXPECT_EQ("Name", ImportDialog().GetCtrl(Dialog::LINE_Reference)->GetLabel().ToUtf8());
    ASSERT_NE(nullptr, m_poModel->m_poReference) << "built when the job was chosen";
    EXPECT_EQ("CL", m_poModel->m_poReference->GetName().ToUtf8());
    // Entry 1 is the second in the list. The name read from the model right after it shows that
    // the reference was rebuilt by the selection alone.
    ASSERT_TRUE(ImportDialog().GetCtrl(Dialog::LINE_Reference)->OnSelect(1));
    EXPECT_EQ("L1", m_poModel->m_poReference->GetName().ToUtf8());
    // F6 at the confirmation keeps the import open for another reference.
    m_vecAnswers = {KEY_Again};
    oImport.OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(MeasHasLine(L"L1"));
    EXPECT_EQ(std::vector<long>{8095}, Numbers());
    EXPECT_TRUE(IsOpen()) << "F1 of the confirmation: another import";
    EXPECT_EQ(GTK::DSC_RoadJob, m_poModel->m_nSavedImportDataSource);
    EXPECT_EQ("L1", m_poModel->m_strLineName.ToUtf8());
}

// Imports the same alignment twice. The profile alone turns the result from a 2D into a 3D
// reference.
TEST_F(ImportReferenceTest, PwkFilesAreImportedWithOrWithoutTheirProfile)
{
    for (const bool bProfile : {false, true})
    {
        SCOPED_TRACE(bProfile);
        m_vecBoxes.clear();
        m_poModel->m_nSavedImportDataSource = GTK::DSC_RoadPwk;
        m_poModel->m_eDevice = SD;
        m_poModel->m_eJobUsage = ABL::JobHelperC::JUT_Undefined;
        // Both names are cleared in each round, so the files chosen in the first round are not
        // carried into the second.
        m_poModel->m_strAlignmentFileName = StringC();
        m_poModel->m_strProfileFileName = StringC();
        GTK::GtkImportReferenceControllerC& oImport = Start();
        EXPECT_EQ((std::vector<long>{Dialog::LINE_Source, 0, Dialog::LINE_Alignment, Dialog::LINE_Profile,
                                     Dialog::LINE_Separator}),
                  LineIds());
        GTK::GtkFileComboLineC* poProfile = ImportDialog().GetProfileLine();
        // Emptying the box takes the offered profile away, which leaves the import with the
        // alignment only.
        if (!bProfile)
            poProfile->GetFileBox()->RemoveAll();
        oImport.OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_TRUE(m_vecBoxes.empty());
        ASSERT_NE(nullptr, m_poModel->m_poReference);
        EXPECT_EQ(bProfile ? GTK::RT_Line3D : GTK::RT_Line2D, m_poModel->m_poReference->GetReferenceType());
        // The model keeps the file names without their extension, and an import without a profile
        // leaves that name empty.
        EXPECT_EQ("ALN_CL", m_poModel->m_strAlignmentFileName.ToUtf8());
        EXPECT_EQ(bProfile ? "PRF_CL" : "", m_poModel->m_strProfileFileName.ToUtf8());
        EXPECT_EQ(SD, m_poModel->m_eDevice);
    }
}

TEST_F(ImportReferenceTest, NothingToImportIsRefusedAndTheDialogStays)
{
    // A device without jobs: no job, no coordinate system, no reference.
    m_poModel->m_eDevice = Info::eUSB;
    // The name Control from SetUp is dropped as well, so nothing is left that could point to a job
    // on another device.
    m_poModel->m_strJobName = StringC();
    GTK::GtkImportReferenceControllerC& oImport = Start();
    EXPECT_EQ("none", Shown(Dialog::LINE_CoordSys));
    EXPECT_EQ("<None>", Shown(Dialog::LINE_Reference));
    EXPECT_FALSE(ImportDialog().IsReferenceSelected());
    oImport.OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    // The refusal is the only box, and the import is still open, so the second half of the test
    // can go on in the same dialog.
    EXPECT_EQ(std::vector<long>{8055}, Numbers());
    EXPECT_EQ("Choose a reference to import first.", m_vecBoxes[0].second);
    EXPECT_TRUE(IsOpen());
    // PWK files without an alignment file: the same.
    m_vecBoxes.clear();
    ChooseSource(GTK::DSC_RoadPwk);
    // With the list emptied there is no alignment to choose, and pressing the key must give the
    // same message as a missing job line.
    ImportDialog().GetAlignmentLine()->GetFileBox()->RemoveAll();
    oImport.OnF1Pressed();
    EXPECT_EQ(std::vector<long>{8055}, Numbers());
}

// Goes through all four sources in one open dialog and comes back to the first. Lines must be
// swapped in and out without losing their order or the choices made in them.
TEST_F(ImportReferenceTest, SwitchingToPwkAndBackRestoresTheJobLines)
{
    Start();
    // The address is kept to show later that the job line is put aside and brought back, not made
    // anew.
    GUI::BaseCtrlC* poJobLine = ImportDialog().GetJobLine();
    const std::vector<long> vecJobLayout = LineIds();
    ChooseSource(GTK::DSC_RoadPwk);
    EXPECT_EQ(GTK::DSC_RoadPwk, m_poModel->m_nImportDataSource);
    EXPECT_EQ((std::vector<long>{Dialog::LINE_Source, 0, Dialog::LINE_Alignment, Dialog::LINE_Profile,
                                 Dialog::LINE_Separator}),
              LineIds());
    EXPECT_FALSE(ImportDialog().IsReferenceSelected()) << "no alignment file on the local memory";
    ChooseSource(GTK::DSC_Job);
    EXPECT_EQ(vecJobLayout, LineIds());
    EXPECT_EQ(poJobLine, ImportDialog().GetJobLine()) << "the same line, kept";
    EXPECT_EQ("CH1903+", Shown(Dialog::LINE_CoordSys));
    // Between job sources the job line changes place with the road-job line.
    ChooseSource(GTK::DSC_RoadJob);
    EXPECT_EQ((std::vector<long>{Dialog::LINE_Source, 0, Dialog::LINE_RoadJob, Dialog::LINE_CoordSys,
                                 Dialog::LINE_Spacing, Dialog::LINE_Reference}),
              LineIds());
    EXPECT_EQ(1, m_poModel->m_nJobListKind);
    EXPECT_EQ("DemoRoad", Shown(Dialog::LINE_RoadJob));
    EXPECT_EQ("none", Shown(Dialog::LINE_CoordSys)) << "a job without a coordinate system";
    // The fourth source lists the rail jobs, and only them.
    MakeJob(LOCAL, L"Track", ODM::DbJobC::JSK_Corvane_Rail, 0, L"", {L"Rail"});
    // Track was created after the dialog opened and still appears, so the list of jobs is read
    // when the source is chosen.
    ChooseSource(GTK::DSC_RoadJobAlt);
    EXPECT_EQ("Rail job", Shown(Dialog::LINE_Source));
    EXPECT_EQ(ODM::DbJobC::JSK_Corvane_Rail, m_poModel->m_nJobListKind);
    EXPECT_EQ("Track", Shown(Dialog::LINE_RoadJobAlt));
    EXPECT_EQ("Rail", Shown(Dialog::LINE_Reference));
    EXPECT_TRUE(ImportDialog().IsReferenceSelected());
    ChooseSource(GTK::DSC_Job);
    // The layout is compared with the one taken at the start, so a line left over from one of the
    // other sources would show up here.
    EXPECT_EQ(vecJobLayout, LineIds());
    EXPECT_EQ(0, m_poModel->m_nJobListKind);
}
} // namespace

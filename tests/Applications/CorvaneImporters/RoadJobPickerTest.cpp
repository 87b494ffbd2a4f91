// The importer's road-job picker and management: the model's limits and device, the titles
// and keys by job type and by the new-and-delete option, and new and edited jobs read back
// from their job files as another program reads them.
#include "GUIEx_RoadJobComboBox.h"
#include "GUIEx_RoadJobComboLine.h"
#include "GUIEx_RoadJobComboModel.h"
#include "GUIEx_RoadJobManagementController.h"

#include "GTK_EditRoadJobController.h"
#include "GTK_NewRoadJobController.h"
#include "GTK_RoadJobTabbedDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseDynListC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <optional>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
using Mgmt = GUIEx::RoadJobManagementControllerC;
using Page = GUIEx::RoadJobGeneralDialogC;

// Each test starts from a fresh data folder holding five jobs and ends with the process-wide
// singletons (Info and the AppManager) put back. Whatever a test or SetUp changes in those two
// outlives the fixture object, so TearDown has to undo it.
class RoadJobPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side apart. Tests of one process
        // share the path, so leftovers are removed before the folder is used.
        m_oDir = fs::temp_directory_path() / ("ingest-roadjobs-" + std::to_string(::getpid()));
        fs::remove_all(m_oDir);
        // The folder must be set before the jobs are made: Create names only a device, and
        // HeaderRow later looks for the files in the device's folder below m_oDir.
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oDir.string()));
        Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::ePCCard, Info::eSDCard, Info::eUSB});
        // Every message box is answered with F6 at once and its number noted, so a test never
        // waits for a user. The function captures this and must not outlive the fixture.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F6));
        });
        // Two jobs of kind 1 and one each of kinds 2 and 3 on the local memory show that the list
        // is filtered by kind. Card Road, the SD card's only job, shows that it is filtered by
        // device, and its deletion leaves an empty list.
        Create(Info::eLocalMemory, L"Bypass", 1);
        Create(Info::eLocalMemory, L"Track 4", 2);
        Create(Info::eLocalMemory, L"Bore", 3);
        Create(Info::eLocalMemory, L"Crossing", 1);
        Create(Info::eSDCard, L"Card Road", 1);
    }
    void TearDown() override
    {
        // The picker goes first, so that it is no longer there when the current jobs are cleared
        // and the events still queued are run.
        m_poLine.reset();
        // The current job is kept per kind at JM_RoadJob + job type - 1, so the three passes clear
        // those of types 1, 2 and 3.
        for (long lKind = Info::JM_RoadJob; lKind <= Info::JM_RoadJob + 2; ++lKind)
        {
            Info::Instance()->ClearJob(lKind);
        }
        GUI::AppManagerC::Instance().DispatchEvents();
        // An empty function drops the one that captured this, which a later message box would
        // otherwise call on a destroyed fixture.
        GUI::AppManagerC::Instance().SetModalAnswer({});
        fs::remove_all(m_oDir);
    }
    // Writes a job through the database layer, without the picker, so that the lists under test
    // start from jobs the picker did not make itself. nKind is the number the picker's job type is
    // compared with.
    static void Create(unsigned long ulDevice, const wchar_t* pszName, short nKind)
    {
        ODM::DbConnectionC oConnection;
        oConnection.Open(ulDevice);
        ODM::JobInfoC oInfo(pszName, ulDevice);
        oInfo.SetSubKind(nKind);
        oConnection.CreateJob(oInfo);
    }
    // The picker of a job type on the local memory, its list read.
    GUIEx::RoadJobComboLineC& Line(int nJobType, bool bAllowNewDelete = true)
    {
        // The assignment destroys the picker of an earlier call, so a reference that call returned
        // must not be used any more.
        m_poLine = std::make_unique<GUIEx::RoadJobComboLineC>();
        GUIEx::RoadJobComboModelC* poModel = m_poLine->GetComboModel();
        poModel->SetJobType(nJobType);
        poModel->SetAllowNewDelete(bAllowNewDelete);
        poModel->SetDevice(Info::eLocalMemory);
        // The line break in the description matters: the page of a new job shows the text before
        // it and the text after it on two separate lines.
        poModel->SetJobInfo(StringC(L"Imported"), StringC(L"from the design\nof 2026"), StringC(L"Importer"));
        // Read last, once the job type and the device that decide which jobs are listed are in the
        // model.
        m_poLine->RefreshJobList();
        return *m_poLine;
    }
    // Needs a picker made by Line() before. The events are dispatched between opening the list and
    // asking for its management controller. The checks are EXPECT because ASSERT can only be used
    // in functions that return void.
    Mgmt& Open()
    {
        EXPECT_TRUE(m_poLine->GetRoadJobComboBox()->OpenList());
        GUI::AppManagerC::Instance().DispatchEvents();
        auto* poMgmt = dynamic_cast<Mgmt*>(m_poLine->GetRoadJobComboBox()->GetManagement());
        EXPECT_NE(nullptr, poMgmt);
        return *poMgmt;
    }
    // The index counts from 0, so 1 is F2, 2 is F3, 3 is F4 and 5 is F6. A key the controller
    // doesn't define gives "-".
    static StringC KeyText(const GUI::ControllerC& oController, unsigned short unIndex)
    {
        GUI::FKeyDef oKey;
        return oController.GetFunctionKey(unIndex, oKey) ? oKey.strLable : StringC(L"-");
    }
    // Gives null when the page has no such line or the line is of another type, as dynamic_cast
    // passes a null pointer through.
    static GUI::ComboLineStringInputC* Input(const GTK::RoadJobTabbedDialogC& oDialog, long lLine)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetGeneralPage()->GetCtrl(lLine));
        return poLine == nullptr ? nullptr : poLine->GetStringInputCtrl();
    }
    // The job's header as the job file holds it.
    std::map<std::string, std::string> HeaderRow(const char* pszDevice, const std::string& strName) const
    {
        std::map<std::string, std::string> mapRow;
        fs::path oFile;
        for (const auto& oEntry : fs::directory_iterator(m_oDir / pszDevice))
        {
            // Compared without the extension, so the check doesn't depend on how the job files are
            // suffixed.
            if (oEntry.path().stem() == strName)
            {
                oFile = oEntry.path();
            }
        }
        sqlite3* poDb = nullptr;
        // Opened read-only and with plain SQLite, so the check can neither create nor alter the
        // file and doesn't lean on the layer that wrote it.
        EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(oFile.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr)) << oFile;
        sqlite3_stmt* poSelect = nullptr;
        EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(poDb, "SELECT name, creator, description, sub_kind FROM job_header", -1,
                                                &poSelect, nullptr));
        // Without a row the map stays empty, and the at() of the callers then throws, which fails
        // the test.
        if (sqlite3_step(poSelect) == SQLITE_ROW)
        {
            for (int i = 0; i < 4; ++i)
            {
                // SQLite's text pointer is valid only until the statement is stepped or finalized,
                // so the text is copied into the map here.
                mapRow[sqlite3_column_name(poSelect, i)] = reinterpret_cast<const char*>(sqlite3_column_text(poSelect, i));
            }
        }
        // The statement goes before the connection: sqlite3_close refuses with SQLITE_BUSY while a
        // statement is still open.
        sqlite3_finalize(poSelect);
        sqlite3_close(poDb);
        return mapRow;
    }

    fs::path m_oDir;
    std::unique_ptr<GUIEx::RoadJobComboLineC> m_poLine;
    // Numbers of the boxes shown so far in this test, in order.
    std::vector<long> m_vecMessages;
};

TEST_F(RoadJobPickerTest, TheModelKeepsItsLimitsAndADeviceThatIsThere)
{
    GUIEx::RoadJobComboModelC oModel;
    EXPECT_TRUE(oModel.IsNewDeleteAllowed());
    EXPECT_EQ(0u, oModel.GetDevice());
    // Names and creators are cut to 16 characters and descriptions to 32: the name given has 19,
    // the description 40 and the creator 17, which loses just its final r.
    oModel.SetJobInfo(StringC(L"A name of twenty ch"), StringC(std::wstring(40, L'd')), StringC(L"Creator of 17 chr"));
    EXPECT_EQ(16u, oModel.GetName().Std().size());
    EXPECT_EQ(32u, oModel.GetDescription().Std().size());
    EXPECT_EQ(StringC(L"Creator of 17 ch"), oModel.GetCreator());
    // From here the SD card is not available, so choosing it falls back to the default device,
    // while USB is taken as given. Device 0 is not replaced by the default but kept.
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::eUSB});
    oModel.SetDevice(Info::eUSB);
    EXPECT_EQ(static_cast<unsigned long>(Info::eUSB), oModel.GetDevice());
    oModel.SetDevice(Info::eSDCard);
    EXPECT_EQ(Info::Instance()->GetDefaultDevice(), oModel.GetDevice());
    oModel.SetDevice(0);
    EXPECT_EQ(0u, oModel.GetDevice());
}

TEST_F(RoadJobPickerTest, EachJobTypeListsItsJobsUnderItsTitles)
{
    const struct
    {
        int nJobType;
        std::vector<std::string> vecJobs;
        const char* pszTitle;
        const char* pszNewTitle;
        // Number of the common text that must read the same as the title; type 7 has no title to
        // compare and skips both checks.
        unsigned long ulNewTitle;
    } aCases[] = {
        {1, {"Bypass", "Crossing"}, "Road jobs Local memory", "New road job", 8694},
        {2, {"Track 4"}, "Rail jobs Local memory", "New rail job", 8692},
        {3, {"Bore"}, "TunnelJob[FIXME] Local memory", "New tunnel job", 8693},
        {7, {}, "SurveyJobs[FIXME] Local memory", nullptr, 0},
    };
    for (const auto& oCase : aCases)
    {
        GUIEx::RoadJobComboLineC& oLine = Line(oCase.nJobType);
        std::vector<std::string> vecJobs;
        for (size_t i = 0; i < oLine.GetRoadJobComboBox()->GetItemCount(); ++i)
        {
            vecJobs.push_back(oLine.GetRoadJobComboBox()->GetEntryText(i).ToUtf8());
        }
        // The order counts too. Card Road is also of kind 1 but lies on the SD card, so type 1
        // must list only Bypass and Crossing.
        EXPECT_EQ(oCase.vecJobs, vecJobs) << oCase.nJobType;
        Mgmt& oMgmt = Open();
        EXPECT_EQ(oCase.pszTitle, oMgmt.GetTitle().ToUtf8());
        const GUI::ControllerC* poNew = oMgmt.GetController(Mgmt::eRoadJobManagementNew);
        ASSERT_NE(nullptr, poNew);
        if (oCase.pszNewTitle != nullptr)
        {
            EXPECT_EQ(oCase.pszNewTitle, poNew->GetTitle().ToUtf8());
            // The common text of that number, as the device's own texts give it.
            EXPECT_EQ(oCase.pszNewTitle, StringC(0, oCase.ulNewTitle).ToUtf8());
        }
        // The SD card next, then back.
        oMgmt.OnF6Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
        // Shift-F6 goes through the devices the other way, and the events are run after each
        // change, before the next pass replaces the picker.
        oMgmt.OnShiftF6Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
    }
}

TEST_F(RoadJobPickerTest, NewAndDeleteAreOfferedOnlyWhenAllowed)
{
    for (const bool bAllow : {true, false})
    {
        Line(1, bAllow);
        const Mgmt& oMgmt = Open();
        // Without the option F2 and F4 lose their labels, while F3 for editing and F6 for the next
        // device stay.
        EXPECT_EQ(bAllow ? "NEW" : "-", KeyText(oMgmt, 1).ToUtf8());
        EXPECT_EQ("EDIT", KeyText(oMgmt, 2).ToUtf8());
        EXPECT_EQ(bAllow ? "DEL" : "-", KeyText(oMgmt, 3).ToUtf8());
        // F6 carries the name of the device it leads to, here the PC card that follows the local
        // memory.
        EXPECT_EQ("PCC", KeyText(oMgmt, 5).ToUtf8());
    }
}

TEST_F(RoadJobPickerTest, ANewRailJobIsMadeWithTheDefaultsAndChosenInThePicker)
{
    GUIEx::RoadJobComboLineC& oLine = Line(2);
    Mgmt& oMgmt = Open();
    oMgmt.OnF2Pressed();
    auto* poNew = dynamic_cast<GTK::NewRoadJobControllerC*>(oMgmt.GetController(Mgmt::eRoadJobManagementNew));
    ASSERT_NE(nullptr, poNew);
    GTK::RoadJobTabbedDialogC& oPage = *poNew->GetTabbedDialog();
    // The page starts with what Line() put into the model, the description split at its line
    // break.
    EXPECT_EQ("Imported", Input(oPage, Page::LINE_Name)->GetString().ToUtf8());
    EXPECT_EQ("from the design", Input(oPage, Page::LINE_Description1)->GetString().ToUtf8());
    EXPECT_EQ("of 2026", Input(oPage, Page::LINE_Description2)->GetString().ToUtf8());
    // A name the device holds already (of whatever kind) is refused with message 65.
    Input(oPage, Page::LINE_Name)->SetString(StringC(L"Bypass"));
    poNew->OnF1Pressed();
    EXPECT_EQ((std::vector<long>{65}), m_vecMessages);
    Input(oPage, Page::LINE_Name)->SetString(StringC(L"Imported"));
    // The refusal left the page in use, so the same controller takes F1 again once the name is
    // free.
    poNew->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    const std::map<std::string, std::string> mapHeader = HeaderRow("LocalMemory", "Imported");
    EXPECT_EQ("Imported", mapHeader.at("name"));
    EXPECT_EQ("Importer", mapHeader.at("creator"));
    EXPECT_EQ("from the design\nof 2026", mapHeader.at("description"));
    // The kind comes from the picker's job type, 2, and not from anything entered on the page.
    EXPECT_EQ("2", mapHeader.at("sub_kind"));
    EXPECT_EQ("Imported", oMgmt.GetActiveMainDialog()->GetSelectedJobName().ToUtf8());
    // Two confirmations are needed: F1 on the page made the job and selected it in the
    // management's list, and this F1 hands the selection to the picker.
    oMgmt.OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(StringC(L"Imported"), oLine.GetRoadJobComboBox()->GetSelectedText());
    ASSERT_NE(nullptr, oLine.GetRoadJobComboBox()->GetDbDatabaseInfo());
    EXPECT_EQ(StringC(L"Imported"), oLine.GetRoadJobComboBox()->GetDbDatabaseInfo()->GetJobName());
    // 0 means that the line accepts its input, now that a job is chosen.
    EXPECT_EQ(0, oLine.CheckInput());
}

TEST_F(RoadJobPickerTest, AnEditedDescriptionReachesTheJobFileAndTheJobStaysChosen)
{
    GUIEx::RoadJobComboLineC& oLine = Line(1);
    Mgmt& oMgmt = Open();
    // Nothing is selected by the test before F3: Bypass is the job the list opens on.
    oMgmt.OnF3Pressed();
    auto* poEdit = dynamic_cast<GTK::EditRoadJobControllerC*>(oMgmt.GetController(Mgmt::eRoadJobManagementEdit));
    ASSERT_NE(nullptr, poEdit);
    GUI::AppManagerC::Instance().DispatchEvents();
    Input(*poEdit->GetTabbedDialog(), Page::LINE_Description1)->SetString(StringC(L"widened"));
    Input(*poEdit->GetTabbedDialog(), Page::LINE_Description2)->SetString(StringC(L"in 2026"));
    poEdit->OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    // The two lines of the page are joined again with a line break, and the kind checked next must
    // survive the edit.
    EXPECT_EQ("widened\nin 2026", HeaderRow("LocalMemory", "Bypass").at("description"));
    EXPECT_EQ("1", HeaderRow("LocalMemory", "Bypass").at("sub_kind"));
    oMgmt.OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(StringC(L"Bypass"), oLine.GetRoadJobComboBox()->GetSelectedText());
}
// The importer's page of a new or edited job names itself and its lines with its own
// texts, not with those of the toolkit's management.
TEST_F(RoadJobPickerTest, TheJobPagesSpeakWithTheImportersTexts)
{
    Line(1);
    Mgmt& oMgmt = Open();
    oMgmt.OnF3Pressed();
    auto* poEdit = dynamic_cast<GTK::EditRoadJobControllerC*>(oMgmt.GetController(Mgmt::eRoadJobManagementEdit));
    ASSERT_NE(nullptr, poEdit);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ("Edit road job: Bypass", poEdit->GetTabbedDialog()->GetTitle().ToUtf8());
    auto* poNew = dynamic_cast<GTK::NewRoadJobControllerC*>(oMgmt.GetController(Mgmt::eRoadJobManagementNew));
    ASSERT_NE(nullptr, poNew);
    // The page of a new job can be checked without F2 being pressed, as its controller is there
    // once the management is open.
    for (const GTK::RoadJobTabbedDialogC* poPage : {poNew->GetTabbedDialog(), poEdit->GetTabbedDialog()})
    {
        EXPECT_EQ(StringC(14001, 8677), poPage->GetPageTitle(0));
        EXPECT_EQ("General", poPage->GetPageTitle(0).ToUtf8());
        const struct
        {
            long lLine;
            unsigned long ulToken;
            const char* pszLabel;
        } aLines[] = {{Page::LINE_Name, 6565, "Job name"},
                      {Page::LINE_Description1, 6566, "Description"},
                      {Page::LINE_Creator, 6567, "Creator"}};
        for (const auto& oLine : aLines)
        {
            const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(poPage->GetGeneralPage()->GetCtrl(oLine.lLine));
            ASSERT_NE(nullptr, poLine);
            // Starts at a value that differs from the expected module 0, so the check passes only
            // if GetLabel really set it.
            long lModule = -1;
            unsigned long ulToken = 0;
            ASSERT_TRUE(poLine->GetLabel(lModule, ulToken));
            EXPECT_EQ(0, lModule);
            EXPECT_EQ(oLine.ulToken, ulToken);
            EXPECT_EQ(oLine.pszLabel, StringC(lModule, ulToken).ToUtf8());
        }
    }
    poEdit->OnShiftF6Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
}

TEST_F(RoadJobPickerTest, TheChosenJobAndTheOneADeletionLeavesBecomeTheCurrentJobOfTheirKind)
{
    // Rail jobs are type 2, hence JM_RoadJob + 2 - 1.
    const long lRailMode = Info::JM_RoadJob + 1;
    Line(2);
    Mgmt& oRail = Open();
    oRail.OnF1Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(StringC(L"Track 4"), Info::Instance()->GetJobInfo(lRailMode).GetJobName());
    EXPECT_EQ(static_cast<unsigned long>(Info::eLocalMemory), Info::Instance()->GetJobDevice(lRailMode));
    // Choosing a rail job must leave the current road job alone, as each kind has its own.
    EXPECT_TRUE(Info::Instance()->GetJobInfo(Info::JM_RoadJob).GetJobName().IsEmpty());

    // Bypass deleted (F6 of the question says yes): Crossing is selected then and current;
    // deleting the SD card's only job makes none current.
    Line(1);
    Mgmt& oRoad = Open();
    ASSERT_TRUE(oRoad.GetActiveMainDialog()->SelectJob(StringC(L"Bypass")));
    oRoad.OnF4Pressed();
    EXPECT_EQ((std::vector<long>{67}), m_vecMessages);
    EXPECT_EQ(StringC(L"Crossing"), Info::Instance()->GetJobInfo(Info::JM_RoadJob).GetJobName());
    // Crossing is removed as the current job, so that it can't be left over when the last check
    // looks for none.
    Info::Instance()->ClearJob(Info::JM_RoadJob);
    oRoad.OnF6Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    // Two steps are needed from the local memory: the first leads to the PC card, the second to
    // the SD card.
    oRoad.OnF6Pressed();
    GUI::AppManagerC::Instance().DispatchEvents();
    // Deleting acts on the selected job, so the test goes on only if that is Card Road.
    ASSERT_EQ(StringC(L"Card Road"), oRoad.GetActiveMainDialog()->GetSelectedJobName());
    oRoad.OnF4Pressed();
    EXPECT_TRUE(oRoad.GetActiveMainDialog()->GetSelectedJobName().IsEmpty());
    EXPECT_TRUE(Info::Instance()->GetJobInfo(Info::JM_RoadJob).GetJobName().IsEmpty());
}
} // namespace

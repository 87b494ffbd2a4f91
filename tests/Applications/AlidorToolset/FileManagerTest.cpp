// The design file manager: device tables, a rename that keeps the design, deletions, the
// backup of a design another program wrote and its restore, and the project dialog's lines.
#include "EditorFilesFixture.h"

#include "CVE_FileListIterator.h"
#include "CVE_ProjectController.h"
#include "CVE_ProjectDialog.h"
#include "CVE_RoadFileMainDialog.h"
#include "CVE_RoadFileManagementController.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbJobC.h"

#include <memory>

namespace AlidorTest
{
namespace
{
using Manager = CVE::RoadFileManagementControllerC;

// Drives the manager without a running application: tests press its keys by calling the handlers
// and read the outcome from the shown list, the recorded messages and the folder.
class FileManagerTest : public EditorFilesTest
{
protected:
    void TearDown() override
    {
        // The manager goes before the start list, because it works on the model that was given a
        // raw pointer to that list. Both go before the base fixture is torn down.
        m_poManager.reset();
        m_poStart.reset();
        EditorFilesTest::TearDown();
    }
    void Open(unsigned long ulDevice = Info::eLocalMemory)
    {
        // The start list is stored in the model before the manager is built on that model. The
        // model gets a plain pointer and m_poStart stays the owner, so the list has to outlive its
        // use there.
        m_poStart = std::make_unique<CVE::FileListIteratorC>(ulDevice);
        m_poModel->m_poFileListIter = m_poStart.get();
        m_poManager = std::make_unique<Manager>(ulDevice, m_poModel, true);
        m_poManager->OnControllerActivated();
    }
    CVE::FileListIteratorC* Shown() const
    {
        // Asks the active dialog instead of returning m_poStart, so the result follows a change of
        // device. The cast is not checked: a file list dialog has to be active.
        return dynamic_cast<CVE::RoadFileMainDialogC*>(m_poManager->GetActiveDialog())->GetListIterator();
    }
    long FileListIteratorMode() const { return Shown()->GetMode(); }
    // Key indexes count from zero: 1 is F2, 2 is F3, 3 is F4 and 5 is F6.
    bool HasKey(unsigned short unIndex) const { return m_poManager->HasFunctionKey(unIndex); }
    StringC KeyText(unsigned short unIndex) const
    {
        GUI::FKeyDef oKey;
        // A missing key gives a dash, which tells it apart from a key with an empty label.
        return m_poManager->GetFunctionKey(unIndex, oKey) ? oKey.strLable : StringC(L"-");
    }
    // The project screen the manager opened on F2 or F3.
    CVE::ProjectDialogC* Project() const
    {
        auto* poProject = dynamic_cast<CVE::ProjectControllerC*>(m_poManager->GetController(Manager::CTL_Project));
        if (poProject == nullptr)
        {
            return nullptr;
        }
        // Each call activates the controller again before it fetches the dialog. Without a project
        // controller the method has already returned null, which the tests assert against.
        poProject->OnControllerActivated();
        return dynamic_cast<CVE::ProjectDialogC*>(poProject->GetDialog(CVE::ProjectControllerC::DLG_Project));
    }
    static GUI::ComboLineInputC* Line(CVE::ProjectDialogC& oDialog, long lId)
    {
        // Gives the input part of a line, whose TakeText returns whether the text was accepted;
        // LineText below reads what the line shows.
        return dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId))->GetInputCtrl();
    }
    static StringC LineText(CVE::ProjectDialogC& oDialog, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId))->GetShownText();
    }
    void StoreProject()
    {
        auto* poProject = dynamic_cast<CVE::ProjectControllerC*>(m_poManager->GetController(Manager::CTL_Project));
        // F1 stores the project, then the manager is told by hand that the project screen closed,
        // which lets it return to its list. Tests that expect a refusal press F1 alone, since the
        // screen then stays open.
        poProject->OnF1Pressed();
        m_poManager->OnActiveControllerClosed(Manager::CTL_Project, GUI::EC_KEY_CONT);
    }

    // Members are destroyed in reverse order, so declared this way the manager would go before the
    // list even without TearDown.
    std::unique_ptr<CVE::FileListIteratorC> m_poStart;
    std::unique_ptr<Manager> m_poManager;
};

TEST_F(FileManagerTest, F6StaysOnTheOnlyDevice)
{
    Info::Instance()->SetAvailableDevices({Info::eLocalMemory});
    Open();
    EXPECT_EQ(4096, m_poManager->GetActiveDialogId());
    // With a single device the next dialog is the current one, so the F6 press below has nowhere
    // else to go.
    EXPECT_EQ(4096, m_poManager->GetNextAvailableDialog());
    EXPECT_EQ(StringC(0, 7272), KeyText(5));
    EXPECT_EQ(StringC(10120, 135) + StringC(L" ") + StringC(0, 8648), m_poManager->GetTitle());
    // No design: nothing to edit or delete.
    EXPECT_FALSE(HasKey(2));
    EXPECT_FALSE(HasKey(3));
    m_poManager->OnActiveDialogClosed(Manager::EC_NextDevice);
    EXPECT_EQ(4096, m_poManager->GetActiveDialogId());

    Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::eSDCard});
    Write("Ring.xml", Design(), "SDCard");
    Open();
    // The F6 label follows the device that comes next: text 8434 while that is the SD card, 7272
    // when it is the local memory, as above with one device and below from the card.
    EXPECT_EQ(StringC(0, 8434), KeyText(5));
    m_poManager->OnActiveDialogClosed(Manager::EC_NextDevice);
    EXPECT_EQ(4098, m_poManager->GetActiveDialogId());
    // The switch also hands the model the list of the new device, so the model no longer points to
    // the start list.
    EXPECT_EQ(Shown(), m_poModel->m_poFileListIter);
    EXPECT_EQ(StringC(0, 7272), KeyText(5));
    EXPECT_TRUE(HasKey(2));
}

TEST_F(FileManagerTest, ARenameKeepsTheDesignAndShowsItsNewName)
{
    Write("Ring.xml", Design());
    Open();
    m_poManager->OnF3Pressed();
    CVE::ProjectDialogC* poDialog = Project();
    ASSERT_NE(nullptr, poDialog);
    GUI::FKeyDef oKey;
    auto* poProjectKeys = m_poManager->GetController(Manager::CTL_Project);
    ASSERT_TRUE(poProjectKeys->GetFunctionKey(GUI::FKEY_F1, oKey));
    EXPECT_EQ(StringC(0, 5459), oKey.strLable);
    ASSERT_TRUE(poProjectKeys->GetFunctionKey(GUI::FKEY_SHIFT_F1, oKey));
    EXPECT_EQ(StringC(0, 5458), oKey.strLable);
    EXPECT_EQ(StringC(L"Ring"), LineText(*poDialog, CVE::ProjectDialogC::CTRL_Name));
    ASSERT_TRUE(Line(*poDialog, CVE::ProjectDialogC::CTRL_Name)->TakeText(StringC(L"Ring2")));
    StoreProject();
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_FALSE(Exists("Ring.xml"));
    ASSERT_TRUE(Exists("Ring2.xml"));
    // The new name has to be in the header as well as in the file name, and the alignment has to
    // survive, which shows that the content was carried over and not started afresh.
    EXPECT_NE(std::string::npos, Read("Ring2.xml").find("<Project name=\"Ring2\""));
    EXPECT_NE(std::string::npos, Read("Ring2.xml").find("<Alignments name=\"A\""));
    EXPECT_EQ(StringC(L"Ring2"), Shown()->GetElementStr());
    EXPECT_EQ(1, Shown()->GetItemCount());

    // The unchanged name is not tested against the design itself; another design's is taken.
    Write("Other.xml", Design());
    m_poManager->OnF3Pressed();
    poDialog = Project();
    StoreProject();
    EXPECT_TRUE(m_vecMessages.empty());
    m_poManager->OnF2Pressed();
    poDialog = Project();
    ASSERT_TRUE(Line(*poDialog, CVE::ProjectDialogC::CTRL_Name)->TakeText(StringC(L"Other")));
    auto* poProject = dynamic_cast<CVE::ProjectControllerC*>(m_poManager->GetController(Manager::CTL_Project));
    // F1 is pressed without the closing step of StoreProject, because the taken name keeps the
    // project screen open.
    poProject->OnF1Pressed();
    EXPECT_EQ((std::vector<long>{65}), m_vecMessages);
    EXPECT_EQ("Other already exists.", m_vecTexts.back());
}

// With the job-name check a new design may not take the name of a road job of its device,
// in any letter case; a rail job's name and the check switched off leave it free.
TEST_F(FileManagerTest, TheJobNameCheckRefusesTheNameOfARoadJobOfTheDevice)
{
    // The jobs go into the device's own database before a manager is opened. They differ in sub
    // kind, so the cases can tell a road job from a rail job.
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    for (const auto& oJob : {std::pair{L"Main", ODM::DbJobC::JSK_Corvane_Road},
                             std::pair{L"Track", ODM::DbJobC::JSK_Corvane_Rail}})
    {
        ODM::JobInfoC oInfo(StringC(oJob.first), Info::eLocalMemory);
        oInfo.SetSubKind(oJob.second);
        oConnection.CreateJob(oInfo);
    }
    // Value 2 turns the check on and 1 leaves it off. MAIN is refused because of the job Main,
    // Track passes as a rail job, and main passes although it differs from Main in case alone.
    const struct
    {
        short nCheck;
        const wchar_t* pszName;
        bool bRefused;
    } aCases[] = {{2, L"MAIN", true}, {2, L"Track", false}, {1, L"main", false}};
    for (const auto& oCase : aCases)
    {
        m_poConfig->m_nJobNameCheck = oCase.nCheck;
        m_poConfig->m_nDesignKind = 1;
        Open();
        // The cases share one fixture, so the messages of the case before are dropped to compare
        // this one's alone.
        m_vecMessages.clear();
        m_poManager->OnF2Pressed();
        CVE::ProjectDialogC* poDialog = Project();
        ASSERT_NE(nullptr, poDialog);
        ASSERT_TRUE(Line(*poDialog, CVE::ProjectDialogC::CTRL_Name)->TakeText(StringC(oCase.pszName)));
        auto* poProject = dynamic_cast<CVE::ProjectControllerC*>(m_poManager->GetController(Manager::CTL_Project));
        poProject->OnF1Pressed();
        EXPECT_EQ(oCase.bRefused ? std::vector<long>{65} : std::vector<long>{}, m_vecMessages) << oCase.pszName;
        EXPECT_EQ(!oCase.bRefused, Exists(StringC(oCase.pszName).ToUtf8() + ".xml")) << oCase.pszName;
    }
}

TEST_F(FileManagerTest, TheNameLineTakesOnlyANameOfTheFolder)
{
    Open();
    m_poManager->OnF2Pressed();
    CVE::ProjectDialogC* poDialog = Project();
    ASSERT_NE(nullptr, poDialog);
    GUI::ComboLineInputC* poName = Line(*poDialog, CVE::ProjectDialogC::CTRL_Name);
    // The last name has 17 characters and none of the separators, colon, double dots or tab of the
    // others, so it stands for a name that is too long.
    for (const wchar_t* pszRefused : {L"", L"a\\b", L"a/b", L"c:", L"..", L"up..", L"tab\tname", L"seventeen chars!!"})
    {
        EXPECT_FALSE(poName->TakeText(StringC(pszRefused))) << StringC(pszRefused).ToUtf8();
    }
    EXPECT_TRUE(poName->TakeText(StringC(L"Ring.north 2")));
    // Nothing typed: the store stops on the name line and says why.
    ASSERT_TRUE(Line(*poDialog, CVE::ProjectDialogC::CTRL_Description1)->TakeText(StringC(L"x")));
    auto* poProject = dynamic_cast<CVE::ProjectControllerC*>(m_poManager->GetController(Manager::CTL_Project));
    m_poModel->m_bNewDesign = true;
    // The update refills the lines, so the name accepted above is gone and F1 meets an empty name
    // line.
    poDialog->UpdateCtrls();
    poProject->OnF1Pressed();
    EXPECT_EQ(StringC(10120, 499), GUI::GetInfoMessage());
    EXPECT_EQ(CVE::ProjectDialogC::CTRL_Name, poDialog->GetFocusCtrl()->GetId());
    EXPECT_TRUE(std::filesystem::is_empty(Folder()));
    // A name the line takes that would make a hidden or odd file is refused by its rule.
    const struct
    {
        const wchar_t* pszName;
        const char* pszSaid;
    } aRefused[] = {{L".", "A design name may not be only dots."},
                    {L".newjob-esc", "A design name may not begin with \".newjob-\"."},
                    {L"x.", "A design name may not end in a blank or a dot."},
                    {L"nul", "A design name may not be a device name (nul)."}};
    // These names pass the first stage, the typing, and fail at the second, the store. Each
    // refusal leaves the focus on the name line and the folder empty, so the next case starts from
    // the same state.
    for (const auto& oCase : aRefused)
    {
        ASSERT_TRUE(poName->TakeText(StringC(oCase.pszName))) << oCase.pszSaid;
        poProject->OnF1Pressed();
        EXPECT_EQ(oCase.pszSaid, GUI::GetInfoMessage().ToUtf8());
        EXPECT_EQ(CVE::ProjectDialogC::CTRL_Name, poDialog->GetFocusCtrl()->GetId());
        EXPECT_TRUE(std::filesystem::is_empty(Folder())) << oCase.pszSaid;
    }
}

TEST_F(FileManagerTest, TheDescriptionIsShownOnTwoLinesAndStoredBackWhole)
{
    Write("Ring.xml", Design());
    Open();
    // A line shows 16 characters. The third text has 36, so 32 are shown and the last four,
    // "orth", are lost on storing. A second line that starts with a blank is appended as it is;
    // "xtown" gets a blank in front, and an empty one adds nothing.
    struct
    {
        const wchar_t* pszStored;
        const wchar_t* pszFirst;
        const wchar_t* pszSecond;
        const wchar_t* pszStoredBack;
    } aCases[] = {{L"Ring road around", L"Ring road around", L"", L"Ring road around"},
                  {L"Ring road around town", L"Ring road around", L" town", L"Ring road around town"},
                  {L"Ring road around the old town, north", L"Ring road around", L" the old town, n",
                   L"Ring road around the old town, n"},
                  {L"Ring road aroundxtown", L"Ring road around", L"xtown", L"Ring road around xtown"}};
    for (const auto& oCase : aCases)
    {
        m_poManager->OnF3Pressed();
        // The text is set after F3, so whatever opening the design puts into the header cannot
        // replace it, and the update below then brings it into the lines.
        CVE::XMLManagerC::Instance()->SetProjectDescription(oCase.pszStored);
        CVE::ProjectDialogC* poDialog = Project();
        poDialog->UpdateCtrls();
        EXPECT_EQ(StringC(oCase.pszFirst), LineText(*poDialog, CVE::ProjectDialogC::CTRL_Description1));
        EXPECT_EQ(StringC(oCase.pszSecond), LineText(*poDialog, CVE::ProjectDialogC::CTRL_Description2));
        // StoreCtrls writes the lines back to the header held in memory, which is read directly
        // here; no file is involved in the comparison.
        poDialog->StoreCtrls();
        EXPECT_EQ(StringC(oCase.pszStoredBack), CVE::XMLManagerC::Instance()->GetProjectDescription());
    }
    // Two short lines are joined by one blank.
    CVE::ProjectDialogC* poDialog = Project();
    ASSERT_TRUE(Line(*poDialog, CVE::ProjectDialogC::CTRL_Description1)->TakeText(StringC(L"Ring")));
    ASSERT_TRUE(Line(*poDialog, CVE::ProjectDialogC::CTRL_Description2)->TakeText(StringC(L"road")));
    poDialog->StoreCtrls();
    EXPECT_EQ(StringC(L"Ring road"), CVE::XMLManagerC::Instance()->GetProjectDescription());
}

TEST_F(FileManagerTest, DeletingTheLastDesignHidesEditAndDelete)
{
    Write("Ring.xml", Design());
    Open();
    ASSERT_TRUE(HasKey(3));
    m_vecAnswers = {GUI::KeyC::Function(0)}; // no
    m_poManager->OnF4Pressed();
    EXPECT_TRUE(Exists("Ring.xml"));
    m_vecAnswers = {GUI::KeyC::Function(5)}; // yes
    m_poManager->OnF4Pressed();
    // One question for each press of F4 and no failure message after the confirmed one.
    EXPECT_EQ((std::vector<long>{67, 67}), m_vecMessages);
    EXPECT_FALSE(Exists("Ring.xml"));
    EXPECT_TRUE(Shown()->IsEmpty());
    EXPECT_FALSE(HasKey(2));
    EXPECT_FALSE(HasKey(3));
}

TEST_F(FileManagerTest, AFailedDeleteIsShownAndTheListFollowsTheFolder)
{
    Write("Ring.xml", Design());
    Write("Road.xml", Design());
    Open();
    // The file vanishes after the list was read, so the row of Ring is still there. It is also the
    // current one, because Ring sorts before Road.
    std::filesystem::remove(Folder() / "Ring.xml");
    m_vecAnswers = {GUI::KeyC::Function(5)};
    m_poManager->OnF4Pressed();
    EXPECT_EQ((std::vector<long>{67, 8139}), m_vecMessages);
    EXPECT_EQ("Ring could not be deleted.", m_vecTexts.back());
    // A failed deletion still reads the folder again: the stale row is gone and Road becomes
    // current.
    ASSERT_EQ(1, Shown()->GetItemCount());
    EXPECT_EQ(StringC(L"Road"), Shown()->GetElementStr());
    EXPECT_TRUE(Exists("Road.xml"));
}

TEST_F(FileManagerTest, AForeignDesignIsBackedUpBeforeItsPropertiesAndRestoredFromTheBackups)
{
    const std::string strForeign = Design("RoadDesigner 7");
    Write("Bypass.xml", strForeign);
    Open();
    m_poManager->OnF3Pressed();
    ASSERT_TRUE(Exists("Bypass.xmb"));
    // The copy is compared in full and before the store, since storing the properties replaces the
    // foreign program's name in the design.
    EXPECT_EQ(strForeign, Read("Bypass.xmb"));
    ASSERT_NE(nullptr, Project());
    StoreProject();
    EXPECT_NE(std::string::npos, Read("Bypass.xml").find("Alidor Toolset"));

    m_poManager->OnShiftF5Pressed();
    EXPECT_EQ(StringC(10120, 160), m_poManager->GetTitle());
    // Among the backups there is no F2 for a new design and no F6 for another device; F2 returns
    // once the restore has led back to the designs.
    EXPECT_FALSE(HasKey(1));
    EXPECT_FALSE(HasKey(5));
    ASSERT_EQ(StringC(L"Bypass"), Shown()->GetElementStr());
    // A backup has no properties and is not deleted here.
    m_poManager->OnF3Pressed();
    EXPECT_EQ(StringC(10120, 45), GUI::GetInfoMessage());
    m_poManager->OnF4Pressed();
    // This is the first message of the whole test, so neither making the backup nor storing the
    // properties raised one. F3 on a backup answers with an info text instead.
    EXPECT_EQ((std::vector<long>{6101}), m_vecMessages);
    // Declined: both files stay as they are.
    m_vecAnswers = {GUI::KeyC::Function(0)};
    m_poManager->OnF1Pressed();
    EXPECT_EQ(6145, m_vecMessages.back());
    EXPECT_NE(std::string::npos, Read("Bypass.xml").find("Alidor Toolset"));
    EXPECT_EQ(FileListIteratorMode(), CVE::FileListIteratorC::MODE_Backups);
    m_vecAnswers = {GUI::KeyC::Function(5)};
    m_poManager->OnF1Pressed();
    EXPECT_EQ(strForeign, Read("Bypass.xml"));
    // Restoring copies the backup and does not move it, so the same backup can be restored again.
    EXPECT_EQ(strForeign, Read("Bypass.xmb"));
    EXPECT_EQ(FileListIteratorMode(), CVE::FileListIteratorC::MODE_Designs);
    EXPECT_TRUE(HasKey(1));
}

TEST_F(FileManagerTest, ARestoreThatCannotCopyLeavesTheDesignAsItWas)
{
    Write("Ring.xml", Design());
    Write("Ring.xmb", Design("RoadDesigner 7"));
    Open();
    m_poManager->OnShiftF5Pressed();
    ASSERT_EQ(StringC(L"Ring"), Shown()->GetElementStr());
    // Removing the backup after it was listed makes the copy fail once the question has been
    // confirmed.
    std::filesystem::remove(Folder() / "Ring.xmb");
    m_vecAnswers = {GUI::KeyC::Function(5)};
    m_poManager->OnF1Pressed();
    EXPECT_EQ((std::vector<long>{6145}), m_vecMessages);
    // The old design has to stay intact until the copy succeeds; deleting it first would leave
    // neither file. The mode also stays on the backups, as after a declined restore.
    EXPECT_EQ(Design(), Read("Ring.xml"));
    EXPECT_EQ(FileListIteratorMode(), CVE::FileListIteratorC::MODE_Backups);
}
} // namespace
} // namespace AlidorTest

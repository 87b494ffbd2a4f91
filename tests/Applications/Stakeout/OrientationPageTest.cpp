// The orientation, stake mode and beep page, laid out as a sensor's page lays it out, and
// the configuration's F1 that stores only with the orientation's reference given.
#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "STO_ChecksPageDialog.h"
#include "STO_ConfigController.h"
#include "STO_HeightsPageDialog.h"
#include "STO_ManageReferenceCtrl.h"
#include "STO_VisualAudioPageDialog.h"
#include "StakeoutTestSupport.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace StakeoutTest
{
namespace
{
using Page = STO::VisualAudioPageDialogC;

// The sensor's page: kinds 0 to 7 and two stake modes, its lines in order.
class SensorPageC : public Page
{
public:
    // The controls exist once the base is constructed; this only fills their lists and puts them
    // on the page, in the order of the AddCtrl() calls. The reference line takes whichever control
    // is current at this moment and is exchanged later as the kind changes.
    explicit SensorPageC(STO::ConfigModelC* poModel) : Page(10005, poModel)
    {
        for (short n = 0; n <= 7; ++n)
            m_poOrientationCtrl->GetComboBoxInputCtrl()->AddItem(StringC::Format(L"Kind %d", n), n);
        m_poStakeModeCtrl->GetComboBoxInputCtrl()->AddItem(StringC(L"Polar"), 1);
        AddCtrl(m_poOrientationCtrl);
        AddCtrl(m_poCurrOrientRefCtrl);
        AddCtrl(m_poStakeModeCtrl);
        AddCtrl(m_poBeepCtrl);
        AddCtrl(m_poBeepDistTypeCtrl);
        AddCtrl(m_poBeepDistCtrl);
        AddCtrl(m_poBullsEyeCtrl);
    }
    // Goes through the line's own selection, as a choice by the user does, so the page reacts to
    // it. A failing ASSERT leaves only this method, not the test that called it.
    void Choose(long lKind) { ASSERT_TRUE(GetLine(LINE_Orientation)->OnSelect(lKind)); }
    // Gives null for a control that is no combo line; the beep's check box is therefore fetched
    // with a cast of its own.
    GUI::ComboLineCtrlC* GetLine(long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)); }
    ABL::DataManagementPointCtrlC* PointStore() const { return m_poPointStoreCtrl; }
    // The control is made anew at each showing of the page, so the pointer must not be relied on
    // across a change of page.
    STO::ManageReferenceCtrlC* LineStake() const { return m_poLineStakeCtrl; }
};

class SensorConfigControllerC : public STO::ConfigControllerC
{
public:
    // The pages ahead of the orientation page keep it in the place where Start() activates it by
    // PAGE_VisualAudio; adding or dropping one would shift it.
    explicit SensorConfigControllerC(STO::ConfigModelC* poModel) : STO::ConfigControllerC(10005)
    {
        SetModel(poModel);
        GUI::TabbedDialogC* poTabs = GetTabbedDialog();
        poTabs->AddPage(new STO::ChecksPageDialogC(10005, poModel), StringC(L"General"));
        poTabs->AddPage(new STO::ChecksPageDialogC(10005, poModel), StringC(L"Checks"));
        poTabs->AddPage(new STO::HeightsPageDialogC(10005, poModel), StringC(L"Heights"));
        m_poPage = new SensorPageC(poModel);
        m_poPage->SetConfigController(this);
        poTabs->AddPage(m_poPage, StringC(L"Orientation"));
    }
    SensorPageC* m_poPage;
};

// Gives each test its own folder for jobs and settings, with an empty design and measurement job.
// The application is started by the test, so that it can prepare the configuration first.
class OrientationPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/storient-XXXXXX";
        // mkdtemp() writes the name it finds over the X's, which is why the template is a local
        // array and not a pointer to a literal.
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        // The folder is a setting of the whole process, so the old one is remembered before the
        // change and put back by TearDown().
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/settings");
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDesign = Open(L"Design", ABL::AppSystemInfoC::JM_DataJob);
        m_poMeas = Open(L"Meas", ABL::AppSystemInfoC::JM_MeasJob);
        m_oConfig.Get()->SetNotifyEnabled(true);
        // Each message box is noted and answered with Enter, so no test waits for a key. The
        // handler captures this fixture and so has to be taken out again before the fixture ends.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.emplace_back(oBox.GetMessageNumber(), oBox.GetText());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The order matters: the applications go first, as their pages use the jobs; then the
        // roles are cleared, as they hold plain pointers to the databases; only then are the
        // databases released and their files deleted.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        m_poDesign.reset();
        m_poMeas.reset();
        std::filesystem::remove_all(m_strRoot);
    }
    std::unique_ptr<ODM::DbDatabaseC> Open(const wchar_t* pszName, long lKind)
    {
        auto poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        poJob->OpenJob(StringC(pszName), ODM::DbDatabaseC::OM_OpenOrCreate);
        // The role gets a plain pointer while the caller owns the database, so the role must be
        // cleared before the returned pointer lets go.
        ABL::AppSystemInfoC::Instance()->SetJob(lKind, poJob.get(), ODM::JobInfoC(), ODM::DEV_LocalMemory);
        return poJob;
    }
    // Makes a new application at each call, on the configuration shared by the whole test. A test
    // that calls it repeatedly ends the previous one with DeleteApplications() first.
    SensorConfigControllerC* Start()
    {
        auto* poController = new SensorConfigControllerC(m_oConfig.Get());
        m_poApplication = new GUI::ApplicationC();
        m_poApplication->AddController(1, poController, true);
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 4711);
        poController->GetTabbedDialog()->SetActivePage(STO::ConfigControllerC::PAGE_VisualAudio);
        return poController;
    }

    std::string m_strRoot;
    std::string m_strSettings;
    // Declared ahead of the jobs, which are given its address, so that it is made before them and
    // destroyed after them.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDesign;
    std::unique_ptr<ODM::DbDatabaseC> m_poMeas;
    HeldC<TestConfigModelC> m_oConfig{new TestConfigModelC()};
    GUI::ApplicationC* m_poApplication = nullptr;
    std::vector<std::pair<long, StringC>> m_vecMessages;
};

// The reference line holds the control of the kind chosen: a point for 3 and 4, a line
// for 5 and 6, the empty line otherwise; a kind above 10 changes nothing on the page.
TEST_F(OrientationPageTest, TheReferenceLineFollowsTheKindChosen)
{
    SensorPageC* poPage = Start()->m_poPage;
    // Kept to check at the end that kind 0 brings back this very control and not just one like it.
    const GUI::BaseCtrlC* poEmpty = poPage->GetOrientRefOnPage();
    EXPECT_FALSE(poEmpty->CanFocus());
    struct CaseS
    {
        long lKind;
        const char* pszKind;
    };
    // The order makes the line change at each step: line, empty, point, line, point, empty. Each
    // kind of control is thus replaced by another and none is merely left standing.
    for (const CaseS& oCase : {CaseS{5, "combo/dynbox"}, CaseS{2, "combo/box"}, CaseS{4, "combo/string"},
                               CaseS{6, "combo/dynbox"}, CaseS{3, "combo/string"}, CaseS{0, "combo/box"}})
    {
        SCOPED_TRACE(oCase.lKind);
        poPage->Choose(oCase.lKind);
        EXPECT_EQ(oCase.lKind, poPage->GetShownKind());
        EXPECT_EQ(poPage->GetOrientRefOnPage(), poPage->GetCtrl(Page::LINE_OrientRef));
        EXPECT_STREQ(oCase.pszKind, poPage->GetOrientRefOnPage()->GetKind());
    }
    EXPECT_EQ(poEmpty, poPage->GetOrientRefOnPage());
    // Called directly because the page's list ends at kind 7. The kind is taken over as 12, yet
    // the reference line keeps what kind 0 had put there.
    poPage->ShowOrientationRef(12);
    EXPECT_EQ(12, poPage->GetShownKind());
    EXPECT_EQ(poEmpty, poPage->GetOrientRefOnPage());
}

// Each showing makes the line controls anew for the jobs of that moment; the one on the
// page is replaced by its new one.
TEST_F(OrientationPageTest, EachShowingRenewsTheLinesForTheJobsOfThatMoment)
{
    SensorConfigControllerC* poController = Start();
    SensorPageC* poPage = poController->m_poPage;
    poPage->Choose(5);
    STO::ManageReferenceCtrlC* poFirst = poPage->LineStake();
    EXPECT_EQ(poFirst, poPage->GetOrientRefOnPage());
    ODM::DbFeatureC oLine;
    oLine.SetName(StringC(L"D1"));
    oLine.SetType(4);
    // Stored while the page is already on show, so the controls made for that showing were built
    // without it.
    m_poDesign->InsertFeature(oLine);
    // Leaving for another page and coming back is what counts as a new showing.
    poController->GetTabbedDialog()->SetActivePage(0);
    poController->GetTabbedDialog()->SetActivePage(STO::ConfigControllerC::PAGE_VisualAudio);
    EXPECT_NE(poFirst, poPage->LineStake());
    EXPECT_EQ(poPage->LineStake(), poPage->GetOrientRefOnPage());
    EXPECT_TRUE(poPage->LineStake()->SelectName(StringC(L"D1"))) << "the design job's line of now";
    EXPECT_EQ(StringC(L"D1"), poPage->GetOrientRefOnPage()->GetShownText());
}

// F1 stores only with the reference of the kind given: else message 5205 names what is
// missing and the reference line takes the focus.
TEST_F(OrientationPageTest, F1StoresOnlyWithTheReferenceOfTheKindGiven)
{
    struct CaseS
    {
        long lKind;
        bool bStored;
        unsigned long ulMissing;
    };
    // Text 77 is expected for the point kinds, 78 for the line kind. Kind 7 needs no reference and
    // is stored; its 0 is never looked up.
    for (const CaseS& oCase : {CaseS{3, false, 77}, CaseS{4, false, 77}, CaseS{6, false, 78}, CaseS{7, true, 0}})
    {
        SCOPED_TRACE(oCase.lKind);
        m_vecMessages.clear();
        SensorConfigControllerC* poController = Start();
        poController->m_poPage->Choose(oCase.lKind);
        // Starts at a value that is no kind, so the check below proves that ValidateOrientation()
        // hands out the kind even when it refuses.
        long lKind = -1;
        EXPECT_EQ(oCase.bStored, poController->m_poPage->ValidateOrientation(lKind));
        EXPECT_EQ(oCase.lKind, lKind);
        poController->DispatchFunctionKey(GUI::FKEY_F1);
        // Lets the pending events run before the outcome of the key is looked at.
        GUI::AppManagerC::Instance().DispatchEvents();
        if (oCase.bStored)
        {
            EXPECT_TRUE(m_vecMessages.empty());
            EXPECT_NE(poController, GUI::AppC::GetActiveController()) << "closed";
        }
        else
        {
            ASSERT_EQ(1u, m_vecMessages.size());
            EXPECT_EQ(5205, m_vecMessages[0].first);
            EXPECT_NE(std::wstring::npos, m_vecMessages[0].second.Std().find(StringC(10005, oCase.ulMissing).Std()));
            EXPECT_EQ(Page::LINE_OrientRef, poController->m_poPage->GetFocusCtrl()->GetId());
        }
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    // Kind 2 takes no reference, so there is nothing to focus and the call says so with false.
    EXPECT_FALSE(Start()->m_poPage->FocusOrientationRef(2));
}

// The beep's kind and distance are offered while the beep is on; a distance changed by
// 1e-11 is no change.
TEST_F(OrientationPageTest, TheBeepOffersItsDistanceWhileOn)
{
    m_oConfig.Get()->SetBeep(STO::YES);
    m_oConfig.Get()->SetBeepDist(5.0);
    SensorPageC* poPage = Start()->m_poPage;
    EXPECT_TRUE(poPage->GetLine(Page::LINE_BeepDist)->CanFocus());
    EXPECT_EQ(0.01, poPage->GetLine(Page::LINE_BeepDist)->GetDistanceInputCtrl()->GetRangeMin());
    // Enter on the box turns the beep, on until now, off; both lines that depend on it must close
    // at once, before anything is stored.
    dynamic_cast<GUI::CheckBoxCtrlC*>(poPage->GetCtrl(Page::LINE_Beep))->OnEnter();
    EXPECT_FALSE(poPage->GetLine(Page::LINE_BeepDist)->CanFocus());
    EXPECT_FALSE(poPage->GetLine(Page::LINE_BeepDistType)->CanFocus());
    poPage->GetLine(Page::LINE_BeepDist)->GetDistanceInputCtrl()->SetValue(5.0 + 1e-11);
    // Flag and recorder are set only now, so that they see just what StoreCtrls() changes and not
    // the preparation above.
    m_oConfig.Get()->SetModified(false);
    ChangeRecorderC oChanges(m_oConfig.Get()->GetNotifier());
    poPage->StoreCtrls();
    EXPECT_EQ(STO::NO, m_oConfig.Get()->GetBeep());
    // An exact comparison on purpose: a double can tell 5.0 + 1e-11 from 5.0, so equality proves
    // that the distance was not written. The list of changes below, holding the beep alone,
    // confirms it.
    EXPECT_EQ(5.0, m_oConfig.Get()->GetBeepDist());
    EXPECT_EQ(std::vector<long>{STO::ConfigModelC::CHG_Beep}, oChanges.m_vIds);
}
} // namespace
} // namespace StakeoutTest

// The editor's screens by controller and exit code: the task page to a new design or to a
// design file, back again, the menu and its entries; the PI list's refusal; a menu command
// arriving while one runs is dropped.
#include "EditorFilesFixture.h"

#include "CVE_EditorApplication.h"
#include "CVE_Menu.h"
#include "CVE_PIAlignment.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_ImportReferenceController.h"
#include "GTK_Model.h"
#include "GTK_Reference3D.h"
#include "OBS/MemberCommandC.h"

namespace AlidorTest
{
namespace
{
using App = CVE::CVEditorApplicationC;

class EditorFlowTest : public EditorFilesTest
{
protected:
    // The editor's configuration set is the test's own: what one test stores, another does
    // not find.
    void SetUp() override
    {
        EditorFilesTest::SetUp();
        m_strSettingsBefore = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / Info::SETTINGS_FOLDER).string());
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ConfigSetArchiveC::SetSettingsFolder(m_strSettingsBefore);
        EditorFilesTest::TearDown();
    }
    void Start()
    {
        m_poApp = new App();
        GUI::AppManagerC::Instance().StartApplication(m_poApp, App::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    void ChooseTask(long lTask)
    {
        Press(GUI::KeyC::Select(lTask));
        Press(GUI::KeyC::Function(0));
    }
    long Active() const { return m_poApp->GetActiveControllerId(); }
    CVE::CVEditorModelC& Model() const { return *m_poApp->GetCVEModel(); }

    App* m_poApp = nullptr;
    std::string m_strSettingsBefore;
};

TEST_F(EditorFlowTest, TheTasksLeadToANewDesignOrToADesignFileAndBack)
{
    Start();
    ASSERT_EQ(App::CTL_Tasks, Active());
    ChooseTask(1);
    EXPECT_EQ(App::CTL_NewAlignment, Active());
    EXPECT_TRUE(Model().m_bNewDesign);
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(App::CTL_Tasks, Active());
    EXPECT_FALSE(Model().m_bNewDesign);
    EXPECT_NE(nullptr, m_poApp->GetController(App::CTL_NewAlignment));

    ChooseTask(2);
    EXPECT_EQ(App::CTL_RoadFileSelection, Active());
    EXPECT_FALSE(Model().m_bNewDesign);
    // No design file: it cannot be opened, and the screen says so.
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(App::CTL_RoadFileSelection, Active());
    EXPECT_EQ(StringC(10120, 182), GUI::GetInfoMessage());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(App::CTL_Tasks, Active());
    EXPECT_EQ(nullptr, m_poApp->GetController(App::CTL_RoadFileSelection));

    // Task 3 tells first that the design is made before the import.
    ChooseTask(3);
    EXPECT_EQ((std::vector<long>{6167}), m_vecMessages);
    EXPECT_EQ(App::CTL_NewAlignment, Active());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(EditorFlowTest, ANewDesignIsSavedAndTheMenuShown)
{
    Start();
    ChooseTask(1);
    Press(GUI::KeyC::Text(StringC(L"Ring")));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(App::CTL_Menu, Active());
    EXPECT_TRUE(Exists("Ring.xml"));
    EXPECT_EQ(StringC(L"Ring"), m_poApp->GetCVEModel()->GetConfigModel()->m_strDesignFile);
    // The menu's design is empty, not missing; a road design offers templates.
    ASSERT_NE(nullptr, Model().m_pCenterLine);
    EXPECT_TRUE(Model().m_pCenterLine->IsEmpty());
    EXPECT_TRUE(m_poApp->GetMenu()->IsItemEnabled(CVE::MenuC::ENTRY_Templates));
    EXPECT_TRUE(m_poApp->GetMenu()->IsItemEnabled(CVE::MenuC::ENTRY_Assignments));
    // Back from the menu of a new design: the task page.
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(App::CTL_Tasks, Active());
}

// Task 3: the new design made, the import follows; an imported reference becomes the design
// and is saved, an import left without one leaves the design as it was; the menu follows.
TEST_F(EditorFlowTest, TheImportOfTaskThreeBecomesTheNewDesign)
{
    Start();
    ChooseTask(3);
    Press(GUI::KeyC::Text(StringC(L"Imp")));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(App::CTL_Import, Active());
    auto* poImport = dynamic_cast<GTK::GtkImportReferenceControllerC*>(m_poApp->GetController(App::CTL_Import));
    ASSERT_NE(nullptr, poImport);
    EXPECT_EQ(ABL::JobHelperC::JUT_Undefined, poImport->GetGtkModel()->m_eJobUsage);

    auto* poReference = new GTK::GtkReference3DC(5);
    poReference->SetName(StringC(L"CL"));
    poReference->SetStartChainage(500.0);
    GMP::LineC oLine;
    ASSERT_EQ(0, oLine.Create(GMP::Point3DC(100.0, 200.0), 0.0, 80.0));
    ASSERT_EQ(0, poReference->AppendSegment(&oLine));
    poImport->GetGtkModel()->m_poReference = poReference;
    poImport->GetGtkModel()->m_strLineName = StringC(L"CL");
    m_vecMessages.clear();
    ASSERT_TRUE(poImport->Close(GUI::EC_KEY_CONT));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(std::vector<long>{6165}, m_vecMessages);
    EXPECT_EQ("CL is taken over as the design.", m_vecTexts.back());
    EXPECT_EQ(3, m_vecKinds.back());
    EXPECT_EQ(App::CTL_Menu, Active());
    EXPECT_EQ(nullptr, m_poApp->GetController(App::CTL_Import));
    EXPECT_FALSE(Model().m_bNewDesign);
    EXPECT_EQ(500.0, Model().m_dHzStartChainage);
    EXPECT_EQ(1u, Model().m_pCenterLine->GetSegmentCount());
    EXPECT_NE(std::string::npos, Read("Imp.xml").find("<Line"));
    EXPECT_EQ(StringC(L"CL"), Model().GetConfigModel()->m_strExport4);

    // Left without a reference: nothing taken, nothing said.
    m_vecMessages.clear();
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    ChooseTask(3);
    Press(GUI::KeyC::Text(StringC(L"Imp2")));
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(App::CTL_Import, Active());
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_EQ(App::CTL_Menu, Active());
    EXPECT_EQ((std::vector<long>{6167}), m_vecMessages);
    EXPECT_EQ(0u, Model().m_pCenterLine->GetSegmentCount());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(EditorFlowTest, TheMenuOfARailDesignOffersNoTemplatesAndAnEntryIsReportedOnce)
{
    Write("Ring.xml", Design());
    Start();
    ChooseTask(2);
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(App::CTL_Menu, Active());
    Model().GetConfigModel()->m_nDesignKind = 2;
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    ASSERT_EQ(App::CTL_RoadFileSelection, Active());
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(App::CTL_Menu, Active());
    CVE::MenuC* poMenu = m_poApp->GetMenu();
    EXPECT_FALSE(poMenu->IsItemEnabled(CVE::MenuC::ENTRY_Templates));
    EXPECT_FALSE(poMenu->IsItemEnabled(CVE::MenuC::ENTRY_Assignments));
    EXPECT_TRUE(poMenu->IsItemEnabled(CVE::MenuC::ENTRY_Equations));

    std::vector<long> vecChosen;
    struct CounterS
    {
        std::vector<long>& vecChosen;
        void Count(long lEntry, long) { vecChosen.push_back(lEntry); }
    } oCounter{vecChosen};
    OBS::MemberCommandC<CounterS> oObserver(&oCounter, &CounterS::Count);
    poMenu->GetNotifier().Attach(&oObserver);
    Press(GUI::KeyC::Select(CVE::MenuC::ENTRY_Vertical));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    poMenu->GetNotifier().Detach(&oObserver);
    EXPECT_EQ((std::vector<long>{2}), vecChosen);
    EXPECT_EQ(App::CTL_Alignment, Active());
    EXPECT_EQ(CVE::DES_Vertical, Model().m_eDesignState);
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(App::CTL_Menu, Active());
    // Back and quit from the menu.
    Press(GUI::KeyC::Function(11));
    EXPECT_FALSE(GUI::AppManagerC::Instance().IsRunning(App::APP_ID));
    EXPECT_EQ(3, GUI::AppManagerC::Instance().GetExitCode(App::APP_ID).value_or(0));
}

TEST_F(EditorFlowTest, ThePIListRefusesAPartialBlossAndACommandIsNotTakenTwice)
{
    Write("Ring.xml", Design());
    Start();
    ChooseTask(2);
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(App::CTL_Menu, Active());
    Model().GetConfigModel()->m_bHzPIDesign = true;
    auto poCenterLine = std::make_unique<GTK::GtkReference3DC>(5);
    GMP::BlossC oShort;
    ASSERT_EQ(0, oShort.Create(GMP::Point3DC(0.0, 0.0), 0.0, 800.0, 400.0, 0.00005, true));
    GMP::BlossC oPartial;
    ASSERT_EQ(0, oPartial.Create(oShort.GetEndPoint(), 0.0, 800.0, 400.0, 40.0, true));
    GMP::BlossC oFull;
    ASSERT_EQ(0, oFull.Create(GMP::Point3DC(0.0, 0.0), 0.0, GMP::UNDEFINED_DOUBLE, 400.0, 40.0, true));
    // Too short to count, whatever its kind; then one a PI list can take.
    poCenterLine->AppendSegment(&oShort);
    poCenterLine->AppendSegment(&oFull);
    Model().m_pCenterLine = std::move(poCenterLine);
    m_poApp->OnMenuCommand(CVE::MenuC::ENTRY_Horizontal);
    EXPECT_TRUE(m_vecMessages.empty());
    // A plan the list takes opens as its PI list, which Back leaves unchanged.
    ASSERT_EQ(App::CTL_Alignment, Active());
    EXPECT_NE(nullptr, dynamic_cast<CVE::PIAlignmentControllerC*>(m_poApp->GetController(App::CTL_Alignment)));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    ASSERT_EQ(App::CTL_Menu, Active());
    EXPECT_EQ(nullptr, Model().m_pAlignmentCopy);

    Model().m_pCenterLine->AppendSegment(&oPartial);
    m_poApp->OnMenuCommand(CVE::MenuC::ENTRY_Horizontal);
    EXPECT_EQ((std::vector<long>{6132}), m_vecMessages);
    EXPECT_EQ(CVE::DES_Menu, Model().m_eDesignState);
    EXPECT_EQ(App::CTL_Menu, Active());

    // A command that comes while the question of the one before is open is dropped.
    m_vecMessages.clear();
    GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
        m_vecMessages.push_back(oBox.GetMessageNumber());
        if (m_vecMessages.size() == 1)
        {
            m_poApp->OnMenuCommand(CVE::MenuC::ENTRY_Horizontal);
        }
        return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    });
    m_poApp->OnMenuCommand(CVE::MenuC::ENTRY_Horizontal);
    EXPECT_EQ((std::vector<long>{6132}), m_vecMessages);
    // Done with it, the menu takes commands again.
    m_poApp->OnMenuCommand(CVE::MenuC::ENTRY_Horizontal);
    EXPECT_EQ((std::vector<long>{6132, 6132}), m_vecMessages);
}
} // namespace
} // namespace AlidorTest

// The reference chooser opened from a reference line: its pages, keys and titles, CONT and
// the caller's key, the line that shows the chosen reference, and reuse of the chooser.
#include "ReferenceChooserSupport.h"

#include "GTK_ReferencesController.h"
#include "GTK_ReferencesDialog.h"
#include "GTK_ReferencesMapController.h"

#include "ABLMap/MapDialogC.h"
#include "GUI/TabbedDialogC.h"

using namespace GtkTest;

namespace
{
// Drives the reference chooser with key presses in a running application and checks what reaches
// the model, the line and the screen. The line makes the list of references and puts it into the
// model; ENTER opens the chooser on that list, and a choice builds the model's reference and
// closes the chooser again. Model settings that the line reads at its construction must be made
// before Start. Key slots count from zero, with SHIFT F1 at 6.
constexpr unsigned short F1 = 0;
constexpr unsigned short F3 = 2;
constexpr unsigned short F4 = 3;
constexpr unsigned short F5 = 4;
constexpr unsigned short SHIFT_F1 = 6;

class ReferenceChooserTest : public ReferenceChooserFixture
{
};

TEST_F(ReferenceChooserTest, TheLineStandsTheListOnTheModelsLineName)
{
    // B is stored before A, yet an unknown name further down lands on A, so the first row is not
    // simply the line stored first.
    StoreLine(L"B");
    StoreLine(L"A", 20.0);
    StoreArea(L"C");
    // Areas have to be let in for the count of 3 below: two lines and one area.
    m_poModel->m_bExcludeAreas = false;
    m_poModel->m_strLineName = StringC(L"B");
    Start();
    ASSERT_NE(nullptr, List());
    EXPECT_EQ("B", Current());
    EXPECT_EQ(StringC(L"B"), m_poLine->GetShownText());
    EXPECT_EQ(3U, Box()->GetItemCount());
    // A name the list does not hold leaves the first row.
    GTK::GtkModelC* poOther = new GTK::GtkModelC;
    // The test keeps a count of its own on this model, because it reads the list pointer after the
    // line is gone.
    poOther->AddRef();
    poOther->SetDatabase(&m_oJob);
    poOther->m_strLineName = StringC(L"Z");
    {
        // The line lives in a scope of its own so that its destruction, which takes the list out
        // of the model, happens before the check that follows.
        GTK::GtkReferenceComboLineC oLine(poOther, false);
        EXPECT_EQ(StringC(L"A"), oLine.GetShownText());
        // The list belongs to the line that made it.
        EXPECT_NE(nullptr, poOther->m_poReferencesListIter);
    }
    EXPECT_EQ(nullptr, poOther->m_poReferencesListIter);
    poOther->SetDatabase(nullptr);
    poOther->Release();
}

TEST_F(ReferenceChooserTest, EnterOpensTheReferencesPageWithTheKeysItMayOffer)
{
    struct CaseS
    {
        const char* pszName;
        bool bReadOnly;
        bool bEditAllowed;
        bool bLines;
        bool bEdit;
        bool bImport;
    };
    // Editing on F3 needs a writable line, permission to edit and a row to edit. Import on F5
    // needs just the writable line, so it stays on offer when editing is forbidden or the list is
    // empty.
    const CaseS aCases[] = {
        {"editable", false, true, true, true, true},
        {"read-only", true, true, true, false, false},
        {"editing forbidden", false, false, true, false, true},
        {"empty list", false, true, false, false, true},
    };
    StoreLine(L"A");
    // Start and KeyText work on the fixture's members, so each case puts its own model there. The
    // original is set aside and put back at the end for TearDown to release.
    GTK::GtkModelC* poModel = m_poModel;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // A model without a job lists nothing.
        m_poModel = new GTK::GtkModelC;
        m_poModel->AddRef();
        m_poModel->SetDatabase(oCase.bLines ? &m_oJob : nullptr);
        m_poModel->m_bEditAllowed = oCase.bEditAllowed;
        Start(oCase.bReadOnly);
        Press("ENTER");
        ASSERT_NE(nullptr, Chooser());
        EXPECT_TRUE(Chooser()->IsSelectionMode());
        EXPECT_TRUE(m_poModel->m_bSelectionMode);
        EXPECT_EQ(Text(5459), KeyText(F1));
        EXPECT_EQ(oCase.bEdit ? Text(8679) : "-", KeyText(F3));
        // F4 is the caller's slot and stays empty until SetUserKey fills it.
        EXPECT_EQ("-", KeyText(F4));
        EXPECT_EQ(oCase.bImport ? Text(8672) : "-", KeyText(F5));
        EXPECT_EQ(Text(5458), KeyText(SHIFT_F1));
        // The title and the active page are looked up in the screen's JSON, which shows what is
        // really displayed and not just what the controller holds.
        const std::string strScreen = GUI::ScreenC::ToJson();
        EXPECT_NE(std::string::npos, strScreen.find("\"title\":\"" + Text(8657) + "\"")) << strScreen;
        EXPECT_NE(std::string::npos, strScreen.find("{\"id\":1,\"title\":\"" + Text(8658) + "\",\"active\":true}"))
            << strScreen;
        // The controls were given the model, so the application goes before the model is released.
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poModel->SetDatabase(nullptr);
        m_poModel->Release();
    }
    m_poModel = poModel;
}

TEST_F(ReferenceChooserTest, TheTitlesFollowTheDataSource)
{
    StoreLine(L"A");
    struct CaseS
    {
        short nSource;
        unsigned long ulTitle;
        unsigned long ulPage;
    };
    // Of the four sources tried, DSC_RoadJob alone has captions of its own; the others share those
    // of DSC_Job.
    const CaseS aCases[] = {{GTK::DSC_Job, 8657, 8658},
                            {GTK::DSC_RoadJob, 8715, 8716},
                            {GTK::DSC_RoadPwk, 8657, 8658},
                            {GTK::DSC_RoadJobAlt, 8657, 8658}};
    Start();
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nSource);
        // The source changes while the line is already running. ESC ends the chooser after each
        // case, so the next ENTER makes one that takes up the new value.
        m_poModel->m_nImportDataSource = oCase.nSource;
        Press("ENTER");
        ASSERT_NE(nullptr, Chooser());
        GUI::TabbedDialogC* poTabbed = Chooser()->GetTabbedDialog();
        EXPECT_EQ(Text(oCase.ulTitle), poTabbed->GetTitle().ToUtf8());
        EXPECT_EQ(Text(oCase.ulPage), poTabbed->GetPageTitle(0).ToUtf8());
        Press("ESC");
        EXPECT_EQ(nullptr, Chooser());
    }
}

TEST_F(ReferenceChooserTest, ContTakesTheCurrentRowIntoTheModelAndTheLine)
{
    StoreLine(L"A");
    StoreLine(L"B", 20.0);
    Start();
    // The line's observers hear of a choice, as the reference-line application's do.
    struct RecorderC : OBS::CommandC
    {
        std::vector<std::pair<long, long>> vecHeard;
        void Execute(long lEvent, long lArgument) override { vecHeard.emplace_back(lEvent, lArgument); }
    } oRecorder;
    // The recorder is a local object and the line outlives it, so it must be detached before the
    // test returns.
    m_poLine->GetSubject().Attach(&oRecorder);
    EXPECT_EQ("A", Current());
    Press("ENTER");
    Press("DOWN");
    Press("DOWN");
    EXPECT_EQ("B", Current());
    Press("F1");
    EXPECT_EQ(nullptr, Chooser());
    // One event with the line's own id is expected; moving through the rows beforehand must not
    // announce a choice.
    const std::vector<std::pair<long, long>> vecChosen = {{GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_ID}};
    EXPECT_EQ(vecChosen, oRecorder.vecHeard);
    ASSERT_NE(nullptr, m_poModel->m_poReference);
    EXPECT_EQ(StringC(L"B"), m_poModel->m_poReference->GetName());
    EXPECT_EQ(StringC(L"B"), m_poModel->m_strLineName);
    EXPECT_EQ(StringC(L"B"), m_poLine->GetShownText());
    EXPECT_EQ(0U, UTL::GetAssertionCount());

    // Back keeps the row where the user left it, but builds nothing.
    m_poModel->DeleteReferenceGeometry();
    Press("ENTER");
    Press("UP");
    Press("ESC");
    EXPECT_EQ(nullptr, Chooser());
    EXPECT_EQ(vecChosen, oRecorder.vecHeard) << "back chooses nothing";
    EXPECT_EQ("A", Current());
    // The line shows the current row of the list, so it changes to A although nothing was chosen.
    EXPECT_EQ(StringC(L"A"), m_poLine->GetShownText());
    EXPECT_EQ(nullptr, m_poModel->m_poReference);

    // A row confirmed in the table is taken as with CONT.
    Press("ENTER");
    // The first ENTER opened the chooser from the line; this one goes to the table and confirms
    // its row.
    Press("ENTER");
    EXPECT_EQ(nullptr, Chooser());
    ASSERT_NE(nullptr, m_poModel->m_poReference);
    EXPECT_EQ(StringC(L"A"), m_poModel->m_poReference->GetName());
    m_poLine->GetSubject().Detach(&oRecorder);
}

TEST_F(ReferenceChooserTest, ContOnAnEmptyListSaysSoAndStaysUntilTheJobHasALine)
{
    Start();
    Press("ENTER");
    Press("F1");
    ASSERT_NE(nullptr, Chooser());
    // Without a row F1 has nothing to build: it leaves a message and the chooser stays open, so
    // the second F1 below reaches the same one.
    EXPECT_EQ(StringC(0, 8687), GUI::GetInfoMessage());
    EXPECT_EQ(nullptr, m_poModel->m_poReference);

    // A line stored while the chooser is open is listed before CONT takes the row.
    StoreLine(L"New");
    Press("F1");
    EXPECT_EQ(nullptr, Chooser());
    ASSERT_NE(nullptr, m_poModel->m_poReference);
    EXPECT_EQ(StringC(L"New"), m_poModel->m_poReference->GetName());
}

TEST_F(ReferenceChooserTest, ARowWhoseReferenceCannotBeBuiltKeepsTheChooserOpen)
{
    // A line of another line type than references are made of.
    StoreVertices(L"Dot", ODM::DbFeatureC::GK_Line, {{1.0, 1.0}, {1.0, 5.0}, {3.0, 8.0}}, 0);
    std::vector<long> vecNumbers;
    // The answer notes the number of the box and closes it with ENTER; the press of F1 further
    // down runs through this function before it returns.
    GUI::AppManagerC::Instance().SetModalAnswer([&vecNumbers](const GUI::MessageDialogC& oBox) {
        vecNumbers.push_back(oBox.GetMessageNumber());
        return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
    });
    Start();
    Press("ENTER");
    // The list does hold this line, so the line type is not what keeps a row out; it stops the
    // building of the reference, which F1 starts.
    ASSERT_EQ("Dot", Current());
    Press("F1");
    EXPECT_NE(nullptr, Chooser());
    EXPECT_EQ(nullptr, m_poModel->m_poReference);
    EXPECT_EQ(std::vector<long>{8131}, vecNumbers);
}

TEST_F(ReferenceChooserTest, TheCallersKeyNeedsACaptionAndACallback)
{
    StoreLine(L"A");
    StoreLine(L"B", 20.0);
    Start();
    Press("ENTER");
    ASSERT_NE(nullptr, Chooser());
    std::vector<std::string> vecCalls;
    // The callback notes which reference the model holds at the moment of the call, or "none" when
    // there is none yet.
    auto fnCallback = [this, &vecCalls]() {
        vecCalls.push_back(m_poModel->m_poReference == nullptr ? "none" : m_poModel->m_poReference->GetName().ToUtf8());
    };
    // A caption alone or a callback alone leaves the slot empty; both must be given in one call.
    Chooser()->SetUserKey(StringC(), fnCallback);
    EXPECT_EQ("-", KeyText(F4));
    Chooser()->SetUserKey(StringC(L"SHIFT"), nullptr);
    EXPECT_EQ("-", KeyText(F4));
    Chooser()->SetUserKey(StringC(L"SHIFT"), fnCallback);
    EXPECT_EQ("SHIFT", KeyText(F4));
    Press("DOWN");
    Press("DOWN");
    Press("F4");
    // "B" and not "none" proves that the reference of the current row is built before the callback
    // runs.
    EXPECT_EQ(std::vector<std::string>{"B"}, vecCalls);
    // The chooser stays open: the caller decides what follows.
    EXPECT_NE(nullptr, Chooser());
}

TEST_F(ReferenceChooserTest, OpeningAgainReusesARunningChooserAndAClosedOneIsMadeAnew)
{
    StoreLine(L"A");
    Start();
    Press("ENTER");
    GTK::GtkReferenceSelectionControllerC* poFirst = Chooser();
    ASSERT_NE(nullptr, poFirst);
    // The chooser is moved off its first page so that opening it again has something to reset.
    Press("RIGHT");
    ASSERT_EQ(1, poFirst->GetTabbedDialog()->GetActivePageIndex());
    // Called directly, because keys now go to the chooser and no longer to the line. The same
    // object must come back, with its first page in front.
    Box()->OpenSelection();
    EXPECT_EQ(poFirst, Chooser());
    EXPECT_EQ(0, poFirst->GetTabbedDialog()->GetActivePageIndex());
    Press("ESC");
    EXPECT_EQ(nullptr, Chooser());
    // With the chooser closed, the screen that holds the line is active again.
    EXPECT_TRUE(m_poApplication->GetController(100)->IsActive());
    // The list survives the chooser, and so does its row.
    EXPECT_EQ("A", Current());
    Press("ENTER");
    EXPECT_NE(nullptr, Chooser());
}

TEST_F(ReferenceChooserTest, TheRunningApplicationsDataCommandRebuildsTheList)
{
    StoreLine(L"A");
    Start();
    Press("ENTER");
    StoreLine(L"B", 20.0);
    // Another command must not rebuild the list: B is in the job already, but the count stays at 1
    // until CMD_DataChanged arrives.
    m_poApplication->GetNotifier().Notify(599, 0);
    EXPECT_EQ(1U, List()->GetItemCount());
    m_poApplication->GetNotifier().Notify(GUI::ApplicationC::CMD_DataChanged, 0);
    EXPECT_EQ(2U, List()->GetItemCount());
    // A rebuild goes back to the row that was current before it.
    EXPECT_EQ("A", Current());
    // The map page shows the row again.
    Press("RIGHT");
    StoreLine(L"C", 40.0);
    m_poApplication->GetNotifier().Notify(GUI::ApplicationC::CMD_DataChanged, 0);
    EXPECT_EQ(3U, List()->GetItemCount());
    // The rebuild must also restore the selection on the map, where one item stands for the
    // current row.
    EXPECT_EQ(1U, Chooser()->GetMapViewController()->GetMapDialog()->GetLayer(1)->GetSelection().GetItemCount());
}

TEST_F(ReferenceChooserTest, AStoredLineOfAnImportModelIsAnnouncedOnTheMainModel)
{
    StoreLine(L"A");
    Start();
    Press("ENTER");
    GTK::GtkReferencesControllerC* poPage = Chooser()->GetReferencesController();
    ASSERT_NE(nullptr, poPage);
    std::vector<std::pair<long, long>> vecHeard;
    struct RecorderC : OBS::CommandC
    {
        std::vector<std::pair<long, long>>* poHeard;
        void Execute(long lEvent, long lArgument) override { poHeard->emplace_back(lEvent, lArgument); }
    } oRecorder;
    oRecorder.poHeard = &vecHeard;
    m_poModel->GetNotifier().Attach(&oRecorder);
    GTK::GtkModelC oImport;
    // The page listens to a second model here, as it would to an import's. What it hears there it
    // has to pass on through the main model, where the recorder is attached.
    oImport.GetNotifier().Attach(poPage);
    oImport.GetNotifier().Notify(GTK::GtkModelC::CMD_LINE_STORED, 42);
    // Counting starts after the stored line has been announced, so the one assertion belongs to
    // the event that the page does not accept. That event is not passed on either, as the
    // recorder's single entry shows.
    AssertionCounter oAssertions;
    oImport.GetNotifier().Notify(GTK::GtkModelC::CMD_START_CHAINAGE_SHIFTED, 1);
    EXPECT_EQ(1U, oAssertions.Count());
    EXPECT_EQ((std::vector<std::pair<long, long>>{{GTK::GtkModelC::CMD_LINE_STORED, 42}}), vecHeard);
    // The page and the main model outlive this function, while the import model and the recorder
    // do not, so both links are cut here.
    oImport.GetNotifier().Detach(poPage);
    m_poModel->GetNotifier().Detach(&oRecorder);
}

TEST_F(ReferenceChooserTest, AChooserTakesOnlyAToolkitModel)
{
    AssertionCounter oAssertions;
    auto* poPlain = new GUI::ModelC;
    poPlain->AddRef();
    GTK::GtkReferenceSelectionControllerC oChooser(m_poModel, true, false);
    // A plain model is turned down with one assertion, and the chooser keeps the toolkit model it
    // was made with.
    EXPECT_FALSE(oChooser.SetModel(poPlain));
    poPlain->Release();
    EXPECT_EQ(m_poModel, oChooser.GetModel());
    EXPECT_EQ(1U, oAssertions.Count());
}
} // namespace

namespace
{
TEST_F(ReferenceChooserTest, EditOpensThePlanEditorOnTheRowAndItsStoreShowsInTheList)
{
    StoreLine(L"A");
    StoreLine(L"B", 20.0);
    Start();
    Press("ENTER");
    Press("DOWN");
    Press("DOWN");
    ASSERT_EQ("B", Current());
    // F3 builds the reference of the current row and starts the plan editor as a child of the
    // references page, which makes it the deepest controller.
    Press("F3");
    GTK::GtkReferencesControllerC* poPage = Chooser()->GetReferencesController();
    GUI::ControllerC* poEditor = poPage->GetController(GTK::GtkReferencesControllerC::CTL_Edit);
    ASSERT_NE(nullptr, poEditor);
    EXPECT_EQ(poEditor, GUI::AppManagerC::GetDeepestController(m_poApplication));
    EXPECT_EQ(GTK::DES_Horizontal, m_poModel->m_eDesignState);
    ASSERT_NE(nullptr, m_poModel->m_poReference);
    EXPECT_EQ(StringC(L"B"), m_poModel->m_poReference->GetName());
    // Back from the editor: the chooser again, the reference gone.
    Press("ESC");
    EXPECT_EQ(nullptr, poPage->GetController(GTK::GtkReferencesControllerC::CTL_Edit));
    EXPECT_EQ(poPage, GUI::AppManagerC::GetDeepestController(m_poApplication));
    // Leaving the editor throws away the reference it worked on, so the chooser is back to having
    // a row but no geometry.
    EXPECT_EQ(nullptr, m_poModel->m_poReference);
    EXPECT_EQ(Text(8679), KeyText(F3));

    // Renamed and stored: the list's row has the new name, and CONT takes it.
    Press("F3");
    Press("TEXT Renamed");
    Press("F1");
    EXPECT_EQ(nullptr, poPage->GetController(GTK::GtkReferencesControllerC::CTL_Edit));
    // The current row is the same line under its new name; the list has followed the store without
    // a reopening of the chooser.
    EXPECT_EQ("Renamed", Current());
    Press("F1");
    EXPECT_EQ(nullptr, Chooser());
    ASSERT_NE(nullptr, m_poModel->m_poReference);
    EXPECT_EQ(StringC(L"Renamed"), m_poModel->m_poReference->GetName());
    // The lookup goes to the job itself, so the new name was stored and is not just shown.
    EXPECT_FALSE(GTK::GtkModelC::FindLineByName(StringC(L"Renamed"), &m_oJob, 0xFFFF).IsNull());
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}
} // namespace

namespace
{
TEST_F(ReferenceChooserTest, InTheAlignmentEditorF3OfTheListEditsNothing)
{
    StoreLine(L"A");
    Start();
    Press("ENTER");
    Press("DOWN");
    // The switch is static and holds for every references page, so it is set back right after the
    // key; F3 in the other tests depends on it.
    GTK::GtkReferencesControllerC::SetEditingByF3(false);
    Press("F3");
    GTK::GtkReferencesControllerC::SetEditingByF3(true);
    GTK::GtkReferencesControllerC* poPage = Chooser()->GetReferencesController();
    EXPECT_EQ(nullptr, poPage->GetController(GTK::GtkReferencesControllerC::CTL_Edit));
    EXPECT_EQ(poPage, GUI::AppManagerC::GetDeepestController(m_poApplication));
    EXPECT_EQ(0U, UTL::GetAssertionCount());
}
} // namespace

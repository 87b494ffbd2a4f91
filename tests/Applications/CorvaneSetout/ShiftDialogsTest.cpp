// The design-shift pages and the horizontal page's controller: the lines and what they
// show of the task, edits written straight into the task, the range chainage's scope
// settled by the controller, and the range check.
#include "RoadTestSupport.h"

#include "CV_ControllerIds.h"
#include "CV_ShiftHorizController.h"
#include "CV_ShiftHorizDialog.h"
#include "CV_ShiftTabbedController.h"
#include "CV_ShiftVertController.h"
#include "CV_ShiftVertDialog.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ScreenC.h"

#include <functional>

using namespace RoadTest;

namespace
{
// GetLabel hands back a module and a token through its parameters. Only the token is returned, so
// tests can tell which label a line has without depending on its text.
unsigned long LabelToken(const GUI::ComboLineCtrlC& oLine)
{
    long lModule = 0;
    unsigned long ulToken = 0;
    oLine.GetLabel(lModule, ulToken);
    return ulToken;
}

using DialogC = CV::ShiftBaseDialogC;
using OwmC = CV::ObjectWizardModelC;

// Tests change the task through ObjectWizard() or through the dialog's lines and then check the
// other side. Message boxes are collected in m_vecBoxes and failed assertions come through
// Reports, so a test can also show that an edit raised neither.
class ShiftDialogsTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        // Both lines are 100 m long, which gives the layer the chainages 0 to 100. The tests rely
        // on this: 100 is the default end of the range, and 120 and 150 lie outside it.
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(
            GMP::RefCountPtrC<KRT::LayerC>(MakeLayer({MakeLine(1, 0.0, 100.0, 100.0), MakeLine(2, 3.0, 100.0, 100.0)}, 1).Get()));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
        // What the set-up itself reports is dropped, so Reports returns only what the test causes.
        UTL::ClearAssertionReports();
    }

    // The ids come in the order of the list, so comparing with a vector checks the order of the
    // entries as well as their presence.
    static std::vector<long> Entries(const GUI::ComboLineCtrlC& oLine)
    {
        std::vector<long> vlIds;
        for (size_t n = 0; n < oLine.GetComboBoxInputCtrl()->GetItemCount(); ++n)
        {
            vlIds.push_back(oLine.GetComboBoxInputCtrl()->GetItemId(n));
        }
        return vlIds;
    }

    static std::vector<long> LineIds(const DialogC& oDialog)
    {
        std::vector<long> vlIds;
        for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
        {
            vlIds.push_back(oDialog.GetCtrlAt(n)->GetId());
        }
        return vlIds;
    }

    // This is the text as the user sees it, after rounding and any scale factor, so it can differ
    // from the value the task keeps.
    static std::string Shown(const DialogC& oDialog, unsigned short unLine)
    {
        return oDialog.GetCtrl(unLine)->GetShownText().ToUtf8();
    }

    static bool Greyed(const DialogC& oDialog, unsigned short unLine) { return oDialog.GetCtrl(unLine)->IsGreyedOut(); }

    // The shift pages are tabs of their controller: their panels have no title of their own.
    static std::vector<std::string> Reports()
    {
        std::vector<std::string> vstrReports;
        for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
        {
            // The one expected report is recognised by the exact text of its expression. If that
            // expression is reworded in the code, it will turn up in the tests that expect an
            // empty list.
            if (oReport.strExpression != "m_strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, tokTitle)")
            {
                vstrReports.push_back(oReport.strExpression);
            }
        }
        return vstrReports;
    }
};

// A dialog built without a controller has nobody observing it, and its constructor makes no lines;
// they come when the dialog is created.
TEST_F(ShiftDialogsTest, HorizontalDialogOnItsOwnHasItsHelpAndNoLinesYet)
{
    CV::ShiftHorizDialogC oDialog;
    EXPECT_EQ(DialogC::HELP_Shift, oDialog.GetHelpId());
    EXPECT_EQ(0, oDialog.GetHelpContext());
    EXPECT_EQ(0u, oDialog.GetNotifier()->GetObserverCount());
    EXPECT_EQ(0u, oDialog.GetCtrlCount());
}

TEST_F(ShiftDialogsTest, HorizontalPageShowsTheTaskAndTheRangeOfTheLayer)
{
    // The task is filled before the controller and its page exist, so what the page shows must
    // have been read from the task. No range is set here, which leaves the page to supply one.
    ObjectWizard()->SetApplyShiftHoriz(true);
    ObjectWizard()->SetShiftHorz(OwmC::SHIFT_Parabolic);
    ObjectWizard()->SetShiftBeginHoriz(0.25);
    ObjectWizard()->SetShiftEndHoriz(-0.5);
    ObjectWizard()->SetBeforeAfterHoriz(OwmC::BEAF_Step);
    CV::ShiftHorizControllerC oController(new CV::ShiftHorizDialogC(), CV::DLG_ShiftHoriz);
    auto* poDialog = dynamic_cast<CV::ShiftHorizDialogC*>(oController.GetDialog(CV::DLG_ShiftHoriz));
    ASSERT_NE(nullptr, poDialog);
    // The one observer is there because the page now belongs to a controller; the dialog on its
    // own above has none.
    EXPECT_EQ(1u, poDialog->GetNotifier()->GetObserverCount());
    EXPECT_EQ((std::vector<long>{3, 4, 5, 6, 7, 8, 9}), LineIds(*poDialog));
    poDialog->UpdateCtrls();

    EXPECT_EQ("Apply horizontal shift", poDialog->GetCtrl(DialogC::LINE_Apply)->GetLabel().ToUtf8());
    EXPECT_EQ(0, poDialog->GetCtrl(DialogC::LINE_Apply)->GetIndentation());
    EXPECT_TRUE(poDialog->GetCheckBoxCtrl(DialogC::LINE_Apply)->IsChecked());
    // Type 3 is not offered here. It appears only on the vertical page under the DTM check.
    EXPECT_EQ((std::vector<long>{0, 1, 2, 4}), Entries(*poDialog->GetComboLineCtrl(DialogC::LINE_Type)));
    EXPECT_EQ((std::vector<long>{0, 1, 2}), Entries(*poDialog->GetComboLineCtrl(DialogC::LINE_BeforeAfter)));
    EXPECT_EQ("Parabolic", Shown(*poDialog, DialogC::LINE_Type));
    EXPECT_EQ("Step", Shown(*poDialog, DialogC::LINE_BeforeAfter));
    // A task without a range gets the layer's first and last chainage.
    EXPECT_DOUBLE_EQ(0.0, ObjectWizard()->GetChainageBeginHoriz().GetDbl());
    EXPECT_DOUBLE_EQ(100.0, ObjectWizard()->GetChainageEndHoriz().GetDbl());
    EXPECT_EQ("100.000", Shown(*poDialog, DialogC::LINE_EndChainage));
    EXPECT_EQ("-0.500", Shown(*poDialog, DialogC::LINE_EndShift));
    for (const unsigned short unLine : {4, 5, 6, 7, 8, 9})
    {
        EXPECT_EQ(28, poDialog->GetCtrl(unLine)->GetIndentation()) << unLine;
        EXPECT_FALSE(Greyed(*poDialog, unLine)) << unLine;
    }
    // The chainage lines take only chainages of the layer.
    EXPECT_FALSE(poDialog->GetCtrl(DialogC::LINE_BeginChainage)->OnTextEntered(StringC(L"150")));
    EXPECT_EQ(std::vector<std::string>(), Reports());
}

// The shift controller is added to an application that is already running, on top of its first
// controller, and the events must be dispatched before the screen shows it.
TEST_F(ShiftDialogsTest, ShiftScreenOfAnApplicationShowsTheHorizontalPageFirst)
{
    auto* poApplication = new GUI::ApplicationC();
    ASSERT_TRUE(poApplication->AddController(1, new GUI::ControllerC(), true));
    GUI::AppManagerC::Instance().StartApplication(poApplication, 10040);
    ASSERT_TRUE(poApplication->AddController(2031, new CV::ShiftTabbedControllerC(), true));
    GUI::AppManagerC::Instance().DispatchEvents();
    // The screen is kept as text before the applications are deleted, so the checks below work on
    // that copy.
    const std::string strScreen = GUI::ScreenC::ToJson();
    GUI::AppManagerC::Instance().DeleteApplications();
    EXPECT_NE(std::string::npos, strScreen.find("\"controllers\":[2031]")) << strScreen;
    EXPECT_NE(std::string::npos, strScreen.find("\"dialog\":{\"id\":1,\"title\":\"Design Shift\",\"help\":{\"id\":495"))
        << strScreen;
    EXPECT_NE(std::string::npos,
              strScreen.find("\"tabs\":[{\"id\":-1,\"title\":\"Horizontal\",\"active\":true},{\"id\":-1,\"title\":"
                             "\"Vertical\",\"active\":false}]"))
        << strScreen;
    // The check box of the horizontal page in the output shows that the active tab's lines are
    // really on the screen, not just its title.
    EXPECT_NE(std::string::npos, strScreen.find("{\"id\":3,\"kind\":\"checkbox\",\"label\":\"Apply horizontal shift\""))
        << strScreen;
    EXPECT_NE(std::string::npos, strScreen.find("\"label\":\"Before / after\"")) << strScreen;
}

TEST_F(ShiftDialogsTest, EditsGoIntoTheTaskAndRearrangeTheLines)
{
    CV::ShiftHorizControllerC oController(new CV::ShiftHorizDialogC(), CV::DLG_ShiftHoriz);
    auto* poDialog = dynamic_cast<CV::ShiftHorizDialogC*>(oController.GetDialog(CV::DLG_ShiftHoriz));
    ASSERT_NE(nullptr, poDialog);
    poDialog->UpdateCtrls();
    // A new task has no shift applied, so the lines below the check box start greyed.
    EXPECT_TRUE(Greyed(*poDialog, DialogC::LINE_Type));

    // Entering the check box line toggles it. The same call at the end of the test switches the
    // shift off again.
    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_Apply)->OnEnter());
    EXPECT_TRUE(ObjectWizard()->GetApplyShiftHoriz());
    EXPECT_FALSE(Greyed(*poDialog, DialogC::LINE_Type));

    // A constant shift has one value: line 6 says so, line 8 goes off.
    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_Type)->OnSelect(OwmC::SHIFT_Constant));
    EXPECT_EQ(OwmC::SHIFT_Constant, ObjectWizard()->GetShiftHorz());
    EXPECT_EQ(395u, LabelToken(*poDialog->GetComboLineCtrl(DialogC::LINE_BeginShift)));
    EXPECT_TRUE(Greyed(*poDialog, DialogC::LINE_EndShift));
    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_Type)->OnSelect(OwmC::SHIFT_ReverseCurve));
    EXPECT_EQ(226u, LabelToken(*poDialog->GetComboLineCtrl(DialogC::LINE_BeginShift)));
    EXPECT_FALSE(Greyed(*poDialog, DialogC::LINE_EndShift));

    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_BeforeAfter)->OnSelect(OwmC::BEAF_Parallel));
    EXPECT_EQ(OwmC::BEAF_Parallel, ObjectWizard()->GetBeforeAfterHoriz());
    // The typed values are in the task right after the entry, with no page to confirm first.
    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_BeginShift)->OnTextEntered(StringC(L"1.5")));
    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_EndShift)->OnTextEntered(StringC(L"-0.25")));
    EXPECT_DOUBLE_EQ(1.5, ObjectWizard()->GetShiftBeginHoriz());
    EXPECT_DOUBLE_EQ(-0.25, ObjectWizard()->GetShiftEndHoriz());

    // A typed range chainage gets the scope of the centreline that holds it.
    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_BeginChainage)->OnTextEntered(StringC(L"20")));
    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_EndChainage)->OnTextEntered(StringC(L"60")));
    EXPECT_DOUBLE_EQ(20.0, ObjectWizard()->GetChainageBeginHoriz().GetDbl());
    EXPECT_DOUBLE_EQ(60.0, ObjectWizard()->GetChainageEndHoriz().GetDbl());
    EXPECT_NE(KRT::SCOPE_NONE, ObjectWizard()->GetChainageBeginHoriz().GetScopeId());
    EXPECT_NE(KRT::SCOPE_NONE, ObjectWizard()->GetChainageEndHoriz().GetScopeId());

    // Switched off, every line goes off and the values stay.
    ASSERT_TRUE(poDialog->GetCtrl(DialogC::LINE_Apply)->OnEnter());
    for (const unsigned short unLine : {4, 5, 6, 7, 8, 9})
    {
        EXPECT_TRUE(Greyed(*poDialog, unLine)) << unLine;
    }
    // Switching off clears only the apply flag, so the user gets the same shift back when it is
    // switched on again.
    EXPECT_DOUBLE_EQ(1.5, ObjectWizard()->GetShiftBeginHoriz());
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_EQ(std::vector<std::string>(), Reports());
}

// The task keeps design values: shifts and chainages typed on the ground are stored with
// the road's scale factor applied, shifts shown as stored and chainages as on the ground.
TEST_F(ShiftDialogsTest, WithAScaleFactorTheTaskKeepsDesignValues)
{
    Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane);
    {
        // Both settings are scope objects in a block of their own, so they end before the active
        // configuration is changed back below.
        ConfigItemScopeC<bool> oApply(RoadConfig(), CV::RoadConfigModelC::MI_bApplyScaleFactor, true);
        ConfigItemScopeC<double> oFactor(RoadConfig(), CV::RoadConfigModelC::MI_dScaleFactor, 0.5);
        ObjectWizard()->SetApplyShiftHoriz(true);
        CV::ShiftHorizDialogC oDialog;
        // No controller creates this dialog, so the test makes the call that builds its lines.
        oDialog.OnDialogCreated();
        oDialog.UpdateCtrls();
        // The layer's end at 100 is shown as 100 * 0.5 = 50.
        EXPECT_EQ("50.000", Shown(oDialog, DialogC::LINE_EndChainage));
        // 60 on the ground is 60 / 0.5 = 120 in the design, past the layer's end at 100, so it is
        // refused although the bare number would fit.
        EXPECT_FALSE(oDialog.GetCtrl(DialogC::LINE_EndChainage)->OnTextEntered(StringC(L"60")));
        ASSERT_TRUE(oDialog.GetCtrl(DialogC::LINE_BeginChainage)->OnTextEntered(StringC(L"20")));
        ASSERT_TRUE(oDialog.GetCtrl(DialogC::LINE_BeginShift)->OnTextEntered(StringC(L"2")));
        // The typed 20 is stored as 20 / 0.5 = 40 and the shift of 2 as 2 / 0.5 = 4.
        EXPECT_DOUBLE_EQ(40.0, ObjectWizard()->GetChainageBeginHoriz().GetDbl());
        EXPECT_DOUBLE_EQ(4.0, ObjectWizard()->GetShiftBeginHoriz());
        // After the refresh the two lines differ: the chainage is scaled back to 20, while the
        // shift shows the stored 4 and not the 2 that was typed.
        oDialog.UpdateCtrls();
        EXPECT_EQ("20.000", Shown(oDialog, DialogC::LINE_BeginChainage));
        EXPECT_EQ("4.000", Shown(oDialog, DialogC::LINE_BeginShift));
    }
    Container()->SetActiveConfig(TEST_APPL_TYPE);
    EXPECT_EQ(std::vector<std::string>(), Reports());
}

// The start must lie strictly before the end, so 50 to 50 is refused just like 60 to 20. The same
// 50 to 50 passes while the shift is off, because the range is then not looked at.
TEST_F(ShiftDialogsTest, RangeIsCheckedOnlyForAShiftThatIsOn)
{
    CV::ShiftHorizControllerC oController(new CV::ShiftHorizDialogC(), CV::DLG_ShiftHoriz);
    const struct
    {
        bool bApply;
        double dBegin;
        double dEnd;
        bool bAccepted;
    } aCases[] = {{false, 50.0, 50.0, true}, {true, 20.0, 60.0, true}, {true, 50.0, 50.0, false}, {true, 60.0, 20.0, false}};
    for (const auto& oCase : aCases)
    {
        m_vecBoxes.clear();
        ObjectWizard()->SetApplyShiftHoriz(oCase.bApply);
        ObjectWizard()->SetChainageBeginHoriz(KRT::ChainageC(oCase.dBegin));
        ObjectWizard()->SetChainageEndHoriz(KRT::ChainageC(oCase.dEnd));
        EXPECT_EQ(oCase.bAccepted, oController.CheckShiftData()) << oCase.dBegin << " " << oCase.dEnd;
        // This has to be an ASSERT: front() below must not be called on an empty list.
        ASSERT_EQ(oCase.bAccepted ? 0u : 1u, m_vecBoxes.size()) << oCase.dBegin;
        if (!oCase.bAccepted)
        {
            EXPECT_EQ(CV::ShiftBaseControllerC::MSG_ShiftRange, m_vecBoxes.front().lNumber);
            EXPECT_EQ("The start chainage of the shift must lie before its end chainage.", m_vecBoxes.front().strText);
        }
    }
    // A range chainage off the centreline has no scope: the check fails on the message of that.
    ObjectWizard()->SetApplyShiftHoriz(true);
    // The end is still 20 from the last case, so the order is wrong as well. The only box is 6612
    // and not the range message, which shows that the scope is settled before the order is
    // compared.
    ObjectWizard()->SetChainageBeginHoriz(KRT::ChainageC(120.0));
    m_vecBoxes.clear();
    EXPECT_FALSE(oController.CheckShiftData());
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6612, m_vecBoxes.front().lNumber);
}

TEST_F(ShiftDialogsTest, VerticalPageUnderTheDtmCheckIsAHeightOnly)
{
    const struct
    {
        long lMethod;
        std::vector<long> vlLines;
        std::vector<long> vlTypes;
        GUI::BaseCtrlC::CtrlStateE eTypeState;
    } aCases[] = {{1, {3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 4}, GUI::BaseCtrlC::CS_ReadWrite},
                  {507, {3, 4, 6}, {3}, GUI::BaseCtrlC::CS_FocusUnable}};
    for (const auto& oCase : aCases)
    {
        // The method is selected before the dialog is built, because the lines and the type
        // entries depend on it.
        UseMethod(oCase.lMethod);
        ObjectWizard()->SetApplyShiftVert(true);
        ObjectWizard()->SetShiftVert(oCase.vlTypes.front());
        CV::ShiftVertDialogC oDialog;
        oDialog.OnDialogCreated();
        oDialog.UpdateCtrls();
        EXPECT_EQ(oCase.vlLines, LineIds(oDialog)) << oCase.lMethod;
        EXPECT_EQ("Apply vertical shift", oDialog.GetCtrl(DialogC::LINE_Apply)->GetLabel().ToUtf8());
        EXPECT_EQ(oCase.vlTypes, Entries(*oDialog.GetComboLineCtrl(DialogC::LINE_Type))) << oCase.lMethod;
        EXPECT_EQ(oCase.eTypeState, oDialog.GetCtrl(DialogC::LINE_Type)->GetCtrlState()) << oCase.lMethod;
        ASSERT_TRUE(oDialog.GetCtrl(DialogC::LINE_BeginShift)->OnTextEntered(StringC(L"0.3")));
        EXPECT_DOUBLE_EQ(0.3, ObjectWizard()->GetShiftBeginVert());
        EXPECT_FALSE(ObjectWizard()->GetApplyShiftHoriz());
    }
    EXPECT_EQ(std::vector<std::string>(), Reports());
}
// A configuration whose task model is missing: the tunnel's, which is not loaded here.
class NoTaskConfigC : public CorvaneTest::FakeConfigC
{
public:
    static constexpr long APPL_TYPE = 10131;
    NoTaskConfigC() : FakeConfigC(APPL_TYPE) {}
    unsigned long GetModelId(bool bObjectWizard) const override
    {
        // Only the id of the task model is replaced; other requests go to the base class. The
        // configuration can therefore be made active while GetActiveObjectWizardModel returns
        // null, the state the next test needs.
        return bObjectWizard ? CV::MODEL_TunnelObjectWizard : FakeConfigC::GetModelId(false);
    }
};

TEST_F(ShiftDialogsTest, WithoutATaskTheShiftScreenReportsAndChangesNothing)
{
    // Both controllers are built while a task still exists, so the reports below come from their
    // methods and not from their construction. The tabbed controller further down is built without
    // a task to check that case.
    CV::ShiftHorizControllerC oHoriz(new CV::ShiftHorizDialogC(), CV::DLG_ShiftHoriz);
    CV::ShiftVertControllerC oVert(new CV::ShiftVertDialogC(), CV::DLG_ShiftVert);
    ASSERT_TRUE(Container()->AddConfig(new NoTaskConfigC()));
    ASSERT_TRUE(Container()->SetActiveConfig(NoTaskConfigC::APPL_TYPE));
    ASSERT_EQ(nullptr, Container()->GetActiveObjectWizardModel());
    // The value 20 serves as a marker: the setters are called with it, and at the end the task
    // must not contain it.
    const KRT::ChainageC oChainage(20.0, 0);
    for (CV::ShiftBaseControllerC* poController : std::vector<CV::ShiftBaseControllerC*>{&oHoriz, &oVert})
    {
        // Each call must report exactly one failed assertion, named by its expression: poModel
        // from the two chainage getters, false from the others. The getters then return an invalid
        // chainage, IsShiftApplied returns false, and so CheckShiftData accepts.
        const struct
        {
            const char* pszName;
            std::function<void()> fnRun;
            std::vector<std::string> vstrReports;
        } aCases[] = {
            {"begin", [&] { EXPECT_FALSE(poController->GetBeginChainage().IsChainageValid()); }, {"poModel"}},
            {"end", [&] { EXPECT_FALSE(poController->GetEndChainage().IsChainageValid()); }, {"poModel"}},
            {"set begin", [&] { poController->SetBeginChainage(oChainage); }, {"false"}},
            {"set end", [&] { poController->SetEndChainage(oChainage); }, {"false"}},
            {"applied", [&] { EXPECT_FALSE(poController->IsShiftApplied()); }, {"false"}},
            // Nothing switched on, nothing to check.
            {"check", [&] { EXPECT_TRUE(poController->CheckShiftData()); }, {"false"}},
            {"typed chainage", [&] { poController->OnDialogLineChanged(6, 5); }, {"false"}},
        };
        for (const auto& oCase : aCases)
        {
            SCOPED_TRACE(oCase.pszName);
            // Cleared for each case, since otherwise the list would grow and the comparison would
            // fail from the second case on.
            UTL::ClearAssertionReports();
            oCase.fnRun();
            EXPECT_EQ(oCase.vstrReports, Reports());
        }
    }
    UTL::ClearAssertionReports();
    {
        CV::ShiftTabbedControllerC oShift;
        EXPECT_EQ(std::vector<std::string>{"poModel"}, Reports());
    }
    // The usual configuration is made active before the other one is destroyed, so the active one
    // is never removed, and ObjectWizard() below reaches the real task again.
    Container()->SetActiveConfig(TEST_APPL_TYPE);
    Container()->DestroyConfig(NoTaskConfigC::APPL_TYPE);
    // The task was never touched.
    EXPECT_NE(20.0, ObjectWizard()->GetChainageBeginHoriz().GetDbl());
    EXPECT_NE(20.0, ObjectWizard()->GetChainageEndVert().GetDbl());
}
} // namespace

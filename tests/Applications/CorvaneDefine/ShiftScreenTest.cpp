// The design-shift screen that F3 of the road define screen opens: its pages by method,
// CONT checking every page before it keeps the shift and records the centreline, back
// restoring the task, and the scopes of range chainages on a centreline with a station
// equation.
#include "DefineTestSupport.h"

#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadDefineController.h"
#include "CV_SelectScopeDialog.h"
#include "CV_ShiftBaseController.h"
#include "CV_ShiftBaseDialog.h"
#include "CV_ShiftTabbedController.h"
#include "GUI/AppC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "KRT/StringlineC.h"

using namespace DefineTest;
using OwmC = CV::ObjectWizardModelC;
using LinesC = CV::ShiftBaseDialogC;

namespace
{
constexpr long MSG_ShiftRange = CV::ShiftBaseControllerC::MSG_ShiftRange;
// Expected in the scope test once for the begin chainage typed and once for CONT.
constexpr long MSG_SeveralScopes = 6613;

// One direction's shift switch with its chainage range. Nothing here orders the two ends, so a
// case can hold a range that runs backwards (60 to 20) or has no length (50 to 50).
struct RangeS
{
    bool bApply;
    double dBegin;
    double dEnd;
};

class ShiftScreenTest : public FixtureBaseC
{
protected:
    void SetUp() override
    {
        FixtureBaseC::SetUp();
        AddLayer("Finished");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a
        // selected layer.
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    }

    // The define screen of the method, F3 pressed on it.
    CV::ShiftTabbedControllerC* OpenShift(long lMethod)
    {
        // Tests call this in a loop, so the applications of the round before go first. Controller
        // pointers from an earlier round must not be used after this.
        GUI::AppManagerC::Instance().DeleteApplications();
        // The method has to be set before the define controller is made and F3 pressed, because
        // the pages of the shift screen follow from it.
        UseMethod(lMethod);
        m_poDefine = static_cast<CV::RoadDefineControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineControllerC()));
        // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void.
        // Callers check the returned pointer instead.
        EXPECT_TRUE(Press(GUI::KeyC::Parse("F3").value()));
        return Shift();
    }
    CV::ShiftTabbedControllerC* Shift() const
    {
        // Null when the define screen has no controller under this id, which the tests read as
        // "the shift screen is closed". OpenShift must have set m_poDefine before.
        return dynamic_cast<CV::ShiftTabbedControllerC*>(m_poDefine->GetController(CV::CTL_ID_SHIFT));
    }
    static CV::ShiftBaseControllerC* PageController(const CV::ShiftTabbedControllerC& oShift, short nPage)
    {
        // The cast gives null for a page of another type, so callers assert on the result before
        // they use it.
        return dynamic_cast<CV::ShiftBaseControllerC*>(oShift.GetPageController(nPage));
    }
    static LinesC* Page(const CV::ShiftTabbedControllerC& oShift, short nPage)
    {
        return dynamic_cast<LinesC*>(oShift.GetTabbedDialog()->GetPage(nPage));
    }
    static std::vector<std::string> Tabs(const CV::ShiftTabbedControllerC& oShift)
    {
        std::vector<std::string> vstrTabs;
        for (short n = 0; n < oShift.GetTabbedDialog()->GetPageCount(); ++n)
        {
            vstrTabs.push_back(oShift.GetTabbedDialog()->GetPageTitle(n).ToUtf8());
        }
        return vstrTabs;
    }
    static void SetHoriz(const RangeS& oRange)
    {
        ObjectWizard()->SetApplyShiftHoriz(oRange.bApply);
        // Scope 0 is given explicitly, so these chainages come with a settled scope. The
        // one-argument ChainageC(48.0) of the last test has none, and that is what makes CONT ask.
        ObjectWizard()->SetChainageBeginHoriz(KRT::ChainageC(oRange.dBegin, 0));
        ObjectWizard()->SetChainageEndHoriz(KRT::ChainageC(oRange.dEnd, 0));
    }
    static void SetVert(const RangeS& oRange)
    {
        ObjectWizard()->SetApplyShiftVert(oRange.bApply);
        ObjectWizard()->SetChainageBeginVert(KRT::ChainageC(oRange.dBegin, 0));
        ObjectWizard()->SetChainageEndVert(KRT::ChainageC(oRange.dEnd, 0));
    }
    // The pages are tabs: their panels have no title of their own, which is reported.
    static std::vector<std::string> Reports()
    {
        std::vector<std::string> vstrReports;
        for (const UTL::AssertionReportS& oReport : UTL::GetAssertionReports())
        {
            // The match is on the exact text of the asserted expression: if that statement is
            // reworded where it stands, its report is no longer left out and the tests comparing
            // Reports() with an empty list fail.
            if (oReport.strExpression != "m_strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, tokTitle)")
            {
                vstrReports.push_back(oReport.strExpression);
            }
        }
        return vstrReports;
    }

    CV::RoadDefineControllerC* m_poDefine = nullptr;
};

TEST_F(ShiftScreenTest, PagesFollowTheMethodAndBackRestoresTheHorizontalSwitch)
{
    const struct
    {
        long lMethod;
        std::vector<std::string> vstrTabs;
        std::vector<long> vlDialogs;
    } aCases[] = {{1, {"Horizontal", "Vertical"}, {CV::DLG_ShiftHoriz, CV::DLG_ShiftVert}},
                  {503, {"Horizontal", "Vertical"}, {CV::DLG_ShiftHoriz, CV::DLG_ShiftVert}},
                  {6, {"Vertical"}, {CV::DLG_ShiftVert}},
                  {506, {"Vertical"}, {CV::DLG_ShiftVert}},
                  {507, {"Vertical"}, {CV::DLG_ShiftVert}}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        // Switched on anew in each round, so that a method with the vertical page alone has
        // something to clear on opening and something to bring back on ESC.
        ObjectWizard()->SetApplyShiftHoriz(true);
        CV::ShiftTabbedControllerC* poShift = OpenShift(oCase.lMethod);
        ASSERT_NE(nullptr, poShift);
        EXPECT_EQ("Design Shift", poShift->GetTabbedDialog()->GetTitle().ToUtf8());
        GUI::FKeyDef oKey;
        ASSERT_TRUE(poShift->GetFunctionKey(GUI::FKEY_F1, oKey));
        EXPECT_EQ("CONT", oKey.strLable.ToUtf8());
        EXPECT_EQ(oCase.vstrTabs, Tabs(*poShift));
        for (short n = 0; n < static_cast<short>(oCase.vlDialogs.size()); ++n)
        {
            const CV::ShiftBaseControllerC* poPage = PageController(*poShift, n);
            ASSERT_NE(nullptr, poPage);
            EXPECT_EQ(oCase.vlDialogs[static_cast<size_t>(n)], poPage->GetActiveDialogId());
            // The controller-flag answer: a page, and nothing else.
            for (const unsigned long ulFlag : {0ul, 1ul, 2ul, 3ul})
            {
                EXPECT_EQ(ulFlag == 2, poPage->TestControllerFlags(ulFlag)) << ulFlag;
            }
        }
        // Only a method that stakes positions keeps a horizontal shift.
        EXPECT_EQ(oCase.vstrTabs.size() == 2, ObjectWizard()->GetApplyShiftHoriz());

        EXPECT_TRUE(Press(GUI::KeyC::Parse("ESC").value()));
        EXPECT_EQ(nullptr, Shift());
        // For methods 6, 506 and 507 this is a change back from off to on; for 1 and 503 it shows
        // that ESC leaves the switch alone.
        EXPECT_TRUE(ObjectWizard()->GetApplyShiftHoriz());
    }
    EXPECT_EQ(std::vector<std::string>(), Reports());
}

TEST_F(ShiftScreenTest, ContinueKeepsTheEditsAndTheCentrelineBackRestoresTheTask)
{
    // The same edits are made in both rounds and only the closing key differs: F1 must leave the
    // new values in the task, ESC the ones set below.
    for (const char* pszKey : {"F1", "ESC"})
    {
        SCOPED_TRACE(pszKey);
        const bool bKeep = std::string(pszKey) == "F1";
        // The start values all differ from the edits made later (linear and parabolic, 0.1 and
        // 0.5, 60 and 80), so each check can tell a kept value from a restored one.
        SetHoriz({true, 20.0, 60.0});
        ObjectWizard()->SetShiftHorz(OwmC::SHIFT_Linear);
        ObjectWizard()->SetShiftBeginHoriz(0.1);
        ObjectWizard()->SetShiftEndHoriz(0.3);
        // Cleared in each round: the F1 round leaves 1 here, which would otherwise hide that ESC
        // records no centreline.
        ObjectWizard()->SetShiftCentrelineId(0);
        CV::ShiftTabbedControllerC* poShift = OpenShift(1);
        ASSERT_NE(nullptr, poShift);
        LinesC* poPage = Page(*poShift, 0);
        ASSERT_NE(nullptr, poPage);
        ASSERT_TRUE(poPage->GetCtrl(LinesC::LINE_Type)->OnSelect(OwmC::SHIFT_Parabolic));
        ASSERT_TRUE(poPage->GetCtrl(LinesC::LINE_BeginShift)->OnTextEntered(StringC(L"0.5")));
        // 80 still lies after the begin at 20, so the range check of CONT passes and no box
        // appears.
        ASSERT_TRUE(poPage->GetCtrl(LinesC::LINE_EndChainage)->OnTextEntered(StringC(L"80")));
        // Every edit is in the task at once.
        EXPECT_DOUBLE_EQ(0.5, ObjectWizard()->GetShiftBeginHoriz());
        // The define screen's F3 does not reach through the shift screen: it stays, and
        // with it the task data of its opening.
        EXPECT_FALSE(Press(GUI::KeyC::Parse("F3").value()));
        EXPECT_EQ(poShift, Shift());

        EXPECT_TRUE(Press(GUI::KeyC::Parse(pszKey).value()));
        EXPECT_EQ(nullptr, Shift());
        EXPECT_EQ(bKeep ? OwmC::SHIFT_Parabolic : OwmC::SHIFT_Linear, ObjectWizard()->GetShiftHorz());
        EXPECT_DOUBLE_EQ(bKeep ? 0.5 : 0.1, ObjectWizard()->GetShiftBeginHoriz());
        EXPECT_DOUBLE_EQ(bKeep ? 80.0 : 60.0, ObjectWizard()->GetChainageEndHoriz().GetDbl());
        EXPECT_EQ(bKeep ? 1u : 0u, ObjectWizard()->GetShiftCentrelineId());
        // The define screen is shown again.
        EXPECT_EQ(m_poDefine, GUI::AppC::GetActiveController());
    }
    // The boxes are not cleared between the rounds, so this covers both keys.
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_EQ(std::vector<std::string>(), Reports());
}

TEST_F(ShiftScreenTest, ContinueShowsTheFirstPageWhoseRangeFails)
{
    // No page has a negative index, so -1 can mark the cases in which the screen closes.
    constexpr short CLOSED = -1;
    // In the first case both ranges run from 60 to 20, yet one box and page 0 are expected:
    // checking stops at the first page that fails. The layer method case has the same bad
    // horizontal range and still closes, because that method has no horizontal page to check.
    const struct
    {
        const char* pszName;
        long lMethod;
        RangeS oHoriz;
        RangeS oVert;
        // In the two failing cases this is the other page than the one at fault, so the test sees
        // CONT switch pages and not merely stay where it was.
        short nShownBefore;
        short nShownAfter;
        std::vector<long> vlBoxes;
        std::uint32_t ulCentreline;
    } aCases[] = {
        {"horizontal end before its start", 1, {true, 60.0, 20.0}, {true, 60.0, 20.0}, 1, 0, {MSG_ShiftRange}, 0},
        {"vertical range of no length", 1, {true, 20.0, 60.0}, {true, 50.0, 50.0}, 0, 1, {MSG_ShiftRange}, 0},
        {"shifts off: no range checked", 1, {false, 50.0, 50.0}, {false, 60.0, 20.0}, 0, CLOSED, {}, 1},
        {"both ranges hold", 1, {true, 20.0, 60.0}, {true, 0.0, 200.0}, 1, CLOSED, {}, 1},
        {"layer method: the vertical page alone", 6, {true, 60.0, 20.0}, {true, 20.0, 60.0}, 0, CLOSED, {}, 1},
        // Under the DTM check the vertical shift is a height without range.
        {"DTM check", 507, {false, 0.0, 0.0}, {true, 50.0, 50.0}, 0, CLOSED, {}, 0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        SetHoriz(oCase.oHoriz);
        SetVert(oCase.oVert);
        // Back to 0 before each case, so that a 1 afterwards comes from this CONT. It stays 0 when
        // a range fails, and also for method 507, though its screen closes.
        ObjectWizard()->SetShiftCentrelineId(0);
        m_vecBoxes.clear();
        CV::ShiftTabbedControllerC* poShift = OpenShift(oCase.lMethod);
        ASSERT_NE(nullptr, poShift);
        ASSERT_TRUE(poShift->GetTabbedDialog()->SetActivePage(oCase.nShownBefore));
        EXPECT_TRUE(Press(GUI::KeyC::Parse("F1").value()));
        EXPECT_EQ(oCase.vlBoxes, BoxNumbers());
        if (oCase.nShownAfter == CLOSED)
        {
            EXPECT_EQ(nullptr, Shift());
        }
        else
        {
            ASSERT_EQ(poShift, Shift());
            EXPECT_EQ(oCase.nShownAfter, poShift->GetTabbedDialog()->GetActivePageIndex());
            // Showing the tab is not enough: the failing page's controller must also be the active
            // one.
            EXPECT_EQ(poShift->GetPageController(oCase.nShownAfter), GUI::AppC::GetActiveController());
        }
        EXPECT_EQ(oCase.ulCentreline, ObjectWizard()->GetShiftCentrelineId());
    }
    EXPECT_EQ(std::vector<std::string>(), Reports());
}

// At 50 m an equation takes the chainage back from 60 to 40: 40 to 50 lies in both ranges.
TEST_F(ShiftScreenTest, RangeChainagesInTwoScopesAskForTheScopeOfTheEndTyped)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ObjectWizard()->GetSelectedLayer(spLayer);
    // The equation has to be on the centreline before the shift screen opens and chainages are
    // typed. From it on, scope 1 counts from 40, so 45 and 48 lie 5 and 8 beyond its start.
    ASSERT_TRUE(dynamic_cast<CV::RoadLayerC*>(spLayer.Get())->GetCentreline()->AddStationEquation(50.0, 60.0, 40.0));
    SetHoriz({true, 10.0, 80.0});
    CV::ShiftTabbedControllerC* poShift = OpenShift(1);
    ASSERT_NE(nullptr, poShift);
    CV::ShiftBaseControllerC* poPage = PageController(*poShift, 0);
    // The ASSERT macros in this lambda leave the lambda alone and not the test, so the checks
    // after a call still run when a choice has failed.
    const auto ChooseScope = [poPage](short nScope) {
        auto* poDialog =
            dynamic_cast<CV::SelectScopeDialogC*>(poPage->GetDialog(CV::SelectScopeBaseC::DLG_SelectScope));
        ASSERT_NE(nullptr, poDialog);
        ASSERT_EQ(poDialog, poPage->GetActiveDialog());
        ASSERT_TRUE(poDialog->GetTable()->SetSelectedId(nScope));
        poDialog->OnF1Pressed();
        // Events still waiting after F1 are delivered here, before the page is expected back.
        GUI::AppManagerC::Instance().DispatchEvents();
        // The page is shown again.
        EXPECT_EQ(CV::DLG_ShiftHoriz, poPage->GetActiveDialogId());
    };

    // The begin chainage typed keeps the scope it had, which holds it too: asked whether
    // to keep that scope, the surveyor chooses another one in the table (F4).
    m_vecAnswers = {3};
    ASSERT_TRUE(Page(*poShift, 0)->GetCtrl(LinesC::LINE_BeginChainage)->OnTextEntered(StringC(L"45")));
    EXPECT_EQ(std::vector<long>{MSG_SeveralScopes}, BoxNumbers());
    ChooseScope(1);
    EXPECT_DOUBLE_EQ(45.0, ObjectWizard()->GetChainageBeginHoriz().GetDbl());
    EXPECT_EQ(1, ObjectWizard()->GetChainageBeginHoriz().GetScopeId());
    // The choice goes to the end that was typed; the other end keeps scope 0 from SetHoriz.
    EXPECT_EQ(0, ObjectWizard()->GetChainageEndHoriz().GetScopeId());

    // An end chainage without scope: CONT asks for it, not for the settled begin.
    ObjectWizard()->SetChainageEndHoriz(KRT::ChainageC(48.0));
    // Drops the box of the first question, so the list compared next holds what CONT raised.
    m_vecBoxes.clear();
    // The key counts as handled although the screen stays open: CONT stopped to ask for the scope.
    EXPECT_TRUE(Press(GUI::KeyC::Parse("F1").value()));
    EXPECT_EQ(std::vector<long>{MSG_SeveralScopes}, BoxNumbers());
    ASSERT_EQ(poShift, Shift());
    ChooseScope(1);
    EXPECT_EQ(1, ObjectWizard()->GetChainageEndHoriz().GetScopeId());
    EXPECT_DOUBLE_EQ(48.0, ObjectWizard()->GetChainageEndHoriz().GetDbl());
    // Had the answer gone to the wrong end, the begin would have changed here or the end above
    // would still lack its scope.
    EXPECT_EQ(1, ObjectWizard()->GetChainageBeginHoriz().GetScopeId());
    EXPECT_DOUBLE_EQ(45.0, ObjectWizard()->GetChainageBeginHoriz().GetDbl());

    // 45 after the equation lies before 48 after it.
    m_vecBoxes.clear();
    EXPECT_TRUE(Press(GUI::KeyC::Parse("F1").value()));
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_EQ(nullptr, Shift());
    EXPECT_EQ(std::vector<std::string>(), Reports());
}
} // namespace

// The road define controller: which tasks are complete for each method and what is said
// when they are not, the data-job lines a task cannot keep, the keys and flags by method,
// and the tabbed define screen.
#include "DefineTestSupport.h"

#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_RoadDefineController.h"
#include "CV_DefineDialog.h"
#include "CV_RoadDefineDialog.h"
#include "CV_RoadDefineTabbedController.h"
#include "CV_SelectElementModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/AppC.h"
#include "GMP/LineC.h"
#include "KRT/StringlineC.h"

#include <functional>

using namespace DefineTest;
using OWM = CV::ObjectWizardModelC;

namespace
{
class RoadDefineTest : public FixtureBaseC
{
protected:
    void SetUp() override
    {
        FixtureBaseC::SetUp();
        AddLayer("Finished");
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
    }
    CV::RoadDefineControllerC* Open(long lMethodId)
    {
        // The method is made active before the controller is created, because the keys, the flags
        // and the pages depend on the method in force.
        UseMethod(lMethodId);
        return static_cast<CV::RoadDefineControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineControllerC()));
    }
    static void SetLine(int nKind, std::uint32_t ulId, CV::ElementIdentityC::SourceE eSource = CV::ElementIdentityC::SD_RoadJob)
    {
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulId, eSource), nKind));
    }
    // The define page chooses default lines when it is shown: a case sets its own.
    static void ClearLines()
    {
        // The loop relies on the kinds of line being consecutive numbers from LINE_Mid to
        // LINE_RgtCrown. A default identity means that no line is chosen.
        for (int nKind = OWM::LINE_Mid; nKind <= OWM::LINE_RgtCrown; ++nKind)
        {
            ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), nKind);
        }
    }
    static KRT::StringlineC* Line(std::uint32_t ulId)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        ObjectWizard()->GetSelectedLayer(spLayer);
        // The returned pointer does not keep the line alive. It holds only as long as the layer
        // stays in the wizard's collection, so it must not be kept beyond the teardown.
        return spLayer->GetStringlineById(ulId).Get();
    }
};
} // namespace

namespace
{
struct CompleteCaseS
{
    const char* pszName;
    long lMethod;
    // Runs after the controller is open and the default lines are cleared, so it describes the
    // whole task and not a change to what the page chose.
    std::function<void()> fnSetUp;
    bool bComplete;
    // The box numbers in the order they were shown, from the check and the message after it
    // together; empty for a complete task.
    std::vector<long> vlBoxes;
};

class RoadDefineCompleteTest : public RoadDefineTest
{
};

TEST_F(RoadDefineCompleteTest, TasksAreCompleteByTheMethodsLines)
{
    const CompleteCaseS aCases[] = {
        {"StringlineWithItsLine", 1, [] { SetLine(OWM::LINE_Mid, 2); }, true, {}},
        {"StringlineLineNotIncludedStillPasses", 1, [] { SetLine(OWM::LINE_Mid, 2); Line(2)->SetIncluded(false); }, true, {}},
        {"StringlineWithoutLine", 1, [] {}, false, {6631}},
        {"StringlineLineUndefinedAtTheChainage", 501,
         [] {
             SetLine(OWM::LINE_Mid, 2);
             ObjectWizard()->SetDefinedChainage(KRT::ChainageC(500.0));
         },
         false, {0}},
        {"SlopeWithBothLines", 2, [] { SetLine(OWM::LINE_LftSlope, 1); SetLine(OWM::LINE_RgtSlope, 2); }, true, {}},
        {"SlopeWithAnExcludedLine", 502,
         [] {
             SetLine(OWM::LINE_LftSlope, 1);
             SetLine(OWM::LINE_RgtSlope, 2);
             // An excluded line makes a slope task incomplete, while the stringline case above
             // passes with the same line excluded.
             Line(2)->SetIncluded(false);
         },
         false, {6631}},
        {"LayerNeedsOnlyItsLayer", 6, [] {}, true, {}},
        {"IndividualLineIsTheCentreline", 7, [] { SetLine(OWM::LINE_Mid, 1); }, true, {}},
        {"IndividualLineOtherThanTheCentreline", 508, [] { SetLine(OWM::LINE_Mid, 2); }, false, {6631}},
        {"DtmCheckWithoutDtm", 507, [] {}, false, {6631}},
        {"IndividualManualSlopeWithoutLine", 509, [] {}, false, {6631}}};
    for (const CompleteCaseS& oCase : aCases)
    {
        CV::RoadDefineControllerC* poDefine = Open(oCase.lMethod);
        m_vecBoxes.clear();
        // Opening the page has chosen default lines. Left in place, they could complete a task
        // that the case means to be incomplete.
        ClearLines();
        oCase.fnSetUp();
        const bool bComplete = poDefine->IsDefinitionComplete();
        EXPECT_EQ(oCase.bComplete, bComplete) << oCase.pszName;
        if (!bComplete)
        {
            // Called only after a refusal, as on F1. A single number is expected over both calls,
            // so the reason must not be told twice.
            poDefine->ShowDefinitionIncomplete();
        }
        EXPECT_EQ(oCase.vlBoxes, BoxNumbers()) << oCase.pszName;
        GUI::AppManagerC::Instance().DeleteApplications();
        // The task belongs to the wizard and the layer is made once in SetUp(), so neither is
        // renewed with the controller. Without this clean-up the line excluded in the second case
        // would still be excluded when the slope case needs it.
        for (int nKind = OWM::LINE_Mid; nKind <= OWM::LINE_RgtCrown; ++nKind)
        {
            ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), nKind);
        }
        ObjectWizard()->SetDefinedChainage(KRT::ChainageC());
        Line(2)->SetIncluded(true);
    }
}

TEST_F(RoadDefineCompleteTest, LineUndefinedAtTheChainageIsNamed)
{
    CV::RoadDefineControllerC* poDefine = Open(1);
    SetLine(OWM::LINE_Mid, 2);
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(500.0));
    // Goes through F1 and not through the check itself, which also shows that the refusal keeps
    // measuring from starting.
    Press(GUI::KeyC::Function(0));
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ("The line L2 is not defined at the defined chainage.", m_vecBoxes[0].strText);
    EXPECT_FALSE(poDefine->IsMeasControllerActive());
}

TEST_F(RoadDefineCompleteTest, ADataJobLineCannotBeSavedInATask)
{
    struct CaseS
    {
        long lMethod;
        int nKind;
        bool bProj2nd;
        bool bAccepted;
    };
    // A line of the data job is refused only where the task uses it. For method 1 the second line
    // counts while projecting to it is switched on, so the same line is refused with true and
    // accepted with false. Method 6 needs just its layer and accepts the line.
    for (const CaseS& oCase : {CaseS{2, OWM::LINE_RgtSlope, false, false}, CaseS{1, OWM::LINE_Mid, false, false},
                               CaseS{1, OWM::LINE_2nd, true, false}, CaseS{1, OWM::LINE_2nd, false, true},
                               CaseS{6, OWM::LINE_Mid, false, true}})
    {
        CV::RoadDefineControllerC* poDefine = Open(oCase.lMethod);
        m_vecBoxes.clear();
        // Set before the line is put in, as this switch decides whether a second line belongs to
        // the task at all.
        ObjectWizard()->SetProj2ndLine(oCase.bProj2nd);
        // A line that came from the data job (the task keeps its identity as chosen).
        ObjectWizard()->GetData()->m_oTaskData.m_aoLines[static_cast<size_t>(oCase.nKind)] =
            CV::ElementIdentityC(9, CV::ElementIdentityC::SD_DataJob);
        EXPECT_EQ(oCase.bAccepted, poDefine->CheckSelection()) << oCase.lMethod << "/" << oCase.nKind;
        EXPECT_EQ(oCase.bAccepted ? 0u : 1u, m_vecBoxes.size());
        if (!oCase.bAccepted && !m_vecBoxes.empty())
        {
            EXPECT_EQ("A line of the data job cannot be saved in a task.", m_vecBoxes[0].strText);
        }
        GUI::AppManagerC::Instance().DeleteApplications();
        // The data job line was written into the wizard's task data, which the next case uses as
        // well, so it is taken out again here.
        ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), oCase.nKind);
        ObjectWizard()->SetProj2ndLine(false);
    }
}

TEST_F(RoadDefineCompleteTest, KeysAndFlagsFollowTheMethod)
{
    struct CaseS
    {
        long lMethod;
        bool bSlopeSettings;
        bool bReselect;
        unsigned long ulFlag;
    };
    // The slope settings key and the reselect key are separate questions: 504 offers reselecting
    // without slope settings, while 6 and 507, which choose no lines, offer neither. The flag does
    // not simply follow the 500 range either, as 507 has flag 1.
    for (const CaseS& oCase : {CaseS{2, true, true, 1}, CaseS{504, false, true, 2}, CaseS{509, true, true, 2},
                               CaseS{6, false, false, 1}, CaseS{507, false, false, 1}})
    {
        const CV::RoadDefineControllerC* poDefine = Open(oCase.lMethod);
        GUI::FKeyDef oKey;
        // F2 must be there for all these methods and is only enabled or disabled, whereas the
        // reselect key is left out altogether.
        ASSERT_TRUE(poDefine->GetFunctionKey(GUI::FKEY_F2, oKey));
        EXPECT_EQ(oCase.bSlopeSettings, oKey.bEnabled) << oCase.lMethod;
        EXPECT_EQ(oCase.bReselect, poDefine->HasFunctionKey(GUI::FKEY_SHIFT_F5)) << oCase.lMethod;
        EXPECT_TRUE(poDefine->TestControllerFlags(oCase.ulFlag));
        // The two flags exclude each other, and 3 minus one gives the other: 3 - 1 = 2 and 3 - 2 =
        // 1.
        EXPECT_FALSE(poDefine->TestControllerFlags(3 - oCase.ulFlag));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(RoadDefineCompleteTest, TabbedDefineScreenHasTheDefinePageFirst)
{
    UseMethod(1);
    auto* poTabs = static_cast<CV::RoadDefineTabbedControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineTabbedControllerC()));
    ASSERT_NE(nullptr, poTabs->GetDefineController());
    EXPECT_EQ("Stringline", poTabs->GetTabbedDialog()->GetPageTitle(0).ToUtf8());
    // The page's own controller is the active one, not the tabbed controller around it, so keys
    // pressed now go to the define controller.
    EXPECT_EQ(poTabs->GetDefineController(), GUI::AppC::GetActiveController());
    // F1 on the define page reaches the define controller.
    SetLine(OWM::LINE_Mid, 1);
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(poTabs->GetDefineController()->IsMeasControllerActive());
}

// The map page picks the line the define page was working on: the second line from its own
// line, else the stringline; F1 there starts measuring as on the define page.
TEST_F(RoadDefineCompleteTest, TheMapPagePicksTheLineTheDefinePageWasOn)
{
    UseMethod(1);
    auto* poTabs = static_cast<CV::RoadDefineTabbedControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineTabbedControllerC()));
    GUI::TabbedDialogC* poDialog = poTabs->GetTabbedDialog();
    // For method 1 page 0 is the define page and page 1 the map. With a manual-slope method page 1
    // is the hinge page, so these indexes hold for this method only.
    auto* poDefine = dynamic_cast<CV::DefineDialogC*>(poDialog->GetPage(0));
    ASSERT_NE(nullptr, poDefine);
    CV::SelectElementModelC* poModel = poTabs->GetDefineController()->GetSelectionModel();
    // The second line goes first, so the other case also proves that the type goes back to the
    // stringline and is not left over.
    for (const auto& [lLine, nType] : {std::pair{CV::RoadDefineDialogC::LINE_2ndLine, int(CV::SELTYPE_2ndLine)},
                                       std::pair{CV::RoadDefineDialogC::LINE_Selection, int(CV::SELTYPE_Stringline)}})
    {
        // The type is taken over on the change to the map page, so the define page has to be in
        // front again before its current line is set.
        ASSERT_TRUE(poDialog->SetActivePage(0));
        poDefine->SetCurrentLine(lLine);
        ASSERT_TRUE(poDialog->SetActivePage(1));
        EXPECT_EQ(nType, poModel->GetActiveSelectionType()) << lLine;
    }
    SetLine(OWM::LINE_Mid, 1);
    Press(GUI::KeyC::Function(0));
    EXPECT_TRUE(poTabs->GetDefineController()->IsMeasControllerActive());
}
} // namespace

namespace
{
// Everything a subject tells its observer.
struct NotesC : OBS::CommandC
{
    // Code and parameter are kept as a pair in the order they arrive, so a test can compare the
    // whole list and notice an extra notification too.
    void Execute(long lCode, long lParameter) override { vNotes.emplace_back(lCode, lParameter); }
    std::vector<std::pair<long, long>> vNotes;
};

// The manual-slope methods: the hinge line, its heights and the slope values the surveyor
// typed decide whether the task can be measured, and a missing hinge leads to the hinge page.
class ManualSlopeCompleteTest : public RoadDefineTest
{
protected:
    void SetUp() override
    {
        RoadDefineTest::SetUp();
        // Line 3 has a plan but no heights.
        GMP::RefCountPtrC<CV::RoadStringlineC> spFlat(new CV::RoadStringlineC());
        spFlat->SetUniqueId(3);
        spFlat->SetStringlineName("L3");
        ASSERT_TRUE(spFlat->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -8.0), GMP::Point3DC(200.0, -8.0))));
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        ObjectWizard()->GetSelectedLayer(spLayer);
        ASSERT_TRUE(spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spFlat.Get())));
    }
    void TearDown() override
    {
        // The lines and the chainage are undone while the layer is still there; the base then
        // clears the layer collection.
        ClearLines();
        ObjectWizard()->SetDefinedChainage(KRT::ChainageC());
        RoadDefineTest::TearDown();
    }

};

struct ManualCaseS
{
    const char* pszName;
    long lMethod;
    std::uint32_t ulLine; // the hinge line, 0 for none
    bool bManualHinge;
    long lHingeType;
    bool bCrossSlopePair;
    bool bCut;
    bool bFill;
    bool bChainage; // a valid defined chainage without a cross section there
    bool bComplete;
    std::vector<long> vlBoxes;
    // True where the refusal must also send NOTIFY_ShowHingePage, that is, where defining a hinge
    // would fill the gap.
    bool bHingePage;
};

TEST_F(ManualSlopeCompleteTest, HingeLineHeightsAndSlopeValuesDecide)
{
    const ManualCaseS aCases[] = {
        {"CompleteWithCutSlope", 4, 1, false, 0, false, true, false, false, true, {}, false},
        {"CompleteWithFillSlopeOnly", 504, 1, false, 0, false, false, true, false, true, {}, false},
        {"NoHingeLine", 4, 0, false, 0, false, true, false, false, false, {6631}, false},
        {"IndividualWithoutLine", 509, 0, false, 0, false, true, false, false, false, {6631}, false},
        {"LineWithoutHeightsNeedsTheHingePage", 4, 3, false, 0, false, true, false, false, false, {6631}, true},
        {"ManualHingeTakesALineWithoutHeights", 4, 3, true, 0, false, true, false, false, true, {}, false},
        {"SurfaceGradeHingeNeedsTheCrossSlopePair", 504, 1, true, 4, false, true, false, false, false, {6631}, true},
        {"SurfaceGradeHingeWithThePair", 504, 1, true, 4, true, true, false, false, true, {}, false},
        {"NoSlopeValueApplies", 4, 1, false, 0, false, false, false, false, false, {6631}, false},
        {"LineUndefinedAtTheChainageIsNamed", 4, 1, false, 0, false, true, false, true, false, {0}, false},
        {"IndividualLineUndefinedAtTheChainageNeedsTheHinge", 8, 1, false, 0, false, true, false, true, false, {6631}, true},
        {"IndividualWithManualHingeAtTheChainage", 8, 1, true, 0, false, true, false, true, true, {}, false}};
    for (const ManualCaseS& oCase : aCases)
    {
        CV::RoadDefineControllerC* poDefine = Open(oCase.lMethod);
        NotesC oNotes;
        // Attached after opening, so notifications from the set-up are not in the list. The
        // observer is local to this pass and must be detached before it goes.
        poDefine->GetSubject().Attach(&oNotes);
        m_vecBoxes.clear();
        ClearLines();
        if (oCase.ulLine != 0)
        {
            SetLine(OWM::LINE_Mid, oCase.ulLine);
        }
        // The surface grade hinge, type 4 in these cases, needs both cross-slope lines. Without
        // the pair it is refused and leads to the hinge page.
        if (oCase.bCrossSlopePair)
        {
            SetLine(OWM::LINE_LftXSlope, 1);
            SetLine(OWM::LINE_RgtXSlope, 2);
        }
        // The setout values last from one case to the next, so all four are written every time,
        // the false ones too. Otherwise a cut slope applied earlier could complete the case in
        // which no slope value applies.
        CV::SetoutModelC& oValues = *SetoutModel();
        oValues.SetBool(CV::MVI_ApplyDefHng, oCase.bManualHinge);
        oValues.SetLong(CV::MVI_SlpHngTyp, oCase.lHingeType);
        oValues.SetBool(CV::MVI_ApplyDefRatSlpCut, oCase.bCut);
        oValues.SetBool(CV::MVI_ApplyDefRatSlpFil, oCase.bFill);
        // An invalid chainage leaves the check of the line at a chainage out of play, so the other
        // cases fail or pass on their own reason.
        ObjectWizard()->SetDefinedChainage(oCase.bChainage ? KRT::ChainageC(50.0) : KRT::ChainageC());
        const bool bComplete = poDefine->IsDefinitionComplete();
        EXPECT_EQ(oCase.bComplete, bComplete) << oCase.pszName;
        if (!bComplete)
        {
            // The checks have said what is missing: nothing more is shown.
            poDefine->ShowDefinitionIncomplete();
        }
        EXPECT_EQ(oCase.vlBoxes, BoxNumbers()) << oCase.pszName;
        // One notification is expected, with parameter 0. A second one, or one in a case that
        // needs no hinge, fails the comparison of the lists.
        const std::vector<std::pair<long, long>> vHinge = {{CV::RoadDefineControllerC::NOTIFY_ShowHingePage, 0}};
        EXPECT_EQ(oCase.bHingePage ? vHinge : decltype(vHinge)(), oNotes.vNotes) << oCase.pszName;
        // Detached while the controller and its subject still exist, as the next line deletes
        // them.
        poDefine->GetSubject().Detach(&oNotes);
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(ManualSlopeCompleteTest, MessagesSayWhatIsMissing)
{
    // The table above sees the number 6631 for all three gaps, so only the text can tell whether
    // the right one was named: the missing line, the missing heights or the missing slope.
    struct CaseS
    {
        std::uint32_t ulLine;
        bool bCut;
        const char* pszText;
    };
    for (const CaseS& oCase : {CaseS{0, true, "The definition is not complete: choose the layer and the lines the method needs."},
                               CaseS{3, true, "The line has no heights here: define the hinge on the hinge offset page."},
                               CaseS{1, false, "Apply a cut slope or a fill slope."}})
    {
        CV::RoadDefineControllerC* poDefine = Open(4);
        m_vecBoxes.clear();
        ClearLines();
        if (oCase.ulLine != 0)
        {
            SetLine(OWM::LINE_Mid, oCase.ulLine);
        }
        SetoutModel()->SetBool(CV::MVI_ApplyDefHng, false);
        SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpCut, oCase.bCut);
        SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpFil, false);
        Press(GUI::KeyC::Function(0));
        // The test ends here if there is no box, since the text is read from the first one.
        ASSERT_EQ(1u, m_vecBoxes.size()) << oCase.pszText;
        EXPECT_EQ(oCase.pszText, m_vecBoxes[0].strText);
        EXPECT_FALSE(poDefine->IsMeasControllerActive());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(ManualSlopeCompleteTest, MissingHingeBringsTheHingePageToTheFrontOrRefreshesIt)
{
    UseMethod(4);
    auto* poTabs = static_cast<CV::RoadDefineTabbedControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineTabbedControllerC()));
    GUI::TabbedDialogC* poDialog = poTabs->GetTabbedDialog();
    // Checked with ASSERT because page 1 is read just below and must exist.
    ASSERT_GE(poDialog->GetPageCount(), 2);
    EXPECT_EQ("Manual Slope", poDialog->GetPageTitle(0).ToUtf8());
    EXPECT_EQ("Hinge Offset", poDialog->GetPageTitle(1).ToUtf8());
    EXPECT_EQ(CV::DLG_DefineManualSlopeHingeOff, poDialog->GetPage(1)->GetDialogNumber());
    m_vecBoxes.clear();
    SetLine(OWM::LINE_Mid, 3);
    SetoutModel()->SetBool(CV::MVI_ApplyDefHng, false);
    SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpCut, true);
    Press(GUI::KeyC::Function(0));
    EXPECT_EQ(std::vector<long>{6631}, BoxNumbers());
    // The define page was in front when F1 was pressed, so index 1 shows that the notification
    // really changed the page.
    EXPECT_EQ(1, poDialog->GetActivePageIndex());
    // In front already, the page is shown anew and stays.
    Press(GUI::KeyC::Function(0));
    // F1 pressed on the hinge page reaches the same check: the task is still incomplete, and a
    // second box joins the first.
    EXPECT_EQ((std::vector<long>{6631, 6631}), BoxNumbers());
    EXPECT_EQ(1, poDialog->GetActivePageIndex());
    EXPECT_FALSE(poTabs->GetDefineController()->IsMeasControllerActive());
}

TEST_F(ManualSlopeCompleteTest, StringlineDefineScreenHasNoHingePage)
{
    UseMethod(501);
    auto* poTabs = static_cast<CV::RoadDefineTabbedControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineTabbedControllerC()));
    GUI::TabbedDialogC* poDialog = poTabs->GetTabbedDialog();
    // All pages are looked through, so the hinge page would be found wherever it stood.
    for (short n = 0; n < poDialog->GetPageCount(); ++n)
    {
        EXPECT_NE(CV::DLG_DefineManualSlopeHingeOff, poDialog->GetPage(n)->GetDialogNumber());
    }
}
} // namespace

namespace
{
// A task changed on the define screen between two measurings resets exactly the slope
// state that depended on what changed.
class SlopeStateResetTest : public RoadDefineTest
{
protected:
    void SetUp() override
    {
        RoadDefineTest::SetUp();
        // Gives the case of the changed layer somewhere to go: index 1, beside the layer 0 made by
        // the base.
        AddLayer("Second");
    }
    void TearDown() override
    {
        for (const int nKind : {OWM::LINE_LftSlope, OWM::LINE_RgtSlope})
        {
            ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(), nKind);
        }
        // The base classes shown here undo neither the hinge side nor the chainage, so both are
        // put back here.
        ObjectWizard()->SetRefHingeLine(OWM::RHL_Left);
        ObjectWizard()->SetDefinedChainage(KRT::ChainageC());
        RoadDefineTest::TearDown();
    }
    // The slope methods' computed state, as measuring leaves it.
    static void SetSlopeState()
    {
        CV::SetoutModelC& oValues = *SetoutModel();
        // These values differ from the reset state, so a reset can be seen: the flags turn false
        // and the shift of 0.25 becomes invalid.
        oValues.SetBool(CV::MVI_SlpMan, true);
        oValues.SetBool(CV::MVI_ApplyRefShf, true);
        oValues.SetDouble(CV::MVI_RefShfVal, KRT::ValueC(0.25));
    }
};

TEST_F(SlopeStateResetTest, AChangedTaskResetsTheStateThatDependsOnIt)
{
    struct CaseS
    {
        const char* pszName;
        std::function<void()> fnChange;
        bool bManualSlopeKept;
        bool bReferenceShiftKept;
        // Counts the resets of the method itself. Only a changed layer causes one; the other
        // changes reset values in the setout model and leave the method alone.
        int nResets;
    };
    const CaseS aCases[] = {
        {"NothingChanged", [] {}, true, true, 0},
        {"LayerChanged", [] { ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(1)); }, false, false, 1},
        {"SlopePairChanged",
         [] {
             // The same two lines with their sides exchanged: the pair is still complete, so
             // measuring starts, but it is no longer the pair that was measured.
             SetLine(OWM::LINE_LftSlope, 2);
             SetLine(OWM::LINE_RgtSlope, 1);
         },
         false, false, 0},
        {"HingeLineChanged", [] { ObjectWizard()->SetRefHingeLine(OWM::RHL_Right); }, false, false, 0},
        // The reference shift does not follow the chainage; the manual slope does.
        {"ChainageChanged", [] { ObjectWizard()->SetDefinedChainage(KRT::ChainageC(60.0)); }, false, true, 0}};
    for (const CaseS& oCase : aCases)
    {
        CV::RoadDefineControllerC* poDefine = Open(2);
        // The starting task is set after opening, because the page has chosen its own lines by
        // then, and in full, because the case before may have changed the layer, the lines or the
        // chainage.
        ASSERT_TRUE(ObjectWizard()->SetSelectedLayer(0));
        ObjectWizard()->SetRefHingeLine(OWM::RHL_Left);
        SetLine(OWM::LINE_LftSlope, 1);
        SetLine(OWM::LINE_RgtSlope, 2);
        ObjectWizard()->SetDefinedChainage(KRT::ChainageC(40.0));
        // The first start only gives the controller a measured task to compare with; what counts
        // is the second F1 further down.
        Press(GUI::KeyC::Function(0));
        ASSERT_TRUE(poDefine->IsMeasControllerActive()) << oCase.pszName;
        // Back from measuring: the task as it was measured is remembered.
        ASSERT_TRUE(poDefine->GetController(CV::CTL_ID_ROAD_TABBED)->Close(GUI::EC_KEY_ESC));
        GUI::AppManagerC::Instance().DispatchEvents();
        // Put in after the return, so that the first start cannot have reset it. What is gone
        // after the next F1 was reset by that start.
        SetSlopeState();
        // The page shown again offers this small layer no slope pair: the task is set anew
        // as it was measured.
        SetLine(OWM::LINE_LftSlope, 1);
        SetLine(OWM::LINE_RgtSlope, 2);
        ObjectWizard()->SetRefHingeLine(OWM::RHL_Left);
        // Made last, once the task again equals the measured one, so this change is the only
        // difference the next start can find.
        oCase.fnChange();
        auto* poMethod = static_cast<RoadTest::StepMethodC*>(m_poConfig->m_oMethods.GetActiveSetoutMethod());
        // Set to zero so that resets from the first start or from setting up the task are not
        // counted.
        poMethod->m_nResets = 0;
        Press(GUI::KeyC::Function(0));
        ASSERT_TRUE(poDefine->IsMeasControllerActive()) << oCase.pszName;
        const CV::SetoutModelC& oValues = *SetoutModel();
        EXPECT_EQ(oCase.bManualSlopeKept, oValues.GetBool(CV::MVI_SlpMan)) << oCase.pszName;
        EXPECT_EQ(oCase.bReferenceShiftKept, oValues.GetBool(CV::MVI_ApplyRefShf)) << oCase.pszName;
        // The value follows its flag: when the shift is reset, 0.25 must not stay behind as a
        // valid number.
        EXPECT_EQ(oCase.bReferenceShiftKept, oValues.GetDouble(CV::MVI_RefShfVal).IsValid()) << oCase.pszName;
        EXPECT_EQ(oCase.nResets, poMethod->m_nResets) << oCase.pszName;
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}
} // namespace

namespace
{
// The define pages tell the define controller of their lines: the list key asks for the
// kind of line the element selection offers, from the define page and the hinge page alike.
class DefineNotificationTest : public RoadDefineTest
{
};

TEST_F(DefineNotificationTest, ListKeysOfBothPagesSetTheKindOfLineToChoose)
{
    UseMethod(4);
    auto* poTabs = static_cast<CV::RoadDefineTabbedControllerC*>(Show(CV::CTL_ID_DEFINE, new CV::RoadDefineTabbedControllerC()));
    CV::RoadDefineControllerC* poDefine = poTabs->GetDefineController();
    ASSERT_NE(nullptr, poDefine);
    CV::SelectElementModelC* poModel = poDefine->GetSelectionModel();
    // The two pages are reached by different ways: the define page is a dialog of the define
    // controller, the hinge page is page 1 of the tabbed dialog.
    auto* poDefinePage = dynamic_cast<CV::DefineDialogC*>(poDefine->GetDialog(CV::DLG_Define));
    auto* poHingePage = dynamic_cast<CV::DefineDialogC*>(poTabs->GetTabbedDialog()->GetPage(1));
    ASSERT_NE(nullptr, poDefinePage);
    ASSERT_NE(nullptr, poHingePage);
    struct CaseS
    {
        CV::DefineDialogC* poPage;
        long lLine;
        int nType;
    };
    // The lines are numbered page by page, so the controller has to read the number together with
    // its page: 10 on the hinge page means the cross slope, and 5 on the define page gives the
    // type that belongs to 4.
    for (const CaseS& oCase : {CaseS{poHingePage, 10, CV::SELTYPE_XSlope},
                               CaseS{poDefinePage, 5, CV::SelectElementModelC::GetSelectionType(4)}})
    {
        // Put back to 0 so that the type set by the case before cannot pass for the result of this
        // one.
        poModel->SetActiveSelectionType(0);
        // Sent through the page's own subject without a key press. It can only work if the define
        // controller observes the hinge page as well as its own.
        oCase.poPage->GetSubject().Notify(4, oCase.lLine);
        EXPECT_EQ(oCase.nType, poModel->GetActiveSelectionType()) << oCase.lLine;
    }
}

TEST_F(DefineNotificationTest, SlopeSettingsAreMadeAnewByEveryF2)
{
    CV::RoadDefineControllerC* poDefine = Open(2);
    // Taken after opening and compared as a difference, so assertions reported earlier do not
    // disturb the test.
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    // Two rounds are needed: the first would pass even if the closed settings were kept, and only
    // the second has to add them under the same id again.
    for (int nTimes = 0; nTimes < 2; ++nTimes)
    {
        Press(GUI::KeyC::Function(1));
        GUI::ControllerC* poSettings = poDefine->GetController(CV::CTL_ID_SLOPE_STAKEOUT_SETTINGS);
        ASSERT_NE(nullptr, poSettings) << nTimes;
        EXPECT_TRUE(poSettings->IsActive());
        ASSERT_TRUE(poSettings->Close(GUI::EC_KEY_ESC));
        GUI::AppManagerC::Instance().DispatchEvents();
        // Unlike measuring, which stays for the next F1, the settings controller must be gone
        // after closing, so that the next F2 can make a new one.
        EXPECT_EQ(nullptr, poDefine->GetController(CV::CTL_ID_SLOPE_STAKEOUT_SETTINGS)) << nTimes;
        // The keys must be back with the define controller, or the F2 of the second round would
        // not reach it.
        EXPECT_EQ(poDefine, GUI::AppC::GetActiveController());
    }
    // A second add under the same id would have been refused and reported.
    EXPECT_EQ(ulAssertions, UTL::GetAssertionCount());
}
} // namespace

// The define step of a rail task: the lines of each method, the rail to stake, the gauge
// device's rail from its side and the chainage direction, the chainage kept within the
// track, the design shift checked on the track, the keys of the rails-position check and
// what is said when a definition is incomplete.
#include "RailFixture.h"

#include "CVL_RailDefineController.h"
#include "CVL_RailDefineDialog.h"
#include "CVL_RulesConnector.h"
#include "CVL_ShiftRailHorizController.h"
#include "CVL_ShiftRailTabbedController.h"
#include "CVL_ShiftRailVertController.h"
#include "CV_ControllerIds.h"
#include "CV_SetoutValueItems.h"
#include "CV_ShiftHorizDialog.h"
#include "CV_ShiftVertDialog.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/KeyC.h"
#include "GUI/TabbedDialogC.h"

using namespace RailTest;
using DlgC = CVL::RailDefineDialogC;

namespace
{
// Runs the define step inside a started application and compares what reaches the task model, the
// dialog's lines and the message boxes the fixture records. Open prepares method and layer and
// starts the step; Press, EnterChainage and direct OnCtrlChanged calls then play the surveyor. The
// helpers work through m_poDefine, which is of use only between Open and DeleteApplications, so a
// test that opens several steps deletes the applications in between. The shift range test does
// without the application and builds its controllers directly.
class RailDefineTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        UseDemoRail();
    }
    void TearDown() override
    {
        // Done before the fixture's own tear-down, as the controllers and dialogs work on its
        // models. It also removes the application of a test that a failed ASSERT ended early.
        GUI::AppManagerC::Instance().DeleteApplications();
        RailFixture::TearDown();
    }

    // The define step of the method on the layer, as the application shows it.
    CVL::RailDefineControllerC* Open(long lMethod, const std::string& strLayer, bool bCheck = false)
    {
        // The check flag, the method and the layer are set before the controller is created,
        // because the dialog's lines and texts depend on them.
        Container()->SetCheckSetoutActive(bCheck);
        EXPECT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod));
        LoadLayer(strLayer);
        auto* poDefine = dynamic_cast<CVL::RailDefineControllerC*>(Config()->CreateDefineController());
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(CV::CTL_ID_DEFINE, poDefine, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, bCheck ? 10054 : 10053);
        // Pending events are handled here, so that the caller can read the dialog straight after
        // Open.
        GUI::AppManagerC::Instance().DispatchEvents();
        m_poDefine = poDefine;
        return poDefine;
    }
    static bool Press(const char* pszKey)
    {
        // Tells whether the key was taken; what the key sets off is dispatched before returning,
        // so a test can look at the result at once.
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Parse(pszKey).value());
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }
    DlgC* Dialog() const { return dynamic_cast<DlgC*>(m_poDefine->GetDialog(CV::DLG_Define)); }
    // Null for a control that is no combo line, which EachMethodHasItsLines uses to check the kind
    // of each line.
    GUI::ComboLineCtrlC* Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(Dialog()->GetCtrl(lId)); }
    std::vector<long> Lines() const
    {
        std::vector<long> vlLines;
        // Line numbers start at 1 and end at the LINE_End marker, which is not collected. For
        // method 101 this gives 3, 4, 5, 6.
        for (unsigned short un = 1; Dialog()->GetCtrlLineId(un) != CV::DefineDialogC::LINE_End; ++un)
        {
            vlLines.push_back(Dialog()->GetCtrlLineId(un));
        }
        return vlLines;
    }
    // The ids in the order the box shows them: 0 is the left rail, 1 the track centreline, 2 the
    // right rail.
    std::vector<short> RailChoices() const
    {
        std::vector<short> vnIds;
        GUI::ComboBoxDynCtrlC* poBox = Line(DlgC::LINE_SelectedRail)->GetComboBoxInputCtrl();
        for (size_t n = 0; n < poBox->GetItemCount(); ++n)
        {
            vnIds.push_back(poBox->GetItemId(n));
        }
        return vnIds;
    }
    void EnterChainage(double dChainage)
    {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Line(DlgC::LINE_Chainage)->GetChainageInputCtrl()->SetValue(dChainage));
        // The value is set in the control by code, so the change is reported to the dialog by
        // hand, as if the surveyor had entered it.
        Dialog()->OnCtrlChanged(GUI::BaseCtrlC::EVT_ValueEntered, DlgC::LINE_Chainage);
    }
    // The numbers in the order the boxes appeared. Reading does not empty the record, so a test
    // that counts anew clears m_vecBoxes itself.
    std::vector<long> BoxNumbers() const
    {
        std::vector<long> vl;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vl.push_back(oBox.lNumber);
        }
        return vl;
    }

    // Null until the first Open. The tests never delete it; after DeleteApplications it must not
    // be used before the next Open.
    CVL::RailDefineControllerC* m_poDefine = nullptr;
};

TEST_F(RailDefineTest, EachMethodHasItsLines)
{
    struct CaseS
    {
        long lMethod;
        bool bCheck;
        std::vector<long> vlLines;
    };
    const std::vector<CaseS> vCases = {
        {101, false, {3, 4, 5, 6}},      {601, true, {3, 4, 5, 6}},         {102, false, {3, 4, 10, 9, 7}},
        {602, true, {3, 4, 10, 9, 7}}, {603, true, {8, 9, 7}},
    };
    for (const CaseS& oCase : vCases)
    {
        Open(oCase.lMethod, "Track", oCase.bCheck);
        EXPECT_EQ(Lines(), oCase.vlLines) << oCase.lMethod;
        for (long lLine : oCase.vlLines)
        {
            EXPECT_NE(Line(lLine), nullptr) << oCase.lMethod << " line " << lLine;
        }
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    EXPECT_EQ(Assertions(), std::vector<std::string>());
}

TEST_F(RailDefineTest, TheCentrelineLineNamesTheChainageCentreline)
{
    Open(101, "Track");
    // "Track" has its own chainage centreline CH, so that name is shown; "Track CL" has none and
    // shows the track centreline TC.
    EXPECT_EQ(Line(DlgC::LINE_Centreline)->GetShownText().ToUtf8(), "CH");
    GUI::AppManagerC::Instance().DeleteApplications();
    Open(101, "Track CL");
    EXPECT_EQ(Line(DlgC::LINE_Centreline)->GetShownText().ToUtf8(), "TC");
}

// The rule methods' rail is the one the device's reflector stands on seen along the
// chainage: sensor right (1) as designed (0) is the left rail.
TEST_F(RailDefineTest, TheRuleRailFollowsTheSensorSideAndTheChainageDirection)
{
    struct CaseS
    {
        int nSensor;
        int nDirection;
        int nRail;
    };
    Open(102, "Track");
    // Turning either the sensor side or the direction changes the rail, and turning both brings it
    // back: {1, 0} gives 0, {0, 0} and {1, 1} give 2, {0, 1} gives 0 again. The track centreline,
    // 1, never results.
    for (const CaseS& oCase : std::vector<CaseS>{{1, 0, 0}, {0, 0, 2}, {1, 1, 2}, {0, 1, 0}})
    {
        TaskModel()->SetRuleSensorPosition(oCase.nSensor);
        TaskModel()->SetChainageIncrement(oCase.nDirection);
        m_poDefine->UpdateFromConfig();
        EXPECT_EQ(TaskModel()->GetSelectedRail(), oCase.nRail) << oCase.nSensor << oCase.nDirection;
        // The derived rail is stored as the user's choice too, so the two values do not drift
        // apart.
        EXPECT_EQ(TaskModel()->GetUserSelectedRail(), oCase.nRail);
    }
}

TEST_F(RailDefineTest, TheRailsOfferedAreThoseAtTheChainage)
{
    Open(101, "Track");
    // Sorted rails without a chainage: the surveyor may choose any.
    EXPECT_EQ(RailChoices(), (std::vector<short>{0, 1, 2}));
    // On the chainage centreline CH, which counts from 1000.
    EnterChainage(1120.0);
    EXPECT_EQ(TaskModel()->GetDefinedChainage().GetValue().GetDbl(), 1120.0);
    EXPECT_EQ(RailChoices(), (std::vector<short>{0, 1, 2}));
    // Choosing by code is again followed by the event that tells the dialog; the task's rail is
    // read after both.
    ASSERT_TRUE(Line(DlgC::LINE_SelectedRail)->GetComboBoxInputCtrl()->SetSelectedId(0));
    Dialog()->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, DlgC::LINE_SelectedRail);
    EXPECT_EQ(TaskModel()->GetSelectedRail(), 0);
    EXPECT_EQ(TaskModel()->GetUserSelectedRail(), 0);
    const GMP::RefCountPtrC<KRT::StringlineC> spRail = TaskModel()->GetSelectedRailLine();
    ASSERT_TRUE(spRail);
    EXPECT_EQ(spRail->GetName().ToUtf8(), "RL");
}

TEST_F(RailDefineTest, AChainageOffTheTrackIsNoLongerTheTasks)
{
    Open(101, "Track CL");
    // Put into the task behind the dialog's back. 5000 is beyond the end of the track, so InitCtrl
    // has to drop it from the task as well as leave the field empty; otherwise the task would keep
    // a chainage the surveyor cannot see. 120 lies on the track and stays.
    TaskModel()->SetDefinedChainage(KRT::ChainageC(5000.0, 0));
    Dialog()->InitCtrl(DlgC::LINE_Chainage);
    EXPECT_FALSE(TaskModel()->GetDefinedChainage().IsValid());
    EXPECT_TRUE(Line(DlgC::LINE_Chainage)->GetChainageInputCtrl()->IsEmpty());
    TaskModel()->SetDefinedChainage(KRT::ChainageC(120.0, 0));
    Dialog()->InitCtrl(DlgC::LINE_Chainage);
    EXPECT_DOUBLE_EQ(Line(DlgC::LINE_Chainage)->GetChainageInputCtrl()->GetValue(), 120.0);
}

TEST_F(RailDefineTest, TheRailsPositionCheckHasNoShiftAndNoSave)
{
    GUI::FKeyDef oKey;
    Open(603, "Track", true);
    EXPECT_FALSE(m_poDefine->GetFunctionKey(GUI::FKEY_F3, oKey));
    EXPECT_FALSE(m_poDefine->GetFunctionKey(GUI::FKEY_F5, oKey));
    GUI::AppManagerC::Instance().DeleteApplications();
    // The counter-check: the same layer with the gauge method offers both keys, so it is the
    // method that withholds them above.
    Open(602, "Track", true);
    EXPECT_TRUE(m_poDefine->GetFunctionKey(GUI::FKEY_F3, oKey));
    EXPECT_TRUE(m_poDefine->GetFunctionKey(GUI::FKEY_F5, oKey));
}

TEST_F(RailDefineTest, AnIncompleteTrackDefinitionIsSaid)
{
    Open(101, "Track");
    // -1 stands for no rail chosen. The track method cannot do without one.
    TaskModel()->SetSelectedRail(-1);
    EXPECT_FALSE(m_poDefine->IsDefinitionComplete());
    m_poDefine->ShowDefinitionIncomplete();
    // Exactly one box after both calls: IsDefinitionComplete only answers, and
    // ShowDefinitionIncomplete does the telling.
    EXPECT_EQ(BoxNumbers(), std::vector<long>{6631});
    TaskModel()->SetSelectedRail(0);
    EXPECT_TRUE(m_poDefine->IsDefinitionComplete());
    for (long lMethod : {102L, 602L, 603L})
    {
        // The method is switched under the open step, so the answer must come from the method
        // active at the time of the call. The rule methods take their rail from the sensor side
        // and the direction, so a missing choice does not hold them up.
        EXPECT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod));
        TaskModel()->SetSelectedRail(-1);
        EXPECT_TRUE(m_poDefine->IsDefinitionComplete()) << lMethod;
    }
}

// F3 opens the rail task's shift: two pages of the rail kind under the road's ids.
TEST_F(RailDefineTest, TheShiftScreenHasTheRailPages)
{
    for (long lMethod : {101L, 102L})
    {
        Open(lMethod, "Track");
        ASSERT_TRUE(Press("F3"));
        auto* poShift = dynamic_cast<CVL::ShiftRailTabbedControllerC*>(m_poDefine->GetController(CV::CTL_ID_SHIFT));
        ASSERT_NE(poShift, nullptr);
        // Fatal, because pages 0 and 1 are fetched next.
        ASSERT_EQ(poShift->GetTabbedDialog()->GetPageCount(), 2);
        auto* poHoriz = dynamic_cast<CVL::ShiftRailHorizControllerC*>(poShift->GetPageController(0));
        auto* poVert = dynamic_cast<CVL::ShiftRailVertControllerC*>(poShift->GetPageController(1));
        ASSERT_NE(poHoriz, nullptr);
        ASSERT_NE(poVert, nullptr);
        // Only the controllers are of the rail kind; the dialogs they show are the road's classes.
        EXPECT_NE(dynamic_cast<CV::ShiftHorizDialogC*>(poHoriz->GetDialog(CV::DLG_ShiftHoriz)), nullptr);
        EXPECT_NE(dynamic_cast<CV::ShiftVertDialogC*>(poVert->GetDialog(CV::DLG_ShiftVert)), nullptr);
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(RailDefineTest, AShiftRangeMustLieOnTheTrack)
{
    struct CaseS
    {
        const char* pszLayer;
        double dBegin;
        double dEnd;
        bool bAccepted;
        std::vector<long> vlBoxes;
    };
    // CH runs from 1000 beside the track; a track without a chainage centreline of its own
    // takes what the road takes.
    const std::vector<CaseS> vCases = {
        {"Track", 1100.0, 1200.0, true, {}},
        {"Track", 900.0, 1200.0, false, {154}},
        {"Track", 1100.0, 5000.0, false, {155}},
        {"Track", 900.0, 5000.0, false, {154}},
        {"Track", 1200.0, 1100.0, false, {6715}},
        {"Track CL", 100.0, 5000.0, true, {}},
    };
    for (const CaseS& oCase : vCases)
    {
        // No define step is opened: the range check needs only the task's layer.
        LoadLayer(oCase.pszLayer);
        m_vecBoxes.clear();
        // Built without a parent and never started, which keeps each case to the bare check. The
        // last line of the loop confirms that no dialog came into being.
        CVL::ShiftRailHorizControllerC oHoriz(nullptr, CV::DLG_ShiftHoriz);
        CVL::ShiftRailVertControllerC oVert(nullptr, CV::DLG_ShiftVert);
        const KRT::ChainageC oBegin(oCase.dBegin, 0);
        const KRT::ChainageC oEnd(oCase.dEnd, 0);
        EXPECT_EQ(oHoriz.CheckShiftRange(oBegin, oEnd), oCase.bAccepted) << oCase.pszLayer << " " << oCase.dBegin;
        EXPECT_EQ(oVert.CheckShiftRange(oBegin, oEnd), oCase.bAccepted) << oCase.pszLayer << " " << oCase.dBegin;
        // Both controllers run the same check and each shows its own box, so the expected list is
        // doubled: {154} becomes {154, 154}, and an empty list stays empty. With 900 to 5000 both
        // ends are off the track, yet only the begin is told, as it is checked first.
        std::vector<long> vlTwice = oCase.vlBoxes;
        vlTwice.insert(vlTwice.end(), oCase.vlBoxes.begin(), oCase.vlBoxes.end());
        EXPECT_EQ(BoxNumbers(), vlTwice) << oCase.pszLayer << " " << oCase.dBegin;
        EXPECT_EQ(oHoriz.GetDialog(CV::DLG_ShiftHoriz), nullptr);
    }
    EXPECT_EQ(Assertions(), std::vector<std::string>());
}
} // namespace

namespace
{
// Another track for the task: a shift set up along the old one that the new one does not
// carry is pointed out.
TEST_F(RailDefineTest, AShiftOffTheNewTrackIsToldWhenTheLayerChanges)
{
    Open(101, "Track CL");
    TaskModel()->SetApplyShiftHoriz(true);
    // 100 to 200 fits "Track CL", which counts from 0, but lies wholly before the 1000 at which
    // the chainage centreline of "Track" begins.
    TaskModel()->SetChainageBeginHoriz(KRT::ChainageC(100.0, 0));
    TaskModel()->SetChainageEndHoriz(KRT::ChainageC(200.0, 0));
    size_t nTrack = 0;
    for (size_t n = 0; n < TaskModel()->GetLayerCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        TaskModel()->GetLayer(spLayer, n);
        // Keeps the index found so far when the name does not match; the null test guards the name
        // access.
        nTrack = spLayer && spLayer->GetName() == "Track" ? n : nTrack;
    }
    // The layer box uses the index in the task's layer list as its item id, hence the cast to
    // short and the comparison with GetSelectedLayerIndex below.
    ASSERT_TRUE(Line(CV::DefineDialogC::LINE_Layer)->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(nTrack)));
    Dialog()->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CV::DefineDialogC::LINE_Layer);
    EXPECT_EQ(TaskModel()->GetSelectedLayerIndex(), static_cast<int>(nTrack));
    EXPECT_EQ(BoxNumbers(), std::vector<long>{156});
    // Back on the track the range lies on, nothing to tell.
    m_vecBoxes.clear();
    TaskModel()->SetChainageBeginHoriz(KRT::ChainageC(1100.0, 0));
    TaskModel()->SetChainageEndHoriz(KRT::ChainageC(1200.0, 0));
    Dialog()->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CV::DefineDialogC::LINE_Layer);
    EXPECT_TRUE(m_vecBoxes.empty());
}

// Changed gauge-device settings after the configuration: the old device goes; without a
// device none comes back.
TEST_F(RailDefineTest, ChangedDeviceSettingsAreTakenWhenTheConfigurationCloses)
{
    Open(602, "Track", true);
    ConfigModel()->UpdateChangeFlags(CVL::RailConfigModelC::CF_GaugeDeviceModel | CVL::RailConfigModelC::CF_DisableChainageCL, 0);
    // The closing is reported to the define step directly, without opening the configuration
    // screen; the flags raised above stand for what the surveyor would have changed there.
    m_poDefine->OnActiveControllerClosed(CV::CTL_ID_CONFIGURATION, GUI::EC_KEY_CONT);
    // Flags that have been dealt with must be cleared, or the next closing would handle them
    // again. The mask leaves other flags out of the comparison.
    EXPECT_EQ(ConfigModel()->GetChangeFlags() &
                  (CVL::RailConfigModelC::CF_GaugeDeviceModel | CVL::RailConfigModelC::CF_DisableChainageCL),
              0UL);
    EXPECT_FALSE(Config()->GetRulesConnector()->IsConnected());
    // The layers were loaded again: the task still has its track.
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    TaskModel()->GetSelectedLayer(spLayer);
    EXPECT_TRUE(spLayer);
}

// Back from measuring the rails' position, the chainage the device was measured at becomes
// the task's gauge chainage.
TEST_F(RailDefineTest, TheRailsPositionCheckKeepsTheMeasuredChainage)
{
    Open(603, "Track", true);
    ASSERT_TRUE(Press("F1"));
    ASSERT_TRUE(m_poDefine->IsMeasControllerActive());
    // Takes the place of a measurement: the value goes into the active set-out model, where the
    // define step looks for it when the measuring controller closes.
    Container()->GetActiveSetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(1123.5, 0));
    ASSERT_TRUE(Press("ESC"));
    EXPECT_FALSE(m_poDefine->IsMeasControllerActive());
    // 1123.5 has to arrive in the task as well as in the line on the screen; a line not refreshed
    // would still show the chainage from before the measurement.
    EXPECT_DOUBLE_EQ(TaskModel()->GetRuleChainage().GetDbl(), 1123.5);
    EXPECT_DOUBLE_EQ(Line(DlgC::LINE_RuleChainage)->GetChainageInputCtrl()->GetValue(), 1123.5);
}
} // namespace

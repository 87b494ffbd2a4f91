// The tunnel's define screen: its lines by method and jumbo guidance type, the lines switched
// off with their switch, the jumbo tolerance held to a tenth of the jumbo length, the jumbo
// lines following the guidance type, the task's options written as they change, and the
// define controller's answers for a tunnel task.
#include "TunnelJobFixture.h"

#include "CVN_ShiftTunnelTabbedController.h"
#include "CVN_TunnelDefineController.h"
#include "CVN_TunnelDefineDialog.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineInputC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using TDD = CVN::TunnelDefineDialogC;
using TCM = CVN::TunnelConfigModelC;
using TunnelJob::Task;

// Drives the dialog's lines directly, without a running application. A test chooses the method and
// the guidance type, prepares the task, and only then builds the dialog, since the lines are made
// to suit what is set at that moment. What is typed or toggled goes straight into the task, where
// the tests look for it.
class TunnelDefineTest : public TunnelJob::TunnelJobFixture
{
protected:
    void TearDown() override
    {
        // The instrument's description and the current measuring configuration are shared by the
        // process, so both are put back before the next test.
        TPI::SimulatedInstrumentC::Instance().SetDescription({});
        TPI::MeasConfigC::ClearCurrent();
        TunnelJobFixture::TearDown();
    }
    static std::unique_ptr<TDD> Dialog()
    {
        auto poDialog = std::make_unique<TDD>();
        poDialog->OnDialogCreated();
        poDialog->UpdateCtrls();
        return poDialog;
    }
    static std::vector<long> Lines(TDD& oDialog)
    {
        std::vector<long> vLines;
        // Line positions count from 1 and an id of 0 marks the end. The bound of 20 stops the loop
        // should no 0 come.
        for (unsigned short un = 1; oDialog.GetCtrlLineId(un) != 0 && un < 20; ++un)
            vLines.push_back(oDialog.GetCtrlLineId(un));
        return vLines;
    }
    // The lines the dialog holds, in their order on the screen.
    static std::vector<long> Shown(const TDD& oDialog)
    {
        std::vector<long> vLines;
        // Leaves out controls with ids up to 2, so a layout that Lines gives as 3, 4, 1, 5, 10
        // appears here as 3, 4, 5, 10.
        for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
            if (oDialog.GetCtrlAt(n)->GetId() > 2)
                vLines.push_back(oDialog.GetCtrlAt(n)->GetId());
        return vLines;
    }
    static GUI::ComboLineCtrlC& Line(const TDD& oDialog, long lId)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId));
        EXPECT_NE(nullptr, poLine) << lId;
        return *poLine;
    }
    static void Toggle(const TDD& oDialog, long lId)
    {
        auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(oDialog.GetCtrl(lId));
        ASSERT_NE(nullptr, poBox) << lId;
        poBox->OnEnter();
    }
    static void Type(const TDD& oDialog, long lId, const char* pszText)
    {
        // Goes through the line's own input check and expects the text to be accepted; a test of a
        // refused value calls OnTextEntered itself.
        EXPECT_TRUE(Line(oDialog, lId).OnTextEntered(StringC::FromUtf8(pszText))) << lId;
    }
    static std::string Value(const TDD& oDialog, long lId) { return Line(oDialog, lId).GetShownText().ToUtf8(); }
    static bool IsOff(const TDD& oDialog, long lId) { return oDialog.GetCtrl(lId)->IsGreyedOut(); }
};

TEST_F(TunnelDefineTest, EachMethodAndGuidanceTypeHasItsLines)
{
    // The guidance type picks the lines for method 51 only: 5, 9, 6, 7, 8 when parallel, 5 and 10
    // with the drilling pattern. Method 52 shows no jumbo line even with the pattern type set.
    const struct
    {
        long lMethod;
        short nGuidance;
        std::vector<long> vLines;
    } aCases[] = {
        {51, TCM::JQ_ParalellToAlign, {3, 4, 1, 5, 9, 6, 7, 8}},
        {51, TCM::JQ_DrillingPattern, {3, 4, 1, 5, 10}},
        {52, TCM::JQ_DrillingPattern, {3, 4, 1}},
        {551, TCM::JQ_ParalellToAlign, {3, 4, 1, 11, 12}},
        {552, TCM::JQ_ParalellToAlign, {13, 14, 15, 16, 17, 1, 3, 4}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        UseMethod(oCase.lMethod);
        SetGuidance(oCase.nGuidance);
        std::unique_ptr<TDD> poDialog = Dialog();
        EXPECT_EQ(oCase.vLines, Lines(*poDialog));
        EXPECT_EQ("CL", Value(*poDialog, TDD::LINE_Centreline)) << "the layer's centreline";
        // The centreline belongs to the layer, so its line shows the name but can't be entered.
        EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poDialog->GetCtrl(TDD::LINE_Centreline)->GetCtrlState());
    }
    ExpectNoAssertions();
}

TEST_F(TunnelDefineTest, ALineIsOffWhileItsSwitchIsAndComesOnWithIt)
{
    UseMethod(551);
    std::unique_ptr<TDD> poCheck = Dialog();
    EXPECT_TRUE(IsOff(*poCheck, TDD::LINE_ReflRadius));
    // A line that is off still shows the stored value.
    EXPECT_EQ("0.250", Value(*poCheck, TDD::LINE_ReflRadius));
    Toggle(*poCheck, TDD::LINE_ApplyReflRadius);
    EXPECT_TRUE(Task()->GetTunnelTask().bApplyReflectorRadius);
    EXPECT_FALSE(IsOff(*poCheck, TDD::LINE_ReflRadius)) << "at once";
    Type(*poCheck, TDD::LINE_ReflRadius, "0.05");
    EXPECT_DOUBLE_EQ(0.05, Task()->GetTunnelTask().dReflectorRadius);

    UseMethod(552);
    // Set before the dialog is built: scan task 1 has the interval off from the start, and
    // choosing entry 0 turns it on.
    Task()->GetTunnelTask().lScanTask = 1;
    std::unique_ptr<TDD> poScan = Dialog();
    EXPECT_TRUE(IsOff(*poScan, TDD::LINE_ScanInterval));
    EXPECT_TRUE(IsOff(*poScan, TDD::LINE_ScanHandleType));
    EXPECT_TRUE(Line(*poScan, TDD::LINE_ScanTask).OnSelect(0));
    EXPECT_EQ(0, Task()->GetTunnelTask().lScanTask);
    EXPECT_FALSE(IsOff(*poScan, TDD::LINE_ScanInterval));
    Toggle(*poScan, TDD::LINE_ScanHandleOn);
    EXPECT_FALSE(IsOff(*poScan, TDD::LINE_ScanHandleType));
    EXPECT_FALSE(IsOff(*poScan, TDD::LINE_ScanMode)) << "never off";

    UseMethod(51);
    SetGuidance(TCM::JQ_ParalellToAlign);
    std::unique_ptr<TDD> poFace = Dialog();
    // All four depend on the guidance switch, which is still off here.
    for (const long lId : {TDD::LINE_CheckJumbo, TDD::LINE_JumboLength, TDD::LINE_JumboTolerance, TDD::LINE_DrillLength})
        EXPECT_TRUE(IsOff(*poFace, lId)) << lId;
    // Two switches work in steps. Applying the guidance is enough for the drilling length, while
    // jumbo length and tolerance also need the position check.
    Toggle(*poFace, TDD::LINE_ApplyJumbo);
    EXPECT_FALSE(IsOff(*poFace, TDD::LINE_DrillLength));
    EXPECT_TRUE(IsOff(*poFace, TDD::LINE_JumboLength)) << "until the position is checked";
    Toggle(*poFace, TDD::LINE_CheckJumbo);
    EXPECT_FALSE(IsOff(*poFace, TDD::LINE_JumboLength));
    EXPECT_FALSE(IsOff(*poFace, TDD::LINE_JumboTolerance));
    ExpectNoAssertions();
}

// The jumbo is checked against the stored tolerance: a shorter jumbo takes the stored
// tolerance down to the new maximum, as the line shows it, so that the check fails what the
// screen says fails.
TEST_F(TunnelDefineTest, TheToleranceIsAtMostATenthOfTheJumboLength)
{
    UseMethod(51);
    SetGuidance(TCM::JQ_ParalellToAlign);
    Task()->GetTunnelTask().bApplyJumboGuidance = true;
    Task()->GetTunnelTask().bCheckJumboPosition = true;
    Task()->GetTunnelTask().dJumboLengthTolerance = 0.15;
    std::unique_ptr<TDD> poDialog = Dialog();
    // The same input control is held through all the length changes below, so its range has to
    // move while the screen stays open.
    GUI::ComboLineNumberInputC& oTolerance = *Line(*poDialog, TDD::LINE_JumboTolerance).GetDistanceInputCtrl();
    EXPECT_DOUBLE_EQ(0.001, oTolerance.GetRangeMin());
    EXPECT_DOUBLE_EQ(0.2, oTolerance.GetRangeMax()) << "a tenth of 2.0";
    EXPECT_EQ("0.150", Value(*poDialog, TDD::LINE_JumboTolerance));
    EXPECT_FALSE(Line(*poDialog, TDD::LINE_JumboTolerance).OnTextEntered(StringC(L"0.3"))) << "beyond the range";

    // Halving the length from 2.0 to 1.0 brings the maximum from 0.2 down to 0.1. The stored 0.15
    // no longer fits and is cut to 0.1 in the task as well as on the line.
    Type(*poDialog, TDD::LINE_JumboLength, "1.0");
    EXPECT_DOUBLE_EQ(1.0, Task()->GetTunnelTask().dJumboLength);
    EXPECT_DOUBLE_EQ(0.1, oTolerance.GetRangeMax());
    EXPECT_EQ("0.100", Value(*poDialog, TDD::LINE_JumboTolerance));
    EXPECT_DOUBLE_EQ(0.1, Task()->GetTunnelTask().dJumboLengthTolerance) << "the stored tolerance as shown";
    // A longer jumbo leaves a tolerance that fits as it is.
    Type(*poDialog, TDD::LINE_JumboLength, "3.0");
    // The maximum is now 0.3, but the earlier 0.15 does not come back: the cut is final.
    EXPECT_DOUBLE_EQ(0.1, Task()->GetTunnelTask().dJumboLengthTolerance);
    // Above the first maximum of 0.2, accepted now because the range has grown with the length.
    Type(*poDialog, TDD::LINE_JumboTolerance, "0.25");
    EXPECT_DOUBLE_EQ(0.25, Task()->GetTunnelTask().dJumboLengthTolerance);
    ExpectNoAssertions();
}

TEST_F(TunnelDefineTest, TheJumboLinesFollowTheGuidanceTypeWhileTheScreenIsOpen)
{
    UseMethod(51);
    SetGuidance(TCM::JQ_DrillingPattern);
    Task()->GetTunnelTask().bApplyJumboGuidance = true;
    std::unique_ptr<TDD> poDialog = Dialog();
    EXPECT_EQ((std::vector<long>{3, 4, 5, 10}), Shown(*poDialog));
    // The second entry stands for the option being on; the choice is stored as a bool.
    EXPECT_TRUE(Line(*poDialog, TDD::LINE_DrillPattern).OnSelect(1));
    EXPECT_TRUE(Task()->GetTunnelTask().bDrillPatternOption);

    SetGuidance(TCM::JQ_ParalellToAlign);
    poDialog->OnConfigChanged(CVN::TCC_JumboGuidance, 0);
    EXPECT_EQ((std::vector<long>{3, 4, 5, 9, 6, 7, 8}), Shown(*poDialog));
    EXPECT_EQ("2.000", Value(*poDialog, TDD::LINE_JumboLength)) << "the new lines show the task";
    EXPECT_FALSE(IsOff(*poDialog, TDD::LINE_DrillLength));
    EXPECT_TRUE(IsOff(*poDialog, TDD::LINE_JumboLength)) << "the position is not checked";
    // Another notice, or another method, changes nothing.
    SetGuidance(TCM::JQ_DrillingPattern);
    poDialog->OnConfigChanged(5021, 0);
    EXPECT_EQ((std::vector<long>{3, 4, 5, 9, 6, 7, 8}), Shown(*poDialog));
    ExpectNoAssertions();
}

TEST_F(TunnelDefineTest, OnlyAnotherDrillingLengthDropsTheJumboCorrections)
{
    CV::SetoutModelC& oModel = UseMethod(51);
    SetGuidance(TCM::JQ_ParalellToAlign);
    Task()->GetTunnelTask().bApplyJumboGuidance = true;
    std::unique_ptr<TDD> poDialog = Dialog();
    // Set after the dialog is built, so only the entries below can be what clears them.
    oModel.SetDouble(339, KRT::ValueC(0.01));
    oModel.SetDouble(340, KRT::ValueC(0.02));
    // Typing the length already stored is a valid entry but no change, so both corrections must
    // survive it.
    Type(*poDialog, TDD::LINE_DrillLength, "1.0");
    EXPECT_TRUE(oModel.GetDouble(339).IsValid()) << "the same length";
    EXPECT_TRUE(oModel.GetDouble(340).IsValid());
    Type(*poDialog, TDD::LINE_DrillLength, "1.5");
    EXPECT_DOUBLE_EQ(1.5, Task()->GetTunnelTask().dJumboDrillLength);
    EXPECT_FALSE(oModel.GetDouble(339).IsValid());
    EXPECT_FALSE(oModel.GetDouble(340).IsValid());
    ExpectNoAssertions();
}

TEST_F(TunnelDefineTest, TheScanModesBeyondTheFirstNeedATrackingInstrument)
{
    UseMethod(552);
    // Counts the entries of the scan mode line. The dialog passed in may be a temporary, as it
    // lives until the count has been returned.
    const auto Entries = [](const TDD& oDialog) { return Line(oDialog, TDD::LINE_ScanMode).GetComboBoxInputCtrl()->GetItemCount(); };
    EXPECT_EQ(1u, Entries(*Dialog()));
    TPI::SimulatedInstrumentC::DescriptionS oDescription;
    oDescription.bTracking = true;
    // Described before the second dialog is built, which then offers three modes instead of one.
    // Entries count from 0, so selecting 2 stores scan mode 2.
    TPI::SimulatedInstrumentC::Instance().SetDescription(oDescription);
    std::unique_ptr<TDD> poDialog = Dialog();
    EXPECT_EQ(3u, Entries(*poDialog));
    EXPECT_TRUE(Line(*poDialog, TDD::LINE_ScanMode).OnSelect(2));
    EXPECT_EQ(2, Task()->GetTunnelTask().lScanMode);
}

TEST_F(TunnelDefineTest, ATunnelTaskNeedsATunnelMethodAndALayerWithACentreline)
{
    UseMethod(52);
    CVN::TunnelDefineControllerC oController;
    EXPECT_TRUE(oController.IsDefinitionComplete());
    EXPECT_FALSE(oController.UsesDefinedChainage());
    EXPECT_FALSE(oController.OffersReselectElements());
    EXPECT_FALSE(oController.InitChainageFromPosition());
    // The method stays valid and only the layer is taken away, so the changed answer comes from
    // the layer alone.
    Task()->GetData()->m_oLayerCollection.Clear();
    EXPECT_FALSE(oController.IsDefinitionComplete()) << "no layer";
    oController.ShowDefinitionIncomplete();
    // The fixture collects the message boxes shown; exactly one must have come, from the call
    // above.
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6631, m_vecBoxes[0].lNumber);
    EXPECT_NE(nullptr, dynamic_cast<TDD*>(oController.GetDialog(32)));
}

TEST_F(TunnelDefineTest, TheTaskIsShiftedByAnyOfItsThreeShifts)
{
    UseMethod(551);
    CVN::TunnelDefineControllerC oController;
    EXPECT_FALSE(oController.IsShiftApplied());
    Task()->GetTunnelTask().bApplyShift = true;
    EXPECT_TRUE(oController.IsShiftApplied());
    // The first shift is turned off before the vertical one is turned on, so each must be enough
    // by itself. One flag lies in the tunnel task, the other is set through the task object.
    Task()->GetTunnelTask().bApplyShift = false;
    Task()->SetApplyShiftVert(true);
    EXPECT_TRUE(oController.IsShiftApplied());
    // The controller is handed over as a raw pointer that the caller must delete, hence the
    // unique_ptr.
    const std::unique_ptr<GUI::ControllerC> poShift(oController.CreateShiftController());
    EXPECT_NE(nullptr, dynamic_cast<CVN::ShiftTunnelTabbedControllerC*>(poShift.get()));
}

// Only the check with the reflector radius on tells the instrument before measuring; the other
// methods and the check without it leave its configuration as it was.
TEST_F(TunnelDefineTest, TheCheckWithTheReflectorRadiusSetsTheInstrumentsValuePair)
{
    struct CaseS
    {
        long lMethod;
        bool bApplyRadius;
        bool bPairSet;
    };
    // The third row has the radius flag on with another method: the flag alone must not set the
    // pair.
    const CaseS aoCases[] = {{551, true, true}, {551, false, false}, {52, true, false}};
    for (const CaseS& oCase : aoCases)
    {
        // Starts from a configuration with a distance meter kind of its own, so the last check
        // would notice if the update replaced the whole configuration instead of adding the pair.
        TPI::MeasConfigC oStart;
        oStart.SetEDMKind(TPI::MeasDataC::EK_RL);
        ASSERT_TRUE(oStart.Activate());
        UseMethod(oCase.lMethod);
        Task()->GetTunnelTask().bApplyReflectorRadius = oCase.bApplyRadius;
        CVN::TunnelDefineControllerC oController;
        oController.UpdateFromConfig();
        // A newly constructed configuration takes over the current one, so it shows what the
        // update has left active.
        const TPI::MeasConfigC oConfig;
        // Has to be an ASSERT, since the pair is dereferenced below and an empty optional must not
        // be.
        ASSERT_EQ(oCase.bPairSet, oConfig.GetValuePair().has_value()) << oCase.lMethod;
        if (oCase.bPairSet)
        {
            EXPECT_EQ(std::make_pair(0, 3), *oConfig.GetValuePair());
        }
        EXPECT_EQ(TPI::MeasDataC::EK_RL, oConfig.GetEDMKind()) << "the rest of the configuration kept";
        // Without this the pair set by the first row could still be there in the next and make it
        // fail.
        TPI::MeasConfigC::ClearCurrent();
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

} // namespace

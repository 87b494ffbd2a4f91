// The choices after a series of sets: the calculation selection with its children and the
// choice moving on after them, and the remeasure choice with its exit codes and refusal.
#include "ResultPagesSupport.h"

#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_CalculationSelectionControllerC.h"
#include "SOA_CalculationSelectionDialogC.h"
#include "SOA_RemeasureControllerC.h"

namespace
{
using Calc = SOA::CalculationSelectionControllerC;
using Choice = SOA::CalculationSelectionDialogC;

// Drives the two choice pages that follow a series of sets, through the keys a surveyor presses. A
// test prepares the model first, then hands a new controller to Start, reads the page with Shown
// and Info, and acts with Choose. What came of it is read from the codes the application recorded,
// from the child controllers, or from the boxes in m_vstrBoxes. The model has to be ready before
// Start, because the page shown right after it already depends on the measured sets.
class ChoicesTest : public ResultPages::ResultPagesTest
{
protected:
    // The value of the choice the page shows.
    long Shown(GUI::ControllerC& oController) const
    {
        // Control 1 has to be the radio group: the calculation selection and the remeasure choice
        // are both read through this one id.
        auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(oController.GetActiveDialog());
        return dynamic_cast<GUI::RadioButtonCtrlC*>(poDialog->GetCtrl(1))->GetGroupValue();
    }
    std::string Info(GUI::ControllerC& oController) const
    {
        auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(oController.GetActiveDialog());
        return poDialog->GetCtrl(100)->GetShownText().ToUtf8();
    }
    // Chooses on the page as the surveyor does and confirms with F1.
    static void Choose(long lValue)
    {
        // A failed assertion here leaves only this helper, before F1 is pressed; the calling test
        // runs on.
        ASSERT_TRUE(Press(GUI::KeyC::Select(lValue)));
        // Function keys count from zero, so 0 is F1.
        PressF(0);
    }
};

TEST_F(ChoicesTest, WithoutSetsOnlyMoreSetsAndTheEndAreChosen)
{
    m_poModel->SetPointGroupName(StringC(L"North"));
    auto* poCalc = Start(new Calc(m_poModel));
    EXPECT_EQ(Choice::DS_MeasureMoreSets, Shown(*poCalc));
    EXPECT_EQ("Sets North", poCalc->GetActiveDialog()->GetTitle().ToUtf8());
    EXPECT_EQ("", Info(*poCalc));
    // Both choices need sets. Neither opens its child controller, and the page stays, so the loop
    // can choose again.
    for (const long lChoice : {Choice::DS_ViewManageResults, Choice::DS_ComputePoints})
    {
        Choose(lChoice);
        // Choices and child controllers have separate ids, so the refused choice is translated
        // into the child it would have opened.
        EXPECT_EQ(nullptr, poCalc->GetController(lChoice == Choice::DS_ComputePoints ? Calc::CTL_ComputePoints
                                                                                      : Calc::CTL_ManageResults));
    }
    Choose(Choice::DS_MeasureMoreSets);
    // Comparing the whole list also proves that the two refused choices left no exit code behind.
    EXPECT_EQ(std::vector<long>{100}, m_poApplication->m_vlExitCodes);
}

TEST_F(ChoicesTest, TheEndClosesTheApplicationFirst)
{
    Start(new Calc(m_poModel));
    Choose(Choice::DS_Exit);
    EXPECT_EQ(std::vector<long>{GUI::EC_KEY_QUIT}, m_vlClosedWith);
}

TEST_F(ChoicesTest, TheResultsAreComputedAndAfterThemThePointsAndThenTheEndAreOffered)
{
    Measure();
    // A mean of -1.0 serves as a marker: if it is gone once the results are open, the means were
    // computed on the way.
    m_poModel->GetTarget(1)->m_dAvgHorizAngle = -1.0;
    auto* poCalc = Start(new Calc(m_poModel));
    EXPECT_EQ("3 sets measured.", Info(*poCalc));
    EXPECT_EQ("Results of the sets", poCalc->GetActiveDialog()->GetTitle().ToUtf8());
    Choose(Choice::DS_ViewManageResults);
    ASSERT_NE(nullptr, poCalc->GetController(Calc::CTL_ManageResults));
    EXPECT_NE(-1.0, m_poModel->GetTarget(1)->m_dAvgHorizAngle) << "computed before the results open";
    // The use flags were saved: a change in the results is given back when not stored.
    ASSERT_TRUE(m_poModel->SetAngleUse(false, SOA::LIST_Set, 2));
    // A box raised while the results are left is answered with F1, so Esc can run through to the
    // end.
    GUI::AppManagerC::Instance().SetModalAnswer([](const GUI::MessageDialogC&) { return GUI::KeyC::Function(0); });
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    EXPECT_TRUE(m_poModel->GetAngleUse(SOA::LIST_Set, 2));
    EXPECT_EQ(nullptr, poCalc->GetController(Calc::CTL_ManageResults));
    EXPECT_EQ(Choice::DS_ComputePoints, Shown(*poCalc));
    // F1 without a selection key before it takes the choice the page has moved on to by itself.
    PressF(0);
    ASSERT_NE(nullptr, poCalc->GetController(Calc::CTL_ComputePoints));
    Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc));
    // Esc left the point computation without storing, and the choice still moves on to the end.
    EXPECT_EQ(Choice::DS_Exit, Shown(*poCalc));
}

TEST_F(ChoicesTest, WithoutTheIncompleteSetsTheLineCountsTheCompleteOnes)
{
    Measure();
    m_poModel->SetCalcMode(3);
    // Targets are numbered from 1 but their measurements from 0: index 2 is the third set. One
    // missing sight makes that set incomplete, so 2 of the 3 sets are counted.
    m_poModel->GetTarget(3)->m_vecMeasurements[2].m_bMeasured = false;
    auto* poCalc = Start(new Calc(m_poModel));
    EXPECT_EQ("2 sets measured.", Info(*poCalc));
}

TEST_F(ChoicesTest, TheRemeasureChoiceEndsWithWhatWasChosen)
{
    const struct
    {
        long lChoice;
        long lExitCode;
    } aCases[] = {{1, 100}, {2, 1}, {3, 101}, {4, 101}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lChoice);
        // Each case gets a fresh fixture. Otherwise the exit codes would pile up, and the third
        // case would find 100, 1, 101 instead of 101 alone. TearDown goes first because the
        // framework has already called SetUp once.
        TearDown();
        SetUp();
        Measure();
        auto* poChoice = Start(new SOA::RemeasureControllerC(m_poModel));
        EXPECT_EQ(1, Shown(*poChoice));
        Choose(oCase.lChoice);
        EXPECT_EQ(std::vector<long>{oCase.lExitCode}, m_poApplication->m_vlExitCodes);
        EXPECT_TRUE(m_vstrBoxes.empty());
    }
}

TEST_F(ChoicesTest, NothingIsComputedWithoutWhenNothingWouldRemain)
{
    Measure();
    // Every target misses its observation in one set, every set one target.
    for (unsigned short t = 1; t <= 3; ++t)
    {
        // Target 1 misses set 1, target 2 set 2, target 3 set 3. Six of the nine sights remain,
        // yet no row and no column of them is whole.
        m_poModel->GetTarget(t)->m_vecMeasurements[t - 1].m_bMeasured = false;
    }
    ASSERT_EQ(0, m_poModel->GetCompleteTargetCount());
    ASSERT_EQ(0, m_poModel->GetCompleteSetCount());
    Start(new SOA::RemeasureControllerC(m_poModel));
    for (const long lChoice : {3L, 4L})
    {
        // The refusal leaves the page open, so the second choice can be tried on the same
        // controller.
        Choose(lChoice);
    }
    EXPECT_EQ(2u, m_vstrBoxes.size());
    EXPECT_EQ("5909 No target or set is complete: nothing would remain to compute.", m_vstrBoxes.front());
    EXPECT_TRUE(m_poApplication->m_vlExitCodes.empty());
    // The refused choices must not have switched the calculation mode, which would lower these
    // counts.
    EXPECT_EQ(3, m_poModel->GetTargetCount());
    EXPECT_EQ(3, m_poModel->GetSetCount());
}

TEST_F(ChoicesTest, ComputingWithoutTheIncompleteTargetsLeavesThemOut)
{
    Measure();
    m_poModel->GetTarget(2)->m_vecMeasurements[1].m_bMeasured = false;
    Start(new SOA::RemeasureControllerC(m_poModel));
    Choose(3);
    EXPECT_EQ(std::vector<long>{101}, m_poApplication->m_vlExitCodes);
    EXPECT_EQ(2u, m_poModel->GetCalcMode());
    // The count follows the calculation mode: three targets were measured, and target 2 drops out
    // for its one missing sight.
    EXPECT_EQ(2, m_poModel->GetTargetCount());
}
} // namespace

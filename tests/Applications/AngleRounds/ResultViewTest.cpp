// The result view and the measured summary on a measured series: the rows of every view
// with the cases where values are missing, the switching of sets and targets with its
// refusals, the per-target view of a set, and the searches of the lists.
#include "ResultPagesSupport.h"
#include "SOA_MeasuredSummaryControllerC.h"
#include "SOA_MeasuredSummaryTableDialogC.h"
#include "SOA_MeasureSummaryDynList.h"
#include "SOA_ResultDynList.h"
#include "SOA_ResultListIteratorC.h"
#include "SOA_ViewResultControllerC.h"
#include "SOA_ViewResultDialogC.h"

using namespace SetsSupport;
using Dlg = SOA::ViewResultDialogC;

namespace
{
using ResultViewTest = ResultPages::ResultPagesTest;

TEST_F(ResultViewTest, TheSetsViewShowsEachSetsSumsAndItsUse)
{
    Measure();
    ASSERT_TRUE(m_poModel->SetAngleUse(false, SOA::LIST_Set, 2));
    ASSERT_TRUE(m_poModel->Calculate(SOA::CALC_Angle));
    // The set is removed after the calculation, so the table has to hide its sums by the set's
    // state and not for want of a value.
    ASSERT_TRUE(m_poModel->SetRemoved(true, SOA::LIST_Set, 3));
    StartView(0);
    ASSERT_NE(nullptr, Table());
    ASSERT_EQ(3u, Table()->GetRowCount());
    double dSum = 0.0;
    ASSERT_TRUE(m_poModel->GetSetResidualStat(dSum, SOA::OBS_HorizAngle, 1));
    EXPECT_EQ("1|Yes|" + Angle(dSum), Row(0, {Dlg::COL_SetNumber, Dlg::COL_Use, Dlg::COL_SumHzResidual}));
    // A set switched off still shows its use as "No" but no sums; a removed one shows no use
    // either.
    EXPECT_EQ("2|No|-----|-----", Row(1, {Dlg::COL_SetNumber, Dlg::COL_Use, Dlg::COL_SumHzResidual, Dlg::COL_SumVResidual}));
    EXPECT_EQ("3|-----|-----|-----", Row(2, {Dlg::COL_SetNumber, Dlg::COL_Use, Dlg::COL_SumHzResidual, Dlg::COL_SumVResidual}));
    EXPECT_EQ("Angle results by set", m_poApplication->GetActiveController()->GetActiveDialog()->GetTitle().ToUtf8());

    // The removed set: neither F3 nor F4 acts on it.
    ASSERT_TRUE(Press(GUI::KeyC::Select(2)));
    // Rows count from zero and sets from one, so selecting row 2 makes set 3 the current one.
    EXPECT_EQ(3, m_poModel->GetCurrentSet());
    PressF(3);
    PressF(2);
    EXPECT_EQ(0u, m_poModel->GetViewMode());
    EXPECT_FALSE(m_poModel->GetAngleUse(SOA::LIST_Set, 2));
    // The switched-off set goes on again and the sums are computed at once.
    ASSERT_TRUE(Press(GUI::KeyC::Select(1)));
    PressF(3);
    EXPECT_TRUE(m_poModel->GetAngleUse(SOA::LIST_Set, 2));
    EXPECT_EQ("Yes", Cell(Dlg::COL_Use, 1));
    // No Calculate is called here: the key press itself has to bring the sums back.
    EXPECT_NE("-----", Cell(Dlg::COL_SumHzResidual, 1));
    EXPECT_TRUE(m_vstrBoxes.empty());
}

TEST_F(ResultViewTest, TheLastSetOrTargetInUseIsNotSwitchedOff)
{
    Measure(SOA::MM_A1A2B1B2, 2);
    ASSERT_TRUE(m_poModel->SetAngleUse(false, SOA::LIST_Set, 2));
    StartView(0);
    // Set 1 is the only one left in use, so the key must be refused with a box and the use left
    // unchanged.
    PressF(3);
    ASSERT_EQ(1u, m_vstrBoxes.size());
    EXPECT_EQ("5909 At least one of the sets stays in use: the last sets in use cannot be switched off.",
              m_vstrBoxes.front());
    EXPECT_TRUE(m_poModel->GetAngleUse(SOA::LIST_Set, 1));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ResultViewTest, TheTargetsOfASetShowResidualsAveragesAndValuesAndGoBackToTheSets)
{
    Measure();
    StartView(0);
    ASSERT_TRUE(Press(GUI::KeyC::Select(1)));
    PressF(2);
    ASSERT_EQ(1u, m_poModel->GetViewMode());
    // The targets view is a controller opened on top of the sets view, hence the two steps down.
    EXPECT_EQ("Set 2", m_poApplication->GetActiveController()->GetActiveController()->GetActiveDialog()->GetTitle().ToUtf8());
    ASSERT_EQ(3u, Table()->GetRowCount());
    double dAvg = -1.0;
    double dValue = -1.0;
    double dRef = -1.0;
    ASSERT_TRUE(m_poModel->GetAvg(dAvg, SOA::OBS_HorizAngle, 3));
    ASSERT_TRUE(m_poModel->GetHorizAngle(dValue, 3, 2));
    ASSERT_TRUE(m_poModel->GetSetReference(dRef, 2));
    // The residual is the average minus the reduced direction. Adding PI before AdjustAngle and
    // subtracting it afterwards centres the result on zero. In set 2 both are about 0.6004, and a
    // tiny negative rest would otherwise appear as nearly a full turn.
    EXPECT_EQ("T3|Yes|" + Angle(MAT::AdjustAngle(dAvg - (dValue - dRef) + PI) - PI) + "|" + Angle(dAvg) + "|" + Angle(dValue),
              Row(2, {Dlg::COL_TargetId, Dlg::COL_Use, Dlg::COL_HzResidual, Dlg::COL_HzAvg, Dlg::COL_HzMean}));
    // Target 2 off: its row shows no values, and the means are computed without it.
    ASSERT_TRUE(Press(GUI::KeyC::Select(1)));
    // In this view the key acts on the selected target, not on the set, and the row is filled anew
    // at once.
    PressF(3);
    EXPECT_EQ("T2|No|-----|-----|-----", Row(1, {Dlg::COL_TargetId, Dlg::COL_Use, Dlg::COL_HzResidual, Dlg::COL_HzAvg,
                                                  Dlg::COL_VMean}));
    // The column sets are switched by the surveyor.
    EXPECT_EQ(0, Table()->GetConfig());
    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)));
    EXPECT_EQ(1, Table()->GetConfig());
    PressF(0);
    EXPECT_EQ(0u, m_poModel->GetViewMode()) << "back to the sets";
    // Going back does not undo the choice made in the targets view.
    EXPECT_FALSE(m_poModel->GetAngleUse(SOA::LIST_Target, 2));
    ASSERT_EQ(3u, Table()->GetRowCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ResultViewTest, AResidualNearAFullTurnIsNormalisedAndAVerticalOneIsNot)
{
    Measure();
    SOA::TargetS& oTarget = *m_poModel->GetTarget(2);
    // The averages and readings are written straight into the model. No calculation may follow
    // before the view is read, as it would replace them.
    oTarget.m_dAvgHorizAngle = 0.1;
    oTarget.m_dAvgVertAngle = 1.5;
    double dRef = -1.0;
    ASSERT_TRUE(m_poModel->GetSetReference(dRef, 1));
    // The set's reference is added, so that the direction reduced by it is exactly 6.183, just
    // short of a full turn.
    oTarget.m_vecMeasurements[0].m_dHorizAngle = MAT::AdjustAngle(dRef + 6.183);
    oTarget.m_vecMeasurements[0].m_dVertAngle = 1.6;
    m_poModel->GetTarget(3)->m_dAvgHorizAngle = 0.0;
    m_poModel->GetTarget(1)->m_dAvgHorizAngle = -1.0;
    // Mode 1 shows the targets of the current set, which has to be chosen by hand when the view is
    // opened without passing through the sets.
    ASSERT_TRUE(m_poModel->SetCurrentSet(1));
    StartView(1);
    // 0.1 - 6.183 = -6.083, which a full turn brings to about 0.2002.
    EXPECT_EQ(Angle(0.1 - 6.183 + 2.0 * PI), Cell(Dlg::COL_HzResidual, 1));
    // The vertical residual 1.5 - 1.6 = -0.1 stays negative.
    EXPECT_EQ(Angle(-0.1), Cell(Dlg::COL_VResidual, 1));
    EXPECT_EQ(Angle(0.0), Cell(Dlg::COL_HzAvg, 2)) << "an average of 0 is a value";
    // A negative average means that there is none, so neither it nor a residual from it is shown.
    EXPECT_EQ("-----", Cell(Dlg::COL_HzAvg, 0));
    EXPECT_EQ("-----", Cell(Dlg::COL_HzResidual, 0));
}

TEST_F(ResultViewTest, TheDistanceSetsShowTheirLargestResidualAndFaceOneHasNoTargetsOfASet)
{
    Measure();
    ASSERT_TRUE(m_poModel->SetDistUse(false, SOA::LIST_Set, 3));
    ASSERT_TRUE(m_poModel->Calculate(SOA::CALC_Distance));
    auto* poView = StartView(2);
    double dMax = 0.0;
    ASSERT_TRUE(m_poModel->GetSetMaxResidual(dMax, 1));
    EXPECT_EQ("1|" + Dist(dMax) + "|Yes", Row(0, {Dlg::COL_SetNumber, Dlg::COL_DistResidual, Dlg::COL_Use}));
    EXPECT_EQ("3|-----|No", Row(2, {Dlg::COL_SetNumber, Dlg::COL_DistResidual, Dlg::COL_Use}));
    EXPECT_EQ("Max. res. SD", Table()->GetColTitle(Dlg::COL_DistResidual).ToUtf8());
    PressF(2);
    // The distance views form a pair like the angle views: F3 leads from mode 2 to 3, and F1 leads
    // back.
    EXPECT_EQ(3u, m_poModel->GetViewMode()) << "the targets of set 1";
    PressF(0);
    EXPECT_EQ(2u, m_poModel->GetViewMode());
    (void)poView;
    // With the face-one method the targets of a set are not offered.
    m_poConfig->m_eMeasMethod = SOA::MM_A1B1C1D1;
    PressF(2);
    EXPECT_EQ(2u, m_poModel->GetViewMode());
    EXPECT_EQ(nullptr, m_poApplication->GetActiveController()->GetActiveController());
}

TEST_F(ResultViewTest, TheDistancesOfATargetShowWhereTheSetHasNone)
{
    Measure();
    // Measurements count from zero, so index 1 is set 2, the set chosen below. The flag and the
    // distance are both cleared to describe a missing distance.
    m_poModel->GetTarget(1)->m_vecMeasurements[1].m_bHasDist = false;
    m_poModel->GetTarget(1)->m_vecMeasurements[1].m_dSlopeDist = -1.0;
    ASSERT_TRUE(m_poModel->Calculate(SOA::CALC_Distance));
    ASSERT_TRUE(m_poModel->SetCurrentSet(2));
    StartView(3);
    // The use reads "No" although nobody switched the target off: without a distance in this set
    // there is nothing to use.
    EXPECT_EQ("T1|No|-----|-----|-----", Row(0, {Dlg::COL_TargetId, Dlg::COL_Use, Dlg::COL_DistResidual, Dlg::COL_DistAvg,
                                                  Dlg::COL_DistMean}));
    double dAvg = -1.0;
    ASSERT_TRUE(m_poModel->GetAvg(dAvg, SOA::OBS_SlopeDist, 2));
    // Target 2 has 100.001, 100.002 and 100.003 m, so the average equals the value of set 2 and
    // the residual is zero but for rounding.
    EXPECT_EQ("T2|Yes|" + Dist(dAvg - 100.002) + "|" + Dist(dAvg) + "|" + Dist(100.002),
              Row(1, {Dlg::COL_TargetId, Dlg::COL_Use, Dlg::COL_DistResidual, Dlg::COL_DistAvg, Dlg::COL_DistMean}));
    // A target measured without distances is refused with its warning.
    m_poModel->GetTarget(3)->m_bMeasureDist = false;
    // Row 2 is target 3, whose distances have just been taken away; the key has to answer with the
    // warning.
    ASSERT_TRUE(Press(GUI::KeyC::Select(2)));
    PressF(3);
    ASSERT_EQ(1u, m_vstrBoxes.size());
    EXPECT_EQ("5905 This target was measured without distances.", m_vstrBoxes.front());
}

TEST_F(ResultViewTest, KeysFollowTheViewAndTheFaceOneMethodHasNoTargetsView)
{
    Measure(SOA::MM_A1B1C1D1, 2);
    auto* poView = StartView(4);
    GUI::FKeyDef oKey;
    EXPECT_TRUE(poView->GetFunctionKey(GUI::FKEY_F1, oKey));
    // The lookup itself fails for these two keys; they are not merely shown disabled.
    EXPECT_FALSE(poView->GetFunctionKey(GUI::FKEY_F3, oKey));
    EXPECT_FALSE(poView->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_EQ("Deviations by target", poView->GetActiveDialog()->GetTitle().ToUtf8());
    double dStdDev = -1.0;
    ASSERT_TRUE(m_poModel->GetTargetStdDev(dStdDev, SOA::OBS_HorizAngle, 1));
    EXPECT_EQ("T1|" + Angle(dStdDev), Row(0, {Dlg::COL_TargetId, Dlg::COL_StdDevHz}));
    PressF(0);
    // This view was started directly, so F1 closes it and its exit code reaches the holder
    // application.
    EXPECT_EQ(std::vector<long>{1}, m_poApplication->m_vlExitCodes);
}

TEST_F(ResultViewTest, SetsAreFoundByTheBeginningOfTheirNumberAndTargetsByTheirId)
{
    // Twelve sets make "1" the beginning of 1, 10, 11 and 12, so the first match can be told from
    // the others.
    MeasureSets(*m_poModel, *m_poConfig, SOA::MM_A1B1C1D1, 2, 12, [](unsigned short t, unsigned short s) {
        return SightS{0.3 * t + 0.0001 * s, 1.5};
    });
    SOA::ResultListIteratorC oIterator(m_poModel);
    m_poModel->SetViewMode(0);
    // Starts away from set 1, so that finding it is a visible move.
    ASSERT_TRUE(m_poModel->SetCurrentSet(5));
    EXPECT_TRUE(oIterator.Search(StringC(L"1"), true));
    EXPECT_EQ(1, m_poModel->GetCurrentSet());
    // With false as second argument the whole text has to match, with true its beginning is
    // enough.
    EXPECT_TRUE(oIterator.Search(StringC(L"12"), false));
    EXPECT_EQ(12, m_poModel->GetCurrentSet());
    // The number is compared as text, so "01" does not find set 1. A search without a match leaves
    // the current set alone.
    EXPECT_FALSE(oIterator.Search(StringC(L"01"), false));
    EXPECT_EQ(12, m_poModel->GetCurrentSet());
    EXPECT_EQ("12", oIterator.GetElementStr().ToUtf8());
    m_poModel->SetViewMode(1);
    // In this mode the same search goes through the targets, and upper and lower case are treated
    // alike.
    EXPECT_TRUE(oIterator.Search(StringC(L"t2"), false));
    EXPECT_EQ(2, m_poModel->GetCurrentTarget());
    EXPECT_FALSE(oIterator.Search(StringC(L"T"), false));
    EXPECT_TRUE(oIterator.Search(StringC(L"t"), true));
    EXPECT_EQ(1, m_poModel->GetCurrentTarget());
    EXPECT_EQ(2, oIterator.GetItemCount());
}

TEST_F(ResultViewTest, AModelWithoutSetsListsNothing)
{
    SOA::ResultListIteratorC oIterator(m_poModel);
    m_poModel->SetViewMode(0);
    EXPECT_TRUE(oIterator.IsEmpty());
    // An empty list is also at its last element, so a walk that stops there ends at once.
    EXPECT_TRUE(oIterator.IsAtLast());
    EXPECT_EQ(StringC(), oIterator.GetElementStr());
    // A mode the list does not know is treated as empty too, but it raises an assertion; the count
    // of 1 shows that the empty model in mode 0 raised none.
    m_poModel->SetViewMode(8);
    EXPECT_TRUE(oIterator.IsEmpty());
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(ResultViewTest, TheSummaryCountsMeasuredAndTolerableSetsPerTarget)
{
    MeasureSets(*m_poModel, *m_poConfig, SOA::MM_A1B1C1D1, 2, 2, [](unsigned short t, unsigned short s) {
        return SightS{0.3 * t + 0.0001 * s, 1.5};
    });
    // A third set begun: target 1 measured in it, target 2 not yet; target 2 out of
    // tolerance in set 1.
    m_poModel->SetSetsToMeasure(3);
    ASSERT_TRUE(m_poModel->AddSet());
    const SOA::NextTargetS& oNext = m_poModel->GetNextTarget();
    ASSERT_EQ(1, oNext.m_unTargetNumber);
    // The face is taken from the model's own next target, so the record fits the sight it expects.
    ASSERT_TRUE(m_poModel->AddMeasurement(RecordInFace(0.3, 1.5, oNext.m_eFace), true));
    m_poModel->GetTarget(2)->m_vecMeasurements[0].m_bInTolerance = false;
    m_poModel->SetViewMode(6);
    auto* poSummary = Start(new SOA::MeasuredSummaryControllerC(m_poModel));
    ASSERT_NE(nullptr, Table());
    using Sum = SOA::MeasuredSummaryTableDialogC;
    // Target 1 has been measured in all three sets, but the third is not complete until target 2
    // is measured in it as well, hence 2/3.
    EXPECT_EQ("T1|3/3|3/3|2/3", Row(0, {Sum::C_Point, Sum::C_MeasuredSets, Sum::C_WithinTol, Sum::C_CompletedSets}));
    // Target 2 lacks the third set, and of its two measurements the one in set 1 is out of
    // tolerance, which leaves 1.
    EXPECT_EQ("T2|2/3|1/3|2/3", Row(1, {Sum::C_Point, Sum::C_MeasuredSets, Sum::C_WithinTol, Sum::C_CompletedSets}));
    EXPECT_EQ("Measured sets", poSummary->GetTitle().ToUtf8());
    PressF(0);
    EXPECT_EQ(std::vector<long>{1}, m_poApplication->m_vlExitCodes);
}

TEST_F(ResultViewTest, ASummaryWithoutSetsWritesNoRowContent)
{
    // The target being learned has an id but no set has been measured, so there is a name that
    // could wrongly be written into the row.
    m_poModel->GetLearningTarget().m_strPointId = StringC(L"T1");
    m_poModel->SetViewMode(6);
    SOA::MeasureSummaryDynList oList(m_poModel);
    // The list is used without a dialog, so the column and the row are added by hand, and the list
    // itself serves as the table to fill.
    oList.AddCol(StringC(L"Point"), 0);
    oList.AddRow(0);
    oList.Refresh(false);
    EXPECT_FALSE(oList.FillRow(0, oList));
    EXPECT_EQ(StringC(), oList.GetCellText(0, 0));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

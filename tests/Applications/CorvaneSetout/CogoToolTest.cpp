// The COGO tool's frame, job selection and input: the warnings before it starts, the job
// remembered per application type, the use marks and the coordinate check before CALC.
#include "../CorvaneRoad/JobFixture.h"

#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "CVT/ConverterC.h"
#include "Common/ConfigSetArchiveC.h"
#include "CV_AlignmentInfoModel.h"
#include "CV_CogoAlignmentInfoPointsDialog.h"
#include "CV_CogoAlignmentInfoTabController.h"
#include "CV_CogoJobSelectionController.h"
#include "CV_CogoJobSelectionModel.h"
#include "CV_CogoRoadRailController.h"
#include "CV_CogoRoadRailDlg.h"
#include "CV_CogoUtils.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_PointInfo.h"
#include "SensorData/PositionC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using RoadTest::ConfigItemScopeC;

// An add-on's method whose utilities ask for the warning before the tool starts.
class WarningUtilsC : public CV::CogoUtilsC
{
public:
    bool IsCogoWarningNeeded() override { return true; }
};
class WarningMethodC : public RoadTest::StepMethodC
{
public:
    using StepMethodC::StepMethodC;
    // The inherited constructor lets the test choose the method's id. Only the utilities differ
    // from the plain step method, so a warning box can come from nowhere but IsCogoWarningNeeded.
    CV::CogoUtilsC* CreateCogoUtils() override { return new WarningUtilsC(); }
};

class CogoToolTest : public RoadTest::JobFixture
{
protected:
    // Points get the same east and north, so only height and coordinate kind can make one convert
    // and another fail. The kind is 0 unless a test asks for another.
    ODM::DbObjectC AddPoint(ODM::DbDatabaseC& oJob, const wchar_t* pszId, double dHeight, short nCoordKind = 0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = 10.0;
        oPoint.m_dNorth = 20.0;
        oPoint.m_dHeight = dHeight;
        oPoint.m_nCoordSystemKind = nCoordKind;
        return oJob.StorePoint(oPoint);
    }
    // Reads the marks in the job's order through an iterator of its own, so the position of the
    // model's point list does not move. The count is asked first because the loop body reads a
    // point before it advances; an empty job gives an empty vector.
    static std::vector<bool> Marks(ODM::DbDatabaseC& oJob)
    {
        std::vector<bool> vecMarks;
        ABL::PointListIteratorC oWalk(&oJob);
        for (bool bMore = oWalk.GetItemCount() > 0; bMore; bMore = oWalk.Advance())
        {
            vecMarks.push_back(CV::AlignmentInfoModelC::IsUsed(oWalk.GetCurrentPointRef()));
        }
        return vecMarks;
    }
    // A second configuration of its own type, made the active one.
    CorvaneTest::FakeConfigC* UseConfig(long lApplType)
    {
        // The container takes the configuration in, and the pointer returned is for setting values
        // in a test. It must not be used after DropConfig has had the container destroy that type.
        auto* poConfig = new CorvaneTest::FakeConfigC(lApplType);
        EXPECT_TRUE(Container()->AddConfig(poConfig));
        EXPECT_TRUE(Container()->SetActiveConfig(lApplType));
        return poConfig;
    }
    void DropConfig(long lApplType)
    {
        // The fixture's own type is made active first, so the configuration destroyed next is not
        // the active one.
        ASSERT_TRUE(Container()->SetActiveConfig(TEST_APPL_TYPE));
        Container()->DestroyConfig(lApplType);
    }
};

TEST_F(CogoToolTest, CogoRoadAndCogoRailAreCommandsOfThisBuild)
{
    for (const long lCommand : {5015L, 5091L})
    {
        ABL::CommandFactoryI* poFactory = CV::FindExtrasFactory(lCommand);
        ASSERT_NE(nullptr, poFactory) << lCommand;
        EXPECT_EQ(lCommand, poFactory->GetCommandId());
        EXPECT_TRUE(poFactory->IsAvailable()) << lCommand;
    }
}

TEST_F(CogoToolTest, TheFrameWarnsOfAShiftedOrScaledDesign)
{
    ASSERT_TRUE(Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    // The factor is compared with a tolerance: 5e-11 away from 1 on either side counts as
    // unscaled, 1e-7 away warns. The last two cases keep the factor at exactly 1, so each shift
    // has to raise the warning alone.
    const struct
    {
        double dFactor;
        bool bShiftHoriz;
        bool bShiftVert;
        bool bWarn;
    } aCases[] = {
        {1.0, false, false, false},         {1.00000000005, false, false, false}, {0.99999999995, false, false, false},
        {1.0000001, false, false, true},    {0.9999999, false, false, true},      {1.0, true, false, true},
        {1.0, false, true, true},
    };
    for (const auto& o : aCases)
    {
        // The scale factor is switched on in every case, so the result depends on its value and
        // not on the switch.
        ConfigItemScopeC<bool> oApply(RoadConfig(), CV::RoadConfigModelC::MI_bApplyScaleFactor, true);
        ConfigItemScopeC<double> oFactor(RoadConfig(), CV::RoadConfigModelC::MI_dScaleFactor, o.dFactor);
        ObjectWizard()->SetApplyShiftHoriz(o.bShiftHoriz);
        ObjectWizard()->SetApplyShiftVert(o.bShiftVert);
        EXPECT_EQ(o.bWarn, CV::CogoRoadRailControllerC::IsDesignShiftedOrScaled())
            << o.dFactor << " " << o.bShiftHoriz << o.bShiftVert;
    }
    // The last case leaves the vertical shift on. The shifts live in the object wizard, not in a
    // scope object like the two configuration items, so they are put back by hand.
    ObjectWizard()->SetApplyShiftHoriz(false);
    ObjectWizard()->SetApplyShiftVert(false);
}

TEST_F(CogoToolTest, TheFramesOneFunctionIsPicturedForRoadOrRail)
{
    for (const auto& [lApplType, lFirst, lSecond] :
         std::vector<std::tuple<long, long, long>>{{10130, 1011, 1010}, {12050, 1006, 1005}})
    {
        // The type the fixture set up is already active; only another type needs a configuration
        // added, which also makes it the active one.
        if (lApplType != TEST_APPL_TYPE)
        {
            UseConfig(lApplType);
        }
        // The dialog is built anew after the switch of type, so nothing it took from the earlier
        // configuration can decide the pictures.
        CV::CogoRoadRailDlgC oDialog;
        long lBitmap = 0;
        long lFurther = 0;
        ASSERT_TRUE(oDialog.GetEntryPicture(CV::CogoRoadRailDlgC::ENTRY_ALIGNMENT_INFO, lBitmap, lFurther));
        EXPECT_EQ(lFirst, lBitmap) << lApplType;
        EXPECT_EQ(lSecond, lFurther) << lApplType;
    }
    DropConfig(12050);
}

TEST_F(CogoToolTest, TheJobChosenIsRememberedInItsVersionPerApplicationType)
{
    // An archive of version 1 is not read; the next continue writes version 2.
    {
        // The inner block ends the archive's life before the selection controller is built. The
        // name expected after construction is still "Before", so "Old" was not taken over from
        // version 1.
        ConfigSetArchiveC oOld(TEST_APPL_TYPE, 29, ConfigSetArchiveC::MODE_Write);
        oOld.SetVersionNumber(1);
        // Name first, then device, then the store; the chain stops at the first write that fails.
        ASSERT_TRUE(oOld.WriteString(StringC(L"Old")) && oOld.WriteShort(ODM::DEV_LocalMemory) && oOld.Store());
    }
    m_poConfig->m_oJobConfig.SetJobName(StringC(L"Before"));
    CV::CogoJobSelectionControllerC oSelection;
    EXPECT_EQ(StringC(L"Before"), m_poConfig->m_oJobConfig.GetJobInfo().GetJobName());
    CV::CogoJobDetailsC oDetails;
    ASSERT_TRUE(oSelection.GetJobDetails(oDetails));
    auto* poModel = dynamic_cast<CV::CogoJobSelectionModelC*>(oSelection.GetModel());
    ASSERT_NE(nullptr, poModel);
    // The choice is put straight into the model. Storing and loading then has to carry it into the
    // active configuration, whose name changes from "Before" to "Pts".
    poModel->m_strJobName = StringC(L"Pts");
    poModel->m_nDevice = ODM::DEV_LocalMemory;
    ASSERT_TRUE(oSelection.StoreCfgSetData());
    ASSERT_TRUE(oSelection.LoadCfgSetData());
    EXPECT_EQ(StringC(L"Pts"), m_poConfig->m_oJobConfig.GetJobInfo().GetJobName());
    // The rail configuration keeps its own.
    CorvaneTest::FakeConfigC* poRail = UseConfig(12050);
    poRail->m_oJobConfig.SetJobName(StringC(L"Rail"));
    // The count is taken just before the load and compared as a difference, so earlier reports do
    // not matter. The load must answer false, report nothing and leave the name "Rail" alone.
    const unsigned long ulReports = UTL::GetAssertionCount();
    EXPECT_FALSE(oSelection.LoadCfgSetData());
    EXPECT_EQ(ulReports, UTL::GetAssertionCount()) << "no archive of its own is no fault";
    EXPECT_EQ(StringC(L"Rail"), poRail->m_oJobConfig.GetJobInfo().GetJobName());
    DropConfig(12050);
}

TEST_F(CogoToolTest, MarksAreSetForAllAndPointsThatDoNotConvertLoseTheirs)
{
    ODM::DbDatabaseC& oJob = CreateJob(L"Pts");
    AddPoint(oJob, L"A", 100.0);
    // A geodetic position without a coordinate system to turn it into the grid.
    AddPoint(oJob, L"B", 100.0, SensorData::PositionC::CK_Geodetic);
    // Without a height the point still converts in plan, so it counts as good below and gets a
    // result.
    AddPoint(oJob, L"C", ODM::DB_UNDEFINED_DOUBLE);
    CV::CogoAlignmentInfoTabControllerC oInput;
    oInput.OpenJob(ODM::DEV_LocalMemory, StringC(L"Pts"));
    CV::AlignmentInfoModelC* poModel = oInput.GetAlignmentInfoModel();
    ASSERT_NE(nullptr, poModel);
    CV::CogoAlignmentInfoPointsDialogC oPoints(poModel);
    oPoints.BindToJob();
    EXPECT_EQ(0, oInput.CheckUsedPoints().lGood + oInput.CheckUsedPoints().lFailed) << "nothing marked";

    oInput.SetUseForAllPoints(true);
    EXPECT_EQ((std::vector<bool>{true, true, true}), Marks(*poModel->GetJobDatabase()));
    // The repeated call shows that the marks are set and not flipped: a toggle would give three
    // times false here.
    oInput.SetUseForAllPoints(true);
    EXPECT_EQ((std::vector<bool>{true, true, true}), Marks(*poModel->GetJobDatabase()));
    // The check counts marked points and also takes the mark from those that fail, so it is called
    // once and its result kept. A second call would no longer find B: 2 good and 0 failed instead
    // of 2 and 1.
    const CV::CogoAlignmentInfoTabControllerC::UsedCountsS oCounts = oInput.CheckUsedPoints();
    EXPECT_EQ(2, oCounts.lGood);
    EXPECT_EQ(1, oCounts.lFailed);
    EXPECT_EQ((std::vector<bool>{true, false, true}), Marks(*poModel->GetJobDatabase()));

    // The results follow the job's order, the point without height among them.
    oInput.ComputePointInfos();
    // Three points but two results, since B lost its mark in the check. The count is asserted
    // before the results are read by index.
    ASSERT_EQ(2u, poModel->GetPointInfoCount());
    EXPECT_EQ(StringC(L"A"), poModel->GetPointInfo(0)->GetPointId());
    EXPECT_EQ(StringC(L"C"), poModel->GetPointInfo(1)->GetPointId());

    // USE flips the mark of the list's point; without a current point nothing changes.
    poModel->GetPointListIterator()->First();
    poModel->ToggleUseOfCurrentPoint();
    EXPECT_EQ((std::vector<bool>{false, false, true}), Marks(*poModel->GetJobDatabase()));
    poModel->SetPointListIterator(nullptr);
    poModel->ToggleUseOfCurrentPoint();
    EXPECT_EQ((std::vector<bool>{false, false, true}), Marks(*poModel->GetJobDatabase()));
}

TEST_F(CogoToolTest, AMethodsUtilitiesCanAskForTheWarningAndTheJobSelectionIsKept)
{
    // One frame serves both passes and the press after them; a new one each time could not show
    // that the job selection is kept.
    CV::CogoRoadRailControllerC oFrame;
    for (const bool bWarning : {false, true})
    {
        SCOPED_TRACE(bWarning);
        if (bWarning)
        {
            // The method with the warning comes in only for the second pass, so the first shows
            // that F1 raises no box by itself.
            m_poConfig->m_oMethods.AddSetoutMethod(new WarningMethodC(9));
            UseMethod(9);
        }
        m_vecBoxes.clear();
        oFrame.OnF1Pressed();
        ASSERT_EQ(bWarning ? 1u : 0u, m_vecBoxes.size());
        if (bWarning)
        {
            EXPECT_EQ(6752, m_vecBoxes[0].lNumber);
            // The expected text is fetched by its number and not written out here, so the test
            // does not depend on the wording.
            EXPECT_EQ(StringC(ODM::DbApplicationC::AT_Corvane, 1059).ToUtf8(), m_vecBoxes[0].strText);
        }
    }
    // The second F1 took the job selection made by the first.
    const GUI::ControllerC* poSelection = oFrame.GetController(2036);
    ASSERT_NE(nullptr, dynamic_cast<const CV::CogoJobSelectionControllerC*>(poSelection));
    oFrame.OnF1Pressed();
    EXPECT_EQ(poSelection, oFrame.GetController(2036));
    // The warning method is still active after the loop; method 1 is made active again before the
    // test ends.
    UseMethod(1);
}

// A job offered when the list was made can be gone by the continue (a card taken out):
// the surveyor is told and stays on the job selection instead of a points page without
// points.
TEST_F(CogoToolTest, AJobThatCannotBeOpenedIsToldAndTheJobSelectionStays)
{
    CreateJob(L"Pts");
    CV::CogoAlignmentInfoTabControllerC oInput;
    // A job is opened successfully first, so that the null database below proves the failed open
    // let go of "Pts" and did not simply find nothing to release.
    EXPECT_TRUE(oInput.OpenJob(ODM::DEV_LocalMemory, StringC(L"Pts")));
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    EXPECT_FALSE(oInput.OpenJob(ODM::DEV_LocalMemory, StringC(L"Gone")));
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "the job's error reaches the screen";
    EXPECT_EQ(nullptr, oInput.GetAlignmentInfoModel()->GetJobDatabase());

    CV::CogoRoadRailControllerC oFrame;
    oFrame.OnF1Pressed();
    auto* poSelection = dynamic_cast<CV::CogoJobSelectionControllerC*>(oFrame.GetController(2036));
    ASSERT_NE(nullptr, poSelection);
    auto* poModel = dynamic_cast<CV::CogoJobSelectionModelC*>(poSelection->GetModel());
    ASSERT_NE(nullptr, poModel);
    // The name goes directly into the model, standing for a choice that was valid when the list
    // was filled.
    poModel->m_strJobName = StringC(L"Gone");
    poModel->m_nDevice = ODM::DEV_LocalMemory;
    poSelection->OnF1Pressed();
    // The same starting count is used for both halves of the test: one report from the direct open
    // above, one from this continue.
    EXPECT_EQ(ulReports + 2, ABL::GetDbErrorReportCount());
    EXPECT_NE(2037, poSelection->GetActiveControllerId()) << "the points page is not opened";
}

TEST_F(CogoToolTest, StoredResultsCloseTheWholeToolOtherExitsLeaveItOpen)
{
    for (const long lExit : {1L, 2L})
    {
        // New controllers in each pass, so a closing state from exit code 1 could not be carried
        // into the check of exit code 2.
        CV::CogoRoadRailControllerC oFrame;
        oFrame.OnActiveControllerClosed(2036, lExit);
        EXPECT_FALSE(oFrame.IsClosing()) << lExit;
        CV::CogoJobSelectionControllerC oSelection;
        oSelection.OnActiveControllerClosed(2037, lExit);
        EXPECT_FALSE(oSelection.IsClosing()) << lExit;
    }
    // Exit code 1000 climbing through to the measuring screen: HostRoadCogoTest.
}
} // namespace

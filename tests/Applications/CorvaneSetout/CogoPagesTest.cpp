// The COGO input and result pages: the marks set up, shown on the map and taken from it,
// the result list, the point values in the lines of the method's information page, the
// plot and its chooser following each other, and the plot's centre command.
#include "../CorvaneRoad/JobFixture.h"

#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/PointListIteratorC.h"
#include "CV_AlignmentInfoModel.h"
#include "CV_CogoAlignmentCentreCommand.h"
#include "CV_CogoAlignmentInfoOutputTabController.h"
#include "CV_CogoAlignmentInfoPointsDialog.h"
#include "CV_CogoAlignmentInfoTabController.h"
#include "CV_CogoAlignmentResultsInfoDialog.h"
#include "CV_CogoAlignmentResultsPlotDialog.h"
#include "CV_CogoAlignmentResultsPointsDialog.h"
#include "CV_CogoMapLayers.h"
#include "CV_DbLineLayer.h"
#include "CV_InfoPageConfig.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "ABLMap/CadLayerC.h"
#include "CV_PointInfo.h"
#include "CV_SetoutMethod.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "SensorData/PositionC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The job holds three points, A, B and C, in a row at the northing 5. The marks are set and read
// through static functions on the point itself, not on a page, so the tests can change them from
// outside and see what the pages did to them.
class CogoPagesTest : public RoadTest::JobFixture
{
protected:
    void SetUp() override
    {
        // The base fixture must be set up before a job can be created in it.
        JobFixture::SetUp();
        m_poJob = &CreateJob(L"Pts");
        for (const auto& [pszId, dEast] : std::vector<std::pair<const wchar_t*, double>>{{L"A", 10.0}, {L"B", 20.0}, {L"C", 30.0}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(pszId);
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = 5.0;
            oPoint.m_dHeight = 100.0;
            m_poJob->StorePoint(oPoint);
        }
    }
    // Returns one flag per point in the order of the list, so {false, true, true} means that B and
    // C are marked.
    std::vector<bool> Marks() const
    {
        std::vector<bool> vecMarks;
        ABL::PointListIteratorC oWalk(m_poJob);
        // The current point is read before each advance, so an empty job must not enter the loop
        // at all.
        for (bool bMore = oWalk.GetItemCount() > 0; bMore; bMore = oWalk.Advance())
        {
            vecMarks.push_back(CV::AlignmentInfoModelC::IsUsed(oWalk.GetCurrentPointRef()));
        }
        return vecMarks;
    }
    void Mark(const wchar_t* pszId, bool bUse) { CV::AlignmentInfoModelC::SetUsed(m_poJob->FindPoint(StringC(pszId)), bUse); }

    ODM::DbDatabaseC* m_poJob = nullptr;
};

TEST_F(CogoPagesTest, TheInputStartsWithNothingChosenAndTheMapSelectionIsTheChoice)
{
    // Marked before the input exists, so that Setup has something to clear.
    Mark(L"B", true);
    CV::CogoAlignmentInfoTabControllerC oInput;
    oInput.OpenJob(ODM::DEV_LocalMemory, StringC(L"Pts"));
    oInput.Setup();
    EXPECT_EQ((std::vector<bool>{false, false, false}), Marks()) << "marks left from before are cleared";
    // Activated after Setup, and before the map is asked for its layers.
    oInput.OnControllerActivated();
    ABL::MapDialogC* poMap = oInput.GetMapDialog();
    ASSERT_NE(nullptr, poMap);
    // Without alignment and data job only the job's points are on the map.
    ASSERT_EQ(1u, poMap->GetLayerCount());
    GUI::LayerC* poPoints = poMap->GetLayer(1);
    ASSERT_NE(nullptr, dynamic_cast<ABL::DbPointLayerC*>(poPoints));
    EXPECT_EQ(4u, poMap->GetContextMenuItemCount());
    ASSERT_EQ(1u, poMap->GetToolbarManager()->GetToolCount());
    EXPECT_EQ(10, poMap->GetToolbarManager()->GetTool(0)->lPosition);

    // Marks to the map and back: exactly the selected points carry the mark.
    Mark(L"A", true);
    Mark(L"C", true);
    oInput.ShowUsedPointsInMap();
    ASSERT_EQ(2u, poPoints->GetSelection().GetItemCount());
    // The new selection covers the three changes: A loses its mark, B gains one and C keeps the
    // one it had.
    poPoints->GetSelection().Clear();
    poPoints->GetSelection().AddItem(
        GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(m_poJob->FindPoint(StringC(L"B")))));
    poPoints->GetSelection().AddItem(
        GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(m_poJob->FindPoint(StringC(L"C")))));
    oInput.ApplyMapSelectionToUse();
    EXPECT_EQ((std::vector<bool>{false, true, true}), Marks());
}

TEST_F(CogoPagesTest, BackFromTheResultsTheMarksStayAndTheListStartsAtTheFirstPoint)
{
    CV::CogoAlignmentInfoTabControllerC oInput;
    oInput.OpenJob(ODM::DEV_LocalMemory, StringC(L"Pts"));
    oInput.Setup();
    oInput.OnControllerActivated();
    // Marked after Setup, which would have cleared it.
    Mark(L"B", true);
    CV::AlignmentInfoModelC* poModel = oInput.GetAlignmentInfoModel();
    // The iterator is moved off the first point, otherwise the check that it starts there again
    // would hold without any reset.
    poModel->GetPointListIterator()->Advance();
    // The results page is added by hand under the id that CALC uses, so the way back can be tested
    // without a calculation.
    ASSERT_TRUE(oInput.AddController(2038, new CV::CogoAlignmentInfoOutputTabControllerC()));
    oInput.OnActiveControllerClosed(2038, 2);
    EXPECT_EQ(nullptr, oInput.GetController(2038)) << "made anew by the next CALC";
    EXPECT_TRUE(poModel->GetPointListIterator()->IsAtFirst());
    EXPECT_EQ((std::vector<bool>{false, true, false}), Marks());
    oInput.OnControllerActivated();
    EXPECT_EQ((std::vector<bool>{false, true, false}), Marks()) << "shown again, the points page keeps them";
    EXPECT_FALSE(oInput.IsClosing());
}

TEST_F(CogoPagesTest, CalcTellsHowManyPointsCannotBeConvertedAndGoesOnWithTheOthers)
{
    CV::CogoAlignmentInfoTabControllerC oInput;
    oInput.OpenJob(ODM::DEV_LocalMemory, StringC(L"Pts"));
    oInput.Setup();
    oInput.OnControllerActivated();
    ODM::DbPointS oGeodetic;
    oGeodetic.m_strId = StringC(L"G");
    oGeodetic.m_dEast = 0.15;
    oGeodetic.m_dNorth = 0.8;
    oGeodetic.m_nCoordSystemKind = SensorData::PositionC::CK_Geodetic;
    // Stored and marked after Setup for the same reason as before: Setup clears the marks.
    CV::AlignmentInfoModelC::SetUsed(m_poJob->StorePoint(oGeodetic), true);
    Mark(L"A", true);
    // The page was shown before G was stored and before the marks were set, so its controls are
    // brought up to date before CALC.
    oInput.GetPointsDialog()->UpdateCtrls();
    // Emptied so that the single box counted below is the one CALC shows.
    m_vecBoxes.clear();
    oInput.OnF1Pressed();
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6752, m_vecBoxes[0].lNumber);
    EXPECT_EQ("1 points cannot be converted to grid coordinates; they are no longer chosen.", m_vecBoxes[0].strText);
    // There are four points now, with G at the end. G has lost its mark, A has kept it, and so A
    // alone gets a result.
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Marks());
    ASSERT_EQ(1u, oInput.GetAlignmentInfoModel()->GetPointInfoCount());
    EXPECT_EQ(StringC(L"A"), oInput.GetAlignmentInfoModel()->GetPointInfo(0)->GetPointId());
    EXPECT_NE(nullptr, oInput.GetController(2038)) << "the results";
}

TEST_F(CogoPagesTest, TheTasksLineFromTheDataJobIsHighlightedOnTheDataJobsLayer)
{
    ODM::DbDatabaseC& oData = UseDataJob();
    const std::uint32_t ulLine = AddLine(oData, L"Kerb", 2.0, 50.0);
    // The task's middle line is that line of the data job.
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    // A line is identified by its id together with its source. The id alone could also belong to a
    // line of another job.
    spLine->SetUniqueId(ulLine);
    spLine->SetSource(CV::ElementIdentityC::SD_DataJob);
    spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -2.0), GMP::Point3DC(50.0, -2.0)));
    GMP::RefCountPtrC<CV::RoadLayerC> spLayer(new CV::RoadLayerC());
    ASSERT_TRUE(spLayer->AddStringlineAdditional(spLine));
    // The wizard is not owned by this test, so its layers are cleared before use and again at the
    // end; otherwise the layer made here would still be there for the next test.
    ObjectWizard()->GetData()->m_oLayerCollection.Clear();
    ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
    // Index 0 is the layer just added, the only one after the clearing.
    ObjectWizard()->SetSelectedLayer(0);
    // The middle line is chosen by the same id and source that the stringline was given above.
    ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(ulLine, CV::ElementIdentityC::SD_DataJob),
                                    CV::ObjectWizardModelC::LINE_Mid);

    ABL::MapDialogC oMap;
    CV::AddCogoDesignLayers(oMap);
    EXPECT_EQ(nullptr, oMap.GetLayer(CV::LAYERID_ALIGNLINES)) << "no alignment job in use";
    auto* poDataLines = dynamic_cast<CV::DbLineLayerC*>(oMap.GetLayer(CV::LAYERID_CTLLINES));
    ASSERT_NE(nullptr, poDataLines);
    // Exactly one line is highlighted, and the next check shows that it is the one stored in the
    // data job.
    ASSERT_EQ(1u, poDataLines->GetRoadSelection().GetItemCount());
    EXPECT_EQ(ulLine, poDataLines->GetRoadSelection().GetItem(0)->GetObjectId());
    EXPECT_NE(nullptr, dynamic_cast<ABL::CadLayerC*>(oMap.GetLayer(CV::LAYERID_CAD)));
    ObjectWizard()->GetData()->m_oLayerCollection.Clear();
}

// Two results, the second without a computed point.
class CogoResultPagesTest : public CogoPagesTest
{
protected:
    void SetUp() override
    {
        CogoPagesTest::SetUp();
        // B stays unmarked. The marks agree with the two results below, so the pages can be seen
        // to leave B out.
        Mark(L"A", true);
        Mark(L"C", true);
        m_upPoints = std::make_unique<ABL::PointListIteratorC>(m_poJob);
        m_oModel.SetJobDatabase(m_poJob);
        // The model is given a plain pointer; the iterator itself is held by the fixture.
        m_oModel.SetPointListIterator(m_upPoints.get());
        auto* poFirst = new CV::PointInfoC();
        poFirst->SetPointId(StringC(L"A"));
        // The first result gets a computed point, a chainage and two offsets, but no height
        // difference. The tests rely on this gap to see how a single missing value is shown.
        poFirst->SetPoint(CV::MVI_ActPntCmp, GMP::Point3DC(10.0, 5.0, 100.0));
        poFirst->SetChainage(CV::MVI_ActSta, KRT::ChainageC(12.5));
        poFirst->SetDouble(CV::MVI_StlActHosPntRef, KRT::ValueC(1.25));
        poFirst->SetDouble(CV::MVI_ActHosPntCtl, KRT::ValueC(-0.5));
        m_oModel.AddPointInfo(poFirst);
        // Having an id but no computed point, this result must keep its place in the lists and
        // choosers without showing values.
        auto* poSecond = new CV::PointInfoC();
        poSecond->SetPointId(StringC(L"C"));
        m_oModel.AddPointInfo(poSecond);
    }
    void TearDown() override
    {
        // The results are dropped while the job still exists, before the base fixture takes it
        // down.
        m_oModel.ClearPointInfos();
        CogoPagesTest::TearDown();
    }
    CV::AlignmentInfoModelC m_oModel;
    std::unique_ptr<ABL::PointListIteratorC> m_upPoints;
};

TEST_F(CogoResultPagesTest, TheListShowsAResultWithoutComputedPointAsABlankRow)
{
    CV::CogoAlignmentResultsPointsDialogC oList;
    // The model must be known before the dialog is created, since creating it fills the list.
    oList.SetAlignmentInfoModel(&m_oModel);
    oList.OnDialogCreated();
    GUI::ListMultiColCtrlC* poList = oList.GetList();
    ASSERT_NE(nullptr, poList);
    ASSERT_EQ(2u, poList->GetRowCount());
    // The arguments are the column, counted from 0, and the row, counted from 1.
    EXPECT_EQ(StringC(L"A"), poList->GetCellText(0, 1));
    EXPECT_EQ(StringC(L"0+012.500"), poList->GetCellText(1, 1));
    EXPECT_EQ(StringC(L"1.250"), poList->GetCellText(2, 1));
    // A missing value in a row with a computed point reads "---". Row 2 has no computed point, and
    // there every cell is empty, the name included.
    EXPECT_EQ(StringC(L"---"), poList->GetCellText(3, 1)) << "no height difference";
    EXPECT_EQ(StringC(L"-0.500"), poList->GetCellText(4, 1));
    for (short nColumn = 0; nColumn <= 4; ++nColumn)
    {
        EXPECT_TRUE(poList->GetCellText(nColumn, 2).IsEmpty()) << nColumn;
    }
    // Choosing row 2 makes it the current result.
    poList->SetSelectedId(2);
    oList.OnListEvent(GUI::ListMultiColCtrlC::EVT_RowChosen, 0);
    // Row ids start at 1 and results at 0, so row 2 is the result 1.
    EXPECT_EQ(1, m_oModel.GetCurrentPoint());
}

TEST_F(CogoResultPagesTest, ThePointValuesFollowTheInformationPageWithItsSeparators)
{
    CV::InfoPageConfigC* poInfoPage = Container()->GetActiveInfoPageConfig();
    ASSERT_NE(nullptr, poInfoPage);
    // Each pair is a line of the page and the item shown there. The items 0 and 1 are no values
    // but separators, a full empty line and a half one.
    for (const auto& [unIndex, lItem] :
         std::vector<std::pair<unsigned short, long>>{{0, CV::MVI_ActSta}, {1, 0}, {2, CV::MVI_StlActHosPntRef}, {3, 1},
                                                      {4, CV::MVI_StlActVosPntRef}})
    {
        poInfoPage->AddInfoMaskItem(lItem);
        ASSERT_TRUE(poInfoPage->SetInfoLineId(unIndex, lItem));
    }
    CV::CogoAlignmentResultsInfoDialogC oValues;
    oValues.SetAlignmentInfoModel(&m_oModel);
    oValues.OnDialogActivated();
    // The chooser, the chainage, a full empty line, the offset, a half one, the height.
    ASSERT_GE(oValues.GetCtrlCount(), 6u);
    EXPECT_EQ(1, oValues.GetCtrlAt(0)->GetId());
    EXPECT_EQ(CV::MVI_ActSta, oValues.GetCtrlAt(1)->GetId());
    EXPECT_EQ(CV::MVI_StlActHosPntRef, oValues.GetCtrlAt(3)->GetId());
    EXPECT_EQ(CV::MVI_StlActVosPntRef, oValues.GetCtrlAt(5)->GetId());
    // The chooser's control id 1 is also the item number of the half separator. Looking up 1 must
    // still find the chooser.
    auto* poChooser = dynamic_cast<GUI::ComboLineCtrlC*>(oValues.GetCtrl(1));
    ASSERT_NE(nullptr, poChooser);
    EXPECT_EQ(2u, poChooser->GetComboBoxInputCtrl()->GetItemCount()) << "the result without point has its entry";
    auto* poOffset = dynamic_cast<GUI::ComboLineCtrlC*>(oValues.GetCtrl(CV::MVI_StlActHosPntRef));
    ASSERT_NE(nullptr, poOffset);
    EXPECT_DOUBLE_EQ(1.25, poOffset->GetDistanceInputCtrl()->GetValue());
    auto* poHeight = dynamic_cast<GUI::ComboLineCtrlC*>(oValues.GetCtrl(CV::MVI_StlActVosPntRef));
    ASSERT_NE(nullptr, poHeight);
    EXPECT_TRUE(poHeight->GetDistanceInputCtrl()->IsEmpty()) << "an invalid value leaves the input empty";
}

TEST_F(CogoResultPagesTest, TheTangentReadsAsABearingAsTheStakeRecordHoldsIt)
{
    CV::InfoPageConfigC* poInfoPage = Container()->GetActiveInfoPageConfig();
    ASSERT_NE(nullptr, poInfoPage);
    poInfoPage->AddInfoMaskItem(CV::MVI_ActTngCtl);
    ASSERT_TRUE(poInfoPage->SetInfoLineId(0, CV::MVI_ActTngCtl));
    // The centreline runs 35 degrees from the easting axis: the bearing 55 degrees.
    const double dDegree = M_PI / 180.0;
    // The model holds the angle counter-clockwise from the easting axis, the line shows it
    // clockwise from north: 90 - 35 = 55. An angle of 45 degrees would read the same both ways and
    // prove nothing.
    m_oModel.GetPointInfo(0)->SetDouble(CV::MVI_ActTngCtl, KRT::ValueC(35.0 * dDegree));
    CV::CogoAlignmentResultsInfoDialogC oValues;
    oValues.SetAlignmentInfoModel(&m_oModel);
    oValues.OnDialogActivated();
    auto* poTangent = dynamic_cast<GUI::ComboLineCtrlC*>(oValues.GetCtrl(CV::MVI_ActTngCtl));
    ASSERT_NE(nullptr, poTangent);
    ASSERT_NE(nullptr, poTangent->GetAngleHzInputCtrl());
    EXPECT_NEAR(55.0 * dDegree, poTangent->GetAngleHzInputCtrl()->GetValue(), 1e-12);
}

TEST_F(CogoResultPagesTest, ThePlotAndItsChooserFollowEachOther)
{
    CV::CogoAlignmentResultsPlotDialogC oPlot;
    oPlot.SetAlignmentInfoModel(&m_oModel);
    // The model and the job are set before the dialog is created and activated, because the points
    // drawn are the marked points of this job.
    oPlot.SetDatabase(m_poJob);
    oPlot.OnDialogCreated();
    oPlot.OnDialogActivated();
    auto* poLayer = dynamic_cast<ABL::GraphicsLayerC*>(oPlot.GetLayer(1));
    ASSERT_NE(nullptr, poLayer);
    // C is drawn although its result has no computed point.
    EXPECT_EQ(2u, poLayer->GetDrawingCount()) << "the marked points A and C";
    auto* poChooser = dynamic_cast<GUI::ComboLineCtrlC*>(oPlot.GetCtrl(3));
    ASSERT_NE(nullptr, poChooser);
    ASSERT_EQ(1u, poLayer->GetSelection().GetItemCount());
    // The drawn points are numbered from 1 and the results from 0, so the object 1 belongs to the
    // current result 0.
    EXPECT_EQ(1u, poLayer->GetSelection().GetItem(0)->GetObjectId());
    // The chooser moves the selection.
    poChooser->GetComboBoxInputCtrl()->SetSelectedId(2);
    // Setting the choice in the control does not tell the dialog, so the event is sent by hand.
    oPlot.OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 3);
    EXPECT_EQ(1, m_oModel.GetCurrentPoint());
    ASSERT_EQ(1u, poLayer->GetSelection().GetItemCount());
    EXPECT_EQ(2u, poLayer->GetSelection().GetItem(0)->GetObjectId());
    // A tap on the map moves the chooser.
    oPlot.ZoomToFullExtent();
    // The coordinates are those of point A. The view is zoomed to all points first, so that A is
    // on the map when it is tapped.
    ASSERT_TRUE(oPlot.Tap(10.0, 5.0));
    EXPECT_EQ(0, m_oModel.GetCurrentPoint());
    EXPECT_EQ(1, poChooser->GetComboBoxInputCtrl()->GetSelectedId());

    // The centre command: exactly one chosen point.
    CV::CogoAlignmentCentreCommandC oCentre(poLayer);
    // The tap above left just A selected, so there is one point to centre on.
    EXPECT_EQ(1, oCentre.Centre());
    poLayer->GetSelection().Clear();
    EXPECT_EQ(0, oCentre.Centre()) << "none chosen";
    poLayer->SelectPoint(1);
    // The second call adds to the selection and does not replace it, which leaves two points and
    // nothing definite to centre on.
    poLayer->SelectPoint(2);
    EXPECT_EQ(0, oCentre.Centre()) << "two chosen";
}
} // namespace

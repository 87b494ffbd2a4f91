// The view and edit of a road job's data: the job opened and loaded by the screen itself,
// its lines at a chainage, the chainage steps and what comes back to the screen.
#include "TasksTestSupport.h"

#include "CV_Application.h"
#include "CV_ControllerIds.h"
#include "CV_Layer.h"
#include "CV_LinesListDynCtrl.h"
#include "CV_LinesListIterator.h"
#include "CV_NameSearch.h"
#include "CV_ViewDataModel.h"
#include "CV_ViewDataTabbedController.h"
#include "CV_ViewEditDataController.h"
#include "CV_ViewEditDataModel.h"
#include "CV_ViewDataLineInfoDialog.h"
#include "CV_ViewDataSegTabbedDialog.h"
#include "CV_ViewSegDataController.h"
#include "CV_ViewSegDataDialog.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadStringline.h"
#include "CV_ViewEditDataDialog.h"
#include "CV_ViewSegDataModel.h"
#include "CV_EditDataController.h"
#include "CV_EditDataModel.h"
#include "CV_PanelInfoViewEdit.h"
#include "CV_ViewDataMap.h"
#include "GUI/LayerC.h"
#include "GUI/TabbedControllerC.h"
#include "GUI/TableDialogC.h"
#include "ABLMap/MapDialogC.h"
#include "ODM/DbApplicationC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/RoadJobReaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FormatValue.h"
#include "GUI/KeyC.h"
#include "GUI/TabbedDialogC.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace TasksTest;

namespace
{
constexpr unsigned long LOCAL = ABL::AppSystemInfoC::eLocalMemory;

// Drives the view and edit screen by keys and reads the outcome from its models. The screens stand
// in a chain: the screen opened here is the parent of the view data tool, which in turn is the
// parent of the segment view.
class ViewEditDataTest : public RoadRunTest
{
protected:
    // The screen on the job, above the job selection of a started road stake-out.
    CV::ViewEditDataControllerC* Open(const char* pszJob)
    {
        // The screen needs an active controller to be added to, so the road application is started
        // first and its events dispatched before Active() is used. The checks are EXPECT because
        // the function returns a pointer.
        EXPECT_EQ(1, Start10051(0, 0));
        GUI::AppManagerC::Instance().DispatchEvents();
        auto* poController = new CV::ViewEditDataControllerC(StringC::FromUtf8(pszJob), 1, LOCAL);
        EXPECT_TRUE(Active()->AddController(CV::CTL_ID_EDIT_VIEW_DATA, poController, true));
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }

    // The chainage typed on its line, then F4.
    static void ViewAt(double dChainage)
    {
        // Down moves the focus to the chainage line before the text is typed. The text has three
        // decimals, so 60.0 is entered as 60.000 and a finer value would be rounded to the
        // millimetre. A failed ASSERT leaves only this helper, so callers check afterwards that
        // the tool is there.
        ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
        ASSERT_TRUE(Press(GUI::KeyC::Text(StringC::Format(L"%.3f", dChainage))));
        ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
    }

    // Gives null while no view data tool is open, since the dynamic_cast of a null controller is
    // null too. Callers assert on the result before they use it.
    static CV::ViewDataModelC* ViewData(const CV::ViewEditDataControllerC& oController)
    {
        const auto* poViewData = dynamic_cast<const CV::ViewDataTabbedControllerC*>(
            oController.GetController(CV::CTL_ID_VIEW_DATA));
        return poViewData == nullptr ? nullptr : poViewData->GetViewDataModel();
    }

    // Lists name and offset in the model's own order, which the tests rely on when they address
    // lines by position. GetLineItem returning false past the last item ends the loop.
    static std::vector<std::pair<std::string, double>> Lines(const CV::ViewDataModelC& oModel)
    {
        std::vector<std::pair<std::string, double>> vLines;
        CV::ListItemPtrT spItem;
        for (size_t n = 0; oModel.GetLineItem(n, spItem); ++n)
        {
            vLines.emplace_back(spItem->GetName().ToUtf8(), spItem->GetOffset().GetDbl());
        }
        return vLines;
    }

    // Searches only the lines listed at present: a line that the working corridor or the surface
    // rule leaves out gives 0, even though the layer has it.
    static std::uint32_t IdOf(const CV::ViewDataModelC& oModel, const char* pszName)
    {
        CV::ListItemPtrT spItem;
        for (size_t n = 0; oModel.GetLineItem(n, spItem); ++n)
        {
            if (spItem->GetName().ToUtf8() == pszName)
            {
                return spItem->GetUniqueId();
            }
        }
        return 0;
    }
};

// Follows one chainage through the screens: typed on the screen, stepped in the tool, and returned
// to the screen's model when the tool is left with F1.
TEST_F(ViewEditDataTest, ViewsTheLinesAtTheChainageAndBringsTheSteppedChainageBack)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    CV::ViewEditDataModelC* poModel = poController->GetViewEditDataModel();
    ASSERT_EQ(1u, poModel->GetLayerCollection().GetItemCount());
    // Without a chainage of its own the screen takes the centreline's start.
    ASSERT_TRUE(poModel->GetChainage().IsValid());
    EXPECT_NEAR(0.0, poModel->GetChainage().GetDbl(), 1e-9);
    EXPECT_NEAR(10.0, poModel->GetIncrement().GetDbl(), 1e-9);

    ViewAt(60.0);
    ASSERT_EQ(CV::CTL_ID_VIEW_DATA, poController->GetActiveControllerId());
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    // The lines run from left to right, with offsets left of the centreline negative: the inner
    // lines lie at 3.5 and the edges at 4.5 on either side.
    const std::vector<std::pair<std::string, double>> vExpected{
        {"LE", -4.5}, {"L1", -3.5}, {"CL", 0.0}, {"R1", 3.5}, {"RE", 4.5}};
    const auto vLines = Lines(*poViewData);
    ASSERT_EQ(vExpected.size(), vLines.size());
    for (size_t n = 0; n < vExpected.size(); ++n)
    {
        EXPECT_EQ(vExpected[n].first, vLines[n].first);
        EXPECT_NEAR(vExpected[n].second, vLines[n].second, 1e-3);
    }
    // No line was chosen before the tool opened, so the selection falls to the centreline.
    EXPECT_EQ(IdOf(*poViewData, "CL"), poViewData->GetSelectedLineId());

    // Function(2) is F3, a step forward by the increment: 60 + 10 = 70. F1 then closes the tool,
    // and the screen's model must hold 70 instead of the 60 that was typed.
    ASSERT_TRUE(Press(GUI::KeyC::Function(2)));
    EXPECT_NEAR(70.0, poViewData->GetChainage().GetDbl(), 1e-6);
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_NEAR(70.0, poModel->GetChainage().GetDbl(), 1e-6);
    // SetUp clears the assertion reports, so a count above zero comes from this test: the library
    // complained although the values looked right.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Checks the refusal at the road's start by key and at its end directly on the model, so the
// return values of the step methods are covered as well.
TEST_F(ViewEditDataTest, AStepPastEitherEndShowsTheRangeAndKeepsTheChainage)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ViewAt(5.0);
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    // F2 steps back by the increment of 10: 5 - 10 = -5 lies before the start at 0, so the step is
    // refused with one box and the chainage stays at 5.
    ASSERT_TRUE(Press(GUI::KeyC::Function(1)));
    EXPECT_NEAR(5.0, poViewData->GetChainage().GetDbl(), 1e-9);
    ASSERT_EQ(1u, m_vstrBoxes.size());
    EXPECT_NE(std::string::npos, m_vstrBoxes[0].find("between 0+000.000 and")) << m_vstrBoxes[0];

    KRT::ChainageInfoC oInfo;
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    poController->GetCentreline(spCentreline);
    ASSERT_TRUE(spCentreline && spCentreline->GetChainageInfo(oInfo));
    // Five before the end, a forward step of 10 would land 5 beyond it and is refused, while the
    // step back stays on the road. The end is read from the centreline, so the check does not
    // depend on the road's length.
    poViewData->SetChainage(KRT::ChainageC(oInfo.GetEndChainage().GetDbl() - 5.0, 0));
    EXPECT_FALSE(poViewData->StepForward());
    EXPECT_NEAR(oInfo.GetEndChainage().GetDbl() - 5.0, poViewData->GetChainage().GetDbl(), 1e-9);
    EXPECT_TRUE(poViewData->StepBackward());

    // An invalid chainage leaves no cross section and no lines.
    poViewData->SetChainage(KRT::ChainageC());
    EXPECT_FALSE(poViewData->IntersectLayer());
    // The list does not follow the cross section by itself. It has to be rebuilt after the failed
    // intersection before its count can show that nothing is left.
    poViewData->UpdateLineList();
    EXPECT_EQ(0u, poViewData->GetLineItemCount());
}

// A step that cannot be made names the whole range of the centreline, from either end.
TEST_F(ViewEditDataTest, AStepThatCannotBeMadeNamesBothEndsOfTheRange)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    KRT::ChainageInfoC oInfo;
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    poController->GetCentreline(spCentreline);
    ASSERT_TRUE(spCentreline && spCentreline->GetChainageInfo(oInfo));
    const double dEnd = oInfo.GetEndChainage().GetDbl();
    // The end goes through the same formatter as other chainages, so the expected text follows the
    // length of the road instead of a fixed number.
    const std::string strRange = "between 0+000.000 and " + GUI::FormatChainage(dEnd, 1).ToUtf8();
    const struct
    {
        double dChainage;
        // A key index counted from 0: 1 is F2, the step back that fails near the start, and 2 is
        // F3, the step forward that fails near the end.
        unsigned short unKey;
    } aoCases[] = {{5.0, 1}, {dEnd - 5.0, 2}};
    ViewAt(5.0);
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.dChainage);
        // The boxes add up over a test, so they are emptied here for the count of one below to
        // belong to this case.
        m_vstrBoxes.clear();
        // The chainage is set on the model directly, which lets one open tool serve both cases.
        // The key press then starts from exactly this value.
        poViewData->SetChainage(KRT::ChainageC(oCase.dChainage, 0));
        ASSERT_TRUE(Press(GUI::KeyC::Function(oCase.unKey)));
        EXPECT_NEAR(oCase.dChainage, poViewData->GetChainage().GetDbl(), 1e-9);
        ASSERT_EQ(1u, m_vstrBoxes.size());
        EXPECT_NE(std::string::npos, m_vstrBoxes[0].find(strRange)) << m_vstrBoxes[0];
    }
}

// Pins the fallback order of the selection without opening a new tool for each case: SelectLine is
// called directly with a list and a starting id.
TEST_F(ViewEditDataTest, TheSelectedLineStaysElseTheCentrelineElseTheFirstElseNone)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ViewAt(60.0);
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    std::vector<CV::ListItemPtrT> vAll;
    poViewData->BuildLineList(vAll, false);
    ASSERT_EQ(5u, vAll.size());
    // The list is LE, L1, CL, R1, RE, so leaving out index 2 takes the centreline away. The first
    // line left is LE, which is what the selection must then fall back to.
    const std::vector<CV::ListItemPtrT> vWithoutCentreline{vAll[0], vAll[1], vAll[3]};
    const std::uint32_t ulR1 = IdOf(*poViewData, "R1");
    const std::uint32_t ulCentreline = IdOf(*poViewData, "CL");
    const struct
    {
        // A reference, so the two named lists have to outlive the table. The empty list is a
        // temporary, which brace initialisation of an aggregate keeps alive as long as the table
        // itself.
        const std::vector<CV::ListItemPtrT>& vList;
        std::uint32_t ulFrom;
        std::uint32_t ulExpected;
    } aoCases[] = {{vAll, ulR1, ulR1},
                   {vAll, 0, ulCentreline},
                   {vAll, 99999, ulCentreline},
                   {vWithoutCentreline, ulCentreline, vAll[0]->GetUniqueId()},
                   {{}, ulR1, 0}};
    for (const auto& oCase : aoCases)
    {
        // SelectLine changes its last argument in place, so it gets a copy. The id 99999 belongs
        // to no listed line and ends at the centreline like 0 does; with an empty list the result
        // is 0, which stands for no line.
        std::uint32_t ulLine = oCase.ulFrom;
        poViewData->SelectLine(oCase.vList, false, ulLine);
        EXPECT_EQ(oCase.ulExpected, ulLine) << "from " << oCase.ulFrom << " in " << oCase.vList.size() << " lines";
    }
}

// F5 is a toggle, so it is pressed twice: the first press shows the grade of the profile, the
// second brings the plan's tangent direction back.
TEST_F(ViewEditDataTest, F5SwitchesTheLineValuesToTheVerticalAlignmentAndBack)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ViewAt(60.0);
    const auto* poViewData = dynamic_cast<const CV::ViewDataTabbedControllerC*>(
        poController->GetController(CV::CTL_ID_VIEW_DATA));
    ASSERT_NE(nullptr, poViewData);
    const GUI::ControllerC* poPage = poViewData->GetTabbedDialog()->GetPageController(0);
    const auto* poDialog = dynamic_cast<const CV::ViewDataLineInfoDialogC*>(poPage == nullptr ? nullptr : poPage->GetDialog(1));
    ASSERT_NE(nullptr, poDialog);
    // The control is fetched again after each key, so the checks do not depend on the dialog
    // keeping the same control object when it switches.
    const auto fnTangent = [poDialog]() {
        return dynamic_cast<const GUI::ComboLineCtrlC*>(poDialog->GetCtrl(CV::ViewDataLineInfoDialogC::LINE_Tangent));
    };
    const struct
    {
        const char* pszLabel;
        bool bGrade;
    } aoSteps[] = {{"Grade", true}, {"Tangent", false}};
    for (const auto& oStep : aoSteps)
    {
        ASSERT_TRUE(Press(GUI::KeyC::Function(4)));
        ASSERT_NE(nullptr, fnTangent());
        EXPECT_EQ(oStep.pszLabel, fnTangent()->GetLabel().ToUtf8());
        // The label alone is not enough: the line must hold the grade input or the horizontal
        // angle input, and exactly one of them in either state.
        EXPECT_EQ(oStep.bGrade, fnTangent()->GetGradeBInputCtrl() != nullptr);
        EXPECT_EQ(!oStep.bGrade, fnTangent()->GetAngleHzInputCtrl() != nullptr);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Opening the screen on a missing job still succeeds, since Open expects the controller to be
// added. The failure shows only in the empty layer collection and in the refusal of the keys.
TEST_F(ViewEditDataTest, AJobThatCannotBeOpenedShowsAnEmptyScreenAndRefusesTheViews)
{
    CV::ViewEditDataControllerC* poController = Open("NoSuchJob");
    EXPECT_TRUE(poController->GetViewEditDataModel()->GetLayerCollection().IsEmpty());
    EXPECT_FALSE(poController->SetLayer(StringC::FromUtf8("Finished")));
    // F3 leads to the edit data and F4 to the view data. Without a layer both must give the same
    // message and leave the screen without a child controller.
    for (unsigned short unKey : {2, 3})
    {
        m_vstrBoxes.clear();
        ASSERT_TRUE(Press(GUI::KeyC::Function(unKey)));
        EXPECT_EQ(GUI::AppBaseC::NO_CONTROLLER, poController->GetActiveControllerId());
        ASSERT_EQ(1u, m_vstrBoxes.size());
        EXPECT_EQ("The road job has no layers.", m_vstrBoxes[0]);
    }
}

TEST_F(ViewEditDataTest, SetLayerTakesOnlyALayerOfTheJob)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    EXPECT_FALSE(poController->SetLayer(StringC::FromUtf8("Subgrade")));
    // A refused name must not disturb the choice made before, so the index still points at the
    // job's only layer.
    EXPECT_EQ(0u, poController->GetViewEditDataModel()->GetSelectedLayerIndex());
    EXPECT_TRUE(poController->SetLayer(StringC::FromUtf8("Finished")));
}

TEST_F(ViewEditDataTest, AJobFolderLongerThanTwoHundredFiftySixCharactersIsLoadedWhole)
{
    // The length is split over two directories because common file systems allow at most 255 bytes
    // in one name. The two names and their separator give 241 characters, and the path of Root()
    // adds the rest.
    const fs::path oFolder = Root() / std::string(120, 'd') / std::string(120, 'e');
    fs::create_directories(oFolder);
    ASSERT_TRUE(Import(oFolder, "DemoRoad", "road"));
    ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(oFolder.string()));
    // Checks the test's own premise: with a short temporary path the device path could stay within
    // 256 characters, and the load below would then prove nothing.
    ASSERT_GT(ABL::AppSystemInfoC::Instance()->GetDevicePath(LOCAL).size(), 256u);
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    EXPECT_EQ(1u, poController->GetViewEditDataModel()->GetLayerCollection().GetItemCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The working corridor keeps a line whose node lies exactly at its width and drops one
// just beyond; the centreline always stays, and without a corridor every line is listed.
TEST_F(ViewEditDataTest, TheWorkingCorridorKeepsANodeExactlyAtItAndDropsOneJustBeyond)
{
    CV::RoadConfigModelC* poConfig = CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ASSERT_NE(nullptr, poConfig);
    // The corridor belongs to the configuration, not to the screen, so it is emptied before the
    // first list is taken. All five lines are needed to read the offsets that the cases are built
    // from.
    poConfig->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor);
    ViewAt(60.0);
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    const auto vAll = Lines(*poViewData);
    ASSERT_EQ(5u, vAll.size());
    // Each pair's farther node at the width stays, the nearer one just beyond goes.
    const double dEdgeFar = std::max(std::fabs(vAll[0].second), std::fabs(vAll[4].second));
    // The list order pairs index 0 with 4 and 1 with 3. The two computed offsets of a pair may
    // differ in their last digits, so the limits are taken from the values themselves; a literal
    // 4.5 could fall on either side of them.
    const double dEdgeNear = std::min(std::fabs(vAll[0].second), std::fabs(vAll[4].second));
    const double dInnerFar = std::max(std::fabs(vAll[1].second), std::fabs(vAll[3].second));
    const double dInnerNear = std::min(std::fabs(vAll[1].second), std::fabs(vAll[3].second));
    ASSERT_NEAR(4.5, dEdgeNear, 1e-3);
    ASSERT_NEAR(3.5, dInnerNear, 1e-3);
    // nextafter gives the largest double below the offset, so that case misses the nearer line by
    // the smallest possible amount and the farther one as well. A corridor of the inner offset,
    // about 3.5, keeps L1 and R1 but drops the edges at 4.5. The last case also leaves the
    // corridor empty for the tests that follow.
    const struct
    {
        std::optional<double> oCorridor;
        std::vector<std::string> vNames;
    } aCases[] = {
        {dEdgeFar, {"LE", "L1", "CL", "R1", "RE"}},
        {std::nextafter(dEdgeNear, 0.0), {"L1", "CL", "R1"}},
        {dInnerFar, {"L1", "CL", "R1"}},
        {std::nextafter(dInnerNear, 0.0), {"CL"}},
        {10000.0, {"LE", "L1", "CL", "R1", "RE"}},
        {std::nullopt, {"LE", "L1", "CL", "R1", "RE"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.oCorridor ? std::to_string(*oCase.oCorridor) : std::string("none"));
        if (oCase.oCorridor)
        {
            poConfig->SetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, *oCase.oCorridor);
        }
        else
        {
            poConfig->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor);
        }
        // The corridor is applied when the list is built. The cross section does not change with
        // it, so no new intersection is needed, but without this call the list of the previous
        // case would be read.
        poViewData->UpdateLineList();
        std::vector<std::string> vNames;
        for (const auto& oLine : Lines(*poViewData))
        {
            vNames.push_back(oLine.first);
        }
        EXPECT_EQ(oCase.vNames, vNames);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A line drawn in plan only has no height: the table shows "----" for its height and its
// height difference, while the lines with heights keep theirs.
TEST_F(ViewEditDataTest, ALineWithoutHeightShowsNoHeightAndNoHeightDifference)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ViewAt(60.0);
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poViewData->GetSelectedLayer(spLayer);
    auto* poLayer = dynamic_cast<CV::RoadLayerC*>(spLayer.Get());
    ASSERT_NE(nullptr, poLayer);
    const GMP::RefCountPtrC<KRT::StringlineC> spR1 = poLayer->GetStringline(
        CV::ElementIdentityC(IdOf(*poViewData, "R1"), CV::ElementIdentityC::SD_RoadJob));
    ASSERT_TRUE(spR1);
    // Only horizontal elements are copied from R1, so the new line has the same course in plan and
    // no profile to take a height from.
    GMP::RefCountPtrC<KRT::StringlineC> spPlanOnly = new CV::RoadStringlineC;
    // The id must differ from those of the job's lines, because the lines are looked up by id.
    spPlanOnly->SetUniqueId(99001);
    spPlanOnly->SetStringlineName("NH");
    // A road lists only the lines of the layer's surface and the centreline. Without this flag the
    // new line could be missing from the table, and its height cells could not be checked.
    spPlanOnly->SetInLayerSurface(spR1->IsInLayerSurface());
    for (size_t n = 0; n < spR1->GetHorizontalCount(); ++n)
    {
        ASSERT_TRUE(spPlanOnly->AddHorizontalElement(*spR1->GetHorizontalElement(n)));
    }
    ASSERT_TRUE(poLayer->AddStringline(spPlanOnly));
    // The existing cross section was cut before the line was added. It has to be cut again before
    // the list is rebuilt, or the new line would have no node in it.
    ASSERT_TRUE(poViewData->IntersectLayer());
    poViewData->UpdateLineList();

    CV::LinesListDynCtrlC oTable(poViewData);
    oTable.Redraw(0);
    // Looks a row up by the name in its cell, since the position of the added line is not fixed.
    // The result is -1 when the name is absent, which the ASSERT_GE below catches before a cell is
    // read.
    const auto fnRow = [&oTable](const char* pszName) {
        for (const short nRow : oTable.GetRowIds())
        {
            if (oTable.GetCellText(CV::LinesListDynCtrlC::COL_StringlineName, nRow).ToUtf8() == pszName)
                return nRow;
        }
        return static_cast<short>(-1);
    };
    const struct
    {
        const char* pszName;
        bool bHeight;
    } aoCases[] = {{"NH", false}, {"R1", true}, {"CL", true}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const short nRow = fnRow(oCase.pszName);
        ASSERT_GE(nRow, 0);
        // The offset needs only the plan, so it must be a value for the line without heights too.
        // This shows that the dashes below come from the missing profile and not from an empty
        // row.
        EXPECT_NE("----", oTable.GetCellText(CV::LinesListDynCtrlC::COL_Offset, nRow).ToUtf8());
        for (const short nColumn : {CV::LinesListDynCtrlC::COL_Height, CV::LinesListDynCtrlC::COL_HtDiff})
        {
            EXPECT_EQ(!oCase.bHeight, oTable.GetCellText(nColumn, nRow).ToUtf8() == "----") << "column " << nColumn;
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A layer whose centreline is gone: the centreline line is empty, the chainage and the
// increment are locked, and F4 opens no view, saying why.
TEST_F(ViewEditDataTest, ALayerWithoutCentrelineLocksTheChainageAndRefusesTheView)
{
    // The job is altered below, so it is imported into a folder of its own. The folder that
    // DataFolder shares between the tests must keep its centreline.
    const fs::path oFolder = Root() / "no-centreline";
    fs::create_directories(oFolder);
    ASSERT_TRUE(Import(oFolder, "DemoRoad", "road"));
    {
        // The inner block ends the life of the connection and the database object before the
        // application opens the same job. The application then reads the changed records.
        ODM::DbStorageC::SetDataRoot(oFolder.string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"DemoRoad"), ODM::DbDatabaseC::OM_ReadWrite);
        for (ODM::DbGenericResultC& oLayer : KRT::RoadJobReaderC::FindLayerRecords(oJob))
        {
            // An id of 0 refers to no line, so the layer still loads with its stringlines but
            // finds no centreline among them.
            oLayer.SetField(KRT::RoadJobLayout::FLD_CENTRELINE_ID, ODM::DbVariantC(ODM::VT_UniqueId, 0UL, 0));
        }
    }
    ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(oFolder.string()));
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ASSERT_EQ(1u, poController->GetViewEditDataModel()->GetLayerCollection().GetItemCount());
    auto* poDialog = dynamic_cast<CV::ViewEditDataDialogC*>(poController->GetDialog(CV::ViewEditDataDialogC::DLG_ViewEditData));
    ASSERT_NE(nullptr, poDialog);
    // The state tells that the line cannot take the focus. Chainage and increment are measured
    // along the centreline, so neither has a meaning without it.
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poDialog->GetCtrl(CV::ViewEditDataDialogC::LINE_Chainage)->GetCtrlState());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poDialog->GetCtrl(CV::ViewEditDataDialogC::LINE_ChIncrement)->GetCtrlState());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, poDialog->GetCtrl(CV::ViewEditDataDialogC::LINE_Layer)->GetCtrlState())
        << "one layer: nothing to choose";
    auto* poCentreline = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(CV::ViewEditDataDialogC::LINE_CentreLine));
    ASSERT_NE(nullptr, poCentreline);
    EXPECT_TRUE(poCentreline->GetStringInputCtrl()->GetString().IsEmpty());
    ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
    EXPECT_EQ(GUI::AppBaseC::NO_CONTROLLER, poController->GetActiveControllerId());
    ASSERT_EQ(1u, m_vstrBoxes.size());
    EXPECT_EQ("The layer has no centreline.", m_vstrBoxes[0]);
}

// The segment view of R1 at chainage 70: the straight it starts on, element by element to
// the end of the line and back, with the keys its statuses allow.
class ViewSegDataTest : public ViewEditDataTest
{
protected:
    // F4 on the view data of R1 at the chainage.
    CV::ViewSegDataControllerC* OpenSegment(CV::ViewEditDataControllerC& oController, double dChainage)
    {
        ViewAt(dChainage);
        CV::ViewDataModelC* poViewData = ViewData(oController);
        EXPECT_NE(nullptr, poViewData);
        if (poViewData == nullptr)
            return nullptr;
        // The segment view takes the line selected in the tool, so the selection has to be set
        // before F4 is pressed. Otherwise it would open on the centreline.
        poViewData->SetSelectedLineId(IdOf(*poViewData, "R1"));
        EXPECT_TRUE(Press(GUI::KeyC::Function(3)));
        const GUI::ControllerC* poViewDataController = oController.GetController(CV::CTL_ID_VIEW_DATA);
        // The segment view is a child of the view data controller, not of the screen. The result
        // is null if either of them is missing, and the tests assert on it.
        return dynamic_cast<CV::ViewSegDataControllerC*>(
            poViewDataController == nullptr ? nullptr : poViewDataController->GetController(CV::CTL_ID_VIEW_DATA_SEG));
    }

    // An empty text means that the dialog offers no key at that index, so a comparison with an
    // expected caption fails instead of reading an unset definition.
    static std::string Caption(const GUI::FunctionKeyI& oKeys, unsigned short unIndex)
    {
        GUI::FKeyDef oDef;
        return oKeys.GetFunctionKey(unIndex, oDef) ? oDef.strLable.ToUtf8() : std::string();
    }
};

// Walks the plan elements forward to the end and then back, comparing the model with the
// horizontal elements of R1 itself. The walk relies on chainage 70 lying on the first element,
// which the check of element 0 confirms.
TEST_F(ViewSegDataTest, TheElementsOfTheLineAreSteppedToItsEndAndBackOnTheDesignsJoints)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    CV::ViewSegDataControllerC* poSegment = OpenSegment(*poController, 70.0);
    ASSERT_NE(nullptr, poSegment);
    CV::ViewSegDataModelC& oModel = *poSegment->GetSegDataModel();
    EXPECT_EQ("R1", oModel.GetStringlineName().ToUtf8());
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ViewData(*poController)->GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const CV::RoadLayerC*>(spLayer.Get());
    ASSERT_NE(nullptr, poLayer);
    const GMP::RefCountPtrC<KRT::StringlineC> spR1 = poLayer->GetStringline(
        CV::ElementIdentityC(IdOf(*ViewData(*poController), "R1"), CV::ElementIdentityC::SD_RoadJob));
    ASSERT_TRUE(spR1);
    const size_t nElements = spR1->GetHorizontalCount();
    ASSERT_GT(nElements, 2u);

    // Each boundary lies on the design's joint; the chainage of the centreline runs on.
    const auto fnExpectElement = [&](size_t nElement) {
        const GMP::SegmentC& oElement = *spR1->GetHorizontalElement(nElement);
        for (const bool bStart : {true, false})
        {
            GMP::Point3DC oPoint;
            oModel.GetBoundaryPoint(oPoint, 0, bStart);
            const GMP::Point3DC oDesign = bStart ? oElement.GetFromPoint() : oElement.GetToPoint();
            EXPECT_NEAR(oDesign.GetX(), oPoint.GetX(), 1e-4) << nElement << (bStart ? " start" : " end");
            EXPECT_NEAR(oDesign.GetY(), oPoint.GetY(), 1e-4) << nElement << (bStart ? " start" : " end");
            EXPECT_TRUE(oModel.GetBoundaryChainage(0, bStart).IsValid()) << nElement;
        }
        // Holds for a real element, where the chainage grows from start to end. EXT_None then says
        // that the model stands on the design itself and not on an extension beyond it.
        EXPECT_LT(oModel.GetBoundaryChainage(0, true).GetDbl(), oModel.GetBoundaryChainage(0, false).GetDbl());
        EXPECT_EQ(KRT::EXT_None, oModel.GetExtStatus(0));
    };
    fnExpectElement(0);
    EXPECT_NEAR(0.0, oModel.GetBoundaryChainage(0, true).GetDbl(), 1e-6);
    // On the first element there is nothing before it, so the step is refused. The loop after this
    // starts from element 0, which shows that the refused step moved nothing.
    EXPECT_FALSE(oModel.PrevElement(0));
    for (size_t n = 1; n < nElements; ++n)
    {
        // Read before the step, because the model then moves on to the next element. The end of
        // one element and the start of the next must be the same chainage, or the line would show
        // a gap or an overlap.
        const double dEnd = oModel.GetBoundaryChainage(0, false).GetDbl();
        ASSERT_TRUE(oModel.NextElement(0)) << n;
        fnExpectElement(n);
        EXPECT_NEAR(dEnd, oModel.GetBoundaryChainage(0, true).GetDbl(), 1e-9) << "the start is the end before";
    }
    EXPECT_FALSE(oModel.NextElement(0));
    // A transition has no radius at its straight end: not at the start of the clothoid in,
    // not at the end of the clothoid out.
    const struct
    {
        bool bAtStart;
        bool bAtEnd;
    } aoRadius[] = {{false, false}, {false, true}, {true, true}, {true, false}, {false, false}};
    // The table describes five elements: straight, transition, arc, transition, straight. The
    // radius is valid at both ends of the arc and only at the arc's side of a transition. A
    // different number of elements would make the index run past the table, so the count is
    // asserted first.
    ASSERT_EQ(std::size(aoRadius), nElements);
    // The index is unsigned, so it is tested and lowered in one expression: with five elements the
    // body sees 4, 3, 2, 1, 0 and the loop ends without wrapping round.
    for (size_t n = nElements; n-- > 0;)
    {
        // The walk forward has ended on the last element, so the first pass checks the radii
        // without a step. From the second pass on, the model is stepped back first.
        if (n + 1 < nElements)
        {
            ASSERT_TRUE(oModel.PrevElement(0)) << n;
            fnExpectElement(n);
        }
        EXPECT_EQ(aoRadius[n].bAtStart, oModel.GetBoundaryRadius(0, true).IsValid()) << n;
        EXPECT_EQ(aoRadius[n].bAtEnd, oModel.GetBoundaryRadius(0, false).IsValid()) << n;
    }

    // The vertical element: a grade from the start, 1e-6 inside it the heights of the design.
    EXPECT_EQ(KRT::EXT_None, oModel.GetExtStatus(1));
    GMP::Point3DC oVtStart;
    // Alignment 1 is the profile. The steps above moved alignment 0 only, so this one still stands
    // on its first element, and its start height must be that of the line at distance 0.
    oModel.GetBoundaryPoint(oVtStart, 1, true);
    EXPECT_NEAR(spR1->GetHeightAtDistance(0.0).GetDbl(), oVtStart.GetZ(), 1e-4);
    EXPECT_TRUE(oModel.GetBoundaryDirection(1, true).IsValid());
    EXPECT_EQ(KRT::SEG_Grade, oModel.GetSegmentType(1, true));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ViewSegDataTest, F4SwitchesStartAndEndAndTheKeysAndTitleFollowThePage)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    CV::ViewSegDataControllerC* poSegment = OpenSegment(*poController, 70.0);
    ASSERT_NE(nullptr, poSegment);
    auto* poTabbed = dynamic_cast<CV::ViewDataSegTabbedDialogC*>(poSegment->GetDialog(43));
    ASSERT_NE(nullptr, poTabbed);
    // The caption of F4 names the boundary that the next press leads to, so it is the opposite of
    // the title: on "Element End" the key reads START.
    const struct
    {
        const char* pszTitle;
        const char* pszF4;
    } aoSteps[] = {{"Element End", "START"}, {"Element Start", "END"}};
    EXPECT_EQ("Element Start", poTabbed->GetTitle().ToUtf8());
    EXPECT_EQ("END", Caption(*poTabbed, 3));
    for (const auto& oStep : aoSteps)
    {
        ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
        EXPECT_EQ(oStep.pszTitle, poTabbed->GetTitle().ToUtf8());
        EXPECT_EQ(oStep.pszF4, Caption(*poTabbed, 3));
    }
    // On an element both steps are offered; the vertical page keeps its own start.
    const GUI::BaseDialogC* poPage = poTabbed->GetActivePage();
    ASSERT_NE(nullptr, poPage);
    GUI::FKeyDef oDef;
    // F2 and F3 are enabled on any element, including this first one, where a step back is refused
    // by the model. An enabled key therefore does not promise that another element follows.
    for (const unsigned short unKey : {1, 2})
        EXPECT_TRUE(poPage->GetFunctionKey(unKey, oDef) && oDef.bEnabled) << unKey;
    // The plan page is put on its end before the page changes. The profile page must still show
    // its start, which proves that the choice of boundary belongs to a page and not to the whole
    // dialog.
    ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
    ASSERT_TRUE(poTabbed->SetActivePage(1));
    EXPECT_EQ("Element Start", poTabbed->GetTitle().ToUtf8());
    EXPECT_EQ("END", Caption(*poTabbed, 3));

    // Left on the vertical page, a fresh segment view opens on it.
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    const GUI::ControllerC* poViewData = poController->GetController(CV::CTL_ID_VIEW_DATA);
    ASSERT_NE(nullptr, poViewData);
    // The segment controller must really be gone after F1. If the old one were merely shown again,
    // the check of the page below would say nothing about a fresh view.
    EXPECT_EQ(nullptr, poViewData->GetController(CV::CTL_ID_VIEW_DATA_SEG));
    ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
    const auto* poAgain = dynamic_cast<const CV::ViewSegDataControllerC*>(poViewData->GetController(CV::CTL_ID_VIEW_DATA_SEG));
    ASSERT_NE(nullptr, poAgain);
    const auto* poTabbedAgain = dynamic_cast<const GUI::TabbedDialogC*>(poAgain->GetDialog(43));
    ASSERT_NE(nullptr, poTabbedAgain);
    EXPECT_EQ(1, poTabbedAgain->GetActivePageIndex());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// F1 ends the segment view: F4 opens a fresh one on the element at the chainage, showing
// its start, whatever element and boundary the last one was left on.
TEST_F(ViewSegDataTest, AfterF1TheSegmentViewOpensFreshOnTheElementAtTheChainage)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    CV::ViewSegDataControllerC* poSegment = OpenSegment(*poController, 70.0);
    ASSERT_NE(nullptr, poSegment);
    // Noted before the view is disturbed, as the mark that the fresh view is compared with.
    const double dStart = poSegment->GetSegDataModel()->GetBoundaryChainage(0, true).GetDbl();
    // The old view is left on the second element and, after F4, on its end. Both differ from what
    // a fresh view must show, so a state carried over would be noticed.
    ASSERT_TRUE(poSegment->GetSegDataModel()->NextElement(0));
    ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    const GUI::ControllerC* poViewData = poController->GetController(CV::CTL_ID_VIEW_DATA);
    ASSERT_NE(nullptr, poViewData);
    ASSERT_EQ(nullptr, poViewData->GetController(CV::CTL_ID_VIEW_DATA_SEG));
    ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
    const auto* poFresh = dynamic_cast<const CV::ViewSegDataControllerC*>(poViewData->GetController(CV::CTL_ID_VIEW_DATA_SEG));
    ASSERT_NE(nullptr, poFresh);
    EXPECT_NEAR(dStart, poFresh->GetSegDataModel()->GetBoundaryChainage(0, true).GetDbl(), 1e-9);
    auto* poTabbed = dynamic_cast<const CV::ViewDataSegTabbedDialogC*>(poFresh->GetDialog(43));
    ASSERT_NE(nullptr, poTabbed);
    const auto* poPage = dynamic_cast<const CV::ViewSegDataDialogC*>(poTabbed->GetActivePage());
    ASSERT_NE(nullptr, poPage);
    const struct
    {
        bool bStart;
        const char* pszTitle;
        const char* pszF4;
    } aoSteps[] = {{true, "Element Start", "END"}, {false, "Element End", "START"}, {true, "Element Start", "END"}};
    // The first pass checks the view as it opened, before any key. The later passes press F4
    // first, so the flag, the title and the caption are seen to change together in both
    // directions.
    for (size_t n = 0; n < std::size(aoSteps); ++n)
    {
        if (n > 0)
        {
            ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
        }
        EXPECT_EQ(aoSteps[n].bStart, poPage->IsStartShown()) << n;
        EXPECT_EQ(aoSteps[n].pszTitle, poTabbed->GetTitle().ToUtf8()) << n;
        EXPECT_EQ(aoSteps[n].pszF4, Caption(*poTabbed, 3)) << n;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Every line of the demo road starts abeam the centreline's start, the left ones, as the file
// rounds them, a fraction of a micrometre behind it: the first element of each starts at
// chainage 0, on the plan page and on the profile page.
TEST_F(ViewSegDataTest, EveryLinesFirstElementStartsAtTheCentrelinesFirstChainage)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ViewAt(5.0);
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    for (const char* pszLine : {"LE", "L1", "CL", "R1", "RE"})
    {
        SCOPED_TRACE(pszLine);
        poViewData->SetSelectedLineId(IdOf(*poViewData, pszLine));
        // The model can be built straight on the view data, without opening the segment view. It
        // works on the line selected there, so the selection has to be set before the model is
        // made.
        GMP::RefCountPtrC<CV::ViewSegDataModelC> spSegment(new CV::ViewSegDataModelC(poViewData));
        EXPECT_EQ(pszLine, spSegment->GetStringlineName().ToUtf8());
        for (const int nAlignment : {0, 1})
        {
            const KRT::ChainageC& oStart = spSegment->GetBoundaryChainage(nAlignment, true);
            // Valid and near zero are two separate demands: a start slightly behind the centreline
            // must still be placed on it, and not be treated as lying off the road.
            EXPECT_TRUE(oStart.IsValid()) << "alignment " << nAlignment;
            EXPECT_NEAR(0.0, oStart.GetDbl(), 1e-6) << "alignment " << nAlignment;
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ViewSegDataTest, AViewWithoutASelectedLineNamesNoLineAndShowsNothing)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    CV::ViewSegDataControllerC* poSegment = OpenSegment(*poController, 70.0);
    ASSERT_NE(nullptr, poSegment);
    EXPECT_EQ("R1", poSegment->GetSegDataModel()->GetStringlineName().ToUtf8());

    // A model without view data has no line to show. Its methods must then answer with empty or
    // invalid values and refuse the steps, instead of reaching through the null pointer.
    GMP::RefCountPtrC<CV::ViewSegDataModelC> spEmpty(new CV::ViewSegDataModelC(nullptr));
    EXPECT_EQ("", spEmpty->GetStringlineName().ToUtf8());
    for (const int nAlignment : {0, 1, 2})
    {
        EXPECT_EQ(KRT::EXT_Invalid, spEmpty->GetExtStatus(nAlignment));
        EXPECT_FALSE(spEmpty->GetBoundaryChainage(nAlignment, true).IsValid());
        EXPECT_FALSE(spEmpty->GetBoundaryDirection(nAlignment, false).IsValid());
        // Here 1000 is the answer for no segment, so a caller has to test for it before treating
        // the value as a segment type.
        EXPECT_EQ(1000, spEmpty->GetSegmentType(nAlignment, true));
        EXPECT_FALSE(spEmpty->NextElement(nAlignment));
        EXPECT_FALSE(spEmpty->PrevElement(nAlignment));
    }
    GMP::Point3DC oPoint;
    spEmpty->GetBoundaryPoint(oPoint, 0, true);
    EXPECT_TRUE(oPoint.IsEmpty());
}

// The road configuration as an add-on application has it: its own type and, when asked, no
// lines page; everything else is the road's.
class LinesPagePanelC : public CV::PanelInfoViewEditC
{
public:
    explicit LinesPagePanelC(bool bShown) : m_bShown(bShown) {}
    bool ShowLinesPage() override { return m_bShown; }

private:
    bool m_bShown;
};

// Stands beside the road configuration and passes most calls on to it, so loader, job choice and
// menus are the same objects under both. Its own are only the type and the panel of the view and
// edit; the two controller factories create nothing.
class AddOnConfigC : public CV::ConfigI
{
public:
    // The road configuration is looked up and dereferenced at once, so it has to be registered
    // before an add-on is made.
    AddOnConfigC(long lApplType, bool bLinesPage)
        : m_lApplType(lApplType), m_oPanel(bLinesPage),
          m_oRoad(*CV::ConfigContainerC::Instance()->FindConfig(ODM::DbApplicationC::AT_Corvane))
    {
    }
    CV::RoadLoaderC* GetLoader() override { return m_oRoad.GetLoader(); }
    CV::JobConfigI* GetJobConfig() override { return m_oRoad.GetJobConfig(); }
    CV::MenuConfigC* GetStakeMenuConfig() override { return m_oRoad.GetStakeMenuConfig(); }
    CV::MenuConfigC* GetCheckMenuConfig() override { return m_oRoad.GetCheckMenuConfig(); }
    long GetApplType() const override { return m_lApplType; }
    CV::PanelInfoC* GetPanelInfo() override { return m_oRoad.GetPanelInfo(); }
    CV::PanelInfoViewEditC* GetPanelInfoViewEdit() override { return &m_oPanel; }
    CV::SetoutMethodContainerC* GetSetoutMethodContainer() override { return m_oRoad.GetSetoutMethodContainer(); }
    unsigned long GetModelId(bool bObjectWizard) const override { return m_oRoad.GetModelId(bObjectWizard); }
    GUI::ControllerC* CreateMeasController() override { return nullptr; }
    GUI::ControllerC* CreateConfigurationController() override { return nullptr; }
    bool IsSetoutMethodAvailable(long lMethodId) override { return m_oRoad.IsSetoutMethodAvailable(lMethodId); }

private:
    long m_lApplType;
    LinesPagePanelC m_oPanel;
    // Only a reference: the road configuration has to outlive the add-on, which does not delete
    // it.
    CV::ConfigI& m_oRoad;
};

constexpr long APPL_Road = 10040;
constexpr long APPL_Tunnel = 10130;
constexpr long APPL_Rail = 12050;

// The view data under the road configuration or an add-on's, with its pages and plot.
class ViewDataToolTest : public ViewEditDataTest
{
protected:
    void TearDown() override
    {
        // The page the tool opens on is the library's: the next test starts on the first.
        GUI::ControllerC* poViewData = m_poController == nullptr ? nullptr : m_poController->GetController(CV::CTL_ID_VIEW_DATA);
        // This needs the tool still open, so it runs before the base class deletes the
        // applications. The page is set first and the deactivation called after it, so the tool is
        // deactivated while it stands on page 0.
        if (auto* poTabbed = dynamic_cast<GUI::TabbedControllerC*>(poViewData))
        {
            poTabbed->GetTabbedDialog()->SetActivePage(0);
            poTabbed->OnControllerDeactivated(1);
        }
        // An add-on left registered would shape the tool in later tests. It is destroyed, and the
        // road's configuration is made the active one again.
        if (m_lAddOn != 0)
        {
            CV::ConfigContainerC::Instance()->DestroyConfig(m_lAddOn);
            CV::ConfigContainerC::Instance()->SetActiveConfig(APPL_Road);
        }
        ViewEditDataTest::TearDown();
    }

    // The configuration of that type becomes the active one (the road's stays for 10040).
    void UseConfig(long lApplType, bool bLinesPage = true)
    {
        // An earlier add-on is removed first, so at most one is registered at a time. Asking for
        // the road ends here, because its own configuration was never taken out.
        if (m_lAddOn != 0)
        {
            CV::ConfigContainerC::Instance()->DestroyConfig(m_lAddOn);
            CV::ConfigContainerC::Instance()->SetActiveConfig(APPL_Road);
            m_lAddOn = 0;
        }
        if (lApplType != APPL_Road)
        {
            ASSERT_TRUE(CV::ConfigContainerC::Instance()->AddConfig(new AddOnConfigC(lApplType, bLinesPage)));
            // Remembered only after AddConfig has succeeded, so TearDown does not destroy a
            // configuration that was never added.
            m_lAddOn = lApplType;
        }
    }

    // Keeps the screen in m_poController, which Tool() and TearDown work on. A test that calls
    // Open itself has to store the result there before it uses Tool().
    CV::ViewEditDataControllerC* OpenAt(double dChainage)
    {
        m_poController = Open("DemoRoad");
        ViewAt(dChainage);
        return m_poController;
    }

    CV::ViewDataTabbedControllerC* Tool() const
    {
        // Null while the tool is closed, which the tests use to show that F1 has removed it.
        return dynamic_cast<CV::ViewDataTabbedControllerC*>(m_poController->GetController(CV::CTL_ID_VIEW_DATA));
    }

    // The plot page shown, in the view of that type.
    CV::ViewDataMapControllerC* ShowPlot(int nViewType)
    {
        GUI::TabbedDialogC* poTabbed = Tool()->GetTabbedDialog();
        // The plot is the last page: index 2 with the lines page and 1 without it. The position is
        // worked out so that the helper serves the add-ons too.
        const short nPlot = static_cast<short>(poTabbed->GetPageCount() - 1);
        // Pages are turned by key, as a user would, and the loop also ends when the key is not
        // taken, so it cannot hang on a page that refuses to change.
        while (poTabbed->GetActivePageIndex() < nPlot && Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)))
        {
        }
        auto* poMap = dynamic_cast<CV::ViewDataMapControllerC*>(poTabbed->GetPageController(nPlot));
        // There are three view types, so three switches are enough to come round. If the wanted
        // type is not offered, the map is returned in another view, and the caller has to check
        // the type where it matters.
        for (int n = 0; poMap != nullptr && poMap->GetPlotViewType() != nViewType && n < 3; ++n)
        {
            MapOf(*poMap)->RunMapKey(MAP_SwitchView);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        return poMap;
    }

    // The unique id of the layer's line of that name, 0 without one.
    static std::uint32_t LineIdOf(const KRT::LayerC& oLayer, const char* pszName)
    {
        for (size_t n = 0; n < oLayer.GetStringlineCount(); ++n)
        {
            if (oLayer.GetStringline(n)->GetName().ToUtf8() == pszName)
                return oLayer.GetStringline(n)->GetUniqueId();
        }
        return 0;
    }

    static ABL::MapDialogC* MapOf(const CV::ViewDataMapControllerC& oMap)
    {
        return dynamic_cast<ABL::MapDialogC*>(oMap.GetDialog(DLG_Plot));
    }

    // Where the line crosses the normal at the chainage viewed, in plan.
    GMP::Point3DC NodePoint(const char* pszName) const
    {
        // The id comes from the listed lines, so a line hidden by the corridor has no point here.
        // Without a section or a node the result is an empty point instead of a failure.
        CV::ViewDataModelC* poModel = Tool()->GetViewDataModel();
        GMP::RefCountPtrC<CV::CrossSectionC> spSection;
        poModel->GetSelectedCrossSection(spSection);
        const GMP::RefCountPtrC<KRT::SectionNodeC> spNode =
            spSection ? CV::ViewDataModelC::FindFirstNode(*spSection, IdOf(*poModel, pszName)) : nullptr;
        return spNode ? spNode->GetBasePoint() : GMP::Point3DC();
    }

    // A line like R1 whose node the road computation puts outside the layer's surface, as
    // it may a design's ditch line: the lines are listed anew with it.
    std::uint32_t AddLineOutsideTheSurface(CV::RoadLayerC& oLayer, std::uint32_t ulLikeId) const
    {
        constexpr std::uint32_t OUTSIDE_ID = 99002;
        // The layer belongs to the job and stays loaded between the cases, so the line is added
        // only once. The code after this block runs on each call, because a newly opened tool has
        // its own cross section.
        if (!oLayer.GetStringlineById(OUTSIDE_ID))
        {
            const GMP::RefCountPtrC<KRT::StringlineC> spLike =
                oLayer.GetStringline(CV::ElementIdentityC(ulLikeId, CV::ElementIdentityC::SD_RoadJob));
            GMP::RefCountPtrC<KRT::StringlineC> spOutside =
                new CV::RoadStringlineC(*dynamic_cast<CV::RoadStringlineC*>(spLike.Get()));
            spOutside->SetUniqueId(OUTSIDE_ID);
            spOutside->SetStringlineName("OS");
            EXPECT_TRUE(oLayer.AddStringline(spOutside));
        }
        CV::ViewDataModelC* poModel = Tool()->GetViewDataModel();
        // Cutting the section makes the node of the new line, so it has to come before the node is
        // changed. The list is built last, since it reads the kind of the node to decide whether
        // the line belongs to the surface.
        EXPECT_TRUE(poModel->IntersectLayer());
        GMP::RefCountPtrC<CV::CrossSectionC> spSection;
        poModel->GetSelectedCrossSection(spSection);
        const GMP::RefCountPtrC<KRT::SectionNodeC> spNode =
            spSection ? CV::ViewDataModelC::FindFirstNode(*spSection, OUTSIDE_ID) : nullptr;
        EXPECT_TRUE(spNode);
        if (spNode)
        {
            spNode->SetKind(0);
        }
        poModel->UpdateLineList();
        return OUTSIDE_ID;
    }

    static constexpr long MAP_SwitchView = 204;
    static constexpr long DLG_Plot = 3;
    CV::ViewEditDataControllerC* m_poController = nullptr;
    long m_lAddOn = 0;
};

// Collects the titles in page order, so a missing, extra or misplaced page shows in a single
// comparison.
std::vector<std::string> PageTitles(const GUI::TabbedDialogC& oTabbed)
{
    std::vector<std::string> vTitles;
    for (short n = 0; n < oTabbed.GetPageCount(); ++n)
    {
        vTitles.push_back(oTabbed.GetPageTitle(n).ToUtf8());
    }
    return vTitles;
}

// An add-on whose panel leaves out the lines page gets the line values and the plot, the
// plot then second; F4 on the tool opens the segment view from either configuration.
TEST_F(ViewDataToolTest, APanelWithoutTheLinesPageLeavesTheLineValuesAndThePlot)
{
    const struct
    {
        long lApplType;
        bool bLinesPage;
        std::vector<std::string> vTitles;
    } aoCases[] = {{APPL_Road, true, {"Line Info", "Lines", "Plot"}},
                   {APPL_Rail, false, {"Line Info", "Plot"}},
                   {APPL_Tunnel, true, {"Line Info", "Lines", "Plot"}}};
    OpenAt(60.0);
    // The tool is closed before the configuration changes. Its pages are chosen when it opens, so
    // the F4 in the loop has to build a new one for each case.
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.lApplType);
        UseConfig(oCase.lApplType, oCase.bLinesPage);
        ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
        ASSERT_NE(nullptr, Tool());
        EXPECT_EQ(oCase.vTitles, PageTitles(*Tool()->GetTabbedDialog()));
        const auto* poPlot = dynamic_cast<const CV::ViewDataMapControllerC*>(
            Tool()->GetTabbedDialog()->GetPageController(static_cast<short>(oCase.vTitles.size() - 1)));
        EXPECT_NE(nullptr, poPlot);
        ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
        EXPECT_EQ(nullptr, Tool());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The page the tool was left on is where any view-data tool of the library opens next, on
// another road job too.
TEST_F(ViewDataToolTest, TheToolOfAnotherJobOpensOnThePageTheLastOneWasLeftOn)
{
    // The shared folder has only one road job. Two are needed here, so both are imported into a
    // folder of their own.
    const fs::path oFolder = Root() / "two-roads";
    fs::create_directories(oFolder);
    ASSERT_TRUE(Import(oFolder, "DemoRoad", "road"));
    ASSERT_TRUE(Import(oFolder, "OtherRoad", "road"));
    ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(oFolder.string()));
    OpenAt(60.0);
    ASSERT_NE(nullptr, ShowPlot(CV::RoadBaseMapControllerC::PV_CrossSection));
    // With the lines page present the plot is index 2. F1 then closes the tool on that page, which
    // is the state that the other job's tool must pick up.
    ASSERT_EQ(2, Tool()->GetTabbedDialog()->GetActivePageIndex());
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));

    auto* poOther = new CV::ViewEditDataControllerC(StringC(L"OtherRoad"), 1, LOCAL);
    ASSERT_TRUE(m_poController->AddController(CV::CTL_ID_EDIT_VIEW_DATA, poOther, true));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(1u, poOther->GetViewEditDataModel()->GetLayerCollection().GetItemCount());
    ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
    auto* poOtherTool = dynamic_cast<GUI::TabbedControllerC*>(poOther->GetController(CV::CTL_ID_VIEW_DATA));
    ASSERT_NE(nullptr, poOtherTool);
    EXPECT_EQ(2, poOtherTool->GetTabbedDialog()->GetActivePageIndex());
    // TearDown resets the page only through the tool of m_poController, and this tool belongs to
    // another screen. The page is therefore put back here, before F1 closes the tool.
    poOtherTool->GetTabbedDialog()->SetActivePage(0);
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// SHIFT F5 forgets where the lines' crossing searches ended: of the selected layer only, or of
// every layer while all layers are used. A chainage beyond the road leaves the searches as
// they are, so what is reset shows.
TEST_F(ViewDataToolTest, ShiftF5ResetsTheSelectedLayersLinesOrEveryLayersWhenAllAreUsed)
{
    CV::RoadConfigModelC* poConfig = CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    ASSERT_NE(nullptr, poConfig);
    m_poController = Open("DemoRoad");
    KRT::LayerCollectionT& oLayers = m_poController->GetViewEditDataModel()->GetLayerCollection();
    GMP::RefCountPtrC<KRT::LayerC> spFinished;
    ASSERT_TRUE(oLayers.GetItem(0, spFinished));
    // The job has one layer, so a second is made from copies of its lines. Shared line objects
    // would not do: resetting one layer would then clear the other, and the two cases could not be
    // told apart.
    GMP::RefCountPtrC<CV::RoadLayerC> spSubgrade = new CV::RoadLayerC;
    spSubgrade->SetName(StringC(L"Subgrade"));
    for (size_t n = 0; n < spFinished->GetStringlineCount(); ++n)
    {
        const auto* poLine = dynamic_cast<const CV::RoadStringlineC*>(spFinished->GetStringline(n).Get());
        ASSERT_NE(nullptr, poLine);
        ASSERT_TRUE(spSubgrade->AddStringline(new CV::RoadStringlineC(*poLine)));
    }
    spSubgrade->SetCentrelineId(spFinished->GetCentrelineId());
    spSubgrade->SetCentreline(CV::ElementIdentityC(spFinished->GetCentrelineId(), CV::ElementIdentityC::SD_RoadJob));
    oLayers.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spSubgrade.Get()));
    // Counts the lines that still remember where a crossing search ended. The demo road has five,
    // so 5 means untouched and 0 means reset.
    const auto fnKept = [](const KRT::LayerC& oLayer) {
        size_t nKept = 0;
        for (size_t n = 0; n < oLayer.GetStringlineCount(); ++n)
        {
            const auto* poLine = dynamic_cast<const CV::RoadStringlineC*>(oLayer.GetStringline(n).Get());
            nKept += poLine != nullptr && poLine->HasKeptState() ? 1 : 0;
        }
        return nKept;
    };
    // With only the selected layer in use, the five lines of Subgrade keep their state. With all
    // layers in use they lose it too, and the selected layer is reset in both cases.
    const struct
    {
        bool bAllLayers;
        size_t nKeptSubgrade;
    } aoCases[] = {{false, 5}, {true, 0}};
    poConfig->SetAllLayers(true);
    ViewAt(60.0);
    CV::ViewDataModelC* poViewData = ViewData(*m_poController);
    ASSERT_NE(nullptr, poViewData);
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.bAllLayers);
        // Both layers must hold a state before the key is pressed, so all layers are switched on
        // for the intersection, whatever the case asks for. The case's own setting follows only
        // after the two counts are confirmed.
        poConfig->SetAllLayers(true);
        poViewData->SetChainage(KRT::ChainageC(60.0, 0));
        ASSERT_TRUE(poViewData->IntersectLayer());
        ASSERT_EQ(5u, fnKept(*spFinished));
        ASSERT_EQ(5u, fnKept(*spSubgrade));
        poConfig->SetAllLayers(oCase.bAllLayers);
        // At 1e6 no line is found, so a new intersection after the reset cannot fill the searches
        // again. At 60 it could, and the reset would be hidden.
        poViewData->SetChainage(KRT::ChainageC(1e6, 0));
        ASSERT_TRUE(Press(GUI::KeyC::Function(10)));
        EXPECT_EQ(0u, fnKept(*spFinished));
        EXPECT_EQ(oCase.nKeptSubgrade, fnKept(*spSubgrade));
    }
    // Switches the setting back, because the configuration outlives the test, and shows that an
    // intersection then yields one section although the job now has two layers.
    poConfig->SetAllLayers(false);
    poViewData->SetChainage(KRT::ChainageC(60.0, 0));
    ASSERT_TRUE(poViewData->IntersectLayer());
    EXPECT_EQ(1u, poViewData->GetCrossSectionCollection().GetItemCount()) << "the selected layer's section only";
}

// A start on a task chosen before hands the tool the task's line: it stays selected while the
// line is at the chainage; without a chosen task, or for another task, the centreline is.
TEST_F(ViewDataToolTest, TheLineOfAPreselectedViewTaskIsTheSelectedLine)
{
    m_poController = Open("DemoRoad");
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ASSERT_TRUE(m_poController->GetViewEditDataModel()->GetLayer(0, spLayer));
    // Read from the layer itself, because the tool with its line list is not open yet.
    const std::uint32_t ulR1 = LineIdOf(*spLayer, "R1");
    ASSERT_NE(0u, ulR1);
    // The code '1' together with R1 selects R1. The same code without an object, another code with
    // R1, and no task at all end at the centreline, so both the code and the object are needed.
    const struct
    {
        char cCode;
        std::vector<ABL::PreselectedObjectS> vObjects;
        bool bR1;
    } aoCases[] = {{'1', {{ulR1, nullptr}}, true}, {'1', {}, false}, {'#', {{ulR1, nullptr}}, false}, {0, {}, false}};
    ViewAt(60.0);
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(static_cast<int>(oCase.cCode));
        ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
        // The preselected task has to be in place before F4, since the new tool takes its line
        // from it when it opens. That is why the tool of the previous case is closed first.
        ABL::SystemStateC::Instance()->SetPreselectedTask(oCase.cCode, oCase.vObjects);
        ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
        const CV::ViewDataModelC* poViewData = ViewData(*m_poController);
        ASSERT_NE(nullptr, poViewData);
        EXPECT_EQ(oCase.bR1 ? ulR1 : spLayer->GetCentrelineId(), poViewData->GetSelectedLineId());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The cross section is offered only at a valid chainage: plan and profile without one.
TEST_F(ViewDataToolTest, TheCrossSectionIsOfferedOnlyAtAValidChainage)
{
    OpenAt(60.0);
    CV::ViewDataMapControllerC* poMap = ShowPlot(CV::RoadBaseMapControllerC::PV_CrossSection);
    ASSERT_NE(nullptr, poMap);
    CV::ViewDataModelC* poViewData = Tool()->GetViewDataModel();
    // The allowed views form a bit mask: 7 = 1 + 2 + 4 permits all three, and 5 = 1 + 4 leaves out
    // the cross section, which is the bit 2. The third case shows that it comes back with a valid
    // chainage.
    const struct
    {
        bool bValid;
        unsigned short unAllowed;
    } aoCases[] = {{true, 7}, {false, 5}, {true, 7}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.bValid);
        poViewData->SetChainage(oCase.bValid ? KRT::ChainageC(60.0, 0) : KRT::ChainageC());
        // The mask is worked out by this call and not by setting the chainage, so it has to follow
        // each change.
        poMap->InitPlotViewTypes();
        EXPECT_EQ(oCase.unAllowed, poMap->GetAllowedPlotViewTypes());
        // The plot stood on the cross section when the chainage became invalid. A common bit
        // proves that it has moved to a view that is still allowed.
        EXPECT_NE(0, poMap->GetPlotViewType() & oCase.unAllowed);
        if (!oCase.bValid)
        {
            EXPECT_FALSE(MapOf(*poMap)->RunMapKey(MAP_SwitchView) &&
                         poMap->GetPlotViewType() == CV::RoadBaseMapControllerC::PV_CrossSection);
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// Rail and tunnel list every line at the chainage, a road only those of the layer's surface
// and the centreline; the rail plan draws every line.
TEST_F(ViewDataToolTest, RailAndTunnelListLinesOutsideTheSurfaceAndRailDrawsThemAll)
{
    m_poController = Open("DemoRoad");
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ASSERT_TRUE(m_poController->GetViewEditDataModel()->GetLayer(0, spLayer));
    auto* poLayer = dynamic_cast<CV::RoadLayerC*>(spLayer.Get());
    ASSERT_NE(nullptr, poLayer);
    const std::uint32_t ulR1 = LineIdOf(*poLayer, "R1");
    ViewAt(60.0);
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    // Listing and drawing are separate rules: the tunnel lists the line outside the surface but
    // does not ask the plan to draw all lines, while rail does both and the road neither.
    const struct
    {
        long lApplType;
        bool bListed;
        bool bAllDrawn;
    } aoCases[] = {{APPL_Road, false, false}, {APPL_Rail, true, true}, {APPL_Tunnel, true, false}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.lApplType);
        UseConfig(oCase.lApplType);
        ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
        CV::ViewDataModelC* poViewData = ViewData(*m_poController);
        ASSERT_NE(nullptr, poViewData);
        // Called with the tool open, because the changed node lives in the cross section of that
        // tool's model. With the extra line listed there are six lines, otherwise the five of the
        // demo road.
        const std::uint32_t ulOutside = AddLineOutsideTheSurface(*poLayer, ulR1);
        int nIndex = -1;
        EXPECT_EQ(oCase.bListed, poViewData->FindLineItem(ulOutside, nIndex));
        EXPECT_EQ(oCase.bListed ? 6u : 5u, poViewData->GetLineItemCount());
        const CV::ViewDataMapControllerC* poMap = ShowPlot(CV::RoadBaseMapControllerC::PV_Plan);
        ASSERT_NE(nullptr, poMap);
        EXPECT_EQ(oCase.bAllDrawn, poMap->GetShowAllStringlines());
        Tool()->GetTabbedDialog()->SetActivePage(0);
        ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    }
}

// A line tapped in the plan becomes the selected one where it is at the chainage; one beyond
// the working corridor is refused with its name and the pick taken back; in a tunnel only the
// centreline can be chosen, silently.
TEST_F(ViewDataToolTest, APlanPickSelectsAViewableLineRefusesOneBeyondTheCorridorAndInATunnelTheCentreline)
{
    CV::RoadConfigModelC* poConfig = CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    ASSERT_NE(nullptr, poConfig);
    const struct
    {
        long lApplType;
        const char* pszTapped;
        const char* pszSelected;
        const char* pszBox;
    } aoCases[] = {{APPL_Road, "R1", "R1", nullptr},
                   {APPL_Road, "RE", "CL", "The line RE is not defined at the defined chainage."},
                   {APPL_Tunnel, "R1", "CL", nullptr},
                   {APPL_Tunnel, "CL", "CL", nullptr}};
    OpenAt(60.0);
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(std::to_string(oCase.lApplType) + " " + oCase.pszTapped);
        UseConfig(oCase.lApplType);
        // The limit of 4.0 lies between the inner lines at 3.5 and the edges at 4.5, so R1 can be
        // viewed and RE cannot. It is set before F4, so the tool opens with the narrowed list.
        poConfig->SetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, 4.0);
        ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
        CV::ViewDataModelC* poViewData = ViewData(*m_poController);
        ASSERT_NE(nullptr, poViewData);
        // NodePoint and IdOf see listed lines only. The corridor is lifted just long enough to
        // read where RE lies, then set again and the list rebuilt, so that the tap meets the
        // narrowed list.
        poConfig->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor);
        poViewData->UpdateLineList();
        const GMP::Point3DC oTap = NodePoint(oCase.pszTapped);
        const std::uint32_t ulSelected = IdOf(*poViewData, oCase.pszSelected);
        poConfig->SetItemVal(CV::RoadConfigModelC::MI_dWorkingCorridor, 4.0);
        poViewData->UpdateLineList();
        CV::ViewDataMapControllerC* poMap = ShowPlot(CV::RoadBaseMapControllerC::PV_Plan);
        ASSERT_NE(nullptr, poMap);
        m_vstrBoxes.clear();
        ASSERT_TRUE(MapOf(*poMap)->Tap(oTap.GetX(), oTap.GetY()));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(ulSelected, poViewData->GetSelectedLineId());
        // Compares the whole list of boxes: a case without a text demands that no box appeared at
        // all, so a silent refusal in the tunnel is checked too.
        EXPECT_EQ(oCase.pszBox == nullptr ? std::vector<std::string>{} : std::vector<std::string>{oCase.pszBox},
                  m_vstrBoxes);
        const GUI::LayerC* poLines = MapOf(*poMap)->GetLayer(CV::RoadBaseMapControllerC::LID_DbLine);
        ASSERT_NE(nullptr, poLines);
        // A refused pick is taken back: the plan marks the selected line, if any.
        for (size_t n = 0; n < poLines->GetSelection().GetItemCount(); ++n)
        {
            EXPECT_EQ(ulSelected, static_cast<std::uint32_t>(poLines->GetSelection().GetItem(n)->GetObjectId()));
        }
        // The page is kept for the next tool, so it goes back to the first one before F1 closes
        // this one.
        Tool()->GetTabbedDialog()->SetActivePage(0);
        ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    }
    // The configuration outlives the test, so a corridor left at 4.0 would hide the edge lines in
    // later ones.
    poConfig->SetItemEmpty(CV::RoadConfigModelC::MI_dWorkingCorridor);
}

// What the view data and the edit data bring back: only CONT carries anything; a new
// centreline or a shifted centreline chainage leaves no chainage, so the screen takes the
// centreline's start; either screen is removed whatever its exit.
TEST_F(ViewDataToolTest, OnlyContBringsResultsBackAndAChangedCentrelineResetsTheChainage)
{
    m_poController = Open("DemoRoad");
    CV::ViewEditDataModelC* poModel = m_poController->GetViewEditDataModel();
    ViewAt(60.0);
    // In the tool F3 steps from 60 to 70. Leaving with Esc must drop that step, in contrast to F1,
    // which would bring 70 back.
    ASSERT_TRUE(Press(GUI::KeyC::Function(2)));
    ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)));
    EXPECT_EQ(nullptr, Tool());
    EXPECT_NEAR(60.0, poModel->GetChainage().GetDbl(), 1e-9) << "back leaves the chainage";

    auto* poDialog = dynamic_cast<CV::ViewEditDataDialogC*>(m_poController->GetDialog(CV::ViewEditDataDialogC::DLG_ViewEditData));
    ASSERT_NE(nullptr, poDialog);
    auto* poChainage = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(CV::ViewEditDataDialogC::LINE_Chainage));
    ASSERT_NE(nullptr, poChainage);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    ASSERT_TRUE(poModel->GetLayer(0, spLayer));
    const std::uint32_t ulCentreline = spLayer->GetCentrelineId();
    // Picks a line that is certainly not the centreline: the first one, or the second if the first
    // is the centreline itself.
    const std::uint32_t ulOther = spLayer->GetStringline(0)->GetUniqueId() == ulCentreline
                                      ? spLayer->GetStringline(1)->GetUniqueId()
                                      : spLayer->GetStringline(0)->GetUniqueId();
    enum ChangeE
    {
        CH_None,
        CH_Centreline,
        CH_StartChainage
    };
    // The same change is tried with both exits: with CONT the chainage falls back to the
    // centreline's start at 0, with ESC it stays at 60. CONT without a change keeps 60, so the
    // exit alone does not reset it.
    const struct
    {
        ChangeE eChange;
        long lExitCode;
        double dChainage;
    } aoCases[] = {{CH_None, GUI::EC_KEY_CONT, 60.0},          {CH_Centreline, GUI::EC_KEY_CONT, 0.0},
                   {CH_StartChainage, GUI::EC_KEY_CONT, 0.0}, {CH_Centreline, GUI::EC_KEY_ESC, 60.0},
                   {CH_StartChainage, GUI::EC_KEY_ESC, 60.0}};
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(std::to_string(oCase.eChange) + " exit " + std::to_string(oCase.lExitCode));
        // An earlier case may have left the chainage at 0, so 60 is put into the input again to
        // give the cases the same starting point.
        poChainage->GetChainageInputCtrl()->SetValue(60.0);
        ASSERT_TRUE(Press(GUI::KeyC::Function(2)));
        auto* poEdit = dynamic_cast<CV::EditDataControllerC*>(m_poController->GetController(CV::EditDataControllerC::CTL_ID_EDIT_DATA));
        ASSERT_NE(nullptr, poEdit);
        CV::EditDataModelC* poEditModel = poEdit->GetEditDataModel();
        ASSERT_NE(nullptr, poEditModel);
        std::uint16_t unIndex = 0;
        // The items are addressed by index, not by line id, so the place of the centreline is
        // looked up for the start chainage that is changed below.
        ASSERT_TRUE(poEditModel->FindItemIndex(ulCentreline, unIndex));
        if (oCase.eChange == CH_Centreline)
        {
            poEditModel->SetNewCentrelineId(ulOther);
        }
        else if (oCase.eChange == CH_StartChainage)
        {
            CV::EditDataModelC::StringlineItemC oItem;
            ASSERT_TRUE(poEditModel->GetItem(unIndex, oItem));
            ASSERT_TRUE(oItem.bChainageInfoValid);
            // The shift is taken from the original start, so a start at 0 becomes 100. The edits
            // stay out of the job, and the screen therefore still falls back to 0 and not to 100.
            ASSERT_TRUE(poEditModel->SetItemStartChainage(unIndex, KRT::ValueC(oItem.oStartChainageOrig.GetDbl() + 100.0)));
        }
        // Closed as its keys would close it, without writing the edits into the job.
        ASSERT_TRUE(poEdit->Close(oCase.lExitCode));
        GUI::AppManagerC::Instance().DispatchEvents();
        EXPECT_EQ(nullptr, m_poController->GetController(CV::EditDataControllerC::CTL_ID_EDIT_DATA));
        ASSERT_TRUE(poModel->GetChainage().IsValid());
        EXPECT_NEAR(oCase.dChainage, poModel->GetChainage().GetDbl(), 1e-9);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The segment view opened from any page returns to that page, with the chainage viewed.
TEST_F(ViewDataToolTest, TheSegmentViewReturnsToThePageItWasOpenedFrom)
{
    OpenAt(60.0);
    // Goes from the plot to the line values, so the last pass leaves the tool on its first page.
    for (const short nPage : {2, 1, 0})
    {
        SCOPED_TRACE(nPage);
        ASSERT_TRUE(Tool()->GetTabbedDialog()->SetActivePage(nPage));
        ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
        ASSERT_NE(nullptr, Tool()->GetController(CV::CTL_ID_VIEW_DATA_SEG));
        ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
        EXPECT_EQ(nullptr, Tool()->GetController(CV::CTL_ID_VIEW_DATA_SEG));
        EXPECT_EQ(nPage, Tool()->GetTabbedDialog()->GetActivePageIndex());
        // The title is formatted from the chainage, 60 giving 0+060.000, so it shows that the way
        // through the segment view did not change it.
        EXPECT_EQ("Ch 0+060.000", Tool()->GetTabbedDialog()->GetTitle().ToUtf8());
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A line chosen on one page is the line the others show: the lines table, shown after the
// line values, stands on it; the plot marks it.
TEST_F(ViewDataToolTest, TheLineChosenOnThePageOfLineValuesIsTheOneTheTableAndThePlotShow)
{
    OpenAt(60.0);
    CV::ViewDataModelC* poViewData = ViewData(*m_poController);
    ASSERT_NE(nullptr, poViewData);
    const auto* poLinesPage = Tool()->GetTabbedDialog()->GetPageController(1);
    ASSERT_NE(nullptr, poLinesPage);
    const auto* poLines = dynamic_cast<const GUI::TableDialogC*>(poLinesPage->GetDialog(2));
    ASSERT_NE(nullptr, poLines);
    // The choice moves about the list, from the last line to the second and then to the middle, so
    // no case can pass on the selection left by the one before.
    for (const char* pszLine : {"RE", "L1", "CL"})
    {
        SCOPED_TRACE(pszLine);
        int nIndex = -1;
        // One index serves twice: it selects the entry on the page of line values, and it is the
        // row id that the table must stand on afterwards.
        ASSERT_TRUE(poViewData->FindLineItem(IdOf(*poViewData, pszLine), nIndex));
        ASSERT_TRUE(Press(GUI::KeyC::Select(nIndex)));
        ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)));
        EXPECT_EQ(IdOf(*poViewData, pszLine), poViewData->GetSelectedLineId());
        EXPECT_EQ(nIndex, poLines->GetTable()->GetSelectedId());
        ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Right)));
        EXPECT_EQ(IdOf(*poViewData, pszLine), poViewData->GetSelectedLineId()) << "on the plot";
        // Two pages were turned to reach the plot, so two steps back lead to the line values,
        // where the next selection is made.
        ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left)));
        ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Left)));
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The lines table's name search on the demo road's lines (LE, L1, CL, R1, RE): a name that
// begins with the text, else the nearest after it, else before it; the row found becomes the
// selected line, and a key is found only exactly.
TEST_F(ViewDataToolTest, TheTablesSearchFindsAPrefixElseTheNearestNameAndSelectsItsLine)
{
    OpenAt(60.0);
    CV::ViewDataModelC* poViewData = ViewData(*m_poController);
    ASSERT_NE(nullptr, poViewData);
    // In order the names are CL, L1, LE, R1, RE. "M" has no prefix match and takes the next name,
    // R1; "Z" has none after it and takes the last, RE. "B" finds CL only when the nearest name is
    // allowed.
    const struct
    {
        const char* pszText;
        bool bNearest;
        const char* pszFound;
    } aoCases[] = {{"R", false, "R1"}, {"RE", true, "RE"}, {"B", true, "CL"}, {"M", true, "R1"},
                   {"Z", true, "RE"},  {"B", false, nullptr}};
    CV::LinesListIteratorC oIterator(poViewData);
    for (const auto& oCase : aoCases)
    {
        SCOPED_TRACE(std::string(oCase.pszText) + (oCase.bNearest ? " nearest" : ""));
        // Cleared before each search, so a selected line afterwards comes from this search, and a
        // failed one is seen to select nothing.
        poViewData->SetSelectedLineId(0);
        EXPECT_EQ(oCase.pszFound != nullptr, oIterator.SearchName(StringC::FromUtf8(oCase.pszText), oCase.bNearest));
        EXPECT_EQ(oCase.pszFound == nullptr ? 0u : IdOf(*poViewData, oCase.pszFound), poViewData->GetSelectedLineId());
    }
    // The key of a row is the line's unique id as decimal text. Asking for the nearest key is
    // refused even though this one exists, so only the exact search can place the iterator.
    const StringC strKey = StringC::Format(L"%d", static_cast<int>(IdOf(*poViewData, "L1")));
    EXPECT_FALSE(oIterator.SearchDateTime(strKey, true));
    EXPECT_TRUE(oIterator.SearchDateTime(strKey, false));
    EXPECT_EQ("L1", oIterator.GetElementStr().ToUtf8());
    EXPECT_EQ(IdOf(*poViewData, "L1"), poViewData->GetSelectedLineId());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST(NameSearchTest, TheFirstPrefixElseTheNearestNameAfterElseBefore)
{
    const auto fnNames = [](std::initializer_list<const char*> lstNames) {
        std::vector<StringC> vNames;
        for (const char* pszName : lstNames)
        {
            vNames.push_back(StringC::FromUtf8(pszName));
        }
        return vNames;
    };
    // The expected value is a place in the list as given, which need not be sorted. For "B" the
    // nearest name after it is C0 at 2 and not C1 at 1, while among names with the prefix the
    // first in the list wins: CL at 1, although C2 would sort before it. No match gives -1.
    const struct
    {
        std::vector<StringC> vNames;
        const char* pszText;
        bool bNearest;
        int nExpected;
    } aoCases[] = {{fnNames({"A1", "C1", "C0"}), "B", true, 2},
                   {fnNames({"A1", "A2"}), "B", true, 1},
                   {fnNames({"R1", "CL", "C2"}), "C", true, 1},
                   {fnNames({"A1", "C1"}), "B", false, -1},
                   {fnNames({}), "B", true, -1}};
    for (const auto& oCase : aoCases)
    {
        EXPECT_EQ(oCase.nExpected, CV::FindNamePlace(oCase.vNames, StringC::FromUtf8(oCase.pszText), oCase.bNearest))
            << oCase.pszText << " over " << oCase.vNames.size() << " names";
    }
}

// With no rows, the first and the last place are the same, so both questions are answered with
// true. The searches and the element text must cope with there being no line behind that place.
TEST(LinesListIteratorTest, AnEmptyTableStandsOnItsFirstPlaceAndFindsNoNearestKey)
{
    CV::LinesListIteratorC oIterator(new CV::ViewDataModelC());
    oIterator.GoToEnd(true);
    EXPECT_TRUE(oIterator.IsAtFirst());
    EXPECT_TRUE(oIterator.IsAtLast());
    EXPECT_FALSE(oIterator.SearchDateTime(StringC::FromUtf8("0"), true));
    EXPECT_TRUE(oIterator.GetElementStr().IsEmpty());
}
} // namespace

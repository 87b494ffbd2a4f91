// The view and edit of a road job's data: the job opened and loaded by the screen itself,
// its lines at a chainage, the chainage steps and what comes back to the screen.
#include "TasksTestSupport.h"

#include "CV_Application.h"
#include "CV_ControllerIds.h"
#include "CV_LinesListIterator.h"
#include "CV_NameSearch.h"
#include "CV_ViewDataModel.h"
#include "CV_ViewDataTabbedController.h"
#include "CV_ViewEditDataController.h"
#include "CV_ViewEditDataModel.h"
#include "CV_ViewDataLineInfoDialog.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/KeyC.h"
#include "GUI/TabbedDialogC.h"

#include <string>
#include <utility>
#include <vector>

using namespace TasksTest;

namespace
{
constexpr unsigned long LOCAL = ABL::AppSystemInfoC::eLocalMemory;

class ViewEditDataTest : public RoadRunTest
{
protected:
    // The screen on the job, above the job selection of a started road stake-out.
    CV::ViewEditDataControllerC* Open(const char* pszJob)
    {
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
        ASSERT_TRUE(Press(GUI::KeyC::Plain(GUI::KeyC::KEY_Down)));
        ASSERT_TRUE(Press(GUI::KeyC::Text(StringC::Format(L"%.3f", dChainage))));
        ASSERT_TRUE(Press(GUI::KeyC::Function(3)));
    }

    static CV::ViewDataModelC* ViewData(const CV::ViewEditDataControllerC& oController)
    {
        const auto* poViewData = dynamic_cast<const CV::ViewDataTabbedControllerC*>(
            oController.GetController(CV::CTL_ID_VIEW_DATA));
        return poViewData == nullptr ? nullptr : poViewData->GetViewDataModel();
    }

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
    const std::vector<std::pair<std::string, double>> vExpected{
        {"LE", -4.5}, {"L1", -3.5}, {"CL", 0.0}, {"R1", 3.5}, {"RE", 4.5}};
    const auto vLines = Lines(*poViewData);
    ASSERT_EQ(vExpected.size(), vLines.size());
    for (size_t n = 0; n < vExpected.size(); ++n)
    {
        EXPECT_EQ(vExpected[n].first, vLines[n].first);
        EXPECT_NEAR(vExpected[n].second, vLines[n].second, 1e-3);
    }
    EXPECT_EQ(IdOf(*poViewData, "CL"), poViewData->GetSelectedLineId());

    ASSERT_TRUE(Press(GUI::KeyC::Function(2)));
    EXPECT_NEAR(70.0, poViewData->GetChainage().GetDbl(), 1e-6);
    ASSERT_TRUE(Press(GUI::KeyC::Function(0)));
    EXPECT_NEAR(70.0, poModel->GetChainage().GetDbl(), 1e-6);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ViewEditDataTest, AStepPastEitherEndShowsTheRangeAndKeepsTheChainage)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ViewAt(5.0);
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    ASSERT_TRUE(Press(GUI::KeyC::Function(1)));
    EXPECT_NEAR(5.0, poViewData->GetChainage().GetDbl(), 1e-9);
    ASSERT_EQ(1u, m_vstrBoxes.size());
    EXPECT_NE(std::string::npos, m_vstrBoxes[0].find("between 0+000.000 and")) << m_vstrBoxes[0];

    KRT::ChainageInfoC oInfo;
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    poController->GetCentreline(spCentreline);
    ASSERT_TRUE(spCentreline && spCentreline->GetChainageInfo(oInfo));
    poViewData->SetChainage(KRT::ChainageC(oInfo.GetEndChainage().GetDbl() - 5.0, 0));
    EXPECT_FALSE(poViewData->StepForward());
    EXPECT_NEAR(oInfo.GetEndChainage().GetDbl() - 5.0, poViewData->GetChainage().GetDbl(), 1e-9);
    EXPECT_TRUE(poViewData->StepBackward());

    // An invalid chainage leaves no cross section and no lines.
    poViewData->SetChainage(KRT::ChainageC());
    EXPECT_FALSE(poViewData->IntersectLayer());
    poViewData->UpdateLineList();
    EXPECT_EQ(0u, poViewData->GetLineItemCount());
}

TEST_F(ViewEditDataTest, TheSelectedLineStaysElseTheCentrelineElseTheFirstElseNone)
{
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    ViewAt(60.0);
    CV::ViewDataModelC* poViewData = ViewData(*poController);
    ASSERT_NE(nullptr, poViewData);
    std::vector<CV::ListItemPtrT> vAll;
    poViewData->BuildLineList(vAll, false);
    ASSERT_EQ(5u, vAll.size());
    const std::vector<CV::ListItemPtrT> vWithoutCentreline{vAll[0], vAll[1], vAll[3]};
    const std::uint32_t ulR1 = IdOf(*poViewData, "R1");
    const std::uint32_t ulCentreline = IdOf(*poViewData, "CL");
    const struct
    {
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
        std::uint32_t ulLine = oCase.ulFrom;
        poViewData->SelectLine(oCase.vList, false, ulLine);
        EXPECT_EQ(oCase.ulExpected, ulLine) << "from " << oCase.ulFrom << " in " << oCase.vList.size() << " lines";
    }
}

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
        EXPECT_EQ(oStep.bGrade, fnTangent()->GetGradeBInputCtrl() != nullptr);
        EXPECT_EQ(!oStep.bGrade, fnTangent()->GetAngleHzInputCtrl() != nullptr);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ViewEditDataTest, AJobThatCannotBeOpenedShowsAnEmptyScreenAndRefusesTheViews)
{
    CV::ViewEditDataControllerC* poController = Open("NoSuchJob");
    EXPECT_TRUE(poController->GetViewEditDataModel()->GetLayerCollection().IsEmpty());
    EXPECT_FALSE(poController->SetLayer(StringC::FromUtf8("Finished")));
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
    EXPECT_EQ(0u, poController->GetViewEditDataModel()->GetSelectedLayerIndex());
    EXPECT_TRUE(poController->SetLayer(StringC::FromUtf8("Finished")));
}

TEST_F(ViewEditDataTest, AJobFolderLongerThanTwoHundredFiftySixCharactersIsLoadedWhole)
{
    const fs::path oFolder = Root() / std::string(120, 'd') / std::string(120, 'e');
    fs::create_directories(oFolder);
    ASSERT_TRUE(Import(oFolder, "DemoRoad", "road"));
    ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(oFolder.string()));
    ASSERT_GT(ABL::AppSystemInfoC::Instance()->GetDevicePath(LOCAL).size(), 256u);
    CV::ViewEditDataControllerC* poController = Open("DemoRoad");
    EXPECT_EQ(1u, poController->GetViewEditDataModel()->GetLayerCollection().GetItemCount());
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

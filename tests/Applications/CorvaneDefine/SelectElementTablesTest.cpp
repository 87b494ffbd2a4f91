// The element selection screen and its table pages: the pages by job and selection type,
// the alignment rows at the defined chainage, the data job's lines, the check of the
// choice, CONT writing it into the task and ESC dropping it, and the page remembered.
#include "JobFixture.h"

#include "CV_ControllerIds.h"
#include "CV_RoadDefineController.h"
#include "CV_RoadDefineTabbedController.h"
#include "CV_SelectElementMapController.h"
#include "CV_SelectElementAlignListCtrl.h"
#include "CV_SelectElementAlignTableDlg.h"
#include "CV_SelectElementLineDynCtrl.h"
#include "CV_SelectElementLineTableDlg.h"
#include "CV_SelectElementModel.h"
#include "CV_SelectElementTabbedController.h"
#include "GUI/ApplicationC.h"
#include "GUI/KeyC.h"
#include "GUI/TabbedDialogC.h"

using namespace RoadTest;
using Owm = CV::ObjectWizardModelC;

namespace
{
constexpr std::uint32_t CL = 12;

CV::ElementIdentityC Road(std::uint32_t ulId)
{
    return CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_RoadJob);
}

CV::ElementIdentityC Data(std::uint32_t ulId)
{
    return CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_DataJob);
}

// A design line whose profile ends after 5 m: past it the line has no height.
GMP::RefCountPtrC<CV::RoadStringlineC> LineWithShortProfile(std::uint32_t ulId, double dOffset)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    spLine->SetStringlineName("L" + std::to_string(ulId));
    EXPECT_TRUE(spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -dOffset), GMP::Point3DC(50.0, -dOffset))));
    EXPECT_TRUE(spLine->AddVerticalElement(GMP::LineC(GMP::Point3DC(0.0, 100.0), GMP::Point3DC(5.0, 100.0))));
    return spLine;
}

class SelectElementTest : public JobFixture
{
protected:
    std::vector<long> StepMethodIds() const override
    {
        return {1, 2, 3, 4, 5, 6, 7, 8, 501, 502, 503, 504, 505, 506, 507, 508, 509};
    }

    void SetUp() override
    {
        JobFixture::SetUp();
        // Left to right: L11 at -6 m, the centreline L12, L13 at 3 m, L14 at 6 m without a
        // height at chainage 10, L16 at 9 m.
        m_spLayer = MakeLayer({MakeLine(11, -6.0, 50.0, 100.0), MakeLine(CL, 0.0, 50.0, 100.2), MakeLine(13, 3.0, 50.0, 100.1),
                               LineWithShortProfile(14, 6.0), MakeLine(16, 9.0, 50.0, 99.9)},
                              CL);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
    }

    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        m_spModel.Release();
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        JobFixture::TearDown();
    }

    // The road job (an empty job: the layer is the fixture's own) and the data job with
    // a coded edge line along the road at 2 m and a point feature.
    void UseRoadJob()
    {
        m_poConfig->m_oJobConfig.m_poDatabase = &CreateJob(L"Road");
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    }
    void UseDataJobLines()
    {
        ODM::DbDatabaseC& oJob = UseDataJob();
        ODM::DbFeatureC oEdge;
        oEdge.SetName(StringC(L"Edge"));
        oEdge.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, -2.0, 100.0}, {40.0, -2.0, 100.4}});
        oEdge.SetCode(StringC(L"EDGE"));
        oEdge.SetCreationTime(8 * 3600 + 5 * 60);
        oEdge.SetModificationTime(8 * 3600 + 20 * 60);
        m_ulEdge = static_cast<std::uint32_t>(oJob.InsertFeature(oEdge).GetId());
        ODM::DbFeatureC oPost;
        oPost.SetName(StringC(L"Post"));
        oPost.SetGeometry(ODM::DbFeatureC::GK_None, {{5.0, 5.0, 100.0}});
        oPost.SetCreationTime(9 * 3600);
        oPost.SetModificationTime(9 * 3600);
        oJob.InsertFeature(oPost);
        // Measured only up to 5 m: no point at the defined chainage.
        ODM::DbFeatureC oShort;
        oShort.SetName(StringC(L"Short"));
        oShort.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, -4.0, 100.0}, {5.0, -4.0, 100.0}});
        m_ulShort = static_cast<std::uint32_t>(oJob.InsertFeature(oShort).GetId());
    }

    // The model of the method at chainage 10 (invalid: no chainage), its lists built.
    CV::SelectElementModelC& Model(long lMethodId, int nType, bool bChainage = true)
    {
        UseMethod(lMethodId);
        ObjectWizard()->SetDefinedChainage(bChainage ? KRT::ChainageC(10.0) : KRT::ChainageC());
        m_spModel = new CV::SelectElementModelC();
        m_spModel->UpdateSelection(true, true);
        EXPECT_TRUE(m_spModel->SetActiveSelectionType(nType));
        return *m_spModel;
    }

    CV::SelectElementTabbedControllerC* ShowSelection(long lId = CV::RoadDefineControllerC::CTL_ID_SELECT_ELEMENT)
    {
        m_poSelection = new CV::SelectElementTabbedControllerC(m_spModel.Get());
        auto* poApplication = new GUI::ApplicationC();
        EXPECT_TRUE(poApplication->AddController(lId, m_poSelection, true));
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
        GUI::AppManagerC::Instance().DispatchEvents();
        return m_poSelection;
    }

    static bool Press(const std::string& strKey)
    {
        const bool bTaken = GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Parse(strKey).value());
        GUI::AppManagerC::Instance().DispatchEvents();
        return bTaken;
    }

    GUI::TabbedDialogC* Tabs() const { return m_poSelection->GetTabbedDialog(); }
    std::vector<std::string> TabTitles() const
    {
        std::vector<std::string> vTitles;
        for (short n = 0; n < Tabs()->GetPageCount(); ++n)
        {
            vTitles.push_back(Tabs()->GetPageTitle(n).ToUtf8());
        }
        return vTitles;
    }
    template <class DialogT> DialogT* Page() const
    {
        for (short n = 0; n < Tabs()->GetPageCount(); ++n)
        {
            if (auto* poPage = dynamic_cast<DialogT*>(Tabs()->GetPage(n)))
            {
                return poPage;
            }
        }
        return nullptr;
    }
    template <class DialogT> void ShowPage() const
    {
        for (short n = 0; n < Tabs()->GetPageCount(); ++n)
        {
            if (dynamic_cast<DialogT*>(Tabs()->GetPage(n)) != nullptr)
            {
                ASSERT_TRUE(Tabs()->SetActivePage(n));
            }
        }
    }
    // Each row: its id and the cells of the shown columns.
    static std::vector<std::string> Rows(const GUI::ListMultiColCtrlC& oTable)
    {
        std::vector<std::string> vRows;
        for (const short nRow : oTable.GetRowIds())
        {
            std::string strRow = std::to_string(nRow) + (nRow == oTable.GetSelectedId() ? "*" : "") + ":";
            for (const auto& oColumn : oTable.GetShownConfig()->GetColumns())
            {
                strRow += " " + oTable.GetCellText(oColumn.nColumnId, nRow).ToUtf8();
            }
            vRows.push_back(strRow);
        }
        return vRows;
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> vTexts;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vTexts.push_back(std::to_string(oBox.lKind) + " " + oBox.strText);
        }
        return vTexts;
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    GMP::RefCountPtrC<CV::SelectElementModelC> m_spModel;
    CV::SelectElementTabbedControllerC* m_poSelection = nullptr;
    std::uint32_t m_ulEdge = 0;
    std::uint32_t m_ulShort = 0;
};

TEST_F(SelectElementTest, PagesFollowTheJobsTheTypeAndTheMethod)
{
    struct CaseS
    {
        long lMethod;
        int nType;
        bool bDataJob;
        bool bRoadJob;
        std::vector<std::string> vTabs;
        bool bDefaultKey;
        std::string strTitle;
    };
    const CaseS aCases[] = {
        {1, 1, true, true, {"Lines", "Design", "Map"}, true, "Stringline Settings"},
        {1, 1, false, true, {"Lines", "Map"}, true, "Stringline Settings"},
        {1, 5, true, true, {"Lines", "Design", "Map"}, false, "Second Line"},
        {2, 2, true, true, {"Edges", "Map"}, true, "Slope Settings"},
        {2, 3, false, true, {"Edges", "Map"}, true, "Cross Slope Settings"},
        {5, 4, true, true, {"Lines", "Map"}, true, "Crown Settings"},
        {7, 1, true, true, {"Lines", "Design", "Map"}, false, "Individual Stringline Settings"},
        {509, 1, false, true, {"Lines", "Map"}, false, "Manual Slope Settings"},
        {1, 1, true, false, {"Lines", "Map"}, true, "Stringline Settings"},
        {1, 1, false, false, {"Map"}, true, "Stringline Settings"},
    };
    UseDataJobLines();
    UseRoadJob();
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << "/" << oCase.nType << " data " << oCase.bDataJob << " road "
                                        << oCase.bRoadJob);
        CV::JobSelectionInfoC::Instance()->SetUseDataJob(oCase.bDataJob);
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(oCase.bRoadJob);
        Model(oCase.lMethod, oCase.nType);
        ShowSelection();
        EXPECT_EQ(oCase.vTabs, TabTitles());
        EXPECT_EQ(oCase.bDefaultKey, m_poSelection->HasFunctionKey(GUI::FKEY_SHIFT_F5));
        EXPECT_EQ(oCase.strTitle, m_poSelection->GetTitle().ToUtf8());
        EXPECT_TRUE(m_poSelection->HasFunctionKey(GUI::FKEY_F1));
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(SelectElementTest, AlignmentRowsShowOffsetsAndHeightsAtTheChainageInTwoViews)
{
    UseRoadJob();
    Model(1, 1);
    ShowSelection();
    auto* poPage = Page<CV::SelectElementAlignTableDlgC>();
    ASSERT_NE(nullptr, poPage);
    CV::SelectElementAlignListCtrlC& oTable = *poPage->GetTableCtrl();
    EXPECT_EQ((std::vector<std::string>{"0: L11 -6.000 100.000", "1*: L12 0.000 100.200", "2: L13 3.000 100.100",
                                        "3: L14 6.000 ----", "4: L16 9.000 99.900"}),
              Rows(oTable));
    EXPECT_EQ("Height", oTable.GetShownConfig()->GetTitle().ToUtf8());
    // The table's next view shows the height differences to the centreline (on a tabbed
    // screen LEFT and RIGHT change the page).
    ASSERT_TRUE(oTable.OnLeftRight(true));
    EXPECT_EQ("dHeight", oTable.GetShownConfig()->GetTitle().ToUtf8());
    EXPECT_EQ((std::vector<std::string>{"0: L11 -6.000 -0.200", "1*: L12 0.000 0.000", "2: L13 3.000 -0.100",
                                        "3: L14 6.000 ----", "4: L16 9.000 -0.300"}),
              Rows(oTable));
    // A row chosen and CONT: the task takes the line, and the view is remembered.
    ASSERT_TRUE(Press("SELECT 2"));
    EXPECT_EQ(CL, ObjectWizard()->GetSelectedLineId(Owm::LINE_Mid).GetUniqueId());
    ASSERT_TRUE(Press("F1"));
    EXPECT_EQ(Road(13), ObjectWizard()->GetSelectedLineId(Owm::LINE_Mid));
    EXPECT_TRUE(m_vecBoxes.empty());
    GUI::AppManagerC::Instance().DeleteApplications();
    ShowSelection();
    EXPECT_EQ(1, Page<CV::SelectElementAlignTableDlgC>()->GetTableCtrl()->GetConfig());
    EXPECT_EQ("2*: L13 3.000 -0.100", Rows(*Page<CV::SelectElementAlignTableDlgC>()->GetTableCtrl())[2]);
}

TEST_F(SelectElementTest, EdgeTypesListTheRowsThatHaveTheirNeighbours)
{
    UseRoadJob();
    struct CaseS
    {
        long lMethod;
        int nType;
        std::vector<short> vRows;
        short nChosen;
        std::vector<std::pair<int, std::uint32_t>> vLines;
    };
    // Edge types need heights: L14 is not offered.
    const CaseS aCases[] = {
        {2, 2, {0, 1, 2}, 1, {{Owm::LINE_LftSlope, CL}, {Owm::LINE_RgtSlope, 13}}},
        {3, 3, {0, 1, 2}, 2, {{Owm::LINE_LftXSlope, 13}, {Owm::LINE_RgtXSlope, 16}}},
        {5, 4, {1, 2}, 2, {{Owm::LINE_LftCrown, CL}, {Owm::LINE_MidCrown, 13}, {Owm::LINE_RgtCrown, 16}}},
        {5, 4, {1, 2}, 1, {{Owm::LINE_LftCrown, 11}, {Owm::LINE_MidCrown, CL}, {Owm::LINE_RgtCrown, 13}}},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << "/" << oCase.nType << " row " << oCase.nChosen);
        Model(oCase.lMethod, oCase.nType);
        ShowSelection();
        EXPECT_EQ(oCase.vRows, Page<CV::SelectElementAlignTableDlgC>()->GetTableCtrl()->GetRowIds());
        ASSERT_TRUE(Press("SELECT " + std::to_string(oCase.nChosen)));
        ASSERT_TRUE(Press("F1"));
        for (const auto& oLine : oCase.vLines)
        {
            EXPECT_EQ(Road(oLine.second), ObjectWizard()->GetSelectedLineId(oLine.first)) << oLine.first;
        }
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(SelectElementTest, DataJobLinesListBehindNoneAndAChosenLineJoinsTheLayer)
{
    UseRoadJob();
    UseDataJobLines();
    Model(1, 1);
    ShowSelection();
    EXPECT_EQ(0, Tabs()->GetActivePageIndex());
    CV::SelectElementLineDynCtrlC& oLines = *Page<CV::SelectElementLineTableDlgC>()->GetTableCtrl();
    // A design stringline of the task stands on none; a point feature has no length.
    EXPECT_EQ((std::vector<std::string>{"0*: <None> ---- ----", "1: Edge 40.000 m EDGE", "2: Post ---- ----",
                                        "3: Short 5.000 m ----"}),
              Rows(oLines));
    // Each view is named by its last column.
    EXPECT_EQ("Line Code", oLines.GetShownConfig()->GetTitle().ToUtf8());
    ASSERT_TRUE(oLines.OnLeftRight(true));
    EXPECT_EQ("1: Edge 40.000 m 08:20", Rows(oLines)[1]);
    EXPECT_EQ("End Time", oLines.GetShownConfig()->GetTitle().ToUtf8());
    ASSERT_TRUE(oLines.OnLeftRight(true));
    EXPECT_EQ("1: Edge 40.000 m 08:05", Rows(oLines)[1]);
    EXPECT_EQ("Start Time", oLines.GetShownConfig()->GetTitle().ToUtf8());
    // The alignment page lists the design lines behind its own none row.
    const CV::SelectElementAlignListCtrlC& oAlign = *Page<CV::SelectElementAlignTableDlgC>()->GetTableCtrl();
    EXPECT_EQ((std::vector<short>{0, 1, 2, 3, 4, 5}), oAlign.GetRowIds());
    EXPECT_EQ("0: <None> ---- ----", Rows(oAlign)[0]);

    ASSERT_TRUE(Press("SELECT 1"));
    ASSERT_TRUE(Press("F1"));
    EXPECT_EQ(Data(m_ulEdge), ObjectWizard()->GetSelectedLineId(Owm::LINE_Mid));
    ASSERT_EQ(1u, m_spLayer->GetStringlineAdditionalCount());
    EXPECT_EQ(m_ulEdge, m_spLayer->GetStringlineAdditional(0)->GetUniqueId());
    GUI::AppManagerC::Instance().DeleteApplications();

    // None chosen and the page left takes the line out of the layer; ESC brings it back
    // and the task keeps it.
    ShowSelection();
    EXPECT_EQ("1*: Edge 40.000 m EDGE", Rows(*Page<CV::SelectElementLineTableDlgC>()->GetTableCtrl())[1]);
    ASSERT_TRUE(Press("SELECT 0"));
    ShowPage<CV::SelectElementAlignTableDlgC>();
    EXPECT_EQ(0u, m_spLayer->GetStringlineAdditionalCount());
    ASSERT_TRUE(Press("ESC"));
    EXPECT_EQ(Data(m_ulEdge), ObjectWizard()->GetSelectedLineId(Owm::LINE_Mid));
    EXPECT_EQ(1u, m_spLayer->GetStringlineAdditionalCount());

    // None over a design line changes nothing.
    ObjectWizard()->SetSelectedLine(Road(CL), Owm::LINE_Mid);
    ShowSelection();
    ASSERT_TRUE(Press("SELECT 0"));
    ASSERT_TRUE(Press("F1"));
    EXPECT_EQ(Road(CL), ObjectWizard()->GetSelectedLineId(Owm::LINE_Mid));
}

TEST_F(SelectElementTest, TheSecondLineIsChosenFromTheDataJobByName)
{
    UseRoadJob();
    UseDataJobLines();
    Model(1, 5);
    ShowSelection(CV::RoadDefineControllerC::CTL_ID_SELECT_2ND_LINE);
    // Names only, and no none row beside the data job's own.
    const CV::SelectElementAlignListCtrlC& oAlign = *Page<CV::SelectElementAlignTableDlgC>()->GetTableCtrl();
    EXPECT_EQ("1: L11", Rows(oAlign)[1]);
    ASSERT_TRUE(Press("SELECT 3"));
    ASSERT_TRUE(Press("F1"));
    // Without a point at the chainage the second line is taken all the same.
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_EQ(Data(m_ulShort), ObjectWizard()->GetSelectedLineId(Owm::LINE_2nd));
    EXPECT_EQ(Road(CL), ObjectWizard()->GetSelectedLineId(Owm::LINE_Mid));
}

TEST_F(SelectElementTest, TheCheckRefusesAMissingLineAndALineNotAtTheChainage)
{
    UseRoadJob();
    UseDataJobLines();
    struct CaseS
    {
        long lMethod;
        bool bDataPage;
        short nRow;
        std::vector<std::string> vBoxes;
        bool bClosed;
    };
    const CaseS aCases[] = {
        {1, false, 0, {"0 No line is chosen."}, false},
        {1, true, 3, {"1 The line Short is not defined at the defined chainage."}, false},
        {7, true, 3, {}, true},
        {4, false, 4, {"1 The line has no heights here: define the hinge on the hinge offset page."}, true},
        {4, false, 3, {}, true},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethod << " row " << oCase.nRow);
        m_vecBoxes.clear();
        ObjectWizard()->SetSelectedLine(Road(CL), Owm::LINE_Mid);
        Model(oCase.lMethod, 1);
        ShowSelection();
        if (oCase.bDataPage)
            ShowPage<CV::SelectElementLineTableDlgC>();
        else
            ShowPage<CV::SelectElementAlignTableDlgC>();
        ASSERT_TRUE(Press("SELECT " + std::to_string(oCase.nRow)));
        ASSERT_TRUE(Press("F1"));
        EXPECT_EQ(oCase.vBoxes, BoxTexts());
        // A closed selection is deleted with its application: only a running one is asked.
        const bool bRunning = GUI::AppManagerC::Instance().HasRunningApplication();
        EXPECT_EQ(!oCase.bClosed, bRunning);
        if (bRunning)
        {
            EXPECT_TRUE(m_poSelection->IsActive());
        }
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

TEST_F(SelectElementTest, DefaultKeyRebuildsTheListsAndRefreshesTheTablePageShown)
{
    UseRoadJob();
    UseDataJobLines();
    Model(1, 1);
    ShowSelection();
    ShowPage<CV::SelectElementAlignTableDlgC>();
    ASSERT_TRUE(Press("SELECT 3"));
    // The page's choice reaches the model when the page is left.
    Tabs()->SetActivePage(0);
    CV::ElementIdentityC oLine;
    m_spModel->GetSelectedLineId(oLine, Owm::LINE_Mid);
    EXPECT_EQ(Road(13), oLine);
    ShowPage<CV::SelectElementAlignTableDlgC>();
    const CV::SelectElementAlignListCtrlC& oAlign = *Page<CV::SelectElementAlignTableDlgC>()->GetTableCtrl();
    EXPECT_EQ(3, oAlign.GetSelectedId());
    // A line that is no longer in the layer goes with the rebuilt lists.
    m_spModel->SetSelectedLine(Road(99), Owm::LINE_Mid);
    ASSERT_TRUE(Press("SHIFT F5"));
    m_spModel->GetSelectedLineId(oLine, Owm::LINE_Mid);
    EXPECT_NE(Road(99), oLine);
    EXPECT_NE(GUI::ListMultiColCtrlC::NO_ROW, oAlign.GetSelectedId());
}

TEST_F(SelectElementTest, TheLastPageComesBackUnlessTheStoredPageIsGone)
{
    UseRoadJob();
    UseDataJobLines();
    struct CaseS
    {
        unsigned char ucStored;
        short nShown;
    };
    for (const CaseS& oCase : {CaseS{1, 1}, CaseS{0, 0}, CaseS{7, 0}})
    {
        SCOPED_TRACE(static_cast<int>(oCase.ucStored));
        ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, CV::SelectElementTabbedControllerC::CFG_SET,
                                   ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(1);
        ASSERT_TRUE(oArchive.WriteUChar(oCase.ucStored) && oArchive.WriteUChar(oCase.ucStored) && oArchive.WriteShort(0) &&
                    oArchive.Store());
        Model(1, 1);
        ShowSelection();
        EXPECT_EQ(oCase.nShown, Tabs()->GetActivePageIndex());
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    // CONT keeps the page shown last.
    Model(1, 1);
    ShowSelection();
    Tabs()->SetActivePage(1);
    ASSERT_TRUE(Press("F1"));
    CV::SelectElementTabbedControllerC oReader(m_spModel.Get());
    ASSERT_TRUE(oReader.ReadCfgSetData());
    EXPECT_EQ(1, oReader.GetActivePageIndex());
}

TEST_F(SelectElementTest, TheListKeyOfEachLineChoiceOpensItsSelectionScreenWhichTheDefineControllerKeeps)
{
    UseRoadJob();
    UseMethod(4);
    ObjectWizard()->SetDefinedChainage(KRT::ChainageC(10.0));
    auto* poDefine = new CV::RoadDefineControllerC();
    auto* poApplication = new GUI::ApplicationC();
    ASSERT_TRUE(poApplication->AddController(CV::CTL_ID_DEFINE, poDefine, true));
    GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
    GUI::AppManagerC::Instance().DispatchEvents();
    struct CaseS
    {
        long lLine;
        long lScreen;
        int nType;
    };
    for (const CaseS& oCase : {CaseS{5, CV::RoadDefineControllerC::CTL_ID_SELECT_ELEMENT, 1},
                               CaseS{10, CV::RoadDefineControllerC::CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE, 3},
                               CaseS{5, CV::RoadDefineControllerC::CTL_ID_SELECT_ELEMENT, 1}})
    {
        SCOPED_TRACE(oCase.lLine);
        poDefine->OnDialogNotify(GUI::BaseCtrlC::EVT_ListKey, oCase.lLine);
        GUI::AppManagerC::Instance().DispatchEvents();
        ASSERT_EQ(oCase.lScreen, poDefine->GetActiveControllerId());
        auto* poScreen = dynamic_cast<CV::SelectElementTabbedControllerC*>(poDefine->GetActiveController());
        ASSERT_NE(nullptr, poScreen);
        EXPECT_TRUE(poScreen->IsActive());
        EXPECT_EQ(oCase.nType, poDefine->GetSelectionModel()->GetActiveSelectionType());
        ASSERT_TRUE(Press("ESC"));
        EXPECT_FALSE(poScreen->IsActive());
        EXPECT_EQ(poScreen, poDefine->GetController(oCase.lScreen));
    }
    EXPECT_NE(nullptr, poDefine->GetController(CV::RoadDefineControllerC::CTL_ID_SELECT_2ND_LINE));
}

TEST_F(SelectElementTest, TheDefineScreenEndsWithTheMapInDefineModeAndTheSelectionScreenWithItsOwn)
{
    UseRoadJob();
    UseMethod(1);
    auto* poDefine = new CV::RoadDefineTabbedControllerC();
    auto* poApplication = new GUI::ApplicationC();
    ASSERT_TRUE(poApplication->AddController(CV::CTL_ID_DEFINE, poDefine, true));
    GUI::AppManagerC::Instance().StartApplication(poApplication, 10051);
    GUI::AppManagerC::Instance().DispatchEvents();
    GUI::TabbedDialogC* poTabs = poDefine->GetTabbedDialog();
    const short nLast = static_cast<short>(poTabs->GetPageCount() - 1);
    EXPECT_EQ("Map", poTabs->GetPageTitle(nLast).ToUtf8());
    const auto* poMap = dynamic_cast<const CV::SelectElementMapControllerC*>(poDefine->GetPageController(nLast));
    ASSERT_NE(nullptr, poMap);
    EXPECT_TRUE(poMap->IsDefineMode());
    EXPECT_EQ(poDefine->GetDefineController()->GetSelectionModel(), poMap->GetModel());
    GUI::AppManagerC::Instance().DeleteApplications();

    Model(1, 1);
    ShowSelection();
    const auto* poSelectionMap = dynamic_cast<const CV::SelectElementMapControllerC*>(
        m_poSelection->GetPageController(static_cast<short>(Tabs()->GetPageCount() - 1)));
    ASSERT_NE(nullptr, poSelectionMap);
    EXPECT_FALSE(poSelectionMap->IsDefineMode());
}
} // namespace

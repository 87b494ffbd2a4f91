// The pages of the point groups: the points selection's two ways, the add-points page's
// use-for-sets line, marking the data job's points, the property editor's keys and what it
// keeps, and the catalogue's empty group and last group deleted.
#include "../../Platform/ABLTPS/TpsTestSupport.h"
#include "ABL/PointListIteratorC.h"
#include "ABLPorts/SensorC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_AddPointsToGroupControllerC.h"
#include "SOA_AddPointsToGroupDialogC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_ConfigDefaultDialogC.h"
#include "SOA_ConfigModel.h"
#include "SOA_Defs.h"
#include "SOA_ManagePointListControllerC.h"
#include "SOA_PointListFromJobDynCtrlC.h"
#include "SOA_PointListFromJobTableDialogC.h"
#include "SOA_PointListIteratorC.h"
#include "SOA_PointListModel.h"
#include "SOA_PointPropertyControllerC.h"
#include "SOA_PointsFromJobControllerC.h"
#include "SOA_PointsSelectionControllerC.h"
#include "SOA_SelectPointsFromJobTabbedControllerC.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr long CTL_Page = 41;

class HolderC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_vlExitCodes.push_back(lExitCode); }
    std::vector<long> m_vlExitCodes;
};

class PointGroupPagesTest : public TpsJobFixture
{
protected:
    void SetUp() override
    {
        TpsJobFixture::SetUp();
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "Settings").string());
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        UTL::ClearAssertionReports();
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        m_poConfig = new SOA::ConfigModelC();
        m_poConfig->m_bSortByAngle = false;
        m_poSetsModel = new SOA::SetsModelC(m_poConfig);
        m_poSetsModel->AddRef();
        m_poGroup = new SOA::PointsListsModelC(m_poSetsModel);
        m_poGroup->AddRef();
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            return m_oAnswer;
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        m_poGroup->Release();
        m_poSetsModel->Release();
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        TpsJobFixture::TearDown();
    }
    template <class ControllerT> ControllerT* Start(ControllerT* poController)
    {
        m_poHolder = new HolderC();
        EXPECT_TRUE(m_poHolder->AddController(CTL_Page, poController, true));
        GUI::AppManagerC::Instance().StartApplication(m_poHolder, SOA::APPL_TYPE);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }
    void StorePoints(int nCount)
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        for (int n = 1; n <= nCount; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%d", n);
            oPoint.m_dEast = 10.0 + n;
            oPoint.m_dNorth = 5.0;
            oPoint.m_nDimension = 2;
            m_oJob.StorePoint(oPoint);
        }
        oTransaction.Commit();
    }
    void Group(std::initializer_list<const wchar_t*> lIds)
    {
        for (const wchar_t* pszId : lIds)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(pszId);
            oPoint.m_dEast = 10.0;
            SOA::PointInfoC oInfo;
            oInfo.strPointId = oPoint.m_strId;
            oInfo.refPoint = m_oJob.StorePoint(oPoint);
            m_poGroup->GetPoints().push_back(oInfo);
        }
    }
    static std::string Caption(GUI::ControllerC& oController, unsigned short unKey)
    {
        GUI::FKeyDef oDef;
        return oController.GetFunctionKey(unKey, oDef) ? oDef.strLable.ToUtf8() : std::string("-");
    }
    size_t Marked() const
    {
        size_t nMarked = 0;
        for (const SOA::JobPointEntryC& oEntry : m_poGroup->GetJobPointSelection())
        {
            nMarked += oEntry.bUse ? 1 : 0;
        }
        return nMarked;
    }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poSetsModel = nullptr;
    SOA::PointsListsModelC* m_poGroup = nullptr;
    HolderC* m_poHolder = nullptr;
    std::vector<long> m_vlBoxes;
    std::optional<GUI::KeyC> m_oAnswer;
};

TEST_F(PointGroupPagesTest, ThePointsSelectionResetsTheSetsOnlyForANewGroup)
{
    for (const auto& [nChoice, lChild, bReset] :
         {std::tuple{short{1}, SOA::PointsSelectionControllerC::CTL_NewPointList, true},
          std::tuple{short{2}, SOA::PointsSelectionControllerC::CTL_SelectPointList, false}})
    {
        SCOPED_TRACE(nChoice);
        SOA::TargetS oTarget;
        oTarget.m_strPointId = StringC(L"OLD");
        m_poSetsModel->AppendTarget(oTarget);
        auto* poSelection = Start(new SOA::PointsSelectionControllerC(m_poSetsModel));
        poSelection->GetGModel()->SetItemVal(SOA::PointsSelectionControllerC::ID_Choice, nChoice);
        poSelection->OnF1Pressed();
        EXPECT_EQ(poSelection->GetActiveControllerId(), lChild);
        EXPECT_EQ(m_poSetsModel->IsEmpty(SOA::LIST_Target), bReset);
        poSelection->OnActiveControllerClosed(lChild, GUI::EC_KEY_ESC);
        EXPECT_EQ(poSelection->GetController(lChild), nullptr) << "made anew on the next F1";
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poSetsModel->Reset();
    }
}

TEST_F(PointGroupPagesTest, TheUseForSetsLineByTheGroupAndTheSetsModel)
{
    struct CaseS
    {
        const char* pszName;
        bool bGroupPoints;
        bool bTeaching;
        bool bTargets;
        bool bShown;
        short nSelected;
    };
    m_poConfig->m_eMeasMethod = SOA::MM_A1B1A2B2;
    m_poConfig->m_bUseLearnedAsSet = true;
    // The page's configuration is the stored one: the pages load it.
    {
        SOA::ConfigControllerC oConfig(m_poSetsModel);
        m_poConfig->m_eMeasMethod = SOA::MM_A1B1A2B2;
        m_poConfig->m_bUseLearnedAsSet = true;
        ASSERT_TRUE(oConfig.StoreConfigData());
    }
    const CaseS aCases[] = {
        {"a new group", false, false, false, true, SOA::MM_A1B1A2B2},
        {"teaching, no target yet", false, true, false, true, SOA::MM_A1B1A2B2},
        {"teaching with targets", false, true, true, false, SOA::MM_A1B1A2B2},
        {"a group measured automatically", true, false, false, false, SOA::MM_NONE},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_poGroup->ResetList();
        m_poSetsModel->Reset();
        if (oCase.bGroupPoints)
        {
            m_poGroup->GetListInfo().strName = StringC(L"G");
            Group({L"A"});
            ASSERT_EQ(m_poGroup->SaveList(false), SOA::PointsListsModelC::SL_Ok);
        }
        m_poSetsModel->SetTargetsByLearning(oCase.bTeaching);
        if (oCase.bTargets)
        {
            SOA::TargetS oTarget;
            m_poSetsModel->AppendTarget(oTarget);
        }
        auto* poModel = new SOA::AddPointsToGroupControllerC(m_poGroup);
        Start(poModel);
        auto* poPage = dynamic_cast<SOA::AddPointsToGroupDialogC*>(poModel->GetActiveDialog());
        ASSERT_NE(poPage, nullptr);
        const auto* poLine = poPage->GetCtrl(SOA::AddPointsToGroupDialogC::CI_UseForSets);
        EXPECT_EQ(poLine->IsVisible(), oCase.bShown);
        EXPECT_EQ(poPage->GetUseForSets(), oCase.nSelected);
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poGroup->GetPoints().clear();
    }
}

TEST_F(PointGroupPagesTest, MarkingTheJobsPointsOneByOneAndAllAtOnce)
{
    StorePoints(1005);
    auto* poTabs = Start(new SOA::SelectPointsFromJobTabbedControllerC(m_poGroup));
    auto* poPage = dynamic_cast<SOA::PointsFromJobControllerC*>(poTabs->GetPageController(0));
    ASSERT_NE(poPage, nullptr);
    // F1 without a mark tells what to do and adds nothing.
    GUI::ClearInfoMessage();
    poTabs->OnF1Pressed();
    EXPECT_FALSE(GUI::GetInfoMessage().IsEmpty());
    EXPECT_TRUE(m_poHolder->m_vlExitCodes.empty());
    poPage->OnF4Pressed();
    poPage->OnF4Pressed();
    ASSERT_EQ(m_poGroup->GetJobPointSelection().size(), 1U) << "marked twice: the entry stays";
    EXPECT_EQ(Marked(), 0U);
    EXPECT_EQ(Caption(*poPage, 10), "ALL");
    poPage->OnShiftF5Pressed();
    EXPECT_EQ(Marked(), SOA::PointsListsModelC::MAX_JOB_POINT_MARKS);
    EXPECT_EQ(Caption(*poPage, 10), "NONE");
    poPage->OnShiftF5Pressed();
    EXPECT_EQ(Marked(), 0U);
    poPage->OnShiftF5Pressed();
    poTabs->OnF1Pressed();
    EXPECT_EQ(m_poGroup->GetPointCount(), 1000U);
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "1000 points added to the group.");
}

TEST_F(PointGroupPagesTest, ThePropertyEditorStepsDropsWhatF1DidNotStoreAndAsksAboutAiming)
{
    Group({L"A", L"B"});
    for (SOA::PointInfoC& oPoint : m_poGroup->GetPoints())
    {
        oPoint.strTargetType = StringC(L"Vorta Round Prism");
        oPoint.eTargetAiming = 1;
        oPoint.eMeasureMode = 1;
        oPoint.eEDMKind = 2;
    }
    SOA::PointListIteratorC oRows(m_poGroup);
    auto* poEditor = Start(new SOA::PointPropertyControllerC(m_poGroup, &oRows));
    EXPECT_EQ(Caption(*poEditor, 2), "-") << "no point before the first";
    EXPECT_EQ(Caption(*poEditor, 3), "NEXT");
    auto* poHeight = dynamic_cast<GUI::ComboLineCtrlC*>(
        dynamic_cast<GUI::StandardDialogC*>(poEditor->GetActiveDialog())->GetCtrl(1));
    ASSERT_NE(poHeight, nullptr);
    poHeight->GetDistanceInputCtrl()->SetValue(0.5);
    poEditor->OnF4Pressed();
    EXPECT_EQ(m_poGroup->GetPoints()[0].dTargetHeight, 0.0) << "stepping on drops the change";
    EXPECT_EQ(Caption(*poEditor, 2), "PREV");
    EXPECT_EQ(Caption(*poEditor, 3), "-");
    poHeight->GetDistanceInputCtrl()->SetValue(0.5);
    m_oAnswer = GUI::KeyC::Parse("F1");
    poEditor->OnF1Pressed();
    EXPECT_EQ(m_poGroup->GetPoints()[1].dTargetHeight, 0.5);
    EXPECT_TRUE(m_vlBoxes.empty()) << "aiming on: nothing to ask";
}

TEST_F(PointGroupPagesTest, WhatThePropertyEditorStoresIsThePointsOwnInTheGroupAndItsAutoSurveyBoxShowsAlways)
{
    m_poConfig->m_dTargetHeight = 1.6;
    m_poConfig->m_unLowVisMode = 0;
    Group({L"A"});
    m_poGroup->GetListInfo().strName = StringC(L"Edited");
    CPI::SensorC::GetInstance()->SetFeature(false, CPI::SensorC::FEAT_AutoSurvey, false);
    SOA::PointListIteratorC oRows(m_poGroup);
    auto* poEditor = Start(new SOA::PointPropertyControllerC(m_poGroup, &oRows));
    auto* poPage = dynamic_cast<GUI::StandardDialogC*>(poEditor->GetActiveDialog());
    ASSERT_NE(poPage, nullptr);
    EXPECT_NE(poPage->GetCtrl(SOA::ConfigDefaultDialogC::CTRL_AutoSurvey), nullptr) << "without the feature too";
    dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(SOA::ConfigDefaultDialogC::CTRL_TargetHeight))
        ->GetDistanceInputCtrl()
        ->SetValue(0.5);
    m_oAnswer = GUI::KeyC::Parse("F1");
    poEditor->OnF1Pressed();
    CPI::SensorC::GetInstance()->ResetFeatures();
    // The group stored keeps the edit, not the configuration's default.
    ASSERT_EQ(m_poGroup->SaveList(false), SOA::PointsListsModelC::SL_Ok);
    EXPECT_EQ(m_poGroup->GetPoints()[0].dTargetHeight, 0.5);
    SOA::PointsListsModelC oRead(m_poSetsModel);
    ASSERT_TRUE(oRead.LoadList(m_poGroup->GetListRef()));
    ASSERT_EQ(oRead.GetPointCount(), 1u);
    EXPECT_EQ(oRead.GetPoints()[0].dTargetHeight, 0.5);
}

TEST_F(PointGroupPagesTest, TheCatalogueAsksAboutAnEmptyGroupAndLosesItsKeysWithTheLastGroup)
{
    m_poGroup->GetListInfo().strName = StringC(L"Empty");
    ASSERT_EQ(m_poGroup->SaveList(false), SOA::PointsListsModelC::SL_Ok);
    m_poGroup->ResetList();
    for (const auto& [pszAnswer, lChild] : {std::pair{"F1", -1L}, std::pair{"F6", 3L}})
    {
        SCOPED_TRACE(pszAnswer);
        auto* poCatalogue = Start(new SOA::ManagePointListControllerC(m_poGroup));
        EXPECT_EQ(Caption(*poCatalogue, 2), "EDIT");
        m_vlBoxes.clear();
        m_oAnswer = GUI::KeyC::Parse(pszAnswer);
        poCatalogue->OnF1Pressed();
        EXPECT_EQ(m_vlBoxes, std::vector<long>{5919});
        if (lChild < 0)
        {
            EXPECT_TRUE(poCatalogue->IsClosing()) << "any other answer continues";
        }
        else
        {
            EXPECT_EQ(poCatalogue->GetActiveControllerId(), lChild) << "yes: the points are added";
        }
        GUI::AppManagerC::Instance().DeleteApplications();
    }
    auto* poCatalogue = Start(new SOA::ManagePointListControllerC(m_poGroup));
    m_oAnswer = GUI::KeyC::Parse("F6");
    poCatalogue->OnF4Pressed();
    EXPECT_EQ(Caption(*poCatalogue, 2), "-");
    EXPECT_EQ(Caption(*poCatalogue, 3), "-");
}

TEST_F(PointGroupPagesTest, ANewGroupOfTheCatalogueStartsWithoutTheTargetsTaughtBefore)
{
    // The group measured before: its targets taught, the mask and the timer settings gone.
    for (const wchar_t* pszId : {L"A", L"B"})
    {
        m_poSetsModel->GetLearningTarget().m_strPointId = StringC(pszId);
        ASSERT_TRUE(m_poSetsModel->AddTarget());
    }
    m_poSetsModel->SetDisplayMask(false);
    m_poSetsModel->SetTimerSettingEditable(false);
    auto* poCatalogue = Start(new SOA::ManagePointListControllerC(m_poGroup));
    poCatalogue->OnF2Pressed();
    EXPECT_EQ(poCatalogue->GetActiveControllerId(), SOA::ManagePointListControllerC::CTL_New);
    EXPECT_EQ(m_poSetsModel->GetTargetCount(), 0u) << "the teach-in would store A and B into the new group";
    EXPECT_TRUE(m_poSetsModel->GetDisplayMask());
    EXPECT_TRUE(m_poSetsModel->IsTimerSettingEditable());
    EXPECT_TRUE(m_poSetsModel->IsLearning());
}
} // namespace

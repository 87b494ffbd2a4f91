// The automatic face stake-out's set-up: its three pages over the pattern read from the data
// job, CONT refused without a hole to stake (1051) and, with the orientation check on,
// without a control point with its height (1052), and accepted then, switching the run on
// and keeping the page; leaving otherwise switches the run off and keeps the page it had.
#include "TunnelMeasFixture.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "CVN_StakeFaceAuto.h"
#include "CVN_StakeFaceAutoFactory.h"
#include "CVN_StakeFaceAutoGeneralCtrl.h"
#include "CVN_StakeFaceAutoGeneralDlg.h"
#include "CVN_StakeFaceAutoPointsTableDlg.h"
#include "CV_JobSelectionInfo.h"
#include "GUI/SingleControllerAppC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbVariantC.h"

using namespace TunnelMeasTest;

namespace
{
using AutoSetUp = CVN::StakeFaceAutoTabbedControllerC;
using Page = CVN::StakeFaceAutoGeneralDlgC;

// Adds to the tunnel fixture a second job, "Face", that holds the pattern's holes and is set as
// the data job.
class FaceSetUpTest : public TunnelMeasFixture
{
protected:
    void SetUp() override
    {
        TunnelMeasFixture::SetUp();
        ASSERT_TRUE(Activate(51));
        ConfigSetArchiveC::SetSettingsFolder(m_oDir.string());
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Face"), ODM::DEV_LocalMemory));
        m_poFaceJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poFaceJob->OpenJob(StringC(L"Face"));
        // Two holes, H1 at east -1 and H2 at east 1. Each gets a record with its use stored as
        // false, so the pattern starts without a hole to stake; the first refusal case depends on
        // that.
        for (const auto& [pszId, dEast] : {std::pair{L"H1", -1.0}, std::pair{L"H2", 1.0}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(pszId);
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = 2.0;
            oPoint.m_nDatumKind = 1;
            oPoint.m_nCoordSystemKind = 3;
            const ODM::DbObjectC oRef = m_poFaceJob->StorePoint(oPoint);
            ODM::DbVariantC oUse;
            oUse.SetBool(false);
            m_poFaceJob->CreateRecord(oRef, "").SetField(CVN::ShotDiagramContainerC::SELECTED_FIELD, oUse);
        }
        // The system info is given a plain pointer while m_poFaceJob keeps the ownership, so the
        // job has to be cleared there before it is destroyed.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, m_poFaceJob.get(),
                                                m_poFaceJob->GetJobInfo(), ODM::DEV_LocalMemory);
        CV::JobSelectionInfoC::Instance()->SetUseDataJob(true);
        UTL::ClearAssertionReports();
    }
    // Undoes SetUp in reverse: the data job is switched off and cleared while the database still
    // exists, and only then is the database closed and the base torn down.
    void TearDown() override
    {
        CV::JobSelectionInfoC::Instance()->SetUseDataJob(false);
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        m_poFaceJob.reset();
        TunnelMeasFixture::TearDown();
    }
    CVN::StakeModelC& Stake() { return dynamic_cast<CVN::StakeModelC&>(Model()); }
    // Runs the set-up as application 5083, the id Cont asks for. The tests take a new pointer from
    // here once the set-up has closed.
    AutoSetUp* Open()
    {
        auto* poSetUp = new AutoSetUp();
        (new GUI::SingleControllerAppC(poSetUp))->Run(5083);
        GUI::AppManagerC::Instance().DispatchEvents();
        return poSetUp;
    }
    // Presses CONT and returns true when that ended the application. The boxes are emptied first,
    // so what m_vBoxes holds afterwards comes from this press.
    bool Cont(AutoSetUp& oSetUp)
    {
        m_vBoxes.clear();
        oSetUp.OnF1Pressed();
        GUI::AppManagerC::Instance().DispatchEvents();
        return !GUI::AppManagerC::Instance().IsRunning(5083);
    }
    std::unique_ptr<ODM::DbDatabaseC> m_poFaceJob;
};

TEST_F(FaceSetUpTest, ContNeedsAHoleAndWithTheCheckAControlPointWithItsHeight)
{
    AutoSetUp* poSetUp = Open();
    ASSERT_NE(nullptr, poSetUp->GetTabbedDialog());
    EXPECT_EQ(3, poSetUp->GetTabbedDialog()->GetPageCount());
    const auto spPattern = Stake().GetShotDiagram();
    ASSERT_EQ(2u, spPattern->GetCount()) << "read from the data job";
    // Each case builds on the one before. The three refusals leave the set-up open, the 3D point
    // closes it, and the last case has to open it again.
    const struct
    {
        const char* pszName;
        bool bHole;
        bool bCheck;
        GMP::Point3DC oControl;
        long lRefusal; // 0: CONT closes
    } aCases[] = {{"no hole", false, false, {}, 1051},
                  {"check without a point", true, true, {}, 1052},
                  {"check with a plan point", true, true, GMP::Point3DC(40.0, 5.0), 1052},
                  {"check with a 3D point", true, true, GMP::Point3DC(40.0, 5.0, 101.5), 0},
                  {"no check", true, false, {}, 0}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        if (!GUI::AppManagerC::Instance().IsRunning(5083))
        {
            poSetUp = Open();
        }
        // The switch only ever goes on, so cases without a hole must stand before those with one.
        // Here it is used once, in the second case; after that the hole stays selected.
        if (oCase.bHole != spPattern->HasSelectedPoints())
        {
            ASSERT_TRUE(spPattern->SwitchSelectionCurrentPoint(spPattern->GetPointAt(0), true));
        }
        // The model is set after the set-up was opened, so nothing loaded on opening can replace
        // the case's values.
        Stake().SetBool(Page::ITEM_Check, oCase.bCheck);
        // A point made of two coordinates has no height and is refused with 1052, just like an
        // empty one.
        Stake().SetPoint(Page::ITEM_ControlPoint, oCase.oControl);
        // Reset for each case, as an accepted CONT leaves it on: without this the last case would
        // pass on the value of the one before.
        Stake().SetBool(AutoSetUp::ITEM_RunOn, false);
        EXPECT_EQ(oCase.lRefusal == 0, Cont(*poSetUp));
        EXPECT_EQ(oCase.lRefusal == 0, Stake().GetBool(AutoSetUp::ITEM_RunOn));
        if (oCase.lRefusal != 0)
        {
            ASSERT_EQ(1u, m_vBoxes.size());
            EXPECT_EQ(StringC(10040, oCase.lRefusal).ToUtf8(), m_vBoxes[0].strText);
        }
        else
        {
            EXPECT_TRUE(m_vBoxes.empty());
        }
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(FaceSetUpTest, OnlyContKeepsThePageAndLeavingOtherwiseSwitchesTheRunOff)
{
    // With the check off, one selected hole is enough for CONT, so no control point is needed
    // here.
    Stake().SetBool(Page::ITEM_Check, false);
    AutoSetUp* poSetUp = Open();
    ASSERT_TRUE(Stake().GetShotDiagram()->SwitchSelectionCurrentPoint(Stake().GetShotDiagram()->GetPointAt(1), true));
    ASSERT_TRUE(poSetUp->SelectPage(2));
    Stake().SetLong(Page::ITEM_Period, 7);
    // Changing the page and the period writes nothing yet; the archive must come from the CONT
    // below.
    ASSERT_FALSE(ConfigSetArchiveC(10130, CVN::StakeFaceAutoGeneralCtrlC::CFG_SET_Settings).IsOpen());
    ASSERT_TRUE(Cont(*poSetUp));
    EXPECT_TRUE(Stake().GetBool(AutoSetUp::ITEM_RunOn));
    // Left with CONT on the map: the pages behind it keep their settings too.
    EXPECT_TRUE(ConfigSetArchiveC(10130, CVN::StakeFaceAutoPointsTableDlgC::CFG_SET_Columns).IsOpen());
    // Overwrites the 7 in the model, so the 7 expected after LoadSettings can only have come from
    // the archive.
    Stake().SetLong(Page::ITEM_Period, 30);
    ASSERT_TRUE(CVN::StakeFaceAutoGeneralCtrlC::LoadSettings());
    EXPECT_EQ(7, Stake().GetLong(Page::ITEM_Period));
    poSetUp = Open();
    EXPECT_EQ(2, poSetUp->GetTabbedDialog()->GetActivePageIndex());
    EXPECT_TRUE(Stake().GetShotDiagram()->GetPointAt(1)->m_bSelected) << "read again with its stored use";
    // Page 0 is active when ESC closes the set-up. The next opening must still show page 2, the
    // one CONT kept.
    ASSERT_TRUE(poSetUp->SelectPage(0));
    poSetUp->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    // The run was on since the accepted CONT, so this shows that leaving with ESC switches it off
    // and does not merely leave it alone.
    EXPECT_FALSE(Stake().GetBool(AutoSetUp::ITEM_RunOn));
    poSetUp = Open();
    EXPECT_EQ(2, poSetUp->GetTabbedDialog()->GetActivePageIndex());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(FaceSetUpTest, TheExtrasOfferTheSetUpInTheFaceStakeOut)
{
    ABL::CommandFactoryI* poFactory = ABL::CommandFactoryContainerC::Instance()->GetFactory(5083);
    // The cast gives null both for a missing factory and for one of another type, so this one
    // check covers the two.
    ASSERT_NE(nullptr, dynamic_cast<CVN::StakeFaceAutoFactoryC*>(poFactory));
    EXPECT_EQ(1053u, poFactory->GetMenuTok());
    EXPECT_EQ(10040u, poFactory->GetApplType());
    EXPECT_EQ(1, poFactory->GetKind());
    EXPECT_TRUE(poFactory->IsAvailable());
    // The same factory object is asked again: its availability follows the active method and is
    // not fixed when it is made.
    ASSERT_TRUE(TunnelMethods::Activate(52));
    EXPECT_FALSE(poFactory->IsAvailable());
}
} // namespace

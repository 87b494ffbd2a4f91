// The stake-out application with the total station's plug-in: the stake-out entries of its
// map's context menu, a CAD polyline staked through them, and a point chosen before the
// start staked without job selection.
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadDrawingC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/CadMapItemC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SystemStateC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "STO_MapViewController.h"
#include "STO_StakeoutNoDtmAppl.h"
#include "STO_TPS_StakeoutController.h"
#include "STO_TPS_StakeoutModel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using STO::StakeoutApplC;

// The fixture works on process-wide singletons (clock, data root, job registry, CAD drawing,
// preselected task), so whatever SetUp or a test sets there has to be undone in TearDown, or it
// reaches the next test.
class TpsStakeoutApplTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GUI::ClockC::Instance().SetVirtual(true);
        // mkdtemp overwrites the trailing XXXXXX in place, so this must be a writable array and
        // not a pointer to a literal.
        char szTemplate[] = "/tmp/tpsappl-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oData.OpenJob(StringC(L"Design"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_oMeas.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oData, ODM::JobInfoC(), ODM::DEV_LocalMemory);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oMeas, ODM::JobInfoC(), ODM::DEV_LocalMemory);
        // Two points, so that a test choosing D2 can tell it from the first one stored; only the
        // easting is set, the other fields keep the defaults of DbPointS.
        for (const auto& [pszId, dEast] : {std::pair{L"D1", 10.0}, std::pair{L"D2", 20.0}})
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(pszId);
            oPoint.m_dEast = dEast;
            m_oData.StorePoint(oPoint);
        }
    }
    void TearDown() override
    {
        // The order matters: applications go while the jobs they work on are still open, the
        // drawing is cleared through the open design job, and the registry drops its pointers
        // before the databases close.
        GUI::AppManagerC::Instance().DeleteApplications();
        ABL::CadDrawingC::Instance().Clear(m_oData);
        ABL::SystemStateC::Instance()->ResetTask(0);
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        m_oData.Close();
        m_oMeas.Close();
        GUI::ClockC::Instance().SetVirtual(false);
        // Removed last, once both jobs are closed.
        std::filesystem::remove_all(m_strRoot);
    }
    // The caller gets a pointer it must not delete; TearDown disposes of the application through
    // the AppManagerC.
    StakeoutApplC* Start()
    {
        auto* poApplication = new STO::StakeoutNoDtmApplC();
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10005);
        return poApplication;
    }
    // Returns the stake-out controller, first continuing past the controller in front if it does
    // not exist yet. Only one such step is made, and the result is null if that does not lead to
    // it, so callers assert on it.
    STO::TPS::TpsStakeoutControllerC* Stakeout(StakeoutApplC& oApplication)
    {
        if (oApplication.GetController(StakeoutApplC::CTL_PeglineTPS) == nullptr)
        {
            oApplication.GetActiveController()->Close(StakeoutApplC::EC_Continue);
            // The close takes effect through the event queue, so the lookup below must come after
            // this dispatch.
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        return dynamic_cast<STO::TPS::TpsStakeoutControllerC*>(oApplication.GetController(StakeoutApplC::CTL_PeglineTPS));
    }

    std::string m_strRoot;
    // Declared before the two databases because they take its address; members are destroyed in
    // reverse order, so it also outlives them.
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oData{&m_oConnection};
    ODM::DbDatabaseC m_oMeas{&m_oConnection};
};

TEST_F(TpsStakeoutApplTest, ACadPolylineIsStakedThroughTheMapsContextMenu)
{
    ABL::CadEntityS oPolyline;
    oPolyline.lKind = ABL::CadEntityS::CE_Polyline;
    oPolyline.strName = StringC(L"W");
    oPolyline.vecVertices = {{50.0, 0.0, 1.0}, {60.0, 0.0, 1.0}};
    ASSERT_NE(0u, ABL::CadDrawingC::Instance().AddEntity(m_oData, oPolyline));
    STO::TPS::TpsStakeoutControllerC* poController = Stakeout(*Start());
    ASSERT_NE(nullptr, poController);
    ABL::MapDialogC* poMap = poController->GetMapDialog();
    // The stake-out entries follow the map page's own.
    ASSERT_GE(poMap->GetContextMenuItemCount(), 3u);
    // The count is unsigned, so the assertion above keeps this from wrapping; with 5 entries
    // nFirst is 2 and the loop checks entries 2, 3 and 4.
    const size_t nFirst = poMap->GetContextMenuItemCount() - 3;
    const struct
    {
        long lId;
        const wchar_t* pszText;
    } aEntries[] = {{StakeoutApplC::CM_StakeSelectedPoint, L"Stake this point"},
                    {StakeoutApplC::CM_StakeVertices, L"Stake vertices"},
                    {-1, L""}};
    for (size_t n = 0; n < 3; ++n)
    {
        EXPECT_EQ(aEntries[n].lId, poMap->GetContextMenuItem(nFirst + n)->lId);
        EXPECT_EQ(std::wstring(aEntries[n].pszText), poMap->GetContextMenuItem(nFirst + n)->strText.Std());
    }
    poMap->ZoomToFullExtent();
    // Midway between the vertices at 50 and 60, so the tap meets the line itself and neither end.
    ASSERT_TRUE(poMap->Tap(55.0, 0.0));
    EXPECT_FALSE(poMap->IsContextMenuItemEnabled(nFirst)) << "a polyline is no point";
    ASSERT_TRUE(poMap->IsContextMenuItemEnabled(nFirst + 1));
    ASSERT_TRUE(poMap->ChooseContextMenuItem(nFirst + 1));
    // The polyline's name with the number of its vertex: staking begins at the first.
    EXPECT_EQ(StringC(L"W.1"), poController->GetStakeModel()->GetStakePtId());
}

TEST_F(TpsStakeoutApplTest, APreselectedPointIsTheOneStakedWithoutJobSelection)
{
    const unsigned long ulUnique = m_oData.FindPoint(StringC(L"D2")).GetId();
    // Set before Start, since the point has to be chosen when the application begins; ResetTask in
    // TearDown takes it back.
    ABL::SystemStateC::Instance()->SetPreselectedTask('P', {ABL::PreselectedObjectS{ulUnique, &m_oData}});
    StakeoutApplC* poApplication = Start();
    EXPECT_EQ(nullptr, poApplication->GetController(StakeoutApplC::CTL_SelectJob));
    STO::TPS::TpsStakeoutControllerC* poController = Stakeout(*poApplication);
    ASSERT_NE(nullptr, poController);
    EXPECT_EQ(poController, poApplication->GetActiveController());
    EXPECT_EQ(StringC(L"D2"), poController->GetStakeModel()->GetStakePtId());
}
} // namespace

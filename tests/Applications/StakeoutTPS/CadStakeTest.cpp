// Staking from the CAD drawing of the data job through the map's context menu: the entry
// offered by what is selected, and the first point the import wrote made the point to
// stake and the map's point selection.
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadDrawingC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/CadMapItemC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "STO_MapViewController.h"
#include "STO_StakePageDialog.h"
#include "STO_StakeSelectedPointCommand.h"
#include "STO_StakeVerticesCommand.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_StakeoutController.h"
#include "STO_TPS_StakeoutModel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using ABL::CadEntityS;

// Drives the two context-menu commands for staking from a CAD drawing against a running total
// station application with its map and two temporary jobs. Setup puts a point and a polyline into
// the data job's drawing; a test selects one in the CAD layer, and the command reads that
// selection, writes points to the data job and makes the first one the point to stake, which is
// read back from the controller's model. Clock, data root, system info, application manager and
// drawing are shared by the whole process, so teardown has to undo them in an order that keeps the
// jobs open until their users are gone.
class CadStakeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Switched before anything is stored, so that the design point and the later import can
        // read the same time.
        GUI::ClockC::Instance().SetVirtual(true);
        char szTemplate[] = "/tmp/cadstake-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oData.OpenJob(StringC(L"Design"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_oMeas.OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oData, ODM::JobInfoC(), ODM::DEV_LocalMemory);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oMeas, ODM::JobInfoC(), ODM::DEV_LocalMemory);
        // A design point stored at the same clock reading as the import: it is not the import's.
        ODM::DbPointS oDesign;
        oDesign.m_strId = StringC(L"D1");
        oDesign.m_dEast = 50.0;
        m_oData.StorePoint(oDesign);
        // The tests name entities by number in the order added here: 1 is the point C9, 2 is the
        // polyline K.
        Add(CadEntityS::CE_Point, L"C9", {{5.0, 5.0, 1.0}});
        Add(CadEntityS::CE_Polyline, L"K", {{20.0, 0.0, 2.0}, {40.0, 0.0, 3.0}, {40.0, 20.0, 4.0}});
        // The fixture's own reference keeps the config alive past the deletion of the
        // applications; the Release in teardown is its counterpart.
        m_poConfig->AddRef();
        m_poConfig->SetLoaded(true);
        m_poController = new STO::TPS::TpsStakeoutControllerC(m_poConfig, nullptr, true, false);
        auto* poApplication = new GUI::ApplicationC();
        poApplication->AddController(1, m_poController, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
        m_poMap = m_poController->GetMapDialog();
        // A fatal failure in setup makes gtest skip the test body but still run teardown, so the
        // tests can use the map and the CAD layer without checking them again.
        ASSERT_NE(nullptr, m_poMap);
        // Brings the whole drawing into view, so that a tap at drawing coordinates can meet the
        // polyline.
        m_poMap->ZoomToFullExtent();
        m_poCad = dynamic_cast<ABL::CadLayerC*>(m_poMap->GetLayer(STO::MapViewControllerC::LID_Cad));
        ASSERT_NE(nullptr, m_poCad);
    }
    void TearDown() override
    {
        // Ends the application first, while the jobs and the config it works with still exist; the
        // controller, map and layer pointers are not to be used after this.
        GUI::AppManagerC::Instance().DeleteApplications();
        // Needs the data job, so it comes before the job is closed.
        ABL::CadDrawingC::Instance().Clear(m_oData);
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        m_oData.Close();
        m_oMeas.Close();
        m_poConfig->Release();
        GUI::ClockC::Instance().SetVirtual(false);
        std::filesystem::remove_all(m_strRoot);
    }
    void Add(long lKind, const wchar_t* pszName, std::vector<GMP::Point3DC> vecVertices)
    {
        CadEntityS oEntity;
        oEntity.lKind = lKind;
        oEntity.strName = StringC(pszName);
        oEntity.vecVertices = std::move(vecVertices);
        // An id of 0 means the entity was not added. The assertion leaves only this helper, but
        // gtest skips the test body after it all the same.
        ASSERT_NE(0u, ABL::CadDrawingC::Instance().AddEntity(m_oData, oEntity));
    }
    // Replaces the selection; 0 leaves it empty. The id is not checked here, so a test can also
    // select an entity that does not exist.
    void Select(unsigned long ulEntity)
    {
        m_poCad->GetSelection().Clear();
        if (ulEntity != 0)
            m_poCad->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::CadMapItemC(&m_oData, ulEntity)));
    }
    std::wstring StakedId() { return m_poController->GetStakeModel()->GetStakePtId().Std(); }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oData{&m_oConnection};
    ODM::DbDatabaseC m_oMeas{&m_oConnection};
    STO::TPS::TpsConfigModelC* m_poConfig = new STO::TPS::TpsConfigModelC();
    STO::TPS::TpsStakeoutControllerC* m_poController = nullptr;
    ABL::MapDialogC* m_poMap = nullptr;
    ABL::CadLayerC* m_poCad = nullptr;
};

TEST_F(CadStakeTest, TheEntriesAreOfferedByWhatIsSelected)
{
    STO::StakeSelectedPointCommandC oPoint(m_poMap, m_poController);
    STO::StakeVerticesCommandC oVertices(m_poMap, m_poController);
    // Nothing selected offers neither entry, the point only the first, the polyline only the
    // second. Entity 77 was never added: an item is selected, but there is nothing behind it to
    // stake.
    const struct
    {
        unsigned long ulEntity;
        bool bPoint;
        bool bVertices;
    } aCases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {77, false, false}};
    for (const auto& oCase : aCases)
    {
        Select(oCase.ulEntity);
        EXPECT_EQ(oCase.bPoint, oPoint.IsExecutable()) << "entity " << oCase.ulEntity;
        EXPECT_EQ(oCase.bVertices, oVertices.IsExecutable()) << "entity " << oCase.ulEntity;
    }
    // With a valid point selected, the missing map alone must make the command unavailable.
    STO::StakeSelectedPointCommandC oNoMap(nullptr, m_poController);
    Select(1);
    EXPECT_FALSE(oNoMap.IsExecutable());
}

TEST_F(CadStakeTest, StakingVerticesStakesTheFirstWrittenPointAndSelectsItAlone)
{
    // The last leg runs from (40, 0) to (40, 20), so the tap hits its middle. Here the selection
    // comes from the map itself and not from the Select helper.
    ASSERT_TRUE(m_poMap->Tap(40.0, 10.0)) << "the polyline's last leg";
    STO::StakeVerticesCommandC oVertices(m_poMap, m_poController);
    ASSERT_TRUE(oVertices.IsExecutable());
    ASSERT_TRUE(oVertices.Stake());
    // Vertices are named after the entity with a number from 1, so K with its three vertices gives
    // K.1 to K.3, and the first is staked.
    EXPECT_EQ(L"K.1", StakedId());
    auto* poPoints = dynamic_cast<ABL::DbPointLayerC*>(m_poMap->GetLayer(STO::MapViewControllerC::LID_Points));
    ASSERT_NE(nullptr, poPoints);
    // Three points were written, but only the staked one may be selected.
    ASSERT_EQ(1u, poPoints->GetSelection().GetItemCount());
    const auto* poItem = dynamic_cast<const ABL::DbPointMapItemC*>(poPoints->GetSelection().GetItem(0).get());
    ASSERT_NE(nullptr, poItem);
    EXPECT_EQ(m_oData.FindPoint(StringC(L"K.1")), poItem->GetPointRef());
    EXPECT_FALSE(m_oData.FindPoint(StringC(L"K.3")).IsNull()) << "every vertex written";
}

TEST_F(CadStakeTest, AMapWithoutAPointLayerStillStakesThePoint)
{
    // Both point layers go, so the command has no layer in which to select the point; it must
    // still succeed and stake it.
    m_poMap->RemoveLayer(m_poMap->GetLayer(STO::MapViewControllerC::LID_Points));
    m_poMap->RemoveLayer(m_poMap->GetLayer(STO::MapViewControllerC::LID_MeasPoints));
    Select(1);
    STO::StakeSelectedPointCommandC oPoint(m_poMap, m_poController);
    EXPECT_TRUE(oPoint.Stake());
    // A single point keeps the entity's name, without a vertex number.
    EXPECT_EQ(L"C9", StakedId());
}

TEST_F(CadStakeTest, NothingToImportLeavesTheStakePageAsItWas)
{
    // Gives the page a known point first, so that the last check can tell an untouched page from
    // an empty one.
    ASSERT_TRUE(m_poController->GetStakePage()->SelectPointId(StringC(L"D1"), false));
    Select(0);
    STO::StakeSelectedPointCommandC oPoint(m_poMap, m_poController);
    EXPECT_FALSE(oPoint.Stake());
    // The selection is valid this time, so the false result comes from the missing controller.
    STO::StakeSelectedPointCommandC oNoController(m_poMap, nullptr);
    Select(1);
    EXPECT_FALSE(oNoController.Stake());
    EXPECT_EQ(L"D1", StakedId());
}
} // namespace

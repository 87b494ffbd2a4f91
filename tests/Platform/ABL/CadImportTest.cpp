// A job's CAD drawing on the map: drawn, picked with a tap, and the selected entity written
// into the job as points, all of them or none.
#include "ABLMap/CadDrawingC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/CadMapItemC.h"
#include "ABL/ImportCadEntityCommandC.h"
#include "ABLMap/MapDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using ABL::CadEntityS;

// Gives each test a job of its own below a new temporary folder, with two CAD entities in it, a
// point and a polyline of three vertices, and a selectable CAD layer on a map zoomed to show them.
class CadImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char szTemplate[] = "/tmp/cadimport-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.OpenJob(StringC(L"Data"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_ulPoint = Add(CadEntityS::CE_Point, L"P7", {{10.0, 20.0, 5.0}});
        // The middle vertex has no height on purpose; the import test later expects a
        // two-dimensional point from it.
        m_ulPolyline = Add(CadEntityS::CE_Polyline, L"K", {{0.0, 0.0, 1.0}, {30.0, 0.0, GMP::UNDEFINED_DOUBLE}, {30.0, 30.0, 2.0}});
        m_poLayer = new ABL::CadLayerC(6, &m_oJob);
        m_poLayer->EnableSelection(true);
        EXPECT_TRUE(m_oMap.AddLayer(m_poLayer));
        m_oMap.ZoomToFullExtent();
    }
    void TearDown() override
    {
        // The drawing is a single instance that keeps entities per job, so this job's entities are
        // removed while the job is still open.
        ABL::CadDrawingC::Instance().Clear(m_oJob);
        // An armed fault would otherwise stay in force for the tests that follow.
        ODM::DbFaultC::Clear();
        m_oJob.Close();
        std::filesystem::remove_all(m_strRoot);
    }
    // Returns the id of the new entity, or 0 when the drawing refuses it.
    unsigned long Add(long lKind, const wchar_t* pszName, std::vector<GMP::Point3DC> vecVertices)
    {
        CadEntityS oEntity;
        oEntity.lKind = lKind;
        oEntity.strName = StringC(pszName);
        oEntity.vecVertices = std::move(vecVertices);
        return ABL::CadDrawingC::Instance().AddEntity(m_oJob, oEntity);
    }
    std::vector<ODM::DbPointS> Points() const { return m_oJob.LoadPoints(ODM::DbPointFilterS()); }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    // The job is built on the address of the connection, so the connection must be declared before
    // it; it is then also destroyed after it.
    ODM::DbDatabaseC m_oJob{&m_oConnection};
    ABL::MapDialogC m_oMap;
    ABL::CadLayerC* m_poLayer = nullptr;
    unsigned long m_ulPoint = 0;
    unsigned long m_ulPolyline = 0;
};

TEST_F(CadImportTest, TheDrawingKeepsOnlyWellFormedEntitiesAndTheLayerDrawsThemByKind)
{
    // Ids count up from 1 in the order of adding, which leaves 0 free to mean "refused".
    EXPECT_EQ(1u, m_ulPoint);
    EXPECT_EQ(2u, m_ulPolyline);
    EXPECT_EQ(0u, Add(CadEntityS::CE_Point, L"X", {{1.0, 1.0, 1.0}, {2.0, 2.0, 2.0}})) << "a point of two vertices";
    EXPECT_EQ(0u, Add(CadEntityS::CE_Line, L"X", {{1.0, 1.0, 1.0}})) << "a line of one vertex";
    EXPECT_EQ(0u, Add(9, L"X", {{1.0, 1.0, 1.0}})) << "an unknown kind";
    std::vector<GUI::MapPrimitiveS> vecDrawn;
    m_poLayer->Draw(1, vecDrawn);
    ASSERT_EQ(2u, vecDrawn.size());
    EXPECT_EQ(GUI::MapPrimitiveS::PK_Point, vecDrawn[0].eKind);
    EXPECT_EQ("P7", vecDrawn[0].strLabel);
    EXPECT_EQ(GUI::MapPrimitiveS::PK_Curve, vecDrawn[1].eKind);
    EXPECT_EQ(3u, vecDrawn[1].vecCoords.size());
    // Emptied so that the last check sees only what the second call draws.
    vecDrawn.clear();
    m_poLayer->Draw(2, vecDrawn);
    EXPECT_TRUE(vecDrawn.empty()) << "a plot shows no CAD drawing";
}

TEST_F(CadImportTest, ATapSelectsTheNearestEntityAndItsVerticesAreWrittenInOrder)
{
    ABL::ImportCadEntityCommandC oImport(&m_oMap, nullptr);
    EXPECT_FALSE(oImport.IsExecutable()) << "nothing selected";
    EXPECT_TRUE(oImport.Import().IsNull());
    // The point 30,15 lies in the middle of the polyline's second segment, away from any vertex,
    // so the hit has to be on the line itself.
    ASSERT_TRUE(m_oMap.Tap(30.0, 15.0));
    ASSERT_EQ(1u, m_poLayer->GetSelection().GetItemCount());
    const GUI::MapItemC* poItem = m_poLayer->GetSelection().GetItem(0).get();
    EXPECT_TRUE(ABL::IsCadVertexItem(poItem));
    EXPECT_EQ(m_ulPolyline, poItem->GetObjectId());
    // The job holds K.2 already: the vertex goes on to the next free id.
    ODM::DbPointS oTaken;
    // With K.2 taken, the three vertices become K.1, K.3 and K.4: the second moves on to 3, and
    // the third finds 3 used by then.
    oTaken.m_strId = StringC(L"K.2");
    m_oJob.StorePoint(oTaken);
    ASSERT_TRUE(oImport.IsExecutable());
    const ODM::DbObjectC oFirst = oImport.Import();
    ASSERT_FALSE(oFirst.IsNull());
    const std::vector<ODM::DbPointS> vecPoints = Points();
    // K.2 was stored first and stands at index 0, so the imported vertices follow at 1 to 3. The
    // object that Import returns is the first of them.
    ASSERT_EQ(4u, vecPoints.size());
    EXPECT_EQ(oFirst.GetId(), vecPoints[1].m_ulUniqueId);
    EXPECT_EQ(L"K.1", vecPoints[1].m_strId.Std());
    EXPECT_EQ(L"K.3", vecPoints[2].m_strId.Std());
    EXPECT_EQ(L"K.4", vecPoints[3].m_strId.Std()) << "K.3 was taken by the vertex before";
    EXPECT_DOUBLE_EQ(1.0, vecPoints[1].m_dHeight);
    EXPECT_EQ(3, vecPoints[1].m_nDimension);
    EXPECT_TRUE(ODM::IsUndefined(vecPoints[2].m_dHeight)) << "a vertex without height";
    EXPECT_EQ(2, vecPoints[2].m_nDimension);
    EXPECT_DOUBLE_EQ(30.0, vecPoints[3].m_dNorth);
    EXPECT_GT(vecPoints[1].m_dCreated, 0.0) << "written with the time of writing";
}

TEST_F(CadImportTest, AJobThatRefusesAPointKeepsNoneOfTheEntity)
{
    m_poLayer->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::CadMapItemC(&m_oJob, m_ulPolyline)));
    // The fault strikes part of the way through the three vertices, so a point already written has
    // to be taken back for the job to end up empty.
    ODM::DbFaultC::FailAt("StorePoint", 2);
    ABL::ImportCadEntityCommandC oImport(&m_oMap, nullptr);
    EXPECT_TRUE(oImport.Import().IsNull());
    EXPECT_TRUE(Points().empty());
}

TEST_F(CadImportTest, AnItemWhoseEntityIsGoneIsNoSelection)
{
    // No entity was ever given the id 99, so the item points to nothing.
    m_poLayer->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::CadMapItemC(&m_oJob, 99)));
    ABL::ImportCadEntityCommandC oImport(&m_oMap, nullptr);
    EXPECT_FALSE(oImport.IsExecutable());
    // The dead item stays in the selection ahead of this one; the command has to pass over it.
    m_poLayer->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::CadMapItemC(&m_oJob, m_ulPoint)));
    ASSERT_TRUE(oImport.IsExecutable()) << "the next item of the selection counts";
    ASSERT_FALSE(oImport.Import().IsNull());
    ASSERT_EQ(1u, Points().size());
    // An entity of a single vertex keeps its plain name, without the ".1" that a polyline's first
    // vertex gets.
    EXPECT_EQ(L"P7", Points()[0].m_strId.Std());
}
} // namespace

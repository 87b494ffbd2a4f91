// The data of a reference being entered or edited: its start values, the feature it
// loads and keeps, and the guard on handing it its own feature.
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
using STO::ManageReferenceNewEditModelC;

// Checks the data model behind the entry of a reference: its start values, how it loads a feature
// from the job, and who owns the feature it holds. The model hands out a raw pointer to its
// feature, so the tests read through GetFeature again after each change. The database in a
// temporary folder serves the loading test, while the other tests use the model alone.
class ReferenceNewEditModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/storefmodel-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Refs"), ODM::DbDatabaseC::OM_OpenOrCreate);
    }
    void TearDown() override
    {
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }
    ODM::DbFeatureRefC Add(const wchar_t* pszName)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetType(4);
        oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, 0.0}, {10.0, 0.0}});
        // Wraps the object of the insert in the reference type that SetReferenceFeature takes.
        return ODM::DbFeatureRefC(m_poDb->InsertFeature(oFeature));
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
};

TEST_F(ReferenceNewEditModelTest, AFreshModelIsALineWithoutMethodPointsOrGeometry)
{
    ManageReferenceNewEditModelC oModel;
    EXPECT_EQ(0, oModel.IsArc());
    EXPECT_FALSE(oModel.IsNew());
    EXPECT_EQ(0, oModel.GetLineMethod());
    EXPECT_EQ(0, oModel.GetArcMethod());
    EXPECT_TRUE(oModel.GetStartPointRef().IsNull());
    EXPECT_TRUE(oModel.GetEndPointRef().IsNull());
    EXPECT_TRUE(oModel.GetSecondPointRef().IsNull());
    for (const double dValue : {oModel.GetAzimuth(), oModel.GetHDistGrid(), oModel.GetGrade(), oModel.GetDHeight(),
                                oModel.GetRadius()})
        EXPECT_EQ(0.0, dValue);
    // A fresh model already has an empty feature with a record, so an entry can fill it without
    // setting one first.
    ASSERT_NE(nullptr, oModel.GetFeature());
    EXPECT_TRUE(oModel.GetFeature()->GetName().IsEmpty());
    EXPECT_NE(nullptr, oModel.GetFeature()->GetRecord());
    GMP::LineC oLine;
    GMP::CircularArcC oArc;
    // Without geometry the getters answer false, so the result has to be checked before the line
    // or arc is used.
    EXPECT_FALSE(oModel.GetLineGeometry(oLine));
    EXPECT_FALSE(oModel.GetArcGeometry(oArc));
    // The sides 3 and 4 give the length 5, which shows that both end points arrived.
    oModel.SetLineGeometry(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(3.0, 4.0)));
    EXPECT_TRUE(oModel.GetLineGeometry(oLine));
    EXPECT_DOUBLE_EQ(5.0, oLine.GetLength());
}

TEST_F(ReferenceNewEditModelTest, TheReferenceToEditLoadsItsFeatureEachTimeAndANullOneIsRefused)
{
    const ODM::DbFeatureRefC oFirst = Add(L"FIRST");
    const ODM::DbFeatureRefC oSecond = Add(L"SECOND");
    ManageReferenceNewEditModelC oModel;
    oModel.SetReferenceFeature(oFirst);
    // Set twice in a row, so that a model which loads only once would still show FIRST.
    oModel.SetReferenceFeature(oSecond);
    ASSERT_NE(nullptr, oModel.GetFeature());
    EXPECT_EQ(StringC(L"SECOND"), oModel.GetFeature()->GetName());
    EXPECT_EQ(oSecond.GetObject().GetId(), oModel.GetReferenceFeature().GetObject().GetId());
    UTL::ClearAssertionReports();
    // The null reference is reported by an assertion and changes nothing: SECOND stays loaded.
    oModel.SetReferenceFeature(ODM::DbFeatureRefC());
    ASSERT_EQ(1u, UTL::GetAssertionReports().size());
    EXPECT_EQ("!oRefFeature.IsNull()", UTL::GetAssertionReports()[0].strExpression);
    EXPECT_EQ(StringC(L"SECOND"), oModel.GetFeature()->GetName()) << "unchanged";
}

// Handing the model the feature it holds keeps it alive; a new one replaces it.
TEST_F(ReferenceNewEditModelTest, SetFeatureKeepsItsOwnObjectAndReplacesAnother)
{
    ManageReferenceNewEditModelC oModel;
    ODM::DbFeatureC* poOwn = oModel.GetFeature();
    poOwn->SetName(StringC(L"KEPT"));
    // A model that deleted its old feature before taking the new one would be left with a dangling
    // pointer here, as both are the same object.
    oModel.SetFeature(poOwn);
    ASSERT_EQ(poOwn, oModel.GetFeature());
    EXPECT_EQ(StringC(L"KEPT"), oModel.GetFeature()->GetName());
    // The model takes ownership with SetFeature, so the test does not delete it.
    auto* poNew = new ODM::DbFeatureC();
    poNew->SetName(StringC(L"NEW"));
    oModel.SetFeature(poNew);
    EXPECT_EQ(StringC(L"NEW"), oModel.GetFeature()->GetName());
}
} // namespace

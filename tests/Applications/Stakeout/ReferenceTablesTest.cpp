// The records of reference lines and arcs: what an empty record reads, what each method
// keeps, and the arc's middle point as it was stored.
#include "GMP/Point3DC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "SensorData/PositionC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
using STO::ACS::ManageReferenceArcsAccessorC;
using STO::ACS::ManageReferenceLinesAccessorC;

// Checks that the records of lines and arcs keep what is written and read empty values otherwise.
// Each test stores a bare feature, attaches an accessor to it, writes inside a transaction through
// Write, and reads back with a second accessor, so that the values come from the job and not from
// the object that wrote them. Points A and B, stored in SetUp, serve as the targets of the point
// fields.
class ReferenceTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/storef-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Refs"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"A";
        m_oA = m_poDb->StorePoint(oPoint);
        oPoint.m_strId = L"B";
        m_oB = m_poDb->StorePoint(oPoint);
    }
    void TearDown() override
    {
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }
    ODM::DbObjectC Feature(long lType)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(L"R1"));
        oFeature.SetType(lType);
        oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, 0.0, 1.0}, {10.0, 0.0, 2.0}});
        return m_poDb->InsertFeature(oFeature);
    }
    // Runs the setters of a test between Begin and Commit, so that they take effect together and a
    // later accessor sees them all.
    template <typename WriteT> void Write(WriteT fnWrite)
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        fnWrite();
        oTransaction.Commit();
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    ODM::DbObjectC m_oA;
    ODM::DbObjectC m_oB;
};

TEST_F(ReferenceTablesTest, ALineRecordWithoutFieldsAndAfterItsDefaultsReadsMethodZeroNoPointsAndZeros)
{
    const ODM::DbObjectC oLine = Feature(4);
    ManageReferenceLinesAccessorC oFresh(m_poDb.get());
    EXPECT_STREQ("ReferenceLines", oFresh.GetTableName());
    oFresh.Attach(oLine);
    const auto ExpectEmpty = [this](const ManageReferenceLinesAccessorC& oRecord)
    {
        // Starts as A and not as null, so that a getter which leaves its argument alone would be
        // noticed. It is set again before the end point for the same reason.
        ODM::DbObjectC oPoint = m_oA;
        EXPECT_EQ(ManageReferenceLinesAccessorC::RLM_Invalid, oRecord.GetMethodLines());
        EXPECT_TRUE(oRecord.GetStartPt(oPoint).IsNull());
        oPoint = m_oA;
        EXPECT_TRUE(oRecord.GetEndPt(oPoint).IsNull());
        for (const double dValue : {oRecord.GetAzimuth(), oRecord.GetHDistGrid(), oRecord.GetGrade(),
                                    oRecord.GetDHeight(), oRecord.GetElevAngle()})
            EXPECT_EQ(0.0, dValue);
    };
    // The same checks run before any field exists and again after the defaults: a missing field
    // and a default one read alike.
    ExpectEmpty(oFresh);
    Write([&] {
        oFresh.SetMethodLines(ManageReferenceLinesAccessorC::RLM_TwoPoints);
        oFresh.SetStartPt(m_oA);
        oFresh.SetEndPt(m_oB);
        oFresh.SetElevAngle(0.5);
        // Comes last, because the defaults have to wipe the method, both points and the angle set
        // just before.
        oFresh.SetDefaults();
    });
    ManageReferenceLinesAccessorC oRead(m_poDb.get());
    oRead.Attach(oLine);
    ExpectEmpty(oRead);
}

// Each method keeps its own fields; a line by direction has no end point.
TEST_F(ReferenceTablesTest, EachLineMethodReadsBackTheFieldsItWrote)
{
    struct CaseS
    {
        short nMethod;
        bool bEnd;
        double dGrade;
        double dHeight;
    };
    // Two points keep the end B and never write a distance, which then reads 0. The two methods by
    // direction keep 42 as distance and no end point; one adds the grade 0.1, the other the height
    // difference -2.5.
    for (const CaseS& oCase : {CaseS{ManageReferenceLinesAccessorC::RLM_TwoPoints, true, 0.0, 0.0},
                               CaseS{ManageReferenceLinesAccessorC::RLM_AzimuthGrade, false, 0.1, 0.0},
                               CaseS{ManageReferenceLinesAccessorC::RLM_AzimuthDHeight, false, 0.0, -2.5}})
    {
        SCOPED_TRACE(oCase.nMethod);
        // A new feature for each case, so that no field of the method before can show through.
        const ODM::DbObjectC oLine = Feature(4);
        ManageReferenceLinesAccessorC oWrite(m_poDb.get());
        oWrite.Attach(oLine);
        Write([&] {
            oWrite.SetMethodLines(oCase.nMethod);
            oWrite.SetStartPt(m_oA);
            if (oCase.bEnd)
                oWrite.SetEndPt(m_oB);
            else
            {
                oWrite.SetAzimuth(1.25);
                oWrite.SetHDistGrid(42.0);
                oWrite.SetGrade(oCase.dGrade);
                oWrite.SetDHeight(oCase.dHeight);
            }
        });
        ManageReferenceLinesAccessorC oRead(m_poDb.get());
        oRead.Attach(oLine);
        ODM::DbObjectC oPoint;
        EXPECT_EQ(oCase.nMethod, oRead.GetMethodLines());
        EXPECT_EQ(m_oA.GetId(), oRead.GetStartPt(oPoint).GetId());
        // A null object has the id 0, which stands for the missing end point.
        EXPECT_EQ(oCase.bEnd ? m_oB.GetId() : 0u, oRead.GetEndPt(oPoint).GetId());
        EXPECT_EQ(oCase.bEnd ? 0.0 : 42.0, oRead.GetHDistGrid());
        EXPECT_EQ(oCase.dGrade, oRead.GetGrade());
        EXPECT_EQ(oCase.dHeight, oRead.GetDHeight());
    }
}

// The middle point of a three-point arc reads back as written, and the defaults leave it.
TEST_F(ReferenceTablesTest, AnArcsMiddlePointRoundTripsAndOutlivesItsDefaults)
{
    const ODM::DbObjectC oArc = Feature(5);
    ManageReferenceArcsAccessorC oWrite(m_poDb.get());
    EXPECT_STREQ("ReferenceArcs", oWrite.GetTableName());
    oWrite.Attach(oArc);
    SensorData::PositionC oInfo;
    oInfo.SetCoordinateKind(SensorData::PositionC::CK_Geodetic);
    oInfo.SetGeodeticDatum(1);
    oInfo.SetHeightKind(2);
    Write([&] {
        oWrite.SetMethodArcs(ManageReferenceArcsAccessorC::RAM_ThreePoints);
        oWrite.SetSecondPt(m_oB);
        oWrite.SetSecondPtInfo(oInfo);
        oWrite.SetSecondPtPos(GMP::Point3DC(0.1480562, 0.8235611, 431.275));
        // Called after the middle point is written: the method falls back to invalid, while the
        // point, its kinds and its position have to survive.
        oWrite.SetDefaults();
    });
    ManageReferenceArcsAccessorC oRead(m_poDb.get());
    oRead.Attach(oArc);
    ODM::DbObjectC oPoint;
    // Filled with other values, so that the kinds checked below can only come from the record.
    SensorData::PositionC oReadInfo(1.0, 2.0, 3.0, 3, 0);
    GMP::Point3DC oPos;
    EXPECT_EQ(ManageReferenceArcsAccessorC::RAM_Invalid, oRead.GetMethodArcs());
    EXPECT_EQ(m_oB.GetId(), oRead.GetSecondPt(oPoint).GetId());
    oRead.GetSecondPtInfo(oReadInfo);
    EXPECT_EQ(SensorData::PositionC::CK_Geodetic, oReadInfo.GetCoordinateKind());
    EXPECT_EQ(1, oReadInfo.GetGeodeticDatum());
    EXPECT_EQ(2, oReadInfo.GetHeightKind());
    oRead.GetSecondPtPos(oPos);
    // Compared exactly, so the coordinates must come back without rounding or conversion.
    EXPECT_EQ(0.1480562, oPos.GetX());
    EXPECT_EQ(0.8235611, oPos.GetY());
    EXPECT_EQ(431.275, oPos.GetZ());

    // A record never written reads the kinds and coordinates as 0.
    ManageReferenceArcsAccessorC oEmpty(m_poDb.get());
    // The two output objects still hold the values of the first arc, such as the height 431.275.
    // Reading 0 shows that the getters overwrite them even when the record has no such field.
    oEmpty.Attach(Feature(5));
    oEmpty.GetSecondPtInfo(oReadInfo);
    oEmpty.GetSecondPtPos(oPos);
    EXPECT_EQ(0, oReadInfo.GetCoordinateKind());
    EXPECT_EQ(0, oReadInfo.GetHeightKind());
    EXPECT_EQ(0.0, oPos.GetZ());
}
} // namespace

/*
 * Checks the point objects that join a surface's record in the job with the job point it refers
 * to. A test stores a job point, adds a surface or boundary record for it and builds the point
 * object from that record, then compares the object with the job. Boundary links live both in the
 * object and in the record, so the tests read them back through a separate accessor on the same
 * record. Injected job faults show that these objects report an error and carry on.
 */
#include "ABL/ReportDbError.h"
#include <memory>
#include "ODM/DbErrorC.h"
#include "SUV_BoundaryPointResultsAccessor.h"
#include "SUV_JobLayout.h"
#include "SUV_Points.h"
#include "SurfaceJobFixture.h"

namespace
{
using namespace SUV;

class SurfacePointsTest : public SurfaceJobFixture
{
protected:
    // The position is fixed at 10.0, 20.0, 3.5, which the tests compare exactly; the id, code and
    // flags are what a test can vary. The returned object is what a record is then made to refer
    // to.
    ODM::DbObjectC StoreCodedPoint(const wchar_t* pszId, const wchar_t* pszCode, unsigned long ulFlags = 0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = 10.0;
        oPoint.m_dNorth = 20.0;
        oPoint.m_dHeight = 3.5;
        oPoint.m_strCode = pszCode;
        oPoint.m_ulFlags = ulFlags;
        return m_poDb->StorePoint(oPoint);
    }
};

TEST_F(SurfacePointsTest, APointReadsItsRecordAndItsJobPoint)
{
    const ODM::DbObjectC oJobPoint = StoreCodedPoint(L"T7", L"TOE", ODM::PF_Removed);
    const ODM::DbGenericResultC oRecord = AddRecord(SUV::JobLayout::SURFACE_POINT_RECORD, oJobPoint);
    SurfacePointC oPoint(oRecord);
    EXPECT_EQ(SuvPointC::PK_Surface, oPoint.GetKind());
    EXPECT_EQ(static_cast<long>(oRecord.GetId()), oPoint.GetResultUniqueId());
    EXPECT_EQ(static_cast<long>(oJobPoint.GetId()), oPoint.GetPointUniqueId());
    // This text comes from the job point's id, not from the id of the surface's record.
    EXPECT_EQ(StringC::Format(L"%lu", oJobPoint.GetId()), oPoint.GetUniqueIdText());
    EXPECT_EQ(StringC(L"T7"), oPoint.GetPointId());
    EXPECT_EQ(StringC(L"TOE"), oPoint.GetCode());
    ASSERT_TRUE(oPoint.CoordsAreValid());
    EXPECT_EQ(10.0, oPoint.GetCoords().GetX());
    EXPECT_EQ(20.0, oPoint.GetCoords().GetY());
    EXPECT_EQ(3.5, oPoint.GetCoords().GetZ());
    // No time is passed to AddRecord here, so this is the one it fills in by itself.
    EXPECT_EQ(46000.5, oPoint.GetTimeStamp());
    // The removal flag of the job point is the surface's to read when it loads its points.
    EXPECT_FALSE(oPoint.IsMarkedForRemoval());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfacePointsTest, AJobPointWithoutCodeShowsTheNoCodeText)
{
    SurfacePointC oPoint(AddRecord("Surface", StoreCodedPoint(L"T8", L"")));
    // An empty code is replaced by a text from the resources, so IsEmpty() cannot tell a caller
    // that the job point has no code.
    EXPECT_EQ(StringC(0, 5866), oPoint.GetCode());
    EXPECT_FALSE(oPoint.GetCode().IsEmpty());
}

TEST_F(SurfacePointsTest, AVanishedJobPointLeavesOnlyTheResultIdAndMarksThePointForRemoval)
{
    const ODM::DbObjectC oJobPoint = StoreCodedPoint(L"T9", L"TOE");
    const ODM::DbGenericResultC oRecord = AddRecord("Boundary", oJobPoint);
    // The record must exist first: it then refers to a job point that is gone when the point
    // object is built from it.
    m_poDb->DeletePoint(oJobPoint);
    BoundaryPointC oPoint(oRecord);
    EXPECT_EQ(static_cast<long>(oRecord.GetId()), oPoint.GetResultUniqueId());
    EXPECT_TRUE(oPoint.GetUniqueIdText().IsEmpty());
    EXPECT_TRUE(oPoint.GetPointId().IsEmpty());
    EXPECT_FALSE(oPoint.CoordsAreValid());
    EXPECT_TRUE(oPoint.IsMarkedForRemoval());
    // A vanished job point is an expected state of a job, so building the object must not assert.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfacePointsTest, TheTypeNameDecidesTheKindIgnoringCase)
{
    struct CaseS
    {
        const wchar_t* pszName;
        bool bSurface;
    };
    // The whole name has to match: "Surfaces" fails in spite of its beginning. Whatever does not
    // match, the empty name included, is not a surface point.
    const CaseS aCases[] = {{L"Surface", true},   {L"SURFACE", true},   {L"sUrFaCe", true},
                            {L"Boundary", false}, {L"Surfaces", false}, {L"", false}};
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.bSurface, SuvPointC::IsSurfaceKindName(oCase.pszName)) << StringC(oCase.pszName).ToUtf8();
    }
}

TEST_F(SurfacePointsTest, BoundaryLinksLoadAndStoreOnlyWhenAsked)
{
    ODM::DbGenericResultC oRecord = AddRecord("Boundary", m_oPoint1);
    // The record has no link fields yet, and missing links read as 0.
    BoundaryPointC oBare(oRecord);
    EXPECT_EQ(0, oBare.GetPrevPointUniqueId());
    EXPECT_EQ(0, oBare.GetNextPointUniqueId());

    ACS::BoundaryPointResultsAccessorC oLinks;
    // Attached to the same record as the points, so it shows what is stored and not what an object
    // holds.
    oLinks.Attach(oRecord);
    oLinks.SetPreviousPointResultUniqueId(11);
    oLinks.SetNextPointResultUniqueId(12);
    BoundaryPointC oPoint(oRecord);
    EXPECT_EQ(11, oPoint.GetPrevPointUniqueId());
    EXPECT_EQ(12, oPoint.GetNextPointUniqueId());

    // With false the new link stays in the object: it answers 40 while the record keeps 12. With
    // true, as below, the record is written too.
    oPoint.SetNextPointUniqueId(40, false);
    EXPECT_EQ(40, oPoint.GetNextPointUniqueId());
    EXPECT_EQ(12u, oLinks.GetNextPointResultUniqueId());
    oPoint.SetNextPointUniqueId(41, true);
    // 0 can be stored to clear a link, and then reads the same as a link never set.
    oPoint.SetPrevPointUniqueId(0, true);
    EXPECT_EQ(41u, oLinks.GetNextPointResultUniqueId());
    EXPECT_EQ(0u, oLinks.GetPreviousPointResultUniqueId());
}

TEST_F(SurfacePointsTest, ADatabaseErrorIsReportedAndTheLinkStaysAsStored)
{
    ODM::DbGenericResultC oRecord = AddRecord("Boundary", m_oPoint1);
    BoundaryPointC oPoint(oRecord);
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("SetField");
    oPoint.SetNextPointUniqueId(7, true);
    // The object keeps the new link although the write failed, so after an error it differs from
    // the record, which still reads 0 below. The setter lets no exception out; the report count is
    // the sign of the failure.
    EXPECT_EQ(7, oPoint.GetNextPointUniqueId());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    // A job that refuses is told, not asserted.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    ACS::BoundaryPointResultsAccessorC oLinks;
    oLinks.Attach(oRecord);
    EXPECT_EQ(0u, oLinks.GetNextPointResultUniqueId());

    // Here the fault strikes while the object is being built. It still comes into being, with
    // invalid coordinates, and the error adds a second report.
    ODM::DbFaultC::FailAt("LoadPoint");
    SurfacePointC oUnread(AddRecord("Surface", m_oPoint2));
    EXPECT_FALSE(oUnread.CoordsAreValid());
    EXPECT_EQ(ulReports + 2, ABL::GetDbErrorReportCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
} // namespace

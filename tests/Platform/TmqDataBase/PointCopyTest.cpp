// A point renamed keeps what refers to it; a point copied under a new id takes its
// position, annotations and measurements, and a record copied under it its fields and its
// application, while the original stays as it was.
#include "JobFixture.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"

namespace
{
using PointCopyTest = JobFixture;

// The object handle stays the same through a rename and only the id text changes. That is why the
// record is still found under oPoint, while the old id finds nothing.
TEST_F(PointCopyTest, RenamingKeepsTheRecordsOfThePoint)
{
    const ODM::DbObjectC oPoint = StorePoint(L"P1");
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oPoint, "RefLineSurveyResult");
    oRecord.SetField("_StakedOffset", ODM::DbVariantC(ODM::VT_Double, 1.5, 0));
    m_poDb->RenamePoint(oPoint, StringC(L"P1A"));
    ODM::DbPointS oLoaded;
    ASSERT_TRUE(m_poDb->LoadPoint(oPoint, oLoaded));
    EXPECT_EQ(StringC(L"P1A"), oLoaded.m_strId);
    EXPECT_TRUE(m_poDb->FindPoint(StringC(L"P1")).IsNull());
    EXPECT_EQ(oPoint, m_poDb->FindPoint(StringC(L"P1A")));
    EXPECT_EQ(oRecord, m_poDb->FindRecord(oPoint, "RefLineSurveyResult"));
    // No point was stored under number 999, and renaming it must throw instead of passing
    // silently.
    EXPECT_THROW(m_poDb->RenamePoint(ODM::DbObjectC(m_poDb.get(), ODM::OK_Point, 999), StringC(L"X")), ODM::DbErrorC);
}

TEST_F(PointCopyTest, ACopyTakesThePointWithItsMeasurementAndAnnotationsAndARecordUnderIt)
{
    // Made first, because both the measurement and the record refer to it; the count at the end of
    // the test relies on these references.
    const ODM::DbObjectC oApplication = m_poDb->CreateApplication(ODM::DbApplicationC(StringC(L"ApplRefLine"), 1, 10011));
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"P7";
    oPoint.m_dEast = 10.0;
    oPoint.m_dNorth = 20.0;
    oPoint.m_dHeight = 99.8;
    oPoint.m_strCode = L"KERB";
    // A fixed early time, so that a creation time carried over from the original can be told from
    // one set by the copy.
    oPoint.m_dCreated = 1000.0;
    const ODM::DbObjectC oOriginal = m_poDb->StorePoint(oPoint);
    ODM::DbMeasurementS oMeasurement;
    oMeasurement.m_oApplication = oApplication;
    m_poDb->CreateMeasurement(oOriginal, oMeasurement);
    ODM::DbTechnicalPointGenResultAccessorC oAnnotations(m_poDb.get());
    oAnnotations.AttachPoint(oOriginal);
    // Annotation 0 lies in the point and annotation 1 in a record of it. Reading 1 back from the
    // copy shows that CopyPoint brings that record along too.
    oAnnotations.SetPointAnnotation(0, L"STA10");
    oAnnotations.SetPointAnnotation(1, L"kerb face");
    ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(oOriginal, "RefLineSurveyResult", "", 1000.0);
    oRecord.SetField("_SAO_DeltaHt", ODM::DbVariantC(ODM::VT_Double, -0.2, 0));
    oRecord.SetApplicationRef(oApplication);

    // CopyPoint brings the measurement and the annotations but not the survey result, which needs
    // its own CopyRecord with the new point as owner. The record's time is renewed in the same way
    // as the point's.
    const ODM::DbObjectC oCopy = m_poDb->CopyPoint(oOriginal, StringC(L"P8"));
    const ODM::DbGenericResultC oRecordCopy = m_poDb->CopyRecord(oRecord, oCopy);

    ODM::DbPointS oLoaded;
    ASSERT_TRUE(m_poDb->LoadPoint(oCopy, oLoaded));
    EXPECT_EQ(StringC(L"P8"), oLoaded.m_strId);
    EXPECT_EQ(99.8, oLoaded.m_dHeight);
    EXPECT_EQ(StringC(L"KERB"), oLoaded.m_strCode);
    EXPECT_GT(oLoaded.m_dCreated, 1000.0) << "the copy is made now";
    ODM::DbTechnicalPointGenResultAccessorC oCopied(m_poDb.get());
    oCopied.AttachPoint(oCopy);
    StringC strText;
    oCopied.GetPointAnnotation(1, strText);
    EXPECT_EQ(StringC(L"kerb face"), strText);
    // Asserted and not just expected, since the first element is taken from the list below.
    ASSERT_EQ(1u, m_poDb->ListMeasurements(oCopy).size());
    ODM::DbMeasurementS oCopiedMeasurement;
    ASSERT_TRUE(m_poDb->LoadMeasurement(m_poDb->ListMeasurements(oCopy)[0], oCopiedMeasurement));
    EXPECT_EQ(oApplication, oCopiedMeasurement.m_oApplication);

    EXPECT_EQ(oCopy, oRecordCopy.GetOwner());
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oRecordCopy.GetField("_SAO_DeltaHt", oValue));
    EXPECT_EQ(-0.2, oValue.GetDouble());
    EXPECT_EQ(oApplication, oRecordCopy.GetApplicationRef());
    EXPECT_GT(oRecordCopy.GetTimeStamp(), 1000.0);
    ASSERT_TRUE(m_poDb->LoadPoint(oOriginal, oLoaded));
    EXPECT_EQ(StringC(L"P7"), oLoaded.m_strId) << "the original stays";
    // Two measurements and two survey results make 4. If CopyPoint copied the survey result as
    // well, there would be 5.
    EXPECT_EQ(4u, m_poDb->ListApplicationRecords(oApplication).size())
        << "both points' measurements and results belong to the application";
}

TEST_F(PointCopyTest, AFailedCopyInATransactionLeavesNoPointBehind)
{
    const ODM::DbObjectC oOriginal = StorePoint(L"P1");
    const unsigned long ulBefore = m_poDb->GetPointCount();
    // The fault is armed by name before the copy starts. CopyPoint is the call that throws, so
    // copying a point passes through the step of that name.
    ODM::DbFaultC::FailAt("CopyRecord");
    {
        // The block ends without a Commit, so the transaction's end takes back whatever the failed
        // copy had already written, and the measurement with it. The checks must stay after the
        // closing brace to see the job in that state.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        m_poDb->CreateMeasurement(oOriginal, ODM::DbMeasurementS());
        EXPECT_THROW(m_poDb->CopyPoint(oOriginal, StringC(L"P2")), ODM::DbErrorC);
    }
    EXPECT_EQ(ulBefore, m_poDb->GetPointCount());
    EXPECT_TRUE(m_poDb->FindPoint(StringC(L"P2")).IsNull());
}
} // namespace

/*
 * Drives the road accessors against a real job on disk and then looks at the stored records past
 * the accessors, so that what a setter wrote is judged by the store and not by the matching
 * getter. The cases cover buffering, text lifetime, fields a table leaves out, rollback after a
 * store error, and error reporting. Each case attaches its accessors to the fixture's point or job
 * record before calling a setter. The expected assertion counts rely on the fixture having emptied
 * the assertion log.
 */
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "CV_2ndDTMPointsAccessor.h"
#include "CV_CrownPointsAccessor.h"
#include "CV_DTMHeaderAccessor.h"
#include "CV_LayerPointsAccessor.h"
#include "CV_SlopePointsAccessor.h"
#include "ODM/DbErrorC.h"
#include "RecordFixture.h"

using namespace CV;
using AccessorTest = RecordFixture;

TEST_F(AccessorTest, ABufferedAccessorWritesNothingUntilFlushedThenEveryPairInOrder)
{
    {
        // The second argument switches buffering on. Setters then queue pairs in memory, and
        // nothing reaches the store until WriteBufferedValues.
        DbPointsAccessorC oAccessor(nullptr, true);
        EXPECT_TRUE(oAccessor.IsBuffered());
        oAccessor.Attach(m_oPoint.GetHandle());
        oAccessor.SetDeltaHeight(0.1);
        // Setting the same key twice before the flush must leave the later value, so the pairs
        // have to be written in the order they were set: 0.1, then 0.2.
        oAccessor.SetDeltaHeight(0.2);
        oAccessor.SetCentreLineGrade(1.25);  // a key of the full 16 characters
        oAccessor.SetValue("_TunnelValue", ODM::DbVariantC(ODM::VT_Short, static_cast<short>(7), 0));
        EXPECT_TRUE(Record("CVPoints").IsNull());
        oAccessor.WriteBufferedValues();
        EXPECT_EQ(0.2, oAccessor.GetDeltaHeight());
        EXPECT_EQ(1.25, oAccessor.GetCentreLineGrade());
        oAccessor.WriteBufferedValues();  // nothing pending: nothing written
    }
    // Four values were set under three different keys, since the height was set twice, so the
    // record holds 3 fields.
    EXPECT_EQ(3u, Record("CVPoints").GetFieldKeys().size());
    EXPECT_EQ(0ul, UTL::GetAssertionCount());

    {
        // This accessor goes out of scope with one pair still pending. That pair is dropped rather
        // than written late, and exactly one assertion is reported. A caller must therefore flush
        // before the scope ends.
        DbPointsAccessorC oForgotten(nullptr, true);
        oForgotten.Attach(m_oPoint.GetHandle());
        oForgotten.SetStakeOffset(3.0);
    }
    ASSERT_EQ(1ul, UTL::GetAssertionCount());
    EXPECT_EQ("m_vecPointResult.size() == 0", UTL::GetAssertionReports()[0].strExpression);
    ODM::DbVariantC oValue;
    // The record already exists from the first block, so this shows that the field itself is
    // missing, not the whole record.
    EXPECT_FALSE(Record("CVPoints").GetField("_StakeOffset", oValue));
}

TEST_F(AccessorTest, UnbufferedSharedSettersWriteAtOnce)
{
    // A default-constructed accessor is unbuffered, so the record can be read straight after the
    // setter with no flush.
    DbCrownPointsAccessorC oAccessor;
    EXPECT_FALSE(oAccessor.IsBuffered());
    oAccessor.Attach(m_oPoint.GetHandle());
    oAccessor.SetStakeDiff2D(0.004);
    ODM::DbVariantC oValue;
    ASSERT_TRUE(Record("CVCrownPoints").GetField("_StakeDiff2D", oValue));
    EXPECT_EQ(0.004, oValue.GetDouble());
}

TEST_F(AccessorTest, EachTextFieldHasItsOwnHolder)
{
    DbCrownPointsAccessorC oAccessor;
    oAccessor.Attach(m_oPoint.GetHandle());
    oAccessor.SetLStrlineName(L"Left kerb");
    oAccessor.SetRStrlineName(L"Right kerb");
    // Both pointers are fetched before either is compared. With one shared text buffer the second
    // getter would overwrite the first result, and the left name would read as the right one.
    const wchar_t* pszLeft = oAccessor.GetLStrlineName();
    const wchar_t* pszRight = oAccessor.GetRStrlineName();
    EXPECT_STREQ(L"Left kerb", pszLeft);
    EXPECT_STREQ(L"Right kerb", pszRight);
    const char* pszCutFill = oAccessor.GetCutFill();
    EXPECT_STREQ("", pszCutFill) << "an absent text is an empty text, never null";

    DbSlopePointsAccessorC oSlope;
    oSlope.Attach(m_oPoint.GetHandle());
    oSlope.SetHingeName(L"Hinge");
    oSlope.SetSlopeTask(L"Slope 3");
    const wchar_t* pszHinge = oSlope.GetHingeName();
    const wchar_t* pszTask = oSlope.GetSlopeTask();
    EXPECT_STREQ(L"Hinge", pszHinge);
    EXPECT_STREQ(L"Slope 3", pszTask);
}

TEST_F(AccessorTest, FieldsATableDoesNotKeepReadZeroAndAreNotWritten)
{
    // The records hold the fields, written past the accessors.
    ODM::DbGenericResultC oSecondDtm = m_poDb->CreateRecord(m_oPoint, "CV2ndDTMPoints");
    oSecondDtm.SetField("_CurrentChainage", ODM::DbVariantC(ODM::VT_Double, 12.0, 1));
    ODM::DbGenericResultC oLayer = m_poDb->CreateRecord(m_oPoint, "CVLayerPoints");
    oLayer.SetField("_ChainageInc", ODM::DbVariantC(ODM::VT_Double, 20.0, 1));
    ODM::DbGenericResultC oHeader = m_poDb->CreateRecord(m_oJobRecord, "CVDTMHeader");
    oHeader.SetField("_RoadJobName", ODM::DbVariantC(ODM::VT_WText, L"Road A", -1));

    Db2ndDTMPointsAccessorC oSecond;
    oSecond.Attach(m_oPoint.GetHandle());
    // The record holds 12.0 under this key, yet the getter must return 0.0, which proves that it
    // does not look at the store.
    EXPECT_EQ(0.0, oSecond.GetCurrentChainage());
    oSecond.SetCurrentChainage(5.0);
    ASSERT_EQ(1ul, UTL::GetAssertionCount());
    // This is the position of the reporting statement in the accessor's header. Adding or removing
    // lines above it there changes the number, here and in the defaults test.
    EXPECT_EQ(107, UTL::GetAssertionReports()[0].nLine);

    DbLayerPointsAccessorC oLayerAccessor;
    oLayerAccessor.Attach(m_oPoint.GetHandle());
    EXPECT_EQ(0.0, oLayerAccessor.GetChainageInc());
    oLayerAccessor.SetChainageInc(10.0);

    DbDTMHeaderAccessorC oHeaderAccessor;
    oHeaderAccessor.AttachRecord(m_oJobRecord);
    // This getter returns null, unlike an absent text in a table that keeps the field, which reads
    // as an empty text. Callers have to check before using it.
    EXPECT_EQ(nullptr, oHeaderAccessor.GetRoadJobName());
    oHeaderAccessor.SetRoadJobName(L"Road B");

    DbSlopePointsAccessorC oSlope;
    oSlope.Attach(m_oPoint.GetHandle());
    oSlope.SetDesPtNorthing(250000.0);
    EXPECT_EQ(0.0, oSlope.GetDesPtNorthing());

    EXPECT_EQ(1ul, UTL::GetAssertionCount()) << "only the second-DTM stub reports";
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oSecondDtm.GetField("_CurrentChainage", oValue));
    EXPECT_EQ(12.0, oValue.GetDouble());
    ASSERT_TRUE(oLayer.GetField("_ChainageInc", oValue));
    EXPECT_EQ(20.0, oValue.GetDouble());
    ASSERT_TRUE(oHeader.GetField("_RoadJobName", oValue));
    EXPECT_STREQ(L"Road A", oValue.GetWText());
    EXPECT_TRUE(Record("CVSlopePoints").IsNull()) << "the slope stub wrote nothing";
}

TEST_F(AccessorTest, TheSlopeTableWritesItsTypeAndItsReferenceOffset)
{
    DbSlopePointsAccessorC oSlope;
    oSlope.Attach(m_oPoint.GetHandle());
    oSlope.SetSlopeType(3);
    oSlope.SetRefOffset(-2.5);
    ODM::DbVariantC oValue;
    ASSERT_TRUE(Record("CVSlopePoints").GetField("_SlopeType", oValue));
    EXPECT_EQ(ODM::VT_Short, oValue.GetKind());
    EXPECT_EQ(3, oValue.GetShort());
    // This key has no leading underscore, unlike the others used here, and must be spelled exactly
    // so.
    ASSERT_TRUE(Record("CVSlopePoints").GetField("dRefOffset", oValue));
    EXPECT_EQ(ODM::UK_Length, oValue.GetUnit());
    EXPECT_EQ(-2.5, oValue.GetDouble());
}

TEST_F(AccessorTest, AFailingStoreLeavesNoPartOfThePointResults)
{
    // The fault is armed after the fixture has done its own writes. With one store call per
    // setter, the first two values are written and the third fails. TearDown clears the fault for
    // the next test.
    ODM::DbFaultC::FailAt("SetField", 3);
    try
    {
        ABL::DbTransactionGuardC oGuard(1, 0);
        DbCrownPointsAccessorC oCrown;
        oCrown.Attach(m_oPoint.GetHandle());
        oCrown.SetActXSlope(L"Right");
        oCrown.SetHDiffLStrline(0.01);
        oCrown.SetHDiffRStrline(0.02);
        // The exception skips this commit, and the guard is destroyed while the stack unwinds,
        // before the catch block runs. The record itself was created inside the transaction, so it
        // has to vanish too.
        oGuard.Commit();
        FAIL() << "the injected error did not arrive";
    }
    catch (const ODM::DbErrorC& e)
    {
        EXPECT_EQ(ODM::DBE_Injected, e.GetCode());
    }
    EXPECT_TRUE(Record("CVCrownPoints").IsNull());
}

TEST_F(AccessorTest, ADatabaseErrorIsLoggedAndShownToTheUserOnlyWhenAsked)
{
    std::vector<std::pair<long, std::wstring>> vecShown;
    // The handler keeps a reference to a local vector, so it must be removed before the test
    // returns.
    ABL::SetDbErrorMessageHandler([&](long lCode, const StringC& strText) { vecShown.emplace_back(lCode, strText.Std()); });
    const unsigned long ulLogs = UTL::GetLogCount();
    const ODM::DbErrorC oError(1010, "disk I/O error");
    ABL::ReportDbError(oError, false);
    EXPECT_TRUE(vecShown.empty());
    EXPECT_GE(UTL::GetLogCount(), ulLogs + 2);
    ABL::ReportDbError(this, oError, true);
    // Removal comes before the next ASSERT, because a failing ASSERT returns at once and would
    // leave a handler pointing at a dead vector.
    ABL::SetDbErrorMessageHandler(nullptr);
    ASSERT_EQ(1u, vecShown.size());
    EXPECT_EQ(1010, vecShown[0].first);
    EXPECT_NE(std::wstring::npos, vecShown[0].second.find(L"disk I/O error"));
}

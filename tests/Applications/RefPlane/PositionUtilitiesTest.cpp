/*
 * Checks how plane-defining positions are converted to grid positions with an orthometric height,
 * and how stored points are read from a job. One table of positions goes through the conversion
 * twice, with and without messages, and each refusal must give its own message number. The
 * converter's failure code is shared static state that the cases set and TearDown clears. Messages
 * shown along the way are read from the lists the fixture keeps.
 */
#include "CVT/ConverterC.h"
#include "JobFixture.h"
#include "REP_Util.h"

namespace
{
using SensorData::PositionC;

class PositionUtilitiesTest : public JobFixture
{
protected:
    void TearDown() override
    {
        // The code outlives the fixture object, so without this reset the last row's failure would
        // reach the next test's conversions.
        CVT::ConverterC::SetFailureCode(0);
        JobFixture::TearDown();
    }
};

PositionC Grid(double dEast, double dNorth, double dHeight, short nDimension = 3)
{
    return PositionC(dEast, dNorth, dHeight, nDimension, PositionC::CK_Grid);
}
} // namespace

TEST_F(PositionUtilitiesTest, ConversionsOfPlaneDefiningPointsAndTheirRefusals)
{
    struct CaseS
    {
        const char* pszName;
        PositionC oPosition;
        long lFailureCode;
        long lMessage;
    };
    // Message 0 marks the row that must convert. The fourth row claims three dimensions but has an
    // undefined height, so the dimension alone must not let it through.
    const CaseS aoCases[] = {
        {"a grid position with a height", Grid(100, 200, 30), 0, 0},
        {"plan only", Grid(100, 200, GMP::UNDEFINED_DOUBLE, 2), 0, 6309},
        {"height only", PositionC(GMP::UNDEFINED_DOUBLE, GMP::UNDEFINED_DOUBLE, 30, 1, PositionC::CK_Grid), 0, 6309},
        {"three dimensions without a height", Grid(100, 200, GMP::UNDEFINED_DOUBLE), 0, 6309},
        {"no grid for a geodetic position", PositionC(0.15, 0.8, 100, 3, PositionC::CK_Geodetic),
         CVT::ConverterC::ERR_NoSystem, 6302},
        {"no orthometric height", Grid(100, 200, 30), CVT::ConverterC::ERR_MissingGeoid, 6307},
    };
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CVT::ConverterC::SetFailureCode(oCase.lFailureCode);
        for (const bool bShow : {true, false})
        {
            m_vecMessages.clear();
            m_vecTexts.clear();
            // The conversion works on its argument, so each pass starts from a fresh copy;
            // otherwise the second pass would get the result of the first.
            PositionC oPosition = oCase.oPosition;
            EXPECT_EQ(oCase.lMessage == 0, REP::ConvPlaneDefPoint(StringC(L"W7"), bShow, oPosition));
            if (oCase.lMessage == 0)
            {
                EXPECT_EQ(PositionC::HK_Orthometric, oPosition.GetHeightKind());
                EXPECT_EQ(100.0, oPosition.GetEast());
                EXPECT_EQ(30.0, oPosition.GetHeight());
            }
            else
            {
                EXPECT_EQ(PositionC::HK_None, oPosition.GetHeightKind());
                EXPECT_EQ(oCase.oPosition.GetDimension(), oPosition.GetDimension());
            }
            if (bShow && oCase.lMessage != 0)
            {
                // An ASSERT, because the next line reads element 0 and an empty list must end the
                // test first.
                ASSERT_EQ(std::vector<long>{oCase.lMessage}, m_vecMessages);
                EXPECT_NE(std::wstring::npos, std::wstring(m_vecTexts[0].GetWStr()).find(L"W7"));
            }
            else
            {
                EXPECT_TRUE(m_vecMessages.empty());
            }
            PositionC oEnsured = oCase.oPosition;
            EXPECT_EQ(oCase.lMessage == 0, REP::EnsureGridPosition(oEnsured));
        }
    }
}

TEST_F(PositionUtilitiesTest, ReadingJobPoints)
{
    const ODM::DbObjectC oPoint = StorePoint(L"W1", 10, 20, 30);
    PositionC oPosition;
    StringC strId;
    unsigned long ulKey = 0;
    ASSERT_TRUE(REP::ReadDbPoint(oPoint, oPosition, strId, ulKey));
    EXPECT_EQ(StringC(L"W1"), strId);
    EXPECT_EQ(oPoint.GetId(), ulKey);
    EXPECT_EQ(20.0, oPosition.GetNorth());
    EXPECT_EQ(30.0, oPosition.GetHeight());
    EXPECT_FALSE(REP::ReadDbPoint(ODM::DbObjectC(), oPosition, strId, ulKey));
    ODM::DbPointS oDeleted;
    oDeleted.m_strId = L"W2";
    oDeleted.m_ulFlags = 1;
    // A value the record does not hold, to show that a refused read leaves the id as it was.
    strId = L"untouched";
    EXPECT_FALSE(REP::ReadDbPoint(m_poDb->StorePoint(oDeleted), oPosition, strId, ulKey));
    EXPECT_EQ(StringC(L"untouched"), strId);
}

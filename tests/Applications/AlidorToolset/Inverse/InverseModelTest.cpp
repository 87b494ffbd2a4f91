// The inverse between two job points: which values it computes for which positions, the
// height kinds it brings together, the conversions that fail, and the quadrant letters.
#include "InverseJobFixture.h"

#include "CVE_COG_InverseModel.h"

#include <cmath>
#include <numbers>

namespace AlidorTest
{
namespace
{
using CVE_COG::InverseModelC;
using PositionC = SensorData::PositionC;
constexpr double PI = std::numbers::pi;
// Stands for a coordinate that a point doesn't give, such as the height of a plan-only point.
constexpr double UNDEF = ODM::DB_UNDEFINED_DOUBLE;

// The model is a member and lives through a whole test, so several calls of Compute within one
// test also show what it carries over from one inverse to the next.
class InverseModelTest : public InverseJobTest
{
protected:
    // Stores both points anew on each call and hands their references to the model. The failed
    // line is set to 0 first, so a nonzero value afterwards comes from this call.
    long Compute(const JobPointS& oFrom, const JobPointS& oTo, bool bShowErrors = false)
    {
        m_lFailedLine = 0;
        return m_oModel.Compute(Store(oFrom), Store(oTo), bShowErrors, m_lFailedLine);
    }
    InverseModelC m_oModel;
    long m_lFailedLine = 0;
};

// Each quadrant includes its lower bound and not its upper one: exactly PI / 2 is already SE, PI
// is SW and 1.5 PI is NW. Bearings outside one turn are brought into it first, so -PI / 2 counts
// as 1.5 PI and gives NW, and 2 PI + 0.1 counts as 0.1 and gives NE. A bearing that is not a
// number has no quadrant and gives an empty text.
TEST(InverseQuadrantTest, TheBoundsBelongToTheQuadrantTheyOpen)
{
    const struct
    {
        double dBearing;
        const wchar_t* pszQuadrant;
    } aCases[] = {{0.0, L"NE"},          {0.3, L"NE"},          {PI / 2.0, L"SE"},    {PI, L"SW"},
                  {PI * 1.5, L"NW"},     {-PI / 2.0, L"NW"},    {2.0 * PI + 0.1, L"NE"}, {5.0, L"NW"},
                  {std::nan(""), L""}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(StringC(oCase.pszQuadrant), InverseModelC::GetQuadrant(oCase.dBearing)) << oCase.dBearing;
    }
}

TEST_F(InverseModelTest, PlanAndHeightGiveEveryValueInEachQuadrant)
{
    // The differences are a 3-4-5 triangle times ten, so the horizontal distance is 50 in each
    // quadrant and only the signs and the azimuth change. The azimuth runs clockwise from north,
    // hence atan2 with east first: atan2(30, 40) is about 0.6435, and 30 east with 40 south gives
    // PI - 0.6435, about 2.498.
    const struct
    {
        double dEast;
        double dNorth;
        double dAzimuth;
    } aCases[] = {{30.0, 40.0, std::atan2(30.0, 40.0)},
                  {30.0, -40.0, PI - std::atan2(30.0, 40.0)},
                  {-30.0, -40.0, PI + std::atan2(30.0, 40.0)},
                  {-30.0, 40.0, 2.0 * PI - std::atan2(30.0, 40.0)}};
    for (const auto& oCase : aCases)
    {
        // The From point lies away from the origin, so a model that used coordinates in place of
        // differences would fail here. Height goes from 10 to 15.
        ASSERT_EQ(InverseModelC::IR_Computed,
                  Compute({L"A", 3, 100.0, 200.0, 10.0}, {L"B", 3, 100.0 + oCase.dEast, 200.0 + oCase.dNorth, 15.0}));
        EXPECT_TRUE(m_oModel.m_bPositionValid);
        EXPECT_TRUE(m_oModel.m_bHeightValid);
        EXPECT_FALSE(m_oModel.m_bNoDirection);
        EXPECT_NEAR(oCase.dAzimuth, m_oModel.m_dBearing, 1e-12);
        EXPECT_NEAR(50.0, m_oModel.m_dHorizDist, 1e-9);
        EXPECT_NEAR(5.0, m_oModel.m_dDiffHeight, 1e-9);
        // The slope distance is the hypotenuse of 50 and 5, about 50.249. The grade in the next
        // line is an angle in radians, about 0.0997, and not the ratio 0.1.
        EXPECT_NEAR(std::hypot(50.0, 5.0), m_oModel.m_dSlopeDist, 1e-9);
        EXPECT_NEAR(std::atan2(5.0, 50.0), m_oModel.m_dGrade, 1e-12);
        EXPECT_NEAR(oCase.dEast, m_oModel.m_dDiffEasting, 1e-9);
        EXPECT_NEAR(oCase.dNorth, m_oModel.m_dDiffNorthing, 1e-9);
    }
}

// Which of the values count, by what the two points give.
TEST_F(InverseModelTest, TheValidValuesFollowWhatBothPointsGive)
{
    // Result 0 is a computed inverse. Result 3 comes when one point gives only plan and the other
    // only height, so they share nothing to compare; result 4 comes when one of the heights is of
    // unknown kind. A value counts only if both points give it: plan only against a full point
    // yields a position and no height.
    const struct
    {
        const char* pszCase;
        JobPointS oFrom;
        JobPointS oTo;
        long lResult;
        bool bPosition;
        bool bHeight;
        bool bNoDirection;
    } aCases[] = {
        {"plan only", {L"A", 2, 0.0, 0.0, UNDEF}, {L"B", 3, 3.0, 4.0, 7.0}, 0, true, false, false},
        {"one plan position", {L"A", 3, 5.0, 5.0, 1.0}, {L"B", 3, 5.0, 5.0, 4.0}, 0, true, true, true},
        {"one plan position, plan only", {L"A", 2, 5.0, 5.0, UNDEF}, {L"B", 2, 5.0, 5.0, UNDEF}, 0, true, false, true},
        {"height only, one kind", {L"A", 1, 0.0, 0.0, 2.0}, {L"B", 1, 0.0, 0.0, 3.5}, 0, false, true, false},
        {"height only against a full point", {L"A", 1, 0.0, 0.0, 2.0}, {L"B", 3, 9.0, 9.0, 3.5}, 0, false, true,
         false},
        {"plan against height", {L"A", 2, 0.0, 0.0, UNDEF}, {L"B", 1, 0.0, 0.0, 3.0}, 3, false, false, false},
        {"height against plan", {L"A", 1, 0.0, 0.0, 3.0}, {L"B", 2, 1.0, 1.0, UNDEF}, 3, false, false, false},
        {"height of no kind", {L"A", 1, 0.0, 0.0, 2.0, 0}, {L"B", 1, 0.0, 0.0, 3.0}, 4, false, false, false},
    };
    for (const auto& oCase : aCases)
    {
        // Cleared by hand so that a case isn't judged by a flag the case before it set. Whether
        // Compute clears the flag itself is what the next test looks at.
        m_oModel.m_bNoDirection = false;
        EXPECT_EQ(oCase.lResult, Compute(oCase.oFrom, oCase.oTo)) << oCase.pszCase;
        EXPECT_EQ(oCase.bPosition, m_oModel.m_bPositionValid) << oCase.pszCase;
        EXPECT_EQ(oCase.bHeight, m_oModel.m_bHeightValid) << oCase.pszCase;
        EXPECT_EQ(oCase.bNoDirection, m_oModel.m_bNoDirection) << oCase.pszCase;
    }
    // Points that don't fit together are ordinary input and must not raise an assertion report.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// The first inverse joins two points at one plan position, which sets m_bNoDirection and a valid
// position. The second has heights only, and both flags must be false after it, or the old
// position would be taken for part of the new result. Its height difference is 3.5 - 2.0 = 1.5.
TEST_F(InverseModelTest, AHeightOnlyInverseKeepsNothingOfTheOneBefore)
{
    ASSERT_EQ(0, Compute({L"A", 3, 5.0, 5.0, 1.0}, {L"B", 3, 5.0, 5.0, 4.0}));
    ASSERT_TRUE(m_oModel.m_bNoDirection);
    ASSERT_EQ(0, Compute({L"C", 1, 0.0, 0.0, 2.0}, {L"D", 1, 0.0, 0.0, 3.5}));
    EXPECT_FALSE(m_oModel.m_bNoDirection);
    EXPECT_FALSE(m_oModel.m_bPositionValid);
    EXPECT_DOUBLE_EQ(1.5, m_oModel.m_dDiffHeight);
}

// The From height is converted first; the To height only when that fails; the grid heights
// of the job are orthometric, so only a conversion to kind 2 passes without a geoid.
TEST_F(InverseModelTest, HeightsOfDifferentKindsAreBroughtToOneKind)
{
    // The ellipsoidal From height becomes orthometric, which passes with its value unchanged: 3.0
    // - 2.0 = 1.0.
    EXPECT_EQ(0, Compute({L"A", 1, 0.0, 0.0, 2.0, PositionC::HK_Ellipsoidal}, {L"B", 1, 0.0, 0.0, 3.0}));
    EXPECT_TRUE(m_oModel.m_bHeightValid);
    EXPECT_DOUBLE_EQ(1.0, m_oModel.m_dDiffHeight);
    // Here the first attempt, From to ellipsoidal, fails for lack of a geoid, and the To height is
    // converted to orthometric in its place: 5.0 - 2.0 = 3.0. The failed first attempt must leave
    // no assertion report.
    EXPECT_EQ(0, Compute({L"C", 3, 1.0, 1.0, 2.0}, {L"D", 1, 0.0, 0.0, 5.0, PositionC::HK_Ellipsoidal}));
    EXPECT_DOUBLE_EQ(3.0, m_oModel.m_dDiffHeight);
    EXPECT_EQ(0u, UTL::GetAssertionCount());

    CVT::ConverterC::SetFailureCode(CVT::ConverterC::ERR_Height);
    // A marker value that no inverse here yields. It is still there after the failures below, so a
    // failed Compute leaves the old difference standing and callers have to look at m_bHeightValid
    // before they use it.
    m_oModel.m_dDiffHeight = 99.0;
    EXPECT_EQ(InverseModelC::IR_HeightKinds,
              Compute({L"E", 1, 0.0, 0.0, 2.0, PositionC::HK_Ellipsoidal}, {L"F", 3, 1.0, 1.0, 3.0}));
    EXPECT_FALSE(m_oModel.m_bHeightValid);
    EXPECT_EQ(99.0, m_oModel.m_dDiffHeight);
    EXPECT_TRUE(m_vecMessages.empty());

    // A point that gives neither plan nor height has no height to take a difference from.
    CVT::ConverterC::SetFailureCode(0);
    EXPECT_EQ(InverseModelC::IR_KindsDiffer,
              Compute({L"G", 1, 0.0, 0.0, GMP::UNDEFINED_DOUBLE}, {L"H", 1, 0.0, 0.0, 3.0}));
    EXPECT_EQ(InverseModelC::IR_KindsDiffer,
              Compute({L"J", 1, 0.0, 0.0, 3.0}, {L"K", 1, 0.0, 0.0, GMP::UNDEFINED_DOUBLE}));
    EXPECT_FALSE(m_oModel.m_bHeightValid);
    EXPECT_EQ(99.0, m_oModel.m_dDiffHeight);
}

TEST_F(InverseModelTest, MissingPointsAndFailedConversionsComputeNothing)
{
    long lLine = 0;
    const ODM::DbObjectC oPoint = Store({L"A", 3, 0.0, 0.0, 1.0});
    // An empty reference is told apart by its side. Even with bShowErrors true these results bring
    // no message box; the caller has just the return value.
    EXPECT_EQ(InverseModelC::IR_NoFrom, m_oModel.Compute(ODM::DbObjectC(), oPoint, true, lLine));
    EXPECT_EQ(InverseModelC::IR_NoTo, m_oModel.Compute(oPoint, ODM::DbObjectC(), true, lLine));
    // The fault strikes the next LoadPoint once and is then spent, as the later calls in this test
    // show. Both arguments are the same point, so IR_NoFrom tells that From is loaded first.
    ODM::DbFaultC::FailAt("LoadPoint");
    EXPECT_EQ(InverseModelC::IR_NoFrom, m_oModel.Compute(oPoint, oPoint, true, lLine));
    EXPECT_TRUE(m_vecMessages.empty());

    // A point kept as latitude and longitude goes through the converter, which fails with
    // its code: the message only when asked for, and the line of that point.
    const struct
    {
        long lCode;
        long lMessage;
    } aCodes[] = {{12, 1694}, {21, 5512}, {61, 6202}, {71, 5513}, {99, 5508}};
    // Its coordinate kind is what sends this point to the converter. The grid point P passes even
    // while a failure code is set, so the failed line can be pinned to the geodetic side.
    const JobPointS oGeodetic{L"G", 3, 0.15, 0.8, 100.0, PositionC::HK_Ellipsoidal, PositionC::CK_Geodetic};
    for (const auto& oCase : aCodes)
    {
        CVT::ConverterC::SetFailureCode(oCase.lCode);
        // Emptied for each code, so that the comparison below sees the one message of this code.
        m_vecMessages.clear();
        EXPECT_EQ(InverseModelC::IR_Conversion, Compute({L"P", 3, 0.0, 0.0, 1.0}, oGeodetic, true));
        EXPECT_EQ(InverseModelC::CTRL_PointTo, m_lFailedLine);
        EXPECT_EQ(std::vector<long>{oCase.lMessage}, m_vecMessages) << oCase.lCode;
        // The same failure with the points exchanged and the messages turned off. The list
        // compared below therefore still holds the single entry of the call before, and the failed
        // line moves to the From point.
        EXPECT_EQ(InverseModelC::IR_Conversion, Compute(oGeodetic, {L"P", 3, 0.0, 0.0, 1.0}, false));
        EXPECT_EQ(InverseModelC::CTRL_PointFrom, m_lFailedLine);
        EXPECT_EQ(std::vector<long>{oCase.lMessage}, m_vecMessages);
        // After a failed conversion neither flag may be left true, or old values would pass for a
        // result.
        EXPECT_FALSE(m_oModel.m_bPositionValid || m_oModel.m_bHeightValid);
    }
}
} // namespace
} // namespace AlidorTest

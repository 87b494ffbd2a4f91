// The quality check of a staked point against the road configuration's limits, and the
// question whether to store a point outside them.
#include "../CorvaneRoad/RoadTestSupport.h"

#include "CV_RoadConfigModel.h"
#include "CV_StringlineModel.h"

#include <string>

using namespace RoadTest;
using RM = CV::RoadConfigModelC;

namespace
{
// Drives the tolerance check of the model through the road configuration. SetUp turns the check on
// and sets the limits, a test then picks the check type and the four differences, and Check() or
// ConfirmTolerance() gives the outcome. The configuration scopes live as long as the test, so a
// test only states what differs.
class ToleranceTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        m_vecScopes.emplace_back(new ConfigItemScopeC<bool>(RoadConfig(), RM::MI_bQualityCheck, true));
        for (const long lLimit : {RM::MI_dChainageLimit, RM::MI_dOffsetLimit, RM::MI_dPositionLimit, RM::MI_dHeightLimitUp})
        {
            m_vecScopes.emplace_back(new ConfigItemScopeC<double>(RoadConfig(), lLimit, 0.02));
        }
        // The lower height limit is a signed value, so it is negative while the other four items
        // of the setup are positive.
        m_vecScopes.emplace_back(new ConfigItemScopeC<double>(RoadConfig(), RM::MI_dHeightLimitDown, -0.02));
    }
    void TearDown() override
    {
        // The scopes go before the base fixture is torn down, as they were made on its
        // configuration after its SetUp.
        m_oType.reset();
        m_vecScopes.clear();
        RoadFixture::TearDown();
    }
    // emplace destroys the previous scope before it builds the next, so two scopes for the type
    // never overlap when a test calls this repeatedly.
    void UseType(short nType) { m_oType.emplace(RoadConfig(), RM::MI_nQualityCheckType, nType); }
    // The differences of a point: chainage, offset, position and cut/fill.
    void SetDifferences(const KRT::ValueC& oChainage, const KRT::ValueC& oOffset, const KRT::ValueC& oPosition,
                        const KRT::ValueC& oCutFill)
    {
        m_oModel.SetDouble(CV::MVI_DelSta, oChainage);
        m_oModel.SetDouble(CV::MVI_DelHosPntStk, oOffset);
        m_oModel.SetDouble(CV::MVI_ActDstPntDefPnt, oPosition);
        m_oModel.SetDouble(CV::MVI_BulCutFil, oCutFill);
    }
    // Expects the check to be carried out, which also holds when it is switched off; a violation
    // shows only as a non-empty text.
    std::vector<std::string> Check()
    {
        StringC astrTexts[3];
        EXPECT_TRUE(m_oModel.CheckTolerance(astrTexts[0], astrTexts[1], astrTexts[2]));
        return {astrTexts[0].ToUtf8(), astrTexts[1].ToUtf8(), astrTexts[2].ToUtf8()};
    }
    static std::string Text(unsigned long ulToken) { return StringC(10040, ulToken).ToUtf8() + ": "; }

    CV::StringlineModelC m_oModel;
    // A shared_ptr<void> keeps the deleter of the type it was built from, so bool and double
    // scopes can share one vector.
    std::vector<std::shared_ptr<void>> m_vecScopes;
    std::optional<ConfigItemScopeC<short>> m_oType;
};
} // namespace

TEST_F(ToleranceTest, EachTypeWritesItsViolationsInItsOrder)
{
    const KRT::ValueC NONE;
    const std::string CHAIN = Text(107);
    const std::string OFFSET = Text(121);
    const std::string POSITION = Text(122);
    const std::string ABOVE = Text(413);
    const std::string BELOW = Text(414);
    // Each row holds the type, the differences in the order of SetDifferences and the three texts.
    // Height texts carry the opposite sign of the cut/fill: -0.03 reads as 0.030 above, 0.03 as
    // -0.030 below. The comparison uses the unrounded value, so -0.0201 fails although its text
    // shows 0.020.
    const struct
    {
        short nType;
        KRT::ValueC aoDiffs[4];
        std::vector<std::string> vecTexts;
    } aCases[] = {
        // A difference the size of the limit passes, either sign.
        {RM::QUAL_ChOffHt, {0.02, -0.02, 5.0, -0.02}, {"", "", ""}},
        {RM::QUAL_ChOffHt, {-0.025, 0.03, 5.0, -0.03}, {CHAIN + "-0.025", OFFSET + "0.030", ABOVE + "0.030"}},
        {RM::QUAL_ChOffHt, {0.0, 0.0, 5.0, 0.03}, {"", "", BELOW + "-0.030"}},
        {RM::QUAL_ChOff, {0.03, 0.03, 5.0, 1.0}, {CHAIN + "0.030", OFFSET + "0.030", ""}},
        {RM::QUAL_PosHt, {1.0, 1.0, 0.05, 0.5}, {POSITION + "0.050", BELOW + "-0.500", ""}},
        {RM::QUAL_Pos, {1.0, 1.0, -0.021, 1.0}, {POSITION + "-0.021", "", ""}},
        {RM::QUAL_Ht, {1.0, 1.0, 1.0, -0.02}, {"", "", ""}},
        {RM::QUAL_Ht, {1.0, 1.0, 1.0, -0.0201}, {ABOVE + "0.020", "", ""}},
        // Differences that do not exist pass every limit.
        {RM::QUAL_ChOffHt, {NONE, NONE, NONE, NONE}, {"", "", ""}},
        {RM::QUAL_Pos, {1.0, 1.0, NONE, 1.0}, {"", "", ""}},
    };
    for (const auto& oCase : aCases)
    {
        UseType(oCase.nType);
        SetDifferences(oCase.aoDiffs[0], oCase.aoDiffs[1], oCase.aoDiffs[2], oCase.aoDiffs[3]);
        EXPECT_EQ(oCase.vecTexts, Check()) << oCase.nType;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(ToleranceTest, TheCheckSwitchedOffOrOfNoTypeAsksNothing)
{
    // All differences lie far outside the limits, so empty texts can only come from the switch.
    SetDifferences(1.0, 1.0, 1.0, 1.0);
    UseType(RM::QUAL_ChOffHt);
    {
        ConfigItemScopeC<bool> oOff(RoadConfig(), RM::MI_bQualityCheck, false);
        EXPECT_EQ((std::vector<std::string>{"", "", ""}), Check());
        EXPECT_FALSE(m_oModel.ConfirmTolerance());
    }
    UseType(6);
    StringC strText1, strText2, strText3;
    EXPECT_FALSE(m_oModel.CheckTolerance(strText1, strText2, strText3));
    // This must come before type 7, which does raise an assertion; type 6 is turned down silently.
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
    UseType(7);
    EXPECT_FALSE(m_oModel.CheckTolerance(strText1, strText2, strText3));
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    EXPECT_TRUE(m_vecBoxes.empty());
}

TEST_F(ToleranceTest, OnlyTheStoreKeyStoresAPointOutsideTheLimits)
{
    UseType(RM::QUAL_ChOffHt);
    // Only the chainage exceeds its limit of 0.02, so the box text has one violation to show.
    SetDifferences(0.03, 0.0, 1.0, 0.0);
    // F6 stores, F1 declines; F2 is no key of the box and gives no answer.
    const struct
    {
        // Keys count from zero: 5 is F6, 0 is F1.
        unsigned short unKey;
        bool bRefused;
    } aCases[] = {{5, false}, {0, true}, {1, true}};
    for (const auto& oCase : aCases)
    {
        m_vecAnswers = {oCase.unKey};
        EXPECT_EQ(oCase.bRefused, m_oModel.ConfirmTolerance()) << oCase.unKey;
        GUI::AppManagerC::Instance().ClearFatalError();
    }
    // Stops the test here if a box is missing, since the next lines index the vector.
    ASSERT_EQ(3u, m_vecBoxes.size());
    EXPECT_EQ(1, m_vecBoxes[0].lKind);
    EXPECT_EQ(6617, m_vecBoxes[0].lNumber);
    EXPECT_NE(std::string::npos, m_vecBoxes[0].strText.find(Text(107) + "0.030")) << m_vecBoxes[0].strText;
    // Within the limits nothing is asked.
    SetDifferences(0.0, 0.0, 0.0, 0.0);
    EXPECT_FALSE(m_oModel.ConfirmTolerance());
    EXPECT_EQ(3u, m_vecBoxes.size());
}

TEST_F(ToleranceTest, WithAScaleFactorLimitsAreOnTheGroundAndDifferencesShownThere)
{
    ASSERT_TRUE(Container()->SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    ConfigItemScopeC<bool> oApply(RoadConfig(), RM::MI_bApplyScaleFactor, true);
    ConfigItemScopeC<double> oFactor(RoadConfig(), RM::MI_dScaleFactor, 0.5);
    // The check, its type and the limits used are set again because the active configuration has
    // changed since SetUp.
    ConfigItemScopeC<bool> oOn(RoadConfig(), RM::MI_bQualityCheck, true);
    ConfigItemScopeC<short> oType(RoadConfig(), RM::MI_nQualityCheckType, RM::QUAL_ChOffHt);
    ConfigItemScopeC<double> oLimit(RoadConfig(), RM::MI_dChainageLimit, 0.02);
    ConfigItemScopeC<double> oUp(RoadConfig(), RM::MI_dHeightLimitUp, 0.02);
    // The limit 0.02 becomes 0.04 in grid terms; the height takes no factor.
    SetDifferences(0.04, 0.0, 0.0, -0.03);
    // The chainage of 0.04 equals 0.02 / 0.5 and passes. The height of 0.03 would pass too if its
    // limit were scaled, so its text shows that it is not.
    std::vector<std::string> vecTexts = Check();
    EXPECT_EQ("", vecTexts[0]);
    EXPECT_EQ(Text(413) + "0.030", vecTexts[2]);
    SetDifferences(0.05, 0.0, 0.0, 0.0);
    // 0.05 exceeds 0.04 and is shown on the ground as 0.05 * 0.5 = 0.025.
    EXPECT_EQ(Text(107) + "0.025", Check()[0]);
    ASSERT_TRUE(Container()->SetActiveConfig(TEST_APPL_TYPE));
}

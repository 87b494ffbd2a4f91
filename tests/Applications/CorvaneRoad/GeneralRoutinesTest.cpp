// The general road routines: slope signs, segment texts, slope ratios, archive versions
// and the questions about the active method.
#include "JobFixture.h"

#include "CV_GeneralRoutines.h"
#include "GUI/DistanceUnit.h"

#include <numbers>

using namespace RoadTest;

namespace
{
struct SlopeSignCaseS
{
    short nType;
    double dReference; // undefined: none
    bool bAsAngle;
    double dExpected;  // undefined: no result
};

class SlopeSignTest : public RoadFixture, public ::testing::WithParamInterface<SlopeSignCaseS>
{
};

TEST_P(SlopeSignTest, SignFollowsTheConfiguredConvention)
{
    const SlopeSignCaseS& oCase = GetParam();
    ConfigItemScopeC<short> oType(RoadConfig(), CV::RoadConfigModelC::MI_nSlopeSignsType, oCase.nType);
    KRT::ValueC oResult;
    CV::ApplySlopeSign(oResult, KRT::ValueC(1.2), KRT::ValueC(oCase.dReference), oCase.bAsAngle);
    EXPECT_EQ(!GMP::IsUndefined(oCase.dExpected), oResult.IsValid());
    if (oResult.IsValid())
    {
        EXPECT_DOUBLE_EQ(oCase.dExpected, oResult.GetDbl());
    }
}

constexpr double FLIPPED = std::numbers::pi - 1.2;
constexpr double NONE = GMP::UNDEFINED_DOUBLE;
INSTANTIATE_TEST_SUITE_P(
    Conventions, SlopeSignTest,
    ::testing::Values(SlopeSignCaseS{1, 0.0, true, FLIPPED}, SlopeSignCaseS{2, 0.0, true, FLIPPED},
                      SlopeSignCaseS{1, -1.0, true, 1.2}, SlopeSignCaseS{2, -1.0, true, FLIPPED},
                      SlopeSignCaseS{1, 1.0, true, FLIPPED}, SlopeSignCaseS{2, 1.0, true, 1.2},
                      SlopeSignCaseS{2, -1.0, false, -1.2}, SlopeSignCaseS{0, NONE, true, 1.2},
                      SlopeSignCaseS{1, NONE, true, NONE}, SlopeSignCaseS{2, NONE, true, NONE},
                      SlopeSignCaseS{7, 1.0, true, NONE}));

// The distances of a message are written as the screen writes distances: in the surveyor's
// unit.
TEST_F(RoadFixture, MessageDistancesAreInTheSurveyorsUnit)
{
    for (const auto& [eUnit, pszText] : {std::pair{GUI::DU_Metre, "The chainage must lie between 30.480 and 3.048."},
                                         std::pair{GUI::DU_InternationalFoot,
                                                   "The chainage must lie between 100.000 and 10.000."}})
    {
        GUI::SetDistanceUnit(eUnit);
        m_vecBoxes.clear();
        CV::ShowMessageWithDistances(6603, 281, 30.48, 3.048, 2, 0);
        ASSERT_EQ(1u, m_vecBoxes.size());
        EXPECT_EQ(6603, m_vecBoxes[0].lNumber);
        EXPECT_EQ(pszText, m_vecBoxes[0].strText);
    }
    GUI::SetDistanceUnit(GUI::DU_Metre);
}

TEST(SegmentTypeTextTest, TypesMapToTheirTexts)
{
    UTL::ClearAssertionReports();
    StringC strText;
    CV::GetSegmentTypeText(1000, strText);
    EXPECT_EQ(StringC(L"None"), strText);
    CV::GetSegmentTypeText(0, strText);
    EXPECT_EQ(StringC(L"None"), strText);
    CV::GetSegmentTypeText(3, strText);
    EXPECT_EQ(StringC(L"Clothoid in"), strText);
    CV::GetSegmentTypeText(1001, strText);
    EXPECT_EQ(StringC(L"Gap"), strText);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    CV::GetSegmentTypeText(17, strText);
    EXPECT_TRUE(CorvaneTest::WasReported("strSegmentType.LoadTxt(ODM::DbApplicationC::AT_Corvane, unToken)"));
}

TEST(SlopeRatioTest, AngleFromTheVerticalGivesTheRatio)
{
    EXPECT_NEAR(2.0, CV::SlopeAngleToRatio(KRT::ValueC(std::atan(2.0))), 1e-12);
    EXPECT_TRUE(GMP::IsUndefined(CV::SlopeAngleToRatio(KRT::ValueC())));
}

class MethodQuestionTest : public JobFixture
{
};

TEST_F(MethodQuestionTest, IndividualAndDataJobLineMethods)
{
    UseMethod(7);
    EXPECT_TRUE(CV::IsIndividualLineSetoutMethod());
    EXPECT_FALSE(CV::IsDataJobLineMethod());
    UseDataJob();
    EXPECT_TRUE(CV::IsDataJobLineMethod());
    UseMethod(3);
    EXPECT_FALSE(CV::IsIndividualLineSetoutMethod());
    EXPECT_FALSE(CV::IsDataJobLineMethod());
    UseMethod(1);
    EXPECT_TRUE(CV::IsDataJobLineMethod());
}

TEST_F(MethodQuestionTest, OnlyVersionFourArchivesCount)
{
    for (const unsigned long ulVersion : {3ul, 4ul})
    {
        ConfigSetArchiveC oWrite;
        ASSERT_TRUE(oWrite.Open(10040, 501, ConfigSetArchiveC::MODE_Write));
        oWrite.SetVersionNumber(ulVersion);
        oWrite.WriteShort(1);
        ASSERT_TRUE(oWrite.Store());
        ConfigSetArchiveC oRead(10040, 501);
        EXPECT_EQ(ulVersion == 4, CV::IsConfigArchiveVersion4(oRead));
    }
    EXPECT_FALSE(CV::IsConfigArchiveVersion4(ConfigSetArchiveC()));
}

TEST_F(MethodQuestionTest, RoadModelFlagIsTheContinuousUpdateOfModelOne)
{
    ConfigItemScopeC<bool> oDistanceOnly(RoadConfig(), CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, true);
    FeedPosition(GMP::Point3DC(1.0, 2.0, 3.0), true);
    EXPECT_TRUE(CV::GetRoadModelFlag());
    FeedPosition(GMP::Point3DC(1.0, 2.0, 3.0), false);
    EXPECT_FALSE(CV::GetRoadModelFlag());
}
} // namespace

namespace
{
class XSlopeAdjustTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        UseMethod(3);
        m_spLayer = MakeLayer({MakeLine(1, -3.0, 50.0, 100.0), MakeLine(2, 0.0, 50.0, 100.2),
                               MakeLine(3, 3.0, 50.0, 100.0)},
                              2);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
        m_spLayer->ComputeCrossSection(NormalAt(10.0), KRT::ChainageC(), *spSection);
        SetoutModel()->GetCrossSections()->AddItem(spSection);
        SetoutModel()->SetLong(221, 1);
        SetoutModel()->SetLong(222, 3);
        SetoutModel()->SetDouble(223, KRT::ValueC(-0.1));
    }

    static double Result(long lItem)
    {
        KRT::ValueC oValue;
        oValue = SetoutModel()->GetDouble(lItem);
        return oValue.GetDbl();
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
};

TEST_F(XSlopeAdjustTest, VerticalAdjustmentMovesBothHeights)
{
    SetoutModel()->SetLong(220, 1);
    ASSERT_TRUE(CV::ComputeXSlopeAdjustedPoints());
    EXPECT_NEAR(-3.0, Result(255), 1e-9);
    EXPECT_NEAR(3.0, Result(256), 1e-9);
    EXPECT_NEAR(99.9, Result(257), 1e-9);
    EXPECT_NEAR(99.9, Result(258), 1e-9);
}

TEST_F(XSlopeAdjustTest, PerpendicularAdjustmentOfALevelLineKeepsTheOffsets)
{
    SetoutModel()->SetLong(220, 0);
    ASSERT_TRUE(CV::ComputeXSlopeAdjustedPoints());
    EXPECT_NEAR(-3.0, Result(255), 1e-9);
    EXPECT_NEAR(3.0, Result(256), 1e-9);
    EXPECT_NEAR(99.9, Result(257), 1e-9);
    EXPECT_NEAR(99.9, Result(258), 1e-9);
}

TEST_F(XSlopeAdjustTest, LineWithoutPointNamesBothLinesAndResetsTheResults)
{
    SetoutModel()->SetLong(220, 1);
    ASSERT_TRUE(CV::ComputeXSlopeAdjustedPoints());
    SetoutModel()->SetLong(222, 9);
    EXPECT_FALSE(CV::ComputeXSlopeAdjustedPoints());
    ASSERT_EQ(1u, m_vecBoxes.size());
    EXPECT_EQ(6626, m_vecBoxes[0].lNumber);
    EXPECT_EQ("Cannot compute the cross slope between L1 and .", m_vecBoxes[0].strText);
    for (const long lItem : {255L, 256L, 257L, 258L})
    {
        KRT::ValueC oValue;
        oValue = SetoutModel()->GetDouble(lItem);
        EXPECT_FALSE(oValue.IsValid());
    }
}
} // namespace

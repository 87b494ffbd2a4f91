// The four stake-difference lines: values, labels and input kinds by stake mode,
// orientation and method.
#include "MeasureTestSupport.h"

#include "CV_DelValFourComboLine.h"
#include "CV_DelValOneComboLine.h"
#include "CV_DelValThreeComboLine.h"
#include "CV_DelValTwoComboLine.h"
#include "CV_SetoutValueItems.h"

#include <memory>
#include <numbers>

using namespace MeasureTest;
using RM = CV::RoadConfigModelC;

namespace
{
// Writes differences into the setout model, lets NotifyAll refresh the lines and compares their
// label, text and input kind. Configure puts stake mode and orientation in force through scope
// objects that restore the former values when they go. A line takes up the configuration when it
// is built; one that already exists has to be told by NotifyConfigChange. The usual order is
// therefore to configure, build the lines, set the items and then notify.
constexpr double DEG = std::numbers::pi / 180.0;
// The lines read angles in gon.
constexpr double GON_PER_DEGREE = 200.0 / 180.0;

// The scopes are held by pointer so that a test can exchange them halfway through.
class StakeDifferenceLinesTest : public MeasureFixture
{
protected:
    // The scopes before go first, so that each puts back the value it found.
    void Configure(short nStakeMode, short nOrientation)
    {
        // Assigning a new scope over a living one would go wrong. The new one would note the old
        // test value as the one to restore, and the old one, destroyed afterwards, would write the
        // original value over the new setting.
        m_poMode.reset();
        m_poOrientation.reset();
        // No NotifyConfigChange is sent from here; a test whose lines already exist sends it
        // itself.
        m_poMode = std::make_unique<RoadTest::ConfigItemScopeC<short>>(RoadConfig(), RM::MI_nStakeModeType, nStakeMode);
        m_poOrientation =
            std::make_unique<RoadTest::ConfigItemScopeC<short>>(RoadConfig(), RM::MI_nTPSOrientateType, nOrientation);
    }
    void TearDown() override
    {
        // The configuration is restored while the base fixture is still up.
        m_poMode.reset();
        m_poOrientation.reset();
        MeasureFixture::TearDown();
    }
    // Always stores a valid value. A test that needs an unset item passes an empty ValueC to
    // SetDouble itself.
    static void SetItem(int nId, double dValue) { SetoutModel()->SetDouble(nId, KRT::ValueC(dValue)); }
    static std::string Label(const CV::RoadComboLineC& oLine) { return oLine.GetLabel().ToUtf8(); }

    std::unique_ptr<RoadTest::ConfigItemScopeC<short>> m_poMode;
    std::unique_ptr<RoadTest::ConfigItemScopeC<short>> m_poOrientation;
};

// Facing north, a positive or zero value takes labels 177 and 240, a negative one 179 and 241.
// Towards the station the pairs change places, so 1.5 reads 179. An unset value keeps 177 and 240
// in either orientation and is not mirrored.
TEST_F(StakeDifferenceLinesTest, OrthogonalLabelsFollowTheSignMirroredTowardsTheStation)
{
    const struct
    {
        short nOrientation;
        KRT::ValueC oAlong;
        KRT::ValueC oAcross;
        unsigned long ulFirst;
        unsigned long ulSecond;
    } aCases[] = {
        {RM::ORIENTATE_North, KRT::ValueC(1.5), KRT::ValueC(0.5), 177, 240},
        {RM::ORIENTATE_North, KRT::ValueC(-1.5), KRT::ValueC(-0.5), 179, 241},
        {RM::ORIENTATE_North, KRT::ValueC(0.0), KRT::ValueC(0.0), 177, 240},
        {RM::ORIENTATE_North, KRT::ValueC(), KRT::ValueC(), 177, 240},
        {RM::ORIENTATE_ToStation, KRT::ValueC(1.5), KRT::ValueC(0.5), 179, 241},
        {RM::ORIENTATE_ToStation, KRT::ValueC(-1.5), KRT::ValueC(-0.5), 177, 240},
        {RM::ORIENTATE_ToStation, KRT::ValueC(), KRT::ValueC(), 177, 240},
    };
    for (const auto& oCase : aCases)
    {
        Configure(RM::STAKE_Orthogonal, oCase.nOrientation);
        // New lines for each case, so no label can be left over from the case before.
        CV::DelValOneComboLineC oFirst;
        CV::DelValTwoComboLineC oSecond;
        SetoutModel()->SetDouble(CV::MVI_BulDstLng, oCase.oAlong);
        SetoutModel()->SetDouble(CV::MVI_BulDstTrv, oCase.oAcross);
        NotifyAll();
        EXPECT_EQ(Text(oCase.ulFirst), Label(oFirst)) << oCase.nOrientation << " " << oCase.ulFirst;
        EXPECT_EQ(Text(oCase.ulSecond), Label(oSecond)) << oCase.nOrientation << " " << oCase.ulSecond;
        // Only the label is mirrored, never the number: towards the station 1.5 still shows as
        // 1.500. An unset value shows as empty text.
        EXPECT_EQ(oCase.oAlong.IsValid() ? StringC::Format(L"%.3f", oCase.oAlong.GetDbl()).ToUtf8() : "", Shown(oFirst));
        EXPECT_EQ(GUI::ComboLineCtrlC::IC_Distance, oFirst.GetInputType());
    }
}

TEST_F(StakeDifferenceLinesTest, ChainageAndOffsetModeShowsTheChainageOffsetAndHeightDifferences)
{
    Configure(RM::STAKE_ChainOffset, RM::ORIENTATE_Alignment);
    CV::DelValOneComboLineC oFirst;
    CV::DelValTwoComboLineC oSecond;
    CV::DelValThreeComboLineC oThird;
    SetItem(CV::MVI_DelSta, 12.25);
    SetItem(CV::MVI_DelHosPntStk, -0.75);
    SetItem(CV::MVI_BulCutFil, 0.125);
    NotifyAll();
    EXPECT_EQ(Text(24), Label(oFirst));
    EXPECT_EQ("12.250", Shown(oFirst));
    EXPECT_EQ(Text(25), Label(oSecond));
    EXPECT_EQ("-0.750", Shown(oSecond));
    EXPECT_EQ(Text(26), Label(oThird));
    EXPECT_EQ("0.125", Shown(oThird));
    // The chainage difference alone refreshes the first line.
    SetItem(CV::MVI_DelSta, 1.0);
    SetoutModel()->GetNotifier().Notify(CV::MVI_DelSta, 0);
    EXPECT_EQ("1.000", Shown(oFirst));
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// North ignores the turn and shows the 30 degrees to the defined point. From or to the station the
// turn is shown unchanged. Otherwise a turn beyond 90 degrees is folded to its supplement with the
// sign kept: 100 becomes 80, -100 becomes -80 and 179 becomes 1, while 45 stays.
TEST_F(StakeDifferenceLinesTest, PolarModeTurnsByTheDirectionFoldedUnlessNorthOrTheStationOrientIt)
{
    const struct
    {
        short nOrientation;
        double dTurn;
        double dShownDeg;
    } aCases[] = {
        {RM::ORIENTATE_North, 100.0, 30.0},      // the direction to the defined point, as it is
        {RM::ORIENTATE_FromStation, 100.0, 100.0}, {RM::ORIENTATE_ToStation, -100.0, -100.0},
        {RM::ORIENTATE_Alignment, 100.0, 80.0},  {RM::ORIENTATE_Alignment, -100.0, -80.0},
        {RM::ORIENTATE_KnownPoint, 45.0, 45.0},  {RM::ORIENTATE_Arrow, 179.0, 1.0},
    };
    for (const auto& oCase : aCases)
    {
        Configure(RM::STAKE_Polar, oCase.nOrientation);
        CV::DelValOneComboLineC oFirst;
        CV::DelValTwoComboLineC oSecond;
        CV::DelValThreeComboLineC oThird;
        // The model holds angles in radians. A turn of 100 degrees along the alignment folds to 80
        // and shows as 80 * 200 / 180 = 88.8889 gon.
        SetItem(CV::MVI_BulDirTrn, oCase.dTurn * DEG);
        SetItem(CV::MVI_ActDirPntDefPnt, 30.0 * DEG);
        SetItem(CV::MVI_BulDstHz, 5.5);
        SetItem(CV::MVI_BulCutFil, -0.2);
        NotifyAll();
        EXPECT_EQ(GUI::ComboLineCtrlC::IC_Angle, oFirst.GetInputType());
        EXPECT_EQ(Text(189), Label(oFirst));
        EXPECT_EQ(StringC::Format(L"%.4f", oCase.dShownDeg * GON_PER_DEGREE).ToUtf8(), Shown(oFirst)) << oCase.nOrientation;
        EXPECT_EQ(Text(191), Label(oSecond));
        EXPECT_EQ("5.500", Shown(oSecond));
        // The sign of the height difference chooses the third label: -0.2 gives 196 here, and 0.2
        // gives 197 below.
        EXPECT_EQ(Text(196), Label(oThird));
    }
    SetItem(CV::MVI_BulCutFil, 0.2);
    {
        Configure(RM::STAKE_Polar, RM::ORIENTATE_North);
        CV::DelValThreeComboLineC oThird;
        // Read without NotifyAll: the line finds its label from the model while it is being built.
        EXPECT_EQ(Text(197), Label(oThird));
    }
}

// The first line goes empty from 9999.9999 on, the second and third already from 999.9999. So
// 9999.9998 shows in the first line alone and 999.9998 in all three.
TEST_F(StakeDifferenceLinesTest, DifferencesAtTheLimitShowEmptyButAPolarAngleNever)
{
    Configure(RM::STAKE_ChainOffset, RM::ORIENTATE_Alignment);
    CV::DelValOneComboLineC oFirst;
    CV::DelValTwoComboLineC oSecond;
    CV::DelValThreeComboLineC oThird;
    const struct
    {
        double dValue;
        bool bFirst;
        bool bOthers;
    } aCases[] = {{9999.9999, false, false}, {9999.9998, true, false}, {999.9999, true, false}, {999.9998, true, true}};
    for (const auto& oCase : aCases)
    {
        for (const int nId : {CV::MVI_DelSta, CV::MVI_DelHosPntStk, CV::MVI_BulCutFil})
        {
            // Negated, to show that the limit applies to the size of the value and not to its
            // sign.
            SetItem(nId, -oCase.dValue);
        }
        NotifyAll();
        EXPECT_EQ(oCase.bFirst, !Shown(oFirst).empty()) << oCase.dValue;
        EXPECT_EQ(oCase.bOthers, !Shown(oSecond).empty()) << oCase.dValue;
        EXPECT_EQ(oCase.bOthers, !Shown(oThird).empty()) << oCase.dValue;
    }
    Configure(RM::STAKE_Polar, RM::ORIENTATE_FromStation);
    // The first line was built for chainage and offset; it must hear of the new mode before the
    // refresh, or it would still treat the item as a distance.
    RoadConfig()->NotifyConfigChange(CV::RCC_StakeMode);
    SetItem(CV::MVI_BulDirTrn, 20000.0);
    NotifyAll();
    // 20000 radians times 200 / pi, far above the limit for distances and not reduced to a full
    // circle.
    EXPECT_EQ("1273239.5447", Shown(oFirst));
}

// In methods 5 and 505 the third and fourth lines show one cross slope difference each, in place
// of the height difference.
TEST_F(StakeDifferenceLinesTest, TheCrownMethodsShowTheCrossSlopeDifferences)
{
    Configure(RM::STAKE_Orthogonal, RM::ORIENTATE_North);
    for (const long lMethod : {5L, 505L})
    {
        UseMethod(lMethod);
        CV::DelValThreeComboLineC oThird;
        CV::DelValFourComboLineC oFourth;
        SetItem(CV::MVI_DelVosPntXslLft, 0.031);
        SetItem(CV::MVI_DelVosPntXslRht, -0.042);
        NotifyAll();
        EXPECT_EQ(Text(303), Label(oThird));
        EXPECT_EQ("0.031", Shown(oThird));
        EXPECT_EQ(Text(302), Label(oFourth));
        EXPECT_EQ("-0.042", Shown(oFourth));
    }
    // Elsewhere the fourth line keeps the third line's start and shows nothing.
    UseMethod(1);
    SetItem(CV::MVI_BulCutFil, 0.3);
    CV::DelValFourComboLineC oFourth;
    NotifyAll();
    // 0.3 is positive, hence label 197, the one the third line has for a positive height
    // difference.
    EXPECT_EQ(Text(197), Label(oFourth));
    EXPECT_EQ("", Shown(oFourth));
}

// Greying needs both conditions: method 6 or 506, and a stake mode other than chainage and offset.
// Method 1 in polar mode stays active.
TEST_F(StakeDifferenceLinesTest, TheLayerMethodsGreyTheFirstLineOutsideChainageAndOffsetMode)
{
    const struct
    {
        long lMethod;
        short nStakeMode;
        bool bGreyed;
    } aCases[] = {{6, RM::STAKE_Polar, true},          {506, RM::STAKE_Orthogonal, true}, {6, RM::STAKE_ChainOffset, false},
                  {506, RM::STAKE_ChainOffset, false}, {1, RM::STAKE_Polar, false}};
    for (const auto& oCase : aCases)
    {
        UseMethod(oCase.lMethod);
        Configure(oCase.nStakeMode, RM::ORIENTATE_North);
        CV::DelValOneComboLineC oFirst;
        NotifyAll();
        EXPECT_EQ(oCase.bGreyed, oFirst.IsGreyedOut()) << oCase.lMethod << " " << oCase.nStakeMode;
    }
}

// The two lines differ in timing. The configuration event alone turns 177 into 179 on the first
// line, while the second keeps 240 until the next NotifyAll.
TEST_F(StakeDifferenceLinesTest, AnOrientationChangeRelabelsTheFirstLineAtOnceAndTheSecondAtTheNextRefresh)
{
    Configure(RM::STAKE_Orthogonal, RM::ORIENTATE_North);
    CV::DelValOneComboLineC oFirst;
    CV::DelValTwoComboLineC oSecond;
    SetItem(CV::MVI_BulDstLng, 1.5);
    SetItem(CV::MVI_BulDstTrv, 0.5);
    NotifyAll();
    ASSERT_EQ(Text(177), Label(oFirst));
    ASSERT_EQ(Text(240), Label(oSecond));
    // Only the orientation is exchanged, and again the old scope goes before the new one is built.
    m_poOrientation.reset();
    m_poOrientation = std::make_unique<RoadTest::ConfigItemScopeC<short>>(RoadConfig(), RM::MI_nTPSOrientateType,
                                                                          short(RM::ORIENTATE_ToStation));
    RoadConfig()->NotifyConfigChange(CV::RCC_Orientation);
    EXPECT_EQ(Text(179), Label(oFirst));
    EXPECT_EQ(Text(240), Label(oSecond));
    NotifyAll();
    EXPECT_EQ(Text(241), Label(oSecond));
}

TEST_F(StakeDifferenceLinesTest, AStakeModeChangeSwitchesTheFirstLineBetweenAngleAndDistance)
{
    Configure(RM::STAKE_ChainOffset, RM::ORIENTATE_North);
    CV::DelValOneComboLineC oFirst;
    CV::DelValTwoComboLineC oSecond;
    ASSERT_EQ(GUI::ComboLineCtrlC::IC_Distance, oFirst.GetInputType());
    Configure(RM::STAKE_Polar, RM::ORIENTATE_North);
    // This event relabels the second line at once too, unlike an orientation change, and no
    // NotifyAll is needed.
    RoadConfig()->NotifyConfigChange(CV::RCC_StakeMode);
    EXPECT_EQ(GUI::ComboLineCtrlC::IC_Angle, oFirst.GetInputType());
    // As an angle the line can no longer take the focus.
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, oFirst.GetCtrlState());
    EXPECT_EQ(Text(189), Label(oFirst));
    EXPECT_EQ(Text(191), Label(oSecond));
    // The line may stay empty in its new kind.
    EXPECT_TRUE(oFirst.SetEmpty());
}
} // namespace

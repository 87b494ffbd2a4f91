// The slope and manual-slope methods on a small batter: the stake line at the defined
// chainage, the hinge and second point, the batter values of a measured position, the
// point to stake by slope stake-out method, and the checks of cut, fill and hinge.
#include "RoadTestSupport.h"

#include "CV_Crosssection.h"
#include "CV_ManualSlopeSetoutMethod.h"
#include "CV_SetoutSlopeData.h"
#include "CV_SlopeSetoutMethod.h"
#include "GUI/InfoMessage.h"

#include <cmath>
#include <numbers>

using namespace RoadTest;

namespace
{
// Lets a test put the batter in place without a position.
template <class MethodT>
class ProbeC : public MethodT
{
public:
    void SetBatter(double dHingeOffset, double dHingeHeight, double dSecOffset, double dSecHeight)
    {
        this->m_oHingeOffset = dHingeOffset;
        this->m_oHingeHeight = dHingeHeight;
        this->m_oSecOffset = dSecOffset;
        this->m_oSecHeight = dSecHeight;
    }
    bool IsSlopeTypeWarned() const { return this->m_bSlopeTypeWarned; }
    void SetSlopeTypeWarned(bool b) { this->m_bSlopeTypeWarned = b; }
    bool IsExtensionWarned() const { return this->m_bExtensionWarned; }
    const KRT::ValueC& GetPlotOffset() const { return this->m_oPlotOffset; }
    const KRT::ValueC& GetPlotHeight() const { return this->m_oPlotHeight; }
};

constexpr std::uint32_t ID_CENTRE = 1;
constexpr std::uint32_t ID_LEFT_XSLOPE = 3;
constexpr std::uint32_t ID_HINGE = 5;
constexpr std::uint32_t ID_RIGHT_XSLOPE = 6;
constexpr std::uint32_t ID_SECOND = 7;
constexpr std::uint32_t ID_SHORT = 9;

// A road along the easting axis, 100 m long: the centreline at 100.0, a cross slope from
// offset 3 (100.3) to 6 (100.6), a batter from its hinge at offset 5 (100.0) to offset 7
// (101.0), a cut rising 1 in 2, and a line at offset 8 that ends at 50 m.
class SlopeMethodTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        m_spLayer = MakeLayer({MakeLine(ID_CENTRE, 0.0, 100.0, 100.0), MakeLine(ID_LEFT_XSLOPE, 3.0, 100.0, 100.3),
                               MakeLine(ID_HINGE, 5.0, 100.0, 100.0), MakeLine(ID_RIGHT_XSLOPE, 6.0, 100.0, 100.6),
                               MakeLine(ID_SECOND, 7.0, 100.0, 101.0), MakeLine(ID_SHORT, 8.0, 50.0, 100.0)},
                              ID_CENTRE);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        SetTaskLine(CV::ObjectWizardModelC::LINE_LftSlope, ID_HINGE);
        SetTaskLine(CV::ObjectWizardModelC::LINE_RgtSlope, ID_SECOND);
        SetTaskLine(CV::ObjectWizardModelC::LINE_Mid, ID_HINGE);
        SetTaskLine(CV::ObjectWizardModelC::LINE_LftXSlope, ID_LEFT_XSLOPE);
        SetTaskLine(CV::ObjectWizardModelC::LINE_RgtXSlope, ID_RIGHT_XSLOPE);
        m_poStake = new ProbeC<CV::StakeSlopeSetoutMethodC>();
        m_poCheck = new ProbeC<CV::CheckSlopeSetoutMethodC>();
        m_poManual = new ProbeC<CV::StakeManualSlopeSetoutMethodC>();
        for (CV::SetoutMethodI* poMethod : std::initializer_list<CV::SetoutMethodI*>{
                 m_poStake, m_poCheck, m_poManual, new CV::CheckManualSlopeSetoutMethodC(),
                 new CV::StakeIndivManualSlopeSetoutMethodC(), new CV::CheckIndivManualSlopeSetoutMethodC()})
        {
            m_poConfig->m_oMethods.AddSetoutMethod(poMethod);
        }
        Use(2);
    }

    static void SetTaskLine(int nKind, std::uint32_t ulId)
    {
        ObjectWizard()->GetData()->m_oTaskData.m_aoLines[nKind] = CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_RoadJob);
    }

    CV::SlopeSetoutMethodC* Use(long lId)
    {
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lId));
        auto* poMethod = dynamic_cast<CV::SlopeSetoutMethodC*>(m_poConfig->m_oMethods.GetActiveSetoutMethod());
        EXPECT_TRUE(poMethod != nullptr && poMethod->Activate());
        return poMethod;
    }

    // A measured point at chainage 20 with its offset (positive right) and height.
    void Measure(double dOffset, double dHeight, bool bTracking = false)
    {
        FeedPosition(GMP::Point3DC(20.0, -dOffset, dHeight), bTracking);
    }

    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }
    static bool IsValid(int nId) { return SetoutModel()->GetDouble(nId).IsValid(); }

    std::vector<long> BoxNumbers() const
    {
        std::vector<long> vec;
        for (const BoxS& oBox : m_vecBoxes)
        {
            vec.push_back(oBox.lNumber);
        }
        return vec;
    }

    void UseSlopeMethod(long lMethod)
    {
        ObjectWizard()->SetApplyAdvSlope(true);
        ObjectWizard()->SetSlopeMethod(lMethod);
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    ProbeC<CV::StakeSlopeSetoutMethodC>* m_poStake = nullptr;
    ProbeC<CV::CheckSlopeSetoutMethodC>* m_poCheck = nullptr;
    ProbeC<CV::StakeManualSlopeSetoutMethodC>* m_poManual = nullptr;
};

constexpr double TOL = 1e-9;

TEST_F(SlopeMethodTest, DesignBatterOfAMeasuredPoint)
{
    UseSlopeMethod(0);
    Measure(8.0, 102.0);
    EXPECT_NEAR(5.0, m_poStake->GetHingeOffset().GetDbl(), TOL);
    EXPECT_NEAR(101.0, m_poStake->GetSecHeight().GetDbl(), TOL);
    EXPECT_EQ(1, SetoutModel()->GetLong(CV::MVI_DefSlpDir));
    // The batter is 101.5 high at offset 8 and reaches 102.0 at offset 9.
    EXPECT_NEAR(0.5, Double(CV::MVI_ActVosPntSlp), TOL);
    EXPECT_NEAR(-1.0, Double(CV::MVI_ActHosPntSlp), TOL);
    EXPECT_NEAR(9.0, Double(CV::MVI_ActHosCatPnt), TOL);
    EXPECT_NEAR(0.5, Double(CV::MVI_ActVosPntSlpRai), TOL);
    EXPECT_FALSE(IsValid(CV::MVI_DefHgtTrv));
    // The catch point is staked at the measured chainage, 9 m right.
    EXPECT_NEAR(20.0, Double(CV::MVI_DefEst), TOL);
    EXPECT_NEAR(-9.0, Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(101.5, Double(CV::MVI_DefHgt), TOL);
    EXPECT_NEAR(1.0, Double(CV::MVI_DelHosPntStk), TOL);
    EXPECT_NEAR(-0.5, Double(CV::MVI_DelVosPntStk), TOL);
    EXPECT_NEAR(-0.5, Double(CV::MVI_BulCutFil), TOL);
    // Against hinge and second point.
    EXPECT_NEAR(3.0, Double(CV::MVI_ActHosPntHng), TOL);
    EXPECT_NEAR(2.0, Double(CV::MVI_ActVosPntHng), TOL);
    EXPECT_NEAR(1.0, Double(CV::MVI_ActHosPnt2nd), TOL);
    EXPECT_NEAR(1.0, Double(CV::MVI_ActVosPnt2nd), TOL);
    EXPECT_NEAR(2.0, Double(CV::MVI_ActWidXsl), TOL);
    EXPECT_NEAR(5.0, Double(CV::MVI_DesHosStlCtl), TOL);
    EXPECT_NEAR(0.0, Double(CV::MVI_DesVosStlCtl), TOL);
    EXPECT_NEAR(100.0, Double(CV::MVI_DesHgtStl), TOL);
    EXPECT_NEAR(100.0, Double(CV::MVI_DefHngAbsHgt), TOL);
    // The slope: run per rise 2, from the vertical atan 2; hinge to point 3 over 2.
    EXPECT_NEAR(std::atan(2.0), Double(CV::MVI_ActRatSlp), TOL);
    EXPECT_NEAR(std::atan(2.0), Double(CV::MVI_ActRatSlpDsg), TOL);
    EXPECT_NEAR(std::atan(2.0), Double(CV::MVI_ActRatXsl), TOL);
    EXPECT_NEAR(std::atan(1.5), Double(CV::MVI_ActRatSlpPntHng), TOL);
    EXPECT_NEAR(50.0, Double(CV::MVI_ActRatSlpPct), TOL);
    EXPECT_NEAR(std::atan(0.5) * 180.0 / std::numbers::pi, Double(CV::MVI_ActRatSlpDeg), TOL);
    // Along the batter from the hinge to offset 8: sqrt(3^2 + 1.5^2).
    EXPECT_NEAR(std::hypot(3.0, 1.5), Double(CV::MVI_ActSlpDstPntHng), TOL);
    EXPECT_NEAR(101.5, Double(CV::MVI_DesHgt), TOL);
    EXPECT_NEAR(20.0, Double(CV::MVI_DesEst), TOL);
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_EQ(0, m_poStake->CheckSlopeType());
}

TEST_F(SlopeMethodTest, SwitchedHingeLineRunsTheBatterTheOtherWay)
{
    ObjectWizard()->SetRefHingeLine(CV::ObjectWizardModelC::RHL_Right);
    Measure(8.0, 102.0);
    EXPECT_NEAR(7.0, m_poStake->GetHingeOffset().GetDbl(), TOL);
    EXPECT_NEAR(5.0, m_poStake->GetSecOffset().GetDbl(), TOL);
    EXPECT_EQ(0, SetoutModel()->GetLong(CV::MVI_DefSlpDir));
    EXPECT_NEAR(-1.0, Double(CV::MVI_ActHosPntSlp), TOL);
    // The point lies beyond the hinge on the road side and above a fill: both warned.
    EXPECT_EQ((std::vector<long>{6620, 6623}), BoxNumbers());
    EXPECT_TRUE(m_poStake->IsInsideHinge());
}

TEST_F(SlopeMethodTest, PointToStakeBySlopeStakeoutMethod)
{
    const double dSine = std::sin(std::atan(2.0));
    struct CaseS
    {
        long lMethod;
        bool bRefPeg;
        bool bSurfacePeg;
        double dSurfaceHeight; // undefined: none
        double dOffset;        // of the point to stake, undefined: none staked
        double dHeight;
        double dHeightToGo;
        double dRail;   // item 154
        double dAboveRail; // item 142
    };
    const double U = GMP::UNDEFINED_DOUBLE;
    // Measured (8, 102); batter 101.5 there; rails over batter 0.4 (cut), over ground 1.0.
    const CaseS aCases[] = {
        {0, false, false, U, 9.0, 101.5, -0.5, U, 0.5},
        // A reference peg 11 m out at 103: staked there, the rest stays the batter's.
        {0, true, false, U, 11.0, 103.0, 1.0, U, 0.5},
        // Rail: the peg where the rail over ground 1.0 lies 0.4 over the batter.
        {1, false, false, U, 5.0 + (2.0 + 0.6) * 2.0, 102.1, -0.1, 0.4, 0.1},
        {2, false, false, U, 5.0 + (2.0 + 1.0 - 0.4 / dSine) * 2.0, 101.5 + 1.0 - 0.4 / dSine, -0.5 + 0.4 / dSine,
         0.4 / dSine, 0.5 - 0.4 / dSine},
        // Traveller 1.5: without a peg the catch point and no height left over.
        {3, false, false, U, 9.0, 101.5, -0.5, 1.5, U},
        {3, true, false, U, 11.0, 103.0, 1.0, 1.5, -1.0},
        {4, true, false, U, 11.0, 101.5 + 1.5 / dSine, -0.5 + 1.5 / dSine, 1.5 / dSine, 0.5 - 1.5 / dSine},
        // Surface peg 0.5 above the hinge: on the batter at offset 6.
        {5, false, true, 0.5, 6.0, 100.5, -1.5, U, 0.5},
        {5, false, true, 0.0, 5.0, 100.0, -2.0, U, 0.5},
        {5, false, true, U, U, U, U, U, 0.5},
        {5, false, false, U, 9.0, 101.5, -0.5, U, 0.5},
    };
    ObjectWizard()->SetRailOvBattCut(0.4);
    ObjectWizard()->SetRailOvGrndCut(1.0);
    ObjectWizard()->SetRailOvBattFill(0.7);
    ObjectWizard()->SetRailOvGrndFill(2.0);
    ObjectWizard()->SetTravellerHeight(1.5);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "method " << oCase.lMethod << " peg " << oCase.bRefPeg << oCase.bSurfacePeg);
        UseSlopeMethod(oCase.lMethod);
        SetoutModel()->SetBool(CV::MVI_ApplyRefPeg, oCase.bRefPeg);
        SetoutModel()->SetDouble(CV::MVI_DefHosRefPeg, 11.0);
        SetoutModel()->SetDouble(CV::MVI_DefHgtRefPeg, 103.0);
        SetoutModel()->SetBool(CV::MVI_ApplySrfPeg, oCase.bSurfacePeg);
        SetoutModel()->SetDouble(CV::MVI_DefVosSrfPeg, oCase.dSurfaceHeight);
        // The stale values of the last case must not survive.
        SetoutModel()->SetDouble(CV::MVI_DefHgt, 999.0);
        Measure(8.0, 102.0);
        EXPECT_EQ(!GMP::IsUndefined(oCase.dOffset), IsValid(CV::MVI_DefNor));
        if (!GMP::IsUndefined(oCase.dOffset))
        {
            EXPECT_NEAR(-oCase.dOffset, Double(CV::MVI_DefNor), TOL);
            EXPECT_NEAR(oCase.dOffset - 8.0, Double(CV::MVI_DelHosPntStk), TOL);
        }
        EXPECT_EQ(!GMP::IsUndefined(oCase.dHeight), IsValid(CV::MVI_DefHgt));
        if (!GMP::IsUndefined(oCase.dHeight))
        {
            EXPECT_NEAR(oCase.dHeight, Double(CV::MVI_DefHgt), TOL);
            EXPECT_NEAR(oCase.dHeightToGo, Double(CV::MVI_BulCutFil), TOL);
            EXPECT_NEAR(oCase.dHeightToGo, Double(CV::MVI_DelVosPntStk), TOL);
        }
        else
        {
            EXPECT_FALSE(IsValid(CV::MVI_BulCutFil));
            EXPECT_FALSE(IsValid(CV::MVI_DelHosPntStk));
        }
        EXPECT_EQ(!GMP::IsUndefined(oCase.dRail), IsValid(CV::MVI_DefHgtTrv));
        if (!GMP::IsUndefined(oCase.dRail))
        {
            EXPECT_NEAR(oCase.dRail, Double(CV::MVI_DefHgtTrv), TOL);
        }
        EXPECT_EQ(!GMP::IsUndefined(oCase.dAboveRail), IsValid(CV::MVI_ActVosPntSlpRai));
        if (!GMP::IsUndefined(oCase.dAboveRail))
        {
            EXPECT_NEAR(oCase.dAboveRail, Double(CV::MVI_ActVosPntSlpRai), TOL);
        }
        EXPECT_NEAR(0.5, Double(CV::MVI_ActVosPntSlp), TOL);
    }
}

TEST_F(SlopeMethodTest, StakeOffsetsApplyOnceAndAFillRail)
{
    // A fill batter: the hinge at offset 7 (101.0), running down to offset 5.
    ObjectWizard()->SetRefHingeLine(CV::ObjectWizardModelC::RHL_Right);
    ObjectWizard()->SetRailOvBattFill(0.7);
    ObjectWizard()->SetRailOvGrndFill(2.0);
    ConfigItemScopeC<short> oSilent(RoadConfig(), CV::RoadConfigModelC::MI_nExtendSlopesType, 1);
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff, true);
    SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 0.25);
    SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.1);
    UseSlopeMethod(1);
    Measure(4.0, 99.0);
    EXPECT_NEAR(0.7, Double(CV::MVI_DefHgtTrv), TOL);
    // Peg offset 7 + ((99 - 101) + (2.0 - 0.7)) * 2 = 5.6, staked 0.25 further.
    EXPECT_NEAR(-5.85, Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(1.6 + 0.25, Double(CV::MVI_DelHosPntStk), TOL);
    // Batter at offset 4 is 99.5: dV 0.5, plus the rail and the stake height once.
    EXPECT_NEAR(0.5 + 0.7 + 0.1, Double(CV::MVI_BulCutFil), TOL);
    EXPECT_NEAR(99.0 + 0.5 + 2.0 - 0.7 + 0.1, Double(CV::MVI_DefHgt), TOL);
    // The surface peg adds the stake height once as well.
    UseSlopeMethod(5);
    SetoutModel()->SetBool(CV::MVI_ApplySrfPeg, true);
    SetoutModel()->SetDouble(CV::MVI_DefVosSrfPeg, -1.0);
    Measure(4.0, 99.0);
    EXPECT_NEAR(-(5.0 + 0.25), Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(100.0 + 0.1, Double(CV::MVI_DefHgt), TOL);
    EXPECT_NEAR(1.1, Double(CV::MVI_BulCutFil), TOL);
    EXPECT_NEAR(1.1, Double(CV::MVI_DelVosPntStk), TOL);
}

TEST_F(SlopeMethodTest, UnknownSlopeStakeoutMethodStakesNothing)
{
    UseSlopeMethod(0);
    Measure(8.0, 102.0);
    ASSERT_TRUE(IsValid(CV::MVI_DefHgt));
    UseSlopeMethod(6);
    UTL::ClearAssertionReports();
    Measure(8.5, 102.0);
    EXPECT_TRUE(CorvaneTest::WasReported("false"));
    for (const int nId : {CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt, CV::MVI_DelHosPntStk, CV::MVI_DelVosPntStk,
                          CV::MVI_BulCutFil})
    {
        EXPECT_FALSE(IsValid(nId)) << nId;
    }
    EXPECT_NEAR(0.25, Double(CV::MVI_ActVosPntSlp), TOL);
}

TEST_F(SlopeMethodTest, SlopeSignsFollowTheMeasuredSide)
{
    // A batter left of the centreline: the hinge at -5 (100.0), the second point at -7 (101.0).
    m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(MakeLine(15, -5.0, 100.0, 100.0).Get()));
    m_spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(MakeLine(17, -7.0, 100.0, 101.0).Get()));
    SetTaskLine(CV::ObjectWizardModelC::LINE_LftSlope, 15);
    SetTaskLine(CV::ObjectWizardModelC::LINE_RgtSlope, 17);
    Measure(-8.0, 102.0);
    EXPECT_EQ(0, SetoutModel()->GetLong(CV::MVI_DefSlpDir));
    const double dAngle = std::numbers::pi - std::atan(2.0);
    // From the vertical the batter leans the other way; the default sign convention
    // mirrors it on the left.
    EXPECT_NEAR(std::numbers::pi - dAngle, Double(CV::MVI_ActRatSlp), TOL);
    EXPECT_NEAR(std::numbers::pi - dAngle, Double(CV::MVI_ActRatXsl), TOL);
    EXPECT_NEAR(std::atan(1.5), Double(CV::MVI_ActRatSlpPntHng), TOL);
    EXPECT_NEAR(50.0, Double(CV::MVI_ActRatSlpPct), TOL);
    {
        ConfigItemScopeC<short> oKeep(RoadConfig(), CV::RoadConfigModelC::MI_nSlopeSignsType, 0);
        Measure(-8.0, 102.0);
        EXPECT_NEAR(dAngle, Double(CV::MVI_ActRatSlp), TOL);
        EXPECT_NEAR(-50.0, Double(CV::MVI_ActRatSlpPct), TOL);
    }
    ConfigItemScopeC<short> oUnknown(RoadConfig(), CV::RoadConfigModelC::MI_nSlopeSignsType, 5);
    Measure(-8.0, 102.0);
    EXPECT_FALSE(IsValid(CV::MVI_ActRatSlp));
    EXPECT_FALSE(IsValid(CV::MVI_ActRatSlpGon));
}

TEST_F(SlopeMethodTest, ReferenceShiftMovesTheHingeOrAsksAtEveryPosition)
{
    // The reference line 0.2 above the cross slope from offset 3 to 6.
    SetoutModel()->SetBool(CV::MVI_ApplyRefShf, true);
    SetoutModel()->SetLong(CV::MVI_RefShfSid, 1);
    SetoutModel()->SetLong(CV::MVI_RefShfIdLft, ID_LEFT_XSLOPE);
    SetoutModel()->SetLong(CV::MVI_RefShfIdRgt, ID_RIGHT_XSLOPE);
    SetoutModel()->SetDouble(CV::MVI_RefShfVal, 0.2);
    Measure(8.0, 102.0);
    // Cross slope 100.5 + 0.1 (o - 3); batter 100 + (o - 5) / 2: they meet at o = 6.75.
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_NEAR(6.75, m_poStake->GetHingeOffset().GetDbl(), 1e-6);
    EXPECT_NEAR(100.875, m_poStake->GetHingeHeight().GetDbl(), 1e-6);
    EXPECT_NEAR(100.875, Double(CV::MVI_DesHgtStl), 1e-6);
    // A reference line parallel to the batter is never met: asked at every position
    // until the surveyor answers yes to switching it off.
    SetoutModel()->SetLong(CV::MVI_RefShfIdLft, ID_HINGE);
    SetoutModel()->SetLong(CV::MVI_RefShfIdRgt, ID_SECOND);
    m_vecAnswers = {0, 5};
    Measure(8.0, 102.0);
    Measure(8.0, 102.0);
    EXPECT_EQ((std::vector<long>{6627, 6627}), BoxNumbers());
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplyRefShf));
    EXPECT_NEAR(5.0, m_poStake->GetHingeOffset().GetDbl(), TOL);
    Measure(8.0, 102.0);
    EXPECT_EQ(2u, m_vecBoxes.size());
}

TEST_F(SlopeMethodTest, MissingNodesLeaveTheBatterUndefined)
{
    SetTaskLine(CV::ObjectWizardModelC::LINE_RgtSlope, ID_SHORT);
    FeedPosition(GMP::Point3DC(70.0, -8.0, 102.0), false);
    EXPECT_FALSE(m_poStake->GetSecOffset().IsValid());
    EXPECT_NEAR(5.0, m_poStake->GetHingeOffset().GetDbl(), TOL);
    for (const int nId : {CV::MVI_ActVosPntSlp, CV::MVI_ActRatSlp, CV::MVI_DefHgt, CV::MVI_ActHosPnt2nd, CV::MVI_ActWidXsl})
    {
        EXPECT_FALSE(IsValid(nId)) << nId;
    }
    EXPECT_EQ("L9", SetoutModel()->GetStr(CV::MVI_ErrTxt2).ToUtf8());
    EXPECT_TRUE(SetoutModel()->GetStr(CV::MVI_ErrTxt1).IsEmpty());
}

TEST_F(SlopeMethodTest, SetoutErrorsNameTheLinesWithoutANode)
{
    struct CaseS
    {
        long lMethodId;
        int nShortLine; // the task line that ends before the position
        bool bManualSlope;
        const char* pszHinge;
        const char* pszSecond;
    };
    const CaseS aCases[] = {{2, CV::ObjectWizardModelC::LINE_LftSlope, false, "L9", ""},
                            {502, CV::ObjectWizardModelC::LINE_RgtSlope, false, "", "L9"},
                            // Staked with a manual slope the design lines are not tested.
                            {2, CV::ObjectWizardModelC::LINE_LftSlope, true, "", ""},
                            // The manual family tests the centreline, which is there.
                            {4, CV::ObjectWizardModelC::LINE_Mid, false, "", ""}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethodId << " manual " << oCase.bManualSlope);
        CV::SlopeSetoutMethodC* poMethod = Use(oCase.lMethodId);
        SetTaskLine(oCase.nShortLine, ID_SHORT);
        SetoutModel()->SetBool(CV::MVI_SlpMan, oCase.bManualSlope);
        GUI::ClearInfoMessage();
        FeedPosition(GMP::Point3DC(70.0, -8.0, 102.0), false);
        SetoutModel()->SetStr(CV::MVI_ErrTxt3, StringC(L"stale"));
        poMethod->ShowSetoutErrors();
        EXPECT_EQ(oCase.pszHinge, SetoutModel()->GetStr(CV::MVI_ErrTxt1).ToUtf8());
        EXPECT_EQ(oCase.pszSecond, SetoutModel()->GetStr(CV::MVI_ErrTxt2).ToUtf8());
        EXPECT_TRUE(SetoutModel()->GetStr(CV::MVI_ErrTxt3).IsEmpty());
        EXPECT_EQ(*oCase.pszHinge != 0 || *oCase.pszSecond != 0, !GUI::GetInfoMessage().IsEmpty());
        SetTaskLine(CV::ObjectWizardModelC::LINE_LftSlope, ID_HINGE);
        SetTaskLine(CV::ObjectWizardModelC::LINE_RgtSlope, ID_SECOND);
        SetTaskLine(CV::ObjectWizardModelC::LINE_Mid, ID_HINGE);
        SetoutModel()->SetBool(CV::MVI_SlpMan, false);
    }
}

// ---- the checks --------------------------------------------------------------------

TEST_F(SlopeMethodTest, SlopeTypeByFamilyCutFillAndExtendType)
{
    struct CaseS
    {
        long lMethodId;
        bool bCutBatter; // design: second point above the hinge; manual: only a cut defined
        bool bAbove;
        short nExtendType;
        bool bWarned;
        long lResult;
        long lMessage; // 0: none
        bool bWarnedAfter;
    };
    const CaseS aCases[] = {
        {2, true, true, 0, true, 0, 0, false},     {2, true, false, 0, false, 8, 0, false},
        {2, true, false, 1, false, 0, 0, false},   {2, true, false, 2, false, 0, 6621, true},
        {2, true, false, 2, true, 0, 0, true},     {2, false, true, 0, false, 7, 0, false},
        {2, false, true, 2, false, 0, 6620, true}, {2, false, false, 2, true, 0, 0, false},
        {4, true, false, 0, false, 8, 0, false},   {4, false, true, 0, false, 7, 0, false},
        {4, false, true, 2, false, 0, 6620, true}, {4, true, true, 2, true, 0, 0, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lMethodId << " cut " << oCase.bCutBatter << " above " << oCase.bAbove
                                        << " extend " << oCase.nExtendType << " warned " << oCase.bWarned);
        ConfigItemScopeC<short> oExtend(RoadConfig(), CV::RoadConfigModelC::MI_nExtendSlopesType, oCase.nExtendType);
        Use(oCase.lMethodId);
        auto* poProbe = oCase.lMethodId == 2 ? static_cast<ProbeC<CV::StakeSlopeSetoutMethodC>*>(m_poStake) : nullptr;
        SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpCut, oCase.bCutBatter);
        SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpFil, !oCase.bCutBatter);
        SetoutModel()->SetDouble(CV::MVI_ActHgt, oCase.bAbove ? 101.0 : 99.0);
        if (poProbe != nullptr)
        {
            poProbe->SetBatter(5.0, 100.0, 7.0, oCase.bCutBatter ? 101.0 : 99.0);
            poProbe->SetSlopeTypeWarned(oCase.bWarned);
        }
        else
        {
            m_poManual->SetBatter(5.0, 100.0, 7.0, 101.0);
            m_poManual->SetSlopeTypeWarned(oCase.bWarned);
        }
        m_vecBoxes.clear();
        const long lResult = poProbe != nullptr ? poProbe->CheckSlopeType() : m_poManual->CheckSlopeType();
        EXPECT_EQ(oCase.lResult, lResult);
        EXPECT_EQ(oCase.lMessage == 0 ? std::vector<long>{} : std::vector<long>{oCase.lMessage}, BoxNumbers());
        EXPECT_EQ(oCase.bWarnedAfter, poProbe != nullptr ? poProbe->IsSlopeTypeWarned() : m_poManual->IsSlopeTypeWarned());
    }
    // A manual slope with both slopes defined has nothing to check.
    Use(4);
    SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpCut, true);
    SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpFil, true);
    ConfigItemScopeC<short> oRefuse(RoadConfig(), CV::RoadConfigModelC::MI_nExtendSlopesType, 0);
    EXPECT_EQ(0, m_poManual->CheckSlopeType());
}

TEST_F(SlopeMethodTest, InsideHingeAndItsExtension)
{
    struct CaseS
    {
        long lDirection;
        double dOffset; // undefined: none measured
        bool bHinge;
        bool bInside;
    };
    const double U = GMP::UNDEFINED_DOUBLE;
    const CaseS aCases[] = {{1, 4.0, true, true},  {1, 5.0, true, true},   {1, 6.0, true, false},
                            {0, 6.0, true, true},  {0, 4.0, true, false},  {1, U, true, false},
                            {1, 4.0, false, false}, {0, U, false, false}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lDirection << " at " << oCase.dOffset << " hinge " << oCase.bHinge);
        SetoutModel()->SetLong(CV::MVI_DefSlpDir, oCase.lDirection);
        SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, oCase.dOffset);
        m_poStake->SetBatter(oCase.bHinge ? 5.0 : U, 100.0, 7.0, 101.0);
        EXPECT_EQ(oCase.bInside, m_poStake->IsInsideHinge());
    }
    // Inside, by extend type: refused, silent, or warned once per crossing while tracking.
    SetoutModel()->SetLong(CV::MVI_DefSlpDir, 1);
    SetoutModel()->SetDouble(CV::MVI_ActHosPntCtl, 4.0);
    m_poStake->SetBatter(5.0, 100.0, 7.0, 101.0);
    {
        ConfigItemScopeC<short> oRefuse(RoadConfig(), CV::RoadConfigModelC::MI_nExtendSlopesType, 0);
        EXPECT_EQ(9, m_poStake->CheckSlopeExtension());
    }
    {
        ConfigItemScopeC<short> oSilent(RoadConfig(), CV::RoadConfigModelC::MI_nExtendSlopesType, 1);
        EXPECT_EQ(0, m_poStake->CheckSlopeExtension());
    }
    EXPECT_TRUE(m_vecBoxes.empty());
    ConfigItemScopeC<bool> oDistanceOnly(RoadConfig(), CV::RoadConfigModelC::MI_bUpdateOnlyIsDistance, true);
    Measure(4.0, 100.5, true);
    Measure(4.2, 100.5, true);
    EXPECT_EQ(std::vector<long>{6623}, BoxNumbers());
    EXPECT_TRUE(m_poStake->IsExtensionWarned());
    // Inside the hinge the distance along the batter is negative.
    EXPECT_LT(Double(CV::MVI_ActSlpDstPntHng), 0.0);
    // Out of the hinge and back in: warned again.
    Measure(8.0, 102.0, true);
    EXPECT_FALSE(m_poStake->IsExtensionWarned());
    Measure(4.0, 100.5, true);
    EXPECT_EQ(2u, m_vecBoxes.size());
    // Single measurements are warned every time.
    Measure(4.0, 100.5, false);
    EXPECT_EQ(3u, m_vecBoxes.size());
}

TEST_F(SlopeMethodTest, RefusedPointsClearTheirValues)
{
    ConfigItemScopeC<short> oRefuse(RoadConfig(), CV::RoadConfigModelC::MI_nExtendSlopesType, 0);
    UseSlopeMethod(0);
    // Below the hinge of a cut, outside the hinge: the slope type refuses it.
    Measure(8.0, 99.0);
    for (const int nId : {CV::MVI_DelHosPntStk, CV::MVI_ActHosPntSlp, CV::MVI_ActHosCatPnt})
    {
        EXPECT_FALSE(IsValid(nId)) << nId;
    }
    EXPECT_TRUE(IsValid(CV::MVI_ActVosPntSlp));
    EXPECT_TRUE(IsValid(CV::MVI_BulCutFil));
    // Inside the hinge and above it: the extension refuses it.
    Measure(4.0, 100.5);
    for (const int nId : {CV::MVI_DelVosPntStk, CV::MVI_BulCutFil, CV::MVI_ActVosPntSlp, CV::MVI_ActVosPntSlpRai,
                          CV::MVI_ActSlpDstPntHng})
    {
        EXPECT_FALSE(IsValid(nId)) << nId;
    }
    EXPECT_TRUE(IsValid(CV::MVI_ActHosPntSlp));
    EXPECT_TRUE(IsValid(CV::MVI_ActSosPnt));
    EXPECT_TRUE(m_vecBoxes.empty());
}

TEST_F(SlopeMethodTest, CurrentSlopeFromTheHingeToThePoint)
{
    Measure(8.0, 102.0);
    m_poStake->TakeCurrentSlope();
    EXPECT_EQ(1, SetoutModel()->GetLong(CV::MVI_DefSlpDir));
    EXPECT_NEAR(std::atan(1.5), Double(CV::MVI_ActRatSlpDsg), TOL);
    EXPECT_NEAR(std::atan(1.5), Double(CV::MVI_DefRatSlpCut), TOL);
    // At the hinge height the fill slope takes it: level, no slope angle is known.
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpFil, 0.3);
    Measure(9.0, 100.0);
    m_poStake->TakeCurrentSlope();
    EXPECT_FALSE(IsValid(CV::MVI_DefRatSlpFil));
    EXPECT_NEAR(std::atan(1.5), Double(CV::MVI_DefRatSlpCut), TOL);
    // Below the hinge, to the left of it.
    Measure(3.0, 99.0);
    m_poStake->TakeCurrentSlope();
    EXPECT_EQ(0, SetoutModel()->GetLong(CV::MVI_DefSlpDir));
    EXPECT_NEAR(std::atan(2.0), Double(CV::MVI_DefRatSlpFil), TOL);
}

// ---- the stake line at the defined chainage -------------------------------------------

TEST_F(SlopeMethodTest, StakeLineCrossesTheTaskLines)
{
    CV::SlopeSetoutMethodC* poMethod = Use(2);
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(30.0));
    SetoutModel()->SetDouble(CV::MVI_DefEst, 1.0);
    EXPECT_EQ(0, poMethod->OnChainageChanged(true));
    EXPECT_FALSE(IsValid(CV::MVI_DefEst));
    EXPECT_NEAR(3.0 * std::numbers::pi / 2.0, Double(CV::MVI_DefDirStk), TOL);
    EXPECT_NEAR(0.0, Double(CV::MVI_DefTngCtl), TOL);
    EXPECT_NEAR(30.0, SetoutModel()->GetPoint(CV::MVI_DefPntCtl).GetX(), TOL);
    // The second line ends at 50 m: not crossed at 60, the defined point is kept.
    SetTaskLine(CV::ObjectWizardModelC::LINE_RgtSlope, ID_SHORT);
    SetoutModel()->SetDouble(CV::MVI_DefEst, 1.0);
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(60.0));
    EXPECT_EQ(6, poMethod->OnChainageChanged(true));
    EXPECT_EQ("L9", SetoutModel()->GetStr(CV::MVI_ErrTxt2).ToUtf8());
    EXPECT_NEAR(1.0, Double(CV::MVI_DefEst), TOL);
    // With the manual slope the second line is not needed; the cross slope lines are
    // for a hinge relative to the selected slope.
    SetoutModel()->SetStr(CV::MVI_ErrTxt2, StringC());
    SetoutModel()->SetBool(CV::MVI_SlpMan, true);
    EXPECT_EQ(0, poMethod->OnChainageChanged(true));
    SetTaskLine(CV::ObjectWizardModelC::LINE_RgtXSlope, ID_SHORT);
    EXPECT_EQ(0, poMethod->OnChainageChanged(true));
    SetoutModel()->SetLong(CV::MVI_SlpHngTyp, CV::SetoutSlopeDataC::SLOPEHT_RELATIVE_SELECTED_SLOPE);
    EXPECT_EQ(6, poMethod->OnChainageChanged(true));
    EXPECT_EQ("L9", SetoutModel()->GetStr(CV::MVI_ErrTxt3).ToUtf8());
    // Outside the centreline nothing can be computed.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(160.0));
    EXPECT_EQ(2, poMethod->OnChainageChanged(false));
}

TEST_F(SlopeMethodTest, SkewedStakeLineAndTheManualStakePoint)
{
    struct CaseS
    {
        bool bApply;
        double dSkew;
        double dDirection;
    };
    const double dPi = std::numbers::pi;
    // Off or perpendicular either way: square; 60 degrees: turned by the skew.
    const CaseS aCases[] = {{false, dPi / 3.0, 1.5 * dPi}, {true, dPi / 2.0, 1.5 * dPi}, {true, -dPi / 2.0, 1.5 * dPi},
                            {true, dPi / 3.0, 2.0 * dPi - dPi / 3.0}};
    CV::SlopeSetoutMethodC* poMethod = Use(4);
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(30.0));
    for (const CaseS& oCase : aCases)
    {
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, oCase.bApply);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOffAng, oCase.bApply);
        SetoutModel()->SetDouble(CV::MVI_DefOffAngToCtl, oCase.dSkew);
        EXPECT_EQ(0, poMethod->OnChainageChanged(true));
        EXPECT_NEAR(oCase.dDirection, Double(CV::MVI_DefDirStk), TOL) << oCase.dSkew;
    }
    // The stake manual method runs a skewed offset along the stake line.
    const CV::SlopeSetoutMethodC* poCentreline = poMethod;
    KRT::ValueC oEasting;
    KRT::ValueC oNorthing;
    GMP::RefCountPtrC<KRT::StringlineC> spCentre;
    m_spLayer->GetCentrelineStringline(spCentre);
    ASSERT_TRUE(poCentreline->ComputeStakePoint(spCentre.Get(), KRT::ChainageC(30.0), 2.0, oEasting, oNorthing));
    EXPECT_NEAR(30.0 + 2.0 * std::cos(-dPi / 3.0), oEasting.GetDbl(), TOL);
    EXPECT_NEAR(2.0 * std::sin(-dPi / 3.0), oNorthing.GetDbl(), TOL);
    // The design slope method offsets square to the line.
    CV::SlopeSetoutMethodC* poSlope = Use(2);
    ASSERT_TRUE(poSlope->ComputeStakePoint(spCentre.Get(), KRT::ChainageC(30.0), 2.0, oEasting, oNorthing));
    EXPECT_NEAR(30.0, oEasting.GetDbl(), TOL);
    EXPECT_NEAR(-2.0, oNorthing.GetDbl(), TOL);
    EXPECT_FALSE(poSlope->ComputeStakePoint(spCentre.Get(), KRT::ChainageC(), 2.0, oEasting, oNorthing));
    EXPECT_FALSE(oEasting.IsValid());
    EXPECT_FALSE(poSlope->ComputeStakePoint(nullptr, KRT::ChainageC(30.0), 2.0, oEasting, oNorthing));
}

TEST_F(SlopeMethodTest, RecomputeWithSkewButNoChainageResetsInStakeManualOnly)
{
    struct CaseS
    {
        long lId;
        double dSkew;
        bool bReset;
    };
    const double dPi = std::numbers::pi;
    const CaseS aCases[] = {{4, dPi / 3.0, true},           {8, dPi / 3.0, true}, {4, dPi / 2.0 + 1e-9, false},
                            {504, dPi / 3.0, false},        {2, dPi / 3.0, false}};
    for (const CaseS& oCase : aCases)
    {
        CV::SlopeSetoutMethodC* poMethod = Use(oCase.lId);
        Measure(8.0, 102.0);
        GUI::ClearInfoMessage();
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, true);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOffAng, true);
        SetoutModel()->SetDouble(CV::MVI_DefOffAngToCtl, oCase.dSkew);
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC());
        poMethod->OnCommand(5005, 0);
        EXPECT_EQ(oCase.bReset, !SetoutModel()->GetChainage(CV::MVI_ActSta).IsValid()) << oCase.lId;
        EXPECT_EQ(oCase.bReset, !GUI::GetInfoMessage().IsEmpty()) << oCase.lId;
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, false);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOffAng, false);
    }
}

// ---- the manual family -------------------------------------------------------------

TEST_F(SlopeMethodTest, ManualHingeByHingeType)
{
    struct CaseS
    {
        long lType;
        bool bApply;
        double dHingeOffset;
        double dHingeHeight;
    };
    const double dOff = 0.5;
    // Node at offset 5, height 100.0; cross slope 100.3 at 3 to 100.6 at 6.
    const CaseS aCases[] = {
        {CV::SetoutSlopeDataC::SLOPEHT_ABSOLUTE, true, 5.0 + dOff, 98.0},
        {CV::SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_LINE, true, 5.0 + dOff, 100.0 + 0.25},
        {CV::SetoutSlopeDataC::SLOPEHT_HOLDHINGE, true, 5.0, 100.0},
        {CV::SetoutSlopeDataC::SLOPEHT_RELATIVE_SELECTED_SLOPE, true, 5.0 + dOff, 100.55 + 0.25},
        {CV::SetoutSlopeDataC::SLOPEHT_ABSOLUTE, false, 5.0, 100.0},
    };
    Use(4);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "type " << oCase.lType << " apply " << oCase.bApply);
        SetoutModel()->SetLong(CV::MVI_SlpHngTyp, oCase.lType);
        SetoutModel()->SetBool(CV::MVI_ApplyDefHng, oCase.bApply);
        SetoutModel()->SetDouble(CV::MVI_DefHngAbsOff, dOff);
        SetoutModel()->SetDouble(CV::MVI_DefHngAbsHgt, 98.0);
        SetoutModel()->SetDouble(CV::MVI_DefHngRelHgt, 0.25);
        Measure(9.0, 102.0);
        EXPECT_NEAR(oCase.dHingeOffset, m_poManual->GetHingeOffset().GetDbl(), 1e-9);
        EXPECT_NEAR(oCase.dHingeHeight, m_poManual->GetHingeHeight().GetDbl(), 1e-9);
        EXPECT_NEAR(oCase.dHingeOffset, Double(CV::MVI_DesHosStlCtl), 1e-9);
        EXPECT_NEAR(oCase.dHingeHeight - 100.0, Double(CV::MVI_DesVosStlCtl), 1e-9);
    }
}

TEST_F(SlopeMethodTest, ManualBatterByDirectionCutAndFill)
{
    struct CaseS
    {
        long lDirection;
        bool bCut;
        bool bFill;
        double dHeight; // undefined: none measured
        double dSecOffset;
        double dSecHeight;
        long lType;
    };
    const double U = GMP::UNDEFINED_DOUBLE;
    // Hinge (5, 100); cut run per rise 2, fill 3.
    const CaseS aCases[] = {
        {1, true, true, 101.0, 7.0, 101.0, 0},   {0, true, true, 101.0, 3.0, 101.0, 1},
        {1, true, true, 99.0, 8.0, 99.0, 2},     {0, true, true, 99.0, 2.0, 99.0, 3},
        {1, true, true, 100.0, 5.0, 100.0, 0},
        // Without a measured height the batter point lies 2.0 above the hinge.
        {1, true, true, U, 9.0, 102.0, 0},
        // Only a fill slope: a point above still takes it, and the type check objects.
        {1, false, true, 101.0, 2.0, 101.0, 2},
        // Another direction keeps the sign of the height difference.
        {3, true, true, 99.0, 2.0, 99.0, 2},
    };
    Use(4);
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpCut, std::atan(2.0));
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpFil, std::atan(3.0));
    ConfigItemScopeC<short> oSilent(RoadConfig(), CV::RoadConfigModelC::MI_nExtendSlopesType, 1);
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << "dir " << oCase.lDirection << " height " << oCase.dHeight);
        SetoutModel()->SetLong(CV::MVI_DefSlpDir, oCase.lDirection);
        SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpCut, oCase.bCut);
        SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpFil, oCase.bFill);
        // Measured outside the hinge in the batter's direction.
        Measure(oCase.lDirection == 1 ? 9.5 : 2.5, GMP::IsUndefined(oCase.dHeight) ? 101.0 : oCase.dHeight);
        if (GMP::IsUndefined(oCase.dHeight))
        {
            SetoutModel()->ResetItem(CV::MVI_ActHgt);
            m_poManual->ComputeActualValues();
            EXPECT_NEAR(oCase.dSecOffset, m_poManual->GetSecOffset().GetDbl(), 1e-9);
        }
        // After the position the second point is gone; the batter drawn stays.
        EXPECT_NEAR(oCase.dSecOffset, m_poManual->GetPlotOffset().GetDbl(), 1e-9);
        EXPECT_NEAR(oCase.dSecHeight, m_poManual->GetPlotHeight().GetDbl(), 1e-9);
        EXPECT_EQ(oCase.lType, SetoutModel()->GetLong(CV::MVI_ActSlpTyp));
    }
    ConfigItemScopeC<short> oRefuse(RoadConfig(), CV::RoadConfigModelC::MI_nExtendSlopesType, 0);
    SetoutModel()->SetBool(CV::MVI_ApplyDefRatSlpCut, false);
    SetoutModel()->SetDouble(CV::MVI_ActHgt, 101.0);
    EXPECT_EQ(7, m_poManual->CheckSlopeType());
}

TEST_F(SlopeMethodTest, ManualBatterInsideTheHingeTakesTheOtherSlope)
{
    Use(4);
    SetoutModel()->SetLong(CV::MVI_DefSlpDir, 1);
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpCut, std::atan(2.0));
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpFil, std::atan(3.0));
    Measure(9.0, 101.0);
    // Inside the hinge (offset 4) and above it: the batter extended back is a fill.
    Measure(4.0, 101.0);
    EXPECT_EQ(std::vector<long>{6623}, BoxNumbers());
    EXPECT_EQ(2, SetoutModel()->GetLong(CV::MVI_ActSlpTyp));
    EXPECT_NEAR(5.0 - 3.0, m_poManual->GetPlotOffset().GetDbl(), 1e-9);
    // A second point is not kept after a recomputation; the plot end is.
    EXPECT_FALSE(m_poManual->GetSecOffset().IsValid());
    EXPECT_FALSE(IsValid(CV::MVI_ActHosPnt2nd));
    EXPECT_TRUE(m_poManual->GetPlotOffset().IsValid());
}

TEST_F(SlopeMethodTest, ManualHingeOnTheDtmWarnsOncePerStretch)
{
    // A DTM of two triangles over offsets 0 to 6 (northing -6 to 0) at 99.0.
    GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
    spDtm->AddTriangle(GMP::Point3DC(0.0, 0.0, 99.0), GMP::Point3DC(100.0, 0.0, 99.0), GMP::Point3DC(100.0, -6.0, 99.0));
    spDtm->AddTriangle(GMP::Point3DC(0.0, 0.0, 99.0), GMP::Point3DC(100.0, -6.0, 99.0), GMP::Point3DC(0.0, -6.0, 99.0));
    ObjectWizard()->GetData()->m_oDtmCollection.AddItem(spDtm);
    Use(4);
    SetoutModel()->SetLong(CV::MVI_SlpHngTyp, CV::SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_DTM);
    SetoutModel()->SetBool(CV::MVI_ApplyDefHng, true);
    SetoutModel()->SetDouble(CV::MVI_DefHngRelHgt, 0.5);
    SetoutModel()->SetLong(CV::MVI_DefSlpDir, 1);
    Measure(9.0, 102.0);
    EXPECT_NEAR(99.5, m_poManual->GetHingeHeight().GetDbl(), 1e-9);
    EXPECT_TRUE(m_vecBoxes.empty());
    // The hinge line at offset 8 lies outside the DTM: told once, until a height is found.
    SetTaskLine(CV::ObjectWizardModelC::LINE_Mid, ID_SHORT);
    Measure(9.0, 102.0);
    Measure(9.5, 102.0);
    EXPECT_EQ(std::vector<long>{6606}, BoxNumbers());
    EXPECT_FALSE(m_poManual->GetHingeHeight().IsValid());
    SetTaskLine(CV::ObjectWizardModelC::LINE_Mid, ID_HINGE);
    Measure(9.0, 102.0);
    SetTaskLine(CV::ObjectWizardModelC::LINE_Mid, ID_SHORT);
    Measure(9.0, 102.0);
    EXPECT_EQ((std::vector<long>{6606, 6606}), BoxNumbers());
}

TEST_F(SlopeMethodTest, ManualResetKeepsTheHingeAndTheSlopeResetClearsIt)
{
    Use(4);
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpCut, std::atan(2.0));
    Measure(9.0, 101.0);
    ASSERT_TRUE(m_poManual->GetHingeOffset().IsValid());
    m_poManual->Reset();
    EXPECT_TRUE(m_poManual->GetHingeOffset().IsValid());
    EXPECT_TRUE(m_poManual->GetModel() != nullptr);
    Use(2);
    Measure(8.0, 102.0);
    m_poStake->Reset();
    EXPECT_FALSE(m_poStake->GetHingeOffset().IsValid());
    EXPECT_FALSE(m_poStake->GetSecHeight().IsValid());
}

TEST_F(SlopeMethodTest, PlotDataDrawsTheBatter)
{
    Measure(8.0, 102.0);
    GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
    ASSERT_TRUE(spSection);
    // Hinge to second point, then on to the measured offset at the batter's height.
    ASSERT_EQ(2u, spSection->GetAdditionalEdgeCount());
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    ASSERT_TRUE(spSection->GetAdditionalEdge(1, spEdge));
    EXPECT_NEAR(8.0, spEdge->GetToOffset().GetDbl(), TOL);
    EXPECT_NEAR(101.5, spEdge->GetToHeight().GetDbl(), TOL);
    // Between hinge and second point only the batter itself.
    Measure(6.0, 101.0);
    spSection = SetoutModel()->GetSelectedCrossSection();
    EXPECT_EQ(1u, spSection->GetAdditionalEdgeCount());
    // Without a hinge nothing, the base plot still runs.
    SetTaskLine(CV::ObjectWizardModelC::LINE_LftSlope, ID_SHORT);
    FeedPosition(GMP::Point3DC(70.0, -8.0, 102.0), false);
    EXPECT_EQ(0u, SetoutModel()->GetSelectedCrossSection()->GetAdditionalEdgeCount());
    // The manual batter: hinge to the batter point.
    Use(4);
    SetoutModel()->SetDouble(CV::MVI_DefRatSlpCut, std::atan(2.0));
    SetoutModel()->SetLong(CV::MVI_DefSlpDir, 1);
    Measure(9.0, 101.0);
    spSection = SetoutModel()->GetSelectedCrossSection();
    ASSERT_EQ(1u, spSection->GetAdditionalEdgeCount());
    ASSERT_TRUE(spSection->GetAdditionalEdge(0, spEdge));
    EXPECT_NEAR(7.0, spEdge->GetToOffset().GetDbl(), TOL);
}
} // namespace

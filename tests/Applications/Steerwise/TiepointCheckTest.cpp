// The tie-point check: the telescope turns to the tie point, measures it and turns back;
// the verdict and the differences in the configuration and to the machine PC; the
// instrument's configuration given back with the reflector's own constant.
#include "ABL/SystemStateC.h"
#include "STW_TiepointCheck.h"
#include "SteerwiseFixture.h"
#include "TBL/MeasErrorHandlerC.h"
#include "TBL/MeasurementC.h"

#include <cmath>

namespace
{
using namespace SteerwiseTest;
using TiepointCheckTest = SteerwiseFixture;

constexpr double TP1[3] = {980.0, 2040.0, 100.12};

// The verdict: 5 mm off in position (and the 0.006 gon that gives on the direction) is
// within the default tolerances; a circle 0.02 gon off is out of an orientation tolerance
// of 0.01 gon although the position is within 5 cm; 2 cm off in position is out; no prism
// on the tie point leaves no result, nor does a check the surveyor stopped while the
// telescope turned to the tie point. The machine PC hears the result and the compensator
// (without inclinations here),
// the telescope ends where it began, the application is ready again.
TEST_F(TiepointCheckTest, TheMachinePcsCheckReportsTheVerdict)
{
    const struct
    {
        const char* pszCase;
        double dPosTolerance;
        double dDriftGon;
        double dEastOffset;
        bool bTarget;
        bool bStopped;
        int nStatus;
    } aCases[] = {{"5 mm", 0.01, 0.0, 0.005, true, false, 1},
                  {"0.02 gon", 0.05, 0.02, 0.0, true, false, 2},
                  {"2 cm", 0.01, 0.0, 0.02, true, false, 2},
                  {"no prism", 0.01, 0.0, 0.0, false, false, 0},
                  {"stopped while turning", 0.01, 0.0, 0.0, true, true, 0}};
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Config().SetTiepointPosTolerance(oCase.dPosTolerance);
        oInstrument.SetDrift(oCase.dDriftGon * GON);
        if (oCase.bTarget)
        {
            oInstrument.PlaceTarget({"TP1", {TP1[0] + oCase.dEastOffset, TP1[1], TP1[2]}, 0.0F});
        }
        else
        {
            oInstrument.PlaceTarget({"TP1", {TP1[0], TP1[1] + 30.0, TP1[2]}, 0.0F});
        }
        oInstrument.SetDirection(90.0 * GON, 95.0 * GON);
        if (oCase.bStopped)
        {
            ABL::SystemStateC::Instance()->RequestAbortAfter(1);
        }
        MachinePcOnPort::Send("C_TiepointCheck");
        EXPECT_EQ(Sent(), std::vector<std::string>{"A_SteerwiseOk"});
        EXPECT_EQ(SteerwiseApplC::ST_TiepointCheck, m_poAppl->GetState());
        Wait(15000);
        EXPECT_EQ(Sent(), (std::vector<std::string>{"V_TiepointResults", "V_CompNotUpdated"}));
        EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
        EXPECT_NEAR(90.0 * GON, oInstrument.GetHz(), 1e-9);
        EXPECT_NEAR(95.0 * GON, oInstrument.GetV(), 1e-9);
        const STW::ConfigModelC::TiepointResultS oResult = Config().GetTiepointResult();
        EXPECT_EQ(oCase.nStatus, oResult.lStatus);
        if (oCase.dDriftGon == 0.0 && oCase.bTarget)
        {
            EXPECT_NEAR(oCase.dEastOffset, oResult.dEastDiff, 0.003);
        }
        EXPECT_TRUE(m_vlBoxes.empty()) << "the machine PC's check shows no message";
    }
    oInstrument.SetDrift(0.0);
    EXPECT_TRUE(OwnAssertions().empty());
}

// A tie point taken from the set-up is measured with the set-up's reflector height and
// constant; afterwards the reflector has its own constant again, whether or not a reflector
// was defined meanwhile, which stays defined.
TEST_F(TiepointCheckTest, TheReflectorKeepsItsOwnConstant)
{
    STW::ConfigModelC::StationInfoS oInfo = Config().GetStationInfo();
    ASSERT_FALSE(oInfo.oTiepoint.IsNull());
    oInfo.ulStatus = 1;
    oInfo.dReflectorHeight = 0.0;
    oInfo.dAddConst = 0.0344;
    Config().SetStationInfo(oInfo);
    TPI::SimulatedInstrumentC::Instance().PlaceTarget({"TP1", {TP1[0], TP1[1], TP1[2]}, 0.0F});
    for (const bool bDefinedMeanwhile : {false, true})
    {
        SCOPED_TRACE(bDefinedMeanwhile);
        TPI::MeasConfigC oBefore;
        const TPI::MeasConfigC::ReflectorS oOwn = oBefore.GetReflector();
        STW::TiepointCheckC oCheck;
        oCheck.SetInteractive(false);
        ASSERT_TRUE(oCheck.Start(false));
        EXPECT_NEAR(0.0344, TPI::MeasConfigC().GetReflector().dAddConst, 1e-6);
        const TPI::MeasConfigC::ReflectorS oOther{StringC(L"Mini"), TPI::MeasConfigC::REFL_Prism, 0.0175};
        if (bDefinedMeanwhile)
        {
            TPI::MeasConfigC oNow;
            ASSERT_TRUE(oNow.AddReflector(oOther));
            oNow.Activate();
        }
        Wait(15000);
        EXPECT_FALSE(oCheck.IsRunning());
        const TPI::MeasConfigC::ReflectorS oAfter = TPI::MeasConfigC().GetReflector();
        EXPECT_TRUE(oAfter.strName == oOwn.strName);
        EXPECT_NEAR(oOwn.dAddConst, oAfter.dAddConst, 1e-9);
        TPI::MeasConfigC::ReflectorS oKnown;
        EXPECT_EQ(bDefinedMeanwhile, TPI::MeasConfigC::GetReflectorDef(oOther.strName, oKnown));
        TPI::MeasConfigC oReset;
        oReset.SetReflector(oOwn);
        oReset.RemoveReflector(oOther.strName);
        oReset.Activate();
        Sent();
    }
    EXPECT_TRUE(OwnAssertions().empty());
}

// A chosen tie point (status 2) is measured with the instrument's reflector height and
// constant as they are, whatever the station information holds for a set-up's tie point; a
// tie point that cannot be read goes unnoticed at the start: the machine PC's check is
// acknowledged, the telescope turns and comes back, and no result is reported. A tie point
// without a height gives no zenith angle: the check does not start, the machine PC hears
// the empty result and the refusal.
TEST_F(TiepointCheckTest, AChosenTiepointAndOneThatCannotBeMeasured)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.PlaceTarget({"TP1", {TP1[0], TP1[1], TP1[2]}, 0.0F});
    ODM::DbPointS oFlat;
    oFlat.m_strId = StringC(L"TP2");
    oFlat.m_dEast = TP1[0];
    oFlat.m_dNorth = TP1[1];
    const ODM::DbObjectC oWithoutHeight = m_oData.StorePoint(oFlat);
    const ODM::DbObjectC oTiepoint = Config().GetStationInfo().oTiepoint;
    const std::vector<std::string> vCheckEnd = {"V_TiepointResults", "V_CompNotUpdated"};
    const struct
    {
        const char* pszCase;
        ODM::DbObjectC oPoint;
        std::vector<std::string> vstrAtStart;
        std::vector<std::string> vstrAtEnd;
        int nStatus;
    } aCases[] = {
        {"chosen", oTiepoint, {"A_SteerwiseOk"}, vCheckEnd, 1},
        {"cannot be read", ODM::DbObjectC(), {"A_SteerwiseOk"}, vCheckEnd, 0},
        {"without height", oWithoutHeight, {"V_TiepointResults", "V_CompNotUpdated", "E_CmdFailed"}, {}, 0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        STW::ConfigModelC::StationInfoS oInfo = Config().GetStationInfo();
        oInfo.ulStatus = 2;
        oInfo.dReflectorHeight = 1.5;
        oInfo.dAddConst = 0.0344;
        oInfo.oTiepoint = oCase.oPoint;
        Config().SetStationInfo(oInfo);
        const TPI::MeasConfigC oBefore;
        oInstrument.SetDirection(90.0 * GON, 95.0 * GON);
        MachinePcOnPort::Send("C_TiepointCheck");
        EXPECT_EQ(Sent(), oCase.vstrAtStart);
        EXPECT_EQ(oBefore.GetReflectorHeight(), TPI::MeasConfigC().GetReflectorHeight());
        EXPECT_EQ(oBefore.GetReflector().dAddConst, TPI::MeasConfigC().GetReflector().dAddConst);
        Wait(15000);
        EXPECT_EQ(Sent(), oCase.vstrAtEnd);
        EXPECT_EQ(oCase.nStatus, Config().GetTiepointResult().lStatus);
        EXPECT_NEAR(90.0 * GON, oInstrument.GetHz(), 1e-9);
        EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
    }
    EXPECT_TRUE(OwnAssertions().empty());
}

// Without station information there is no tie point: the machine PC's check is refused and
// the telescope stays where it is.
TEST_F(TiepointCheckTest, NoStationInformationRefusesTheCheck)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.PlaceTarget({"TP1", {TP1[0], TP1[1], TP1[2]}, 0.0F});
    STW::ConfigModelC::StationInfoS oInfo = Config().GetStationInfo();
    oInfo.ulStatus = 0;
    Config().SetStationInfo(oInfo);
    oInstrument.SetDirection(90.0 * GON, 95.0 * GON);
    MachinePcOnPort::Send("C_TiepointCheck");
    EXPECT_EQ(Sent(), std::vector<std::string>{"E_CmdFailed"});
    Wait(15000);
    EXPECT_TRUE(Sent().empty());
    EXPECT_NEAR(90.0 * GON, oInstrument.GetHz(), 1e-9);
    EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
    EXPECT_TRUE(OwnAssertions().empty());
}

// An instrument error during the machine PC's check turns the telescope back without a
// message and ends the check; what the framework handles itself is left alone.
TEST_F(TiepointCheckTest, AnErrorDuringTheCheckTurnsTheTelescopeBack)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.PlaceTarget({"TP1", {TP1[0], TP1[1], TP1[2]}, 0.0F});
    oInstrument.SetDirection(90.0 * GON, 95.0 * GON);
    MachinePcOnPort::Send("C_TiepointCheck");
    Sent();
    TBL::MeasErrorHandlerC* poHandler = TBL::MeasErrorHandlerC::GetRegistered();
    ASSERT_NE(poHandler, nullptr);
    EXPECT_EQ(TBL::MeasErrorHandlerC::ANS_Framework, poHandler->HandleMeasError(14, 2, 0L));
    EXPECT_EQ(SteerwiseApplC::ST_TiepointCheck, m_poAppl->GetState());
    EXPECT_EQ(TBL::MeasErrorHandlerC::ANS_Handled, poHandler->HandleMeasError(18, 0, 0L));
    Wait(15000);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"V_TiepointResults", "V_CompNotUpdated"}));
    EXPECT_EQ(0, Config().GetTiepointResult().lStatus);
    EXPECT_NEAR(90.0 * GON, oInstrument.GetHz(), 1e-9);
    EXPECT_TRUE(m_vlBoxes.empty());
    EXPECT_TRUE(OwnAssertions().empty());
}

// The surveyor's own check shows the messages: 18 the tie point's prism not found (6508),
// 14 the framework's message (300); both turn the telescope back.
TEST_F(TiepointCheckTest, TheSurveyorsCheckShowsTheErrors)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    oInstrument.PlaceTarget({"TP1", {TP1[0], TP1[1], TP1[2]}, 0.0F});
    const struct
    {
        unsigned unError;
        int nAnswer;
        long lBox;
    } aCases[] = {{18, TBL::MeasErrorHandlerC::ANS_Handled, 6508}, {14, TBL::MeasErrorHandlerC::ANS_MessageShown, 300}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.unError);
        oInstrument.SetDirection(90.0 * GON, 95.0 * GON);
        STW::TiepointCheckC oCheck;
        ASSERT_TRUE(oCheck.Start(false));
        m_vlBoxes.clear();
        EXPECT_EQ(oCase.nAnswer, TBL::MeasErrorHandlerC::GetRegistered()->HandleMeasError(oCase.unError, 0, 7L));
        EXPECT_EQ(m_vlBoxes, std::vector<long>{oCase.lBox});
        Wait(15000);
        EXPECT_FALSE(oCheck.IsRunning());
        EXPECT_NEAR(90.0 * GON, oInstrument.GetHz(), 1e-9);
        Sent();
    }
    EXPECT_TRUE(OwnAssertions().empty());
}
} // namespace

// The prism selection and the single shot under it: the machine PC is told which prism, B1
// or B2, the instrument is aimed at; the shot gives the instrument its settings of before.
#include "STW_PrismSelectController.h"
#include "STW_SingleMeasShot.h"
#include "SteerwiseFixture.h"
#include "GUI/InfoMessage.h"

namespace
{
using namespace SteerwiseTest;
using PrismSelectTest = SteerwiseFixture;

// Keeps how each shot ended.
class RecordingShotC : public STW::SingleMeasShotC
{
public:
    void OnShotDone(long lCode, long) override { m_vlCodes.push_back(lCode); }
    std::vector<long> m_vlCodes;
};

void SetConfig(int nEDMKind, int nEDMMode, int nATRMode)
{
    TPI::MeasConfigC oConfig;
    oConfig.SetEDMKind(nEDMKind);
    oConfig.SetEDMMode(nEDMMode);
    oConfig.SetATRMode(nATRMode);
    oConfig.Activate();
}

// F2 is there with the prism selection's key switched on; F3 measures the prism the
// instrument is aimed at and tells the machine PC it is B2, whose answer ends the selection
// with the confirmation; without an answer the surveyor may measure again.
TEST_F(PrismSelectTest, TheMachinePcHearsWhichPrism)
{
    EXPECT_FALSE(Controller().HasFunctionKey(GUI::FKEY_F2));
    Config().SetFncKeyPrismSel(1);
    Controller().SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    ASSERT_TRUE(Controller().HasFunctionKey(GUI::FKEY_F2));
    TPI::SimulatedInstrumentC::Instance().SearchPrism(Now());
    for (const bool bAnswered : {false, true})
    {
        SCOPED_TRACE(bAnswered);
        Controller().DispatchFunctionKey(GUI::FKEY_F2);
        auto* poSelect = dynamic_cast<STW::PrismSelectControllerC*>(
            Controller().GetController(MainTrackControllerC::CTL_PrismSelect));
        ASSERT_NE(poSelect, nullptr);
        EXPECT_EQ(SteerwiseApplC::ST_SubTask, m_poAppl->GetState());
        if (!bAnswered)
        {
            std::string strError;
            ASSERT_TRUE(MachinePc::Instance().QueueAnswer("C_PrismSelection", "NONE", {}, strError)) << strError;
            m_unAnswer = GUI::FKEY_F1;
        }
        m_vlBoxes.clear();
        poSelect->DispatchFunctionKey(GUI::FKEY_F3);
        Wait(bAnswered ? 3000 : 4000);
        EXPECT_EQ(Sent(), std::vector<std::string>{"C_PrismSelection"});
        if (bAnswered)
        {
            EXPECT_EQ(m_vlBoxes, std::vector<long>{6511});
            // Closed, the framework has deleted it.
            EXPECT_NE(Controller().GetActiveControllerId(), MainTrackControllerC::CTL_PrismSelect);
            EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
        }
        else
        {
            EXPECT_EQ(StringC(10140, 66), GUI::GetInfoMessage());
            EXPECT_TRUE(poSelect->IsActive());
            poSelect->Close(GUI::EC_KEY_ESC);
            GUI::AppManagerC::Instance().DispatchEvents();
            m_unAnswer = GUI::FKEY_F4;
        }
    }
    EXPECT_TRUE(OwnAssertions().empty());
}

// Any answer of the machine PC takes the prism: F1 tells B1, and an out-of-tolerance answer
// confirms it as the acknowledgement does.
TEST_F(PrismSelectTest, AnyAnswerTakesThePrism)
{
    Config().SetFncKeyPrismSel(1);
    Controller().SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
    TPI::SimulatedInstrumentC::Instance().SearchPrism(Now());
    Controller().DispatchFunctionKey(GUI::FKEY_F2);
    auto* poSelect =
        dynamic_cast<STW::PrismSelectControllerC*>(Controller().GetController(MainTrackControllerC::CTL_PrismSelect));
    ASSERT_NE(poSelect, nullptr);
    std::string strError;
    ASSERT_TRUE(MachinePc::Instance().QueueAnswer("C_PrismSelection", "D_SlipfOutOfTol", {}, strError)) << strError;
    m_vlBoxes.clear();
    poSelect->DispatchFunctionKey(GUI::FKEY_F1);
    Wait(3000);
    std::vector<std::string> vstrPoints;
    for (const MachinePc::LogEntryS& oEntry : MachinePc::Instance().TakeLog())
    {
        const auto& oFrame = oEntry.oItem.oFrame;
        if (oEntry.bFromTs && oFrame.poMessage != nullptr && std::string(oFrame.poMessage->pszName) == "C_PrismSelection")
        {
            for (const auto& [strName, oValue] : oFrame.vParams)
            {
                if (strName == "PointId")
                {
                    vstrPoints.push_back(std::get<std::string>(oValue));
                }
            }
        }
    }
    EXPECT_EQ(vstrPoints, std::vector<std::string>{"B1"});
    EXPECT_EQ(m_vlBoxes, std::vector<long>{6511});
    EXPECT_NE(Controller().GetActiveControllerId(), MainTrackControllerC::CTL_PrismSelect);
    EXPECT_EQ(SteerwiseApplC::ST_Ready, m_poAppl->GetState());
    EXPECT_TRUE(OwnAssertions().empty());
}

// The shot measures a standard distance with target aiming (none for a reflectorless EDM)
// and gives the instrument its settings of before; a second start while one is open keeps
// the settings of before the first; no prism ends the shot as such, the settings given back.
TEST_F(PrismSelectTest, TheShotGivesTheSettingsBack)
{
    const struct
    {
        const char* pszCase;
        int nKind;
        bool bStartTwice;
        bool bPrism;
        int nATRDuring;
        long lCode;
    } aCases[] = {{"prism", TPI::MeasDataC::EK_IR, false, true, TPI::MeasConfigC::AM_Aim, 0},
                  {"started twice", TPI::MeasDataC::EK_IR, true, true, TPI::MeasConfigC::AM_Aim, 0},
                  {"reflectorless", TPI::MeasDataC::EK_RL, false, true, TPI::MeasConfigC::AM_Off, 0},
                  {"no prism", TPI::MeasDataC::EK_IR, false, false, TPI::MeasConfigC::AM_Aim, 1}};
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        SetConfig(oCase.nKind, TPI::MeasDataC::EM_Tracking, TPI::MeasConfigC::AM_Lock);
        oInstrument.SetTargetLock(false);
        oInstrument.SearchPrism(Now());
        if (!oCase.bPrism)
        {
            oInstrument.RemovePrism();
        }
        RecordingShotC oShot;
        ASSERT_TRUE(oShot.Start());
        EXPECT_EQ(oCase.nATRDuring, TPI::MeasConfigC().GetATRMode());
        EXPECT_EQ(TPI::MeasDataC::EM_Standard, TPI::MeasConfigC().GetEDMMode());
        if (oCase.bStartTwice)
        {
            oShot.Start();
        }
        Wait(5000);
        EXPECT_EQ(oShot.m_vlCodes, std::vector<long>{oCase.lCode});
        EXPECT_EQ(TPI::MeasDataC::EM_Tracking, TPI::MeasConfigC().GetEDMMode());
        EXPECT_EQ(TPI::MeasConfigC::AM_Lock, TPI::MeasConfigC().GetATRMode());
        EXPECT_FALSE(oShot.IsOpen());
    }
    SetConfig(TPI::MeasDataC::EK_IR, TPI::MeasDataC::EM_Standard, TPI::MeasConfigC::AM_Lock);
    EXPECT_TRUE(OwnAssertions().empty());
}
// A distance that brings the sight without its distance leaves the shot open in the shot's
// settings; started again it measures and gives back the settings of before the first
// start. A shot destroyed while open gives them back without a word.
TEST_F(PrismSelectTest, AShotWithoutDistanceStaysOpen)
{
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    for (const bool bDestroyed : {false, true})
    {
        SCOPED_TRACE(bDestroyed);
        SetConfig(TPI::MeasDataC::EK_IR, TPI::MeasDataC::EM_Tracking, TPI::MeasConfigC::AM_Lock);
        oInstrument.SearchPrism(Now());
        {
            RecordingShotC oShot;
            oInstrument.FailNext(TPI::SimulatedInstrumentC::FAIL_Distance);
            ASSERT_TRUE(oShot.Start());
            Wait(5000);
            EXPECT_TRUE(oShot.m_vlCodes.empty());
            EXPECT_TRUE(oShot.IsOpen());
            EXPECT_EQ(TPI::MeasDataC::EM_Standard, TPI::MeasConfigC().GetEDMMode());
            if (!bDestroyed)
            {
                ASSERT_TRUE(oShot.Start());
                Wait(5000);
                EXPECT_EQ(oShot.m_vlCodes, std::vector<long>{STW::SingleMeasShotC::SHOT_Finished});
                EXPECT_FALSE(oShot.IsOpen());
            }
        }
        EXPECT_EQ(TPI::MeasDataC::EM_Tracking, TPI::MeasConfigC().GetEDMMode());
        EXPECT_EQ(TPI::MeasConfigC::AM_Lock, TPI::MeasConfigC().GetATRMode());
    }
    SetConfig(TPI::MeasDataC::EK_IR, TPI::MeasDataC::EM_Standard, TPI::MeasConfigC::AM_Lock);
    EXPECT_TRUE(OwnAssertions().empty());
}
} // namespace

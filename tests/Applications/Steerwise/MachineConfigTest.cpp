// The slipform machine's configuration: the A points in their cycle until the machine PC's
// result, the B points after it, the out-of-tolerance answer and the points not answered.
#include "STW_ConfigController.h"
#include "STW_MachineConfigController.h"
#include "STW_SteerwisePageController.h"
#include "STW_Util.h"
#include "SteerwiseFixture.h"

#include <algorithm>

#include <string>

namespace
{
using namespace SteerwiseTest;

class MachineConfigTest : public SteerwiseFixture
{
protected:
    // The machine configuration opened from the Steerwise page, the prism aimed at.
    STW::MachineConfigControllerC* Open()
    {
        Config().SetFncKeyMConf(1);
        Controller().DispatchFunctionKey(GUI::FKEY_F3);
        auto* poConfig = dynamic_cast<STW::ConfigControllerC*>(Controller().GetController(MainTrackControllerC::CTL_Config));
        auto* poPage = poConfig == nullptr ? nullptr
                                           : dynamic_cast<STW::SteerwisePageControllerC*>(poConfig->GetPageController(0));
        if (poPage == nullptr)
        {
            return nullptr;
        }
        m_unAnswer = GUI::FKEY_F6;
        poPage->DispatchFunctionKey(GUI::FKEY_F2);
        GUI::AppManagerC::Instance().DispatchEvents();
        m_unAnswer = GUI::FKEY_F4;
        TPI::SimulatedInstrumentC::Instance().SetTargetLock(false);
        TPI::SimulatedInstrumentC::Instance().SearchPrism(Now());
        return dynamic_cast<STW::MachineConfigControllerC*>(poPage->GetController(STW::SteerwisePageControllerC::CTL_MachineConfig));
    }
    // The machine configuration as the page holds it now: a closed one is deleted by the
    // framework, so a test never asks the pointer it had.
    STW::MachineConfigControllerC* Current()
    {
        auto* poConfig = dynamic_cast<STW::ConfigControllerC*>(Controller().GetController(MainTrackControllerC::CTL_Config));
        auto* poPage = poConfig == nullptr ? nullptr
                                           : dynamic_cast<STW::SteerwisePageControllerC*>(poConfig->GetPageController(0));
        return poPage == nullptr ? nullptr
                                 : dynamic_cast<STW::MachineConfigControllerC*>(
                                       poPage->GetController(STW::SteerwisePageControllerC::CTL_MachineConfig));
    }
    // One point measured and answered as queued (nothing queued: acknowledged); the names
    // the machine PC got.
    std::vector<std::string> Measure(STW::MachineConfigControllerC& oController, const char* pszReply = nullptr,
                                     const std::vector<std::string>& vstrValues = {})
    {
        if (pszReply != nullptr)
        {
            std::string strError;
            EXPECT_TRUE(MachinePc::Instance().QueueAnswer("C_SlipfConfig", pszReply, vstrValues, strError)) << strError;
        }
        oController.DispatchFunctionKey(GUI::FKEY_F1);
        Wait(pszReply != nullptr && std::string(pszReply) == "NONE" ? 4000 : 3000);
        std::vector<std::string> vstr;
        for (const MachinePc::LogEntryS& oEntry : MachinePc::Instance().TakeLog())
        {
            const auto& oFrame = oEntry.oItem.oFrame;
            if (oEntry.bFromTs && oFrame.poMessage != nullptr && std::string(oFrame.poMessage->pszName) == "C_SlipfConfig")
            {
                for (const auto& [strName, oValue] : oFrame.vParams)
                {
                    if (strName == "PointId")
                    {
                        vstr.push_back(std::get<std::string>(oValue));
                    }
                }
            }
        }
        return vstr;
    }
};

// Four acknowledged A points and no result: the fifth is A1 again; a result shows it, F4
// goes on with .B1, the second B point follows on yes, and its acknowledgement ends the
// configuration with the end sent.
TEST_F(MachineConfigTest, TheAPointsCycleUntilTheResultAndTheBPointsEnd)
{
    STW::MachineConfigControllerC* poController = Open();
    ASSERT_NE(poController, nullptr);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"C_SlipfConfigStart"}));
    for (const char* pszName : {"A1", "A2", "A3", "A4", "A1", "A2", "A3"})
    {
        EXPECT_EQ(Measure(*poController), std::vector<std::string>{pszName});
    }
    EXPECT_EQ(Measure(*poController, "D_SlipfConfigResults", {"0.021"}), std::vector<std::string>{"A4"});
    EXPECT_EQ(STW::MachineConfigControllerC::DLG_MachineConfigResult, poController->GetActiveDialogId());
    poController->DispatchFunctionKey(GUI::FKEY_F4);
    EXPECT_EQ(STW::MachineConfigControllerC::DLG_MachineConfig, poController->GetActiveDialogId());
    m_unAnswer = GUI::FKEY_F6;
    m_vlBoxes.clear();
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{".B1"});
    EXPECT_EQ(m_vlBoxes, std::vector<long>{6509});
    // F6 is the completion message's OK.
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{".B2"});
    EXPECT_EQ(m_vlBoxes, (std::vector<long>{6509, 6510}));
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(Current() == nullptr || !Current()->IsActive());
    EXPECT_TRUE(OwnAssertions().empty());
}

// A result after fewer than four A points keeps the A path: after F4 the point named B1 goes
// out without the dot, and its acknowledgement names the next point after the counter.
TEST_F(MachineConfigTest, AResultBeforeTheFourthAPointKeepsTheAPath)
{
    STW::MachineConfigControllerC* poController = Open();
    ASSERT_NE(poController, nullptr);
    Sent();
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{"A1"});
    EXPECT_EQ(Measure(*poController, "D_SlipfConfigResults", {"0.021"}), std::vector<std::string>{"A2"});
    EXPECT_EQ(STW::MachineConfigControllerC::DLG_MachineConfigResult, poController->GetActiveDialogId());
    poController->DispatchFunctionKey(GUI::FKEY_F4);
    EXPECT_EQ(2, poController->GetPointCounter());
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{"B1"});
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{"A4"});
    EXPECT_TRUE(OwnAssertions().empty());
}

// Out of tolerance closed with OK starts at A1 again; closed otherwise the point id stays
// and the counter has gone on; a point not answered is offered again.
TEST_F(MachineConfigTest, OutOfToleranceAndNoAnswer)
{
    STW::MachineConfigControllerC* poController = Open();
    ASSERT_NE(poController, nullptr);
    Sent();
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{"A1"});
    // Closed with another key than OK: the counter has gone on.
    EXPECT_EQ(Measure(*poController, "D_SlipfOutOfTol"), std::vector<std::string>{"A2"});
    EXPECT_EQ(2, poController->GetPointCounter());
    // Closed with OK (F6): A1 again.
    m_unAnswer = GUI::FKEY_F6;
    EXPECT_EQ(Measure(*poController, "D_SlipfOutOfTol"), std::vector<std::string>{"A2"});
    EXPECT_EQ(0, poController->GetPointCounter());
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{"A1"});
    m_unAnswer = GUI::FKEY_F1;
    EXPECT_EQ(Measure(*poController, "NONE"), std::vector<std::string>{"A2"});
    EXPECT_EQ(1, poController->GetPointCounter());
    m_unAnswer = GUI::FKEY_F4;
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{"A2"});
    EXPECT_TRUE(OwnAssertions().empty());
}

// While the machine is configured the configuration does not close itself; left, its 15 s
// run again.
TEST_F(MachineConfigTest, TheConfigurationWaitsWhileTheMachineIsConfigured)
{
    STW::MachineConfigControllerC* poController = Open();
    ASSERT_NE(poController, nullptr);
    Wait(20000);
    EXPECT_TRUE(poController->IsActive());
    poController->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    auto* poConfig = dynamic_cast<STW::ConfigControllerC*>(Controller().GetController(MainTrackControllerC::CTL_Config));
    ASSERT_NE(poConfig, nullptr);
    EXPECT_TRUE(poConfig->IsActive());
    Wait(15100);
    EXPECT_NE(Controller().GetActiveControllerId(), MainTrackControllerC::CTL_Config);
    EXPECT_TRUE(OwnAssertions().empty());
}

// Left while its shot is still open (a distance came without its distance), the machine
// configuration gives the instrument the reflector of before it was opened.
TEST_F(MachineConfigTest, LeftWithItsShotOpenTheReflectorOfBeforeStays)
{
    TPI::MeasConfigC oBefore;
    ASSERT_TRUE(oBefore.Get());
    ASSERT_TRUE(oBefore.SelectReflector(StringC(L"Vorta 360 Prism")));
    ASSERT_TRUE(oBefore.Activate());
    STW::MachineConfigControllerC* poController = Open();
    ASSERT_NE(poController, nullptr);
    TPI::SimulatedInstrumentC::Instance().FailNext(TPI::SimulatedInstrumentC::FAIL_Distance);
    poController->DispatchFunctionKey(GUI::FKEY_F1);
    Wait(3000);
    ASSERT_TRUE(poController->IsOpen());
    poController->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, Current());
    EXPECT_EQ("Vorta 360 Prism", TPI::MeasConfigC().GetReflector().strName.ToUtf8());
    EXPECT_TRUE(OwnAssertions().empty());
}

// The A points are measured with the mini prism, the B points with the machine's prism to
// its centre; the configuration left, the instrument has its reflector of before again and
// keeps a reflector defined meanwhile.
TEST_F(MachineConfigTest, TheBPointsAreMeasuredToTheMachinesPrism)
{
    TPI::MeasConfigC oBefore;
    ASSERT_TRUE(oBefore.Get());
    ASSERT_TRUE(oBefore.SelectReflector(StringC(L"Vorta 360 Prism")));
    oBefore.SetReflectorHeight(1.5F);
    ASSERT_TRUE(oBefore.Activate());
    STW::MachineConfigControllerC* poController = Open();
    ASSERT_NE(poController, nullptr);
    EXPECT_EQ(StringC(10140, 6620), TPI::MeasConfigC().GetReflector().strName);
    for (const char* pszName : {"A1", "A2", "A3"})
    {
        EXPECT_EQ(Measure(*poController), std::vector<std::string>{pszName});
    }
    EXPECT_EQ(Measure(*poController, "D_SlipfConfigResults", {"0.021"}), std::vector<std::string>{"A4"});
    EXPECT_EQ(StringC(10140, 6620), TPI::MeasConfigC().GetReflector().strName);
    poController->DispatchFunctionKey(GUI::FKEY_F4);
    TPI::MeasConfigC oB;
    ASSERT_TRUE(oB.Get());
    EXPECT_EQ(StringC(0, STW::ulTOK_MACHINE_REFLECTOR), oB.GetReflector().strName);
    EXPECT_EQ(TPI::MeasConfigC::REFL_Machine, oB.GetReflector().nType);
    EXPECT_EQ(0.0F, oB.GetReflectorHeight());
    EXPECT_EQ(3, oB.GetReflectorHeightKind());
    ASSERT_TRUE(oB.AddReflector({StringC(L"Pole prism"), TPI::MeasConfigC::REFL_Prism, 0.01}));
    ASSERT_TRUE(oB.Activate());
    EXPECT_EQ(Measure(*poController), std::vector<std::string>{".B1"});
    EXPECT_EQ(StringC(0, STW::ulTOK_MACHINE_REFLECTOR), TPI::MeasConfigC().GetReflector().strName) << "after the shot";
    poController->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    TPI::MeasConfigC oAfter;
    ASSERT_TRUE(oAfter.Get());
    EXPECT_EQ("Vorta 360 Prism", oAfter.GetReflector().strName.ToUtf8());
    EXPECT_EQ(1.5F, oAfter.GetReflectorHeight());
    const std::vector<TPI::MeasConfigC::ReflectorS>& vKnown = oAfter.GetReflectors();
    EXPECT_TRUE(std::any_of(vKnown.begin(), vKnown.end(),
                            [](const TPI::MeasConfigC::ReflectorS& o) { return o.strName.ToUtf8() == "Pole prism"; }));
    EXPECT_TRUE(OwnAssertions().empty());
}
} // namespace

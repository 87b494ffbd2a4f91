// The machine system's commands against the running application 10142, the machine
// system on RS232 before the start: every command answered once, by state and by the
// ranges of its values; the instrument's settings set and read back.
#include "FFX_TPS_MainTrackController.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/StandardDialogC.h"
#include "MachineSystemFixture.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SensorC.h"

#include <array>
#include <cctype>
#include <cmath>
#include <limits>

namespace
{
TEST_F(MachineSystemTest, TheApplicationAnnouncesItselfOnceTheMachineSystemSpoke)
{
    // The startup event found no port before the machine system's first frame.
    EXPECT_EQ(Answer("TPS_C_GetApplStatus"), "TPS_D_ApplStatus 3");
    EXPECT_EQ(Answer("TPS_C_StartApplication"), "TPS_E_ApplAlreadyRunning");
    EXPECT_EQ(Answer("TPS_C_TurnTelescope", {"1", "1"}), "TPS_E_MessageUnknown");
    EXPECT_EQ(Answer("TPS_C_TransferHeight", {"1"}), "TPS_E_MessageUnknown");
    EXPECT_EQ(Answer("TPS_C_GetBatteryCapacity"), "TPS_E_CmdNotPossible");
    EXPECT_EQ(Answer("TPS_C_SetBeaconIntensity", {"2"}), "TPS_E_CmdNotPossible");
    EXPECT_EQ(Answer("TPS_C_GetSoftwareVersion"), "TPS_D_SoftwareVersion 16777216");
    EXPECT_EQ(Appl()->GetDataSource(), 1) << "the GNSS side registered by its peer byte";
}

// The start hands the instrument the machine system's reflector once, however often the
// application starts, with target lock and the configured reflector height of its kind.
TEST_F(MachineSystemTest, TheStartSetsTheMachineSystemsReflectorOnce)
{
    for (int nStart = 0; nStart < 2; ++nStart)
    {
        TPI::MeasConfigC oConfig;
        ASSERT_TRUE(oConfig.Get());
        const auto& vReflectors = oConfig.GetReflectors();
        const auto nMachine = std::count_if(vReflectors.begin(), vReflectors.end(),
                                            [](const TPI::MeasConfigC::ReflectorS& o) { return o.nType == 12; });
        EXPECT_EQ(nMachine, 1) << nStart;
        const auto itMachine = std::find_if(vReflectors.begin(), vReflectors.end(),
                                            [](const TPI::MeasConfigC::ReflectorS& o) { return o.nType == 12; });
        ASSERT_NE(itMachine, vReflectors.end());
        EXPECT_NEAR(itMachine->dAddConst, 0.0231, 1e-7);
        EXPECT_EQ(itMachine->strName, StringC(0, 7655));
        EXPECT_EQ(oConfig.GetATRMode(), TPI::MeasConfigC::AM_Lock);
        EXPECT_EQ(oConfig.GetReflectorHeight(), static_cast<float>(Appl()->GetTpsConfigModel()->GetReflectorHeight()));
        EXPECT_EQ(oConfig.GetReflectorHeightKind(), 3);
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().StartApplication(new FFX::TPS::TpsFusionfixApplC(), 10142);
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Each command in the states it accepts and in one it refuses.
TEST_F(MachineSystemTest, CommandsAnswerByTheApplicationState)
{
    EXPECT_EQ(Answer("TPS_C_StopTracking"), "TPS_E_StateFailure 3");
    EXPECT_EQ(Answer("TPS_C_SetBenchingHeight", {"100"}), "TPS_E_StateFailure 3");
    EXPECT_EQ(Answer("TPS_C_CalcResection", {"1", "1", "2", "-9999", "0.1", "1.5", "40"}), "TPS_E_StateFailure 3");
    EXPECT_EQ(Answer("TPS_C_SetSearchWindow", {"8", "0", "0", "0", "0"}), "TPS_E_ParameterInvalid");
    EXPECT_EQ(Answer("TPS_C_PositTelescopeAngles", {"-0.001", "1"}), "TPS_E_ParameterInvalid");
    EXPECT_EQ(Answer("TPS_C_SetSearchWindow", {"9", "1", "1.5", "0.5", "0.3"}), "TPS_A_Ok");
    Track();
    EXPECT_EQ(Answer("TPS_C_StartTracking", {"1"}), "TPS_E_StateFailure 5");
    EXPECT_FALSE(Appl()->GetTpsConfigModel()->GetAutoTracking()) << "a refused start changes nothing";
    EXPECT_EQ(Answer("TPS_C_PositTelescopeAngles", {"-0.001", "1"}), "TPS_E_StateFailure 5");
    EXPECT_EQ(Answer("TPS_C_PositTelescope", {"1040", "2010", "100"}), "TPS_E_StateFailure 5");
    EXPECT_EQ(RawAnswer(0x2140, Le64(std::nan(""))), "TPS_E_CmdFailed");
    Send("TPS_C_SetBenchingHeight", {"101.0"});
    EXPECT_EQ(WithoutTrackingData(GnssMachineOnPort::Answers(true)), (Strings{"TPS_A_Ok", "TPS_V_StationChanged 32"}));
    EXPECT_EQ(Answer("TPS_C_GetSetupResults"), "TPS_D_SetupResults 32");
    EXPECT_EQ(Answer("TPS_C_StopTracking"), "TPS_A_Ok");
    GUI::AppManagerC::Instance().AdvanceClock(200);
    EXPECT_EQ(Appl()->GetState(), 3);
    EXPECT_EQ(Answer("TPS_C_PositTelescopeAngles", {"6.283185307179586", "0"}), "TPS_A_Ok");
}

// Each command that looks at the state, in the states 0 (starting), 3, 5 and 6 (busy); no
// answer is asked where the command would act (each action has its own test).
TEST_F(MachineSystemTest, EachCommandAnswersByTheStateItFinds)
{
    constexpr const char* OK = "TPS_A_Ok";
    constexpr const char* FAILED = "TPS_E_CmdFailed";
    constexpr const char* INVALID = "TPS_E_ParameterInvalid";
    constexpr const char* ACTS = nullptr;
    const std::string SF = "TPS_E_StateFailure ";
    const long alStates[] = {0, 3, 6, 5};
    struct CaseS
    {
        const char* pszCommand;
        Strings vstrValues;
        // By the states in the order above, state failures as the state's digit.
        std::array<const char*, 4> apszAnswers;
    };
    const CaseS aCases[] = {
        {"TPS_C_TestLink", {}, {OK, OK, OK, OK}},
        {"TPS_C_GetApplStatus", {}, {"TPS_D_ApplStatus 0", "TPS_D_ApplStatus 3", "TPS_D_ApplStatus 6", "TPS_D_ApplStatus 5"}},
        {"TPS_C_StartApplication", {}, {"TPS_E_ApplAlreadyRunning", "TPS_E_ApplAlreadyRunning", "TPS_E_ApplAlreadyRunning",
                                        "TPS_E_ApplAlreadyRunning"}},
        {"TPS_C_StopApplication", {}, {FAILED, ACTS, FAILED, ACTS}},
        {"TPS_C_Shutdown", {}, {FAILED, ACTS, FAILED, ACTS}},
        {"TPS_C_StartTracking", {"0"}, {"0", ACTS, "6", "5"}},
        {"TPS_C_StopTracking", {}, {"0", "3", "6", ACTS}},
        {"TPS_C_SetBenchingHeight", {"100"}, {"0", "3", "6", ACTS}},
        {"TPS_C_CalcResection", {"1", "1", "2", "-9999", "0.1", "1.5", "40"}, {"0", "3", "6", ACTS}},
        {"TPS_C_PositTelescope", {"1040", "2010", "100"}, {"0", ACTS, "6", "5"}},
        // Out of range: refused as such only where the state lets the command act.
        {"TPS_C_PositTelescopeAngles", {"-0.001", "1"}, {"0", INVALID, "6", "5"}},
        {"TPS_C_SearchPrism", {"8"}, {"0", ACTS, "6", ACTS}},
        {"TPS_C_SetSearchWindow", {"9", "1", "1.5", "0.5", "0.3"}, {"0", OK, "6", OK}},
        // The window's code is looked at before the state.
        {"TPS_C_SetSearchWindow", {"8", "1", "1.5", "0.5", "0.3"}, {INVALID, INVALID, INVALID, INVALID}},
        {"TPS_C_ClockSync", {"2.5"}, {"TPS_D_ClockSync 2.5", "TPS_D_ClockSync 2.5", "TPS_D_ClockSync 2.5",
                                      "TPS_D_ClockSync 2.5"}},
    };
    for (size_t nState = 0; nState < std::size(alStates); ++nState)
    {
        if (alStates[nState] == 5)
        {
            Appl()->SetState(3);
            Track();
        }
        else
        {
            Appl()->SetState(alStates[nState]);
        }
        for (const CaseS& oCase : aCases)
        {
            const char* pszAnswer = oCase.apszAnswers[nState];
            if (pszAnswer == ACTS)
            {
                continue;
            }
            const std::string strExpected = std::isdigit(static_cast<unsigned char>(pszAnswer[0])) ? SF + pszAnswer : pszAnswer;
            EXPECT_EQ(Answer(oCase.pszCommand, oCase.vstrValues), strExpected)
                << oCase.pszCommand << " in state " << alStates[nState];
        }
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The range of each checked value, finite only: a NaN is refused as out of range.
TEST_F(MachineSystemTest, ValuesOutsideTheirRangesAreRefused)
{
    const struct
    {
        const char* pszCommand;
        Strings vstrValues;
        const char* pszAnswer;
    } aCases[] = {
        {"TPS_C_SetReflectorHeight", {"10.0"}, "TPS_E_ParameterInvalid"},
        {"TPS_C_SetReflectorHeight", {"9.999"}, "TPS_A_Ok"},
        {"TPS_C_SetReflectorHeight", {"0"}, "TPS_A_Ok"},
        {"TPS_C_SetOperatingRange", {"250", "250"}, "TPS_E_ParameterInvalid"},
        {"TPS_C_SetOperatingRange", {"10", "1000"}, "TPS_E_ParameterInvalid"},
        {"TPS_C_SetOperatingRange", {"0", "999"}, "TPS_A_Ok"},
        {"TPS_C_SetAtmPpm", {"-100000"}, "TPS_A_Ok"},
        {"TPS_C_SetAtmPpm", {"100000"}, "TPS_E_ParameterInvalid"},
        {"TPS_C_SetGeoPpm", {"1", "0", "0", "-100000"}, "TPS_E_ParameterInvalid"},
        {"TPS_C_SetGeoPpm", {"0.5", "-9999999", "1000", "99999"}, "TPS_A_Ok"},
        {"TPS_C_SetRefractiveCorr", {"1", "6000000", "0.3"}, "TPS_A_Ok"},
        {"TPS_C_SetRefractiveCorr", {"1", "6000000", "0.31"}, "TPS_E_ParameterInvalid"},
        {"TPS_C_SetSearchStrategy", {"3"}, "TPS_E_ParameterInvalid"},
    };
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(Answer(oCase.pszCommand, oCase.vstrValues), oCase.pszAnswer) << oCase.pszCommand << " "
                                                                                << oCase.vstrValues.front();
    }
    // Not finite: a NaN passes "below 0 or from 10 on" unless it is refused as such.
    const double dNaN = std::nan("");
    const double dInf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RawAnswer(0x2130, Le64(dNaN)), "TPS_E_ParameterInvalid");
    EXPECT_EQ(RawAnswer(0x2170, Le64(-dInf)), "TPS_E_ParameterInvalid");
    EXPECT_EQ(RawAnswer(0x2172, Le64(dNaN) + Le64(0) + Le64(0) + Le64(0)), "TPS_E_ParameterInvalid");
    EXPECT_EQ(RawAnswer(0x2174, Byte(1) + Le64(dNaN) + Le64(0.1)), "TPS_E_ParameterInvalid");
    EXPECT_EQ(RawAnswer(0x2162, Le64(dNaN) + Le64(1.0)), "TPS_E_ParameterInvalid");
    EXPECT_EQ(Answer("TPS_C_GetReflectorHeight"), "TPS_D_ReflectorHeight 0");
    EXPECT_EQ(Answer("TPS_C_GetOperationRange"), "TPS_D_OperatingRange 0");
    EXPECT_EQ(Answer("TPS_C_GetAtmPpm"), "TPS_D_AtmPpm -100000");
    EXPECT_EQ(Answer("TPS_C_GetGeoPpm"), "TPS_D_GeoPpm 0.5");
    EXPECT_EQ(Answer("TPS_C_GetRefractiveCorr"), "TPS_D_RefractiveCorr 1");
}

TEST_F(MachineSystemTest, InstrumentSettingsComeBackAsSetAndFailuresAnswerCmdFailed)
{
    // The reflector height reaches the instrument with the kind of the machine system's,
    // whatever kind the instrument held meanwhile.
    TPI::MeasConfigC oHeld;
    ASSERT_TRUE(oHeld.Get());
    oHeld.SetReflectorHeightKind(0);
    ASSERT_TRUE(oHeld.Activate());
    EXPECT_EQ(Answer("TPS_C_SetReflectorHeight", {"1.5"}), "TPS_A_Ok");
    TPI::MeasConfigC oHeight;
    ASSERT_TRUE(oHeight.Get());
    EXPECT_EQ(oHeight.GetReflectorHeight(), 1.5F);
    EXPECT_EQ(oHeight.GetReflectorHeightKind(), 3);
    // The protocol's strategies 1 and 2 are the instrument's 2 and 1.
    EXPECT_EQ(Answer("TPS_C_SetSearchStrategy", {"1"}), "TPS_A_Ok");
    TPI::PrismSearchConfigC oSearch;
    ASSERT_TRUE(oSearch.Get());
    EXPECT_EQ(oSearch.GetStrategy(), 2);
    EXPECT_EQ(Answer("TPS_C_GetSearchStrategy"), "TPS_D_SearchStrategy 1");
    EXPECT_EQ(Answer("TPS_C_SetLowVisMode", {"1"}), "TPS_A_Ok");
    EXPECT_EQ(Answer("TPS_C_GetLowVisMode"), "TPS_D_LowVisMode 1");
    EXPECT_EQ(Answer("TPS_C_SetReflector", {"Vorta Mini Prism"}), "TPS_A_Ok");
    EXPECT_EQ(Answer("TPS_C_GetReflector"), "TPS_D_Reflector Vorta Mini Prism");
    // A name of no reflector is refused and the reflector stays.
    EXPECT_EQ(Answer("TPS_C_SetReflector", {"No such prism"}), "TPS_E_CmdFailed");
    EXPECT_EQ(Answer("TPS_C_GetReflector"), "TPS_D_Reflector Vorta Mini Prism");
    // The machine system's own reflector was added at the start, once.
    EXPECT_EQ(Answer("TPS_C_GetReflectorList"), "TPS_D_ReflectorList 6");
    EXPECT_EQ(Answer("TPS_C_GetAngles"), "TPS_D_Angles 0");
    EXPECT_EQ(Answer("TPS_C_ClockSync", {"12345.5"}), "TPS_D_ClockSync 12345.5");

    const char* const apszFailing[][2] = {{"TPS_C_SetSearchStrategy", "3"}, {"TPS_C_GetSearchStrategy", nullptr},
                                          {"TPS_C_GetReflectorList", nullptr}, {"TPS_C_SetReflector", "Vorta 360 Prism"},
                                          {"TPS_C_GetAtmPpm", nullptr},        {"TPS_C_GetSetupResults", nullptr},
                                          {"TPS_C_SetLowVisMode", "0"}};
    for (const auto& apsz : apszFailing)
    {
        TPI::SimulatedInstrumentC::Instance().FailNext(TPI::SimulatedInstrumentC::FAIL_Facade);
        EXPECT_EQ(Answer(apsz[0], apsz[1] != nullptr ? Strings{apsz[1]} : Strings{}), "TPS_E_CmdFailed") << apsz[0];
    }
    EXPECT_EQ(Answer("TPS_C_GetReflector"), "TPS_D_Reflector Vorta Mini Prism");
    EXPECT_TRUE(UTL::GetAssertionReports().empty());

    // A list longer than the answer holds is refused whole rather than sent cut.
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    for (int n = 0; n < 40; ++n)
    {
        oConfig.AddReflector({StringC(L"Prism number " + std::to_wstring(n)), TPI::MeasConfigC::REFL_Prism, 0.01});
    }
    ASSERT_TRUE(oConfig.Activate());
    EXPECT_EQ(Answer("TPS_C_GetReflectorList"), "TPS_E_CmdFailed");
}

// What the machine system sets while the prism is tracked stays the instrument's when
// tracking ends, as on a search for a lost prism; only the tracking modes are given back.
TEST_F(MachineSystemTest, SettingsMadeWhileTrackingOutlastIt)
{
    TPI::MeasConfigC oBefore;
    ASSERT_TRUE(oBefore.Get());
    Track();
    ASSERT_EQ(Answer("TPS_C_SetReflectorHeight", {"1.25"}), "TPS_A_Ok");
    ASSERT_EQ(Answer("TPS_C_SetReflector", {"Vorta Mini Prism"}), "TPS_A_Ok");
    ASSERT_EQ(Answer("TPS_C_SetLowVisMode", {"1"}), "TPS_A_Ok");
    ASSERT_EQ(Answer("TPS_C_StopTracking"), "TPS_A_Ok");
    GUI::AppManagerC::Instance().AdvanceClock(500);
    TPI::MeasConfigC oAfter;
    ASSERT_TRUE(oAfter.Get());
    EXPECT_EQ(oAfter.GetReflectorHeight(), 1.25F);
    EXPECT_EQ(oAfter.GetReflectorHeightKind(), 3);
    EXPECT_EQ(oAfter.GetReflector().strName, StringC(L"Vorta Mini Prism"));
    EXPECT_EQ(oAfter.GetLowVisMode(), 1);
    EXPECT_EQ(oAfter.GetEDMMode(), oBefore.GetEDMMode()) << "the tracking mode given back";
    EXPECT_EQ(oAfter.GetEDMKind(), oBefore.GetEDMKind());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// The telescope turned onto a point (the reflector height above it) or to angles: the
// acknowledgement at once, the end of the turn announced once it is there.
TEST_F(MachineSystemTest, PositioningsEndWithPositDone)
{
    ASSERT_EQ(Answer("TPS_C_SetReflectorHeight", {"2.0"}), "TPS_A_Ok");
    Send("TPS_C_PositTelescope", {"1040", "2010", "100"});
    GUI::AppManagerC::Instance().AdvanceClock(5000);
    EXPECT_EQ(GnssMachineOnPort::Answers(true), (Strings{"TPS_A_Ok", "TPS_V_PositDone"}));
    const double dHz = TPI::SimulatedInstrumentC::Instance().GetHz();
    EXPECT_NEAR(dHz, std::atan2(40.0, 10.0), 1e-6);
    EXPECT_NEAR(TPI::SimulatedInstrumentC::Instance().GetV(), std::atan2(std::hypot(40.0, 10.0), 0.4), 1e-6);
    EXPECT_EQ(Appl()->GetState(), 3);
    Send("TPS_C_PositTelescopeAngles", {"1.0", "1.5"});
    GUI::AppManagerC::Instance().AdvanceClock(5000);
    EXPECT_EQ(GnssMachineOnPort::Answers(true), (Strings{"TPS_A_Ok", "TPS_V_PositDone"}));
    EXPECT_NEAR(TPI::SimulatedInstrumentC::Instance().GetHz(), 1.0, 1e-9);
    // A point at the station itself gives no direction.
    EXPECT_EQ(Answer("TPS_C_PositTelescope", {"1000", "2000", "99.6"}), "TPS_E_CmdFailed");
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// A message box the framework shows goes to the machine system as it opens, but one of kind 4.
TEST_F(MachineSystemTest, MessageBoxesGoToTheMachineSystemButThoseOfKindFour)
{
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1)); });
    for (const auto& [lKind, lNumber] : {std::pair{4L, 7001L}, std::pair{1L, 7002L}})
    {
        GUI::MessageDialogC oBox(0);
        oBox.SetMessageId(lKind, lNumber);
        oBox.SetText(StringC(L"Kompensator"));
        oBox.SetButtons(2);
        oBox.Run();
    }
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
    GUI::AppManagerC::Instance().AdvanceClock(50);
    EXPECT_EQ(GnssMachineOnPort::Answers(true), (Strings{"TPS_V_InstrumentMessage 0"}));
}

// A framework line that cannot be made is left out with its assertion: the other lines
// keep their ids and the range line still shows the range.
TEST_F(MachineSystemTest, AMissingFrameworkLineLeavesTheOthersOnTheScreen)
{
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    constexpr unsigned short unV_LINE = 329;
    const ABL::ComboLineFactoryI* poFactory = poInfo->GetComboLineFactory(unV_LINE, ABL::AppSystemInfoC::FRAMEWORK_APPL);
    ASSERT_NE(poFactory, nullptr);
    ASSERT_TRUE(poInfo->RemoveComboLineFactory(unV_LINE, ABL::AppSystemInfoC::FRAMEWORK_APPL, poFactory));
    GUI::AppManagerC::Instance().DeleteApplications();
    UTL::ClearAssertionReports();
    GUI::AppManagerC::Instance().StartApplication(new FFX::TPS::TpsFusionfixApplC(), 10142);
    GUI::AppManagerC::Instance().DispatchEvents();
    poInfo->RegisterComboLineFactory(unV_LINE, ABL::AppSystemInfoC::FRAMEWORK_APPL, poFactory);
    ASSERT_NE(Appl(), nullptr);
    const auto* poDialog = dynamic_cast<const GUI::StandardDialogC*>(Appl()->GetMainTrackController()->GetDialog(0));
    ASSERT_NE(poDialog, nullptr);
    std::vector<long> vlIds;
    for (size_t n = 0; n < poDialog->GetCtrlCount(); ++n)
    {
        if (const long lId = poDialog->GetCtrlAt(n)->GetId(); lId > 0)
        {
            vlIds.push_back(lId);
        }
    }
    EXPECT_EQ(vlIds, (std::vector<long>{1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(UTL::GetAssertionReports().size(), 1U);
    EXPECT_EQ(Answer("TPS_C_SetOperatingRange", {"5", "300"}), "TPS_A_Ok");
    Appl()->GetMainTrackController()->GetDialog(0)->UpdateCtrls();
    const auto* poRange = dynamic_cast<const GUI::ComboLineCtrlC*>(poDialog->GetCtrl(7));
    ASSERT_NE(poRange, nullptr);
    EXPECT_EQ(poRange->GetStringInputCtrl()->GetString().ToUtf8(), "Range[5-300]");
}

TEST_F(MachineSystemTest, TheStationChangedEventOfTheGnssSideIsTakenAndNotAnswered)
{
    Send("GPS_V_StationChanged", {"8738"});
    EXPECT_TRUE(GnssMachineOnPort::Answers(true).empty());
    EXPECT_EQ(Appl()->GetStationChangeReason(), 0x2222);
    // An acknowledgement that answers nothing is dropped, one that answers is only logged.
    Send("0x1301");
    EXPECT_TRUE(GnssMachineOnPort::Answers(true).empty());
}

TEST_F(MachineSystemTest, TheStopIsAcknowledgedBeforeTheApplicationCloses)
{
    Send("TPS_C_StopApplication");
    GUI::AppManagerC::Instance().AdvanceClock(500);
    EXPECT_EQ(GnssMachineOnPort::Answers(true), (Strings{"TPS_A_Ok", "TPS_V_ApplicationShutdown"}));
    EXPECT_EQ(GUI::AppManagerC::Instance().GetApplication(10142), nullptr);
    EXPECT_EQ(3, GUI::AppManagerC::Instance().GetExitCode(10142).value_or(-1));
    EXPECT_FALSE(TPI::SimulatedInstrumentC::Instance().IsSubPixelOn());
}
} // namespace

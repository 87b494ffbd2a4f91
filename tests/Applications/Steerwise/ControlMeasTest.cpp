// The control measurement's and the slipform configuration's reflectors: the machine's
// all-round prism, measured to its centre, and the instrument's reflectors of before given
// back when the procedure is left, those defined meanwhile kept.
#include "GUI/BusyIndicatorC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/StandardDialogC.h"
#include "STW_ControlMeasController.h"
#include "STW_ControlMeasDlg.h"
#include "STW_ControlMeasResultDlg.h"
#include "STW_ControlMeasModel.h"
#include "STW_MachineConfigDlg.h"
#include "STW_MachineConfigModel.h"
#include "STW_MachineConfigResultDlg.h"
#include "STW_Util.h"
#include "SteerwiseFixture.h"

#include <algorithm>
#include <string>

namespace
{
using namespace SteerwiseTest;

class ControlMeasTest : public SteerwiseFixture
{
protected:
    // The control measurement opened from the tracking screen with its key switched on.
    STW::ControlMeasControllerC* Open()
    {
        Config().SetFncKeyContr(1);
        Controller().SetMeasFunctionKeys(TBL::MeasurementC::MS_Idle);
        Controller().DispatchFunctionKey(GUI::FKEY_F4);
        return dynamic_cast<STW::ControlMeasControllerC*>(Controller().GetController(MainTrackControllerC::CTL_ControlMeas));
    }
    // The instrument measures to the 360° prism with target aiming before the screen opens.
    static TPI::MeasConfigC MeasureBefore()
    {
        TPI::MeasConfigC oBefore;
        EXPECT_TRUE(oBefore.Get());
        EXPECT_TRUE(oBefore.SelectReflector(StringC(L"Vorta 360 Prism")));
        EXPECT_TRUE(oBefore.SetATRMode(TPI::MeasConfigC::AM_Aim));
        EXPECT_TRUE(oBefore.Activate());
        return oBefore;
    }
};

bool Knows(const char* pszName)
{
    const std::vector<TPI::MeasConfigC::ReflectorS>& vReflectors = TPI::MeasConfigC::GetReflectorDefs();
    return std::any_of(vReflectors.begin(), vReflectors.end(),
                       [pszName](const TPI::MeasConfigC::ReflectorS& o) { return o.strName.ToUtf8() == pszName; });
}

// The measuring pages keep the result's F4 off and the results keep the measuring F1 off:
// each such slot is defined without a caption and not offered, so it shows empty.
TEST_F(ControlMeasTest, EachPageKeepsTheOtherPagesKeyOffAsAnEmptySlot)
{
    // The models are counted references: the last dialog to go deletes them.
    auto* poControlModel = new STW::ControlMeasModelC();
    auto* poMachineModel = new STW::MachineConfigModelC();
    STW::ControlMeasDlgC oControl(poControlModel);
    STW::ControlMeasResultDlgC oControlResult(poControlModel);
    STW::MachineConfigDlgC oMachine(poMachineModel);
    STW::MachineConfigResultDlgC oMachineResult(poMachineModel);
    const std::vector<std::pair<GUI::StandardDialogC*, unsigned short>> vCases = {
        {&oControl, GUI::FKEY_F4}, {&oControlResult, GUI::FKEY_F1}, {&oMachine, GUI::FKEY_F4}, {&oMachineResult, GUI::FKEY_F1}};
    for (size_t n = 0; n < vCases.size(); ++n)
    {
        SCOPED_TRACE(n);
        GUI::FKeyDef oKey;
        ASSERT_TRUE(vCases[n].first->GetFunctionKey(vCases[n].second, oKey));
        EXPECT_TRUE(oKey.strLable.IsEmpty());
        EXPECT_FALSE(oKey.bEnabled);
    }
    EXPECT_TRUE(OwnAssertions().empty());
}

// The control measurement measures to the machine's prism the application brought, with
// target lock and no reflector height; left, the instrument has its reflector and target
// aiming of before again and keeps a reflector defined meanwhile.
TEST_F(ControlMeasTest, TheControlPointsAreMeasuredToTheMachinesPrism)
{
    const TPI::MeasConfigC oBefore = MeasureBefore();
    STW::ControlMeasControllerC* poControl = Open();
    ASSERT_NE(poControl, nullptr);
    ASSERT_TRUE(poControl->IsActive());
    TPI::MeasConfigC oDuring;
    ASSERT_TRUE(oDuring.Get());
    EXPECT_EQ(StringC(0, STW::ulTOK_MACHINE_REFLECTOR), oDuring.GetReflector().strName);
    EXPECT_EQ(TPI::MeasConfigC::REFL_Machine, oDuring.GetReflector().nType);
    EXPECT_NEAR(0.0281, oDuring.GetReflector().dAddConst, 1e-6);
    EXPECT_EQ(0.0F, oDuring.GetReflectorHeight());
    EXPECT_EQ(3, oDuring.GetReflectorHeightKind());
    EXPECT_EQ(TPI::MeasConfigC::AM_Lock, oDuring.GetATRMode());
    ASSERT_TRUE(oDuring.AddReflector({StringC(L"Pole prism"), TPI::MeasConfigC::REFL_Prism, 0.01}));
    ASSERT_TRUE(oDuring.Activate());
    poControl->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    TPI::MeasConfigC oAfter;
    ASSERT_TRUE(oAfter.Get());
    EXPECT_EQ("Vorta 360 Prism", oAfter.GetReflector().strName.ToUtf8());
    EXPECT_EQ(TPI::MeasConfigC::AM_Aim, oAfter.GetATRMode());
    EXPECT_TRUE(Knows("Pole prism"));
    EXPECT_TRUE(Knows(StringC(0, STW::ulTOK_MACHINE_REFLECTOR).ToUtf8().c_str()));
    EXPECT_TRUE(OwnAssertions().empty());
}

// Left while its shot is still open (a distance came without its distance), the control
// measurement gives the instrument its settings of before it was opened, also once the
// framework has deleted it.
TEST_F(ControlMeasTest, LeftWithItsShotOpenTheSettingsOfBeforeStay)
{
    const TPI::MeasConfigC oBefore = MeasureBefore();
    STW::ControlMeasControllerC* poControl = Open();
    ASSERT_NE(poControl, nullptr);
    TPI::SimulatedInstrumentC::Instance().FailNext(TPI::SimulatedInstrumentC::FAIL_Distance);
    poControl->DispatchFunctionKey(GUI::FKEY_F1);
    Wait(3000);
    ASSERT_TRUE(poControl->IsOpen());
    EXPECT_TRUE(Sent().empty());
    poControl->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(nullptr, Controller().GetController(MainTrackControllerC::CTL_ControlMeas)) << "deleted";
    TPI::MeasConfigC oAfter;
    ASSERT_TRUE(oAfter.Get());
    EXPECT_EQ("Vorta 360 Prism", oAfter.GetReflector().strName.ToUtf8());
    EXPECT_EQ(TPI::MeasConfigC::AM_Aim, oAfter.GetATRMode());
    EXPECT_EQ(oBefore.GetEDMMode(), oAfter.GetEDMMode());
    EXPECT_FALSE(GUI::BusyIndicatorC::IsBusy());
    EXPECT_TRUE(OwnAssertions().empty());
}

// What the machine PC answers decides: its results show (its point text without the first
// character, "0" for one of fewer than two) and F4 goes on with the next point id; out of
// tolerance is told (6506) and the point id stays; no answer says so; no prism sends nothing.
TEST_F(ControlMeasTest, TheMachinePcsAnswerToAControlPoint)
{
    const struct
    {
        const char* pszCase;
        const char* pszReply;
        std::vector<std::string> vstrValues;
        bool bPrism;
        std::vector<std::string> vstrSent;
        const char* pszShownPoint;  // null: no result screen
        std::vector<long> vlBoxes;
        const char* pszNextId;
    } aCases[] = {
        {"results", "D_CtrlMeasResults", {"0.004", "-0.003", "C12", "1", "0.002", "0.001"}, true, {"C_CtrlMeas"}, "12", {}, "2"},
        {"one character", "D_CtrlMeasResults", {"0.004", "-0.003", "C", "1", "0.002", "0.001"}, true, {"C_CtrlMeas"}, "0", {},
         "2"},
        {"out of tolerance", "D_CtrlMeasOutOfTol", {"0.15"}, true, {"C_CtrlMeas"}, nullptr, {6506}, "1"},
        {"no answer", "NONE", {}, true, {"C_CtrlMeas"}, nullptr, {}, "1"},
        {"no prism", nullptr, {}, false, {}, nullptr, {}, "1"},
    };
    // The next point id is the next one free in the measurement job.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oData, m_oData.GetJobInfo(),
                                            ODM::DEV_LocalMemory);
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        STW::ControlMeasControllerC* poControl = Open();
        ASSERT_NE(poControl, nullptr);
        Sent();
        if (oCase.pszReply != nullptr)
        {
            std::string strError;
            ASSERT_TRUE(MachinePc::Instance().QueueAnswer("C_CtrlMeas", oCase.pszReply, oCase.vstrValues, strError))
                << strError;
        }
        if (!oCase.bPrism)
        {
            TPI::SimulatedInstrumentC::Instance().BlockSight(Now(), 5000);
        }
        const bool bNoAnswer = oCase.pszReply != nullptr && std::string(oCase.pszReply) == "NONE";
        // Not answered: the surveyor does not send again.
        m_unAnswer = bNoAnswer ? GUI::FKEY_F1 : GUI::FKEY_F4;
        m_vlBoxes.clear();
        poControl->DispatchFunctionKey(GUI::FKEY_F1);
        Wait(5000);
        EXPECT_EQ(oCase.vstrSent, Sent());
        if (!bNoAnswer)
        {
            EXPECT_EQ(oCase.vlBoxes, m_vlBoxes);
        }
        EXPECT_FALSE(GUI::BusyIndicatorC::IsBusy());
        GUI::ControllerC* poResult = poControl->GetController(STW::ControlMeasControllerC::CTL_ControlMeasResult);
        ASSERT_NE(poResult, nullptr);
        EXPECT_EQ(oCase.pszShownPoint != nullptr, poResult->IsActive());
        if (oCase.pszShownPoint != nullptr)
        {
            auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poResult->GetActiveDialog());
            ASSERT_NE(poDialog, nullptr);
            auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(3));
            ASSERT_NE(poLine, nullptr);
            EXPECT_EQ(oCase.pszShownPoint, poLine->GetShownText().ToUtf8());
            poResult->DispatchFunctionKey(GUI::FKEY_F4);
            GUI::AppManagerC::Instance().DispatchEvents();
        }
        if (bNoAnswer)
        {
            EXPECT_EQ(StringC(10140, 66), GUI::GetInfoMessage());
        }
        EXPECT_EQ(oCase.pszNextId, poControl->GetControlMeasModel()->GetPointId().ToUtf8());
        poControl->Close(GUI::EC_KEY_ESC);
        GUI::AppManagerC::Instance().DispatchEvents();
        TPI::SimulatedInstrumentC::Instance().BlockSight(Now(), 0);
    }
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
    EXPECT_TRUE(OwnAssertions().empty());
}

// The reflector line shows the instrument's reflector whenever the screen is drawn; the
// surveyor's choice is the instrument's at once and stays shown at the drawing after it; a
// reflector defined since is offered.
TEST_F(ControlMeasTest, TheReflectorLineFollowsTheInstrumentAndTheSurveyor)
{
    STW::ControlMeasControllerC* poControl = Open();
    ASSERT_NE(poControl, nullptr);
    auto* poDialog = dynamic_cast<GUI::StandardDialogC*>(poControl->GetActiveDialog());
    ASSERT_NE(poDialog, nullptr);
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(322));
    ASSERT_NE(poLine, nullptr);
    GUI::ComboBoxDynCtrlC* poBox = poLine->GetComboBoxInputCtrl();
    const auto fnShown = [poBox]() { return poBox->GetSelectedText().ToUtf8(); };
    const auto fnDrawn = []() { GUI::AppManagerC::Instance().UpdateViews(); };
    fnDrawn();
    EXPECT_EQ(StringC(0, STW::ulTOK_MACHINE_REFLECTOR).ToUtf8(), fnShown());
    // The surveyor chooses the mini prism: the instrument measures to it.
    short nMini = GUI::ComboBoxDynCtrlC::NO_ENTRY;
    for (size_t n = 0; n < poBox->GetItemCount(); ++n)
    {
        if (poBox->GetEntryText(n).ToUtf8() == "Vorta Mini Prism")
        {
            nMini = poBox->GetItemId(n);
        }
    }
    ASSERT_TRUE(poLine->OnSelect(nMini));
    EXPECT_TRUE(poBox->IsUserModified());
    EXPECT_EQ("Vorta Mini Prism", TPI::MeasConfigC().GetReflector().strName.ToUtf8());
    fnDrawn();
    EXPECT_FALSE(poBox->IsUserModified());
    EXPECT_EQ("Vorta Mini Prism", fnShown());
    // Changed on the instrument and a reflector defined: the next drawing shows both.
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    ASSERT_TRUE(oConfig.AddReflector({StringC(L"Pole prism"), TPI::MeasConfigC::REFL_Prism, 0.01}));
    ASSERT_TRUE(oConfig.SelectReflector(StringC(L"Pole prism")));
    ASSERT_TRUE(oConfig.Activate());
    fnDrawn();
    EXPECT_EQ("Pole prism", fnShown());
    poControl->Close(GUI::EC_KEY_ESC);
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_TRUE(OwnAssertions().empty());
}

// The machine's prism is the one the application brought, else the one of its kind the
// instrument knew; an instrument without one leaves the reflector as it was.
TEST_F(ControlMeasTest, TheMachinesPrismIsFoundByNameElseByItsKind)
{
    const TPI::MeasConfigC::ReflectorS oBrought{StringC(0, STW::ulTOK_MACHINE_REFLECTOR), TPI::MeasConfigC::REFL_Machine,
                                                0.0281};
    const TPI::MeasConfigC::ReflectorS oOwn{StringC(L"Own machine prism"), TPI::MeasConfigC::REFL_Machine, 0.02};
    const TPI::MeasConfigC::ReflectorS oRound{StringC(L"Vorta Round Prism"), TPI::MeasConfigC::REFL_Prism, 0.0};
    const struct
    {
        const char* pszCase;
        std::vector<TPI::MeasConfigC::ReflectorS> vReflectors;
        bool bFound;
        const char* pszChosen;
    } aCases[] = {
        {"brought and own", {oRound, oOwn, oBrought}, true, "brought"},
        {"own only", {oRound, oOwn}, true, "Own machine prism"},
        {"none", {oRound}, false, "Vorta Round Prism"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        TPI::MeasConfigC oConfig;
        oConfig.SetReflectors(oCase.vReflectors);
        ASSERT_TRUE(oConfig.SetReflector(oRound));
        EXPECT_EQ(oCase.bFound, STW::SelectMachineReflector(oConfig));
        const std::string strChosen = std::string(oCase.pszChosen) == "brought" ? oBrought.strName.ToUtf8() : oCase.pszChosen;
        EXPECT_EQ(strChosen, oConfig.GetReflector().strName.ToUtf8());
    }
}
} // namespace

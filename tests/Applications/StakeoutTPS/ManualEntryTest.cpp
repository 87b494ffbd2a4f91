// A point to stake entered by hand: what F1 checks first, the position it computes from
// the station with and without a height, the values offered again, and no position
// without a station set up.
#include "ABL/IdGeneratorC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_ManualEntryController.h"
#include "STO_TPS_ManualEntryDialog.h"
#include "STO_TPS_StakeoutModel.h"
#include "StakeoutTestSupport.h"
#include "TBL/MeasurementC.h"
#include "TPI/InstrumentSetupC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace StakeoutTest
{
namespace
{
using Dialog = STO::TPS::ManualEntryDialogC;
using STO::TPS::ManualEntryControllerC;

class ManualEntryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Dialog::Remembered() = {};
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, 3), 1.5F, 0.0, StringC(L"S1"));
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.emplace_back(oBox.GetMessageNumber(), oBox.GetText());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        GUI::ClearInfoMessage();
        m_oModel->SetPointId(StringC(L"M1"));
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        TPI::InstrumentSetupC::ClearCurrent();
        Dialog::Remembered() = {};
    }
    std::unique_ptr<ManualEntryControllerC> Open()
    {
        auto poController = std::make_unique<ManualEntryControllerC>(m_oModel.Get());
        GetDialog(*poController)->UpdateCtrls();
        return poController;
    }
    static Dialog* GetDialog(const ManualEntryControllerC& oController)
    {
        return dynamic_cast<Dialog*>(oController.GetDialog(ManualEntryControllerC::DLG_Entry));
    }
    static GUI::ComboLineNumberInputC* Value(const ManualEntryControllerC& oController, long lId)
    {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetDialog(oController)->GetCtrl(lId));
        return dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    }

    HeldC<STO::TPS::TpsConfigModelC> m_oConfig{new STO::TPS::TpsConfigModelC()};
    HeldC<STO::TPS::TpsStakeoutModelC> m_oModel{new STO::TPS::TpsStakeoutModelC(m_oConfig.Get())};
    std::vector<std::pair<long, StringC>> m_vecMessages;
};

// The first missing entry is named (point id, then bearing, then distance) and takes the
// focus; the height may stay empty.
TEST_F(ManualEntryTest, F1NamesTheFirstMissingEntry)
{
    struct CaseS
    {
        const wchar_t* pszId;
        std::optional<double> oDirection;
        std::optional<double> oDistance;
        unsigned long ulNamed;
        long lFocus;
    };
    const CaseS aCases[] = {{L"", std::nullopt, std::nullopt, 85, Dialog::LINE_PointId},
                            {L"M1", std::nullopt, 10.0, 86, Dialog::LINE_Direction},
                            {L"M1", 1.0, std::nullopt, 87, Dialog::LINE_Distance}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.ulNamed);
        m_vecMessages.clear();
        m_oModel->SetPointId(StringC(oCase.pszId));
        Dialog::Remembered() = {oCase.oDirection, oCase.oDistance, std::nullopt};
        std::unique_ptr<ManualEntryControllerC> poController = Open();
        poController->OnF1Pressed();
        ASSERT_EQ(1u, m_vecMessages.size());
        EXPECT_EQ(66, m_vecMessages[0].first);
        EXPECT_NE(std::wstring::npos, m_vecMessages[0].second.Std().find(StringC(10005, oCase.ulNamed).Std()));
        EXPECT_EQ(oCase.lFocus, GetDialog(*poController)->GetFocusCtrl()->GetId());
        EXPECT_FALSE(m_oModel->GetDesignPos().HasPlan()) << "nothing set";
    }
}

// Bearing 50 gon (a quarter of pi) and 10 m from the station at (1000, 2000, 100); with a
// height the point has it, without one it is a plan position.
TEST_F(ManualEntryTest, ThePointLiesAtTheBearingAndDistanceFromTheStation)
{
    struct CaseS
    {
        std::optional<double> oHeight;
        short nDimension;
    };
    for (const CaseS& oCase : {CaseS{98.5, 3}, CaseS{100.0, 3}, CaseS{std::nullopt, 2}})
    {
        SCOPED_TRACE(oCase.nDimension);
        Dialog::Remembered() = {std::numbers::pi / 4.0, 10.0, oCase.oHeight};
        std::unique_ptr<ManualEntryControllerC> poController = Open();
        poController->OnF1Pressed();
        EXPECT_TRUE(m_vecMessages.empty());
        const SensorData::PositionC& oDesign = m_oModel->GetDesignPos();
        EXPECT_NEAR(1000.0 + 10.0 * std::sqrt(0.5), oDesign.GetEast(), 1e-9) << "east of north-east";
        EXPECT_NEAR(2000.0 + 10.0 * std::sqrt(0.5), oDesign.GetNorth(), 1e-9);
        EXPECT_EQ(oCase.nDimension, oDesign.GetDimension());
        if (oCase.oHeight)
        {
            EXPECT_EQ(*oCase.oHeight, oDesign.GetHeight());
        }
        m_oModel->SetDesignPos(SensorData::PositionC());
    }
}

// Values confirmed with F1 are offered by the next entry, also of another controller;
// values typed and left with back are not.
TEST_F(ManualEntryTest, ConfirmedValuesAreOfferedAgain)
{
    {
        std::unique_ptr<ManualEntryControllerC> poController = Open();
        ASSERT_TRUE(Value(*poController, Dialog::LINE_Direction)->IsEmpty());
        Value(*poController, Dialog::LINE_Direction)->SetValue(1.0);
        Value(*poController, Dialog::LINE_Distance)->SetValue(20.0);
        poController->OnF1Pressed();
    }
    {
        std::unique_ptr<ManualEntryControllerC> poController = Open();
        EXPECT_EQ(1.0, Value(*poController, Dialog::LINE_Direction)->GetValue());
        EXPECT_EQ(20.0, Value(*poController, Dialog::LINE_Distance)->GetValue());
        EXPECT_TRUE(Value(*poController, Dialog::LINE_Height)->IsEmpty());
        Value(*poController, Dialog::LINE_Distance)->SetValue(30.0);
    }
    std::unique_ptr<ManualEntryControllerC> poController = Open();
    EXPECT_EQ(20.0, Value(*poController, Dialog::LINE_Distance)->GetValue());
}

// Without a station set up nothing is computed from an undefined station: the entry says
// so and stays open, the design position as it was.
TEST_F(ManualEntryTest, WithoutAStationSetUpNoPointIsComputed)
{
    TPI::InstrumentSetupC::ClearCurrent();
    Dialog::Remembered() = {1.0, 10.0, 5.0};
    const SensorData::PositionC oBefore(5.0, 6.0, 7.0, 3, 3);
    m_oModel->SetDesignPos(oBefore);
    std::unique_ptr<ManualEntryControllerC> poController = Open();
    EXPECT_FALSE(poController->ComputeManualPoint());
    EXPECT_EQ(StringC(0, TBL::MeasurementC::TXT_NoSetup), GUI::GetInfoMessage());
    EXPECT_EQ(5.0, m_oModel->GetDesignPos().GetEast());
    EXPECT_TRUE(Dialog::Remembered().oHeight.has_value());
}

// SHIFT F5 names the other sequence of point ids and goes over to it, and back; before the
// entry has its generator the key changes nothing.
TEST_F(ManualEntryTest, ShiftF5SwitchesTheSequenceOfPointIds)
{
    using ABL::IdGeneratorC;
    const auto Caption = [](const ManualEntryControllerC& oController) {
        GUI::FKeyDef oKey;
        EXPECT_TRUE(oController.GetFunctionKey(GUI::FKEY_SHIFT_F5, oKey));
        return oKey.strLable;
    };
    std::unique_ptr<ManualEntryControllerC> poController = Open();
    ASSERT_EQ(IdGeneratorC::IDMODE_Running, m_oModel->GetIdMode());
    EXPECT_EQ(IdGeneratorC::IdModeKeyCaption(IdGeneratorC::IDMODE_Running), Caption(*poController));
    poController->OnShiftF5Pressed();
    EXPECT_EQ(IdGeneratorC::IDMODE_Running, m_oModel->GetIdMode()) << "no generator yet";

    poController->Setup();
    poController->OnShiftF5Pressed();
    EXPECT_EQ(IdGeneratorC::IDMODE_Individual, m_oModel->GetIdMode());
    EXPECT_EQ(IdGeneratorC::IdModeKeyCaption(IdGeneratorC::IDMODE_Individual), Caption(*poController));
    EXPECT_NE(IdGeneratorC::IdModeKeyCaption(IdGeneratorC::IDMODE_Running), Caption(*poController));
    poController->OnShiftF5Pressed();
    EXPECT_EQ(IdGeneratorC::IDMODE_Running, m_oModel->GetIdMode());
    EXPECT_EQ(IdGeneratorC::IdModeKeyCaption(IdGeneratorC::IDMODE_Running), Caption(*poController));
}
} // namespace
} // namespace StakeoutTest

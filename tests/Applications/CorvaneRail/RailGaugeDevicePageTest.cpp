// The Gauge device page of the rail configuration: its place among the pages, the device
// choice and the prism's place on the device, their changes and change flags, and F4 for
// the inclinometer of the K700-FIX, which a build without the device connectors cannot
// adjust.
#include "RailFixture.h"

#include "CVL_BaseRuleConnector.h"
#include "CVL_RailConfigController.h"
#include "CVL_RulesConnector.h"
#include "CVL_TrackteloConector.h"
#include "GUI/AppBaseC.h"
#include "CVL_RailConfigGaugeDeviceDialog.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/InfoMessage.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

using namespace RailTest;
using RM = CVL::RailConfigModelC;

namespace
{
class RailGaugeDevicePageTest : public RailFixture
{
protected:
    // The controller is set up only after the base class has the configuration and data folder
    // ready. The change flags are cleared last, so a test sees just the flags its own steps raise.
    void SetUp() override
    {
        RailFixture::SetUp();
        m_oController.Setup();
        // The second argument is the mask of flags to touch and the first their new values: all
        // bits touched, none set.
        ConfigModel()->UpdateChangeFlags(0, ~0UL);
    }
    void TearDown() override
    {
        // The configuration model lives on after the test, so a device or prism place set here
        // would be the next test's starting point.
        ConfigModel()->SetDefaults();
        ConfigModel()->UpdateChangeFlags(0, ~0UL);
        GUI::ClearInfoMessage();
        RailFixture::TearDown();
    }

    // Gives null for an id that is not on the dialog or is no combo line. The tests use the result
    // unchecked, so they ask only for lines the page has.
    GUI::ComboLineCtrlC* Line(long lId) const
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(m_oController.GetTabbedDialog()->FindCtrl(lId));
    }
    // Finds a page by its dialog number and returns its index from 0, or -1 if no page has that
    // number.
    short PageOf(long lDialogNumber) const
    {
        GUI::TabbedDialogC* poTabs = m_oController.GetTabbedDialog();
        for (short n = 0; n < poTabs->GetPageCount(); ++n)
        {
            if (poTabs->GetPage(n)->GetDialogNumber() == lDialogNumber)
            {
                return n;
            }
        }
        return -1;
    }
    // Does what a surveyor's choice does in two steps: the entry is selected in the box, then the
    // controller is told, which carries it into the model. An id the list does not have fails the
    // assertion, and the controller hears nothing.
    void ChooseDevice(short nDevice)
    {
        ASSERT_TRUE(Line(RM::MI_nGaugeDeviceModel)->GetComboBoxInputCtrl()->SetSelectedId(nDevice));
        m_oController.OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, RM::MI_nGaugeDeviceModel);
    }
    // Returns the key's label, or "(none)" if the controller offers no F4, so one comparison
    // covers both whether the key is there and what it says.
    std::string F4() const
    {
        GUI::FKeyDef oKey;
        return m_oController.GetFunctionKey(GUI::FKEY_F4, oKey) ? oKey.strLable.ToUtf8() : std::string("(none)");
    }

    // Constructed with the fixture, before SetUp has run, which is why its dialog is built by the
    // separate Setup call.
    CVL::RailConfigControllerC m_oController;
};

TEST_F(RailGaugeDevicePageTest, TheDevicePageFollowsTheRailDesignPage)
{
    GUI::TabbedDialogC* poTabs = m_oController.GetTabbedDialog();
    // Fatal, since page 3 is read below; further pages after it are allowed.
    ASSERT_GE(poTabs->GetPageCount(), 4);
    EXPECT_EQ(poTabs->GetPageTitle(2).ToUtf8(), "Rail Design");
    EXPECT_EQ(poTabs->GetPageTitle(3).ToUtf8(), "Gauge Device");
    EXPECT_EQ(PageOf(CVL::RailConfigGaugeDeviceDialogC::DLG_GaugeDevice), 3);
    const auto* poPage = dynamic_cast<const GUI::StandardDialogC*>(poTabs->GetPage(3));
    ASSERT_NE(poPage, nullptr);
    // Comparing the whole list pins the number of lines and their order too: device, offset,
    // height.
    std::vector<long> vlIds;
    for (size_t n = 0; n < poPage->GetCtrlCount(); ++n)
    {
        vlIds.push_back(poPage->GetCtrlAt(n)->GetId());
    }
    EXPECT_EQ(vlIds, (std::vector<long>{RM::MI_nGaugeDeviceModel, RM::MI_dGaugeReflectorOffset, RM::MI_dGaugeReflectorHeight}));

    const GUI::ComboBoxDynCtrlC* poDevices = Line(RM::MI_nGaugeDeviceModel)->GetComboBoxInputCtrl();
    EXPECT_EQ(Line(RM::MI_nGaugeDeviceModel)->GetLabel().ToUtf8(), "Track gauge device");
    // The ids are not list positions: Tracktelo is the fourth entry but has the id 11.
    // ChooseDevice and the model work with the id.
    std::vector<std::pair<short, std::string>> vEntries;
    for (size_t n = 0; n < poDevices->GetItemCount(); ++n)
    {
        vEntries.emplace_back(poDevices->GetItemId(n), poDevices->GetEntryText(n).ToUtf8());
    }
    EXPECT_EQ(vEntries, (std::vector<std::pair<short, std::string>>{
                            {0, "None"}, {1, "K700-FIX"}, {2, "RLM ABSOLUTE"}, {11, "Tracktelo"}, {12, "Tracktelo LR BT"}}));
    // Each limit holds to both sides of zero, so the height runs from -100 to 100 and the offset
    // from -10 to 10.
    const struct
    {
        long lId;
        const char* pszLabel;
        double dLimit;
    } aReflector[] = {{RM::MI_dGaugeReflectorHeight, "Prism height on the device", 100.0},
                      {RM::MI_dGaugeReflectorOffset, "Prism offset on the device", 10.0}};
    for (const auto& oCase : aReflector)
    {
        GUI::ComboLineCtrlC* poLine = Line(oCase.lId);
        EXPECT_EQ(poLine->GetLabel().ToUtf8(), oCase.pszLabel);
        EXPECT_DOUBLE_EQ(poLine->GetDistanceInputCtrl()->GetRangeMin(), -oCase.dLimit);
        EXPECT_DOUBLE_EQ(poLine->GetDistanceInputCtrl()->GetRangeMax(), oCase.dLimit);
        EXPECT_EQ(poLine->GetDistanceInputCtrl()->GetDecimals(), 4);
        // Without a device nothing shows or takes the prism's place.
        ChooseDevice(RM::GDM_None);
        // The states are read after this call, which brings them into line with the device just
        // chosen.
        m_oController.UpdateCtrlStates();
        EXPECT_TRUE(poLine->IsGreyedOut());
        EXPECT_EQ(poLine->GetCtrlState(), GUI::BaseCtrlC::CS_FocusUnable);
    }
    EXPECT_TRUE(Assertions().empty());
}

// A device chosen again changes nothing; the prism's height raises its flag, its offset
// none, and an emptied line stores an empty item.
TEST_F(RailGaugeDevicePageTest, EachDeviceSettingIsStoredWithItsFlag)
{
    ChooseDevice(RM::GDM_None);
    EXPECT_FALSE(m_oController.IsModified());
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), 0u);

    // The connector gets its values before the device is chosen, because the choice is what copies
    // them into the model.
    CVL::BaseRuleConnectorC& oTracktelo = *Config()->GetRulesConnector()->GetConnector(RM::GDM_Tracktelo);
    oTracktelo.SetReflectorOffset(KRT::ValueC(-0.1));
    oTracktelo.SetReflectorHeight(KRT::ValueC(0.5));
    ChooseDevice(RM::GDM_Tracktelo);
    short nDevice = 0;
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_nGaugeDeviceModel, nDevice));
    EXPECT_EQ(nDevice, RM::GDM_Tracktelo);
    EXPECT_TRUE(m_oController.IsModified());
    // The equality is exact: height and offset came into the model along with the device, yet
    // CF_GaugeReflectorHeight is not raised by that.
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), RM::CF_GaugeDeviceModel);
    // The new device brings the prism's place on it (the Tracktelo's kept one).
    EXPECT_TRUE(Assertions().empty());
    double dValue = 0.0;
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorHeight, dValue));
    EXPECT_DOUBLE_EQ(dValue, 0.5);
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorOffset, dValue));
    EXPECT_DOUBLE_EQ(dValue, -0.1);
    // Written past the controller and different from the connector's -0.1. Were the place fetched
    // again for the same device, the offset would be back at -0.1.
    ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, 0.3);
    ChooseDevice(RM::GDM_Tracktelo);
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorOffset, dValue));
    EXPECT_DOUBLE_EQ(dValue, 0.3) << "the same device again asks nothing";

    // Drops the flag of the device choice, so the checks below see only what each line raises
    // itself.
    ConfigModel()->UpdateChangeFlags(0, ~0UL);
    Line(RM::MI_dGaugeReflectorOffset)->GetDistanceInputCtrl()->SetEmpty();
    m_oController.OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ValueEntered, RM::MI_dGaugeReflectorOffset);
    EXPECT_TRUE(ConfigModel()->IsItemEmpty(RM::MI_dGaugeReflectorOffset));
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), 0u);
    Line(RM::MI_dGaugeReflectorHeight)->GetDistanceInputCtrl()->SetValue(0.1875);
    m_oController.OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ValueEntered, RM::MI_dGaugeReflectorHeight);
    double dHeight = 0.0;
    ASSERT_TRUE(ConfigModel()->GetItemVal(RM::MI_dGaugeReflectorHeight, dHeight));
    EXPECT_DOUBLE_EQ(dHeight, 0.1875);
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), RM::CF_GaugeReflectorHeight);
    Line(RM::MI_dGaugeReflectorHeight)->GetDistanceInputCtrl()->SetEmpty();
    m_oController.OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ValueEntered, RM::MI_dGaugeReflectorHeight);
    EXPECT_TRUE(ConfigModel()->IsItemEmpty(RM::MI_dGaugeReflectorHeight));
    // The wrong event for a line is no change.
    ConfigModel()->UpdateChangeFlags(0, ~0UL);
    // The item is empty at this point, so had the wrong event been accepted, the 0.2 would show in
    // it.
    Line(RM::MI_dGaugeReflectorHeight)->GetDistanceInputCtrl()->SetValue(0.2);
    m_oController.OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, RM::MI_dGaugeReflectorHeight);
    EXPECT_TRUE(ConfigModel()->IsItemEmpty(RM::MI_dGaugeReflectorHeight));
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), 0u);
}

// F4 is there on the Gauge device page while the K700-FIX is chosen, and nowhere else.
TEST_F(RailGaugeDevicePageTest, FourAdjustsTheInclinometerOfTheK700Only)
{
    GUI::TabbedDialogC* poTabs = m_oController.GetTabbedDialog();
    // Looked up by its dialog number, while the rail page has the fixed index that the first test
    // pins to the title "Rail Design".
    const short nGaugePage = PageOf(CVL::RailConfigGaugeDeviceDialogC::DLG_GaugeDevice);
    const short nRailPage = 2;
    ASSERT_TRUE(poTabs->SetActivePage(nRailPage));
    EXPECT_EQ(F4(), "(none)");
    ASSERT_TRUE(poTabs->SetActivePage(nGaugePage));
    EXPECT_EQ(F4(), "(none)") << "no device";
    ChooseDevice(RM::GDM_K700Fix);
    EXPECT_EQ(F4(), "INCL");
    ASSERT_TRUE(poTabs->SetActivePage(nRailPage));
    EXPECT_EQ(F4(), "(none)") << "another page";
    ASSERT_TRUE(poTabs->SetActivePage(nGaugePage));
    EXPECT_EQ(F4(), "INCL");
    // Clears the message first, so the text compared below can only come from this key press.
    GUI::ClearInfoMessage();
    m_oController.DispatchFunctionKey(GUI::FKEY_F4);
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(),
              "The inclinometer cannot be adjusted: the device's calibration file is missing or cannot be read.");
    ChooseDevice(RM::GDM_RlmAbsolute);
    EXPECT_EQ(F4(), "(none)") << "another device";
}

// The prism's place: the file's of the K700-FIX shown, the RLM's from its lines shown and
// not taken, the Tracktelo's shown and typed in.
TEST_F(RailGaugeDevicePageTest, ThePrismPlaceIsShownAndTakenAsTheDeviceAllows)
{
    // Shown and taken are checked apart, as neither follows from the other: device 1 is shown but
    // takes no input, while device 2 is greyed out and yet read-write.
    const struct
    {
        short nDevice;
        bool bShown;
        bool bTaken;
    } aCases[] = {{RM::GDM_None, false, false}, {1, true, false}, {2, false, true}, {11, true, true}, {12, true, true}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nDevice);
        ChooseDevice(oCase.nDevice);
        m_oController.UpdateCtrlStates();
        // Height and offset go together, so one row of the table serves both lines.
        for (const long lId : {RM::MI_dGaugeReflectorHeight, RM::MI_dGaugeReflectorOffset})
        {
            EXPECT_EQ(Line(lId)->IsGreyedOut(), !oCase.bShown);
            EXPECT_EQ(Line(lId)->GetCtrlState(),
                      oCase.bTaken ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
        }
    }
    EXPECT_TRUE(Assertions().empty());
}

// Leaving with changes gives the Tracktelo the prism's place typed in, kept for the next
// start; leaving back, or without a change, gives it nothing.
TEST_F(RailGaugeDevicePageTest, LeavingWithChangesHandsThePrismPlaceToTheDevice)
{
    CVL::BaseRuleConnectorC& oTracktelo = *Config()->GetRulesConnector()->GetConnector(RM::GDM_Tracktelo);
    oTracktelo.SetReflectorOffset(KRT::ValueC(-0.1));
    oTracktelo.SetReflectorHeight(KRT::ValueC(0.5));
    // The order of the rows counts: the first two must leave the connector at -0.1, and only the
    // last may write -0.12. Run earlier, it would spoil what the others expect.
    const struct
    {
        const char* pszName;
        long lExitCode;
        bool bModified;
        double dExpected;
    } aCases[] = {{"back", GUI::EC_KEY_ESC, true, -0.1}, {"no change", GUI::EC_KEY_CONT, false, -0.1},
                  {"continue with a change", GUI::EC_KEY_CONT, true, -0.12}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        ChooseDevice(RM::GDM_Tracktelo);
        // The model holds -0.12 in every round, so it differs from the connector even in the "no
        // change" case.
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_dGaugeReflectorOffset, -0.12));
        // Set by hand because choosing the device may have marked the controller already. What
        // decides the handover is this mark and the exit code, not a comparison of values.
        m_oController.SetModified(oCase.bModified);
        m_oController.OnControllerDeactivated(oCase.lExitCode);
        EXPECT_DOUBLE_EQ(oTracktelo.GetReflectorOffset().GetDbl(), oCase.dExpected);
    }
    // A second connector that shares no members with the first: the -0.12 it reports has to come
    // from what was stored. The height of 0.5 was never typed in; it came from the connector with
    // the device choice and is kept with the offset.
    CVL::TrackteloConectorC oNextStart(RM::GDM_Tracktelo);
    EXPECT_TRUE(oNextStart.LoadReflectorPosition());
    EXPECT_DOUBLE_EQ(oNextStart.GetReflectorOffset().GetDbl(), -0.12);
    EXPECT_DOUBLE_EQ(oNextStart.GetReflectorHeight().GetDbl(), 0.5);
    // The cast keeps the value a short, the type this item is read with above.
    ConfigModel()->SetItemVal(RM::MI_nGaugeDeviceModel, short(0));
}
} // namespace

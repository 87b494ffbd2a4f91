// The rail configuration model: its defaults, its archive (the road record, then the rail
// record with its marker) read under each version and marker, the reflector height mode
// on a GNSS system, and the change word with the modified mark.
#include "RailFixture.h"

#include "ABL/SystemStateC.h"
#include "CVL_BaseRuleConnector.h"
#include "CVL_RailConfigController.h"
#include "CVL_RulesConnector.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"

using namespace RailTest;
using RM = CVL::RailConfigModelC;

namespace
{
// The tests put a record into the archive and then construct a model, which loads itself in its
// constructor. Whatever a model is to see, be it archive, connectors or sensor, must therefore be
// in place before it is constructed.
class RailConfigModelTest : public RailFixture
{
protected:
    void TearDown() override
    {
        // The system state is a singleton that outlives the test, so the sensor a test may have
        // switched to GNSS is set back here.
        ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
        RailFixture::TearDown();
    }

    // The rail archive as the configuration pages store it, of a version and with a marker.
    static void WriteArchive(const RM& oModel, unsigned long ulVersion, unsigned long ulMarker, short nDevice = 5)
    {
        // Writes the rail fields by hand, so that a test can choose version, marker and device. A
        // failing ASSERT leaves just this helper and not the calling test, which goes on with an
        // archive that was not stored.
        ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, RM::CFG_SET_RailConfig, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(ulVersion);
        // The qualified name bypasses the rail override, so only the road part is written here and
        // the rail part follows field by field.
        ASSERT_TRUE(oModel.CV::RoadConfigModelC::WriteConfigData(oArchive));
        // The record carries no field names: the reader goes by position alone, so order and type
        // of these writes must match it. After the marker come superelevation base, gauge,
        // superelevation mode, height method, the two chainage switches, reflector height mode,
        // device, and the prism's height and offset.
        ASSERT_TRUE(oArchive.WriteULong(ulMarker));
        ASSERT_TRUE(oArchive.WriteDouble(1.51));
        ASSERT_TRUE(oArchive.WriteDouble(1.445));
        ASSERT_TRUE(oArchive.WriteShort(1));
        ASSERT_TRUE(oArchive.WriteShort(2));
        ASSERT_TRUE(oArchive.WriteBool(true));
        ASSERT_TRUE(oArchive.WriteBool(true));
        ASSERT_TRUE(oArchive.WriteShort(1));
        ASSERT_TRUE(oArchive.WriteShort(nDevice));
        ASSERT_TRUE(oArchive.WriteDouble(0.25));
        ASSERT_TRUE(oArchive.WriteDouble(0.06));
        ASSERT_TRUE(oArchive.Store());
    }

    static double Real(const RM& oModel, long lId)
    {
        // The start value is one no test expects, so a failed read also shows in the comparison.
        // In Bool below false can be the expected value, and there only the EXPECT on the return
        // value reveals a failed read.
        double d = -1.0;
        EXPECT_TRUE(oModel.GetItemVal(lId, d)) << lId;
        return d;
    }
    static short Short(const RM& oModel, long lId)
    {
        short n = -1;
        EXPECT_TRUE(oModel.GetItemVal(lId, n)) << lId;
        return n;
    }
    static bool Bool(const RM& oModel, long lId)
    {
        bool b = false;
        EXPECT_TRUE(oModel.GetItemVal(lId, b)) << lId;
        return b;
    }
    static void ExpectDefaults(const RM& oModel)
    {
        // Covers rail items only; a test that also cares about the road part checks that itself.
        EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dSuperElevationBase), 1.5);
        EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dNominalGauge), 1.435);
        EXPECT_EQ(Short(oModel, RM::MI_nCentreLineHeightMethod), RM::CH_CentreLineGeometry);
        EXPECT_FALSE(Bool(oModel, RM::MI_bDisableChainageCL));
        EXPECT_EQ(Short(oModel, RM::MI_nGaugeDeviceModel), RM::GDM_None);
        EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dGaugeReflectorOffset), 0.0);
    }
};

TEST_F(RailConfigModelTest, WithoutAnArchiveTheRailItemsHoldTheirDefaults)
{
    const RM oModel;
    ExpectDefaults(oModel);
    EXPECT_EQ(oModel.GetApplType(), ODM::DbApplicationC::AT_Rail);
    EXPECT_EQ(oModel.GetVersionNumber(), 7u);
    // Filling in the defaults does not count as a change.
    EXPECT_EQ(oModel.GetChangeFlags(), 0u);
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(RailConfigModelTest, TheStoredRailRecordIsReadBackWhenVersionAndMarkerAreRight)
{
    RM oWriter;
    // A road item, set away from its default of 200, shows that the road part in front of the rail
    // record is read as well.
    oWriter.SetItemVal(RM::MI_dWorkingCorridor, 55.0);
    WriteArchive(oWriter, 7, 12050);
    const RM oModel;
    EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dWorkingCorridor), 55.0);
    // The values written by WriteArchive differ from the defaults, 1.51 against 1.5 and 1.445
    // against 1.435, so a record that was rejected cannot pass for one that was read.
    EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dSuperElevationBase), 1.51);
    EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dNominalGauge), 1.445);
    EXPECT_EQ(Short(oModel, RM::MI_nSuperElevationMode), 1);
    EXPECT_EQ(Short(oModel, RM::MI_nCentreLineHeightMethod), 2);
    EXPECT_TRUE(Bool(oModel, RM::MI_bCalcDirectChainage));
    EXPECT_TRUE(Bool(oModel, RM::MI_bDisableChainageCL));
    EXPECT_EQ(Short(oModel, RM::MI_nReflectorHeightMode), 1);
    EXPECT_EQ(Short(oModel, RM::MI_nGaugeDeviceModel), 5);
    EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dGaugeReflectorHeight), 0.25);
    EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dGaugeReflectorOffset), 0.06);
    // A device model this version has no connector for keeps the stored prism place: the
    // surveyor is told, nothing is asserted.
    EXPECT_TRUE(Assertions().empty());
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(),
              "The prism's place on the track gauge device cannot be read: this version has no connection to the device.");

    // What the model writes it reads again.
    {
        ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, RM::CFG_SET_RailConfig, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(7);
        // Called unqualified, this writes both parts in the model's own format. It replaces the
        // handmade record, so oAgain below proves that writer and reader agree.
        ASSERT_TRUE(oModel.WriteConfigData(oArchive));
        ASSERT_TRUE(oArchive.Store());
    }
    const RM oAgain;
    EXPECT_EQ(Short(oAgain, RM::MI_nGaugeDeviceModel), 5);
    EXPECT_DOUBLE_EQ(Real(oAgain, RM::MI_dGaugeReflectorOffset), 0.06);
}

// At each load the prism's place comes from the connector of the stored device, empty
// where the device gives none (an RLM before its first line).
TEST_F(RailConfigModelTest, TheStoredDevicesPrismPlaceIsPulledFromItsConnector)
{
    CVL::RulesConnectorC& oOwner = *Config()->GetRulesConnector();
    // Device 2 stands for a connector without a prism place, device 11 for one with known values;
    // 1 and 12 keep what their connectors hold.
    oOwner.GetConnector(2)->SetReflectorOffset(KRT::ValueC());
    oOwner.GetConnector(2)->SetReflectorHeight(KRT::ValueC());
    oOwner.GetConnector(11)->SetReflectorOffset(KRT::ValueC(-0.125));
    oOwner.GetConnector(11)->SetReflectorHeight(KRT::ValueC(0.5));
    // A text left from earlier would fail the check at the end that loading gave no message.
    GUI::ClearInfoMessage();
    for (const short nDevice : {1, 2, 11, 12})
    {
        SCOPED_TRACE(nDevice);
        RM oWriter;
        // The record holds 0.25 and 0.06 for each device, yet device 11 must come out with 0.5 and
        // -0.125: the connector's values win over the stored ones.
        WriteArchive(oWriter, 7, 12050, nDevice);
        const RM oModel;
        CVL::BaseRuleConnectorC& oConnector = *oOwner.GetConnector(nDevice);
        const std::pair<long, KRT::ValueC> aExpected[] = {{RM::MI_dGaugeReflectorHeight, oConnector.GetReflectorHeight()},
                                                          {RM::MI_dGaugeReflectorOffset, oConnector.GetReflectorOffset()}};
        for (const auto& [lId, oValue] : aExpected)
        {
            // Empty in the model exactly when the connector's value is invalid; the number is
            // compared only where there is one.
            EXPECT_EQ(oModel.IsItemEmpty(lId), !oValue.IsValid()) << lId;
            if (oValue.IsValid())
            {
                EXPECT_DOUBLE_EQ(Real(oModel, lId), oValue.GetDbl());
            }
        }
        // Pins which of the four is empty. The loop above would also be content if all the
        // connectors gave nothing.
        EXPECT_EQ(nDevice == 2, oModel.IsItemEmpty(RM::MI_dGaugeReflectorOffset));
    }
    EXPECT_TRUE(Assertions().empty());
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
}

// An empty prism place is stored as the archive's empty value and read back empty, never
// as a valid 0.
TEST_F(RailConfigModelTest, AnEmptyPrismPlaceIsStoredAndReadBackEmpty)
{
    RM oWriter;
    // Device 5 has no connector, so loading keeps the stored place. With a connected device the
    // values would be pulled from there and the test would say nothing about the archive.
    ASSERT_TRUE(oWriter.SetItemVal(RM::MI_nGaugeDeviceModel, short(5)));
    ASSERT_TRUE(oWriter.SetItemEmpty(RM::MI_dGaugeReflectorHeight));
    ASSERT_TRUE(oWriter.SetItemEmpty(RM::MI_dGaugeReflectorOffset));
    {
        ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, RM::CFG_SET_RailConfig, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(7);
        ASSERT_TRUE(oWriter.WriteConfigData(oArchive));
        ASSERT_TRUE(oArchive.Store());
    }
    const RM oModel;
    EXPECT_TRUE(oModel.IsItemEmpty(RM::MI_dGaugeReflectorHeight));
    EXPECT_TRUE(oModel.IsItemEmpty(RM::MI_dGaugeReflectorOffset));
}

TEST_F(RailConfigModelTest, OnAGnssSystemTheReflectorHeightIsPlumb)
{
    RM oWriter;
    WriteArchive(oWriter, 7, 12050);
    // Switched after writing and before constructing the model, because the mode is decided while
    // the record is read.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    const RM oModel;
    EXPECT_EQ(Short(oModel, RM::MI_nReflectorHeightMode), RM::RH_Vertical);
    // The fields after it keep their places.
    EXPECT_EQ(Short(oModel, RM::MI_nGaugeDeviceModel), 5);
}

TEST_F(RailConfigModelTest, SettingAChangeFlagMarksTheModelClearingDoesNot)
{
    RM oModel;
    // Starts from a known mark, so that the one seen below can only come from UpdateChangeFlags.
    oModel.SetModified(false);
    // The first argument holds the bits to set, the second those to clear. Setting both flags
    // gives 0x440; clearing the chainage flag later leaves 0x400, the gauge device's bit.
    oModel.UpdateChangeFlags(RM::CF_DisableChainageCL | RM::CF_GaugeDeviceModel, 0);
    EXPECT_EQ(oModel.GetChangeFlags(), 0x440u);
    EXPECT_TRUE(oModel.IsModified());
    oModel.SetModified(false);
    oModel.UpdateChangeFlags(0, RM::CF_DisableChainageCL);
    EXPECT_EQ(oModel.GetChangeFlags(), 0x400u);
    EXPECT_FALSE(oModel.IsModified());
}
TEST_F(RailConfigModelTest, TheConfigurationPagesStoreTheRailRecordTheModelReads)
{
    // Both values differ from the defaults, 1.435 and false, so finding them in the new model
    // shows that they went through the archive.
    ConfigModel()->SetItemVal(RM::MI_dNominalGauge, 1.0);
    ConfigModel()->SetItemVal(RM::MI_bCalcDirectChainage, true);
    CVL::RailConfigControllerC oController;
    EXPECT_EQ(oController.GetModelId(), 22u);
    EXPECT_EQ(oController.GetConfigCode(), 300u);
    EXPECT_EQ(oController.GetTitle().ToUtf8(), "Rail Configuration Settings");
    {
        ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, RM::CFG_SET_RailConfig, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(7);
        ASSERT_TRUE(oController.StoreConfigData(0, &oArchive));
        ASSERT_TRUE(oArchive.Store());
    }
    // Set back before the new model is constructed: the values it shows can then come only from
    // the stored record and not from the live configuration.
    ConfigModel()->SetItemVal(RM::MI_dNominalGauge, 1.435);
    ConfigModel()->SetItemVal(RM::MI_bCalcDirectChainage, false);
    const RM oModel;
    EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dNominalGauge), 1.0);
    EXPECT_TRUE(Bool(oModel, RM::MI_bCalcDirectChainage));
}
// A rail setting changed on its page goes into the model and raises its change flag; the
// same value again changes nothing.
TEST_F(RailConfigModelTest, ARailLineChangedOnItsPageRaisesItsChangeFlag)
{
    CVL::RailConfigControllerC oController;
    // The dialog's controls are looked up after Setup, by the id of the model item each one edits.
    oController.Setup();
    auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(oController.GetTabbedDialog()->FindCtrl(RM::MI_bDisableChainageCL));
    auto* poGauge = dynamic_cast<GUI::ComboLineCtrlC*>(oController.GetTabbedDialog()->FindCtrl(RM::MI_dNominalGauge));
    ASSERT_TRUE(poBox && poGauge);
    // Clears every bit, so the flags compared below are those raised by this test.
    ConfigModel()->UpdateChangeFlags(0, ~0UL);
    poBox->SetChecked(true);
    // The test reports the event to the controller itself after changing the control; the model is
    // compared only after that call.
    oController.OnCtrlValueChanged(GUI::BaseCtrlC::EVT_Toggled, RM::MI_bDisableChainageCL);
    EXPECT_TRUE(Bool(*ConfigModel(), RM::MI_bDisableChainageCL));
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), RM::CF_DisableChainageCL);
    // Equal to the gauge the model already holds, so the flags must stay as they were; the 1.5
    // entered next is what adds the gauge flag.
    poGauge->GetDistanceInputCtrl()->SetValue(1.435);
    oController.OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ValueEntered, RM::MI_dNominalGauge);
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), RM::CF_DisableChainageCL);
    poGauge->GetDistanceInputCtrl()->SetValue(1.5);
    oController.OnCtrlValueChanged(GUI::BaseCtrlC::EVT_ValueEntered, RM::MI_dNominalGauge);
    EXPECT_DOUBLE_EQ(Real(*ConfigModel(), RM::MI_dNominalGauge), 1.5);
    EXPECT_EQ(ConfigModel()->GetChangeFlags(), RM::CF_DisableChainageCL | RM::CF_NominalGauge);
    ConfigModel()->SetItemVal(RM::MI_bDisableChainageCL, false);
    ConfigModel()->SetItemVal(RM::MI_dNominalGauge, 1.435);
    // Comes last, so that no flag is left over from the test or from putting the values back.
    ConfigModel()->UpdateChangeFlags(0, ~0UL);
}
TEST_F(RailConfigModelTest, ARecordCutShortInItsRoadPartGivesTheDefaultsOfBoth)
{
    {
        ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, RM::CFG_SET_RailConfig, ConfigSetArchiveC::MODE_Write);
        oArchive.SetVersionNumber(7);
        // The version is right but the record ends after a single short, so it is the missing data
        // that makes loading fail. The model must then fall back as a whole, road items included,
        // and report itself as not loaded.
        ASSERT_TRUE(oArchive.WriteShort(5));
        ASSERT_TRUE(oArchive.Store());
    }
    const RM oModel;
    ExpectDefaults(oModel);
    EXPECT_DOUBLE_EQ(Real(oModel, RM::MI_dWorkingCorridor), 200.0);
    EXPECT_FALSE(oModel.IsLoaded());
}
} // namespace

// The K700-FIX's inclinometer adjustment: readings taken only while a series runs, 15 a
// series, the new bias the mean of both brought back to raw readings, and the bias
// written into the calibration file only once confirmed and only whole.
#include "RailFixture.h"

#include "ABLPorts/SerialPortServiceC.h"
#include "CVL_InclinometerAdjustmentDlg.h"
#include "CVL_K700Config.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_RulesConnector.h"
#include "GUI/InfoMessage.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace RailTest;
using namespace CVL;
using Dlg = CVL::InclinometerAdjustmentDlgC;

namespace
{
// The file holds the bias in degrees, the dialog in radians.
constexpr double PI = 3.14159265358979323846;
const std::filesystem::path DATA = std::filesystem::path(FIELD_SOURCE_DIR) / "tests/Applications/CorvaneRail/data";

// The tests play the device themselves: Readings puts inclinations into the active model, and the
// dialog collects them between the F1 press that starts a series and the reading that closes it.
// The calibration file is a fresh copy for each test, so a test may rewrite, move or remove it.
class InclinometerAdjustmentTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(603));
        ASSERT_TRUE(CVL::K700ConfigC::GetFilePath(m_strPath));
        std::filesystem::create_directories(std::filesystem::path(m_strPath.ToUtf8()).parent_path());
        // Bias 0.5 degrees.
        std::filesystem::copy_file(DATA / "ConfigK700-tabs.XML", m_strPath.ToUtf8());
        // Attached only so that the port can be opened; the inclinations come from Readings.
        ABL::SerialPortServiceC::Instance().AttachDevice("RS232", {});
        ASSERT_TRUE(ConfigModel()->SetItemVal(CVL::RailConfigModelC::MI_nGaugeDeviceModel, short(1)));
    }
    void TearDown() override
    {
        Config()->GetRulesConnector()->Disconnect();
        ConfigModel()->SetItemVal(CVL::RailConfigModelC::MI_nGaugeDeviceModel, short(0));
        ABL::SerialPortServiceC::Instance().DetachDevice("RS232");
        RailFixture::TearDown();
    }
    // Each write counts as a reading, even when the value is the same as before, so a series can
    // be filled with one number.
    static void Readings(double dValue, size_t nCount)
    {
        auto& oModel = *dynamic_cast<RailSetoutModelC*>(Container()->GetActiveSetoutModel());
        for (size_t n = 0; n < nCount; ++n)
        {
            oModel.SetDoubleNotify(MVI_ActMeasInclination, KRT::ValueC(dValue));
        }
    }
    // Read as binary, so that a comparison also covers tabs and line ends.
    std::string FileText() const
    {
        std::ifstream oIn(m_strPath.ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }

    StringC m_strPath;
};

TEST_F(InclinometerAdjustmentTest, OnlyTheReadingsOfARunningSeriesCountFifteenASeries)
{
    Dlg oDialog;
    ASSERT_TRUE(oDialog.LoadBias());
    EXPECT_DOUBLE_EQ(oDialog.GetCurrentBias(), 0.5 * PI / 180.0);
    const double b = oDialog.GetCurrentBias();
    // No series runs yet: counted, these three would spoil the mean checked at the end.
    Readings(1.0, 3);
    oDialog.OnF1Pressed();
    EXPECT_TRUE(Config()->GetRulesConnector()->IsConnected());
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "Keep the device still on the track: its readings are being taken.");
    // The flags go 2, 7, 6, 15 through the two series: bit 1 is off while a series runs, 4 joins
    // when the first is complete and 8 when the second is.
    EXPECT_EQ(oDialog.GetFlags(), 2u);
    // Ten of 0.010 and five of 0.016, then the 16th closes the series.
    Readings(0.010, 10);
    Readings(0.016, 5);
    EXPECT_EQ(oDialog.GetFlags(), 2u);
    // The closing reading is not part of the series: 9.0 is missing from the mean below.
    Readings(9.0, 1);
    EXPECT_EQ(oDialog.GetFlags(), 7u);
    EXPECT_EQ(GUI::GetInfoMessage().ToUtf8(), "The series of readings is complete.");
    // Between two series readings are dropped as well.
    Readings(5.0, 20);
    oDialog.OnF1Pressed();
    EXPECT_EQ(oDialog.GetFlags(), 6u);
    oDialog.OnF1Pressed();
    EXPECT_EQ(oDialog.GetFlags(), 6u) << "F1 does nothing while a series runs";
    Readings(-0.004, 15);
    // Fifteen readings are in, but there is no result until the next one closes the series.
    EXPECT_TRUE(GMP::IsUndefined(oDialog.GetNewBias()));
    Readings(7.0, 1);
    EXPECT_EQ(oDialog.GetFlags(), 15u);
    // (0.10 + 0.08) / 15 = 0.012. The readings already have the old bias b taken off, so b is
    // added back to each mean: ((0.012 + b) + (-0.004 + b)) / 2 = 0.004 + b.
    const double m1 = (10 * 0.010 + 5 * 0.016) / 15.0;
    EXPECT_NEAR(oDialog.GetNewBias(), ((m1 + b) + (-0.004 + b)) * 0.5, 1e-15);
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(InclinometerAdjustmentTest, TheNewBiasIsWrittenOnlyWhenConfirmedAndOnlyWhole)
{
    Dlg oDialog;
    ASSERT_TRUE(oDialog.LoadBias());
    const std::string strOriginal = FileText();
    oDialog.OnF1Pressed();
    // Fifteen that count and one to close the series.
    Readings(0.002, 16);
    oDialog.OnF1Pressed();
    Readings(0.002, 16);
    const double dNew = 0.002 + 0.5 * PI / 180.0;
    ASSERT_NEAR(oDialog.GetNewBias(), dNew, 1e-15) << "equal readings x give x + b";

    // No (key 8): nothing written, asked again at the next F1.
    GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
        m_vecBoxes.push_back({oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F1));
    });
    // With both series complete F1 starts no third one but asks whether to write.
    oDialog.OnF1Pressed();
    ASSERT_EQ(m_vecBoxes.size(), 1u);
    EXPECT_EQ(m_vecBoxes[0].lNumber, 1124);
    EXPECT_EQ(FileText(), strOriginal);

    // Yes, but the file went meanwhile: nothing written, the dialog keeps its result.
    GUI::AppManagerC::Instance().SetModalAnswer(
        [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Function(GUI::FKEY_F6)); });
    // Moved rather than deleted, so that the same file can come back for the retry.
    std::filesystem::rename(m_strPath.ToUtf8(), m_strPath.ToUtf8() + ".away");
    oDialog.OnF1Pressed();
    EXPECT_FALSE(std::filesystem::exists(m_strPath.ToUtf8()));
    // Still 15: the result is kept, and the next F1 can write it without new series.
    EXPECT_EQ(oDialog.GetFlags(), 15u);
    std::filesystem::rename(m_strPath.ToUtf8() + ".away", m_strPath.ToUtf8());

    // The answer set above, yes, still holds for this press.
    oDialog.OnF1Pressed();
    char aBias[64];
    // Back to degrees with 15 decimals: 0.002 rad is about 0.11459 degrees, so the text starts
    // 0,61459 once the point is a comma.
    std::snprintf(aBias, sizeof aBias, "%.15f", dNew * 180.0 / PI);
    std::string strBias(aBias);
    strBias[strBias.find('.')] = ',';
    std::string strExpected = strOriginal;
    // The 10 characters are the opening tag, "0,5" and the "<" of the closing tag; the rest of the
    // file has to stay as it was.
    strExpected.replace(strExpected.find("<BIAS>0,5<"), 10, "<BIAS>" + strBias + "<");
    EXPECT_EQ(FileText(), strExpected);
}

TEST_F(InclinometerAdjustmentTest, WithoutACalibrationFileThereIsNothingToAdjust)
{
    std::filesystem::remove(m_strPath.ToUtf8());
    Dlg oDialog;
    EXPECT_FALSE(oDialog.LoadBias());
}

// The port the adjustment opened for its readings closes with the dialog, whether it
// is closed itself or goes with the configuration; a device connected before stays.
TEST_F(InclinometerAdjustmentTest, TheDialogLetsGoOnlyTheConnectionItMade)
{
    for (const bool bConnectedBefore : {false, true})
    {
        SCOPED_TRACE(bConnectedBefore ? "connected before" : "connected by the dialog");
        if (bConnectedBefore)
        {
            ASSERT_TRUE(Config()->GetRulesConnector()->Connect());
        }
        {
            // The inner block ends the dialog's life before the port is checked.
            Dlg oDialog;
            ASSERT_TRUE(oDialog.LoadBias());
            oDialog.OnF1Pressed();
            // Open in both passes, so the check after the block shows what the dialog's end did.
            EXPECT_TRUE(ABL::SerialPortServiceC::Instance().IsOpen("RS232"));
        }
        EXPECT_EQ(ABL::SerialPortServiceC::Instance().IsOpen("RS232"), bConnectedBefore);
        EXPECT_EQ(Config()->GetRulesConnector()->IsConnected(), bConnectedBefore);
        // Closes the connection that the second pass made itself and the dialog rightly left open.
        Config()->GetRulesConnector()->Disconnect();
    }
}
} // namespace

/*
 * Checks the display mask record of the reference line: its defaults for each measuring system,
 * its limits, its archive and its copies. A record is built from a module number, a mask number
 * and a flag that says whether to load; the model around it picks the mask number from the current
 * sensor. That sensor is process-wide state, so tests set it before building a record or model and
 * the fixture restores it. Each mask number is a settings set of its own.
 */
#include "RefLineTestSupport.h"
#include "REF_ConfigMask.h"
#include "REF_ConfigMaskModel.h"

#include "ABL/SystemStateC.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr long REF_MODULE = 10010;

class RefConfigMaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UTL::ClearAssertionReports();
        m_oSettings.emplace("refline-mask");
        // Remembered because the sensor lives in a singleton and would otherwise carry over into
        // later tests.
        m_eSavedSensor = ABL::SystemStateC::Instance()->GetMeasSensor();
    }
    void TearDown() override
    {
        ABL::SystemStateC::Instance()->SetMeasSensor(m_eSavedSensor);
        m_oSettings.reset();
    }
    // Copies the record line by line so that whole masks compare in one step. It stays below
    // LINE_COUNT, since asking for a line beyond it raises a report.
    static std::vector<unsigned short> Lines(const REF::ConfigMaskC& oMask)
    {
        std::vector<unsigned short> vLines;
        for (unsigned long ulLine = 0; ulLine < REF::ConfigMaskC::LINE_COUNT; ++ulLine)
        {
            vLines.push_back(oMask.GetLine(ulLine));
        }
        return vLines;
    }

    std::optional<RefLineTest::SettingsFolderC> m_oSettings;
    ABL::SystemStateC::MeasSensorE m_eSavedSensor = ABL::SystemStateC::SENSOR_None;
};

TEST_F(RefConfigMaskTest, RecordWithoutLoadingIsEmpty)
{
    // With this sensor a loading record would get the default name and lines, so the empty result
    // is due to the false flag.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    const REF::ConfigMaskC oMask(REF_MODULE, REF::ConfigMaskC::MASK_TPS, false);
    EXPECT_FALSE(oMask.GetSwitch());
    EXPECT_STREQ(L"", oMask.GetName());
    EXPECT_EQ(std::vector<unsigned short>(16, 0), Lines(oMask));
}

TEST_F(RefConfigMaskTest, DefaultsByMeasuringSystem)
{
    // Both systems fill nine of sixteen lines. GNSS has no 50 in second place and ends with 71
    // instead.
    const std::vector<unsigned short> vTps = {10, 50, 1, 12, 15, 21, 1, 13, 26, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<unsigned short> vGnss = {10, 1, 12, 15, 21, 1, 13, 26, 71, 0, 0, 0, 0, 0, 0, 0};
    struct RowS
    {
        ABL::SystemStateC::MeasSensorE eSensor;
        unsigned long ulMaskNumber;
        bool bSwitch;
        const wchar_t* pszName;
        std::vector<unsigned short> vLines;
    };
    // Without a sensor the model takes mask number 11 like GNSS, but gets no name, no lines and a
    // switch that is off.
    const RowS aRows[] = {
        {ABL::SystemStateC::SENSOR_TPS, 10, true, L"RefLin", vTps},
        {ABL::SystemStateC::SENSOR_GNSS, 11, true, L"RefLin", vGnss},
        {ABL::SystemStateC::SENSOR_None, 11, false, L"", std::vector<unsigned short>(16, 0)},
    };
    for (const RowS& oRow : aRows)
    {
        // Must come before the model is built, because the constructor chooses the mask number and
        // the defaults.
        ABL::SystemStateC::Instance()->SetMeasSensor(oRow.eSensor);
        const REF::ConfigMaskModelC oModel(REF_MODULE);
        const REF::ConfigMaskC& oMask = oModel.GetConfigMask();
        EXPECT_EQ(oRow.ulMaskNumber, oMask.GetMaskNumber()) << oRow.eSensor;
        EXPECT_EQ(oRow.bSwitch, oMask.GetSwitch()) << oRow.eSensor;
        EXPECT_STREQ(oRow.pszName, oMask.GetName()) << oRow.eSensor;
        EXPECT_EQ(oRow.vLines, Lines(oMask)) << oRow.eSensor;
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(RefConfigMaskTest, NameIsCutToSixAndLineSixteenIsRefused)
{
    REF::ConfigMaskC oMask(REF_MODULE, REF::ConfigMaskC::MASK_GNSS, false);
    oMask.SetName(L"Kerblines");
    EXPECT_STREQ(L"Kerbli", oMask.GetName());
    oMask.SetLine(15, 71);
    oMask.SetLine(16, 99);
    EXPECT_EQ(0, oMask.GetLine(16));
    EXPECT_EQ(71, oMask.GetLine(15));
    std::vector<unsigned short> vExpected(16, 0);
    vExpected[15] = 71;
    EXPECT_EQ(vExpected, Lines(oMask));
    ASSERT_EQ(2u, UTL::GetAssertionReports().size());
    EXPECT_EQ("false", UTL::GetAssertionReports()[0].strExpression);
    UTL::ClearAssertionReports();
}

TEST_F(RefConfigMaskTest, ArchiveRoundTripIsVersionOne)
{
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    REF::ConfigMaskC oMask(REF_MODULE, REF::ConfigMaskC::MASK_GNSS, false);
    oMask.SetSwitch(true);
    // Exactly six characters, so the name just fits, and the umlaut shows that wide characters
    // survive the archive.
    oMask.SetName(L"Ränder");
    oMask.SetLine(0, 26);
    oMask.SetLine(9, 13);
    ASSERT_TRUE(oMask.Save());

    // Opens the set directly, because the version number cannot be seen through the record.
    ConfigSetArchiveC oArchive(REF_MODULE, REF::ConfigMaskC::MASK_GNSS);
    unsigned long ulVersion = 0;
    ASSERT_TRUE(oArchive.GetVersionNumber(&ulVersion));
    EXPECT_EQ(1u, ulVersion);

    const REF::ConfigMaskC oLoaded(REF_MODULE, REF::ConfigMaskC::MASK_GNSS, true);
    EXPECT_TRUE(oLoaded.GetSwitch());
    EXPECT_STREQ(L"Ränder", oLoaded.GetName());
    EXPECT_EQ(Lines(oMask), Lines(oLoaded));
    // The other system's mask is not touched by this one.
    const REF::ConfigMaskC oTps(REF_MODULE, REF::ConfigMaskC::MASK_TPS, true);
    EXPECT_EQ(10, oTps.GetLine(0));
}

TEST_F(RefConfigMaskTest, DamagedArchiveFallsBackToDefaults)
{
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    ConfigSetArchiveC oArchive(REF_MODULE, REF::ConfigMaskC::MASK_TPS, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(1);
    oArchive.WriteBool(false);
    oArchive.WriteString(StringC(L"Short"));
    // Only one of the sixteen lines is written. The switch and the name before it can be read, yet
    // the checks expect the defaults for them as well: a set is taken whole or not at all.
    oArchive.WriteUShort(5);
    ASSERT_TRUE(oArchive.Store());
    // The writing archive is still in scope, so it is closed before the record opens the same set.
    oArchive.Close();

    const REF::ConfigMaskC oMask(REF_MODULE, REF::ConfigMaskC::MASK_TPS, true);
    EXPECT_TRUE(oMask.GetSwitch());
    EXPECT_STREQ(L"RefLin", oMask.GetName());
    EXPECT_EQ(50, oMask.GetLine(1));
}

TEST_F(RefConfigMaskTest, CopiesOwnTheirRecordAndDieInAnyOrder)
{
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_TPS);
    auto poOriginal = std::make_unique<REF::ConfigMaskModelC>(REF_MODULE);
    auto poCopy = std::make_unique<REF::ConfigMaskModelC>(*poOriginal);
    poCopy->GetConfigMask().SetLine(0, 99);
    EXPECT_EQ(10, poOriginal->GetConfigMask().GetLine(0));
    EXPECT_NE(&poOriginal->GetConfigMask(), &poCopy->GetConfigMask());

    // The target of the assignment starts as a GNSS record with number 11, so finding 10
    // afterwards shows that the mask number is copied along with the lines.
    ABL::SystemStateC::Instance()->SetMeasSensor(ABL::SystemStateC::SENSOR_GNSS);
    auto poAssigned = std::make_unique<REF::ConfigMaskModelC>(REF_MODULE);
    const REF::ConfigMaskC* poOwnRecord = &poAssigned->GetConfigMask();
    *poAssigned = *poCopy;
    // Assignment copies into the record the model already has, so references taken from
    // GetConfigMask earlier stay valid.
    EXPECT_EQ(poOwnRecord, &poAssigned->GetConfigMask());
    EXPECT_EQ(99, poAssigned->GetConfigMask().GetLine(0));
    EXPECT_EQ(10u, poAssigned->GetConfigMask().GetMaskNumber());

    // Source models are destroyed one after the other while their copies are still read; a shared
    // record would be gone by then.
    poOriginal.reset();
    EXPECT_EQ(99, poCopy->GetConfigMask().GetLine(0));
    poCopy.reset();
    EXPECT_EQ(99, poAssigned->GetConfigMask().GetLine(0));
}
} // namespace

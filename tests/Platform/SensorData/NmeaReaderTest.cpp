// A receiver's NMEA read into epochs: sentences as receivers write them (talkers GN, GP and
// GL, CR-LF line ends, sentences that carry nothing for an epoch, empty fields), a fix lost
// and regained, a checksum error and a line that is no sentence, the stream cut anywhere;
// an epoch taken as soon as it is complete, and the logs of real receivers.
#include "GMP/UndefinedValue.h"
#include "Kesta/NmeaReaderC.h"
#include "NmeaSentence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using Kesta::NmeaReaderC;
using Kesta::ReceiverC;

constexpr double DEG = 3.14159265358979323846 / 180.0;

const std::string LOG = "$GNRMC,120000.00,A,4712.5400,N,00824.8000,E,0.02,,210626,,,D*5C\r\n"
                        "$GNGGA,120000.00,4712.5400,N,00824.8000,E,4,12,0.8,450.123,M,47.400,M,1.0,0001*50\r\n"
                        "$GNGSA,A,3,01,02,03,,,,,,,,,,1.5,0.8,1.2*23\r\n"
                        "$GNGST,120000.00,0.5,0.02,0.01,45,0.012,0.009,0.020*6B\r\n"
                        "$GPGGA,120001.00,4712.5406,N,00824.8006,E,5,09,1.1,450.200,M,,M,,*79\r\n"
                        "$GLGST,120001.00,0.6,,,,0.10,0.08,0.15*5C\r\n"
                        "$GNGGA,120002.00,,,,,0,00,99.9,,,,,,*40\r\n"
                        "$GNGGA,120003.00,4712.5410,N,00824.8010,E,1,05,2.0,451.000,M,47.400,M,,*75\r\n"
                        "\x01\x02garbage\r\n"
                        "$GNGGA,120004.00,4712.5412,N,00824.8012,E,4,12,0.8,450.1,M,47.4,M,1.0,0001*00\r\n";

std::vector<NmeaReaderC::TimedEpochS> ReadAll(NmeaReaderC& oReader, size_t nCut)
{
    std::vector<NmeaReaderC::TimedEpochS> v = oReader.Take(LOG.substr(0, nCut));
    for (const auto& oEpoch : oReader.Take(LOG.substr(nCut)))
    {
        v.push_back(oEpoch);
    }
    for (const auto& oEpoch : oReader.Finish())
    {
        v.push_back(oEpoch);
    }
    return v;
}

TEST(NmeaReaderTest, AReceiversLogGivesOneEpochATimeAndSkipsWhatCannotBeRead)
{
    // Cut at a line end, inside a sentence and inside its checksum.
    for (const size_t nCut : {LOG.find("$GPGGA"), LOG.find("4712.5406"), LOG.find("*79") + 2})
    {
        SCOPED_TRACE(nCut);
        NmeaReaderC oReader;
        const std::vector<NmeaReaderC::TimedEpochS> v = ReadAll(oReader, nCut);
        ASSERT_EQ(v.size(), 4U) << "12:00:04's only GGA has a wrong checksum";
        EXPECT_EQ(oReader.GetSkipped(), 2U);
        const int64_t aTIMES[] = {43200000, 43201000, 43202000, 43203000};
        const ReceiverC::FixKindE aFIXES[] = {ReceiverC::FIX_Fixed, ReceiverC::FIX_Float, ReceiverC::FIX_None,
                                              ReceiverC::FIX_Autonomous};
        for (size_t n = 0; n < v.size(); ++n)
        {
            EXPECT_EQ(v[n].llUtcMs, aTIMES[n]);
            EXPECT_EQ(v[n].oEpoch.eFix, aFIXES[n]);
        }
        // Degrees and minutes, the height above the ellipsoid: the altitude and the geoid's.
        const SensorData::PositionC& oFirst = v[0].oEpoch.oPhaseCentre;
        EXPECT_EQ(oFirst.GetDimension(), 3);
        EXPECT_NEAR(oFirst.GetNorth(), (47.0 + 12.54 / 60.0) * DEG, 1e-12);
        EXPECT_NEAR(oFirst.GetEast(), (8.0 + 24.8 / 60.0) * DEG, 1e-12);
        EXPECT_NEAR(oFirst.GetHeight(), 497.523, 1e-9);
        // The accuracies of GST: latitude and longitude in plan, the altitude's in height.
        EXPECT_NEAR(v[0].oEpoch.dPlanQuality, 0.015, 1e-12);
        EXPECT_NEAR(v[0].oEpoch.dHeightQuality, 0.020, 1e-12);
        EXPECT_NEAR(v[0].oEpoch.d3DQuality, 0.025, 1e-12);
        // No geoid separation given: the altitude alone; another talker's GST still counts.
        EXPECT_NEAR(v[1].oEpoch.oPhaseCentre.GetHeight(), 450.2, 1e-9);
        EXPECT_NEAR(v[1].oEpoch.dPlanQuality, std::hypot(0.10, 0.08), 1e-12);
        // The fix lost has no position; regained without GST, the solution's usual quality.
        EXPECT_EQ(v[2].oEpoch.oPhaseCentre.GetDimension(), 0);
        EXPECT_NEAR(v[3].oEpoch.d3DQuality, ReceiverC::DefaultQuality(ReceiverC::FIX_Autonomous), 1e-12);
    }
}

TEST(NmeaReaderTest, ASouthernAndWesternPositionIsNegativeAndABadFieldSkipsItsSentence)
{
    NmeaReaderC oReader;
    std::vector<NmeaReaderC::TimedEpochS> v =
        oReader.Take("$GPGGA,235959.50,3352.1234,S,15112.3456,W,2,08,1.0,20.0,M,-30.0,M,,*70\n"
                     "$GPGGA,000000.50,3352.1234,S,1511x.3456,W,2,08,1.0,20.0,M,-30.0,M,,*3B\n"
                     "$GPGGA,000001.50,3352.1234,S,15112.3456,W,2,08,1.0,20.0,M,-30.0,M,,*70\n");
    for (const auto& oEpoch : oReader.Finish())
    {
        v.push_back(oEpoch);
    }
    ASSERT_EQ(v.size(), 2U);
    EXPECT_EQ(oReader.GetSkipped(), 1U);
    EXPECT_EQ(v[0].llUtcMs, 86399500);
    EXPECT_EQ(v[0].oEpoch.eFix, ReceiverC::FIX_CodeDifferential);
    EXPECT_NEAR(v[0].oEpoch.oPhaseCentre.GetNorth(), -(33.0 + 52.1234 / 60.0) * DEG, 1e-12);
    EXPECT_NEAR(v[0].oEpoch.oPhaseCentre.GetEast(), -(151.0 + 12.3456 / 60.0) * DEG, 1e-12);
    EXPECT_NEAR(v[0].oEpoch.oPhaseCentre.GetHeight(), -10.0, 1e-9);
    EXPECT_EQ(v[1].llUtcMs, 1500);
}

const std::string GGA_0 = "$GPGGA,120000.00,4712.5400,N,00824.8000,E,4,12,0.8,450.1,M,47.4,M,1.0,0001*4F\r\n";
const std::string GST_0 = "$GPGST,120000.00,0.5,0.02,0.01,45,0.012,0.009,0.020*75\r\n";
const std::string GGA_1 = "$GPGGA,120001.00,4712.5400,N,00824.8000,E,4,12,0.8,450.1,M,47.4,M,1.0,0001*4E\r\n";
const std::string GST_1 = "$GPGST,120001.00,0.5,0.02,0.01,45,0.012,0.009,0.020*74\r\n";

// A receiver's 2D fix, as gpsd takes it.
TEST(NmeaReaderTest, AGgaWithoutItsAltitudeIsAPositionWithoutAHeight)
{
    NmeaReaderC oReader;
    EXPECT_TRUE(oReader.Take("$GPGGA,112257.00,3844.24011,N,00908.43828,W,1,03,10.5,,,,,,*72\r\n").empty());
    const std::vector<NmeaReaderC::TimedEpochS> v = oReader.Pause();
    ASSERT_EQ(v.size(), 1U);
    const ReceiverC::EpochS& oEpoch = v[0].oEpoch;
    EXPECT_EQ(oEpoch.eFix, ReceiverC::FIX_Autonomous);
    EXPECT_EQ(oEpoch.oPhaseCentre.GetDimension(), 2);
    EXPECT_NEAR(oEpoch.oPhaseCentre.GetNorth(), (38.0 + 44.24011 / 60.0) * DEG, 1e-12);
    EXPECT_NEAR(oEpoch.oPhaseCentre.GetEast(), -(9.0 + 8.43828 / 60.0) * DEG, 1e-12);
    EXPECT_TRUE(GMP::IsUndefined(oEpoch.oPhaseCentre.GetHeight()));
}

// A live stream's epoch is taken when it is complete, not when the next one begins.
TEST(NmeaReaderTest, AnEpochIsTakenOnceItsGgaAndGstAreInOrWhenTheStreamPauses)
{
    for (const std::string& strEpoch : {GGA_0 + GST_0, GST_0 + GGA_0})
    {
        NmeaReaderC oReader;
        const std::vector<NmeaReaderC::TimedEpochS> v = oReader.Take(strEpoch);
        ASSERT_EQ(v.size(), 1U) << strEpoch;
        EXPECT_NEAR(v[0].oEpoch.dHeightQuality, 0.020, 1e-12);
        EXPECT_FALSE(oReader.IsGathering());
        EXPECT_TRUE(oReader.Pause().empty()) << "taken once";
    }
    // A receiver that writes its GST after the GGA: the GGA waits for it, or for the pause.
    NmeaReaderC oReader;
    EXPECT_TRUE(oReader.Take(GGA_0).empty());
    EXPECT_TRUE(oReader.IsGathering());
    const std::vector<NmeaReaderC::TimedEpochS> v = oReader.Pause();
    ASSERT_EQ(v.size(), 1U);
    EXPECT_NEAR(v[0].oEpoch.d3DQuality, ReceiverC::DefaultQuality(ReceiverC::FIX_Fixed), 1e-12);
    // What comes of that time after it was taken is passed over, not a second epoch.
    EXPECT_TRUE(oReader.Take(GST_0 + GGA_0).empty());
    EXPECT_TRUE(oReader.Take(GGA_1.substr(0, 30)).empty()) << "a line not yet ended waits";
    EXPECT_TRUE(oReader.Pause().empty());
    EXPECT_EQ(oReader.Take(GGA_1.substr(30) + GST_1).size(), 1U);
    EXPECT_EQ(oReader.GetSkipped(), 0U);
}

TEST(NmeaReaderTest, OnlyWhatIsBadIsSkipped)
{
    const struct
    {
        const char* pszLine;
        unsigned long ulSkipped;
    } aCASES[] = {
        {"# a log's comment", 0},
        {"$PSTI,030,213121.000,A,4404.1295864,N,12118.8685453,W,1102.537,-0.01,0.01,0.03,070416,D,0.0,0.0*13", 0},
        {"$AIVDM,1,1,,A,13aEOK?P00PD2wVMdLDRhgvL289?,0*26", 0},
        {"   \t", 0},
        {"$GPGGA,,,,,,0,,,,M,,M,,*66", 0},
        {"$PSTI,030,213121.000,A,4404.1295864,N,12118.8685453,W,1102.537,-0.01,0.01,0.03,070416,D,0.0,0.0*14", 1},
        {"$GPGGA,120000.00,9100.0000,N,00824.8000,E,4,12,0.8,450.1,M,47.4,M,1.0,0001*46", 1},
        {"$GPGGA,120000.00,4712.5400,N,18100.0000,E,4,12,0.8,450.1,M,47.4,M,1.0,0001*41", 1},
        {"$GPGGA,120000.00,4712.5400,N,00824.8000,E,4,12,0.8,450.1,M,47.4,M,1.0,0001", 1},
        {"GPGGA,120000.00,4712.5400,N,00824.8000,E,4,12,0.8,450.1,M,47.4,M,1.0,0001*4F", 1},
    };
    for (const auto& oCase : aCASES)
    {
        NmeaReaderC oReader;
        EXPECT_TRUE(oReader.Take(std::string(oCase.pszLine) + "\r\n").empty());
        EXPECT_TRUE(oReader.Finish().empty());
        EXPECT_EQ(oReader.GetSkipped(), oCase.ulSkipped) << oCase.pszLine;
    }
    // Blanks around a sentence are the line's; the pole itself is a latitude.
    NmeaReaderC oReader;
    const std::vector<NmeaReaderC::TimedEpochS> v =
        oReader.Take(" " + GGA_0.substr(0, GGA_0.size() - 2) + " \r\n" + GST_0 +
                     "$GPGGA,120001.00,9000.0000,S,00824.8000,E,4,12,0.8,450.1,M,47.4,M,1.0,0001*5B\r\n" + GST_1);
    ASSERT_EQ(v.size(), 2U);
    EXPECT_NEAR(v[1].oEpoch.oPhaseCentre.GetNorth(), -90.0 * DEG, 1e-12);
    EXPECT_EQ(oReader.GetSkipped(), 0U);
}

using NmeaTest::Sentence;

// A number too large for any time, solution or height, as a line spoilt by noise has it, spoils
// its sentence; the receiver's own epoch of that time is kept.
TEST(NmeaReaderTest, ATimeQualityOrHeightBeyondItsRangeSkipsItsSentence)
{
    const std::string strPosition = "4712.5400,N,00824.8000,E,";
    const std::string strRest = ",12,0.8,450.1,M,47.4,M,1.0,0001";
    for (const std::string& strBad :
         {Sentence("GPGGA," + std::string(130, '1') + "," + strPosition + "4" + strRest),
          Sentence("GPGGA,120000.00," + strPosition + std::string(135, '4') + strRest),
          Sentence("GPGGA,120000.00," + strPosition + "-1" + strRest), Sentence("GPGGA,240000.00," + strPosition + "4" + strRest),
          Sentence("GPGST," + std::string(140, '9') + ",0.5,0.02,0.01,45,0.012,0.009,0.020"),
          Sentence("GPGGA,120000.00," + strPosition + "4,12,0.8,1e308,M,47.4,M,1.0,0001"),
          Sentence("GPGGA,120000.00," + strPosition + "4,12,0.8,-200000.0,M,47.4,M,1.0,0001"),
          Sentence("GPGGA,120000.00," + strPosition + "4,12,0.8,450.1,M,1e308,M,1.0,0001"),
          Sentence("GPGGA,120000.00," + strPosition + "4,12,0.8,450.1,M,-4000.0,M,1.0,0001"),
          Sentence("GPGGA,120000.00," + strPosition + "4,12,0.8,450.1,M,4x.4,M,1.0,0001")})
    {
        SCOPED_TRACE(strBad);
        NmeaReaderC oReader;
        std::vector<NmeaReaderC::TimedEpochS> v = oReader.Take(strBad + GGA_0 + GST_0);
        for (const auto& oEpoch : oReader.Finish())
        {
            v.push_back(oEpoch);
        }
        ASSERT_EQ(v.size(), 1U);
        EXPECT_EQ(v[0].llUtcMs, 43200000);
        EXPECT_EQ(v[0].oEpoch.eFix, ReceiverC::FIX_Fixed);
        EXPECT_EQ(oReader.GetSkipped(), 1U);
    }
}

// Logs of real receivers (gpsd's regression logs), where they are at hand: every GGA of a
// time with its solution is an epoch, and a log without a bad sentence has none skipped.
TEST(NmeaReaderTest, TheLogsOfRealReceiversAreReadWhole)
{
    const std::filesystem::path oDir = std::filesystem::path(FIELD_SOURCE_DIR) / ".." / "shared" / "realfiles" / "nmea";
    if (!std::filesystem::is_directory(oDir))
    {
        GTEST_SKIP() << "no real receivers' logs at " << oDir;
    }
    const struct
    {
        const char* pszLog;
        size_t nEpochs;
        size_t nFixes;
        unsigned long ulSkipped;
    } aCASES[] = {
        // 96 proprietary $PSTI sentences and 7 comment lines.
        {"gpsd_skytraq-dgps.log", 96, 96, 0},
        // A sentence after a blank, the fix lost for half of it.
        {"gpsd_beidou-bd.log", 10, 5, 0},
        // Quality 1 without an altitude: positions without a height.
        {"gpsd_polarx2.log", 5, 5, 0},
        {"gpsd_ublox-zed-f9p-nmea.log", 29, 29, 0},
        {"gpsd_isync.log", 12, 12, 2},
        {"gpsd_rx210.log", 61, 40, 0},
        // GGA sentences without a time before the first fix.
        {"gpsd_hemi.log", 21, 21, 0},
        {"gpsd_gp-320fw-2019-04-07-coldboot.log", 9, 2, 48},
    };
    for (const auto& oCase : aCASES)
    {
        std::ifstream oIn(oDir / oCase.pszLog, std::ios::binary);
        const std::string strLog((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
        NmeaReaderC oReader;
        std::vector<NmeaReaderC::TimedEpochS> v = oReader.Take(strLog);
        for (const auto& oEpoch : oReader.Finish())
        {
            v.push_back(oEpoch);
        }
        size_t nFixes = 0;
        for (const auto& oEpoch : v)
        {
            nFixes += oEpoch.oEpoch.eFix != ReceiverC::FIX_None ? 1 : 0;
        }
        EXPECT_EQ(v.size(), oCase.nEpochs) << oCase.pszLog;
        EXPECT_EQ(nFixes, oCase.nFixes) << oCase.pszLog;
        EXPECT_EQ(oReader.GetSkipped(), oCase.ulSkipped) << oCase.pszLog;
    }
}
} // namespace

// The scan file reader on hand-made files: the forms the scanning service and other writers
// give (points in any number, CRLF, a byte order mark, exponents, no end after END) and
// damaged ones, each read as nothing at all.
#include "ScanData/ScanFileReaderC.h"
#include "ScanData/ScanFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using ScanData::ScanFileReaderC;
namespace fs = std::filesystem;

class ScanFileReaderTest : public ::testing::Test
{
protected:
    void SetUp() override { fs::create_directories(m_oFolder); }
    void TearDown() override { fs::remove_all(m_oFolder); }
    fs::path Write(const std::string& strContent) const
    {
        const fs::path oFile = m_oFolder / "Scan 1.sdb";
        std::ofstream(oFile, std::ios::binary) << strContent;
        return oFile;
    }
    // The points read for identification 7, or nothing when the file reads as "not read".
    std::optional<std::vector<ScanFileReaderC::PointS>> Read(const std::string& strContent) const
    {
        ScanFileReaderC oReader;
        EXPECT_EQ(ScanFileReaderC::OPEN_Done, oReader.Open(Write(strContent)));
        // What the caller buffered before stays; a failed read adds nothing to it.
        std::vector<ScanFileReaderC::PointS> vPoints{{9.0, 9.0, 9.0}};
        if (!oReader.ReadPoints("7", vPoints))
        {
            EXPECT_EQ(1u, vPoints.size());
            return std::nullopt;
        }
        vPoints.erase(vPoints.begin());
        return vPoints;
    }
    const fs::path m_oFolder = fs::temp_directory_path() / ("scanfile-" + std::to_string(getpid()));
};

TEST_F(ScanFileReaderTest, WellFormedFilesGiveTheirPointsInOrder)
{
    const struct
    {
        const char* pszCase;
        std::string strContent;
        std::vector<double> vFirst;
        size_t nCount;
    } aCases[] = {
        {"as the service writes it", "SDB 1\nSCAN 7\n3056.3816 6020.5212 406.5\n3057 6021.25 405.125\nEND 2\n",
         {3056.3816, 6020.5212, 406.5}, 2},
        {"CRLF", "SDB 1\r\nSCAN 7\r\n1 2 3\r\nEND 1\r\n", {1.0, 2.0, 3.0}, 1},
        {"a byte order mark", "\xEF\xBB\xBFSDB 1\nSCAN 7\n1 2 3\nEND 1\n", {1.0, 2.0, 3.0}, 1},
        {"exponents and signs", "SDB 1\nSCAN 7\n-1.5e3 2E-2 -0\nEND 1\n", {-1500.0, 0.02, 0.0}, 1},
        {"no line end after END", "SDB 1\nSCAN 7\n1 2 3\nEND 1", {1.0, 2.0, 3.0}, 1},
        {"a scan that hit nothing", "SDB 1\nSCAN 7\nEND 0\n", {}, 0},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        const auto oPoints = Read(oCase.strContent);
        ASSERT_TRUE(oPoints.has_value());
        ASSERT_EQ(oCase.nCount, oPoints->size());
        if (oCase.nCount > 0)
        {
            EXPECT_EQ(oCase.vFirst[0], oPoints->front().dX);
            EXPECT_EQ(oCase.vFirst[1], oPoints->front().dY);
            EXPECT_EQ(oCase.vFirst[2], oPoints->front().dZ);
        }
    }
    std::string strMany = "SDB 1\nSCAN 7\n";
    for (int n = 0; n < 1000; ++n)
    {
        strMany += std::to_string(n) + " " + std::to_string(n + 0.5) + " 400\n";
    }
    const auto oMany = Read(strMany + "END 1000\n");
    ASSERT_TRUE(oMany.has_value());
    ASSERT_EQ(1000u, oMany->size());
    EXPECT_EQ(999.0, oMany->back().dX);
    EXPECT_EQ(999.5, oMany->back().dY);
}

TEST_F(ScanFileReaderTest, DamagedOrForeignFilesReadNothing)
{
    const struct
    {
        const char* pszCase;
        std::string strContent;
    } aCases[] = {
        {"empty", ""},
        {"another format", "SDB 2\nSCAN 7\n1 2 3\nEND 1\n"},
        {"no identification line", "SDB 1\n1 2 3\nEND 1\n"},
        {"a foreign identification", "SDB 1\nSCAN 8\n1 2 3\nEND 1\n"},
        {"an identification that only begins the same", "SDB 1\nSCAN 77\n1 2 3\nEND 1\n"},
        {"a bad number", "SDB 1\nSCAN 7\n1 2x 3\nEND 1\n"},
        {"not a number", "SDB 1\nSCAN 7\n1 nan 3\nEND 1\n"},
        {"two numbers", "SDB 1\nSCAN 7\n1 2\nEND 1\n"},
        {"four numbers", "SDB 1\nSCAN 7\n1 2 3 4\nEND 1\n"},
        {"doubled spaces", "SDB 1\nSCAN 7\n1  2 3\nEND 1\n"},
        {"a count below the points", "SDB 1\nSCAN 7\n1 2 3\n4 5 6\nEND 1\n"},
        {"a count beyond the points", "SDB 1\nSCAN 7\n1 2 3\nEND 2\n"},
        {"a count beyond the file", "SDB 1\nSCAN 7\n1 2 3\nEND 99999999999999999999999\n"},
        {"a negative count", "SDB 1\nSCAN 7\nEND -1\n"},
        {"no END", "SDB 1\nSCAN 7\n1 2 3\n4 5 6\n"},
        {"cut inside a point", "SDB 1\nSCAN 7\n1 2 3\n4 5"},
        {"cut inside END", "SDB 1\nSCAN 7\n1 2 3\nEN"},
        {"cut after END", "SDB 1\nSCAN 7\n1 2 3\nEND "},
        {"lines after END", "SDB 1\nSCAN 7\n1 2 3\nEND 1\n4 5 6\n"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        EXPECT_FALSE(Read(oCase.strContent).has_value());
    }
}

TEST_F(ScanFileReaderTest, AFileThatCannotBeOpenedOrIsClosedReadsNothing)
{
    ScanFileReaderC oReader;
    std::vector<ScanFileReaderC::PointS> vPoints;
    EXPECT_EQ(ScanFileReaderC::OPEN_Failed, oReader.Open(m_oFolder / "none.sdb"));
    EXPECT_FALSE(oReader.ReadPoints("7", vPoints));
    ASSERT_EQ(ScanFileReaderC::OPEN_Done, oReader.Open(Write("SDB 1\nSCAN 7\n1 2 3\nEND 1\n")));
    oReader.Close();
    EXPECT_FALSE(oReader.ReadPoints("7", vPoints));
    EXPECT_TRUE(vPoints.empty());
}
TEST_F(ScanFileReaderTest, TheWritersFileReadsBackToTheBitWithItsFolderMade)
{
    const std::vector<ScanFileReaderC::PointS> vWritten = {
        {0.1, -1.0 / 3.0, 1e-300}, {3056.3816000000001, 6020.5212, -0.0}, {1.7976931348623157e308, 5e-324, 42.0}};
    const fs::path oFile = m_oFolder / "Scans" / "Meas" / "S 1.sdb";
    ASSERT_TRUE(ScanData::WriteScanFile(oFile, "7", vWritten));
    std::ifstream oIn(oFile, std::ios::binary);
    const std::string strText((std::istreambuf_iterator<char>(oIn)), std::istreambuf_iterator<char>());
    EXPECT_EQ(0u, strText.rfind("SDB 1\nSCAN 7\n", 0));
    EXPECT_EQ(std::string::npos, strText.find('\r'));
    const auto oRead = Read(strText);
    ASSERT_TRUE(oRead.has_value());
    ASSERT_EQ(vWritten.size(), oRead->size());
    for (size_t n = 0; n < vWritten.size(); ++n)
    {
        EXPECT_EQ(vWritten[n].dX, (*oRead)[n].dX) << n;
        EXPECT_EQ(vWritten[n].dY, (*oRead)[n].dY) << n;
        EXPECT_EQ(vWritten[n].dZ, (*oRead)[n].dZ) << n;
    }
    EXPECT_FALSE(ScanData::WriteScanFile(m_oFolder / "Scans" / "Meas" / "S 1.sdb" / "x.sdb", "7", vWritten))
        << "a folder where the file would go";
}

} // namespace

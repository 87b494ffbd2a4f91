/*
 * Runs the .pts reader on small files written for each test and compares the clouds it adds to the
 * caller's table with what the text holds. One parameterised suite covers accepted forms, the
 * other malformed files, which must give result 3 and leave both table and memory count unchanged.
 * Further tests cover peak memory, an empty file, paths that cannot be read as a file, and the
 * memory limit, which shows as an exception and not as a result code.
 */
#include "KitTestSupport.h"

#include <clocale>
#include <vector>

using MscKernel::Cloud::GCloud;

namespace
{
struct ReadCase
{
    const char* pszName;
    std::string strBytes;
    std::vector<std::size_t> vecCounts; // points of each cloud read
    // Compared by value, so a column taken wrongly or a decimal part lost shows up even where the
    // point counts agree.
    MscKernel::Point::GPointDouble oLast; // the last point of the last cloud
};

class PtsReadTest : public KitTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(PtsReadTest, ReadsTheFormsOtherProgramsWrite)
{
    const ReadCase& oCase = GetParam();
    // The readers must not take the decimal separator from the locale.
    const char* pszOld = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    CloudTable oTable;
    const int nResult = GCloud::LoadCloudPts(Kit(Write("in.pts", oCase.strBytes)), 0, *oTable.poTable, nullptr, 0);
    // A null result means the locale is not installed and nothing was changed; the load then ran
    // under the locale already set. The pointer serves just as that flag, since it names the new
    // locale and not the earlier one.
    if (pszOld != nullptr)
    {
        std::setlocale(LC_NUMERIC, "C");
    }
    // Checked after the locale is back: a failing ASSERT leaves the function at once and would
    // carry the comma locale into later tests.
    ASSERT_EQ(0, nResult);
    ASSERT_EQ(oCase.vecCounts.size(), oTable.poTable->GetSize());
    for (std::size_t i = 0; i < oCase.vecCounts.size(); ++i)
    {
        EXPECT_EQ(oCase.vecCounts[i], (*oTable.poTable)[i]->GetNbPoints()) << "cloud " << i;
        EXPECT_EQ((*oTable.poTable)[i]->GetNbPoints(), (*oTable.poTable)[i]->GetCapacity()) << "spare room kept";
    }
    const GCloud& oLastCloud = *(*oTable.poTable)[oCase.vecCounts.size() - 1];
    const MscKernel::Point::GPointDouble oLast = oLastCloud.GetPoint(oLastCloud.GetNbPoints() - 1);
    EXPECT_DOUBLE_EQ(oCase.oLast.x, oLast.x);
    EXPECT_DOUBLE_EQ(oCase.oLast.y, oLast.y);
    EXPECT_DOUBLE_EQ(oCase.oLast.z, oLast.z);
}

// Each block with a count line becomes a cloud of its own, so "2 … 1 …" gives counts {2, 1}, and a
// count of 0 still gives a cloud, without points. Lines without any count form one cloud, and a
// fourth number on one of them is no coordinate. The names end up in the test names, where
// GoogleTest takes letters and digits and wants each one unique.
INSTANTIATE_TEST_SUITE_P(
    Forms, PtsReadTest,
    ::testing::Values(
        // A scanner's export: count line, x y z intensity r g b.
        ReadCase{"ScannerWithColour", "3\n1.5 2.5 3.5 -1204 120 98 77\n2 3 4 -900 1 2 3\n10.25 20.5 30.125 0 255 255 255\n", {3}, {10.25, 20.5, 30.125}},
        ReadCase{"CrLfAndBom", "\xEF\xBB\xBF" "2\r\n1 2 3\r\n4 5 6\r\n", {2}, {4, 5, 6}},
        ReadCase{"OldMacCr", "2\r1 2 3\r7 8 9", {2}, {7, 8, 9}},
        ReadCase{"TabsAndNoFinalLineEnd", "2\n1\t2\t3\n\t-4.5\t+5e-1\t6E2", {2}, {-4.5, 0.5, 600}},
        ReadCase{"NoCountLine", "1 2 3\n4 5 6 17\n7 8 9\n", {3}, {7, 8, 9}},
        ReadCase{"SeveralBlocks", "2\n1 2 3\n4 5 6\n1\n7 8 9\n", {2, 1}, {7, 8, 9}},
        ReadCase{"CommentsAndBlankLines", "# exported by a scanner\n// units: metres\n\n2\n\n1 2 3\n   \n4 5 6\n\n", {2}, {4, 5, 6}},
        ReadCase{"AnEmptyBlock", "0\n1\n1 1 1\n", {0, 1}, {1, 1, 1}},
        ReadCase{"LargeCoordinates", "1\n2650000.125 1250000.5 432.001\n", {1}, {2650000.125, 1250000.5, 432.001}}),
    [](const ::testing::TestParamInfo<ReadCase>& oInfo) { return oInfo.param.pszName; });

struct BadCase
{
    const char* pszName;
    std::string strBytes;
    int nResult;
};

class PtsRejectTest : public KitTest, public ::testing::WithParamInterface<BadCase>
{
};

TEST_P(PtsRejectTest, RefusesAndLeavesTheTableAsItWas)
{
    const BadCase& oCase = GetParam();
    CloudTable oTable;
    oTable.poTable->Add(new GCloud(0, 0, 0, true, nullptr)); // a cloud the caller had there
    // Measured after the caller's cloud is added, so that cloud belongs to the baseline and any
    // difference comes from the failed load.
    const std::size_t nMemory = MscKernel::Memory::MemoryLimitGetActual();
    EXPECT_EQ(oCase.nResult, GCloud::LoadCloudPts(Kit(Write("bad.pts", oCase.strBytes)), 0, *oTable.poTable, nullptr, 0));
    EXPECT_EQ(1u, oTable.poTable->GetSize());
    EXPECT_EQ(nMemory, MscKernel::Memory::MemoryLimitGetActual());
}

// A count has to match its lines in both directions. 1e999 overflows a double, while 1e200 is a
// finite double and is refused all the same. NulBytes passes its length of 16 explicitly, because
// a string built from the bare literal would end at the first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Malformed, PtsRejectTest,
    ::testing::Values(BadCase{"CountAboveLines", "3\n1 2 3\n4 5 6\n", 3},
                      BadCase{"CountBelowLines", "1\n1 2 3\n4 5 6\n", 3},
                      BadCase{"TwoNumbers", "2\n1 2 3\n4 5\n", 3},
                      BadCase{"NotANumber", "1\nnan 2 3\n", 3},
                      BadCase{"Infinite", "1\n1 inf 3\n", 3},
                      BadCase{"OutOfRange", "1\n1 2 1e999\n", 3},
                      BadCase{"BeyondTheKitsBound", "1\n1 2 1e200\n", 3},
                      BadCase{"DecimalComma", "1\n1,5 2,5 3,5\n", 3},
                      BadCase{"HugeCountTinyFile", "1000000000000000000\n1 2 3\n", 3},
                      BadCase{"CountAfterPointLines", "1 2 3\n1\n4 5 6\n", 3},
                      BadCase{"NulBytes", std::string("2\n1 2 3\n\0\0\0 5 6\n", 16), 3},
                      BadCase{"LongLine", "1\n" + std::string(1 << 20, 'x') + "\n", 3},
                      BadCase{"Text", "hello world\n", 3}),
    [](const ::testing::TestParamInfo<BadCase>& oInfo) { return oInfo.param.pszName; });

// Trimming a cloud reserved too large holds its points twice for a moment: a large file
// without count line must come in at its exact size.
TEST_F(KitTest, PointLinesWithoutCountAreReservedExactly)
{
    std::string strBytes = "# scanner export\r\n";
    for (int i = 0; i < 20000; ++i)
    {
        // Every hundredth line is followed by a blank one, 200 in all, so counting line ends alone
        // would give too many points.
        strBytes += std::to_string(i) + ".5 1 2 77\r\n" + (i % 100 == 0 ? "\r\n" : "");
    }
    const std::string strPath = Write("plain.pts", strBytes);
    CloudTable oTable;
    MscKernel::Memory::MemoryLimitResetPeak();
    const std::size_t nBefore = MscKernel::Memory::MemoryLimitGetActual();
    ASSERT_EQ(0, GCloud::LoadCloudPts(Kit(strPath), 0, *oTable.poTable, nullptr, 0));
    ASSERT_EQ(20000u, (*oTable.poTable)[0]->GetNbPoints());
    // A point takes three doubles, 24 bytes, so 20000 points need 480000 bytes, with 1024 to spare
    // for the rest. Holding the points twice would need 960000 and fail.
    EXPECT_LT(MscKernel::Memory::MemoryLimitGetPeak() - nBefore, 20000u * 24 + 1024);
}

TEST_F(KitTest, EmptyFileReadsAsNoCloud)
{
    CloudTable oTable;
    EXPECT_EQ(0, GCloud::LoadCloudPts(Kit(Write("empty.pts", "")), 0, *oTable.poTable, nullptr, 0));
    EXPECT_EQ(0u, oTable.poTable->GetSize());
}

TEST_F(KitTest, FolderOrMissingFileIsAFileError)
{
    CloudTable oTable;
    EXPECT_EQ(1, GCloud::LoadCloudPts(Kit(m_oFolder.string()), 0, *oTable.poTable, nullptr, 0));
    EXPECT_EQ(1, GCloud::LoadCloudPts(Kit((m_oFolder / "none.pts").string()), 0, *oTable.poTable, nullptr, 0));
    EXPECT_EQ(0u, oTable.poTable->GetSize());
}

TEST_F(KitTest, ReadPastTheLimitRaisesOutOfMemoryAndKeepsNothing)
{
    std::string strBytes = "1000\n";
    for (int i = 0; i < 1000; ++i)
    {
        strBytes += std::to_string(i) + " 1 2\n";
    }
    const std::string strPath = Write("big.pts", strBytes);
    CloudTable oTable;
    // The 1000 points need 24000 bytes for their coordinates, far more than the 1000 allowed here.
    ASSERT_EQ(0, MscKernel::Memory::MemoryLimitSetMaxi(MscKernel::Memory::MemoryLimitGetActual() + 1000));
    EXPECT_THROW(GCloud::LoadCloudPts(Kit(strPath), 0, *oTable.poTable, nullptr, 0), MscKernel::Exception::E_NotEnoughMemory);
    EXPECT_EQ(0u, oTable.poTable->GetSize());
}
} // namespace

// The chaptered output: parts of a file written in any order into temporary files and
// joined in the order they were added; what a list that is never joined leaves behind.
#include "EXP_IOChapters.h"
#include "IO_IOException.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
class ChaptersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("chapters_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        UTL::ClearAssertionReports();
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }
    std::string Path(int nChapter) const
    {
        const std::string strOut = (m_oFolder / "out.dxf").string();
        return nChapter == 1 ? strOut : strOut + "_" + std::to_string(nChapter);
    }
    static std::string Read(const std::string& strPath)
    {
        std::ifstream oIn(strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oIn), {});
    }
    // Four chapters, written 3, 1, 4, 2.
    void AddFour(EXP::ChaptersC& oChapters) const
    {
        for (int n = 1; n <= 4; ++n)
        {
            oChapters.Add(new EXP::ChapterC(new IO::StreamWriterC(Path(n).c_str(), false, 1)));
        }
        for (const int n : {3, 1, 4, 2})
        {
            ASSERT_TRUE(oChapters.SetCurrent(n));
            oChapters.Current()->Stream->PutChar('0' + n);
        }
    }

    std::filesystem::path m_oFolder;
};

// A chapter that writes its closing byte as it is joined.
class ClosingChapterC : public EXP::ChapterC
{
public:
    using EXP::ChapterC::ChapterC;
    void Finish(IO::StreamWriterC*) override { Stream->PutChar('!'); }
};

TEST_F(ChaptersTest, OneChapterJoinsAtOnceAndSetCurrentRefusesNumbersOutside)
{
    EXP::ChaptersC oChapters;
    oChapters.Add(new EXP::ChapterC(new IO::StreamWriterC(Path(1).c_str(), false, 1)));
    EXPECT_FALSE(oChapters.SetCurrent(0));
    EXPECT_FALSE(oChapters.SetCurrent(2));
    EXPECT_TRUE(oChapters.Join());
    EXPECT_EQ(1, oChapters.Count());
    EXPECT_NE(nullptr, oChapters.Current());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // A chapter without a stream is no chapter.
    oChapters.Add(new EXP::ChapterC(nullptr));
    EXPECT_EQ(1, oChapters.Count());
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(ChaptersTest, FourChaptersJoinInTheOrderTheyWereAddedAndTheirFilesGo)
{
    {
        EXP::ChaptersC oChapters;
        AddFour(oChapters);
        ASSERT_TRUE(oChapters.SetCurrent(2));
        EXPECT_EQ(Path(2), oChapters.Current()->Stream->GetPath());
        EXPECT_TRUE(oChapters.Join());
        EXPECT_EQ(1, oChapters.Count());
    }
    EXPECT_EQ("1234", Read(Path(1)));
    for (int n = 2; n <= 4; ++n)
    {
        EXPECT_FALSE(std::filesystem::exists(Path(n))) << n;
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ChaptersTest, AChapterWritesItsEndBeforeItIsAppended)
{
    {
        EXP::ChaptersC oChapters;
        oChapters.Add(new EXP::ChapterC(new IO::StreamWriterC(Path(1).c_str(), false, 1)));
        oChapters.AddUnchecked(new ClosingChapterC(new IO::StreamWriterC(Path(2).c_str(), false, 1)));
        ASSERT_TRUE(oChapters.SetCurrent(2));
        oChapters.Current()->Stream->PutChar('b');
        ASSERT_TRUE(oChapters.SetCurrent(1));
        oChapters.Current()->Stream->PutChar('a');
        EXPECT_TRUE(oChapters.Join());
    }
    EXPECT_EQ("ab!", Read(Path(1)));
}

TEST_F(ChaptersTest, AListNeverJoinedKeepsTheFirstChapterAndDeletesTheOthers)
{
    {
        EXP::ChaptersC oChapters;
        AddFour(oChapters);
    }
    EXPECT_EQ("1", Read(Path(1)));
    for (int n = 2; n <= 4; ++n)
    {
        EXPECT_FALSE(std::filesystem::exists(Path(n))) << n;
    }
    // The list reports that it was left unjoined.
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

TEST_F(ChaptersTest, AFailedJoinLeavesTheChaptersNotYetJoinedToTheCleanUp)
{
    {
        EXP::ChaptersC oChapters;
        AddFour(oChapters);
        // Chapter 3's file turns into one with a broken signature.
        ASSERT_TRUE(oChapters.SetCurrent(3));
        oChapters.Current()->Stream->Close();
        std::ofstream(Path(3), std::ios::binary) << "\xEF" "x";
        EXPECT_THROW(oChapters.Join(), IO::IOException);
    }
    EXPECT_EQ("12", Read(Path(1)));
    for (int n = 2; n <= 4; ++n)
    {
        EXPECT_FALSE(std::filesystem::exists(Path(n))) << n;
    }
}

TEST_F(ChaptersTest, DeletingAFileThatIsNotThereSucceeds)
{
    EXPECT_TRUE(IO::File::Delete(""));
    EXPECT_TRUE(IO::File::Delete(Path(9).c_str()));
    std::ofstream(Path(9)) << "x";
    EXPECT_TRUE(IO::File::Delete(Path(9).c_str()));
    EXPECT_FALSE(std::filesystem::exists(Path(9)));
}
} // namespace

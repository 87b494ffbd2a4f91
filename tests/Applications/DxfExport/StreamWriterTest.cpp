// The stream writer under the DXF export: the signature, single bytes, appending another
// file (its signature skipped, a broken one refused), closing and reopening.
#include "IO_IOException.h"
#include "IO_StreamWriter.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
class StreamWriterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("streamwriter_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        UTL::ClearAssertionReports();
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }
    std::string Path(const char* pszName) const { return (m_oFolder / pszName).string(); }
    static std::string Read(const std::string& strPath)
    {
        std::ifstream oIn(strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oIn), {});
    }
    static void Write(const std::string& strPath, const std::string& strBytes)
    {
        std::ofstream(strPath, std::ios::binary) << strBytes;
    }

    std::filesystem::path m_oFolder;
};

TEST_F(StreamWriterTest, ANewFileStartsWithTheSignatureOnlyWhenAskedAndTakesSingleBytes)
{
    {
        IO::StreamWriterC oPlain(Path("plain").c_str(), false, 1);
        oPlain.Flush();
        EXPECT_EQ("", Read(Path("plain")));
        EXPECT_EQ(0xE9, oPlain.PutChar(0xE9));
        EXPECT_EQ('A', oPlain.PutChar('A'));
    }
    EXPECT_EQ("\xE9" "A", Read(Path("plain")));
    {
        IO::StreamWriterC oSigned(Path("signed").c_str(), true, 1);
    }
    EXPECT_EQ("\xEF\xBB\xBF", Read(Path("signed")));
    EXPECT_FALSE(IO::StreamWriterC::WriteSignature(nullptr));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StreamWriterTest, AppendingCopiesTheSourceWithoutItsSignatureAndRefusesABrokenOne)
{
    struct CaseS
    {
        const char* pszName;
        std::string strSource;
        std::string strAppended;
        bool bRefused;
    };
    const CaseS aCases[] = {
        {"empty", "", "", false},
        {"signature only", "\xEF\xBB\xBF", "", false},
        {"signed", "\xEF\xBB\xBF" "abc", "abc", false},
        {"0xFF leading", "\xFF\xFE" "x\xFF", "\xFF\xFE" "x\xFF", false},
        {"single 0xEF", "\xEF", "", true},
        {"0xEF without the rest", "\xEF\xBB" "x", "", true},
    };
    for (const CaseS& oCase : aCases)
    {
        Write(Path("source"), oCase.strSource);
        IO::StreamWriterC oTarget(Path("target").c_str(), false, 1);
        oTarget.PutChar('>');
        bool bRefused = false;
        try
        {
            oTarget.AppendFile(Path("source").c_str());
        }
        catch (const IO::IOException& oError)
        {
            bRefused = true;
            EXPECT_EQ(StringC(L"Opening file for append failed."), oError.GetMessage()) << oCase.pszName;
        }
        oTarget.Close();
        EXPECT_EQ(oCase.bRefused, bRefused) << oCase.pszName;
        EXPECT_EQ(">" + oCase.strAppended, Read(Path("target"))) << oCase.pszName;
    }
    // A source that is not there adds nothing and is no error.
    IO::StreamWriterC oTarget(Path("target").c_str(), false, 1);
    EXPECT_NO_THROW(oTarget.AppendFile(Path("missing").c_str()));
}

TEST_F(StreamWriterTest, CloseTwiceFlushClosedAndReopenContinueAtTheEnd)
{
    IO::StreamWriterC oWriter(Path("file").c_str(), false, 1);
    oWriter.PutChar('a');
    oWriter.Reopen();  // open already: nothing
    oWriter.PutChar('b');
    oWriter.Close();
    EXPECT_EQ(nullptr, oWriter.GetFile());
    EXPECT_NO_THROW(oWriter.Close());
    EXPECT_NO_THROW(oWriter.Flush());
    EXPECT_THROW(oWriter.PutChar('x'), IO::IOException);
    oWriter.Reopen();
    EXPECT_NE(nullptr, oWriter.GetFile());
    oWriter.PutChar('c');
    oWriter.Finish();
    EXPECT_EQ("abc", Read(Path("file")));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StreamWriterTest, AFolderThatIsNotThereCannotBeOpened)
{
    try
    {
        IO::StreamWriterC oWriter(Path("missing/file").c_str(), false, 1);
        FAIL() << "opened";
    }
    catch (const IO::IOException& oError)
    {
        EXPECT_EQ(StringC(L"Opening file for writing failed."), oError.GetMessage());
        EXPECT_EQ(StringC(L"StreamWriterC"), oError.GetSource());
    }
}
} // namespace

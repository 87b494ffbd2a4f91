// The configuration log: a line per job, application and configuration set, written in
// UTF-8 into the folder of the job's device and nowhere else.
#include "ABL/AppConfigLogC.h"
#include "ABL/AppConfigModelC.h"
#include "ABL/AppSystemInfoC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
// A name with a slash, backslash or colon is refused, as are the empty name, "." and "..". Dots at
// the start do no harm by themselves: "..log" is an ordinary name.
TEST(AppConfigLogTest, OnlyAPlainFileNameIsALogFile)
{
    const struct
    {
        const wchar_t* pszName;
        bool bPlain;
    } aCases[] = {{L"road.log", true}, {L"Road log 1.txt", true}, {L"..log", true},  {L"", false},
                  {L".", false},       {L"..", false},            {L"../road.log", false}, {L"logs/road.log", false},
                  {L"C:road.log", false}, {L"\\\\server\\road.log", false}, {L"/tmp/road.log", false}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.bPlain, ABL::AppConfigLogC::IsPlainFileName(StringC(oCase.pszName))) << StringC(oCase.pszName).ToUtf8();
    }
    // The length 9 is needed: without it the string would end at the embedded null and become
    // "road", which is a plain name.
    EXPECT_FALSE(ABL::AppConfigLogC::IsPlainFileName(StringC(std::wstring(L"road\0.log", 9))));
}

class AppConfigLogJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() / ("abl-config-log-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // Job storage and system information both get this folder, so the job and its log end up
        // below the same root.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"));
        // The ß takes two bytes in UTF-8, C3 9F, so the expected line can tell UTF-8 from a
        // one-byte encoding.
        m_oConfig.SetName(StringC(L"Straße"));
        m_oConfig.SetConfigNumber(3);
        m_oConfig.SetLogFileName(StringC(L"road.log"));
    }
    void TearDown() override
    {
        // The job is closed before the connection it is attached to, and the folder goes last.
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }
    bool Log() { return ABL::AppConfigLogC::Log(&m_oConfig, &m_oJob, ODM::DbObjectC()); }
    // Binary mode keeps the line ends as written, so a CR would be noticed. If there is no file,
    // the result is an empty string.
    std::string LogText() const
    {
        std::ifstream oFile(ABL::AppSystemInfoC::Instance()->GetDevicePath(ODM::DEV_LocalMemory) + "/road.log",
                            std::ios::binary);
        std::ostringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    ABL::AppConfigModelC m_oConfig;
};

TEST_F(AppConfigLogJobTest, ALineIsWrittenOncePerJobApplicationAndSetWhileLoggingIsOn)
{
    // Logging is off until it is enabled, and then not even the file's content begins.
    EXPECT_FALSE(Log());
    EXPECT_EQ("", LogText());
    m_oConfig.SetLogEnabled(true);
    ASSERT_TRUE(Log());
    const std::string strFirst = LogText();
    // A date, a time, then the job, no application and the set, in UTF-8 with LF.
    EXPECT_NE(std::string::npos, strFirst.find("\tMeas\t\t0\tStra\xC3\x9F" "e\t3\n")) << strFirst;
    EXPECT_EQ(1, std::count(strFirst.begin(), strFirst.end(), '\n'));
    // Same job and same set: nothing is added, and the result is false.
    EXPECT_FALSE(Log());
    EXPECT_EQ(strFirst, LogText());
    // Another configuration number makes it another set, which gets a second line.
    m_oConfig.SetConfigNumber(4);
    ASSERT_TRUE(Log());
    const std::string strBoth = LogText();
    EXPECT_EQ(2, std::count(strBoth.begin(), strBoth.end(), '\n'));
    EXPECT_NE(std::string::npos, strBoth.find("\t4\n"));

    // A name that leaves the device folder writes nothing anywhere.
    m_oConfig.SetLogFileName(StringC(L"../escaped.log"));
    // Number 5 has not been logged yet, so the refusal can come only from the file name and not
    // from the once-per-set rule.
    m_oConfig.SetConfigNumber(5);
    EXPECT_FALSE(Log());
    // One level above the device folder is m_oDir, where the file would have appeared.
    EXPECT_FALSE(std::filesystem::exists(m_oDir / "escaped.log"));
    EXPECT_EQ(strBoth, LogText());
}
} // namespace

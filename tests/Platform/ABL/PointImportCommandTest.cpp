// Point files brought into a new job: the forms other programs write them in, and the
// malformed lines that leave no job.
#include "ABL/PointImportCommand.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace
{
class PointImportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() /
                 ("point-import-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir / "data");
        m_strFile = (m_oDir / "points.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_oDir); }

    void Write(const std::string& strContent) const
    {
        std::ofstream oFile(m_strFile, std::ios::binary);
        oFile << strContent;
    }

    // The command's exit code; what it said on stderr in strErrors.
    int Import(const char* pszJob, std::string* pstrErrors = nullptr)
    {
        std::vector<std::string> vecArgs = {"fieldhost", "--import-points", m_strFile, "--job", pszJob,
                                            "--device", "sd", "--data", (m_oDir / "data").string()};
        std::vector<char*> vecArgv;
        for (std::string& s : vecArgs)
        {
            vecArgv.push_back(s.data());
        }
        const std::string strErrFile = (m_oDir / "stderr.txt").string();
        std::fflush(stderr);
        const int nSaved = ::dup(2);
        const int nFile = ::open(strErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(nFile, 2);
        const int nResult = ABL::RunPointImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data());
        std::fflush(stderr);
        ::dup2(nSaved, 2);
        ::close(nSaved);
        ::close(nFile);
        if (pstrErrors != nullptr)
        {
            std::ifstream oErrors(strErrFile);
            pstrErrors->assign(std::istreambuf_iterator<char>(oErrors), std::istreambuf_iterator<char>());
        }
        return nResult;
    }

    bool JobExists(const wchar_t* pszJob) const
    {
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_SDCard);
        return oConnection.JobExists(StringC(pszJob));
    }

    std::filesystem::path m_oDir;
    std::string m_strFile;
};

TEST_F(PointImportCommandTest, EveryFormOfLineIsRead)
{
    Write("\xEF\xBB\xBF# pile survey\r\n"
          "1,1000.5,2000.25,101.5,TOP\r\n"
          "\r\n"
          "2; 1010 ; 2000 ; 99.75 ; TOE\r\n"
          "3\t1005\t2010\t100\n"
          "P4   1000   2010  \n"
          "5,1002,2004,,BASE\n"
          "Höhe,1,2,3,Grün");
    ASSERT_EQ(0, Import("Pile"));
    ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_SDCard);
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(L"Pile"), ODM::DbDatabaseC::OM_Read);
    const std::vector<ODM::DbObjectC> vecPoints = oJob.FindPoints(ODM::DbPointFilterS());
    ASSERT_EQ(6u, vecPoints.size());
    struct ExpectS
    {
        const wchar_t* pszId;
        double dEast;
        double dNorth;
        double dHeight;
        const wchar_t* pszCode;
    };
    const ExpectS aExpected[] = {{L"1", 1000.5, 2000.25, 101.5, L"TOP"},
                                 {L"2", 1010, 2000, 99.75, L"TOE"},
                                 {L"3", 1005, 2010, 100, L""},
                                 {L"P4", 1000, 2010, ODM::DB_UNDEFINED_DOUBLE, L""},
                                 {L"5", 1002, 2004, ODM::DB_UNDEFINED_DOUBLE, L"BASE"},
                                 {L"Höhe", 1, 2, 3, L"Grün"}};
    for (size_t n = 0; n < vecPoints.size(); ++n)
    {
        ODM::DbPointS oPoint;
        ASSERT_TRUE(oJob.LoadPoint(vecPoints[n], oPoint));
        EXPECT_EQ(StringC(aExpected[n].pszId), oPoint.m_strId) << n;
        EXPECT_DOUBLE_EQ(aExpected[n].dEast, oPoint.m_dEast) << n;
        EXPECT_DOUBLE_EQ(aExpected[n].dNorth, oPoint.m_dNorth) << n;
        EXPECT_EQ(aExpected[n].dHeight, oPoint.m_dHeight) << n;
        EXPECT_EQ(aExpected[n].dHeight == ODM::DB_UNDEFINED_DOUBLE ? 2 : 3, oPoint.m_nDimension) << n;
        EXPECT_EQ(StringC(aExpected[n].pszCode), oPoint.m_strCode) << n;
    }
}

TEST_F(PointImportCommandTest, AMalformedLineIsNamedAndLeavesNoJob)
{
    for (const char* pszLine : {"7,abc,2,3", "7,1", ",1,2,3", "7,1,2,3,C,extra", "7,1,2,x", "7 1 2 nan", "7,1e999,2,3",
                                "\xff\xfe,1,2,3"})
    {
        Write(std::string("1,0,0,0\n\n") + pszLine + "\n2,1,1,1\n");
        std::string strErrors;
        EXPECT_EQ(1, Import("Broken", &strErrors)) << pszLine;
        EXPECT_NE(std::string::npos, strErrors.find("points.txt:3:")) << pszLine << ": " << strErrors;
        EXPECT_FALSE(JobExists(L"Broken")) << pszLine;
    }
}

TEST_F(PointImportCommandTest, NoFileOrATakenNameMakesNoJob)
{
    std::string strErrors;
    EXPECT_EQ(1, Import("Pile", &strErrors));
    EXPECT_NE(std::string::npos, strErrors.find("cannot be read"));
    Write("1,0,0,0\n");
    ASSERT_EQ(0, Import("Pile"));
    Write("1,5,5,5\n2,6,6,6\n");
    EXPECT_EQ(1, Import("Pile", &strErrors)) << "the job is there already";
    EXPECT_EQ(1, Import("../Pile", &strErrors)) << "a job name is no path";
}
} // namespace

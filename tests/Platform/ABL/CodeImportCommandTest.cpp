// Code lists brought into a job: every separator and line-end form, and the malformed
// lines that leave the job as it was.
#include "ABL/CodeImportCommand.h"
#include "ABL/CodeList.h"
#include "ABL/DisplayMaskName.h"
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
// Runs the import command the way a shell would, with arguments, exit code and error output, and
// then opens the job separately to see what was really stored.
class CodeImportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together keep test runs at the same time out of each other's
        // folders. Anything left there under the same name is removed before use.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("code-import-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir / "data");
        m_strFile = (m_oDir / "codes.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_oDir); }

    void Write(const std::string& strContent) const
    {
        // Binary mode keeps the line ends exactly as the test gives them, with no translation of
        // \n on any platform.
        std::ofstream oFile(m_strFile, std::ios::binary);
        oFile << strContent;
    }

    // Returns the command's exit code and, if a string is given, puts everything the command wrote
    // to the error output into it.
    int Import(std::string* pstrErrors = nullptr)
    {
        std::vector<std::string> vecArgs = {"fieldhost", "--import-codes", m_strFile, "--job", "XsMeas",
                                            "--device", "sd", "--data", (m_oDir / "data").string()};
        // The pointers lead into the strings of vecArgs, so that vector must stay unchanged until
        // the command has returned.
        std::vector<char*> vecArgv;
        for (std::string& s : vecArgs)
        {
            vecArgv.push_back(s.data());
        }
        const std::string strErrFile = (m_oDir / "stderr.txt").string();
        // Text still buffered from earlier belongs to the real error output and has to leave
        // before descriptor 2 is switched to the file.
        std::fflush(stderr);
        // Keeps the real error output under a second descriptor, so that it can be put back after
        // the command.
        const int nSaved = ::dup(2);
        const int nFile = ::open(strErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(nFile, 2);
        const int nResult = ABL::RunCodeImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data());
        // Flushed while descriptor 2 is still the file; later, the command's last messages would
        // go to the real error output and be missing from the result.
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

    // Reads the codes through a connection and job of its own, opened for reading after the
    // command has finished, so it shows what the command left in the data folder.
    std::vector<ABL::CodeS> Codes()
    {
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_SDCard);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"XsMeas"), ODM::DbDatabaseC::OM_Read);
        std::vector<ABL::CodeS> vecCodes;
        for (const ODM::DbObjectC& oRef : ABL::ListCodes(&oJob))
        {
            ABL::CodeS oCode;
            EXPECT_TRUE(ABL::LoadCode(oRef, oCode));
            vecCodes.push_back(oCode);
        }
        return vecCodes;
    }

    std::filesystem::path m_oDir;
    std::string m_strFile;
};

TEST_F(CodeImportCommandTest, EverySeparatorAndLineEndIsRead)
{
    // One file mixes the forms: a byte order mark, a comment line, an empty line, commas,
    // semicolons and tabs, both line ends, blanks around fields, letters beyond ASCII, and a last
    // line with no line end. Only the four code lines may count.
    Write("\xEF\xBB\xBF# road codes\r\n"
          "EP,3,Edge of pavement,Width:real,Material\r\n"
          "\r\n"
          "KERB; 4 ; Kerb line ; Height:integer\n"
          "DITCH\t5\tDitch bottom\n"
          "Grün,3,Grünstreifen, Art :text");
    ASSERT_EQ(0, Import());
    const std::vector<ABL::CodeS> vecCodes = Codes();
    ASSERT_EQ(4u, vecCodes.size());
    EXPECT_EQ(StringC(L"DITCH"), vecCodes[0].strName) << "listed by name";
    EXPECT_EQ(5, vecCodes[0].lType);
    EXPECT_TRUE(vecCodes[0].vecAttributes.empty());
    EXPECT_EQ(StringC(L"EP"), vecCodes[1].strName);
    EXPECT_EQ(StringC(L"Edge of pavement"), vecCodes[1].strDescription);
    ASSERT_EQ(2u, vecCodes[1].vecAttributes.size());
    EXPECT_EQ(StringC(L"Width"), vecCodes[1].vecAttributes[0].strName);
    EXPECT_EQ(ABL::CAT_Real, vecCodes[1].vecAttributes[0].eType);
    // "Material" was written without a type, and such an attribute becomes text.
    EXPECT_EQ(ABL::CAT_Text, vecCodes[1].vecAttributes[1].eType);
    EXPECT_EQ(StringC(L"Grün"), vecCodes[2].strName);
    EXPECT_EQ(StringC(L"Art"), vecCodes[2].vecAttributes[0].strName);
    EXPECT_EQ(StringC(L"KERB"), vecCodes[3].strName);
    EXPECT_EQ(4, vecCodes[3].lType);
    EXPECT_EQ(ABL::CAT_Integer, vecCodes[3].vecAttributes[0].eType);

    // Only EP of type 3 is in the second file. It replaces the stored code as a whole, so its
    // attributes go from two to one, while the other three codes stay.
    Write("EP,3,Edge,Width:real\n");
    ASSERT_EQ(0, Import()) << "an import into the job again";
    const std::vector<ABL::CodeS> vecAgain = Codes();
    ASSERT_EQ(4u, vecAgain.size()) << "a code of the same name and type is replaced";
    EXPECT_EQ(StringC(L"Edge"), vecAgain[1].strDescription);
    EXPECT_EQ(1u, vecAgain[1].vecAttributes.size());
}

TEST_F(CodeImportCommandTest, AMalformedLineIsNamedAndLeavesTheJobUnchanged)
{
    // Puts one known code into the job, so that "unchanged" below means exactly this code and not
    // just an empty job.
    Write("EP,3,Edge of pavement\n");
    ASSERT_EQ(0, Import());
    // Each line breaks one rule. The long one carries 21 attributes, one more than allowed, and
    // the last one contains bytes that can never occur in UTF-8.
    const struct
    {
        const char* pszLine;
        const char* pszError;
    } aCases[] = {{"KERB,2,Free codes are no list codes", "code type must be 3, 4 or 5"},
                  {"KERB,x,Kerb", "code type must be 3, 4 or 5"},
                  {",3,No name", "code name must have"},
                  {"KERB", "expected name, type"},
                  {"KERB,3,Kerb,Height:date", "text, integer or real"},
                  {"KERB,3,Kerb,,Width", "attribute name is empty"},
                  {"KERB,3,Kerb,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", "at most 20"},
                  {"KERB,3,\xFF\xFE", "not UTF-8"}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszLine);
        Write(std::string("DITCH,5,Ditch\r\n") + oCase.pszLine + "\r\n");
        std::string strErrors;
        EXPECT_EQ(1, Import(&strErrors));
        EXPECT_NE(std::string::npos, strErrors.find(m_strFile + ":2: ")) << strErrors;
        EXPECT_NE(std::string::npos, strErrors.find(oCase.pszError)) << strErrors;
        const std::vector<ABL::CodeS> vecCodes = Codes();
        ASSERT_EQ(1u, vecCodes.size()) << "the good line before is not imported either";
        EXPECT_EQ(StringC(L"EP"), vecCodes[0].strName);
    }
}

TEST(CodeListTest, ACodeIsFoundByNameAndTypeAndGoneOnceDeleted)
{
    char szTemplate[] = "/tmp/codelist-XXXXXX";
    const std::string strRoot = mkdtemp(szTemplate);
    ODM::DbStorageC::SetDataRoot(strRoot);
    {
        // The inner block ends the life of the job and its connection before the folder below them
        // is removed.
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"Codes"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::CodeS oCode;
        oCode.strName = L"EP";
        oCode.lType = 3;
        const ODM::DbObjectC oPoint = ABL::StoreCode(&oJob, oCode);
        // The same name with another type is a second code beside the first, not a replacement.
        oCode.lType = 4;
        const ODM::DbObjectC oLine = ABL::StoreCode(&oJob, oCode);
        // EPX begins with EP and has the same type as the code before it, so a search by prefix
        // could return the wrong one.
        oCode.strName = L"EPX";
        ABL::StoreCode(&oJob, oCode);

        EXPECT_EQ(oPoint, ABL::FindCode(L"EP", 3, &oJob));
        EXPECT_EQ(oLine, ABL::FindCode(L"EP", 4, &oJob));
        EXPECT_TRUE(ABL::FindCode(L"EP", 5, &oJob).IsNull());
        EXPECT_TRUE(ABL::FindCode(L"ep", 3, &oJob).IsNull()) << "names are compared exactly";
        EXPECT_TRUE(ABL::FindCode(L"", 3, &oJob).IsNull());
        EXPECT_TRUE(ABL::FindCode(L"EP", 3, nullptr).IsNull());
        EXPECT_EQ(StringC(L"EP"), ABL::GetCodeName(oLine));
        ABL::DeleteCode(oPoint);
        EXPECT_TRUE(ABL::FindCode(L"EP", 3, &oJob).IsNull());
        // A reference to a deleted code gives an empty name, just as a null reference does in the
        // next check.
        EXPECT_EQ(StringC(), ABL::GetCodeName(oPoint));
        EXPECT_EQ(StringC(), ABL::GetCodeName(ODM::DbObjectC()));
    }
    std::filesystem::remove_all(strRoot);
}

// The index counts from 0 and the name from 1, so index 2 is "Mask 3" and index 3 is the first one
// refused.
TEST(DisplayMaskNameTest, TheMasksAreNamedByIndexAndNoneBeyondTheLast)
{
    StringC strName;
    EXPECT_TRUE(ABL::GetDisplayMaskName(0, 0, strName, 12100));
    EXPECT_EQ(StringC(L"Mask 1"), strName);
    EXPECT_TRUE(ABL::GetDisplayMaskName(2, 0, strName, 12100));
    EXPECT_EQ(StringC(L"Mask 3"), strName);
    EXPECT_FALSE(ABL::GetDisplayMaskName(3, 0, strName, 12100));
    // strName still held "Mask 3" from the call before, so a refused index has to empty it and not
    // merely leave it alone.
    EXPECT_TRUE(strName.IsEmpty());
}
} // namespace

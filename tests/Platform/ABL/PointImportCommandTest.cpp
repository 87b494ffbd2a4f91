// Point files brought into a new job: the forms other programs write them in, and the
// malformed lines that leave no job.
#include "ABL/PointImportCommand.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbNewJobC.h"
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
// Runs the import command inside the test process on a file in a temporary folder, then opens the
// resulting job through the database classes to see what was kept.
class PointImportCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name together give each test a folder of its own, also when tests
        // run in parallel processes.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("point-import-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir / "data");
        // The error checks search for this file name followed by the line number, so renaming it
        // means changing them too.
        m_strFile = (m_oDir / "points.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_oDir); }

    void Write(const std::string& strContent) const
    {
        // Binary mode keeps line ends, byte order marks and zero bytes exactly as the test wrote
        // them.
        std::ofstream oFile(m_strFile, std::ios::binary);
        oFile << strContent;
    }

    // The command's exit code; what it said on stderr in strErrors.
    int Import(const char* pszJob, std::string* pstrErrors = nullptr, const std::vector<std::string>& vecOptions = {})
    {
        std::vector<std::string> vecArgs = {"fieldhost", "--import-points", m_strFile, "--job", pszJob,
                                            "--device", "sd", "--data", (m_oDir / "data").string()};
        // Options are appended before the pointers are taken: a growing vector moves its strings
        // and would leave the pointers in vecArgv dangling.
        vecArgs.insert(vecArgs.end(), vecOptions.begin(), vecOptions.end());
        std::vector<char*> vecArgv;
        for (std::string& s : vecArgs)
        {
            vecArgv.push_back(s.data());
        }
        const std::string strErrFile = (m_oDir / "stderr.txt").string();
        // Text still buffered is flushed first, so that it goes to the real stderr and not into
        // the captured file.
        std::fflush(stderr);
        // The duplicate keeps the real stderr reachable while descriptor 2 points to the file.
        const int nSaved = ::dup(2);
        const int nFile = ::open(strErrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(nFile, 2);
        const int nResult = ABL::RunPointImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data());
        // This second flush must come before descriptor 2 is restored, or the command's last
        // messages would miss the file.
        std::fflush(stderr);
        ::dup2(nSaved, 2);
        ::close(nSaved);
        ::close(nFile);
        if (pstrErrors != nullptr)
        {
            // The file is truncated by each call and assign replaces the old text, so the caller
            // sees only the messages of this run.
            std::ifstream oErrors(strErrFile);
            pstrErrors->assign(std::istreambuf_iterator<char>(oErrors), std::istreambuf_iterator<char>());
        }
        return nResult;
    }

    bool JobExists(const wchar_t* pszJob) const
    {
        // The data root is a static setting, so it is pointed at this test's folder before the
        // connection is opened.
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_SDCard);
        return oConnection.JobExists(StringC(pszJob));
    }

    // The points of a job, in the order they were stored.
    std::vector<ODM::DbPointS> LoadPoints(const wchar_t* pszJob) const
    {
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_SDCard);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(pszJob), ODM::DbDatabaseC::OM_Read);
        std::vector<ODM::DbPointS> vecPoints;
        for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
        {
            // The point is loaded straight into its place in the vector. A failed load is reported
            // but the loop goes on, so the count still matches the references found.
            vecPoints.emplace_back();
            EXPECT_TRUE(oJob.LoadPoint(oRef, vecPoints.back()));
        }
        return vecPoints;
    }

    // One expected point. Its dimension is not given, since ExpectPoints derives it from the
    // height.
    struct ExpectS
    {
        const wchar_t* pszId;
        double dEast;
        double dNorth;
        double dHeight; // undefined for a point without height
        const wchar_t* pszCode;
    };
    // The job holds these points, in this order, and no other.
    void ExpectPoints(const wchar_t* pszJob, const std::vector<ExpectS>& vecExpected) const
    {
        const std::vector<ODM::DbPointS> vecPoints = LoadPoints(pszJob);
        // A different count ends this helper, as the loop below uses one index for both vectors.
        ASSERT_EQ(vecExpected.size(), vecPoints.size());
        for (size_t n = 0; n < vecPoints.size(); ++n)
        {
            EXPECT_EQ(StringC(vecExpected[n].pszId), vecPoints[n].m_strId) << n;
            EXPECT_DOUBLE_EQ(vecExpected[n].dEast, vecPoints[n].m_dEast) << n;
            EXPECT_DOUBLE_EQ(vecExpected[n].dNorth, vecPoints[n].m_dNorth) << n;
            // Compared exactly, because the height may be the marker for an undefined value.
            EXPECT_EQ(vecExpected[n].dHeight, vecPoints[n].m_dHeight) << n;
            // A point without height must be stored with dimension 2, one with height with
            // dimension 3.
            EXPECT_EQ(vecExpected[n].dHeight == ODM::DB_UNDEFINED_DOUBLE ? 2 : 3, vecPoints[n].m_nDimension) << n;
            EXPECT_EQ(StringC(vecExpected[n].pszCode), vecPoints[n].m_strCode) << n;
        }
    }

    std::filesystem::path m_oDir;
    std::string m_strFile;
};

TEST_F(PointImportCommandTest, EveryFormOfLineIsRead)
{
    // The file mixes what the reader must accept: a byte order mark before a note, an empty line,
    // commas, semicolons with blanks around the values, tabs, runs of blanks, both kinds of line
    // end, and a last line without any. Point 5 has an empty height between two commas, so its
    // code must not slip into the height.
    Write("\xEF\xBB\xBF# pile survey\r\n"
          "1,1000.5,2000.25,101.5,TOP\r\n"
          "\r\n"
          "2; 1010 ; 2000 ; 99.75 ; TOE\r\n"
          "3\t1005\t2010\t100\n"
          "P4   1000   2010  \n"
          "5,1002,2004,,BASE\n"
          "Höhe,1,2,3,Grün");
    ASSERT_EQ(0, Import("Pile"));
    ExpectPoints(L"Pile", {{L"1", 1000.5, 2000.25, 101.5, L"TOP"},
                           {L"2", 1010, 2000, 99.75, L"TOE"},
                           {L"3", 1005, 2010, 100, L""},
                           {L"P4", 1000, 2010, ODM::DB_UNDEFINED_DOUBLE, L""},
                           {L"5", 1002, 2004, ODM::DB_UNDEFINED_DOUBLE, L"BASE"},
                           {L"Höhe", 1, 2, 3, L"Grün"}});
}

// Exporting programs pad their lines with empty columns, as nothing after a separator or as
// an empty quoted text: they hold no value, and the point is read from the columns before.
TEST_F(PointImportCommandTest, EmptyTrailingColumnsHoldNoValue)
{
    // In the first line the 0 after the height is a real value and becomes the code; only the
    // quoted empties behind it are dropped. In the fourth the height itself is an empty quoted
    // text, so the point has none.
    Write("1 507830.722 4273070.997 66.914 0 \"\" \"\" \"\"\r\n"
          "2,507831.5,4273078.25,67.5,TOP,\r\n"
          "3;507837.5;4273076;;;;\r\n"
          "4,507839.75,4273076.125,\"\",\"\",\"\"\r\n");
    ASSERT_EQ(0, Import("Trails"));
    ExpectPoints(L"Trails", {{L"1", 507830.722, 4273070.997, 66.914, L"0"},
                             {L"2", 507831.5, 4273078.25, 67.5, L"TOP"},
                             {L"3", 507837.5, 4273076, ODM::DB_UNDEFINED_DOUBLE, L""},
                             {L"4", 507839.75, 4273076.125, ODM::DB_UNDEFINED_DOUBLE, L""}});
}

TEST_F(PointImportCommandTest, AMalformedLineIsNamedAndLeavesNoJob)
{
    // The cases cover a missing northing, an empty id (bare or quoted), an empty northing in
    // mid-line, text or nan as a number, 1e999 which overflows a double, and bytes that are not
    // UTF-8. A sixth column with a value is refused even when an empty one stands before it.
    for (const char* pszLine : {"7,abc,2,3", "7,1", ",1,2,3", "7,1,2,3,C,extra", "7,1,2,3,C,,extra,", "7,1,,,,,", "\"\",1,2,3",
                                "7 1 \"\" 3 \"\"", "7,1,2,x", "7 1 2 nan", "7,1e999,2,3",
                                "\xff\xfe,1,2,3"})
    {
        // The bad line is the third, after a good point and an empty line, so the number reported
        // shows that empty lines are counted. Good points before and after it must not leave a job
        // behind.
        Write(std::string("1,0,0,0\n\n") + pszLine + "\n2,1,1,1\n");
        std::string strErrors;
        EXPECT_EQ(1, Import("Broken", &strErrors)) << pszLine;
        EXPECT_NE(std::string::npos, strErrors.find("points.txt:3:")) << pszLine << ": " << strErrors;
        EXPECT_FALSE(JobExists(L"Broken")) << pszLine;
    }
}

// What a job cannot keep or a survey cannot have is refused with the line, quoted short,
// and no job is made; the limits themselves are taken.
TEST_F(PointImportCommandTest, ValuesBeyondTheSurveyOrTheJobAreRefusedNamingTheLine)
{
    // Far longer than the limit of 1024 bytes, so that a message quoting the whole line would be
    // noticed.
    const std::string strLongCode(300000, 'C');
    // Limits are tried from both sides: 100000000 m and -100000 m are taken, 1.5e8 and 100001
    // refused. Lengths count characters, not bytes: the id starting with Ä has 16 characters in 17
    // bytes and its code 32 in 33, and both are taken. A 17th or a 33rd character is refused.
    const struct
    {
        // A std::string and not a C string, because one case contains a zero byte; its length of
        // 11 is given so that the text does not end there.
        std::string strLine;
        const char* pszError; // null: taken
    } aCases[] = {
        {"7,1e300,2,3", "the easting and the northing must lie within 100000000 m of zero"},
        {"7,1,-1.5e8,3", "the easting and the northing must lie within 100000000 m of zero"},
        {"7,1,2,100001", "the height must lie within 100000 m of zero"},
        {"7,-100000000,100000000,-100000,EDGE", nullptr},
        {std::string("7\x01,1,2,3"), "the point id holds a control character: 7\\x01,1,2,3"},
        {std::string("7,1,2,3,A\0B", 11), "the code holds a control character"},
        {"7,1,2,3,A\xC2\x85", "the code holds a control character"},
        {"7\x7F 1 2 3", "the point id holds a control character"},
        {"ABCDEFGHIJKLMNOPQ,1,2,3", "the point id has more than 16 characters"},
        {"ÄBCDEFGHIJKLMNOP,1,2,3,CODE567890123456789012345678901Ü", nullptr},
        {"7,1,2,3,CODE56789012345678901234567890123", "the code has more than 32 characters"},
        {"7,1,2,3," + strLongCode, "the line is longer than 1024 bytes: 7,1,2,3,CCCCC"},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.strLine.substr(0, 40));
        Write("1,0,0,0\n# a note\n" + oCase.strLine + "\n2,1,1,1\n");
        std::string strErrors;
        if (oCase.pszError == nullptr)
        {
            EXPECT_EQ(0, Import("Checked", &strErrors)) << strErrors;
            EXPECT_TRUE(JobExists(L"Checked"));
            // A taken case leaves a job named Checked, and a name in use is refused, so the data
            // is cleared for the next case.
            std::filesystem::remove_all(m_oDir / "data");
            continue;
        }
        EXPECT_EQ(1, Import("Checked", &strErrors));
        EXPECT_NE(std::string::npos, strErrors.find("points.txt:3: " + std::string(oCase.pszError))) << strErrors;
        // Holds for the line of 300000 characters too, so the quotation has to be cut.
        EXPECT_LT(strErrors.size(), 300u) << "the line is quoted short";
        EXPECT_FALSE(JobExists(L"Checked"));
    }
}

TEST_F(PointImportCommandTest, AFileWithoutPointsMakesNoJob)
{
    // An empty file, a byte order mark alone, and only notes and blank lines all count as a file
    // without points.
    for (const char* pszContent : {"", "\xEF\xBB\xBF", "# only a note\n\n  \r\n"})
    {
        Write(pszContent);
        std::string strErrors;
        EXPECT_EQ(1, Import("Empty", &strErrors));
        // This message has no line number, since it concerns the whole file.
        EXPECT_NE(std::string::npos, strErrors.find("points.txt: the file holds no point")) << strErrors;
        EXPECT_FALSE(JobExists(L"Empty"));
    }
}

TEST_F(PointImportCommandTest, NoFileOrATakenNameMakesNoJob)
{
    std::string strErrors;
    // Nothing has been written yet, so this import fails on the missing file and not on its
    // content.
    EXPECT_EQ(1, Import("Pile", &strErrors));
    EXPECT_NE(std::string::npos, strErrors.find("cannot be read"));
    Write("1,0,0,0\n");
    ASSERT_EQ(0, Import("Pile"));
    Write("1,5,5,5\n2,6,6,6\n");
    // The file is valid and differs from the first, so only the taken name can be the reason for
    // the refusal.
    EXPECT_EQ(1, Import("Pile", &strErrors)) << "the job is there already";
    EXPECT_EQ(1, Import("../Pile", &strErrors)) << "a job name is no path";
}
// The import commits all its points at once: the job holds what storing them one a
// commit gives, and a failure at any point still leaves no job.
TEST_F(PointImportCommandTest, AllPointsAreCommittedAtOnceAsOneByOneWould)
{
    constexpr int nPoints = 2000;
    std::vector<ODM::DbPointS> vecExpected;
    std::string strContent = "# generated\n";
    for (int n = 0; n < nPoints; ++n)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC::Format(L"P%d", n);
        // Steps of 0.125 and 0.5 are exact in binary, and 17 significant digits bring a double
        // back unchanged from its text.
        oPoint.m_dEast = 1000.0 + n * 0.125;
        oPoint.m_dNorth = 2000.0 - n * 0.5;
        // The points 0, 3, 6 and so on have no height, so both dimensions occur throughout the
        // file.
        const bool bHeight = n % 3 != 0;
        oPoint.m_dHeight = bHeight ? 100.0 + n * 0.001 : ODM::DB_UNDEFINED_DOUBLE;
        oPoint.m_nDimension = bHeight ? 3 : 2;
        oPoint.m_strCode = n % 5 == 0 ? StringC(L"KERB") : StringC();
        char szLine[128];
        std::snprintf(szLine, sizeof(szLine), "%s,%.17g,%.17g,%s,%s\n", oPoint.m_strId.ToUtf8().c_str(),
                      oPoint.m_dEast, oPoint.m_dNorth, bHeight ? std::to_string(oPoint.m_dHeight).c_str() : "",
                      oPoint.m_strCode.ToUtf8().c_str());
        strContent += szLine;
        if (bHeight)
        {
            // The file holds the height with the six decimals of to_string. The expected value
            // goes through the same text, so that both jobs start from the identical number and
            // can be compared exactly.
            oPoint.m_dHeight = std::stod(std::to_string(oPoint.m_dHeight));
        }
        vecExpected.push_back(oPoint);
    }
    Write(strContent);
    // Clearing first makes the count below cover this import alone.
    ODM::DbFaultC::Clear();
    ASSERT_EQ(0, Import("Bulk"));
    // Read before the second job is written, so that job's commits cannot enter the count.
    EXPECT_EQ(1u, ODM::DbFaultC::GetPassCount("Commit")) << "one commit for the whole file";
    {
        // The inner block ends the connection and the new job before LoadPoints opens the result
        // through a connection of its own.
        ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_SDCard);
        ODM::DbNewJobC oNewJob(oConnection, ODM::JobInfoC(StringC(L"OneByOne"), ODM::DEV_SDCard));
        for (const ODM::DbPointS& oPoint : vecExpected)
        {
            oNewJob.GetDatabase().StorePoint(oPoint);
        }
        // Publish comes after the last point, and LoadPoints then opens the job by its name.
        oNewJob.Publish();
    }
    const std::vector<ODM::DbPointS> vecBulk = LoadPoints(L"Bulk");
    const std::vector<ODM::DbPointS> vecOneByOne = LoadPoints(L"OneByOne");
    ASSERT_EQ(vecOneByOne.size(), vecBulk.size());
    for (size_t n = 0; n < vecBulk.size(); ++n)
    {
        SCOPED_TRACE(n);
        // The unique ids must agree as well: storing in bulk has to number the points just as
        // storing them singly does.
        EXPECT_EQ(vecOneByOne[n].m_ulUniqueId, vecBulk[n].m_ulUniqueId);
        EXPECT_EQ(vecOneByOne[n].m_strId, vecBulk[n].m_strId);
        EXPECT_EQ(vecOneByOne[n].m_dEast, vecBulk[n].m_dEast);
        EXPECT_EQ(vecOneByOne[n].m_dNorth, vecBulk[n].m_dNorth);
        EXPECT_EQ(vecOneByOne[n].m_dHeight, vecBulk[n].m_dHeight);
        EXPECT_EQ(vecOneByOne[n].m_nDimension, vecBulk[n].m_nDimension);
        EXPECT_EQ(vecOneByOne[n].m_strCode, vecBulk[n].m_strCode);
    }
    // The failure is placed at the first, a middle and the last of the 2000 points. The last shows
    // that even 1999 stored points are dropped with the job.
    for (const unsigned nFailing : {1u, 1000u, static_cast<unsigned>(nPoints)})
    {
        // Set anew in each pass, as the count of the failing call differs.
        ODM::DbFaultC::FailAt("StorePoint", nFailing);
        std::string strErrors;
        EXPECT_EQ(1, Import("Broken", &strErrors)) << nFailing;
        EXPECT_NE(std::string::npos, strErrors.find("injected failure")) << strErrors;
        EXPECT_FALSE(JobExists(L"Broken")) << nFailing;
    }
    // The fault setting is static and would otherwise reach tests that run later in this process.
    ODM::DbFaultC::Clear();
}
// A drilling pattern: the offsets on the face as easting and northing, each point marked as a
// pattern point and to be staked in its own record; an offset of 1000 m or more would read
// as a grid coordinate and is refused naming its line.
TEST_F(PointImportCommandTest, AFacePatternKeepsItsOffsetsAndMarksEveryHoleToBeStaked)
{
    // 999.999 is just below the limit. The offsets may be negative, and H2 shows that a hole needs
    // no height.
    Write("H1,999.999,-5,0\r\nH2;-2.5;1.25\r\n");
    ASSERT_EQ(0, Import("Face", nullptr, {"--face-pattern"}));
    // The job is opened here and not through LoadPoints, since that returns only the points and
    // the mark to be checked lies in a record found by the point's reference.
    ODM::DbStorageC::SetDataRoot((m_oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_SDCard);
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(L"Face"), ODM::DbDatabaseC::OM_Read);
    std::vector<std::string> vstrIds;
    for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
    {
        ODM::DbPointS oPoint;
        ASSERT_TRUE(oJob.LoadPoint(oRef, oPoint));
        vstrIds.push_back(oPoint.m_strId.ToUtf8());
        EXPECT_EQ(1, oPoint.m_nDatumKind);
        EXPECT_EQ(3, oPoint.m_nCoordSystemKind);
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oJob.FindRecord(oRef, "").GetField("_StkFaceSelected", oValue));
        EXPECT_TRUE(oValue.GetBool());
    }
    EXPECT_EQ((std::vector<std::string>{"H1", "H2"}), vstrIds);
    // 1000 itself is refused, in the first offset as well as in the second, with commas or blanks
    // between the columns.
    for (const char* pszLine : {"H3,1000,0,0", "H3 0 1000.0"})
    {
        Write(std::string("H1,1,1,0\n") + pszLine + "\n");
        std::string strErrors;
        EXPECT_EQ(1, Import("Face2", &strErrors, {"--face-pattern"})) << pszLine;
        EXPECT_NE(std::string::npos, strErrors.find("points.txt:2:")) << strErrors;
        EXPECT_NE(std::string::npos, strErrors.find("offsets below 1000 m")) << strErrors;
        EXPECT_FALSE(JobExists(L"Face2"));
    }
    // Without the option such a point is an ordinary one.
    Write("H3,1000,0,0\n");
    // The same line that was refused as a hole is taken here, and its point has datum kind 0
    // instead of 1.
    EXPECT_EQ(0, Import("Grid"));
    EXPECT_EQ(0, LoadPoints(L"Grid").front().m_nDatumKind);
}

TEST_F(PointImportCommandTest, AddedPointsGoIntoTheJobThereOrNoneOfThem)
{
    Write("1,1000,2000,100\n2,1010,2000,101\n");
    ASSERT_EQ(0, Import("Site"));
    Write("# more\n3,1020,2000,102\n4,1030,2000,103\n");
    // With the option an existing name is required, where it is refused without it. Two points
    // there and two from the file make four.
    ASSERT_EQ(0, Import("Site", nullptr, {"--add"}));
    std::vector<ODM::DbPointS> vecPoints = LoadPoints(L"Site");
    // Guards the access to index 3 below. The added points follow those already in the job.
    ASSERT_EQ(4u, vecPoints.size());
    EXPECT_EQ("4", vecPoints[3].m_strId.ToUtf8());
    EXPECT_DOUBLE_EQ(1030.0, vecPoints[3].m_dEast);

    // An id the job holds: refused with its line, and the points before it not added either.
    Write("5,1040,2000,104\n2,1050,2000,105\n");
    std::string strErrors;
    EXPECT_EQ(1, Import("Site", &strErrors, {"--add"}));
    EXPECT_NE(std::string::npos, strErrors.find(":2")) << strErrors;
    EXPECT_NE(std::string::npos, strErrors.find("point 2 already")) << strErrors;
    // Point 5 was new and stood before the refused line, yet the count stays at four: the file is
    // added whole or not at all.
    EXPECT_EQ(4u, LoadPoints(L"Site").size());
    // No job to add to.
    EXPECT_EQ(1, Import("Nowhere", &strErrors, {"--add"}));
    // Adding does not create a missing job.
    EXPECT_FALSE(JobExists(L"Nowhere"));
}
} // namespace

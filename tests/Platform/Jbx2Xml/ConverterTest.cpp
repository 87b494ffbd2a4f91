// A run of the writer: its result codes, counters and progress, the filter's points, and
// the file appearing whole or leaving the old one as it was.
#include "LandXmlChecker.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DMPointFilterSettingC.h"
#include "EXP/BaseConfigC.h"
#include "EXP/JbxConverterC.h"
#include "EXP/PnxLxmlExportConfig.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ABL/DbTechnicalPointFilterListC.h"
#include "ABL/DbTechnicalPointSortCriterionC.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// Builds, for each test, a temporary data folder holding the job "Pile" with three points, and a
// config naming that job and the target file. A test opens the job through SetJobOpened, adjusts
// m_oConfig, runs a JbxConverterC built on it and checks the result code, the counters and the
// text from ReadTarget. The config is shared state between test and converter: settings changed
// after the converter is built still reach its next Run. The data folder and the reported free
// space belong to the AppSystemInfoC singleton, so they outlive a single test.
class ConverterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the generated name over the six X's, so this must be a writable array and
        // not a pointer to a literal.
        char szTemplate[] = "/tmp/jbxconv-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(Info()->SetDataFolder(m_oRoot.string()));
        ODM::DbConnectionC oConnection;
        oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        oConnection.CreateJob(ODM::JobInfoC(L"Pile", ABL::AppSystemInfoC::eLocalMemory));
        {
            ODM::DbDatabaseC oJob(&oConnection);
            oJob.OpenJob(StringC(L"Pile"));
            // The order of storing matters: the style sheet test expects A1, B1, A2 as stored, and
            // the filter test expects A2 before A1 as the newer one. Height and code stay unset,
            // which gives the empty last two fields in the CSV text.
            for (const wchar_t* pszId : {L"A1", L"B1", L"A2"})
            {
                ODM::DbPointS oPoint;
                oPoint.m_strId = pszId;
                oPoint.m_dEast = 10.0;
                oPoint.m_dNorth = 20.0;
                oPoint.m_nCoordSystemKind = 3;
                oJob.StorePoint(oPoint);
            }
        }
        m_oFolder = std::filesystem::path(Info()->GetDevicePath(ABL::AppSystemInfoC::eLocalMemory)) / "Data";
        std::filesystem::create_directories(m_oFolder);
        m_oConfig.SetJobInfo(ODM::JobInfoC(L"Pile", ABL::AppSystemInfoC::eLocalMemory));
        m_oConfig.SetOutputPath(m_oFolder.string() + "/");
        m_oConfig.SetOutputFileName("Pile.xml");
        // With kind 0 on, counter 0 of the statistics counts the points written, 3 for this job
        // unless a filter is set.
        m_oConfig.SetDataKind(0, true);
    }

    void TearDown() override
    {
        // Reset ends the config's hold on the opened job before the folder with the job's files is
        // deleted.
        m_oConfig.Reset();
        // The singleton would otherwise carry a low free space from one test into the next.
        Info()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, ULLONG_MAX);
        std::filesystem::remove_all(m_oRoot);
    }

    static ABL::AppSystemInfoC* Info() { return ABL::AppSystemInfoC::Instance(); }

    // Gives an empty string when the file is missing, so a comparison with "old" also fails if the
    // old file was deleted.
    std::string ReadTarget() const
    {
        std::ifstream oFile(m_oFolder / "Pile.xml", std::ios::binary);
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }

    std::filesystem::path m_oRoot;
    std::filesystem::path m_oFolder;
    EXP::PnxLxmlExportConfig m_oConfig;
};

TEST_F(ConverterTest, AWrittenFileIsValidAndCounted)
{
    m_oConfig.SetJobOpened(true);
    ASSERT_TRUE(m_oConfig.IsActive());
    EXP::JbxConverterC oConverter(m_oConfig);
    std::vector<std::pair<int, int>> vecProgress;
    for (int nPhase = 0; nPhase < EXP::JbxConverterC::PH_Count; ++nPhase)
    {
        // The callback receives the percentage first, but the pair stores the phase first, so {1,
        // 100} reads as phase 1 finished.
        oConverter.SetProgressNotification(nPhase, [&](int nPercent, int nAt) { vecProgress.emplace_back(nAt, nPercent); });
    }
    m_oConfig.SetLandXmlVersion(1);
    EXPECT_EQ(EXP::JbxConverterC::RES_Written, oConverter.Run());
    // Without a style sheet only phases 0 and 1 report, although a callback is set for each phase.
    const std::vector<std::pair<int, int>> vecExpected = {{0, 0}, {0, 100}, {1, 0}, {1, 100}};
    EXPECT_EQ(vecExpected, vecProgress);
    EXPECT_EQ(3, m_oConfig.GetStatistics().m_alCounters[0]);
    const std::string strXml = ReadTarget();
    EXPECT_NE(std::string::npos, strXml.find("LandXML-1.1")) << strXml;
    // An empty string from the checker means it had no complaint.
    EXPECT_EQ("", TestSupport::Xmllint((m_oFolder / "Pile.xml").string()));
    // Nothing is left beside the file.
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_oFolder), {}));
    m_oConfig.Reset();
    EXPECT_FALSE(m_oConfig.IsActive());
    EXPECT_EQ(0, m_oConfig.GetStatistics().m_alCounters[0]);
}

TEST_F(ConverterTest, TheFiltersPointsInItsOrder)
{
    m_oConfig.SetJobOpened(true);
    ABL::DMPointFilterSettingC oSetting;
    oSetting.SetKind(ABL::DMPointFilterSettingC::FK_Criteria);
    oSetting.SetText(1, L"A*");
    oSetting.SetInt(1, ABL::DMPointFilterSettingC::SO_Newest);
    // The job has to be opened before this, since the pointer is dereferenced and both the filter
    // and the sort criterion work on this database.
    const ODM::DbDatabaseC& oJob = *m_oConfig.GetFilterDatabase();
    EXP::JbxConverterC oConverter(m_oConfig);
    oConverter.SetPointFilter(std::make_shared<ODM::DbTechnicalPointFilterListC>(oSetting, oJob),
                              std::make_shared<ODM::DbTechnicalPointSortCriterionC>(oSetting, oJob));
    EXPECT_EQ(EXP::JbxConverterC::RES_Written, oConverter.Run());
    const std::string strXml = ReadTarget();
    EXPECT_EQ(std::string::npos, strXml.find("\"B1\""));
    EXPECT_LT(strXml.find("\"A2\""), strXml.find("\"A1\"")) << strXml;
    // A missing A1 would give npos, the largest position, and still satisfy the order check above;
    // the count of 2 guards against that.
    EXPECT_EQ(2, m_oConfig.GetStatistics().m_alCounters[0]);
}

TEST_F(ConverterTest, FailuresLeaveTheOldFileAsItWas)
{
    std::ofstream(m_oFolder / "Pile.xml") << "old";
    struct CaseS
    {
        const char* m_pszName;
        bool m_bOpen;
        unsigned long long m_ullFree;
        bool m_bFolderGone;
        long m_lResult;
    };
    // Each case sets the job state, the free space and the path anew, so none depends on the case
    // before it. One byte under the minimum must fail, while the run after the loop has exactly
    // the minimum and succeeds.
    const CaseS aCases[] = {
        {"job not opened", false, ULLONG_MAX, false, EXP::JbxConverterC::RES_JobNotRead},
        {"under 500 kB free", true, EXP::JbxConverterC::MIN_FREE_BYTES - 1, false, EXP::JbxConverterC::RES_NoSpace},
        {"folder that is a file", true, ULLONG_MAX, true, EXP::JbxConverterC::RES_FileFailed},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.m_pszName);
        m_oConfig.SetJobOpened(oCase.m_bOpen);
        Info()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, oCase.m_ullFree);
        // For the failing case the path runs through the regular file Pile.xml as if it were a
        // folder, so nothing can be created in it.
        m_oConfig.SetOutputPath(oCase.m_bFolderGone ? (m_oFolder / "Pile.xml").string() + "/" : m_oFolder.string() + "/");
        EXP::JbxConverterC oConverter(m_oConfig);
        EXPECT_EQ(oCase.m_lResult, oConverter.Run());
        EXPECT_EQ("old", ReadTarget());
        EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_oFolder), {}));
    }
    // Exactly the least free space is enough.
    Info()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, EXP::JbxConverterC::MIN_FREE_BYTES);
    // The last case left the path pointing into Pile.xml; the job is still open from that case.
    m_oConfig.SetOutputPath(m_oFolder.string() + "/");
    EXP::JbxConverterC oConverter(m_oConfig);
    EXPECT_EQ(EXP::JbxConverterC::RES_Written, oConverter.Run());
}

// The job failing while its points, lines or survey are read: the job is reported not read
// and the old file stays as it was, with nothing beside it.
TEST_F(ConverterTest, AJobThatFailsWhileReadLeavesTheOldFile)
{
    std::ofstream(m_oFolder / "Pile.xml") << "old";
    m_oConfig.SetJobOpened(true);
    // These kinds are switched on so that the run reads more than points and reaches the
    // operations armed below.
    for (const int nKind : {2, 4, 5})
    {
        m_oConfig.SetDataKind(nKind, true);
    }
    for (const char* pszOperation : {"ReadPointRows", "LoadFeature", "FindRecord"})
    {
        SCOPED_TRACE(pszOperation);
        EXP::JbxConverterC oConverter(m_oConfig);
        ODM::DbFaultC::FailAt(pszOperation);
        EXPECT_EQ(EXP::JbxConverterC::RES_JobNotRead, oConverter.Run());
        // A fault disarms itself when it strikes, so this proves that the run reached the named
        // operation and did not fail for another reason.
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        // Keeps a fault that did not strike from hitting the next round or another test.
        ODM::DbFaultC::Clear();
        EXPECT_EQ("old", ReadTarget());
        EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_oFolder), {}));
    }
}

TEST_F(ConverterTest, ACopyOpensTheJobForItself)
{
    m_oConfig.SetJobOpened(true);
    m_oConfig.SetLinearUnit(5);
    m_oConfig.SetDataKind(4, true);
    // A copy takes over the settings but not the opened job; once opened, it has a database object
    // of its own.
    EXP::BaseConfigC oCopy(m_oConfig);
    EXPECT_FALSE(oCopy.IsActive());
    EXPECT_EQ(5, oCopy.GetLinearUnit());
    EXPECT_TRUE(oCopy.GetDataKind(4));
    EXPECT_EQ(m_oConfig.GetOutputFileName(), oCopy.GetOutputFileName());
    oCopy.SetJobOpened(true);
    EXPECT_NE(m_oConfig.GetFilterDatabase(), oCopy.GetFilterDatabase());
    // Assigning drops the job the target had open and leaves the source's job open.
    oCopy = m_oConfig;
    EXPECT_FALSE(oCopy.IsActive());
    EXPECT_TRUE(m_oConfig.IsActive());
    EXP::BaseConfigSharedC oShared;
    EXPECT_EQ(3, oShared.GetLinearUnit());
    EXPECT_EQ(2, oShared.GetAngularUnit());
    EXPECT_EQ(2, oShared.GetLandXmlVersion());
}
TEST_F(ConverterTest, AStyleSheetMakesTheFileOrLeavesTheOldOne)
{
    const std::filesystem::path oFormat = m_oRoot / "Format";
    std::filesystem::create_directories(oFormat);
    std::filesystem::copy_file(std::filesystem::path(FIELD_SOURCE_DIR) / "demo/data/points-csv.xsl", oFormat / "points.xsl");
    std::filesystem::copy_file(std::filesystem::path(FIELD_SOURCE_DIR) / "tests/Platform/Jbx2Xml/sheets/writes-file.xsl",
                               oFormat / "writes.xsl");
    m_oConfig.SetJobOpened(true);
    m_oConfig.SetStyleSheetMode(true);
    m_oConfig.SetStyleSheetDirectory(oFormat.string() + "/");
    // In style sheet mode the config is not complete until a sheet is named.
    EXPECT_FALSE(m_oConfig.Finish());
    m_oConfig.SetStyleSheetName("points.xsl");
    EXPECT_TRUE(m_oConfig.Finish());
    EXP::JbxConverterC oConverter(m_oConfig);
    std::vector<std::pair<int, int>> vecProgress;
    for (int nPhase = 0; nPhase < EXP::JbxConverterC::PH_Count; ++nPhase)
    {
        oConverter.SetProgressNotification(nPhase, [&](int nPercent, int nAt) { vecProgress.emplace_back(nAt, nPercent); });
    }
    EXPECT_EQ(EXP::JbxConverterC::RES_Written, oConverter.Run());
    // The style sheet adds phase 2 after the two phases of a plain run.
    const std::vector<std::pair<int, int>> vecExpected = {{0, 0}, {0, 100}, {1, 0}, {1, 100}, {2, 0}, {2, 100}};
    EXPECT_EQ(vecExpected, vecProgress);
    EXPECT_EQ("Name,Easting,Northing,Height,Code\nA1,10,20,,\nB1,10,20,,\nA2,10,20,,\n", ReadTarget());
    EXPECT_EQ("", oConverter.GetStyleSheetError());
    // One sheet was copied under this name above, the other does not exist. The CSV from the
    // successful run now serves as the old file that must survive.
    for (const char* pszSheet : {"writes.xsl", "missing.xsl"})
    {
        SCOPED_TRACE(pszSheet);
        m_oConfig.SetStyleSheetName(pszSheet);
        EXPECT_EQ(EXP::JbxConverterC::RES_FileFailed, oConverter.Run());
        EXPECT_NE("", oConverter.GetStyleSheetError());
        EXPECT_EQ("Name,Easting,Northing,Height,Code\nA1,10,20,,\nB1,10,20,,\nA2,10,20,,\n", ReadTarget());
        EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(m_oFolder), {}));
    }
    // The failing result alone would not show whether the sheet had already written a file of its
    // own.
    EXPECT_FALSE(std::filesystem::exists(oFormat / "side-effect.txt"));
}

TEST_F(ConverterTest, ADesignJobThatCannotBeOpenedWritesNothing)
{
    m_oConfig.SetJobOpened(true);
    m_oConfig.SetExportDesignJob(true);
    m_oConfig.SetDesignJob(ODM::JobInfoC(L"NoSuchRoad", ABL::AppSystemInfoC::eLocalMemory));
    EXP::JbxConverterC oConverter(m_oConfig);
    EXPECT_EQ(EXP::JbxConverterC::RES_JobNotRead, oConverter.Run());
    EXPECT_FALSE(std::filesystem::exists(m_oFolder / "Pile.xml"));
    // Outside LandXML 1.2 the design job is not wanted, nor read.
    m_oConfig.SetLandXmlVersion(0);
    // The design job is still requested and still cannot be opened, so this success comes from the
    // changed version alone.
    EXPECT_EQ(EXP::JbxConverterC::RES_Written, oConverter.Run());
}
} // namespace

#pragma once
// A temporary data folder with jobs in it: the road tests' measurement and data jobs and
// the demo road imported by the LandXML converter.
#include "RoadTestSupport.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "LandXmlToJbX/ImportCommand.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbStorageC.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

namespace RoadTest
{
class JobFixture : public RoadFixture
{
protected:
    // A parameterised test's name holds a '/', which would leave the folder's parent behind.
    static std::string FolderSafeName()
    {
        std::string strName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(strName.begin(), strName.end(), '/', '_');
        return strName;
    }
    void SetUp() override
    {
        RoadFixture::SetUp();
        m_oDir = std::filesystem::temp_directory_path() /
                 ("corvane-road-" + std::to_string(::getpid()) + "-" +
                  FolderSafeName());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / ABL::AppSystemInfoC::SETTINGS_FOLDER).string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poConfig->m_oJobConfig.SetDevice(ODM::DEV_LocalMemory);
    }

    void TearDown() override
    {
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        RoadFixture::TearDown();
        m_vecJobs.clear();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
    }

    ODM::DbDatabaseC& CreateJob(const wchar_t* pszName)
    {
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(pszName), ODM::DEV_LocalMemory));
        m_vecJobs.push_back(std::make_unique<ODM::DbDatabaseC>(&m_oConnection));
        m_vecJobs.back()->OpenJob(StringC(pszName));
        return *m_vecJobs.back();
    }

    // A polyline feature along the easting axis from 0 to the length, at an offset.
    static std::uint32_t AddLine(ODM::DbDatabaseC& oJob, const wchar_t* pszName, double dOffset, double dLength)
    {
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(pszName));
        oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, -dOffset, 100.0}, {dLength, -dOffset, 100.0}});
        return static_cast<std::uint32_t>(oJob.InsertFeature(oFeature).GetId());
    }

    // A data job with the lines, made the framework's data job and used.
    ODM::DbDatabaseC& UseDataJob()
    {
        ODM::DbDatabaseC& oJob = CreateJob(L"Data");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &oJob, oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        CV::JobSelectionInfoC::Instance()->SetUseDataJob(true);
        return oJob;
    }

    // The demo design (or another LandXML file) imported as the converter's command does it,
    // as a job of a kind, and opened.
    ODM::DbDatabaseC& ImportDemoJob(const char* pszJob, const char* pszKind,
                                    const std::string& strFile = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml")
    {
        const std::string strData = m_oDir.string();
        std::vector<std::string> vecArgs = {"fieldhost", "--import-landxml", strFile, "--job", pszJob,
                                            "--device", "local", "--data", strData, "--kind", pszKind};
        std::vector<char*> vecArgv;
        for (std::string& strArg : vecArgs)
        {
            vecArgv.push_back(strArg.data());
        }
        EXPECT_EQ(0, LandXmlToJbX::RunLandXmlImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()));
        m_vecJobs.push_back(std::make_unique<ODM::DbDatabaseC>(&m_oConnection));
        m_vecJobs.back()->OpenJob(StringC::FromUtf8(pszJob));
        return *m_vecJobs.back();
    }

    // The demo road, opened as the road job.
    ODM::DbDatabaseC& UseDemoRoadJob()
    {
        ImportDemoJob("DemoRoad", "road");
        m_poConfig->m_oJobConfig.m_poDatabase = m_vecJobs.back().get();
        CV::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
        return *m_vecJobs.back();
    }

    // A number field of a record, whether a record holds a field, and the text of a field
    // ("<none>" without it).
    static std::optional<double> Number(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return oRecord.GetField(pszKey, oValue) ? std::optional<double>(oValue.GetDouble()) : std::nullopt;
    }

    static bool Has(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        return oRecord.GetField(pszKey, oValue);
    }

    static std::string Text(const ODM::DbGenericResultC& oRecord, const char* pszKey)
    {
        ODM::DbVariantC oValue;
        if (!oRecord.GetField(pszKey, oValue))
        {
            return "<none>";
        }
        return oValue.GetKind() == ODM::VT_WText ? StringC(oValue.GetWText()).ToUtf8() : std::string(oValue.GetText());
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    std::vector<std::unique_ptr<ODM::DbDatabaseC>> m_vecJobs;
};
} // namespace RoadTest

/*
 * Gives a test its own job database on disk and makes it the application's current measuring job.
 * SetUp points the settings folder and the data root at a fresh temporary directory before it
 * opens the job. TearDown detaches the job from the application before it closes the database, and
 * deletes the directory last.
 */
#pragma once
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbUndefined.h"
#include "PlaneFixture.h"

#include <filesystem>
#include <memory>
#include <string>

// The current measuring job, in a temporary data root, with message boxes answered at once.
class JobFixture : public MessageFixture
{
protected:
    void SetUp() override
    {
        MessageFixture::SetUp();
        char szTemplate[] = "/tmp/repjob-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        // The settings folder is shared by the whole process, so the old one is kept for TearDown
        // to put back.
        m_strSettings = ConfigSetArchiveC::GetSettingsFolder();
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/Settings");
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Wall"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDb.get(),
                                                ODM::JobInfoC(L"Wall", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
        m_poDb.reset();
        ConfigSetArchiveC::SetSettingsFolder(m_strSettings);
        std::filesystem::remove_all(m_strRoot);
        MessageFixture::TearDown();
    }

    // A height of DB_UNDEFINED_DOUBLE stores a plan point.
    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        // The dimension follows from the height: 2 without one, 3 with one.
        oPoint.m_nDimension = ODM::IsUndefined(dHeight) ? 2 : 3;
        return m_poDb->StorePoint(oPoint);
    }

    std::string m_strRoot;
    std::string m_strSettings;
    // m_poDb is built on this object's address; declared before it, the connection is destroyed
    // after it.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
};

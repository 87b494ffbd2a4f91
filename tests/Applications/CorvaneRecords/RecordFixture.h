#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

// One open job in a temporary data root, a stored point and a task record to bind the
// road accessors to, and a clean assertion log.
class RecordFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/cvrec-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Road"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbPointS oPoint;
        oPoint.m_strId = L"P1";
        m_oPoint = m_poDb->StorePoint(oPoint);
        const ODM::DbObjectC oApplication =
            m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, ODM::DbApplicationC::AT_Corvane));
        m_oJobRecord = m_poDb->CreateRecord(oApplication, "CVJob").GetHandle();
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }

    // The record of a table on the test point (or the job record), null when none.
    ODM::DbGenericResultC Record(const char* pszTable, bool bOnJobRecord = false) const
    {
        return m_poDb->FindRecord(bOnJobRecord ? m_oJobRecord : m_oPoint, pszTable);
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    ODM::DbObjectC m_oPoint;
    ODM::DbObjectC m_oJobRecord;
};

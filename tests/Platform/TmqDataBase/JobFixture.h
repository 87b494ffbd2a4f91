#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"

// The code of the DbErrorC the call throws; 0 when it throws none.
inline long ErrorCode(const std::function<void()>& fnCall)
{
    try
    {
        fnCall();
    }
    catch (const ODM::DbErrorC& e)
    {
        return e.GetCode();
    }
    return 0;
}

// A data root of its own in a fresh temporary folder, a connection to local memory and
// one open job "Test".
class JobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/tmqdb-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(L"Test", ODM::DEV_LocalMemory));
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Test"));
    }

    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }

    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast = 100.0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = 200.0;
        return m_poDb->StorePoint(oPoint);
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
};

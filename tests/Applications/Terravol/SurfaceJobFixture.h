/*
 * Builds a throwaway measuring job for each test and makes it the system's current one, so that
 * code asking for the current job finds it. Set-up works from the outside in: directory, data
 * root, connection, job, then the objects in the job. Tear-down goes the other way, and derived
 * fixtures call both around their own steps.
 */
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include "ABL/AppSystemInfoC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "SUV_JobLayout.h"
#include "UTL/Report.h"

// The current measuring job, in a temporary data root, with two job points and one surface object
// (an application object of type 16003) to hang records on.
class SurfaceJobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An array and not a literal pointer, because mkdtemp writes the final name over the X
        // characters in place.
        char szTemplate[] = "/tmp/suvjob-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Pile"), ODM::DbDatabaseC::OM_OpenOrCreate);
        m_oPoint1 = StorePoint(L"P1");
        m_oPoint2 = StorePoint(L"P2");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDb.get(),
                                                ODM::JobInfoC(L"Pile", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        m_oSurface = m_poDb->CreateApplication(
            ODM::DbApplicationC(SUV::JobLayout::APPLICATION_NAME, 1, SUV::JobLayout::SURFACE_APPLICATION_TYPE));
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        // A fault that a test armed but never hit must not strike during the clean-up or in the
        // next test.
        ODM::DbFaultC::Clear();
        // The system info was given a raw pointer to the job, so it is reset before the database
        // is destroyed.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
        m_poDb.reset();
        // Comes after the database is released, so that no open job loses its files.
        std::filesystem::remove_all(m_strRoot);
    }

    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast = 0.0, double dNorth = 0.0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        return m_poDb->StorePoint(oPoint);
    }

    // A child record of the surface that stands for the job point.
    ODM::DbGenericResultC AddRecord(const char* pszType, const ODM::DbObjectC& oPoint, double dTime = 46000.5)
    {
        ODM::DbGenericResultC oRecord = m_poDb->CreateRecord(m_oSurface, pszType, "", dTime);
        oRecord.SetPointRef(oPoint);
        return oRecord;
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    ODM::DbObjectC m_oPoint1;
    ODM::DbObjectC m_oPoint2;
    ODM::DbObjectC m_oSurface;
};

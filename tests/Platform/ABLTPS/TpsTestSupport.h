/*
 * Gives each test a current measurement job in a folder of its own, with the simulated instrument
 * reset and time moved by hand. SetUp points storage and system info at the folder before it opens
 * the connection, creates the job through that connection and then makes it the current one.
 * TearDown goes the other way: the current job is cleared before job, connection and folder go.
 * The instrument, the clock and the system info are singletons, so state set there outlasts a
 * fixture object.
 */
#pragma once
#include "ABL/AppSystemInfoC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

// A measurement job that is the current one, a fresh instrument and the virtual clock.
class TpsJobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() /
                 ("abltps-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process number and test name would bring
        // its old job along.
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Meas"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &m_oJob, m_oJob.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::OrlaCoreFacade::ClearRecords();
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        GUI::AppManagerC::Instance().DispatchEvents();
        // SetJob was given the address of m_oJob, so the entry is cleared while that member still
        // exists and is open.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
        TPI::SimulatedInstrumentC::Instance().Reset();
    }
    // Moves the virtual clock on by llMs milliseconds, so a test can pass a delay without
    // sleeping.
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

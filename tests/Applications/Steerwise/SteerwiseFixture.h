/*
 * Builds a complete, running application around simulated hardware, so that a test can send it a
 * command, let time pass and read the answers. Most of what it touches is process-wide (clock,
 * instrument, machine PC, application manager, system info), so SetUp puts these into a known
 * state and TearDown gives them back for the next test. A test drives the application through
 * MachinePcOnPort or PressF1, moves it on with Wait, then looks at Sent, m_vlBoxes and the
 * configuration. The application starts only after the job, the set-up and the port exist, and it
 * goes first at the end.
 */
#pragma once
// Machine guidance running for a test: the instrument on S1 (1000/2000/100, instrument
// height 1.6), the prism 40 m east, the machine PC on LX25, the data job SteerData with the
// tie point TP1; what the total station sent by name, and the boxes it showed.
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/MessageDialogC.h"
#include "MachinePcOnPort.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"
#include "SensorData/SimulatedMachinePcC.h"
#include "STW_ConfigModel.h"
#include "STW_MainTrackController.h"
#include "STW_SteerwiseAppl.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/PrismSearchConfigC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace SteerwiseTest
{
using MachinePc = SensorData::SimulatedMachinePcC;
using STW::MainTrackControllerC;
using STW::SteerwiseApplC;

// Radians in one gon: a full circle is 400 gon, so 100.0 * GON is a right angle and, as a zenith
// angle, horizontal.
inline constexpr double GON = std::numbers::pi / 200.0;

class SteerwiseFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the X's in place.
        char szTemplate[] = "/tmp/steerwise-fixture-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_bWasVirtual = GUI::ClockC::Instance().IsVirtual();
        GUI::ClockC::Instance().SetVirtual(true);
        // The data job: its first point is the tie point the application falls back to.
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"SteerData"), ODM::DEV_LocalMemory));
        m_oData.Attach(&m_oConnection);
        m_oData.OpenJob(StringC(L"SteerData"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oData, m_oData.GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        // 20 m west and 40 m north of the station, well away from the prism in the east.
        StorePoint(L"TP1", 980.0, 2040.0, 100.12);
        TPI::SimulatedInstrumentC::Instance().Reset();
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(1000.0, 2000.0, 100.0, 3, SensorData::PositionC::CK_Grid),
                                          1.6F, 0.0, StringC(L"S1"));
        // The 2.0 goes on top of the point's height: the centre is at 102.0, 0.4 m above the
        // instrument's axis at 101.6.
        TPI::SimulatedInstrumentC::Instance().SetPrism({1040.0, 2000.0, 100.0}, 2.0F);
        MachinePcOnPort::Plug("LX25");
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            m_vstrTexts.push_back(oBox.GetText().ToUtf8());
            // Read when a box opens, so a test can change the answer between two boxes.
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(m_unAnswer));
        });
        UTL::ClearAssertionReports();
        m_poAppl = new SteerwiseApplC();
        GUI::AppManagerC::Instance().StartApplication(m_poAppl, SteerwiseApplC::APP_ID);
        GUI::AppManagerC::Instance().DispatchEvents();
        MachinePcOnPort::Send("C_TestSteerwise");
        // Empties the log of the start-up traffic, so a test's first look holds only its own.
        Sent();
        m_vlBoxes.clear();
    }
    void TearDown() override
    {
        // The application goes while its port, instrument and job are still there.
        GUI::AppManagerC::Instance().DeleteApplications();
        // The handler captures this fixture, which the application manager outlives.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        MachinePcOnPort::Unplug("LX25");
        TPI::SimulatedInstrumentC::Instance().Reset();
        // The system info was given a pointer to m_oData, so it lets go before the job closes.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        m_oData.Close();
        m_oConnection.Close();
        GUI::ClockC::Instance().SetVirtual(m_bWasVirtual);
        std::filesystem::remove_all(m_oRoot);
    }
    void StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        m_oData.StorePoint(oPoint);
    }
    static std::vector<std::string> OwnAssertions()
    {
        std::vector<std::string> v;
        for (const UTL::AssertionReportS& o : UTL::GetAssertionReports())
        {
            // Assertions raised in files without this in their path are ignored.
            if (o.strFile.find("Steerwise") != std::string::npos)
            {
                v.push_back(o.strExpression + " " + o.strFile + ":" + std::to_string(o.nLine));
            }
        }
        return v;
    }
    static void Wait(int64_t llMs) { GUI::AppManagerC::Instance().AdvanceClock(llMs); }
    static int64_t Now() { return GUI::ClockC::Instance().GetMilliseconds(); }
    // The names of what the total station sent since the last look, tracking data and the
    // message boxes told as instrument messages left out.
    static std::vector<std::string> Sent()
    {
        std::vector<std::string> v;
        // Taking the log also empties it, so a bare Sent() call discards what came before.
        for (const MachinePc::LogEntryS& oEntry : MachinePc::Instance().TakeLog())
        {
            const auto& oFrame = oEntry.oItem.oFrame;
            // The null check must precede the name comparisons; std::string makes them compare
            // text, not pointers.
            if (oEntry.bFromTs && oEntry.oItem.bFrame && oFrame.poMessage != nullptr &&
                std::string(oFrame.poMessage->pszName) != "V_TrackingData" &&
                std::string(oFrame.poMessage->pszName) != "V_InstrumentMessage")
            {
                v.emplace_back(oFrame.poMessage->pszName);
            }
        }
        return v;
    }
    static void SetSearch(int nKind)
    {
        TPI::PrismSearchConfigC oConfig;
        // Reads the current settings first, so those not set below are kept.
        ASSERT_TRUE(oConfig.Get());
        oConfig.SetSearchKind(nKind);
        oConfig.SetWindowHzCenter(90.0 * GON);
        oConfig.SetWindowVCenter(100.0 * GON);
        // Ranges are full widths: 90 ± 20 gon spans 70 to 110, which takes in the prism at Hz 100
        // gon.
        oConfig.SetWindowHzRange(40.0 * GON);
        oConfig.SetWindowVRange(20.0 * GON);
        oConfig.SetUserWindow(false);
        ASSERT_TRUE(oConfig.Activate());
    }
    MainTrackControllerC& Controller() const { return *m_poAppl->GetMainTrackController(); }
    STW::ConfigModelC& Config() const { return *m_poAppl->GetConfigModel(); }
    // Starts tracking when ready; while tracking it brings up the stop question, which m_unAnswer
    // answers. Yes is F6, not the default F4.
    void PressF1() { Controller().DispatchFunctionKey(GUI::FKEY_F1); }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    // Attached to m_oConnection, so it is declared after it and destroyed before it.
    ODM::DbDatabaseC m_oData;
    bool m_bWasVirtual = false;
    SteerwiseApplC* m_poAppl = nullptr;
    // The key that answers the next box: F1 no, F4 OK, F6 yes.
    unsigned short m_unAnswer = GUI::FKEY_F4;
    std::vector<long> m_vlBoxes;
    std::vector<std::string> m_vstrTexts;
};

} // namespace SteerwiseTest

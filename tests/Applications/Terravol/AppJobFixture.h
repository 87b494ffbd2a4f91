/*
 * Opens an empty job in a temporary folder, makes it the current job and answers message boxes
 * while a test drives an application through Press. One key, m_oAnswer, serves every box until the
 * test changes it. TearDown undoes the set-up in reverse, with applications ended while the job is
 * still open.
 */
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

// An empty measuring job and a settings folder of its own in a temporary data root, for the
// application's screens; message boxes are recorded and answered with the key given.
class AppJobFixture : public ::testing::Test
{
protected:
    struct BoxS
    {
        long lKind;
        long lNumber;
        std::string strText;
    };

    void SetUp() override
    {
        // Must be a writable array: mkdtemp puts the generated name into it.
        char szTemplate[] = "/tmp/suvapp-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        std::filesystem::create_directories(m_strRoot + "/Settings");
        ConfigSetArchiveC::SetSettingsFolder(m_strRoot + "/Settings");
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Pile"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poDb.get(),
                                                ODM::JobInfoC(L"Pile", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        GUI::AppManagerC::Instance().ClearFatalError();
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vBoxes.push_back({oBox.GetMessageKind(), oBox.GetMessageNumber(), oBox.GetText().ToUtf8()});
            // Read when the box appears, so a test can change m_oAnswer between two boxes.
            return std::optional<GUI::KeyC>(m_oAnswer);
        });
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        // The handler captures this fixture and has to go before it does; likewise the job pointer
        // is withdrawn before the database is destroyed.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
        m_poDb.reset();
        std::filesystem::remove_all(m_strRoot);
    }

    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight = 0.0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        return m_poDb->StorePoint(oPoint);
    }

    static void Press(const GUI::KeyC& oKey)
    {
        // PressKey is followed by a dispatch, so the screen has reacted when this returns.
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection it uses, so it is destroyed first.
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    std::vector<BoxS> m_vBoxes;
    GUI::KeyC m_oAnswer = GUI::KeyC::Function(0);
};

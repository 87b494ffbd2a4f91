/*
 * Gives each Plaintab test a data folder, an open job and an automatic reply to message boxes, so
 * that it runs without a user. SetUp puts the folder and the reply into process-wide singletons,
 * and TearDown clears the applications, the reply and the folder again. The reply callback notes
 * every box in two parallel lists and takes its answer from a queue the test fills beforehand. A
 * derived fixture runs this SetUp before making its own models.
 */
#pragma once
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A data folder of its own with the job "Survey" on the local memory; message boxes are
// recorded and answered with the fixture's answer (F6 yes unless a test says otherwise).
class PlaintabFixture : public ::testing::Test
{
protected:
    static constexpr unsigned short ANSWER_No = 0;
    static constexpr unsigned short ANSWER_Yes = 5;

    void SetUp() override
    {
        // mkdtemp writes the unique name over the six X, so the template must be a writable array.
        char szTemplate[] = "/tmp/plaintab-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(Info()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        m_oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Survey"), ODM::DbDatabaseC::OM_OpenOrCreate);
        GUI::AppManagerC::Instance().ClearFatalError();
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vlBoxes.push_back(oBox.GetMessageNumber());
            m_vstrBoxTexts.push_back(oBox.GetText().ToUtf8());
            // The first queued answer is used up by one box: with only ANSWER_No queued, the first
            // box gets no and the second yes.
            const unsigned short unAnswer = m_vunAnswers.empty() ? ANSWER_Yes : m_vunAnswers.front();
            if (!m_vunAnswers.empty())
            {
                m_vunAnswers.erase(m_vunAnswers.begin());
            }
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unAnswer));
        });
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        // The applications go while the job is open and boxes are still answered. The callback
        // captures this, so it must be removed before the fixture ends.
        GUI::AppManagerC::Instance().DeleteApplications();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        // A test may have shortened this shared list; the next one expects all four devices.
        Info()->SetAvailableDevices({ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::ePCCard,
                                     ABL::AppSystemInfoC::eSDCard, ABL::AppSystemInfoC::eUSB});
        m_poDb.reset();
        std::filesystem::remove_all(m_oRoot);
    }

    static ABL::AppSystemInfoC* Info() { return ABL::AppSystemInfoC::Instance(); }

    // A grid point unless another coordinate kind is given (1 WGS84, 2 earth-centred).
    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight,
                              const wchar_t* pszCode = L"", unsigned long ulFlags = 0, short nCoordKind = 3)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        oPoint.m_strCode = pszCode;
        oPoint.m_ulFlags = ulFlags;
        oPoint.m_nCoordSystemKind = nCoordKind;
        return m_poDb->StorePoint(oPoint);
    }

    static std::string Read(const std::filesystem::path& oPath)
    {
        // Binary mode keeps the line ends as written. A file that cannot be opened reads as an
        // empty string.
        std::ifstream oFile(oPath, std::ios::binary);
        std::stringstream oText;
        oText << oFile.rdbuf();
        return oText.str();
    }

    static void Press(const GUI::KeyC& oKey)
    {
        GUI::AppManagerC::Instance().PressKey(oKey);
        GUI::AppManagerC::Instance().DispatchEvents();
    }

    std::filesystem::path m_oRoot;
    // Declared before m_poDb, which holds its address, so it is destroyed after the database.
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    std::vector<long> m_vlBoxes;
    std::vector<std::string> m_vstrBoxTexts;
    std::vector<unsigned short> m_vunAnswers;
};

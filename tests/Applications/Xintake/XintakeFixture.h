/*
 * Gives a test its own temporary data folder and puts it into the process-wide system information,
 * settings and text singletons. Message boxes do not wait for a user: a handler set in SetUp
 * records them and takes its answer from the front of a queue that the test fills. As the
 * singletons outlive the test, TearDown has to undo what was set. A derived fixture calls the base
 * SetUp first and the base TearDown last.
 */
#pragma once
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// A data folder of its own with every device there; message boxes are recorded (number and
// text) and answered with the queued keys, F6 (OK, yes) once none is queued.
class XintakeFixture : public ::testing::Test
{
protected:
    using Info = ABL::AppSystemInfoC;
    // Function keys are counted from 0, so 5 is F6.
    static constexpr unsigned short KEY_No = 0;
    static constexpr unsigned short KEY_Yes = 5;

    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the folder's name into
        // it.
        char szTemplate[] = "/tmp/xintake-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oRoot.string()));
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
        Info::Instance()->SetAvailableDevices({Info::eLocalMemory, Info::ePCCard, Info::eSDCard, Info::eUSB});
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(oBox.GetMessageNumber());
            m_vecBoxTexts.push_back(oBox.GetText().ToUtf8());
            const unsigned short unKey = m_vecAnswers.empty() ? KEY_Yes : m_vecAnswers.front();
            if (!m_vecAnswers.empty())
            {
                m_vecAnswers.erase(m_vecAnswers.begin());
            }
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(unKey));
        });
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        // The handler holds a pointer to this fixture, so it may not outlive the test.
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        for (long lKind = 0; lKind <= 3; ++lKind)
        {
            Info::Instance()->ClearJob(lKind);
        }
        std::filesystem::remove_all(m_oRoot);
    }

    std::filesystem::path DataFolder(unsigned long ulDevice) const
    {
        return std::filesystem::path(Info::Instance()->GetDevicePath(ulDevice)) / Info::USER_DATA_FOLDER;
    }

    // A file in the user's folder of a device.
    std::filesystem::path WriteDataFile(unsigned long ulDevice, const std::string& strName,
                                        const std::string& strText = "<LandXML/>") const
    {
        std::filesystem::create_directories(DataFolder(ulDevice));
        const std::filesystem::path oPath = DataFolder(ulDevice) / strName;
        // Binary keeps the line ends as given. The stream is a temporary, so the file is closed
        // and complete before the path is returned.
        std::ofstream(oPath, std::ios::binary) << strText;
        return oPath;
    }

    std::filesystem::path m_oRoot;
    std::vector<long> m_vecBoxes;
    std::vector<std::string> m_vecBoxTexts;
    std::vector<unsigned short> m_vecAnswers;
};

/*
 * Runs each test against real files in a temporary data folder, with the application's shared
 * objects pointed at it. SetUp sets the data folder, builds a counted model with its configuration
 * and hands that model to the one XML manager; TearDown undoes this in an order that never leaves
 * the manager with a released model. Message boxes do not wait for a user: a callback records each
 * one and answers it from m_vecAnswers. A test therefore queues its keys before the action that
 * opens the boxes, then checks the recorded messages and the files.
 */
#pragma once
// The editor's design files on the memory devices of a data folder of their own: the model
// with its configuration, the manager, and the message boxes answered from a queue.
#include "ABL/AppSystemInfoC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GUI/AppManagerC.h"
#include "GUI/InfoMessage.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace AlidorTest
{
class EditorFilesTest : public ::testing::Test
{
protected:
    using Info = ABL::AppSystemInfoC;

    void SetUp() override
    {
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("alidor-files-" + std::to_string(::getpid()) + "-" + pInfo->test_suite_name() + "-" + pInfo->name());
        std::filesystem::remove_all(m_oRoot);
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oRoot.string()));
        // The device list belongs to a shared object, so a test that takes devices away would
        // affect the next one. TearDown puts this copy back.
        m_vecDevices = Info::Instance()->GetAvailableDevices();
        m_poModel = new CVE::CVEditorModelC();
        // The fixture holds a reference of its own, which TearDown gives back. The model thus
        // stays valid for the test whatever the manager and the dialogs do with theirs.
        m_poModel->AddRef();
        m_poConfig = new CVE::ConfigModelC();
        m_poModel->SetConfigModel(m_poConfig);
        CVE::XMLManagerC::Instance()->SetEditorModel(m_poModel);
        // The callback captures this fixture but is stored in an object that outlives it, so
        // TearDown must replace it with an empty one.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            m_vecKinds.push_back(oBox.GetMessageKind());
            // Enter is the answer once the queue is empty, so a test needs to queue keys only up
            // to the last box that wants something else.
            GUI::KeyC oKey = GUI::KeyC::Plain(GUI::KeyC::KEY_Enter);
            if (!m_vecAnswers.empty())
            {
                // Answers are used from the front, in the order the boxes appear. An unexpected
                // box takes the key meant for the next one.
                oKey = m_vecAnswers.front();
                m_vecAnswers.erase(m_vecAnswers.begin());
            }
            return std::optional<GUI::KeyC>(oKey);
        });
        // Messages and assertion reports are global, so leftovers from an earlier test are cleared
        // before this one starts.
        GUI::ClearInfoMessage();
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The manager goes first because it was given the model. Releasing the model before that
        // could leave the manager with a dangling pointer.
        CVE::XMLManagerC::DestroyInstance();
        m_poModel->Release();
        Info::Instance()->SetAvailableDevices(m_vecDevices);
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
        std::filesystem::remove_all(m_oRoot);
    }
    std::filesystem::path Folder(const char* pszDevice = "LocalMemory") const
    {
        return m_oRoot / pszDevice / "Data" / "XML";
    }
    // Creates the device's folder if needed and replaces a file of the same name. The stream is a
    // temporary that closes at the end of its statement, so the content is in place when the
    // function returns.
    void Write(const std::string& strName, const std::string& strContent, const char* pszDevice = "LocalMemory") const
    {
        std::filesystem::create_directories(Folder(pszDevice));
        std::ofstream(Folder(pszDevice) / strName, std::ios::binary) << strContent;
    }
    // A missing file and an empty one both give an empty string; Exists tells them apart.
    std::string Read(const std::string& strName, const char* pszDevice = "LocalMemory") const
    {
        std::ifstream oIn(Folder(pszDevice) / strName, std::ios::binary);
        std::stringstream oText;
        oText << oIn.rdbuf();
        return oText.str();
    }
    bool Exists(const std::string& strName, const char* pszDevice = "LocalMemory") const
    {
        return std::filesystem::exists(Folder(pszDevice) / strName);
    }
    // A design as this editor writes its header, or as another program does.
    static std::string Design(const std::string& strApplication = "Alidor Toolset", size_t nPadding = 0)
    {
        // The padding goes into the description and makes the file longer by exactly that many
        // bytes, so a test can choose the size of a design. The application name is inserted
        // without escaping and must not contain quotes, ampersands or angle brackets.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
               "version=\"1.2\" date=\"2024-05-01\" time=\"10:00:00\">\n<Application name=\"" +
               strApplication + "\"/>\n<Project name=\"P\" desc=\"" + std::string(nPadding, 'x') +
               "\"/>\n<Alignments name=\"A\"/>\n</LandXML>\n";
    }

    std::filesystem::path m_oRoot;
    std::vector<unsigned long> m_vecDevices;
    CVE::CVEditorModelC* m_poModel = nullptr;
    CVE::ConfigModelC* m_poConfig = nullptr;
    std::vector<GUI::KeyC> m_vecAnswers;
    // This list, m_vecTexts and m_vecKinds grow together, so the same index in all three means the
    // same box. A test that clears one between two steps has to clear the others as well to keep
    // them matched.
    std::vector<long> m_vecMessages;
    std::vector<std::string> m_vecTexts;
    // The kind of each message, beside its number.
    std::vector<long> m_vecKinds;
};
} // namespace AlidorTest

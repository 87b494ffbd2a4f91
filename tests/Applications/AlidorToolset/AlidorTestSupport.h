/*
 * Gives design-file tests a disposable folder and a manager wired to a model, so that real XML
 * files can be written, loaded and saved. A test puts text on disk with WriteDesign, runs Load or
 * Save through the shared manager instance, then looks at the model, the recorded messages or the
 * file itself. SetUp hooks into process-wide objects, and TearDown has to undo this before the
 * fixture's members are destroyed.
 */
#pragma once
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "IO/FileServices.h"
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
// A design folder on the local memory device, the editor's model and manager, and the
// messages the manager shows.
class DesignFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id, suite and test name together keep tests that run at the same time in
        // different processes out of each other's folders.
        const auto* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("alidor-" + std::to_string(::getpid()) + "-" + pInfo->test_suite_name() + "-" + pInfo->name());
        // A run that ended before TearDown may have left a folder of the same name, whose files
        // FolderFiles would list.
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot / "Data" / "XML");
        IO::SetDeviceFolders({m_oRoot.string()});
        m_pManager = CVE::XMLManagerC::Instance();
        m_pManager->SetEditorModel(&m_oModel);
        m_pManager->SetFolder(StringC::FromUtf8(m_oRoot.string() + "/Data/XML/"));
        // Each box is recorded and then answered with ENTER, so no test waits for a key. Number
        // and kind are pushed together: the same index in both vectors means the same message.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            m_vecKinds.push_back(oBox.GetMessageKind());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The answer function holds this fixture's pointer, so it must go before the fixture does.
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
        // The manager was given the address of m_oModel, which is destroyed only after TearDown,
        // so the manager goes first.
        CVE::XMLManagerC::DestroyInstance();
        std::filesystem::remove_all(m_oRoot);
    }
    std::string DesignPath(const std::string& strName) const { return (m_oRoot / "Data" / "XML" / strName).string(); }
    void WriteDesign(const std::string& strName, const std::string& strContent) const
    {
        // Binary mode keeps line ends as given. The temporary stream closes at the end of the
        // statement, so the text is in the file before a following Load.
        std::ofstream(DesignPath(strName), std::ios::binary) << strContent;
    }
    std::string ReadDesign(const std::string& strName) const
    {
        std::ifstream oIn(DesignPath(strName), std::ios::binary);
        std::stringstream oText;
        oText << oIn.rdbuf();
        return oText.str();
    }
    bool Load(const std::string& strName)
    {
        m_pManager->SetFileName(StringC::FromUtf8(strName));
        return m_pManager->Load();
    }
    bool Save(const std::string& strName)
    {
        m_pManager->SetFileName(StringC::FromUtf8(strName));
        return m_pManager->Save();
    }
    std::vector<std::string> FolderFiles() const
    {
        std::vector<std::string> vecNames;
        for (const auto& oEntry : std::filesystem::directory_iterator(m_oRoot / "Data" / "XML"))
        {
            vecNames.push_back(oEntry.path().filename().string());
        }
        // The directory iterator promises no order, so the names are sorted to compare with a
        // fixed list.
        std::sort(vecNames.begin(), vecNames.end());
        return vecNames;
    }

    std::filesystem::path m_oRoot;
    CVE::CVEditorModelC m_oModel;
    CVE::XMLManagerC* m_pManager = nullptr;
    std::vector<long> m_vecMessages;
    // The kind of each message, beside its number.
    std::vector<long> m_vecKinds;
};

// A LandXML 1.2 file around the given children of the root, as another program writes it.
inline std::string LandXml(const std::string& strChildren, const std::string& strNamespace = "1.2")
{
    // The version goes into both the namespace and the version attribute: "1.1" gives LandXML-1.1
    // and version="1.1". The children are inserted unescaped and must already be well-formed XML.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-" +
           strNamespace + "\" version=\"" + strNamespace + "\" date=\"2024-05-01\" time=\"10:00:00\">\n" +
           strChildren + "\n</LandXML>\n";
}
} // namespace AlidorTest

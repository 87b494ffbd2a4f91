// The alignment editor's design files: any file is read whole or refused with the editor's
// message, asserting nothing; a design read is saved and reads again.
#include "ProcessFolder.h"

#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace
{
const std::filesystem::path& DesignFolder()
{
    static const std::filesystem::path s_oFolder = [] {
        const std::filesystem::path& oRoot = ProcessFolder("fuzz-alidor-");
        std::filesystem::create_directories(oRoot / "Data" / "XML");
        IO::SetDeviceFolders({oRoot.string()});
        UTL::SetReportSink([](const std::string&) {});
        // The editor's message boxes are answered as a surveyor would: read, confirmed.
        GUI::AppManagerC::Instance().SetModalAnswer(
            [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)); });
        return oRoot / "Data" / "XML";
    }();
    return s_oFolder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::filesystem::path oFile = DesignFolder() / "design.xml";
    std::ofstream(oFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(pData),
                                                                   static_cast<std::streamsize>(nSize));
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    {
        CVE::CVEditorModelC oModel;
        CVE::XMLManagerC* poManager = CVE::XMLManagerC::Instance();
        poManager->SetEditorModel(&oModel);
        poManager->SetFolder(StringC::FromUtf8(DesignFolder().string() + "/").GetWStr());
        StringC strApplication;
        poManager->ReadFileHeader(StringC::FromUtf8(oFile.string()), strApplication);
        poManager->SetFileName(L"design.xml");
        if (poManager->Load())
        {
            poManager->SetFileName(L"saved.xml");
            if (poManager->Save() && !poManager->Load())
            {
                __builtin_trap(); // the editor's own file of a design it read is refused
            }
        }
        CVE::XMLManagerC::DestroyInstance();
    }
    GUI::AppManagerC::Instance().ClearFatalError();
    if (UTL::GetAssertionCount() != ulAssertions)
    {
        __builtin_trap(); // a file is read or refused with its message: an assertion is ours
    }
    return 0;
}

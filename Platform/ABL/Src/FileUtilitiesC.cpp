#include "ABL/FileUtilitiesC.h"

#include "GUI/MessageDialogC.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace CPI
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
} // namespace

bool FileUtilitiesC::DisplayFile(const StringC& strPath)
{
    const std::filesystem::path oPath(strPath.ToUtf8());
    std::ifstream oFile(oPath, std::ios::binary);
    if (!oFile)
    {
        return false;
    }
    std::stringstream oText;
    oText << oFile.rdbuf();
    GUI::MessageDialogC oViewer;
    oViewer.SetTitle(StringC::FromUtf8(oPath.filename().string()));
    oViewer.SetText(StringC::FromUtf8(oText.str()));
    oViewer.SetFunctionKey(0, GUI::TextKey(0, K_OK_TOK));
    oViewer.Run();
    return true;
}
} // namespace CPI

/*
 * Reads a whole text file into memory and shows it in a message dialog; a file that cannot be read
 * opens no dialog and gives false.
 */
#include "ABL/FileUtilitiesC.h"

#include "GUI/MessageDialogC.h"
#include "IO/FileServices.h"

#include <filesystem>

namespace CPI
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
} // namespace

bool FileUtilitiesC::DisplayFile(const StringC& strPath)
{
    const std::filesystem::path oPath(strPath.ToUtf8());
    std::string strText;
    if (!IO::Native::ReadWholeFile(oPath.string(), strText))
    {
        return false;
    }
    GUI::MessageDialogC oViewer;
    // Only the last part of the path becomes the title: "logs/import.txt" is shown as
    // "import.txt".
    oViewer.SetTitle(StringC::FromUtf8(oPath.filename().string()));
    oViewer.SetText(StringC::FromUtf8(strText));
    oViewer.SetFunctionKey(0, GUI::TextKey(0, K_OK_TOK));
    oViewer.Run();
    return true;
}
} // namespace CPI

/*
 * Runs the page on which a file is picked: it puts the file table on the model, names the current
 * device in the title and reports a folder that does not exist. F1 closes the page. F6 lets the
 * model switch to the next device, after which title, key, rows and folder report follow in turn.
 * The F6 caption names the device that the key would lead to, so it has to be renewed after each
 * switch.
 */
#include "GUIEx_FileManagementController.h"
#include "GUIEx_FileComboModel.h"
#include "GUIEx_FileListIterator.h"
#include "GUIEx_FileTableDialog.h"

#include "GTK_DeviceDialogs.h"
#include "GUI/AppC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

#include <filesystem>

namespace GUIEx
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long IMPORTER_TEXTS = 14001;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_FOLDER_MISSING = 130;

// The device's entry among the device tables (name and F6 caption); null for the system
// memory and any other value.
const GTK::DeviceDialogS* FindDevice(int nDevice)
{
    for (const GTK::DeviceDialogS& oDevice : GTK::GetDeviceDialogs())
    {
        if (static_cast<int>(oDevice.ulDevice) == nDevice)
        {
            return &oDevice;
        }
    }
    return nullptr;
}
} // namespace

FileManagementControllerC::FileManagementControllerC(FileComboModelC* pModel)
{
    // Without a model the page stays without dialog, title and keys.
    if (!UTL_VERIFY(0 != pModel))
    {
        return;
    }
    // Has to come before UpdateTitleAndKeys, which gets the model back through GetModel.
    SetModel(pModel);
    if (!AddDialog(DID_Files, new FileTableDialogC(pModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DID_Files, pDlg, true)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
    UpdateTitleAndKeys();
}

// Null when no model is set or it is of another type; the callers test for it.
FileComboModelC* FileManagementControllerC::GetFileComboModel() const
{
    return dynamic_cast<FileComboModelC*>(GetModel());
}

FileTableDialogC* FileManagementControllerC::GetFileTable() const
{
    return dynamic_cast<FileTableDialogC*>(GetDialog(DID_Files));
}

void FileManagementControllerC::UpdateTitleAndKeys()
{
    const FileComboModelC* poModel = GetFileComboModel();
    if (poModel == nullptr)
    {
        return;
    }
    // A device without a table entry leaves the title and the F6 key as they were.
    const GTK::DeviceDialogS* poDevice = FindDevice(poModel->GetDevice());
    if (poDevice == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A model title "Files" on a device called "SD card" reads "Files - SD card".
    SetTitle(StringC::Format(L"%s - %s", poModel->GetTitle().GetWStr(),
                             StringC(COMMON_TEXTS, poDevice->ulTitleToken).GetWStr()));
    // GetNextDevice returns 0 when no device is usable. The new title then stands, and F6 keeps
    // its old caption.
    const GTK::DeviceDialogS* poNext = FindDevice(poModel->GetNextDevice());
    if (poNext == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(COMMON_TEXTS, poNext->ulKeyToken));
    GUI::AppC::UpdateFunctionKeys();
}

void FileManagementControllerC::ReportMissingFolder() const
{
    const FileComboModelC* poModel = GetFileComboModel();
    const FileListIteratorC* poList = poModel == nullptr ? nullptr : poModel->GetListIterator();
    if (poList == nullptr)
    {
        return;
    }
    std::error_code oError;
    const StringC& strFolder = poList->GetDirectory();
    // With the error code passed, is_directory does not throw: a folder that cannot be queried
    // counts as missing.
    if (strFolder.IsEmpty() || !std::filesystem::is_directory(strFolder.ToUtf8(), oError))
    {
        GUI::ShowInfoText(StringC::InsertArguments(StringC(IMPORTER_TEXTS, TOK_FOLDER_MISSING), {strFolder}));
    }
}

void FileManagementControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    ReportMissingFolder();
}

void FileManagementControllerC::OnF1Pressed() { Close(GUI::EC_KEY_CONT); }

void FileManagementControllerC::OnF6Pressed()
{
    FileComboModelC* poModel = GetFileComboModel();
    FileTableDialogC* poTable = GetFileTable();
    // The switch stands last in the condition, so the model keeps its device when there is no
    // table to show the new one.
    if (poModel == nullptr || poTable == nullptr || !poModel->SwitchToNextDevice())
    {
        return;
    }
    UpdateTitleAndKeys();
    // The model has already given the iterator the new folder, so the rows must be read again, not
    // just redrawn.
    poTable->RefreshList(true);
    ReportMissingFolder();
}
} // namespace GUIEx

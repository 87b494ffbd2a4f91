/*
 * Runs the file chooser: it holds one file dialog per device and carries out the function keys on
 * the current row of the active one. Activation picks the device, takes over an earlier selection
 * and sets title and keys. F6 only closes the active dialog with a special exit code, and
 * OnActiveDialogClosed then performs the switch. The result is passed through the model as a
 * pointer to the active dialog's list, which stays valid only while the chooser exists, so the
 * caller must read the chosen row before destroying it.
 */
#include "GTK_FileManagementController.h"

#include "GTK_DeviceDialogs.h"
#include "GTK_FileListIterator.h"
#include "GTK_FileMainDialog.h"
#include "GTK_FileModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_CONT = 5459;
constexpr unsigned long TOK_COPY = 10886;
constexpr unsigned long TOK_DELETE = 5648;
constexpr unsigned long TOK_QUIT = 5460;
constexpr unsigned long TOK_NO = 5525;
constexpr unsigned long TOK_YES = 5526;
constexpr unsigned long TOK_OK = 5457;
constexpr long MSG_COPY_ASK = 8136;
constexpr unsigned long TOK_COPY_ASK = 10876;
constexpr long MSG_COPIED = 8137;
constexpr unsigned long TOK_COPIED = 10877;
constexpr long MSG_COPY_FAILED = 8138;
constexpr unsigned long TOK_COPY_FAILED = 10878;
constexpr long MSG_DELETE_ASK = 67;
constexpr long MSG_DELETE_FAILED = 8139;
constexpr unsigned long TOK_DELETE_FAILED = 10887;
constexpr long BUTTONS_CONFIRM = 12;
constexpr long ANSWER_CONFIRM = 4;

// Builds a key from a common text; a disabled key still gets its label.
GUI::FKeyDef Key(unsigned long ulToken, bool bEnabled = true)
{
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(COMMON_TEXTS, ulToken);
    oKey.bEnabled = bEnabled;
    return oKey;
}

// Reports the outcome of a copy or deletion in a box with F4 as its one key. The kind goes into
// both the box and its message number; the callers pass 0 for a failure and 3 for a success.
void ShowResult(long lKind, long lNumber, unsigned long ulToken, const StringC& strName)
{
    GUI::MessageDialogC oBox(lKind);
    oBox.SetMessageId(lKind, lNumber);
    oBox.SetText(StringC::InsertArguments(StringC(COMMON_TEXTS, ulToken), {strName}));
    oBox.SetFunctionKey(GUI::FKEY_F4, Key(TOK_OK));
    oBox.Run();
}

// The file's name without its extension: companions share it.
StringC BaseName(const StringC& strFileName)
{
    // The last dot counts: "A.b.dat" gives "A.b". A name without a dot is returned whole.
    const size_t nDot = strFileName.Std().rfind(L'.');
    return nDot == std::wstring::npos ? strFileName : strFileName.Mid(0, nDot);
}
} // namespace

unsigned long GtkFileManagementControllerC::DialogToDevice(long lDialogId) { return DialogIdToDevice(lDialogId); }

long GtkFileManagementControllerC::DeviceToDialog(unsigned long ulDevice) { return DeviceToDialogId(ulDevice); }

GtkFileManagementControllerC::GtkFileManagementControllerC(GtkFileModelC* poModel, bool)
{
    SetModel(poModel);
    if (!UTL_VERIFY(0 != poModel))
    {
        return;
    }
    m_ulDevice = poModel->m_ulDevice;
    if (!IsDeviceAvailable(m_ulDevice))
    {
        UTL_ASSERT_TEXT("IsAvailable(m_ulDevice)");
        // The model's device may be gone, for example a removed card, so the default device takes
        // its place. If that is missing too, the chooser is left without dialogs.
        m_ulDevice = ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
        if (!IsDeviceAvailable(m_ulDevice))
        {
            UTL_ASSERT_TEXT("IsAvailable(m_ulDevice)");
            return;
        }
    }
    for (const DeviceDialogS& oDevice : GetDeviceDialogs())
    {
        // Each dialog reads its folder while it is constructed, so opening the chooser reads the
        // folders of all devices in the table. The last argument is true just for the starting
        // device.
        AddDialog(oDevice.lDialogId, new GtkFileMainDialogC(oDevice.ulDevice, poModel),
                  oDevice.ulDevice == m_ulDevice);
    }
}

GtkFileManagementControllerC::~GtkFileManagementControllerC()
{
    // The model outlives the chooser: it must not name a list that goes with it.
    auto* poModel = dynamic_cast<GtkFileModelC*>(GetModel());
    for (const DeviceDialogS& oDevice : GetDeviceDialogs())
    {
        const auto* poDialog = dynamic_cast<const GtkFileMainDialogC*>(GetDialog(oDevice.lDialogId));
        // A selection that belongs to some other list is left alone.
        if (poModel != nullptr && poDialog != nullptr && poModel->m_poSelectedList == poDialog->GetListIterator())
        {
            poModel->m_poSelectedList = nullptr;
        }
    }
}

GtkFileModelC* GtkFileManagementControllerC::GetFileModel() const
{
    auto* poModel = dynamic_cast<GtkFileModelC*>(GetModel());
    // A missing model is reported but still returned as null, so callers have to test it.
    UTL_VERIFY(0 != poModel);
    return poModel;
}

GtkFileMainDialogC* GtkFileManagementControllerC::GetActiveFileDialog() const
{
    auto* poDialog = dynamic_cast<GtkFileMainDialogC*>(GetActiveDialog());
    UTL_VERIFY(0 != poDialog);
    return poDialog;
}

// Relies on a model being present, which OnControllerActivated has checked, and on m_ulDevice
// already naming the device to be shown.
void GtkFileManagementControllerC::SetKeys()
{
    const GtkFileModelC* poModel = GetFileModel();
    SetFunctionKey(GUI::FKEY_F1, Key(TOK_CONT));
    if (!poModel->m_strCopyExtensions.IsEmpty())
    {
        // Copies go to the local memory, so the key is shown there but disabled: source and target
        // would be the same file.
        SetFunctionKey(GUI::FKEY_F3, Key(TOK_COPY, m_ulDevice != ABL::AppSystemInfoC::eLocalMemory));
    }
    if (poModel->m_bAllowDelete)
    {
        SetFunctionKey(GUI::FKEY_F4, Key(TOK_DELETE));
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F6, Key(TOK_QUIT));
}

void GtkFileManagementControllerC::OnControllerActivated()
{
    GtkFileModelC* poModel = GetFileModel();
    if (poModel == nullptr)
    {
        Close(GUI::EC_KEY_ESC);
        return;
    }
    if (!poModel->m_strInfoText.IsEmpty())
    {
        GUI::ShowInfoText(poModel->m_strInfoText);
    }
    if (poModel->m_poSelectedList != nullptr)
    {
        // An earlier selection outranks the model's device, so the chooser opens where the user
        // last was.
        m_ulDevice = poModel->m_poSelectedList->GetMemoryDevice();
    }
    const long lDialogId = DeviceToDialog(m_ulDevice);
    SetActiveDialog(lDialogId, IsActive());
    GUI::ControllerC::OnControllerActivated();
    GtkFileMainDialogC* poDialog = GetActiveFileDialog();
    if (poDialog == nullptr || poDialog->GetListIterator() == nullptr)
    {
        return;
    }
    // The earlier selection sits in a different list, so its row is found here by name, or else by
    // the nearest name. This has to come before the model's pointer is replaced below.
    if (poModel->m_poSelectedList != nullptr && poModel->m_poSelectedList != poDialog->GetListIterator())
    {
        if (!poModel->m_poSelectedList->IsEmpty())
        {
            poDialog->GetListIterator()->SearchName(poModel->m_poSelectedList->GetElementStr(), true);
        }
        else
        {
            poDialog->GetListIterator()->GoToEnd(false);
        }
    }
    poModel->m_poSelectedList = poDialog->GetListIterator();
    // The rows were read at construction, so the table is updated without reading the folder
    // again.
    poDialog->Refresh(false);
    SetKeys();
    // Starting value for the case that no other device is available: the next dialog is then the
    // current one.
    m_lNextDialog = lDialogId;
    UpdateTitleAndNextDevice(lDialogId);
}

void GtkFileManagementControllerC::UpdateTitleAndNextDevice(long lDialogId)
{
    const GtkFileModelC* poModel = GetFileModel();
    const DeviceDialogS* poDevice = FindDeviceDialog(lDialogId);
    if (poModel == nullptr || poDevice == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetTitle(poModel->m_strTitle + StringC(L" ") + StringC(COMMON_TEXTS, poDevice->ulTitleToken));
    const DeviceDialogS* poNext = FindNextAvailableDialog(lDialogId);
    // F6 is offered only if the device found can be used; otherwise the key and m_lNextDialog stay
    // as they were.
    if (IsDeviceAvailable(poNext->ulDevice))
    {
        m_lNextDialog = poNext->lDialogId;
        SetFunctionKey(GUI::FKEY_F6, Key(poNext->ulKeyToken));
    }
}

void GtkFileManagementControllerC::OnActiveDialogClosed(long lExitCode)
{
    GtkFileModelC* poModel = GetFileModel();
    // OnF1Pressed has already stored the selection and closed the chooser, so nothing is left to
    // do for this code.
    if (poModel == nullptr || lExitCode == GUI::EC_KEY_CONT)
    {
        return;
    }
    if (lExitCode == EC_NextDevice)
    {
        if (!poModel->m_strCopyExtensions.IsEmpty())
        {
            // m_lNextDialog still names the dialog about to be opened, so F3 goes off exactly when
            // the switch leads to the local memory.
            EnableFunctionKey(GUI::FKEY_F3, m_lNextDialog != DLG_LocalMemory);
        }
        if (!SetActiveDialog(m_lNextDialog, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog((int)m_eNextAvailableDialog, true)");
        }
        m_ulDevice = DialogToDevice(m_lNextDialog);
        if (GtkFileMainDialogC* poDialog = GetActiveFileDialog(); poDialog != nullptr)
        {
            poModel->m_poSelectedList = poDialog->GetListIterator();
        }
        // Must come last, because it moves m_lNextDialog on. With 4099 as the next dialog, the
        // steps above open 4099 and store its device; only then is the dialog after 4099 looked
        // up.
        UpdateTitleAndNextDevice(m_lNextDialog);
        return;
    }
    // Any other exit code ends the whole chooser and is passed on unchanged.
    if (GtkFileMainDialogC* poDialog = GetActiveFileDialog(); poDialog != nullptr && poDialog->GetListIterator())
    {
        poModel->m_poSelectedList = poDialog->GetListIterator();
        Close(lExitCode);
    }
}

void GtkFileManagementControllerC::OnF1Pressed()
{
    GtkFileModelC* poModel = GetFileModel();
    GtkFileMainDialogC* poDialog = GetActiveFileDialog();
    if (poModel == nullptr || poDialog == nullptr || !UTL_VERIFY(0 != poDialog->GetListIterator()))
    {
        return;
    }
    // The list is the result, not a single row. No current row is demanded here, so whoever reads
    // it must expect an empty list.
    poModel->m_poSelectedList = poDialog->GetListIterator();
    Close(GUI::EC_KEY_CONT);
}

bool GtkFileManagementControllerC::CopyCompanion(const StringC& strSourceBase, const StringC& strTargetBase,
                                                 const StringC& strExtension)
{
    // The extension comes without its dot, which is added here for both paths.
    const StringC strDot(L".");
    return IO::CopyFile(strSourceBase + strDot + strExtension, strTargetBase + strDot + strExtension) == IO::IO_Ok;
}

void GtkFileManagementControllerC::OnF3Pressed()
{
    const GtkFileModelC* poModel = GetFileModel();
    GtkFileMainDialogC* poDialog = GetActiveFileDialog();
    if (poModel == nullptr || poDialog == nullptr || !UTL_VERIFY(!poModel->m_strCopyExtensions.IsEmpty()) ||
        !UTL_VERIFY(0 != poDialog->GetListIterator()))
    {
        return;
    }
    GtkFileListIteratorC* poList = poDialog->GetListIterator();
    // The row belongs to the list and is used up to the result message, so the list must not be
    // reread before that.
    const GtkFileRowDataC* poRow = poList->GetRowData();
    if (poRow == nullptr)
    {
        GUI::ShowInfoText(StringC(L"No file selected"));
        return;
    }
    GUI::MessageDialogC oAsk(2);
    oAsk.SetMessageId(2, MSG_COPY_ASK);
    oAsk.SetText(StringC::InsertArguments(StringC(COMMON_TEXTS, TOK_COPY_ASK), {poRow->m_strName}));
    oAsk.SetFunctionKey(GUI::FKEY_F4, Key(TOK_NO));
    oAsk.SetFunctionKey(GUI::FKEY_F6, Key(TOK_YES));
    // Every answer except F6 cancels the copy.
    if (oAsk.Run() != GUI::FKEY_F6)
    {
        return;
    }
    // The real name, so that a name shown without its extension is never given one twice.
    const StringC strBase = BaseName(poRow->m_strFileName);
    const StringC strSourceBase = poList->GetFolderPath() + strBase;
    // The copy lands in the folder of the same name on the local memory, which must exist before
    // the first file is copied.
    const StringC strTargetFolder =
        GtkFileListIteratorC::GetDeviceRoot(ABL::AppSystemInfoC::eLocalMemory) + poList->GetFolder();
    IO::CreateDirectory(strTargetFolder);
    std::wstring strExtensions = poModel->m_strCopyExtensions.Std();
    bool bCopied = true;
    // Takes one extension per pass and stops at the first failure; files copied by then stay. For
    // "dat idx" the blank at 3 gives "dat", then the start 4 finds no blank, the size 7 serves as
    // the end and gives "idx", and the start 8 ends the loop. Two blanks in a row would yield an
    // empty extension, hence the single blanks.
    for (size_t nStart = 0; nStart <= strExtensions.size() && bCopied;)
    {
        const size_t nBlank = std::min(strExtensions.find(L' ', nStart), strExtensions.size());
        bCopied = CopyCompanion(strSourceBase, strTargetFolder + strBase,
                                StringC(strExtensions.substr(nStart, nBlank - nStart)));
        nStart = nBlank + 1;
    }
    if (!bCopied)
    {
        ShowResult(0, MSG_COPY_FAILED, TOK_COPY_FAILED, poRow->m_strName);
        return;
    }
    ShowResult(3, MSG_COPIED, TOK_COPIED, poRow->m_strName);
    if (auto* poLocal = dynamic_cast<GtkFileMainDialogC*>(GetDialog(DLG_LocalMemory)); poLocal != nullptr)
    {
        // The folder has new files, so this list is read again from the disk even though its
        // dialog is not the active one.
        poLocal->Refresh(true);
    }
}

void GtkFileManagementControllerC::OnF4Pressed()
{
    GtkFileMainDialogC* poDialog = GetActiveFileDialog();
    if (GetFileModel() == nullptr || poDialog == nullptr || !UTL_VERIFY(0 != poDialog->GetListIterator()))
    {
        return;
    }
    GtkFileListIteratorC* poList = poDialog->GetListIterator();
    const GtkFileRowDataC* poRow = poList->GetRowData();
    if (poRow == nullptr)
    {
        return;
    }
    ABL::MessageBoxC oAsk(2, MSG_DELETE_ASK, COMMON_TEXTS, MSG_DELETE_ASK, BUTTONS_CONFIRM);
    oAsk.AddArgument(poRow->m_strName);
    if (oAsk.Run() != ANSWER_CONFIRM)
    {
        return;
    }
    // The real name is used, as the shown one may lack its extension. Companion files with the
    // same base name are not deleted.
    if (IO::DeleteFile(poList->GetFolderPath() + poRow->m_strFileName) != IO::IO_Ok)
    {
        // The file is still there: so is its row.
        ShowResult(0, MSG_DELETE_FAILED, TOK_DELETE_FAILED, poRow->m_strName);
        return;
    }
    // The file goes first and the row second, so the list never loses a file that still exists.
    // The row pointer must not be used after this; the table then needs no reread.
    poList->DeleteSelected();
    poDialog->Refresh(false);
}

void GtkFileManagementControllerC::OnF6Pressed()
{
    if (GtkFileMainDialogC* poDialog = GetActiveFileDialog(); poDialog != nullptr)
    {
        // The chooser stays open: OnActiveDialogClosed recognises this code and activates the next
        // device's dialog.
        poDialog->Close(EC_NextDevice, 0);
    }
}

void GtkFileManagementControllerC::OnShiftF6Pressed()
{
    // The model keeps pointing at the last active list, so it is the exit code that tells quitting
    // from choosing.
    Close(GUI::EC_KEY_QUIT);
}
} // namespace GTK

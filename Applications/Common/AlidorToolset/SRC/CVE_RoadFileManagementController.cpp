#include "CVE_RoadFileManagementController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_FileListIterator.h"
#include "CVE_ProjectController.h"
#include "CVE_RoadFileMainDialog.h"
#include "CVE_XMLManager.h"
#include "GTK_DeviceDialogs.h"
#include "GUI/InfoMessage.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_New = 5538;
constexpr unsigned long TOK_Edit = 5539;
constexpr unsigned long TOK_Delete = 5648;
constexpr unsigned long K_QUIT_TOK = 5460;
constexpr unsigned long TOK_Backups = 195;
constexpr unsigned long TOK_Title = 135;
constexpr unsigned long TOK_BackupTitle = 160;
constexpr unsigned long TOK_BackupProperties = 45;
constexpr long MSG_BackupDelete = 6101;
constexpr unsigned long TOK_BackupDelete = 136;
constexpr long MSG_DeleteAsk = 67;
constexpr long MSG_DeleteFailed = 8139;
constexpr unsigned long TOK_DeleteFailed = 10887;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr size_t EXTENSION_LENGTH = 4;

GUI::FKeyDef Key(long lModule, unsigned long ulToken)
{
    return GUI::TextKey(lModule, ulToken);
}
} // namespace

RoadFileManagementControllerC::RoadFileManagementControllerC(unsigned long ulDevice, CVEditorModelC* poModel,
                                                             bool bEmbedded)
    : m_eDevice(ulDevice)
{
    // The embedding combo box runs it; the platform shows it as a screen all the same.
    static_cast<void>(bEmbedded);
    if (!GTK::IsDeviceAvailable(m_eDevice))
    {
        UTL_ASSERT_TEXT("IsAvailable(m_eDevice)");
        m_eDevice = ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
        if (!GTK::IsDeviceAvailable(m_eDevice))
        {
            UTL_ASSERT_TEXT("IsAvailable(m_eDevice)");
            return;
        }
    }
    SetModel(poModel);
    if (poModel == nullptr || poModel->m_poFileListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel->m_poFileListIter");
    }
    const StringC strSelected =
        poModel != nullptr && poModel->m_poFileListIter != nullptr ? poModel->m_poFileListIter->GetElementStr() : StringC();
    for (const GTK::DeviceDialogS& oDevice : GTK::GetDeviceDialogs())
    {
        auto* poDialog = new RoadFileMainDialogC(oDevice.ulDevice);
        poDialog->SetNameToSelect(strSelected);
        AddDialog(oDevice.lDialogId, poDialog, oDevice.ulDevice == m_eDevice);
    }
}

RoadFileManagementControllerC::~RoadFileManagementControllerC()
{
    // The model outlives the manager: it must not name a list that goes with it.
    CVEditorModelC* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    for (const GTK::DeviceDialogS& oDevice : GTK::GetDeviceDialogs())
    {
        const auto* poDialog = dynamic_cast<const RoadFileMainDialogC*>(GetDialog(oDevice.lDialogId));
        if (poModel != nullptr && poDialog != nullptr && poModel->m_poFileListIter == poDialog->GetListIterator())
        {
            poModel->m_poFileListIter = nullptr;
        }
    }
    DeleteControllers();
}

CVEditorModelC* RoadFileManagementControllerC::GetCVEModel() const
{
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return poModel;
}

RoadFileMainDialogC* RoadFileManagementControllerC::TakeActiveDialog()
{
    auto* poDialog = dynamic_cast<RoadFileMainDialogC*>(GetActiveDialog());
    CVEditorModelC* poModel = GetCVEModel();
    if (poDialog == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poDialog");
        return nullptr;
    }
    poModel->m_poFileListIter = poDialog->GetListIterator();
    return poDialog;
}

bool RoadFileManagementControllerC::IsBackupView() const
{
    const auto* poDialog = dynamic_cast<const RoadFileMainDialogC*>(GetActiveDialog());
    return poDialog != nullptr && poDialog->GetListIterator()->GetMode() == FileListIteratorC::MODE_Backups;
}

void RoadFileManagementControllerC::UpdateEditKeys()
{
    const auto* poDialog = dynamic_cast<const RoadFileMainDialogC*>(GetActiveDialog());
    const bool bEmpty = poDialog == nullptr || poDialog->GetListIterator()->IsEmpty();
    for (const auto& oKey : {std::pair{GUI::FKEY_F3, TOK_Edit}, std::pair{GUI::FKEY_F4, TOK_Delete}})
    {
        if (bEmpty)
        {
            ClearFunctionKey(oKey.first);
        }
        else
        {
            SetFunctionKey(oKey.first, Key(COMMON_TEXTS, oKey.second));
        }
    }
}

void RoadFileManagementControllerC::OnControllerActivated()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    FileListIteratorC* poBefore = poModel->m_poFileListIter;
    if (poBefore != nullptr)
    {
        m_eDevice = poBefore->GetDevice();
    }
    const long lDialogId = GTK::DeviceToDialogId(m_eDevice);
    if (!SetActiveDialog(lDialogId, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(lDialogId, IsActive() )");
    }
    RoadFileMainDialogC* poDialog = TakeActiveDialog();
    if (poDialog == nullptr)
    {
        return;
    }
    FileListIteratorC* poList = poDialog->GetListIterator();
    if (poBefore != nullptr && poBefore != poList)
    {
        poList->SearchName(poBefore->GetElementStr(), true);
    }
    const bool bBackups = poList->GetMode() == FileListIteratorC::MODE_Backups;
    poList->SetMode(FileListIteratorC::MODE_Designs);
    poDialog->UpdateList(bBackups);
    ClearFunctionKeys();
    SetFunctionKey(GUI::FKEY_F1, Key(COMMON_TEXTS, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, Key(COMMON_TEXTS, TOK_New));
    UpdateEditKeys();
    SetFunctionKey(GUI::FKEY_SHIFT_F6, Key(COMMON_TEXTS, K_QUIT_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F5, Key(EDITOR_TEXTS, TOK_Backups));
    m_eNextAvailableDialog = lDialogId;
    UpdateDeviceKey(lDialogId);
    GUI::ControllerC::OnControllerActivated();
}

bool RoadFileManagementControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (bCloseRequest && IsBackupView())
    {
        ShowDesigns();
        return false;
    }
    return true;
}

void RoadFileManagementControllerC::UpdateDeviceKey(long lDialogId)
{
    const GTK::DeviceDialogS* poDevice = GTK::FindDeviceDialog(lDialogId);
    if (poDevice == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetTitle(StringC(EDITOR_TEXTS, TOK_Title) + StringC(L" ") + StringC(COMMON_TEXTS, poDevice->ulTitleToken));
    const GTK::DeviceDialogS* poNext = GTK::FindNextAvailableDialog(lDialogId);
    m_eNextAvailableDialog = poNext->lDialogId;
    SetFunctionKey(GUI::FKEY_F6, Key(COMMON_TEXTS, poNext->ulKeyToken));
}

void RoadFileManagementControllerC::ShowDesigns()
{
    OnControllerActivated();
}

void RoadFileManagementControllerC::OnF1Pressed()
{
    RoadFileMainDialogC* poDialog = TakeActiveDialog();
    if (poDialog == nullptr)
    {
        return;
    }
    if (!IsBackupView())
    {
        Close(GUI::EC_KEY_CONT);
        return;
    }
    if (!poDialog->GetListIterator()->IsEmpty() && GetCVEModel()->PrepareSelectedFile())
    {
        ShowDesigns();
    }
}

void RoadFileManagementControllerC::OpenProject(bool bNewDesign)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (GetController(CTL_Project) == nullptr &&
        !AddController(CTL_Project, new ProjectControllerC(poModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Project, new CVE::ProjectControllerC(GetCVEModel()))");
        return;
    }
    poModel->m_bNewDesign = bNewDesign;
    if (!SetActiveController(CTL_Project, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Project, true)");
    }
}

void RoadFileManagementControllerC::OnF2Pressed()
{
    if (TakeActiveDialog() != nullptr)
    {
        OpenProject(true);
    }
}

void RoadFileManagementControllerC::OnF3Pressed()
{
    RoadFileMainDialogC* poDialog = TakeActiveDialog();
    if (poDialog == nullptr || poDialog->GetListIterator()->IsEmpty())
    {
        return;
    }
    FileListIteratorC* poList = poDialog->GetListIterator();
    if (poList->GetKind() == FileRowDataC::FK_Backup)
    {
        GUI::ShowInfoMessage(EDITOR_TEXTS, TOK_BackupProperties);
        return;
    }
    XMLManagerC* poManager = XMLManagerC::Instance();
    if (!GetCVEModel()->PrepareSelectedFile())
    {
        return;
    }
    poManager->SetFileName((poList->GetElementStr() + StringC(L".xml")).Std().c_str());
    poManager->SetFolder(poList->GetFolder().Std().c_str());
    if (poManager->Load())
    {
        OpenProject(false);
    }
}

void RoadFileManagementControllerC::OnF4Pressed()
{
    RoadFileMainDialogC* poDialog = TakeActiveDialog();
    if (poDialog == nullptr)
    {
        return;
    }
    FileListIteratorC* poList = poDialog->GetListIterator();
    const StringC strName = poList->GetElementStr();
    if (strName.IsEmpty())
    {
        return;
    }
    if (poList->GetKind() == FileRowDataC::FK_Backup)
    {
        ABL::MessageBoxC oRefusal(1, MSG_BackupDelete, EDITOR_TEXTS, TOK_BackupDelete, GUI::MessageDialogC::BTN_Ok);
        oRefusal.AddArgument(strName);
        oRefusal.Run();
        return;
    }
    ABL::MessageBoxC oAsk(2, MSG_DeleteAsk, COMMON_TEXTS, MSG_DeleteAsk, BUTTONS_YesNo);
    oAsk.AddArgument(strName);
    if (oAsk.Run() != ANSWER_Yes)
    {
        return;
    }
    if (IO::DeleteFile(poList->GetFolder() + strName + StringC(L".xml")) != IO::IO_Ok)
    {
        // The list shows what the folder holds: a file still there keeps its row.
        ABL::MessageBoxC oFailure(0, MSG_DeleteFailed, COMMON_TEXTS, TOK_DeleteFailed, GUI::MessageDialogC::BTN_Ok);
        oFailure.AddArgument(strName);
        oFailure.Run();
        poDialog->UpdateList(true);
    }
    else
    {
        poList->DeleteSelected();
        poDialog->UpdateList(false);
    }
    UpdateEditKeys();
}

void RoadFileManagementControllerC::OnF6Pressed()
{
    if (RoadFileMainDialogC* poDialog = TakeActiveDialog())
    {
        poDialog->Close(EC_NextDevice, 0);
    }
}

void RoadFileManagementControllerC::OnShiftF5Pressed()
{
    RoadFileMainDialogC* poDialog = TakeActiveDialog();
    if (poDialog == nullptr)
    {
        return;
    }
    poDialog->GetListIterator()->SetMode(FileListIteratorC::MODE_Backups);
    for (const unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F6, GUI::FKEY_SHIFT_F5})
    {
        ClearFunctionKey(unKey);
    }
    SetTitle(StringC(EDITOR_TEXTS, TOK_BackupTitle));
    poDialog->UpdateList(true);
}

void RoadFileManagementControllerC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}

void RoadFileManagementControllerC::OnActiveDialogClosed(long lExitCode)
{
    if (lExitCode == EC_NextDevice)
    {
        if (!SetActiveDialog(m_eNextAvailableDialog, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog((int)m_eNextAvailableDialog, true)");
        }
        m_eDevice = GTK::DialogIdToDevice(m_eNextAvailableDialog);
        TakeActiveDialog();
        UpdateDeviceKey(m_eNextAvailableDialog);
        UpdateEditKeys();
        return;
    }
    if (lExitCode == GUI::EC_KEY_CONT || TakeActiveDialog() == nullptr || IsBackupView())
    {
        return;
    }
    Close(lExitCode);
}

void RoadFileManagementControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    const bool bNewDesign = poModel != nullptr && poModel->m_bNewDesign;
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId != CTL_Project || lExitCode != GUI::EC_KEY_CONT || poModel == nullptr)
    {
        return;
    }
    if (bNewDesign)
    {
        // A design made on another device is shown on that device's table.
        m_eDevice = static_cast<unsigned long>(poModel->GetConfigModel()->m_nDesignDevice);
        const long lDialogId = GTK::DeviceToDialogId(m_eDevice);
        if (!SetActiveDialog(lDialogId, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(lDialogId, true)");
        }
        UpdateDeviceKey(lDialogId);
        if (RoadFileMainDialogC* poDialog = TakeActiveDialog())
        {
            poDialog->UpdateList(true);
            poDialog->GetListIterator()->SearchName(poModel->GetConfigModel()->m_strDesignFile, true);
            poDialog->UpdateList(false);
        }
    }
    else if (RoadFileMainDialogC* poDialog = TakeActiveDialog())
    {
        // The renamed design keeps its row, under its new name at once.
        if (FileRowDataC* poRow = poDialog->GetListIterator()->GetRowData())
        {
            const StringC& strFile = XMLManagerC::Instance()->GetFileName();
            poRow->m_strName = strFile.Mid(0, strFile.Length() - EXTENSION_LENGTH);
        }
        poDialog->UpdateList(false);
    }
    UpdateEditKeys();
}
} // namespace CVE

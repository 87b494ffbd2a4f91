#include "GUIEx_FileComboBoxDynCtrl.h"
#include "GUIEx_FileComboModel.h"
#include "GUIEx_FileListIterator.h"
#include "GUIEx_FileManagementController.h"

#include "GUI/TableDialogC.h"
#include "UTL/Report.h"

namespace GUIEx
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long P_PLACEHOLDER_TOK = 5544;
} // namespace

FileComboBoxDynCtrlC::FileComboBoxDynCtrlC(FileComboModelC* pModel)
{
    if (!UTL_VERIFY(0 != pModel))
    {
        return;
    }
    GUI::ControllerC::SetModel(pModel);
}

FileComboBoxDynCtrlC::~FileComboBoxDynCtrlC()
{
    if (FileComboModelC* poModel = GetFileComboModel(); poModel != nullptr && poModel->GetListIterator() == m_poList.get())
    {
        poModel->SetListIterator(nullptr);
    }
    DeleteControllers();
    m_pManagementController = nullptr;
}

FileComboModelC* FileComboBoxDynCtrlC::GetFileComboModel() const
{
    return dynamic_cast<FileComboModelC*>(GUI::ControllerC::GetModel());
}

GUI::ListIteratorC* FileComboBoxDynCtrlC::GetListIterator()
{
    FileComboModelC* poModel = GetFileComboModel();
    if (m_poList || poModel == nullptr)
    {
        return m_poList.get();
    }
    m_poList = std::make_unique<FileListIteratorC>(poModel->GetFolderPath(), poModel->GetPattern());
    poModel->SetListIterator(m_poList.get());
    if (poModel->IsNoSelectionAllowed())
    {
        SetEmptyAllowed(true);
        m_poList->SetOnNoneEntry(true);
    }
    Refresh();
    return m_poList.get();
}

void FileComboBoxDynCtrlC::Refresh()
{
    const FileComboModelC* poModel = GetFileComboModel();
    if (!m_poList || poModel == nullptr)
    {
        return;
    }
    RemoveAll();
    if (poModel->IsNoSelectionAllowed())
    {
        AddItem(StringC(COMMON_TEXTS, P_PLACEHOLDER_TOK), ID_NoFile);
    }
    for (int i = 0; i < m_poList->GetItemCount(); ++i)
    {
        AddItem(m_poList->GetFileRowDataAt(i)->Filename, static_cast<short>(i));
    }
    if (m_poList->IsNoneEntry() || m_poList->IsEmpty())
    {
        SetSelectedId(ID_NoFile);
        return;
    }
    SetSelectedId(static_cast<short>(m_poList->GetSelectedId()));
}

void FileComboBoxDynCtrlC::SelectListRow()
{
    if (!m_poList)
    {
        return;
    }
    const short nId = GetSelectedId();
    m_poList->SetOnNoneEntry(nId == ID_NoFile);
    if (nId >= 0)
    {
        m_poList->SetSelectedId(static_cast<int>(nId));
    }
}

int FileComboBoxDynCtrlC::CheckInput() const
{
    return !IsEmptyAllowed() && (GetSelectedText().IsEmpty() || GetSelectedId() == ID_NoFile) ? 1 : 0;
}

GUI::TableDialogC* FileComboBoxDynCtrlC::ActivateSelection()
{
    FileComboModelC* poModel = GetFileComboModel();
    if (!m_poList || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pIterator != 0");
        return nullptr;
    }
    SelectListRow();
    if (m_pManagementController == nullptr)
    {
        m_pManagementController = new FileManagementControllerC(poModel);
        if (!AddController(CID_FileManagenent, m_pManagementController))
        {
            UTL_ASSERT_TEXT("AddController(CID_FileManagenent, m_pManagementController)");
        }
    }
    m_nSavedDevice = poModel->GetDevice();
    m_strSavedDirectory = m_poList->GetDirectory();
    m_strSavedFile = m_poList->GetElementStr();
    if (!SetActiveController(CID_FileManagenent, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_FileManagenent, true)");
        return nullptr;
    }
    return dynamic_cast<GUI::TableDialogC*>(m_pManagementController->GetActiveDialog());
}

void FileComboBoxDynCtrlC::OnActiveControllerClosed(long lCtrlID, long lExitCode)
{
    if (lCtrlID != CID_FileManagenent)
    {
        UTL_ASSERT_TEXT("lCtrlID == CID_FileManagenent");
        return;
    }
    FileComboModelC* poModel = GetFileComboModel();
    if (lExitCode != GUI::EC_KEY_CONT && m_poList && poModel != nullptr)
    {
        if (lExitCode != GUI::EC_KEY_ESC)
        {
            UTL_ASSERT_TEXT("EC_KEY_ESC == lExitCode");
        }
        poModel->SetDevice(m_nSavedDevice);
        m_poList->SetDirectory(m_strSavedDirectory);
        m_poList->Refresh(true);
        m_poList->SetOnNoneEntry(m_strSavedFile.IsEmpty() && poModel->IsNoSelectionAllowed());
        m_poList->SearchName(m_strSavedFile, true);
    }
    else if (m_poList && poModel != nullptr && !poModel->IsNoSelectionAllowed())
    {
        // Without a none row the table's current row is the choice.
        m_poList->SetOnNoneEntry(false);
    }
    RemoveController(CID_FileManagenent);
    m_pManagementController = nullptr;
    Refresh();
}
} // namespace GUIEx

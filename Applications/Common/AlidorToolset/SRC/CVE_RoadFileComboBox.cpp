#include "CVE_RoadFileComboBox.h"

#include "ABL/AppSystemInfoC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_FileListIterator.h"
#include "CVE_RoadFileManagementController.h"
#include "GTK_DeviceDialogs.h"
#include "GUI/TableDialogC.h"
#include "UTL/Report.h"

namespace CVE
{
RoadFileComboBoxC::RoadFileComboBoxC(CVEditorModelC* poModel)
{
    GUI::ControllerC::SetModel(poModel);
}

RoadFileComboBoxC::~RoadFileComboBoxC()
{
    DeleteControllers();
    m_poFileManager = nullptr;
    CVEditorModelC* poModel = dynamic_cast<CVEditorModelC*>(GUI::ControllerC::GetModel());
    if (poModel != nullptr && poModel->m_poFileListIter == m_pFileListIterator.get())
    {
        poModel->m_poFileListIter = nullptr;
    }
}

CVEditorModelC* RoadFileComboBoxC::GetCVEModel() const
{
    return CVEditorModelC::Of(GUI::ControllerC::GetModel());
}

GUI::ListIteratorC* RoadFileComboBoxC::GetListIterator()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return nullptr;
    }
    if (!m_pFileListIterator)
    {
        ConfigModelC* poConfig = poModel->GetConfigModel();
        if (!GTK::IsDeviceAvailable(static_cast<unsigned long>(poConfig->m_nDesignDevice)))
        {
            poConfig->m_nDesignDevice = static_cast<long>(ABL::AppSystemInfoC::Instance()->GetDefaultDevice());
        }
        if (!GTK::IsDeviceAvailable(static_cast<unsigned long>(poConfig->m_nDesignDevice)))
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        m_pFileListIterator =
            std::make_unique<FileListIteratorC>(static_cast<unsigned long>(poConfig->m_nDesignDevice));
        Refresh();
    }
    poModel->m_poFileListIter = m_pFileListIterator.get();
    return m_pFileListIterator.get();
}

void RoadFileComboBoxC::Refresh()
{
    if (!m_pFileListIterator)
    {
        return;
    }
    RemoveAll();
    for (unsigned short i = 0; i < m_pFileListIterator->GetItemCount(); ++i)
    {
        AddItem(m_pFileListIterator->GetRowDataAt(i)->m_strName, static_cast<short>(i));
    }
    SetSelectedId(static_cast<short>(m_pFileListIterator->GetSelectedId()));
}

void RoadFileComboBoxC::TakeSelection()
{
    if (m_pFileListIterator && HasSelection())
    {
        m_pFileListIterator->SetSelectedId(static_cast<unsigned short>(GetSelectedId()));
    }
}

void RoadFileComboBoxC::SelectLastDesign()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || !m_pFileListIterator)
    {
        return;
    }
    const StringC& strLast = poModel->GetConfigModel()->m_strDesignFile;
    if (!strLast.IsEmpty())
    {
        m_pFileListIterator->SearchName(strLast, true);
    }
    Refresh();
}

GUI::TableDialogC* RoadFileComboBoxC::GetListDialog()
{
    OpenFileManager();
    return m_poFileManager != nullptr ? dynamic_cast<GUI::TableDialogC*>(m_poFileManager->GetActiveDialog())
                                      : nullptr;
}

void RoadFileComboBoxC::OpenFileManager()
{
    if (!m_pFileListIterator)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    TakeSelection();
    GetCVEModel()->m_poFileListIter = m_pFileListIterator.get();
    if (m_poFileManager == nullptr)
    {
        m_poFileManager = new RoadFileManagementControllerC(m_pFileListIterator->GetDevice(), GetCVEModel(), true);
        AddController(CTL_FileManager, m_poFileManager, false);
    }
    SetActiveController(CTL_FileManager, true);
}

void RoadFileComboBoxC::OnActiveControllerClosed(long, long)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poFileListIter == nullptr || !m_pFileListIterator)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const FileListIteratorC* poShown = poModel->m_poFileListIter;
    const StringC strName = poShown->GetElementStr();
    if (poShown != m_pFileListIterator.get())
    {
        m_pFileListIterator->SetDevice(poShown->GetDevice());
    }
    m_pFileListIterator->Refresh(true);
    m_pFileListIterator->SearchName(strName, true);
    Refresh();
    poModel->m_poFileListIter = m_pFileListIterator.get();
}

unsigned long RoadFileComboBoxC::GetDevice()
{
    if (!m_pFileListIterator)
    {
        return ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
    }
    return m_pFileListIterator->GetDevice();
}
} // namespace CVE

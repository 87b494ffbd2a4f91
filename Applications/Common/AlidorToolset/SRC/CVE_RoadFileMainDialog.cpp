#include "CVE_RoadFileMainDialog.h"

#include "CVE_FileListCtrl.h"
#include "CVE_FileListIterator.h"
#include "CVE_RoadFileManagementController.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long CONTEXT_NUMBER = 385;
} // namespace

RoadFileMainDialogC::RoadFileMainDialogC(unsigned long ulDevice)
    : GUI::TableDialogC(CONTEXT_NUMBER), m_poIterator(std::make_unique<FileListIteratorC>(ulDevice)),
      m_ulDevice(ulDevice)
{
    m_poListCtrl = new FileListCtrlC(m_poIterator.get());
    SetTable(m_poListCtrl);
    // A row confirmed in the table is opened as with F1.
    m_poCallback = std::make_unique<GUI::EventCallbackC>([this](long lEvent) {
        auto* poController = dynamic_cast<RoadFileManagementControllerC*>(GetController());
        if (lEvent == GUI::EventCallbackC::EVT_Confirmed && poController != nullptr)
        {
            poController->OnF1Pressed();
        }
    });
    m_poListCtrl->SetEventCallback(m_poCallback.get());
}

RoadFileMainDialogC::~RoadFileMainDialogC()
{
    m_poListCtrl->SetEventCallback(nullptr);
    m_poListCtrl = nullptr;
}

void RoadFileMainDialogC::OnDialogActivated()
{
    if (!m_strNameToSelect.IsEmpty())
    {
        m_poIterator->SearchName(m_strNameToSelect, true);
        m_strNameToSelect.Empty();
    }
    GUI::TableDialogC::OnDialogActivated();
}

void RoadFileMainDialogC::SelectName(const StringC& strName)
{
    m_poListCtrl->SetSelectedStr(strName, false);
}

void RoadFileMainDialogC::UpdateList(bool bReread)
{
    m_poListCtrl->UpdateList(bReread);
}
} // namespace CVE

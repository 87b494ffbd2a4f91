/*
 * Fills a combo box from a job list on one memory device and keeps the two in step by giving each
 * entry its list position as id. GetListIterator creates the list on first request and attaches
 * the box to the road-job subject; Refresh and SelectInitialJob do nothing before that.
 * GetListDialog hands the box's device and job to the management and activates it. The subject's
 * notice comes back through Execute, which reloads the list, looks for the job in the management's
 * model and rebuilds the entries.
 */
#include "GTK_RoadJobComboBox.h"

#include "GTK_DeviceDialogs.h"
#include "GTK_Model.h"
#include "GTK_RoadJobManagementController.h"
#include "GTK_RoadJobsModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "GUI/TableDialogC.h"
#include "UTL/Report.h"

namespace GTK
{
RoadJobComboBoxC::RoadJobComboBoxC(GtkModelC* poGtkModel)
{
    // The toolkit model is wrapped in a RoadJobsModelC, which GetGtkModel has to unwrap again.
    GUI::ControllerC::SetModel(new RoadJobsModelC(poGtkModel));
}

RoadJobComboBoxC::~RoadJobComboBoxC()
{
    // Detached first, so that no notice reaches the box while its sub-controllers are being
    // deleted.
    DetachAll();
    DeleteControllers();
}

GtkModelC* RoadJobComboBoxC::GetGtkModel() const
{
    const auto* poModel = dynamic_cast<const RoadJobsModelC*>(GUI::ControllerC::GetModel());
    return poModel == nullptr ? nullptr : poModel->m_pGtkModel;
}

GUI::ListIteratorC* RoadJobComboBoxC::GetListIterator()
{
    if (m_pDatabaseListIterator != nullptr)
    {
        return m_pDatabaseListIterator.get();
    }
    GtkModelC* poGtkModel = GetGtkModel();
    if (poGtkModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pDatabaseListIterator");
        return nullptr;
    }
    unsigned long ulDevice = poGtkModel->m_eDevice;
    // The model's device is tried first, then the default one. If neither is available nothing is
    // created, and the next call tries again.
    if (!IsDeviceAvailable(ulDevice))
    {
        ulDevice = ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
        if (!IsDeviceAvailable(ulDevice))
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
    }
    poGtkModel->m_eDevice = ulDevice;
    // Reached only when the list is being created, since later calls return at the top; the box
    // therefore attaches once.
    RoadJobManagementControllerC::GetRoadJobSubject().Attach(this);
    m_pDatabaseListIterator = std::make_unique<ABL::DatabaseListIteratorC>(ulDevice, 0, poGtkModel->m_nJobListKind);
    m_pDatabaseListIterator->GoToEnd(false);
    Refresh();
    return m_pDatabaseListIterator.get();
}

void RoadJobComboBoxC::SelectInitialJob()
{
    const GtkModelC* poGtkModel = GetGtkModel();
    // With no job name in the model the list stays where GetListIterator put it.
    if (m_pDatabaseListIterator == nullptr || poGtkModel == nullptr || poGtkModel->m_strJobName.IsEmpty())
    {
        return;
    }
    m_pDatabaseListIterator->SearchName(poGtkModel->m_strJobName, true);
    Refresh();
}

void RoadJobComboBoxC::Refresh()
{
    if (m_pDatabaseListIterator == nullptr)
    {
        return;
    }
    // The loop below moves the list's own position, so it is saved here and restored afterwards.
    // With three jobs and position 1, the entries get ids 0, 1 and 2, and both list and box end on
    // 1.
    const unsigned short unCurrent = m_pDatabaseListIterator->GetCurrentIndex();
    RemoveAll();
    for (unsigned short n = 0; n < m_pDatabaseListIterator->GetItemCount(); ++n)
    {
        m_pDatabaseListIterator->GoToEntry(n);
        AddItem(m_pDatabaseListIterator->GetElementStr(), static_cast<short>(n));
    }
    m_pDatabaseListIterator->GoToEntry(unCurrent);
    SetSelectedId(static_cast<short>(unCurrent));
}

void RoadJobComboBoxC::OnSelectionChanged()
{
    // The entries' ids are the list's places.
    const short nId = GetSelectedId();
    // A negative id names no list position and leaves the list unmoved.
    if (m_pDatabaseListIterator != nullptr && nId >= 0)
    {
        m_pDatabaseListIterator->GoToEntry(static_cast<unsigned short>(nId));
    }
}

unsigned long RoadJobComboBoxC::GetDevice()
{
    return m_pDatabaseListIterator == nullptr ? ABL::AppSystemInfoC::Instance()->GetDefaultDevice()
                                              : m_pDatabaseListIterator->GetDevice();
}

const ODM::JobInfoC* RoadJobComboBoxC::GetDbDatabaseInfo()
{
    return m_pDatabaseListIterator == nullptr ? nullptr : m_pDatabaseListIterator->GetSelectedJobInfo();
}

GUI::TableDialogC* RoadJobComboBoxC::GetListDialog()
{
    if (m_pDatabaseListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    if (m_poManagement == nullptr)
    {
        m_poManagement = CreateManagement(GetDevice(), GetGtkModel());
        AddController(CTL_Management, m_poManagement);
    }
    // The management is created once and reused, so its model is set anew at each opening. This
    // comes before activation because the job table reads the initial device and name when it is
    // created.
    if (RoadJobsModelC* poModel = m_poManagement->GetRoadJobsModel())
    {
        poModel->SetDevice(GetDevice());
        poModel->SetInitialDevice(GetDevice());
        poModel->SetJobName(GetSelectedText());
        poModel->SetInitialJobName(GetSelectedText());
    }
    SetActiveController(CTL_Management, true);
    return dynamic_cast<GUI::TableDialogC*>(m_poManagement->GetActiveDialog());
}

RoadJobManagementControllerC* RoadJobComboBoxC::CreateManagement(unsigned long ulDeviceOnStart, GtkModelC* poGtkModel)
{
    return new RoadJobManagementControllerC(ulDeviceOnStart, poGtkModel, true);
}

void RoadJobComboBoxC::Execute(long lEventId, long)
{
    if (lEventId != RoadJobManagementControllerC::NTF_JobsChanged)
    {
        return;
    }
    if (m_pDatabaseListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const RoadJobsModelC* poModel = m_poManagement == nullptr ? nullptr : m_poManagement->GetRoadJobsModel();
    // The management may have ended on another device; the list has to switch to it before it is
    // reloaded and searched.
    if (poModel != nullptr && poModel->GetDevice() != m_pDatabaseListIterator->GetDevice())
    {
        m_pDatabaseListIterator->SetDevice(poModel->GetDevice());
    }
    m_pDatabaseListIterator->Reload();
    if (poModel == nullptr || !m_pDatabaseListIterator->FindText(poModel->GetJobName(), false))
    {
        m_pDatabaseListIterator->GoToEnd(false);
    }
    Refresh();
}

void RoadJobComboBoxC::OnActiveControllerClosed(long, long) {}
} // namespace GTK

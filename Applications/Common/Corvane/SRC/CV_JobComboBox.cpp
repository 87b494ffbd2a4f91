/*
 * Fills a combo box with the jobs of one device and keeps it in step with the job configuration
 * and the job management. The entries come from the configuration of the listed application type,
 * while StoreJobConfig writes the choice to the active configuration, which is looked up
 * separately. Each change of type or device, and each return from the management, goes through
 * FillEntries, which rebuilds the job vector and the entries together. SetJobApplType has to come
 * first, since without a job configuration for the type the box stays empty and stores nothing.
 */
#include "CV_JobComboBox.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "CV_RoadJobManagement.h"
#include "ABL/JobsModelC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/TableDialogC.h"
#include "UTL/Report.h"

namespace CV
{

// The box can be attached to a line's subject as a command, so it detaches itself before it goes;
// otherwise the subject could still call it.
JobComboBoxC::~JobComboBoxC() { DetachAll(); }

void JobComboBoxC::Execute(long lEventId, long)
{
    if (lEventId == GUI::BaseCtrlC::EVT_ListKey)
    {
        OpenList();
    }
}

// Null when the type has no configuration or that configuration has no job configuration.
// FillEntries turns this into the state without a job list.
JobConfigI* JobComboBoxC::GetListedJobConfig() const
{
    ConfigI* poConfig = ConfigContainerC::Instance()->FindConfig(m_lJobApplType);
    return poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
}

void JobComboBoxC::SetJobApplType(long lJobApplType)
{
    m_lJobApplType = lJobApplType;
    JobConfigI* poJobConfig = GetListedJobConfig();
    const ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    // A job on a device that has gone (a card taken out) cannot be listed: the line starts
    // afresh on the default device, with no job chosen.
    if (poJobConfig != nullptr && (poFramework->GetAvailableDeviceMask() & poJobConfig->GetDevice()) == 0)
    {
        poJobConfig->SetDevice(poFramework->GetDefaultDevice());
        poJobConfig->SetJobName(StringC());
    }
    // The device has to be set before FillEntries, which lists the jobs of m_ulDevice.
    m_ulDevice = poJobConfig == nullptr ? poFramework->GetDefaultDevice() : poJobConfig->GetDevice();
    FillEntries(poJobConfig == nullptr ? StringC() : poJobConfig->GetJobInfo().GetJobName());
}

void JobComboBoxC::SetDevice(unsigned long ulDevice)
{
    m_ulDevice = ulDevice;
    // The selected name is read before FillEntries empties the entries and the vector it comes
    // from. A job of the same name on the new device is thus selected again.
    FillEntries(GetSelectedJobName());
}

void JobComboBoxC::Refresh()
{
    FillEntries(GetSelectedJobName());
}

void JobComboBoxC::FillEntries(const StringC& strSelect)
{
    RemoveAll();
    m_vJobs.clear();
    const JobConfigI* poJobConfig = GetListedJobConfig();
    m_bHasJobList = poJobConfig != nullptr;
    if (!m_bHasJobList)
    {
        return;
    }
    m_vJobs = ABL::AppSystemInfoC::Instance()->ListJobs(m_ulDevice, poJobConfig->GetJobSubKind());
    for (size_t n = 0; n < m_vJobs.size(); ++n)
    {
        // The entry's id is its index in m_vJobs, by which GetSelectedJobName finds the job. The
        // text shown may differ from the job's name, so it is not used for that.
        if (AddItem(ABL::DatabaseListIteratorC::GetListedName(m_vJobs[n]), static_cast<short>(n)) == NO_ENTRY)
        {
            break; // more jobs than a box can show
        }
    }
    SelectText(strSelect);
}

StringC JobComboBoxC::GetSelectedJobName() const
{
    const short nId = GetSelectedId();
    // The id is checked against the vector before it is used as an index; no selection gives an
    // empty name.
    if (!HasSelection() || nId < 0 || static_cast<size_t>(nId) >= m_vJobs.size())
    {
        return StringC();
    }
    return m_vJobs[static_cast<size_t>(nId)].GetJobName();
}

bool JobComboBoxC::StoreJobConfig()
{
    if (!m_bHasJobList)
    {
        return false;
    }
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    JobConfigI* poJobConfig = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
    if (!UTL_VERIFY(poJobConfig))
    {
        return false;
    }
    // Cleared before the setters, which raise the flag only for a value that differs. Afterwards
    // it tells whether this choice changed anything.
    poJobConfig->ClearModified();
    poJobConfig->SetDevice(m_ulDevice);
    poJobConfig->SetNoJob(!HasSelection());
    poJobConfig->SetJobName(GetSelectedJobName());
    // A job that cannot be opened has been told (the store's box, or the job selection's).
    const bool bOpened = poJobConfig->Open();
    // Opening without a job also succeeds but leaves no database, so there is nothing to register.
    if (poJobConfig->GetDatabase() != nullptr)
    {
        RoadJobManagementControllerC::RegisterJob(*poJobConfig);
    }
    return bOpened;
}

RoadJobManagementControllerC* JobComboBoxC::GetJobManagement() const
{
    return dynamic_cast<RoadJobManagementControllerC*>(GetController(RoadJobManagementControllerC::CTRL_JobMgmt));
}

GUI::TableDialogC* JobComboBoxC::OpenJobManagement(bool bNoneRow)
{
    if (!m_bHasJobList)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    if (!poContainer->SetActiveJobMgmtConfig(m_lJobApplType) || GetListedJobConfig() == nullptr)
    {
        return nullptr;
    }
    const unsigned long ulMask = ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask();
    RoadJobManagementControllerC* poManagement = GetJobManagement();
    // A management made for other devices is discarded and built again, for instance when the mask
    // goes from 1 to 3 because a device was added.
    if (poManagement != nullptr && m_ulAvailableDevices != ulMask)
    {
        RemoveController(RoadJobManagementControllerC::CTRL_JobMgmt);
        poManagement = nullptr;
    }
    if (poManagement == nullptr)
    {
        poManagement = new RoadJobManagementControllerC(m_ulDevice, true, bNoneRow);
        if (!AddController(RoadJobManagementControllerC::CTRL_JobMgmt, poManagement))
        {
            UTL_ASSERT_TEXT("AddController(CTRL_JobMgmt, poJobMgmtController)");
            return nullptr;
        }
        m_ulAvailableDevices = ulMask;
    }
    // A management that was kept still holds the device and job of its last use, so both are set
    // from the box at each opening.
    if (ABL::JobsModelC* poModel = poManagement->GetJobsModel())
    {
        poModel->SetDevice(m_ulDevice);
        poModel->SetJobName(GetSelectedJobName());
        poModel->SetInitialJobName(GetSelectedJobName());
        if (poModel->GetDevice() != poModel->GetInitialDevice())
        {
            poModel->SetInitialDevice(m_ulDevice);
        }
    }
    if (!SetActiveController(RoadJobManagementControllerC::CTRL_JobMgmt, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTRL_JobMgmt, true)");
    }
    return dynamic_cast<GUI::TableDialogC*>(poManagement->GetActiveDialog());
}

void JobComboBoxC::OnActiveControllerClosed(long lCtrlId, long)
{
    if (lCtrlId != RoadJobManagementControllerC::CTRL_JobMgmt)
    {
        return;
    }
    const RoadJobManagementControllerC* poManagement = GetJobManagement();
    const ABL::JobsModelC* poModel = poManagement == nullptr ? nullptr : poManagement->GetJobsModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poJobMgmtController");
        return;
    }
    // The device is taken over first, because FillEntries lists its jobs before it selects the
    // name.
    m_ulDevice = poModel->GetDevice();
    FillEntries(poModel->GetJobName());
}
} // namespace CV

#pragma once
#include "GTK_RoadJobPageTexts.h"
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"

namespace GTK
{
class GtkModelC;
class RoadJobMainDialogC;
class RoadJobModelC;
class RoadJobsModelC;

// The road-job management that a road-job picker opens: one table of the road jobs of the
// toolkit model's job-list kind per memory device, switched with F6 among the devices
// that are there. F1 confirms the job, F2 makes a new one and F4 deletes one (both only
// while the model allows it), F3 edits the header of one, SHIFT F6 quits back to the job
// it started with. Its end is announced on the road-job subject that every picker hears.
class RoadJobManagementControllerC : public OBS::CommandC, public GUI::ControllerC
{
public:
    enum SubControllerE : long
    {
        eRoadJobManagementNew = 0,
        eRoadJobManagementEdit = 1
    };
    enum MainDialogE : long
    {
        eMainDialogLocalMemory = 4096,
        eMainDialogPCCard = 4097,
        eMainDialogSDCard = 4098,
        eMainDialogUSB = 4099
    };
    // The exit code with which a table leaves the screen to the next device's.
    static constexpr long EC_NextDevice = 1001;
    // Announced on the road-job subject when a management ends.
    static constexpr long NTF_JobsChanged = 0;

    // bOpenedByControl: a picker opens it and tells it the device and job to show before
    // each activation; otherwise each activation starts on the start device.
    // oPageTexts: the words of the page of a new or edited job.
    RoadJobManagementControllerC(unsigned long ulDeviceOnStart, GtkModelC* poGtkModel, bool bOpenedByControl,
                                 const RoadJobPageTextsS& oPageTexts = TOOLKIT_ROAD_JOB_PAGE_TEXTS);
    ~RoadJobManagementControllerC() override;

    // The subject of the whole library on which the managements announce their end.
    static OBS::SubjectC& GetRoadJobSubject();

    void Execute(long lEventId, long lArgument) override;
    virtual void UpdateTitleAndKeys(long lDialogId);
    // Beside the observer's own, which hands a notification to Execute.
    using OBS::CommandC::OnNotify;
    virtual void OnNotify(long lId);
    void UpdateEditKeys();
    // The selected job of the active table with its database information and header into
    // the job model; false when it is not found.
    bool FillJobModelFromSelection(RoadJobModelC* poJobModel);

    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF6Pressed() override;
    void OnShiftF6Pressed() override;

    RoadJobsModelC* GetRoadJobsModel() const;
    // The table shown; null when none is.
    RoadJobMainDialogC* GetActiveMainDialog() const;
    long GetNextAvailableDialog() const { return m_eNextAvailableDialog; }

private:
    GtkModelC* GetGtkModel() const;
    RoadJobModelC* GetSubJobModel(long lCtrlId) const;
    // Shows the table of a device with its list read again and the job selected.
    void ShowJobOfDevice(unsigned long ulDevice, const StringC& strJob);

    unsigned long m_eDeviceOnStart;
    long m_eNextAvailableDialog = eMainDialogLocalMemory;
    bool m_bOpenedByControl;
    RoadJobPageTextsS m_oPageTexts;
};
} // namespace GTK

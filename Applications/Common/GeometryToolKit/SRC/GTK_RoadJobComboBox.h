#pragma once
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"

#include <memory>

namespace ABL
{
class DatabaseListIteratorC;
}
namespace ODM
{
class JobInfoC;
}

namespace GTK
{
class GtkModelC;
class RoadJobManagementControllerC;
class RoadJobsModelC;

// The box of a road-job picker: the road jobs of the toolkit model's job-list kind on one
// memory device. Opening it runs the road-job management as its sub-controller 0; every
// management's end makes it read its list again and show the job chosen.
class RoadJobComboBoxC : public OBS::CommandC, public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    static constexpr long CTL_Management = 0;

    explicit RoadJobComboBoxC(GtkModelC* poGtkModel);
    ~RoadJobComboBoxC() override;

    // The road-job subject's notifications (OnJobsChanged).
    void Execute(long lEventId, long lArgument) override;
    // The device of the list; the default device while there is none.
    virtual unsigned long GetDevice();
    // The database information of the list's current job; null without list or job.
    virtual const ODM::JobInfoC* GetDbDatabaseInfo();

    // The list, made on first use on the model's device (or the default device when that
    // one is not there, which the model then names).
    GUI::ListIteratorC* GetListIterator() override;
    // The list stands on the model's job, or the nearest.
    virtual void SelectInitialJob();
    // OpenJobManagement: the management's table, shown now; null without list.
    GUI::TableDialogC* GetListDialog() override;
    // The entries from the list, its current job selected.
    void Refresh() override;
    // The management ended: what it chose came with the road-job subject already.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    RoadJobManagementControllerC* GetManagement() const { return m_poManagement; }

protected:
    // A job typed or chosen on the line becomes the list's current job, which is the one
    // the picker hands on.
    void OnSelectionChanged() override;
    // The management the box opens, made on its first opening; a picker of another
    // application makes its own.
    virtual RoadJobManagementControllerC* CreateManagement(unsigned long ulDeviceOnStart, GtkModelC* poGtkModel);

private:
    GtkModelC* GetGtkModel() const;

    std::unique_ptr<ABL::DatabaseListIteratorC> m_pDatabaseListIterator;
    RoadJobManagementControllerC* m_poManagement = nullptr; // owned as sub-controller 0
};
} // namespace GTK

#pragma once
#include "GTK_RoadJobGeneralDialog.h"
#include "GTK_RoadJobMainDialog.h"
#include "GTK_RoadJobManagementController.h"

namespace GUIEx
{
// The importer's road-job pages are the toolkit's.
using RoadJobMainDialogC = GTK::RoadJobMainDialogC;
using RoadJobGeneralDialogC = GTK::RoadJobGeneralDialogC;

class RoadJobComboModelC;

// The toolkit's road-job management with the importer's titles: the kind of job its
// picker lists (road, rail or tunnel jobs) on the device shown, and the new job's. The job
// chosen with CONT becomes the framework's current job of its kind, and so does the job
// that a deletion leaves selected.
class RoadJobManagementControllerC : public GTK::RoadJobManagementControllerC
{
public:
    RoadJobManagementControllerC(unsigned long ulDeviceOnStart, RoadJobComboModelC* poComboModel);

    void UpdateTitleAndKeys(long lDialogId) override;
    void OnF1Pressed() override;
    void OnF4Pressed() override;

    // The title's first part for a job type; a type of no job kind has one of its own.
    static StringC GetKindText(int nJobType);
    // The title of the new job's page; empty for a type of no job kind.
    static StringC GetNewJobTitle(int nJobType);

private:
    const RoadJobComboModelC* GetComboModel() const;
    // The active table's selected job made the current job of the picker's kind; false
    // when no job is selected.
    bool ActivateSelectedJob() const;
};
} // namespace GUIEx

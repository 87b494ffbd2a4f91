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
// picker lists (road, rail or tunnel jobs) on the device shown, and the new job's.
class RoadJobManagementControllerC : public GTK::RoadJobManagementControllerC
{
public:
    RoadJobManagementControllerC(unsigned long ulDeviceOnStart, RoadJobComboModelC* poComboModel);

    void UpdateTitleAndKeys(long lDialogId) override;

    // The title's first part for a job type; a type of no job kind has one of its own.
    static StringC GetKindText(int nJobType);
    // The title of the new job's page; empty for a type of no job kind.
    static StringC GetNewJobTitle(int nJobType);
};
} // namespace GUIEx

#pragma once
#include "GUI/ControllerC.h"
#include "SOA_PointListModel.h"

namespace SOA
{
class ManagePointListTableDialogC;
class SetsModelC;
} // namespace SOA

// The probe's catalogue of the job's point groups: F1 hands the group of the selected row
// over to the sets model as its targets and closes with continue, F4 deletes the group.
class SetsProbeGroupsControllerC : public GUI::ControllerC
{
public:
    explicit SetsProbeGroupsControllerC(SOA::SetsModelC* poSetsModel);

    void OnF1Pressed() override;
    void OnF4Pressed() override;

private:
    SOA::PointsListsModelC m_oGroup;
    SOA::ManagePointListTableDialogC* m_poTable;
};

#pragma once
#include "SOA_ChoiceDialogC.h"

namespace SOA
{
class PointsListsModelC;

// What follows a chosen group: measure sets with it, continue, or edit it; measuring
// first. The title names the group.
class ManagePointGroupDialogC : public ChoiceDialogC
{
public:
    enum ChoiceE : short
    {
        CI_Measure = 1,
        CI_Continue = 2,
        CI_Edit = 3
    };

    explicit ManagePointGroupDialogC(PointsListsModelC* pModel);

    void OnDialogActivated() override;
    // The first choice selected; measuring when none is.
    short GetSelection() const;

private:
    PointsListsModelC* m_pModel;
};
} // namespace SOA

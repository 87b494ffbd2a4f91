#pragma once
#include "SOA_ChoiceDialogC.h"

namespace SOA
{
// The first page of the application: the targets from a new point group or from one of
// the job's groups.
class PointsSelectionDialogC : public ChoiceDialogC
{
public:
    enum ChoiceE : short
    {
        CI_NewGroup = 1,
        CI_ExistGroup = 2
    };

    PointsSelectionDialogC();
};
} // namespace SOA

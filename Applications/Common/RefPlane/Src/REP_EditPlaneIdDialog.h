#pragma once
#include "REP_PlanePageDialog.h"

namespace REP
{
// The name of a new plane.
class EditPlaneIdDialogC : public PlanePageDialogC
{
public:
    explicit EditPlaneIdDialogC(DefineReferencePlaneModelC* poModel);

    void UpdateCtrls() override;
};
} // namespace REP

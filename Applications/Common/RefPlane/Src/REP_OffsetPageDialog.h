#pragma once
#include "REP_PlanePageDialog.h"

namespace REP
{
// A parallel shift of the plane: through a point, or by a distance towards its positive
// side.
class OffsetPageDialogC : public PlanePageDialogC
{
public:
    explicit OffsetPageDialogC(DefineReferencePlaneModelC* poModel);

    void UpdateCtrls() override;
};
} // namespace REP

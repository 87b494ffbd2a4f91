#pragma once
#include "REP_PlanePageDialog.h"

namespace REP
{
// The plane's local system: the origin's coordinates on the plane and a point on its
// positive side. With the check box the page also switches the local system on and off.
class OriginPageDialog : public PlanePageDialogC
{
public:
    OriginPageDialog(DefineReferencePlaneModelC* poModel, bool bWithLocalCoordSysCheckBox);

    void UpdateCtrls() override;

private:
    bool m_bWithCheckBox;
};
} // namespace REP

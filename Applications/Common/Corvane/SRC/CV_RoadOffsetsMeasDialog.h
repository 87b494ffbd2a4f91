#pragma once
#include "CV_OffsetsMeasDialog.h"

namespace CV
{
// The road's offsets page: the lines of the offsets page that the active set-out method
// uses.
class RoadOffsetsMeasDialogC : public OffsetsMeasDialogC
{
public:
    static constexpr long HELP_ID = 501;

    RoadOffsetsMeasDialogC();

    long GetCtrlLineId(long lPosition) override;
    // The layer methods' horizontal offset stands twice as far in.
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
};
} // namespace CV

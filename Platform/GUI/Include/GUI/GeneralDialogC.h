#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
// A dialog that places its lines and controls itself (BaseCtrlC::SetPosition) in the
// client area the display leaves it; it keeps them, and the focus, as a standard dialog
// does, in the order they were added.
class GeneralDialogC : public StandardDialogC
{
public:
    // Pixels, the right and bottom ones included.
    void GetClientRect(short& nLeft, short& nTop, short& nRight, short& nBottom) const;
};
} // namespace GUI

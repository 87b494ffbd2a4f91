#pragma once
#include "GUI/BaseDialogC.h"

namespace GUI
{
// A dialog with the platform's activation and update/store cycle. The framework reports
// the line that has the focus as the current line whenever it changes.
class DialogC : public BaseDialogC
{
public:
    virtual void SetCurrentLine(long lLineId) {}
    // Asked before a dialog whose controller confirms it closes; false keeps it open.
    // bCancel: the user leaves without confirming.
    virtual bool CheckClose(bool bCancel) { return true; }
};
} // namespace GUI

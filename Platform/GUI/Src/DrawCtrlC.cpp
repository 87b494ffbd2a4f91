/*
 * Sets up a drawing control that starts out unable to take focus.
 */
#include "GUI/DrawCtrlC.h"

namespace GUI
{
DrawCtrlC::DrawCtrlC(long lId) : BaseCtrlC(lId)
{
    SetCtrlState(CS_FocusUnable);
}
} // namespace GUI

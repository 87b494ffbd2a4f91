#include "GUI/TextCtrlC.h"

namespace GUI
{
TextCtrlC::TextCtrlC(short nX, short nY, unsigned short unWidth, const StringC& strText)
    : BaseCtrlC(0), m_unWidth(unWidth)
{
    BaseCtrlC::SetCtrlState(CS_FocusUnable);
    SetText(strText);
    // A text at the top left corner is laid out with the other lines.
    if (nX != 0 || nY != 0)
    {
        SetPosition(nX, nY);
    }
}
} // namespace GUI

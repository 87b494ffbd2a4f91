/*
 * Paints the chosen picture around the middle of the cleared client area, between BeginDraw and
 * EndDraw, and then lets the base class draw.
 */
#include "CV_RoadDrawCtrl.h"

#include "UTL/Report.h"

namespace CV
{
void RoadDrawCtrlC::Draw()
{
    if (!m_bBitmapIndexValid)
    {
        UTL_ASSERT_TEXT("m_bBitmapIndexValid");
    }
    const RectS& oRect = GetClientRect();
    BeginDraw();
    ClearClient();
    // The centre is relative to the area's own corner: edges 10 and 29 give (29 - 10 + 1) / 2 =
    // 10.
    DrawBitmap(m_nBitmapIndex, static_cast<short>((oRect.nRight - oRect.nLeft + 1) / 2),
               static_cast<short>((oRect.nBottom - oRect.nTop + 1) / 2), DRAW_FLAG);
    EndDraw();
    GUI::DrawCtrlC::Draw();
}

StringC RoadDrawCtrlC::GetShownText() const
{
    return m_bBitmapIndexValid ? StringC::Format(L"bitmap %d", m_nBitmapIndex) : StringC();
}
} // namespace CV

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
    GUI::DrawCtrlC::Draw();
}

StringC RoadDrawCtrlC::GetShownText() const
{
    return m_bBitmapIndexValid ? StringC::Format(L"bitmap %d", m_nBitmapIndex) : StringC();
}
} // namespace CV

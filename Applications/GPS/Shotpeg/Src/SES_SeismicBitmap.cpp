#include "SES_SeismicBitmap.h"

#include "RSC/BitmapManagerC.h"

#include <sstream>

namespace SES
{
namespace
{
constexpr int DRAW_Centred = 1;
} // namespace

SeismicBitmapC::SeismicBitmapC(long lId, long lBitmap) : GUI::DrawCtrlC(lId), m_nBitmap(lBitmap)
{
    SetCtrlState(CS_FocusUnable);
}

void SeismicBitmapC::Draw()
{
    GUI::DrawCtrlC::Draw();
    if (m_nCentreX == 0)
    {
        m_nCentreX = SIZE / 2;
        m_nCentreY = SIZE / 2;
    }
    BeginDraw();
    DrawBitmap(static_cast<int>(RSC::BitmapManagerC::FRAME), m_nCentreX, m_nCentreY, DRAW_Centred);
    if (m_bSymbolOn && m_nBitmap != RSC::BitmapManagerC::NO_BITMAP)
        DrawBitmap(static_cast<int>(m_nBitmap), m_nCentreX, m_nCentreY, DRAW_Centred);
    EndDraw();
}

std::string SeismicBitmapC::DescribeDrawing() const
{
    std::ostringstream out;
    out << "{\"bitmaps\":[";
    const std::vector<BitmapDrawS>& vecDrawn = GetDrawnBitmaps();
    for (size_t n = 0; n < vecDrawn.size(); ++n)
        out << (n ? "," : "") << vecDrawn[n].nIndex;
    out << "]}";
    return out.str();
}
} // namespace SES

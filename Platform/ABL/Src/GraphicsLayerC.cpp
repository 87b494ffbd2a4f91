#include "ABL/GraphicsLayerC.h"

#include "ABL/MapGeometry.h"

#include <algorithm>

namespace ABL
{
void GraphicsLayerC::Draw(int, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    vecOut.insert(vecOut.end(), m_vecDrawings.begin(), m_vecDrawings.end());
}

bool GraphicsLayerC::AddPoint(long lLevel, long lItemMode, const GMP::RefCountPtrC<GMP::Point3DC>& spPoint,
                              const GUI::BitmapDrawingInfoC& oBitmap, const StringC& strLabel)
{
    return spPoint && AddPoint(lLevel, lItemMode, *spPoint, oBitmap, strLabel);
}

bool GraphicsLayerC::AddPoint(long lLevel, long, const GMP::Point3DC& oPoint, const GUI::BitmapDrawingInfoC& oBitmap,
                              const StringC& strLabel)
{
    if (oPoint.IsEmpty())
        return false;
    GUI::MapPrimitiveS oDrawing;
    oDrawing.eKind = GUI::MapPrimitiveS::PK_Point;
    oDrawing.lLayerId = GetId();
    oDrawing.lTag = lLevel;
    oDrawing.vecCoords.emplace_back(oPoint.GetX(), oPoint.GetY());
    oDrawing.unBitmap = oBitmap.GetBitmap();
    oDrawing.strLabel = strLabel.ToUtf8();
    m_vecDrawings.push_back(std::move(oDrawing));
    return true;
}

bool GraphicsLayerC::AddCurve(long lLevel, long, const GMP::CurveC* poCurve, const GUI::CurveDrawingInfoC& oPen,
                              const StringC& strLabel)
{
    GUI::MapPrimitiveS oDrawing;
    oDrawing.vecCoords = SampleGeometry(poCurve);
    if (oDrawing.vecCoords.size() < 2)
        return false;
    oDrawing.eKind = GUI::MapPrimitiveS::PK_Curve;
    oDrawing.lLayerId = GetId();
    oDrawing.lTag = lLevel;
    oDrawing.ulColour = oPen.GetColour();
    oDrawing.unWidth = oPen.GetWidth();
    oDrawing.ulPattern = oPen.GetPattern();
    oDrawing.bArrow = oPen.GetCap() == GUI::CAP_ToPoint;
    oDrawing.strLabel = strLabel.ToUtf8();
    m_vecDrawings.push_back(std::move(oDrawing));
    return true;
}

void GraphicsLayerC::RemoveLevel(long lLevel)
{
    m_vecDrawings.erase(std::remove_if(m_vecDrawings.begin(), m_vecDrawings.end(),
                                       [lLevel](const GUI::MapPrimitiveS& o) { return o.lTag == lLevel; }),
                        m_vecDrawings.end());
}
} // namespace ABL

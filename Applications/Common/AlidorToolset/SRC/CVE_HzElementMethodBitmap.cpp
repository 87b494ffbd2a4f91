/*
 * Draws the sketch for an element kind and input method from two lookup tables, one for the plan
 * and one for the profile. DrawMethod remembers the pair and redraws; Draw then finds the row of
 * the kind and the overlay of the method and paints base and overlay.
 */
#include "CVE_HzElementMethodBitmap.h"

#include "GMP/GeometryBaseC.h"
#include "UTL/Report.h"

#include <span>

namespace CVE
{
namespace
{
struct OverlayS
{
    short nMethod;
    int nPicture;
};
struct SketchS
{
    long lType;
    int nBase;
    std::initializer_list<OverlayS> lstOverlays;
};
// Method numbers have a meaning only within their table: 4 belongs to curved kinds here, but to
// the straight as well in the profile table. A method added to a selection list needs an overlay
// here, or Draw ends in its assertion.
const SketchS SKETCHES[] = {
    {GMP::GeometryBaseC::GT_LineSegment, 786, {{1, 788}, {2, 787}, {3, 789}}},
    {GMP::GeometryBaseC::GT_CircularArcSegment, 774, {{4, 780}, {5, 777}, {6, 778}, {7, 779}, {8, 776}, {11, 775}}},
    {GMP::GeometryBaseC::GT_ClothoidSegment, 781, {{4, 785}, {6, 784}, {9, 783}, {10, 782}, {13, 800}}},
    {GMP::GeometryBaseC::GT_Parabola3Segment, 781, {{4, 785}, {6, 784}}},
    {GMP::GeometryBaseC::GT_BlossSegment, 781, {{4, 785}, {6, 784}, {12, 799}}}};
const SketchS PROFILE_SKETCHES[] = {
    {GMP::GeometryBaseC::GT_LineSegment, 794, {{1, 797}, {2, 795}, {3, 798}, {4, 796}}},
    {GMP::GeometryBaseC::GT_CircularArcSegment, 790, {{7, 791}, {8, 792}, {9, 802}, {3, 801}, {4, 793}}},
    {GMP::GeometryBaseC::GT_Parabola2Segment, 769, {{3, 772}, {4, 771}, {5, 773}, {6, 770}}}};
} // namespace

HzElementMethodBitmapC::HzElementMethodBitmapC(long lId, bool bProfile) : GUI::DrawCtrlC(lId), m_bProfile(bProfile)
{
    SetCtrlState(CS_FocusUnable);
}

std::string HzElementMethodBitmapC::DescribeDrawing() const
{
    std::string strPictures;
    for (const BitmapDrawS& oDrawn : GetDrawnBitmaps())
    {
        // The comma goes before each number but the first, so an arc with method 4 gives [774,780]
        // and an empty drawing gives [].
        strPictures += (strPictures.empty() ? "" : ",") + std::to_string(oDrawn.nIndex);
    }
    return "{\"paints\":" + std::to_string(GetPaintCount()) + ",\"pictures\":[" + strPictures + "]}";
}

bool HzElementMethodBitmapC::DrawMethod(long lType, short nMethod)
{
    m_lType = lType;
    m_nMethod = nMethod;
    Redraw();
    // The result is read from what the redraw has just left behind, so it must follow Redraw.
    return lType == 0 || !GetDrawnBitmaps().empty();
}

void HzElementMethodBitmapC::Draw()
{
    GUI::DrawCtrlC::Draw();
    BeginDraw();
    ClearClient();
    // Kind 0 leaves the control cleared. Each way out of this method calls EndDraw to match
    // BeginDraw.
    if (m_lType == 0)
    {
        EndDraw();
        return;
    }
    const RectS& oRect = GetClientRect();
    const short nX = static_cast<short>((oRect.nRight - oRect.nLeft) / 2);
    const short nY = static_cast<short>((oRect.nBottom - oRect.nTop) / 2);
    for (const SketchS& oSketch : m_bProfile ? std::span<const SketchS>(PROFILE_SKETCHES) : std::span<const SketchS>(SKETCHES))
    {
        if (oSketch.lType != m_lType)
        {
            continue;
        }
        for (const OverlayS& oOverlay : oSketch.lstOverlays)
        {
            if (oOverlay.nMethod == m_nMethod)
            {
                // The base goes first so that the overlay lies on top of it.
                DrawBitmap(oSketch.nBase, nX, nY, 0);
                DrawBitmap(oOverlay.nPicture, nX, nY, 0);
                EndDraw();
                return;
            }
        }
    }
    UTL_ASSERT_TEXT("false");
    EndDraw();
}
} // namespace CVE

/*
 * Puts a line on a graphics layer element by element and, for a segment, adds a straight dashed
 * line beyond each end. DrawUsedLine works on clones, so turning an element for reverse use leaves
 * the caller's line as it was, and then passes the first original element to DrawExtensions.
 * Failures are reported where they happen and drawing goes on with the next element.
 */
#include "REF_LineDrawing.h"

#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/LinePattern.h"
#include "GMP/LineC.h"
#include "GUI/MapDialogC.h"
#include "SDI/DisplayAttributesC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace REF
{
namespace
{
constexpr unsigned short LINE_WIDTH = 3;
constexpr double EXTENSION = 100000.0;

void DrawExtensions(ABL::GraphicsLayerC& oGraphics, const GMP::SegmentC& oSegment, unsigned long ulColour)
{
    const GUI::CurveDrawingInfoC oDashed(GUI::CAP_No, ABL::GetLinePattern(SDI::DisplayAttributesC::LS_Dash), ulColour, 1);
    GMP::LineC oBefore;
    GMP::LineC oAfter;
    const GMP::Point3DC oFrom = oSegment.GetFromPoint();
    const GMP::Point3DC oTo = oSegment.GetToPoint();
    // Adding pi turns the start direction back, away from the segment: from (0, 0) with direction
    // 0 the cosine is -1 and the line ends at (-100000, 0).
    const double dBack = oSegment.GetFromDir() + std::numbers::pi;
    const double dOn = oSegment.GetToDir();
    // Both lines are made before either is drawn, so if one cannot be made neither appears.
    if (oBefore.Create(oFrom, GMP::Point3DC(oFrom.GetX() + EXTENSION * std::cos(dBack),
                                             oFrom.GetY() + EXTENSION * std::sin(dBack))) != GMP::GMP_S_OK ||
        oAfter.Create(oTo, GMP::Point3DC(oTo.GetX() + EXTENSION * std::cos(dOn), oTo.GetY() + EXTENSION * std::sin(dOn))) !=
            GMP::GMP_S_OK ||
        !oGraphics.AddCurve(0, GUI::MapDialogC::MC_Fix, &oBefore, oDashed) ||
        !oGraphics.AddCurve(0, GUI::MapDialogC::MC_Fix, &oAfter, oDashed))
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == spExtLineAfter->Create(*(pCurve->GetToPoint()), "
                        "pCurve->GetToDir(), 100000.0)");
    }
}
} // namespace

void DrawUsedLine(ABL::GraphicsLayerC& oGraphics, const KRT::StringlineC& oUsed, bool bReverse, bool bSegment,
                  unsigned long ulExtensionColour)
{
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, GUI::SOLID_PATTERN, ABL::DbLineLayerC::LINE_COLOUR, LINE_WIDTH);
    const GUI::CurveDrawingInfoC oArrow(GUI::CAP_ToPoint, GUI::SOLID_PATTERN, ABL::DbLineLayerC::LINE_COLOUR, LINE_WIDTH);
    const size_t nCount = oUsed.GetHorizontalCount();
    for (size_t n = 0; n < nCount; ++n)
    {
        GMP::RefCountPtrC<GMP::GeometryBaseC> spElement(oUsed.GetHorizontalElement(n)->CloneGeometry());
        auto* poElement = dynamic_cast<GMP::CurveC*>(spElement.Get());
        // With three elements the arrow goes on n = 2 in forward use and on n = 0 in reverse,
        // where the use of the line ends.
        const bool bArrowed = bReverse ? n == 0 : n + 1 == nCount;
        // The clone must be turned before it is added, since the arrow cap sits at the curve's to
        // point.
        if (poElement == nullptr || (bReverse && poElement->Reverse() != 0) ||
            !oGraphics.AddCurve(0, GUI::MapDialogC::MC_Fix, poElement, bArrowed ? oArrow : oPen))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, pCurve, oDrawAttributes)");
        }
    }
    if (bSegment && nCount > 0)
    {
        DrawExtensions(oGraphics, *oUsed.GetHorizontalElement(0), ulExtensionColour);
    }
}

} // namespace REF

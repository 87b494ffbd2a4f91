// The cross-section and profile plots and the tracking objects of the road map pages.
#include "CV_RoadBaseMapController.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_Layer.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/MapSymbols.h"
#include "KRT/Functions.h"
#include "UTL/Report.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace CV
{
namespace
{
// The framework's bitmaps of the road plots.
constexpr unsigned int BMP_CROSS_PLOT_CIRCLE = 186;
constexpr unsigned int BMP_CROSS_PLOT_CIRCLE_FILLED = 182;
constexpr unsigned int BMP_CROSS_PLOT_ARROW = 184;
constexpr unsigned int BMP_MAP_PEG = 241;
constexpr unsigned int BMP_TARGET = 127;
constexpr unsigned int BMP_TARGET_GNSS = 128;
// Passed for an object that is drawn by its pen and has no symbol, such as the normal line.
constexpr unsigned int NO_BITMAP = 0xffff;
// The colour of the sections of the other layers.
constexpr long COLOUR_OTHER_SECTIONS = 992;
// Each bit of the line pattern is set, so the curves are drawn without gaps.
constexpr unsigned long SOLID = 0xffffffffUL;
// Sections and profile go to separate levels of the same graphics layer. Both drawing methods
// clear the whole layer first, so the two plots replace each other.
constexpr long LEVEL_SECTIONS = 0;
constexpr long LEVEL_PROFILE = 1;
constexpr unsigned short PROFILE_WIDTH = 3;
// The width value of an edge drawn in the selection colour.
constexpr short WIDTH_SELECTED = 2;
constexpr long REDRAW_ALL = 1;

// The objects along the normal line: its colour values and width.
const ABL::MapGraphicsDataC DEFINED_NORMAL_PEN(0x4210, 0x4200, 2);

// An invalid offset or corridor counts as outside, so callers draw nothing rather than reading an
// undefined number. The sign of the offset does not matter and the limit itself is still inside:
// with a corridor of 10, offsets 10 and -10 pass and -10.5 does not.
bool IsOutsideCorridor(const KRT::ValueC& oOffset, const KRT::ValueC& oCorridor)
{
    return !oOffset.IsValid() || !oCorridor.IsValid() || oCorridor.GetDbl() < std::fabs(oOffset.GetDbl());
}

// A node of a line that its layer includes.
bool IsNodeIncluded(const KRT::SectionNodeC& oNode, const KRT::LayerC* poLayer)
{
    // Without a layer the pointer stays null, and the node then counts as not included, just like
    // a node whose line the layer does not know.
    const GMP::RefCountPtrC<KRT::StringlineC> spLine =
        poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetStringlineById(oNode.GetStringlineId());
    return !spLine.IsNull() && spLine->IsIncluded();
}

// Updates the object when it is there, else adds it with its look.
void PutTrackingObject(ABL::TrackLayerC& oTrack, long lId, const ABL::TrackLayerC::GeometryPtrT& spGeometry,
                       const ABL::MapGraphicsDataC& oData, unsigned int unBitmap, ABL::TrackLayerC::ScrollE eScroll,
                       const char* pszFailure)
{
    // The update hands over the geometry alone. Pen, bitmap and scroll mode are passed only when
    // the object is added, so a caller that wants another look for an object already there must
    // remove it first.
    if (oTrack.UpdateTrackingObject(lId, spGeometry))
    {
        return;
    }
    if (!oTrack.AddTrackingObject(spGeometry, oData, lId, unBitmap, GUI::BAP_BottomCentre, eScroll))
    {
        UTL_ASSERT_TEXT(pszFailure);
    }
}
} // namespace

// Rebuilds the whole plot from the section collection. The main section gets its nodes and its own
// edge colours, the others serve as background with edges in one common colour. Nodes and edges
// are filtered again in DrawSectionNode and DrawSectionEdge, which also check the view type.
void RoadBaseMapControllerC::DrawCrossSections()
{
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    if (poGraphics == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Cleared before the collection is fetched, so that a missing collection leaves an empty plot
    // and not the sections of the previous chainage.
    poGraphics->RemoveAll();
    // The picture of the plot names the chainage of its sections.
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        KRT::ChainageC oChainage;
        GetChainage(oChainage);
        // The undefined value is passed on purpose when there is no valid chainage; otherwise the
        // dialog would go on naming the one set before.
        poMapDialog->SetPlotChainage(oChainage.IsValid() ? oChainage.GetDbl() : GMP::UNDEFINED_DOUBLE);
    }
    const CrossSectionCollectionT* poCollection = GetCrossSectionCollection();
    if (poCollection == nullptr)
    {
        return;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    for (size_t unIndex = 0; unIndex < poCollection->GetItemCount(); ++unIndex)
    {
        GMP::RefCountPtrC<CrossSectionC> spCrossSection;
        if (!poCollection->GetItem(unIndex, spCrossSection))
        {
            UTL_ASSERT_TEXT("m_poData->m_pCrossSectionCollect->GetItem(unIndex,spCrossSection)");
            continue;
        }
        if (spCrossSection.IsNull())
        {
            continue;
        }
        // A single section is the main one whatever index is selected. With three sections and
        // index 1 selected, sections 0 and 2 show only their edges.
        const bool bMain =
            static_cast<int>(unIndex) == GetSelectedLayerIndex() || poCollection->GetItemCount() == 1;
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        // For a background section bMain ends the loop before the first GetNode call. Otherwise
        // the loop runs until GetNode finds no node at that index; a null node is skipped and does
        // not end it.
        for (size_t n = 0; bMain && spCrossSection->GetNode(n, spNode); ++n)
        {
            // One of three reasons is enough: the selected layer includes the node's line, all
            // nodes are to be shown, or the node belongs to the layer surface.
            if (!spNode.IsNull() &&
                (IsNodeIncluded(*spNode, spLayer.Get()) || GetShowAllNodes() || spNode->IsInLayerSurface()))
            {
                DrawSectionNode(spNode);
            }
        }
        // Additional nodes skip the inclusion test above, but still have to pass the corridor and
        // status tests of DrawSectionNode.
        for (size_t n = 0; bMain && spCrossSection->GetAdditionalNode(n, spNode); ++n)
        {
            DrawSectionNode(spNode);
        }
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        for (size_t n = 0; spCrossSection->GetEdge(n, spEdge); ++n)
        {
            const auto* poEdge = dynamic_cast<const CrossSectionEdgeC*>(spEdge.Get());
            // The 0 is only a placeholder: DrawSectionEdge returns early for an edge that is not a
            // CrossSectionEdgeC, so it never reaches the screen.
            const long lOwn = poEdge == nullptr ? 0 : poEdge->GetColour();
            DrawSectionEdge(spEdge, bMain ? lOwn : COLOUR_OTHER_SECTIONS, false);
        }
        // Additional edges keep their own colour in background sections too, and the forced call
        // lets them reach beyond the working corridor.
        for (size_t n = 0; spCrossSection->GetAdditionalEdge(n, spEdge); ++n)
        {
            if (const auto* poEdge = dynamic_cast<const CrossSectionEdgeC*>(spEdge.Get()))
            {
                DrawSectionEdge(spEdge, poEdge->GetColour(), true);
            }
        }
    }
}

// Draws one node as a symbol at offset and height. A node that fails a test is left out silently;
// reports are made only for a missing graphics layer, an invalid corridor or a symbol the layer
// refuses.
void RoadBaseMapControllerC::DrawSectionNode(const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode)
{
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto* poNode = dynamic_cast<const CrossSectionNodeC*>(spNode.Get());
    // The horizontal and vertical status must agree, and the common value must be EXT_None or
    // EXT_Invalid. A node extended in one alignment only, or in both with another status, is not
    // drawn.
    if (GetPlotViewType() != PV_CrossSection || poNode == nullptr ||
        poNode->GetExtStatus(KRT::ALN_Horizontal) != poNode->GetExtStatus(KRT::ALN_Vertical) ||
        (poNode->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None &&
         poNode->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_Invalid))
    {
        return;
    }
    const KRT::ValueC oCorridor = GetWorkingCorridor();
    // The report does not leave the method. IsOutsideCorridor does that below, since it treats an
    // invalid corridor as excluding every offset.
    if (!oCorridor.IsValid())
    {
        UTL_ASSERT_TEXT("oWorkingCorridor.IsValid()");
    }
    const KRT::ValueC oOffset = poNode->GetOffset();
    const KRT::ValueC oHeight = poNode->GetHeight();
    if (!oHeight.IsValid() || IsOutsideCorridor(oOffset, oCorridor))
    {
        return;
    }
    // In the plot the offset is the X coordinate and the height the Y coordinate. The third
    // coordinate has no meaning here and stays undefined.
    const GMP::RefCountPtrC<GMP::Point3DC> spPoint(
        new GMP::Point3DC(oOffset.GetDbl(), oHeight.GetDbl(), GMP::UNDEFINED_DOUBLE));
    // Empty when naming is switched off, which gives plain symbols. The focus arrow below does not
    // use this string and shows its name regardless.
    const StringC strName = m_bNodesNamed ? StringC::FromUtf8(poNode->GetName()) : StringC();
    switch (poNode->GetMark())
    {
    case CrossSectionNodeC::MARK_Normal:
        if (!poGraphicsLayer->AddPoint(LEVEL_SECTIONS, GUI::MapDialogC::MC_Fix, spPoint, BMP_CROSS_PLOT_CIRCLE, strName))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spPoint, "
                            "RSC::BitmapManagerC::CV_CROSS_PLOT_CIRCLE)");
        }
        break;
    case CrossSectionNodeC::MARK_Focus:
        if (!poGraphicsLayer->AddPoint(LEVEL_SECTIONS, GUI::MapDialogC::MC_Fix, spPoint,
                                       GUI::BitmapDrawingInfoC(BMP_CROSS_PLOT_ARROW, GUI::BAP_BottomCentre),
                                       StringC::FromUtf8(poNode->GetName())))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spPoint, "
                            "GUI::BitmapDrawingInfoC(RSC::BitmapManagerC::CV_CROSS_PLOT_ARROW, GUI::BAP_BottomCentre), "
                            "StringC(poNode->GetName()))");
        }
        // The focus node takes the filled circle as well, at the same point as its arrow. Adding a
        // break here would leave the arrow without a circle.
        [[fallthrough]];
    case CrossSectionNodeC::MARK_Selected:
        if (!poGraphicsLayer->AddPoint(LEVEL_SECTIONS, GUI::MapDialogC::MC_Fix, spPoint, BMP_CROSS_PLOT_CIRCLE_FILLED,
                                       strName))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spPoint, "
                            "RSC::BitmapManagerC::CV_CROSS_PLOT_CIRCLE_FILLED)");
        }
        break;
    case CrossSectionNodeC::MARK_Scanned:
        if (!poGraphicsLayer->AddPoint(LEVEL_SECTIONS, GUI::MapDialogC::MC_Fix, spPoint, GUI::MB_ScannedPoint))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spPoint, GUI::MB_ScannedPoint)");
        }
        break;
    // A node with another mark gets no symbol.
    default: break;
    }
}

// Draws one edge of a section, with an arrow at its middle when it is highlighted. bForce lifts
// the corridor test but not the tests of view type and edge class.
void RoadBaseMapControllerC::DrawSectionEdge(const GMP::RefCountPtrC<KRT::SectionEdgeC>& spEdge, long lColour,
                                             bool bForce)
{
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto* poEdge = dynamic_cast<const CrossSectionEdgeC*>(spEdge.Get());
    if (GetPlotViewType() != PV_CrossSection || poEdge == nullptr)
    {
        return;
    }
    // CreateGeometry hands over a new curve that this method owns. It is released at the end, so
    // the layer receives a plain pointer through AddSegment for the duration of the call.
    const std::unique_ptr<GMP::CurveC> poSegment(poEdge->CreateGeometry());
    if (poSegment == nullptr)
    {
        return;
    }
    const KRT::ValueC oCorridor = GetWorkingCorridor();
    // Both ends must lie within the corridor, and edges are not clipped. With a corridor of 10, an
    // edge from offset 8 to 12 is dropped whole.
    if (!bForce && (IsOutsideCorridor(KRT::ValueC(poSegment->GetFromPoint().GetX()), oCorridor) ||
                    IsOutsideCorridor(KRT::ValueC(poSegment->GetToPoint().GetX()), oCorridor)))
    {
        return;
    }
    // The edge's mark doubles as its line width. A mark of 2 therefore means two things: the edge
    // is 2 wide, and the selection colour replaces the colour the caller passed.
    const short nWidth = poEdge->GetMark();
    const long lPen = nWidth == WIDTH_SELECTED ? static_cast<long>(poGraphicsLayer->GetTextColorSelected().uForeground)
                                               : lColour;
    AddSegment(poSegment.get(), lPen, static_cast<unsigned short>(nWidth));
    if (poEdge->GetHighlight() != 1)
    {
        return;
    }
    const double dLength = poSegment->GetLength();
    GMP::Point3DC oMiddle;
    // The undefined length has to be caught before it is halved, because the halved value would no
    // longer compare equal to the marker. For a length of 6 the arrow stands 3 along the curve,
    // with no sideways offset.
    if (dLength == GMP::UNDEFINED_DOUBLE ||
        poSegment->ComputePointAlongCurve(dLength * 0.5, 0.0, oMiddle) != GMP::GMP_S_OK)
    {
        return;
    }
    const GMP::RefCountPtrC<GMP::Point3DC> spMidPt(new GMP::Point3DC(oMiddle));
    if (!poGraphicsLayer->AddPoint(LEVEL_SECTIONS, GUI::MapDialogC::MC_Fix, spMidPt,
                                   GUI::BitmapDrawingInfoC(BMP_CROSS_PLOT_ARROW, GUI::BAP_BottomCentre)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spMidPt, "
                        "GUI::BitmapDrawingInfoC(RSC::BitmapManagerC::CV_CROSS_PLOT_ARROW, GUI::BAP_BottomCentre))");
    }
}

// A null curve is ignored without a report; a missing graphics layer or a refused curve is
// reported.
void RoadBaseMapControllerC::AddSegment(const GMP::CurveC* poSegment, long lColour, unsigned short unWidth)
{
    if (poSegment == nullptr)
    {
        return;
    }
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poGraphicsLayer->AddCurve(LEVEL_SECTIONS, GUI::MapDialogC::MC_Fix, poSegment,
                                   GUI::CurveDrawingInfoC(GUI::CAP_No, SOLID, static_cast<unsigned long>(lColour), unWidth)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, static_cast<GMP::CurveC*>(spSegment.p), "
                        "GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, eColour, unWidth))");
    }
}

void RoadBaseMapControllerC::AddGeometry(const GMP::GeometryBaseC* poGeometry, long lColour, unsigned short unWidth)
{
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    if (poGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto* pGeometry = dynamic_cast<const GMP::CurveC*>(poGeometry);
    if (!poGraphicsLayer->AddCurve(LEVEL_SECTIONS, GUI::MapDialogC::MC_Fix, pGeometry,
                                   GUI::CurveDrawingInfoC(GUI::CAP_No, SOLID, static_cast<unsigned long>(lColour), unWidth)))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, pGeometry, "
                        "GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, eColour, unWidth))");
    }
}

// Replaces the plot by the vertical elements of the selected layer's centreline. It needs a
// RoadLayerC, since the centreline is looked up there by its identity.
void RoadBaseMapControllerC::DrawProfile()
{
    ABL::GraphicsLayerC* poGraphicsLayer = GetGraphicsLayer();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    if (poGraphicsLayer == nullptr || poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Cleared before the centreline is looked up, so a layer without one shows an empty plot
    // rather than old content.
    poGraphicsLayer->RemoveAll();
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        // A profile runs along the line and belongs to no single chainage, so the one that
        // DrawCrossSections may have set is withdrawn.
        poMapDialog->SetPlotChainage(GMP::UNDEFINED_DOUBLE);
    }
    ElementIdentityC oIdentity;
    GetCentrelineIdentity(oIdentity);
    const GMP::RefCountPtrC<KRT::StringlineC> spStringline = poLayer->GetStringline(oIdentity);
    if (spStringline.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // One pen serves all elements, so the profile reads as a single continuous line in the
    // selection colour.
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, SOLID, poGraphicsLayer->GetTextColorSelected().uForeground,
                                      PROFILE_WIDTH);
    for (size_t n = 0; n < spStringline->GetVerticalCount(); ++n)
    {
        if (!poGraphicsLayer->AddCurve(LEVEL_PROFILE, GUI::MapDialogC::MC_Fix, spStringline->GetVerticalElement(n), oPen))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(1, GUI::MapDialogC::MC_Fix, "
                            "static_cast<GMP::CurveC*>(spStringline->GetPolyline()->GetVerticalAlignment()), "
                            "GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, "
                            "poGraphicsLayer->GetTextColorSelected().uForeground, 3))");
        }
    }
}

// Moves the target symbol, or adds it on the first call. A null point leaves the symbol where it
// is, unlike UpdateDefinedPeg, which removes its peg in that case.
void RoadBaseMapControllerC::UpdateTarget(GMP::RefCountPtrC<GMP::Point3DC>& spPoint3D)
{
    if (GetMapDialog() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (ABL::TrackLayerC* poTrackLayer = GetTrackLayer(); poTrackLayer != nullptr && !spPoint3D.IsNull())
    {
        // The system state picks between the two target bitmaps, and SP_Yes is the scroll mode
        // that sets the target apart from the peg and the normal line.
        PutTrackingObject(*poTrackLayer, TRACK_Target, ABL::TrackLayerC::GeometryPtrT(spPoint3D.Get()),
                          ABL::MapGraphicsDataC(), QuerySystemState(1) ? BMP_TARGET_GNSS : BMP_TARGET,
                          ABL::TrackLayerC::SP_Yes,
                          "poTrackLayer->AddTrackingObject(*(GMP::GeometryPtrC*)&spPoint3D, ABL::MapGraphicsDataC() , "
                          "TRACK_Target, eBmpIndex, GUI::BAP_BottomCentre)");
    }
    // The caller's pointer is emptied on every path, after a report too. A caller that still needs
    // the point must keep a reference of its own.
    spPoint3D = GMP::RefCountPtrC<GMP::Point3DC>();
}

void RoadBaseMapControllerC::UpdateDefinedPeg(GMP::RefCountPtrC<GMP::Point3DC>& spPoint3D)
{
    ABL::TrackLayerC* poTrackLayer = GetTrackLayer();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr || poTrackLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (spPoint3D.IsNull() || spPoint3D->IsEmpty())
    {
        // The map is redrawn only if a peg was really removed, so repeated calls without a point
        // cost no redraw.
        if (poTrackLayer->RemoveTrackingObject(TRACK_DefPeg))
        {
            poMapDialog->Redraw(REDRAW_ALL);
        }
    }
    else
    {
        PutTrackingObject(*poTrackLayer, TRACK_DefPeg, ABL::TrackLayerC::GeometryPtrT(spPoint3D.Get()),
                          ABL::MapGraphicsDataC(), BMP_MAP_PEG, ABL::TrackLayerC::SP_No,
                          "poTrackLayer->AddTrackingObject(*(GMP::GeometryPtrC*)&spPoint3D, ABL::MapGraphicsDataC() , "
                          "TRACK_DefPeg, RSC::BitmapManagerC::MAP_PEG , GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No)");
    }
    spPoint3D = GMP::RefCountPtrC<GMP::Point3DC>();
}

// Shows the line square to the centreline at the given chainage. An invalid chainage, or one at
// which no point or direction can be computed, takes the line off the map.
void RoadBaseMapControllerC::UpdateDefinedNormalLine(const KRT::ChainageC& oChainage)
{
    ABL::TrackLayerC* poTrackLayer = GetTrackLayer();
    if (GetMapDialog() == nullptr || poTrackLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!oChainage.IsValid())
    {
        poTrackLayer->RemoveTrackingObject(TRACK_DefLineNormalCL);
        return;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    GetSelectedLayer(spLayer);
    if (spLayer.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = spLayer->GetCentreline();
    if (spCentreline.IsNull())
    {
        return;
    }
    KRT::ValueC oDistance;
    size_t nIndex = 0;
    double dStart = 0.0;
    const GMP::SegmentC* poElement = nullptr;
    // The chainage is first turned into a distance along the whole centreline, and then into the
    // element at that distance and the distance at which that element starts. If either step
    // fails, poElement stays null.
    if (spCentreline->GetDistance(oChainage, oDistance))
    {
        poElement = spCentreline->GetElementAtDistance(oDistance.GetDbl(), nIndex, dStart);
    }
    GMP::Point3DC oAlong;
    double dDirection = GMP::UNDEFINED_DOUBLE;
    // The element measures from its own start. At distance 130 on an element that starts at 100,
    // the point and direction are taken 30 along it.
    if (poElement != nullptr && poElement->ComputePointAlongCurve(oDistance.GetDbl() - dStart, 0.0, oAlong) == GMP::GMP_S_OK)
    {
        dDirection = poElement->EvaluateDirection(oDistance.GetDbl() - dStart);
    }
    // The direction keeps its undefined start value if any step above failed, so this one test
    // covers a chainage off the line, a missing element and a failed point.
    if (dDirection == GMP::UNDEFINED_DOUBLE || !std::isfinite(dDirection))
    {
        poTrackLayer->RemoveTrackingObject(TRACK_DefLineNormalCL);
        return;
    }
    // A quarter turn from the direction of the line, in radians, brought back into the normal
    // range because the subtraction can leave it.
    const KRT::ValueC oNormal = KRT::NormalizeDirection(KRT::ValueC(dDirection - std::numbers::pi * 0.5));
    const KRT::ValueC oCorridor = GetWorkingCorridor();
    // The line is as long as the corridor value, half on each side: 40 gives 20 and -20. Without a
    // valid corridor both ends fall on the centreline point.
    const double dHalfWidth = oCorridor.IsValid() ? oCorridor.GetDbl() * 0.5 : 0.0;
    const GMP::Point3DC oRight = KRT::ComputePolarPoint(oAlong, oNormal, KRT::ValueC(dHalfWidth));
    const GMP::Point3DC oLeft = KRT::ComputePolarPoint(oAlong, oNormal, KRT::ValueC(-dHalfWidth));
    const ABL::TrackLayerC::GeometryPtrT spLineNormal(new GMP::LineC(oRight, oLeft));
    PutTrackingObject(*poTrackLayer, TRACK_DefLineNormalCL, spLineNormal, DEFINED_NORMAL_PEN, NO_BITMAP,
                      ABL::TrackLayerC::SP_No,
                      "poTrackLayer->AddTrackingObject( *(GMP::GeometryPtrC*)&spLineNormal, oMapGrapLayerData, "
                      "TRACK_DefLineNormalCL, RSC::BitmapManagerC::NO_BITMAP, GUI::BAP_BottomCentre, "
                      "ABL::TrackLayerC::SP_No )");
}
} // namespace CV

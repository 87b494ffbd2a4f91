/*
 * Draws the drilling pattern's holes in a cross-section plot and keeps the choice of holes the
 * same in the plot and in the pattern. A change of the pattern's selection only sets a flag in
 * OnContainerNotify, and UpdateView later carries it to the map through SyncMapSelection. The
 * other way round, OnMapEvent takes a tap and switches the holes in the pattern. Both directions
 * match holes and map items by the hole's unique id, so UpdatePlot must have drawn the holes
 * before a selection can be shown.
 */
#include "CVN_StakeFaceAutoMap.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SelectionInfoC.h"
#include "CVN_ShotDiagramPointsIterator.h"
#include "GUI/MapSymbols.h"
#include "GMP/LineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <optional>

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_HorizontalOffset = 722;
constexpr unsigned long TOK_VerticalOffset = 37;
constexpr unsigned long TOK_ClearSelection = 10039;
constexpr long LEVEL_Axes = 0;
constexpr long MAP_SELECTION_Single = 1;
constexpr long REDRAW_Map = 0;
constexpr long MAP_EVENT_Tap = 0;
constexpr long KIND_Plot = 0;
constexpr long KIND_Cleared = 4;
constexpr double MARGIN_Share = 0.2;
constexpr double MARGIN_None = 1.0;
const GUI::CurveDrawingInfoC AXIS_PEN(GUI::CAP_No, 0xffffffffUL, 0x5C00, 1);

// A fifth of the range on each side, the larger of the two; a metre when the pattern has
// no extent.
double Margin(double dMinX, double dMaxX, double dMinY, double dMaxY)
{
    // With x from -2 to 3 and y from 0 to 10 the shares are 1 and 2, so the margin is 2. The value
    // stays unset if both ranges are 0, and then MARGIN_None applies.
    std::optional<double> oMargin;
    for (const double dRange : {dMaxX - dMinX, dMaxY - dMinY})
    {
        if (dRange > 0.0)
            oMargin = std::max(oMargin.value_or(0.0), MARGIN_Share * dRange);
    }
    return oMargin.value_or(MARGIN_None);
}
} // namespace

StakeFaceAutoMapControllerC::StakeFaceAutoMapControllerC()
    : CV::RoadBaseMapControllerC(MAP_DLG_ID, nullptr, MAP_SELECTION_Single),
      m_oPatternObserver(this, &StakeFaceAutoMapControllerC::OnContainerNotify)
{
    const auto spPattern = ShotDiagramPointsIteratorC::GetShotDiagram();
    if (!spPattern)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    spPattern->GetSubject().Attach(&m_oPatternObserver);
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const boost::shared_ptr<UTL::CommandI> spClear = ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(
        ABL::CMD_CLEAR_SELECTED_OBJECTS, boost::shared_ptr<ABL::SelectionInfoI>(new ABL::SelectionInfoC(poMap)));
    if (!poMap->AddContextMenuItem(spClear, StringC(0, TOK_ClearSelection), ABL::CMD_CLEAR_SELECTED_OBJECTS, -1))
    {
        UTL_ASSERT_TEXT("pMapDlg->AddContextMenuItem(spCommand, StringC(0, CM_CLEAR_SELECTED_OBJECTS_TOK), "
                        "ABL::CMD_CLEAR_SELECTED_OBJECTS, -1)");
    }
}

StakeFaceAutoMapControllerC::~StakeFaceAutoMapControllerC()
{
    // The pattern is shared and can live on after this page, so it must not keep an observer that
    // is about to go.
    m_oPatternObserver.DetachAll();
}

void StakeFaceAutoMapControllerC::Setup()
{
    CV::RoadBaseMapControllerC::Setup();
    // The pattern's plot shows the offsets from the tunnel axis, not a section's chainage.
    if (ABL::MapDialogC* poMap = GetMapDialog())
    {
        poMap->SetPlotAxisNames(StringC(TEXTS, TOK_HorizontalOffset), StringC(TEXTS, TOK_VerticalOffset));
    }
    ABL::GraphicsLayerC* poLayer = GetGraphicsLayer();
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Lets the holes be picked in the plot, which OnMapEvent relies on.
    poLayer->SetSelectableInPlot(true);
}

void StakeFaceAutoMapControllerC::InitPlotViewTypes()
{
    SetAllowedPlotViewTypes(PV_CrossSection);
    SetPlotViewType(PV_CrossSection, true);
}

// Only sets a flag, so that many changes in a row cost one pass over the holes at the next
// UpdateView.
void StakeFaceAutoMapControllerC::OnContainerNotify(long lEventId, long)
{
    if (lEventId == ShotDiagramContainerC::NOTIFY_SelectionChanged)
    {
        m_bResync = true;
    }
}

void StakeFaceAutoMapControllerC::UpdateView()
{
    // The plot comes first, since the selection is set on items that UpdatePlot creates. After a
    // failed plot m_bRedraw stays set, and the next call tries again.
    if (m_bRedraw && !UpdatePlot())
    {
        UTL_ASSERT_TEXT("UpdateMap()");
    }
    if (m_bFirstDisplay)
    {
        // The first time, the whole pattern is zoomed into view; later passes do not zoom, so the
        // user's view is kept. This pass also covers a change flagged before it, which is why both
        // flags are cleared.
        SyncMapSelection(true);
        m_bFirstDisplay = false;
        m_bResync = false;
    }
    else if (m_bResync)
    {
        SyncMapSelection(false);
        m_bResync = false;
    }
}

bool StakeFaceAutoMapControllerC::UpdatePlot()
{
    ABL::GraphicsLayerC* poLayer = GetGraphicsLayer();
    const auto spPattern = ShotDiagramPointsIteratorC::GetShotDiagram();
    if (GetMapDialog() == nullptr || poLayer == nullptr || !spPattern)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // All holes and axes are added again below, so what an earlier pass drew must go first.
    poLayer->RemoveAll();
    // The origin is always in view.
    double dMinX = 0.0;
    double dMaxX = 0.0;
    double dMinY = 0.0;
    double dMaxY = 0.0;
    for (uint32_t un = 0; un < spPattern->GetCount(); ++un)
    {
        const auto spHole = spPattern->GetPointAt(un);
        const double dX = spHole->m_oHorOffset.GetDbl();
        const double dY = spHole->m_oVertOffset.GetDbl();
        // The hole's unique id becomes the item's id, by which the selection finds the hole again.
        if (!poLayer->AddPoint(static_cast<long>(spHole->m_ulUniqueId), GUI::MapDialogC::MC_Fix, GMP::Point3DC(dX, dY),
                               GUI::BitmapDrawingInfoC(GUI::MB_DrillHole, GUI::BAP_Centre), spHole->m_strPointId))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(spDiagramPoint->m_ulUniqueId, GUI::MapDialogC::MC_Fix, spPoint, "
                            "GUI::BitmapDrawingInfoC(RSC::BitmapManagerC::P_REF, GUI::BAP_CentreCentre), "
                            "StringC(spDiagramPoint->m_strPointId))");
            // A hole that could not be drawn does not widen the range.
            continue;
        }
        dMinX = std::min(dMinX, dX);
        dMaxX = std::max(dMaxX, dX);
        dMinY = std::min(dMinY, dY);
        dMaxY = std::max(dMaxY, dY);
    }
    const double dMargin = Margin(dMinX, dMaxX, dMinY, dMaxY);
    // Both axes end at the same value. With x from -2 to 3, y from 0 to 10 and a margin of 2 it is
    // max(5, 12) = 12, so the horizontal axis runs from -4 to 12 and the vertical one from -2 to
    // 12.
    const double dEnd = std::max(dMaxX + dMargin, dMaxY + dMargin);
    const GMP::LineC oHorizontal(GMP::Point3DC(dMinX - dMargin, 0.0), GMP::Point3DC(dEnd, 0.0));
    const GMP::LineC oVertical(GMP::Point3DC(0.0, dMinY - dMargin), GMP::Point3DC(0.0, dEnd));
    for (const GMP::LineC* poAxis : {&oHorizontal, &oVertical})
    {
        if (!poLayer->AddCurve(LEVEL_Axes, GUI::MapDialogC::MC_Fix, poAxis, AXIS_PEN))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, &oAxis, oLineInfo, GUI::TextDrawingInfoC())");
        }
    }
    const std::pair<GMP::Point3DC, unsigned long> aEnds[] = {{GMP::Point3DC(dEnd, 0.0), TOK_HorizontalOffset},
                                                             {GMP::Point3DC(0.0, dEnd), TOK_VerticalOffset}};
    for (const auto& [oEnd, ulLabel] : aEnds)
    {
        if (!poLayer->AddPoint(LEVEL_Axes, GUI::MapDialogC::MC_Fix, oEnd, GUI::BitmapDrawingInfoC(), StringC(TEXTS, ulLabel)))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spPointX, GUI::BitmapDrawingInfoC(), "
                            "StringC(ODM::DbApplicationC::AT_Corvane, P_CV_ACT_HOS_PNT_CTL_TOK))");
        }
    }
    m_bRedraw = false;
    return true;
}

// Brings the map into line with the pattern, changing only the holes where the two differ. The
// pattern is not written here; that is left to OnMapEvent.
void StakeFaceAutoMapControllerC::SyncMapSelection(bool bFitAll)
{
    ABL::MapDialogC* poMap = GetMapDialog();
    ABL::GraphicsLayerC* poLayer = GetGraphicsLayer();
    const auto spPattern = ShotDiagramPointsIteratorC::GetShotDiagram();
    if (poMap == nullptr || poLayer == nullptr || !spPattern)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::MapItemCollectionC& oSelection = poLayer->GetSelection();
    for (uint32_t un = 0; un < spPattern->GetCount(); ++un)
    {
        const auto spHole = spPattern->GetPointAt(un);
        const bool bInMap = oSelection.Contains(spHole->m_ulUniqueId);
        if (spHole->m_bSelected && !bInMap)
        {
            const GUI::MapItemCollectionC::ItemPtrT spItem = poLayer->GetElementById(static_cast<long>(spHole->m_ulUniqueId));
            if (!spItem)
            {
                UTL_ASSERT_TEXT("spItem");
            }
            else if (!oSelection.AddItem(spItem))
            {
                UTL_ASSERT_TEXT("false");
            }
        }
        else if (!spHole->m_bSelected && bInMap)
        {
            oSelection.RemoveItemById(spHole->m_ulUniqueId);
        }
    }
    // The plot view is made active before the redraw and the zoom, so that both act on the plot.
    if (!poMap->IsPlotMode())
    {
        ActivatePlotView();
    }
    poMap->Redraw(REDRAW_Map);
    if (bFitAll)
    {
        poMap->ZoomToFullExtent();
    }
}

void StakeFaceAutoMapControllerC::OnMapEvent(long lCode, long lKind)
{
    CV::RoadBaseMapControllerC::OnMapEvent(lCode, lKind);
    // A tap that clears the selection matters as much as one that picks a hole: each hole still
    // selected in the pattern then differs from the map and is switched off below.
    if (lCode != MAP_EVENT_Tap || (lKind != KIND_Plot && lKind != KIND_Cleared))
    {
        return;
    }
    const ABL::GraphicsLayerC* poLayer = GetGraphicsLayer();
    const auto spPattern = ShotDiagramPointsIteratorC::GetShotDiagram();
    if (GetMapDialog() == nullptr || poLayer == nullptr || !spPattern)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Exactly the holes chosen in the map are staked.
    for (uint32_t un = 0; un < spPattern->GetCount(); ++un)
    {
        const auto spHole = spPattern->GetPointAt(un);
        // Switching flips a hole, so it is done only where map and pattern disagree: a hole picked
        // in the map but not selected is turned on, the reverse is turned off, and equal states
        // are left alone.
        if (poLayer->GetSelection().Contains(spHole->m_ulUniqueId) != spHole->m_bSelected &&
            !spPattern->SwitchSelectionCurrentPoint(spHole, false))
        {
            UTL_ASSERT_TEXT("spContainer->SwitchSelectionCurrentPoint(spShotPoint,false)");
        }
    }
}

bool StakeFaceAutoMapControllerC::CentreMap(long lFlag)
{
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GUI::MapExtentC& oWindow = poMap->GetWindow();
    // Centres on the middle of the window already shown, so the view stays where it is and no hole
    // or road position is needed.
    return poMap->CentreOn(GMP::Point3DC(oWindow.GetCentreX(), oWindow.GetCentreY()), lFlag);
}

// The pattern belongs to no road element.
void StakeFaceAutoMapControllerC::GetCentrelineIdentity(CV::ElementIdentityC& oIdentity)
{
    oIdentity = CV::ElementIdentityC();
}

// Hands back a chainage as made, because the holes are placed by their two offsets alone.
void StakeFaceAutoMapControllerC::GetChainage(KRT::ChainageC& oChainage)
{
    oChainage = KRT::ChainageC();
}

void StakeFaceAutoMapControllerC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    spLayer = GMP::RefCountPtrC<KRT::LayerC>();
}

// With GetLayerCount at 0 this index points to no layer, and GetSelectedLayer hands back an empty
// pointer to match.
int StakeFaceAutoMapControllerC::GetSelectedLayerIndex()
{
    return 0;
}

size_t StakeFaceAutoMapControllerC::GetLayerCount()
{
    return 0;
}
} // namespace CVN

/*
 * Puts the rows of the model's zones list on a map layer and keeps the map selection and the
 * list's current row in step in both directions. Setup builds the layers, the text lines and the
 * F4 key; OnShow then draws the rows once and selects the current one. A tap comes back through
 * OnMapSelection, which moves the list's current row. Both directions rest on one rule: the item
 * id on the zone layer is the row index plus 1. The list belongs to the model and may be null, so
 * the entry points test it before they use it.
 */
#include "SES_ZonesMapController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadLayerC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "ABLMap/MapDialogC.h"
#include "GMP/EnvelopeC.h"
#include "GUI/MapSymbols.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "SES_ConfigModel.h"
#include "SES_ExclusionZone.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesListIterator.h"
#include "UTL/Report.h"

#include <boost/shared_ptr.hpp>

namespace SES
{
namespace
{
constexpr unsigned long TOK_Zone = 80;
constexpr unsigned long TOK_Zoom = 81;
constexpr unsigned short ZONE_LINE_WIDTH = 3;
constexpr long LINE_ZoneInfo = 1;
constexpr double MARGIN_All = 0.1;
// Margins are parts of the extent's size added on each side: 0.2 turns a zone 100 m wide into a
// view 140 m wide.
constexpr double MARGIN_One = 0.2;
} // namespace

// The dialog is handed to the controller under lMapDlgID and no pointer to it is kept;
// GetMapDialog looks it up by that id each time.
ZonesMapControllerC::ZonesMapControllerC(long lMapDlgID)
    : m_lMapDlgID(lMapDlgID), m_oSelectionObserver(this, &ZonesMapControllerC::OnMapSelection)
{
    auto* poMapDlg = new ABL::MapDialogC(ABL::MapDialogC::MS_Single, nullptr);
    if (!AddDialog(m_lMapDlgID, poMapDlg, true))
        UTL_ASSERT_TEXT("AddDialog(m_lMapDlgID, poMapDlg, true)");
}

// Null when no dialog is held under the id or it is not a map dialog, so callers that can run
// after a failed AddDialog have to test the result.
ABL::MapDialogC* ZonesMapControllerC::GetMapDialog() const
{
    return dynamic_cast<ABL::MapDialogC*>(GetDialog(m_lMapDlgID));
}

ShotpegModelC* ZonesMapControllerC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

void ZonesMapControllerC::Setup()
{
    // The zone selection sets its map page up when it makes it; the framework's own call
    // when the page first shows finds it done.
    if (m_poZoneLayer != nullptr)
        return;
    GUI::ControllerC::Setup();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (GetShotpegModel() == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT(GetShotpegModel() == nullptr ? "0 != pModel" : "false");
        return;
    }
    // The drawing is background: it takes no selection, so a tap cannot pick a line of it instead
    // of a zone. When the dialog refuses it, the page goes on without it.
    auto* poCadLayer =
        new ABL::CadLayerC(LID_Cad, ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob));
    if (!poMapDialog->AddLayer(poCadLayer))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poCadLayer)");
        delete poCadLayer;
    }
    else
    {
        poCadLayer->SetVisible(true);
        poCadLayer->EnableSelection(false);
    }
    auto* poZoneLayer = new ABL::GraphicsLayerC(LID_Zones);
    if (!poMapDialog->AddLayer(poZoneLayer))
    {
        UTL_ASSERT_TEXT("false");
        // The dialog did not take the layer, so it is deleted here. The member stays null, and
        // that makes the drawing, selecting and zooming methods return early.
        delete poZoneLayer;
        return;
    }
    // Assigned only after the dialog took the layer: a non-null member means both that the layer
    // can be used and that Setup has run, which the test at the top relies on.
    m_poZoneLayer = poZoneLayer;
    m_poZoneLayer->SetVisible(true);
    m_poZoneLayer->EnableSelection(true);
    m_poZoneLayer->SetItemsSelectable(true);
    const ShotpegModelC* poModel = GetShotpegModel();
    // With both vectors empty no position led to the zones, so there is no place to put a peg and
    // the points are left out too.
    if (!poModel->m_vecDesignPtZones.empty() || !poModel->m_vecStoreInsideZones.empty())
        AddPointAndPegLayers(*poMapDialog);
    auto* poInfo = new GUI::MultiTextValueCtrlC(LINE_ZoneInfo);
    if (!poMapDialog->AddCtrl(poInfo))
        UTL_ASSERT_TEXT("poMapDialog->AddCtrl(m_poMultiTextCtrl)");
    else
    {
        // Kept only when the dialog took the control. ShowZone tests the pointer, so the map still
        // works without the text lines.
        m_poMultiTextCtrl = poInfo;
        UTL_VERIFY(m_poMultiTextCtrl->AddItem(MTC_ZoneId, GUI::MultiTextValueCtrlC::VT_String, 0) &&
                   m_poMultiTextCtrl->SetText(MTC_ZoneId, StringC(ConfigModelC::APPL_TYPE, TOK_Zone)));
        UTL_VERIFY(m_poMultiTextCtrl->AddItem(MTC_ZoneType, GUI::MultiTextValueCtrlC::VT_String, 50));
    }
    poMapDialog->GetCommandTable()->EnableCommand(ABL::MapDialogC::KEY_GROUP_MAP, ABL::MapDialogC::KEY_FIT, false);
    // The map dialog's keys that have no use on the zones.
    for (unsigned short unKey = GUI::FKEY_SHIFT_F2; unKey <= GUI::FKEY_SHIFT_F5; ++unKey)
        poMapDialog->ClearFunctionKey(unKey);
    // Attached after the zone layer is in place, since OnMapSelection reads its selection. The
    // early return at the top keeps a repeated Setup from attaching the observer twice.
    poMapDialog->GetSubject().Attach(&m_oSelectionObserver);
    GUI::FKeyDef oZoom;
    oZoom.strLable = StringC(ConfigModelC::APPL_TYPE, TOK_Zoom);
    SetFunctionKey(GUI::FKEY_F4, oZoom);
}

// Called from Setup after the model was tested, so the model is used here without a test of its
// own.
void ZonesMapControllerC::AddPointAndPegLayers(ABL::MapDialogC& oMapDialog)
{
    const ShotpegModelC* poModel = GetShotpegModel();
    auto* poDbPointLayer =
        new ABL::DbPointLayerC(LID_Points, ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob));
    poModel->RestrictToLine(*poDbPointLayer);
    if (!oMapDialog.AddLayer(poDbPointLayer))
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poDbPointLayer)");
    else
        poDbPointLayer->EnableSelection(false);
    GMP::Point3DC oPeg;
    // The store position wins when both vectors hold zones, in the same order of preference as the
    // list's rows.
    const SensorData::PositionC& oAt =
        poModel->m_vecStoreInsideZones.empty() ? poModel->GetDesignPos() : poModel->m_oStorePosition;
    auto* poPegLayer = new ABL::GraphicsLayerC(LID_Peg);
    // AddPoint runs only when the position could be converted. A position without map coordinates
    // raises no assertion; the peg layer is then added empty.
    if (ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oAt, oPeg) &&
        !poPegLayer->AddPoint(1, GUI::MapDialogC::MC_Fix, oPeg,
                              GUI::BitmapDrawingInfoC(GUI::MB_DesignPeg, GUI::BAP_BottomCentre)))
        UTL_ASSERT_TEXT("poPegLayer->AddPoint(1, GUI::MapDialogC::MC_Fix, spPoint, "
                        "GUI::BitmapDrawingInfoC(RSC::BitmapManagerC::MAP_PEG, GUI::BAP_BottomCentre))");
    if (!oMapDialog.AddLayer(poPegLayer))
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poPegLayer)");
    else
        poPegLayer->EnableSelection(false);
}

// The first show draws, selects and fits in that order, because an item can be selected only once
// it is drawn. Later shows move the selection alone, so the view the user left is kept.
void ZonesMapControllerC::OnShow()
{
    if (m_bFirstShow)
    {
        DrawZones();
        SelectCurrentZone();
        GMP::EnvelopeC oExtent;
        // Starts as true so that without a zone layer, when GetExtent is not called, no zoom is
        // tried on an unset extent.
        bool bEmpty = true;
        if (m_poZoneLayer != nullptr)
            m_poZoneLayer->GetExtent(oExtent, 0, bEmpty);
        if (!bEmpty)
            ZoomTo(oExtent, MARGIN_All);
        m_bFirstShow = false;
        return;
    }
    SelectCurrentZone();
}

void ZonesMapControllerC::DrawZones()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (m_poZoneLayer == nullptr || poModel == nullptr || poModel->m_poZonesListIter == nullptr)
        return;
    // Emptied first, because the ids given below start at 1 again on each call and would otherwise
    // meet those of an earlier drawing.
    m_poZoneLayer->RemoveAll();
    const ZonesListIteratorC& oList = *poModel->m_poZonesListIter;
    // The index type is wide enough for the list: it refuses rows beyond MAX_ROWS, 65001, so the
    // counter reaches the end before it could wrap at 65535.
    for (unsigned short i = 0; i < oList.GetItemCount(); ++i)
    {
        const ZoneRowDataC* pZoneRowData = oList.GetRowDataAt(i);
        const bool bInner = pZoneRowData->m_pZone->m_eZoneKind == ExclusionZoneC::ZONE_InnerPolygon;
        const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, GUI::SOLID_PATTERN, bInner ? GUI::YELLOW : GUI::LIGHTGREEN,
                                          ZONE_LINE_WIDTH);
        // Ids start at 1: row 0 becomes item 1 and row 4 item 5. SelectCurrentZone adds the same 1
        // and OnMapSelection takes it off, so the three must change together.
        if (!m_poZoneLayer->AddCurve(i + 1, GUI::MapDialogC::MC_Fix, pZoneRowData->m_spCurve, oPen))
            UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(i+1, GUI::MapDialogC::MC_Fix, pZoneRowData->m_spCurve, "
                            "GUI::CurveDrawingInfoC(GUI::CAP_No, ulLinePattern, GUI::LIGHTGREEN, 3))");
    }
}

void ZonesMapControllerC::SelectCurrentZone()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (m_poZoneLayer == nullptr || poModel == nullptr || poModel->m_poZonesListIter == nullptr)
        return;
    // Cleared before the current row is looked up, so a list without a current row leaves nothing
    // marked, and otherwise one item at most is selected.
    m_poZoneLayer->GetSelection().Clear();
    const ZonesListIteratorC& oList = *poModel->m_poZonesListIter;
    if (oList.GetRowData() == nullptr)
        return;
    const auto spItem = m_poZoneLayer->GetElementById(oList.GetSelectedId() + 1);
    if (spItem)
        m_poZoneLayer->GetSelection().AddItem(spItem);
    // Done even when no item was found for the row, so the text follows the list and not the
    // drawing.
    ShowZone(oList.GetSelectedId());
}

// Callers must have tested the model and its list; only the row and the text control are tested
// here. For a null row the old text stays.
void ZonesMapControllerC::ShowZone(long lRow)
{
    const ShotpegModelC* poModel = GetShotpegModel();
    const ZoneRowDataC* poRow =
        poModel->m_poZonesListIter->GetRowDataAt(static_cast<unsigned short>(lRow));
    if (m_poMultiTextCtrl == nullptr || poRow == nullptr)
        return;
    m_poMultiTextCtrl->SetString(MTC_ZoneId, poRow->m_pZone->m_strName);
    m_poMultiTextCtrl->SetString(MTC_ZoneType, poRow->m_pZone->m_strType);
}

void ZonesMapControllerC::OnMapSelection(long lEventId, long lArgument)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (lEventId != 0 || lArgument != 8 || m_poZoneLayer == nullptr || poModel == nullptr)
        return;
    if (poModel->m_poZonesListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A tap must leave exactly one zone selected; with none or several there is no single row to
    // make current, and the list is left alone.
    if (!UTL_VERIFY(1 == m_poZoneLayer->GetSelection().GetItemCount()))
        return;
    const auto spItem = m_poZoneLayer->GetSelection().GetItem(0);
    const long lRow = static_cast<long>(spItem->GetObjectId()) - 1;
    // When the list refuses the row, the text is not changed either, so it keeps showing the zone
    // the list holds as current.
    if (!poModel->m_poZonesListIter->SetSelectedId(static_cast<unsigned short>(lRow)))
        return;
    ShowZone(lRow);
}

void ZonesMapControllerC::OnF4Pressed()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (m_poZoneLayer == nullptr || poModel == nullptr || poModel->m_poZonesListIter == nullptr)
        return;
    // The zone comes from the list, not from the map selection, so F4 also works when the current
    // row has no selected item on the map.
    const ZoneRowDataC* poRow = poModel->m_poZonesListIter->GetRowData();
    if (poRow == nullptr)
        return;
    GMP::EnvelopeC oExtent;
    if (!poRow->m_pZone->GetExtent(oExtent))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (ZoomTo(oExtent, MARGIN_One))
        GetMapDialog()->Redraw(1);
}

// Each half side is stretched by 1 + 2 * dMargin about the centre. A box of 100 by 40 with margin
// 0.1 gets halves of 60 and 24 and is shown as 120 by 48.
bool ZonesMapControllerC::ZoomTo(GMP::EnvelopeC oExtent, double dMargin)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr || oExtent.IsEmpty())
        return false;
    double dX1 = 0.0, dY1 = 0.0, dX2 = 0.0, dY2 = 0.0;
    oExtent.GetCoords(dX1, dY1, dX2, dY2);
    // A zone of no width or no height is shown as the square of its other side.
    const double dSide = std::max(dX2 - dX1, dY2 - dY1);
    // A single point has both sides 0 and is not zoomed to. Written as a negation, the test also
    // refuses a dSide that is not a number.
    if (!(dSide > 0.0))
        return false;
    const double dCx = (dX1 + dX2) / 2.0, dCy = (dY1 + dY2) / 2.0;
    // Both sides must be positive for the box to keep its shape. With width 0, height 50 and
    // margin 0.2, both halves become 25 * 1.4 = 35, a square of 70.
    const double dHalfX = (dX2 > dX1 && dY2 > dY1 ? dX2 - dX1 : dSide) / 2.0 * (1.0 + 2.0 * dMargin);
    const double dHalfY = (dX2 > dX1 && dY2 > dY1 ? dY2 - dY1 : dSide) / 2.0 * (1.0 + 2.0 * dMargin);
    const GMP::EnvelopeC oShown(dCx - dHalfX, dCy - dHalfY, dCx + dHalfX, dCy + dHalfY);
    poMapDialog->SetFilterExtent(oShown);
    return poMapDialog->ZoomToExtent(oShown);
}
} // namespace SES

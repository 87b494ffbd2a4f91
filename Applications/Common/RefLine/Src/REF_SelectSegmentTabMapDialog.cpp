/*
 * Draws the line's segments as arrows over the job's map and keeps the marked arrow and the
 * model's segment number in step. Activation redraws when the line's name or direction differs
 * from the last one drawn, then marks the chosen segment. A tap goes the other way, from Execute
 * through OnMapSelection into the model. An arrow's id is its segment number in the direction of
 * use, so a change of direction needs a full redraw.
 */
#include "REF_SelectSegmentTabMapDialog.h"

#include "REF_SelectSegmentModel.h"
#include "REF_SelectSegmentReverseCommand.h"

#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "GMP/CurveC.h"
#include "GMP/EnvelopeC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/MapDrawingInfo.h"
#include "UTL/Report.h"

#include <boost/shared_ptr.hpp>
#include <string>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
// The line is named as the point page names it (the common text of the framework's own
// number captions the key-in's input page).
constexpr unsigned long TOK_NAME = 281;
constexpr unsigned long CM_REVERSE_TOK = 318;
constexpr long CM_FirstUserID = 100;
constexpr long SEL_Tap = 0;
constexpr long SEL_Graphics = 8;

// A layer the map refuses is reported and deleted here; selection is set just for one it took.
void AddChecked(ABL::MapDialogC& oMap, GUI::LayerC* poLayer, bool bSelectable, const char* pszCall)
{
    if (!oMap.AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT(pszCall);
        delete poLayer;
        return;
    }
    poLayer->EnableSelection(bSelectable);
}

bool IsDrawable(GMP::GeometryBaseC::GeometryTypeE eType)
{
    using G = GMP::GeometryBaseC;
    return eType == G::GT_LineSegment || eType == G::GT_CircularArcSegment || eType == G::GT_ClothoidSegment ||
           eType == G::GT_Parabola3Segment || eType == G::GT_VerticalArcSegment || eType == G::GT_BlossSegment;
}
} // namespace

SelectSegmentTabMapDialogC::SelectSegmentTabMapDialogC(SelectSegmentModelC* poModel, ODM::DbDatabaseC* poJob)
    : ABL::MapDialogC(0L)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
    // Empties the map first, so that it holds no layers but those added below.
    while (GetLayerCount() > 0)
    {
        RemoveLayer(GetLayerAt(0));
    }
    // Without a job the map gets neither layers nor the reverse entry in its menu.
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poControlDb");
        return;
    }
    SetDatabase(poJob);
    // The job's layers are a backdrop with selection off; only the graphics layer added after them
    // can be selected, so a tap picks a segment arrow.
    AddChecked(*this, new ABL::DbPointLayerC(LID_DbPoint, poJob), false, "AddLayer(m_poDbPointLayer)");
    AddChecked(*this, new ABL::DbLineLayerC(LID_DbLine, poJob), false, "AddLayer(m_poDbLineLayer)");
    AddChecked(*this, new ABL::DbAreaLayerC(LID_DbArea, poJob), false, "AddLayer(m_poDbAreaLayer)");
    AddChecked(*this, new ABL::CadLayerC(LID_Cad, poJob), false, "AddLayer(m_poCadLayer)");
    auto* poGraphics = new ABL::GraphicsLayerC(LID_Graphics);
    AddChecked(*this, poGraphics, true, "AddLayer(poGraphicsLayer)");
    poGraphics->SetItemsSelectable(true);
    // The shared pointer owns the command, which holds only a plain pointer back to this dialog.
    if (!AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new SelectSegmentReverseCommandC(this)),
                            StringC(REFLINE_TEXTS, CM_REVERSE_TOK), CM_FirstUserID))
    {
        UTL_ASSERT_TEXT("AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new SelectSegmentReverseCommandC(this)), "
                        "StringC(ODM::DbApplicationC::AT_ReferenceLine, CM_REVERSE_TOK), ABL::MapDialogC::CM_FirstUserID)");
    }
}

SelectSegmentTabMapDialogC::~SelectSegmentTabMapDialogC()
{
    // Ends the attachment made in OnDialogCreated, so that no event is sent to a destroyed dialog.
    DetachAll();
}

SelectSegmentModelC* SelectSegmentTabMapDialogC::GetSegmentModel() const
{
    return dynamic_cast<SelectSegmentModelC*>(GetModel());
}

ABL::GraphicsLayerC* SelectSegmentTabMapDialogC::GetGraphicsLayer() const
{
    return dynamic_cast<ABL::GraphicsLayerC*>(GetLayer(LID_Graphics));
}

void SelectSegmentTabMapDialogC::OnDialogCreated()
{
    ABL::MapDialogC::OnDialogCreated();
    auto* poName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTL_Line);
    poName->SetLabel(REFLINE_TEXTS, TOK_NAME);
    poName->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(poName);
    // The dialog listens to its own subject; the events arrive in Execute.
    GetSubject().Attach(this);
}

void SelectSegmentTabMapDialogC::OnDialogActivated()
{
    SelectSegmentModelC* poModel = GetSegmentModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    StringC strLine;
    poModel->GetItemVal(SelectSegmentModelC::ID_LINE, strLine);
    if (auto* poName = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(CTL_Line)))
    {
        poName->GetStringInputCtrl()->SetString(strLine);
    }
    // Lines are told apart by name. Another direction of the same line redraws the arrows but
    // leaves the view as it is.
    const bool bOtherLine = !(strLine == m_strLineName);
    if (bOtherLine || poModel->IsReverse() != m_bReverse)
    {
        m_bReverse = poModel->IsReverse();
        DrawSegments();
    }
    if (bOtherLine)
    {
        m_strLineName = strLine;
        FitToLine();
    }
    // Runs on each activation, since the number may have changed on the segment page while the
    // drawing stayed the same. It comes after DrawSegments, which clears the selection.
    SelectCurrentSegment();
    ABL::MapDialogC::OnDialogActivated();
}

void SelectSegmentTabMapDialogC::FitToLine()
{
    const SelectSegmentModelC* poModel = GetSegmentModel();
    if (poModel == nullptr || !poModel->GetLine())
    {
        return;
    }
    GMP::EnvelopeC oExtent;
    // Here 0 means the envelope was found; otherwise the view stays and no fit is counted.
    if (poModel->GetLine()->GetEnvelope(oExtent) == 0)
    {
        ++m_ulFitCount;
        ZoomToExtent(oExtent);
    }
}

void SelectSegmentTabMapDialogC::Execute(long lEventId, long lDetail)
{
    OnMapSelection(lEventId, lDetail);
}

void SelectSegmentTabMapDialogC::DrawSegments()
{
    SelectSegmentModelC* poModel = GetSegmentModel();
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    if (poModel == nullptr || poGraphics == nullptr || !poModel->GetLine())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ++m_ulDrawCount;
    poGraphics->GetSelection().Clear();
    poGraphics->RemoveAll();
    for (unsigned long ulNo = 1; ulNo <= poModel->GetSegmentCount(); ++ulNo)
    {
        const GMP::SegmentC* poSegment = poModel->GetSegmentByNo(ulNo);
        if (poSegment == nullptr || !IsDrawable(poSegment->GetGeometryType()))
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        // The arrow points the way the line is used.
        GMP::RefCountPtrC<GMP::CurveC> spDrawn(dynamic_cast<GMP::CurveC*>(poSegment->CloneGeometry()));
        // Reversing turns the geometry itself, so it is done on the clone and the line's own
        // segment stays as stored. A result of 0 is success; a segment that fails is reported and
        // the rest are still drawn.
        if (!spDrawn || (poModel->IsReverse() && spDrawn->Reverse() != 0) ||
            !poGraphics->AddCurve(static_cast<long>(ulNo), GUI::MapDialogC::MC_Fix, spDrawn,
                                  GUI::CurveDrawingInfoC(GUI::CAP_ToPoint, GUI::SOLID_PATTERN, 0, 1),
                                  StringC(std::to_wstring(ulNo))))
        {
            UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(ulId, GUI::MapDialogC::MC_Fix, poCurve , "
                            "GUI::CurveDrawingInfoC(eArrowPos, ulLinePattern, eColor, unLineWidth) , "
                            "GUI::TextDrawingInfoC(strText))");
        }
    }
    RefreshMap();
}

void SelectSegmentTabMapDialogC::SelectCurrentSegment()
{
    SelectSegmentModelC* poModel = GetSegmentModel();
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    if (poModel == nullptr || poGraphics == nullptr || poGraphics->GetDrawingCount() == 0)
    {
        return;
    }
    const unsigned long ulNo = poModel->GetSegmentNo();
    GUI::MapItemCollectionC& oSelection = poGraphics->GetSelection();
    // The id is the segment number, so a match means the right arrow is already marked and no
    // refresh is needed.
    if (oSelection.GetItemCount() > 0 && oSelection.GetItem(0)->GetObjectId() == ulNo)
    {
        return;
    }
    // Emptied first so that a single arrow is marked; if the new one is not found, none is.
    oSelection.Clear();
    const GUI::MapItemCollectionC::ItemPtrT spItem = poGraphics->GetElementById(static_cast<long>(ulNo));
    if (!spItem || !oSelection.AddItem(spItem))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->GetSelection().AddItem(poItem)");
    }
    RefreshMap();
}

void SelectSegmentTabMapDialogC::OnMapSelection(long lEventId, long lDetail)
{
    SelectSegmentModelC* poModel = GetSegmentModel();
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    if (lEventId != SEL_Tap || lDetail != SEL_Graphics || poModel == nullptr || poGraphics == nullptr)
    {
        return;
    }
    if (poGraphics->GetSelection().GetItemCount() == 0)
    {
        // Empty map tapped: the chosen segment stays, and stays marked.
        SelectCurrentSegment();
        return;
    }
    // The tapped arrow's id is directly the number in the direction of use: on a reversed line of
    // 5, arrow 2 gives number 2, which the model resolves to index 3.
    poModel->SetSegmentNo(poGraphics->GetSelection().GetItem(0)->GetObjectId());
    poModel->UpdateSegmentInfo();
}

void SelectSegmentTabMapDialogC::Reverse()
{
    SelectSegmentModelC* poModel = GetSegmentModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The model turns first, since the drawing takes numbers and direction from it. Keeping the
    // direction in m_bReverse spares a redraw at the next activation. DrawSegments empties the
    // selection, so the marking has to follow it.
    poModel->Reverse();
    m_bReverse = poModel->IsReverse();
    DrawSegments();
    SelectCurrentSegment();
    poModel->UpdateSegmentInfo();
}
} // namespace REF

#include "CVE_HorizontalAlignmentController.h"

#include "ABL/MessageBoxC.h"
#include "CVE_AlignmentDialog.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_HzElementSelectionController.h"
#include "CVE_HzStartPointController.h"
#include "CVE_HzElementEditors.h"
#include "CVE_PlanCheck.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_NoEditEnd = 361;
constexpr unsigned long TOK_NoNewEnd = 47;
constexpr const char* ADJUST_FAILED = "Adjustment of next element failed";

bool IsEditable(long lType)
{
    return lType == GMP::GeometryBaseC::GT_LineSegment || lType == GMP::GeometryBaseC::GT_CircularArcSegment ||
           lType == GMP::GeometryBaseC::GT_ClothoidSegment || lType == GMP::GeometryBaseC::GT_Parabola3Segment ||
           lType == GMP::GeometryBaseC::GT_BlossSegment;
}

GMP::SegmentC* NewGeometry(long lType)
{
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_LineSegment: return new GMP::LineC();
    case GMP::GeometryBaseC::GT_CircularArcSegment: return new GMP::CircularArcC();
    case GMP::GeometryBaseC::GT_ClothoidSegment: return new GMP::ClothoidC();
    case GMP::GeometryBaseC::GT_Parabola3Segment: return new GMP::Parabola3C();
    case GMP::GeometryBaseC::GT_BlossSegment: return new GMP::BlossC();
    default: return nullptr;
    }
}

GUI::ControllerC* NewSelection(CVEditorModelC* poModel)
{
    return new HzElementSelectionControllerC(poModel);
}

GUI::ControllerC* NewStartPoint(CVEditorModelC* poModel)
{
    return new HzStartPointControllerC(poModel);
}
} // namespace

HzAlignmentControllerC::HzAlignmentControllerC(CVEditorModelC* poModel) : AlignmentControllerC(poModel) {}

void HzAlignmentControllerC::ActivateChild(long lCtrlId, GUI::ControllerC* (*pfnCreate)(CVEditorModelC*))
{
    if (GetController(lCtrlId) == nullptr && !AddController(lCtrlId, pfnCreate(GetCVEModel()), false))
    {
        UTL_ASSERT_TEXT("AddController(lCtrlId, poController, false)");
        return;
    }
    if (!SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lCtrlId, true)");
    }
}

void HzAlignmentControllerC::OnF2Pressed()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr)
    {
        return;
    }
    if (poModel->m_poSegmentListIter->IsAtLast())
    {
        ShowInformation(TOK_NoNewEnd);
        return;
    }
    ActivateChild(CTL_ElementSelection, &NewSelection);
}

void HzAlignmentControllerC::OnF3Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0 != GetCVEModel()->m_poSegmentListIter");
        return;
    }
    const SegmentListIteratorC& oList = *poModel->m_poSegmentListIter;
    if (oList.IsAtFirst())
    {
        ActivateChild(CTL_StartPoint, &NewStartPoint);
        return;
    }
    if (oList.IsAtLast())
    {
        ShowInformation(TOK_NoEditEnd);
        return;
    }
    poModel->m_bSegmentRecomputed = false;
    if (GetController(CTL_Element) == nullptr && poModel->m_pSegmentCopy == nullptr)
    {
        const GMP::SegmentC* poElement = poModel->m_pCenterLine->GetSegment(oList.GetSelectedId() - 1U);
        if (poElement == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        if (!IsEditable(poElement->GetGeometryType()))
        {
            GUI::ShowInfoText(StringC(L"Not implemented yet"));
            UTL_ASSERT_TEXT("false");
            return;
        }
        poModel->m_pSegmentCopy.reset(poElement->Clone());
    }
    ActivateChild(CTL_ElementSelection, &NewSelection);
}

void HzAlignmentControllerC::CreateNewElementEditor()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    bool bPreviousFound = true;
    if (GetController(CTL_Element) == nullptr && poModel->m_pSegmentCopy == nullptr)
    {
        GMP::Point3DC oStart(poModel->m_dHzStartEasting, poModel->m_dHzStartNorthing);
        const unsigned short nRow = poModel->m_poSegmentListIter->GetSelectedId();
        if (nRow != 0)
        {
            const GMP::SegmentC* poPrevious = poModel->m_pCenterLine->GetSegment(nRow - 1U);
            bPreviousFound = poPrevious != nullptr;
            if (bPreviousFound)
            {
                oStart = GMP::Point3DC(poPrevious->GetEndPoint().GetX(), poPrevious->GetEndPoint().GetY());
            }
        }
        GMP::SegmentC* poNew = NewGeometry(poModel->m_eNewSegmentType);
        if (poNew == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poNew->SetFromPoint(oStart);
        poModel->m_pSegmentCopy.reset(poNew);
        if (!AddController(CTL_Element, CreateElementEditor(poModel, *poNew, true), false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Element, poEditor, false)");
        }
    }
    if (!bPreviousFound)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->m_bSegmentInserted = true;
    poModel->m_bSegmentRecomputed = false;
    if (!SetActiveController(CTL_Element, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Element, true)");
    }
}

void HzAlignmentControllerC::OpenElementEditor()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pSegmentCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::ControllerC* poEditor = CreateElementEditor(poModel, *poModel->m_pSegmentCopy, false);
    if (poEditor == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!AddController(CTL_Element, poEditor, false) || !SetActiveController(CTL_Element, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Element, true)");
    }
}

void HzAlignmentControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_Element && lExitCode == GUI::EC_KEY_CONT)
    {
        StoreElement();
    }
    AlignmentControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

void HzAlignmentControllerC::StoreElement()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr || poModel->m_pSegmentCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SegmentListIteratorC& oList = *poModel->m_poSegmentListIter;
    if (oList.IsAtLast())
    {
        UTL_ASSERT_TEXT("!GetCVEModel()->m_poSegmentListIter->IsAtEnd()");
    }
    const unsigned short nRow = oList.GetSelectedId();
    // A new element that never got a geometry has nothing to store.
    const bool bEmptyNew = poModel->m_bSegmentInserted && poModel->m_pSegmentCopy->IsEmpty();
    const bool bApply = !bEmptyNew && ConfirmAdjustNextElement(false);
    long lResult = 0;
    GTK::GtkReference2DC& oPlan = *poModel->m_pCenterLine;
    if (bApply && poModel->m_bSegmentInserted)
    {
        lResult = nRow + 2U == oList.GetItemCount()
                      ? oPlan.AppendSegment(poModel->m_pSegmentCopy.get())
                      : oPlan.InsertSegment(poModel->m_pSegmentCopy.get(), nRow, m_bAdjustNextElement);
    }
    else if (bApply)
    {
        if (nRow == 0)
        {
            UTL_ASSERT_TEXT("unIndex>0");
        }
        else
        {
            lResult = oPlan.ReplaceSegment(nRow - 1U, poModel->m_pSegmentCopy.get(), m_bAdjustNextElement);
        }
    }
    const bool bNew = poModel->m_bSegmentInserted;
    poModel->DeleteSegmentCopy();
    if (lResult != 0)
    {
        // What the failed move left of the plan is drawn as it is.
        poModel->ReportLoadError(lResult, ADJUST_FAILED);
        m_bRebuildGraphics = true;
        return;
    }
    if (bApply)
    {
        // The rows from the element stored on: an inserted one follows the current row.
        const unsigned short nFromRow = bNew ? nRow + 1U : nRow;
        if (bNew)
        {
            oList.Next();
        }
        RefreshAfterChange(nFromRow);
    }
}

void HzAlignmentControllerC::OnF5Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pCenterLine == nullptr || poModel->m_poSegmentListIter == nullptr)
    {
        return;
    }
    SegmentListIteratorC& oList = *poModel->m_poSegmentListIter;
    const auto Station = [&oList](std::uint16_t nElement) {
        const SegmentRowDataC* poRow = oList.GetRowDataAt(nElement + 1U);
        return poRow != nullptr ? poRow->m_strStation : StringC();
    };
    const auto GoTo = [this, &oList](std::uint16_t nElement) {
        oList.SetSelectedId(nElement + 1U);
        if (GetAlignmentDialog() != nullptr)
        {
            GetAlignmentDialog()->RefreshElementList(true);
        }
    };
    if (CheckPlan(*poModel, *poModel->m_pCenterLine, Station, GoTo))
    {
        Close(GUI::EC_KEY_CONT);
    }
}
} // namespace CVE

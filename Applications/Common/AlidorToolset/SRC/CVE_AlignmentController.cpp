/*
 * Runs the editing of an alignment's elements: function keys start child controllers, and
 * OnActiveControllerClosed decides from the child and its exit code what comes next. Edits are
 * made on m_pSegmentCopy in the model; StoreElement puts the copy into the alignment, then the
 * list, the map and the design file follow. Whether that copy exists, together with
 * m_bSegmentInserted, tells a new element from an edited one, so both must be reset when an edit
 * ends. List rows are one ahead of element indices: row 0 is the start point, row 1 is element 0,
 * and the last row holds no element.
 */
#include "CVE_AlignmentController.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_AlignmentDialog.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_MapViewDialog.h"
#include "CVE_PlanCheck.h"
#include "CVE_SegmentListIterator.h"
#include "GMP/SegmentC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

#include <cmath>
#include <memory>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_NEW_TOK = 5538;
constexpr unsigned long K_EDIT_TOK = 5539;
constexpr unsigned long K_DEL_TOK = 5648;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr unsigned long K_ALL_TOK = 5728;
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr unsigned long TOK_Check = 23;
constexpr unsigned long TOK_NextOnly = 94;
constexpr unsigned long TOK_AdjustNext = 93;
constexpr unsigned long TOK_MoveFollowing = 352;
constexpr unsigned long TOK_NoDelete = 183;
constexpr unsigned long TOK_NoNewEnd = 47;
constexpr unsigned long TOK_NoEditEnd = 361;
constexpr unsigned long TOK_DeleteElement = 268;
constexpr long MSG_AdjustNext = 6142;
constexpr long MSG_MoveFollowing = 6156;
constexpr long MSG_DeleteElement = 6148;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr double CHANGE_TOLERANCE = 1e-4;
constexpr const char* ADJUST_FAILED = "Adjustment of next element failed";

// A null element is read as type 0 instead of being dereferenced, so callers may pass the result
// of GetSegment directly.
bool IsTransition(const GMP::SegmentC* poElement)
{
    const long lType = poElement == nullptr ? 0 : poElement->GetGeometryType();
    return lType == GMP::GeometryBaseC::GT_ClothoidSegment || lType == GMP::GeometryBaseC::GT_Parabola3Segment ||
           lType == GMP::GeometryBaseC::GT_BlossSegment;
}

// The limit is absolute and serves coordinates and directions alike: a shift of 0.00005 is no
// difference, one of 0.0002 is.
bool Differs(double dA, double dB)
{
    return CTT::IsGreaterEqual(std::fabs(dA - dB), CHANGE_TOLERANCE);
}
} // namespace

// Two separate subjects are observed: the configuration's notifier, for changes to the list or
// settings, and the controller's own m_oCheckNotifier, which asks for a check.
AlignmentControllerC::AlignmentControllerC(CVEditorModelC* poModel)
    : m_oModelObserver(this, &AlignmentControllerC::OnModelChanged),
      m_oCheckObserver(this, &AlignmentControllerC::OnCheckRequested)
{
    SetModel(poModel);
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        poModel->GetConfigModel()->GetChangeNotifier().Attach(&m_oModelObserver);
    }
    m_oCheckNotifier.Attach(&m_oCheckObserver);
}

AlignmentControllerC::~AlignmentControllerC()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_pSegmentCopy != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetCVEModel()->m_pSegmentCopy");
    }
    // Both observers are detached in the destructor body, while m_oCheckNotifier, a member
    // destroyed before them, still exists.
    m_oModelObserver.DetachAll();
    m_oCheckObserver.DetachAll();
}

bool AlignmentControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

ABL::MapDialogC* AlignmentControllerC::GetMapDialog()
{
    return m_pAlignmentDialog != nullptr ? m_pAlignmentDialog->GetMapDialog() : nullptr;
}

// The result belongs to the model's centre line and must not be deleted. Any design state other
// than DES_Horizontal gives the vertical alignment.
GTK::GtkReference2DC* AlignmentControllerC::GetAlignment() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pCenterLine == nullptr)
    {
        return nullptr;
    }
    return poModel->m_eDesignState == DES_Horizontal
               ? static_cast<GTK::GtkReference2DC*>(poModel->m_pCenterLine.get())
               : poModel->m_pCenterLine->GetVerticalAlignment();
}

// May run repeatedly: the centre line and the dialog are created only when they do not exist yet,
// while the dialog is made active each time.
void AlignmentControllerC::Setup()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (poModel->m_pCenterLine == nullptr)
    {
        poModel->m_pCenterLine = std::make_unique<GTK::GtkReference3DC>(5);
    }
    if (GetDialog(DLG_Alignment) == nullptr)
    {
        MapViewDialogC* poMapDialog = CreateMapDialog();
        poMapDialog->SetHelpId(-1);
        m_pAlignmentDialog = new AlignmentDialogC(poModel, this, poMapDialog);
        if (!AddDialog(DLG_Alignment, m_pAlignmentDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog( DLG_Alignment, m_pAlignmentDialog, false )");
        }
    }
    if (!SetActiveDialog(DLG_Alignment, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Alignment, false)");
    }
    MapViewControllerC::Setup();
}

void AlignmentControllerC::OnControllerActivated()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_bRecheckPending && poModel->m_vCheckError.bCheckFailed)
    {
        // This reaches OnF5Pressed by way of OnCheckRequested, so the check repeats with the same
        // list handling as the key.
        m_oCheckNotifier.Notify(0, 0);
        poModel->m_vCheckError.bCheckFailed = false;
    }
    GUI::ControllerC::OnControllerActivated();
}

void AlignmentControllerC::OnCheckRequested(long, long)
{
    OnF5Pressed();
}

void AlignmentControllerC::OnModelChanged(long lEventId, long)
{
    if (m_pAlignmentDialog == nullptr)
    {
        return;
    }
    if (lEventId == EVT_ListChanged)
    {
        m_pAlignmentDialog->RefreshElementList(true);
    }
    const GUI::BaseDialogC* poPage = m_pAlignmentDialog->GetActivePage();
    // The keys are set again after any event, not just a list change, because m_nQualityChecks
    // decides whether F5 is offered.
    if (poPage != nullptr && poPage->GetPageId() == AlignmentDialogC::PAGE_Elements)
    {
        SetFunctionKeys(AlignmentDialogC::PAGE_Elements);
    }
}

void AlignmentControllerC::SetFunctionKeys(long lPageId)
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (lPageId == AlignmentDialogC::PAGE_Elements)
    {
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
        SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(COMMON_TEXTS, K_NEW_TOK));
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(COMMON_TEXTS, K_EDIT_TOK));
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(COMMON_TEXTS, K_DEL_TOK));
        SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(COMMON_TEXTS, K_HELP_TOK));
        ClearFunctionKey(GUI::FKEY_SHIFT_F2);
        ClearFunctionKey(GUI::FKEY_SHIFT_F4);
        const short nMode =
            poModel != nullptr && poModel->GetConfigModel() != nullptr ? poModel->GetConfigModel()->m_nQualityChecks : 0;
        const bool bPlan = poModel != nullptr && poModel->m_eDesignState == DES_Horizontal;
        // Mode 1 offers the check for both alignments, 2 for the plan only and 3 for the profile
        // only. Any other value, including the 0 used when there is no configuration, removes the
        // key.
        if (nMode == 1 || (nMode == 2 && bPlan) || (nMode == 3 && !bPlan))
        {
            SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(EDITOR_TEXTS, TOK_Check));
        }
        else
        {
            ClearFunctionKey(GUI::FKEY_F5);
        }
    }
    else if (lPageId == AlignmentDialogC::PAGE_Map)
    {
        // The element keys make no sense without a list row in view. F1 is not touched, so the
        // screen can still be left from the map.
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5})
        {
            ClearFunctionKey(unKey);
        }
        if (ABL::MapDialogC* poMapDialog = GetMapDialog())
        {
            poMapDialog->ClearFunctionKey(GUI::FKEY_SHIFT_F4);
        }
        else
        {
            UTL_ASSERT_TEXT("0 != poMapDialog");
        }
        UpdateMap();
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
}

void AlignmentControllerC::ShowInformation(unsigned long ulToken)
{
    GUI::ShowInfoMessage(EDITOR_TEXTS, ulToken);
}

void AlignmentControllerC::SaveDesign()
{
    if (CVEditorModelC* poModel = GetCVEModel())
    {
        poModel->SaveDesign();
    }
}

// Row 0 has to be handled apart, since 0 - 1 would wrap to element 65535. For any other row the
// element index is one lower: a change from row 3 on rebuilds the list from row 3 and marks the
// drawings from element 2.
void AlignmentControllerC::RefreshAfterChange(unsigned short nFromRow)
{
    if (nFromRow == 0)
    {
        if (m_pAlignmentDialog != nullptr)
        {
            m_pAlignmentDialog->RefreshElementList(true);
        }
        m_bRebuildGraphics = true;
        return;
    }
    if (m_pAlignmentDialog != nullptr)
    {
        m_pAlignmentDialog->RefreshElementListFrom(nFromRow);
    }
    MarkElementsChanged(static_cast<std::uint16_t>(nFromRow - 1U));
}

void AlignmentControllerC::OnF1Pressed()
{
    Close(GUI::EC_KEY_CONT);
}

// A child that is still registered is activated again instead of being created twice. The creator
// is passed as a pointer to a virtual member, so the call ends in the derived class's own
// override.
void AlignmentControllerC::ActivateChild(long lCtrlId, GUI::ControllerC* (AlignmentControllerC::*pfnCreate)())
{
    if (GetController(lCtrlId) == nullptr && !AddController(lCtrlId, (this->*pfnCreate)(), false))
    {
        UTL_ASSERT_TEXT("AddController(lCtrlId, poController, false)");
        return;
    }
    if (!SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lCtrlId, true)");
    }
}

void AlignmentControllerC::OnF2Pressed()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr)
    {
        return;
    }
    // A new element goes in behind the selected row, and nothing can follow the last one. The
    // start row is allowed and puts the element in front of all others.
    if (poModel->m_poSegmentListIter->IsAtLast())
    {
        ShowInformation(TOK_NoNewEnd);
        return;
    }
    ActivateChild(CTL_ElementSelection, &AlignmentControllerC::CreateSelectionController);
}

void AlignmentControllerC::OnF3Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    const GTK::GtkReference2DC* poAlignment = GetAlignment();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr || poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("0 != GetCVEModel()->m_poSegmentListIter");
        return;
    }
    const SegmentListIteratorC& oList = *poModel->m_poSegmentListIter;
    if (oList.IsAtFirst())
    {
        ActivateChild(CTL_StartPoint, &AlignmentControllerC::CreateStartPointController);
        return;
    }
    if (oList.IsAtLast())
    {
        ShowInformation(TOK_NoEditEnd);
        return;
    }
    poModel->m_bSegmentRecomputed = false;
    // An editor or a copy left from an edit under way is kept; cloning again would discard its
    // changes.
    if (GetController(CTL_Element) == nullptr && poModel->m_pSegmentCopy == nullptr)
    {
        const GMP::SegmentC* poElement = poAlignment->GetSegment(oList.GetSelectedId() - 1U);
        if (poElement == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The empty geometry serves only to find out whether this kind can be edited, and is freed
        // at once.
        const std::unique_ptr<GMP::SegmentC> poKind(NewGeometry(poElement->GetGeometryType()));
        if (poKind == nullptr)
        {
            GUI::ShowInfoText(StringC(L"Not implemented yet."));
            UTL_ASSERT_TEXT("false");
            return;
        }
        // Editing works on a clone, so the alignment stays unchanged until StoreElement. The
        // copy's presence also makes the closing selection open it instead of creating a new
        // element.
        poModel->m_pSegmentCopy.reset(poElement->Clone());
    }
    ActivateChild(CTL_ElementSelection, &AlignmentControllerC::CreateSelectionController);
}

void AlignmentControllerC::CreateNewElementEditor()
{
    CVEditorModelC* poModel = GetCVEModel();
    const GTK::GtkReference2DC* poAlignment = GetAlignment();
    if (poModel == nullptr || poAlignment == nullptr)
    {
        return;
    }
    bool bPreviousFound = true;
    if (GetController(CTL_Element) == nullptr && poModel->m_pSegmentCopy == nullptr)
    {
        GMP::Point3DC oStart = GetNewElementStart();
        // With row 3 selected, the new element starts at the end of element 2. On row 0 there is
        // no previous element, and the start point supplied by the derived class stays in use.
        const unsigned short nRow = poModel->m_poSegmentListIter->GetSelectedId();
        if (nRow != 0)
        {
            const GMP::SegmentC* poPrevious = poAlignment->GetSegment(nRow - 1U);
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
        // The model owns the element from here on; poNew remains a plain pointer to it for
        // creating the editor.
        poModel->m_pSegmentCopy.reset(poNew);
        if (!AddController(CTL_Element, CreateElementEditor(*poNew, true), false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Element, poEditor, false)");
        }
    }
    if (!bPreviousFound)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // StoreElement reads this flag to insert the copy instead of replacing the selected element.
    // It holds until the editor closes.
    poModel->m_bSegmentInserted = true;
    poModel->m_bSegmentRecomputed = false;
    if (!SetActiveController(CTL_Element, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Element, true)");
    }
}

// Unlike ActivateChild, this creates an editor on every call, so the previous one must already
// have been removed from CTL_Element, as OnActiveControllerClosed does.
void AlignmentControllerC::OpenElementEditor()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pSegmentCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::ControllerC* poEditor = CreateElementEditor(*poModel->m_pSegmentCopy, false);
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

// Joins the copy into the alignment and then deletes it, whether it was applied, declined or
// refused. The list is refreshed only when a change was applied without error.
void AlignmentControllerC::StoreElement()
{
    CVEditorModelC* poModel = GetCVEModel();
    GTK::GtkReference2DC* poAlignment = GetAlignment();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr || poModel->m_pSegmentCopy == nullptr ||
        poAlignment == nullptr)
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
    // The question comes before the alignment is touched because it also sets
    // m_bAdjustNextElement, which the insert and replace calls below pass on. An empty new element
    // skips it.
    const bool bApply = !bEmptyNew && ConfirmAdjustNextElement(false);
    long lResult = 0;
    if (bApply && poModel->m_bSegmentInserted)
    {
        // The list has two rows more than there are elements. With 5 elements there are 7 rows; on
        // row 5, the last element, 5 + 2 equals 7 and the copy is appended. On row 3 it is
        // inserted at index 3, right behind element 2.
        lResult = nRow + 2U == oList.GetItemCount()
                      ? poAlignment->AppendSegment(poModel->m_pSegmentCopy.get())
                      : poAlignment->InsertSegment(poModel->m_pSegmentCopy.get(), nRow, m_bAdjustNextElement);
    }
    else if (bApply)
    {
        // Row 0 is the start point and has no element to replace; nRow - 1U would wrap to a huge
        // index.
        if (nRow == 0)
        {
            UTL_ASSERT_TEXT("unIndex>0");
        }
        else
        {
            lResult = poAlignment->ReplaceSegment(nRow - 1U, poModel->m_pSegmentCopy.get(), m_bAdjustNextElement);
        }
    }
    const bool bNew = poModel->m_bSegmentInserted;
    poModel->DeleteSegmentCopy();
    if (lResult != 0)
    {
        // What the failed move left of the alignment is drawn as it is.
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
            // The selection moves to the inserted element before the list is rebuilt, because the
            // dialog's refresh keeps the row that was selected when it began.
            oList.Next();
        }
        RefreshAfterChange(nFromRow);
    }
}

void AlignmentControllerC::OnF5Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    const GTK::GtkReference2DC* poAlignment = GetAlignment();
    if (poModel == nullptr || poAlignment == nullptr || poModel->m_poSegmentListIter == nullptr)
    {
        return;
    }
    SegmentListIteratorC& oList = *poModel->m_poSegmentListIter;
    // Element n is shown in row n + 1; a missing row gives an empty station.
    const auto Station = [&oList](std::uint16_t nElement) {
        const SegmentRowDataC* poRow = oList.GetRowDataAt(nElement + 1U);
        return poRow != nullptr ? poRow->m_strStation : StringC();
    };
    // Selecting first matters here too: the reload then keeps the row of the element reported by
    // the check.
    const auto GoTo = [this, &oList](std::uint16_t nElement) {
        oList.SetSelectedId(nElement + 1U);
        if (m_pAlignmentDialog != nullptr)
        {
            m_pAlignmentDialog->RefreshElementList(true);
        }
    };
    // A true result leaves the screen with the same exit code as F1.
    if (CheckPlan(*poModel, *poAlignment, Station, GoTo))
    {
        Close(GUI::EC_KEY_CONT);
    }
}

// An edit passes through here twice: the selection closes with CONT and opens an editor, then the
// editor closes. CONT from the editor stores the element and ends both children; any other exit
// returns to the selection. Controllers not handled here go to the base class.
void AlignmentControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    if (lCtrlId == CTL_StartPoint)
    {
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            SaveDesign();
            RefreshAfterChange(0);
        }
        ShowAgain();
        return;
    }
    if (lCtrlId == CTL_ElementSelection)
    {
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            // F2 starts the selection without a copy and F3 with one, so a null copy means that a
            // new element is wanted.
            if (poModel->m_pSegmentCopy == nullptr)
            {
                CreateNewElementEditor();
            }
            else
            {
                OpenElementEditor();
            }
        }
        else if (lExitCode == GUI::EC_KEY_ESC)
        {
            // Both must go: a copy left behind would make the next F2 open the old element instead
            // of creating one.
            poModel->DeleteSegmentCopy();
            RemoveController(CTL_ElementSelection);
        }
        ShowAgain();
        return;
    }
    if (lCtrlId != CTL_Element)
    {
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        StoreElement();
        if (poModel->m_bNewDesign && poModel->m_pCenterLine != nullptr)
        {
            const GTK::GtkReference2DC* poVertical = poModel->m_pCenterLine->GetVerticalAlignment();
            // The design stays new only while plan and profile are both without elements. Once
            // false, the flag is not evaluated again here.
            poModel->m_bNewDesign =
                poModel->m_pCenterLine->GetSegmentCount() == 0 && (poVertical == nullptr || poVertical->IsEmpty());
        }
        SaveDesign();
        RemoveController(CTL_ElementSelection);
    }
    else
    {
        // A new element given up is dropped so that another kind can be chosen. The copy of an
        // existing element is kept for the selection and joined to its predecessor again.
        if (poModel->m_pSegmentCopy != nullptr && poModel->m_bSegmentInserted)
        {
            poModel->DeleteSegmentCopy();
        }
        else if (poModel->m_pSegmentCopy != nullptr)
        {
            poModel->ConnectSegmentCopyToPrevious();
        }
        if (!SetActiveController(CTL_ElementSelection, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_ElementSelection, true)");
        }
    }
    // Cleared only now, because StoreElement and the cancel branch above still read it.
    poModel->m_bSegmentInserted = false;
    RemoveController(CTL_Element);
    ShowAgain();
}

// If a branch has just started another child, that child is active and the list screen must not be
// activated over it.
void AlignmentControllerC::ShowAgain()
{
    const GUI::ControllerC* poChild = GetActiveController();
    if (IsActive() && (poChild == nullptr || !poChild->IsActive()))
    {
        OnControllerActivated();
    }
}

// Returns whether to go ahead and sets m_bAdjustNextElement as a second result. The last element
// needs no question, as nothing follows it. Inserting, deleting or a recomputed element always
// asks if others follow; a plain edit asks only if its end has moved.
bool AlignmentControllerC::ConfirmAdjustNextElement(bool bDeleting)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poSegmentListIter == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetCVEModel()->m_poSegmentListIter");
        return false;
    }
    const SegmentListIteratorC& oList = *poModel->m_poSegmentListIter;
    const unsigned short nRow = oList.GetSelectedId();
    const bool bLast = nRow + 2U == oList.GetItemCount();
    const GTK::GtkReference2DC* poAlignment = GetAlignment();
    if (!(poModel->m_bSegmentInserted || poModel->m_bSegmentRecomputed || nRow == 0 || bDeleting || bLast))
    {
        const GMP::SegmentC* poOld = poAlignment != nullptr ? poAlignment->GetSegment(nRow - 1U) : nullptr;
        const GMP::SegmentC* poCopy = poModel->m_pSegmentCopy.get();
        if (poOld == nullptr || poCopy == nullptr)
        {
            return false;
        }
        const GMP::Point3DC oOldEnd = poOld->GetEndPoint();
        const GMP::Point3DC oNewEnd = poCopy->GetEndPoint();
        // End point and end direction all within 1e-4 count as unchanged. The answer is then false
        // without a question, and StoreElement leaves the alignment as it is.
        if (!Differs(oOldEnd.GetX(), oNewEnd.GetX()) && !Differs(oOldEnd.GetY(), oNewEnd.GetY()) &&
            !Differs(poOld->GetEndDirection(), poCopy->GetEndDirection()))
        {
            return false;
        }
    }
    else if (bLast)
    {
        return true;
    }
    m_bAdjustNextElement = false;
    // Index nRow is the element after the selected row, since row 3 shows element 2 and element 3
    // follows it. If that is a transition in the plan, fitting it alone is not offered: F4 gets no
    // key, leaving move all or abort.
    const bool bBlockOnly = poModel->m_eDesignState == DES_Horizontal && poAlignment != nullptr &&
                            IsTransition(poAlignment->GetSegment(nRow));
    ABL::MessageBoxC oBox(2, bBlockOnly ? MSG_MoveFollowing : MSG_AdjustNext, EDITOR_TEXTS,
                          bBlockOnly ? TOK_MoveFollowing : TOK_AdjustNext);
    oBox.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_ALL_TOK));
    if (!bBlockOnly)
    {
        oBox.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(EDITOR_TEXTS, TOK_NextOnly));
    }
    oBox.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(COMMON_TEXTS, K_ABORT_TOK));
    switch (oBox.Run())
    {
    case GUI::FKEY_F1:
        m_bAdjustNextElement = true;
        return true;
    // The flag stays false from above, so only the next element is adjusted.
    case GUI::FKEY_F4:
        return true;
    case GUI::FKEY_F6:
        return false;
    default:
        UTL_ASSERT_TEXT("false");
        return true;
    }
}

// Deleting takes two answers: first whether to delete at all, then, if elements follow, how these
// are to close up. Abort at the second question also keeps the element.
void AlignmentControllerC::OnF4Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    SegmentListIteratorC* poList = poModel != nullptr ? poModel->m_poSegmentListIter : nullptr;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetCVEModel()->m_poSegmentListIter");
        return;
    }
    // The first and last rows hold no element that could be removed.
    if (poList->IsAtFirst() || poList->IsAtLast())
    {
        ShowInformation(TOK_NoDelete);
        return;
    }
    const SegmentRowDataC* poRow = poList->GetRowData();
    ABL::MessageBoxC oQuestion(2, MSG_DeleteElement, EDITOR_TEXTS, TOK_DeleteElement, BUTTONS_YesNo);
    oQuestion.AddArgument(poRow != nullptr ? poRow->m_strElement : StringC());
    oQuestion.AddArgument(poRow != nullptr ? poRow->m_strStation : StringC());
    if (oQuestion.Run() != ANSWER_Yes)
    {
        return;
    }
    if (ConfirmAdjustNextElement(true))
    {
        GTK::GtkReference2DC* poAlignment = GetAlignment();
        // A missing alignment is given the result 1 so that it takes the same error path as a
        // failed removal.
        const long lResult = poAlignment == nullptr ? 1 : poAlignment->RemoveSegment(poList->GetSelectedId() - 1U,
                                                                                      m_bAdjustNextElement);
        if (lResult == 0)
        {
            // The following element has moved into the deleted one's row, so the rebuild begins at
            // the same row: after deleting row 3, the former element 3 is element 2 and stands
            // there.
            RefreshAfterChange(poList->GetSelectedId());
            UpdateMap();
        }
        else
        {
            poModel->ReportLoadError(lResult, ADJUST_FAILED);
        }
    }
    SaveDesign();
}
} // namespace CVE

/*
 * Runs the editing of one reference: its tabbed dialog and function keys, the insertion, change
 * and removal of elements, and the storing of its line data in the job. An element edit works on a
 * segment copy held in the model. ApplyElementEdit asks whether following elements move too, hands
 * the copy to the alignment, deletes it and closes the editor, which saves the reference. The list
 * cursor in the model decides which segment is meant: row 0 is the start point, row n shows
 * segment n - 1, and the last row is the end point. Store writes chainages, length and name in one
 * transaction and then closes the controller.
 */
#include "GTK_ReferenceController.h"

#include "GTK_DataManager.h"
#include "GTK_FeatureAccessor.h"
#include "GTK_MapViewDialog.h"
#include "GTK_Model.h"
#include "GTK_ReferenceDialog.h"
#include "GTK_ReferencesListIterator.h"
#include "GTK_SegmentListIterator.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "CTT/Compare.h"
#include "GUI/AppManagerC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long TOOLKIT_TEXTS = 10010;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_ALL_TOK = 7120;
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr unsigned long TXT_KEY_NEXT_ONLY = 8728;
constexpr unsigned long TXT_KEY_PROFILE = 8739;
constexpr unsigned long TXT_NO_INSERT_AT_END = 8734;
constexpr unsigned long TXT_NO_DELETE = 8735;
constexpr unsigned long TXT_ADJUST_FOLLOWING = 8736;
constexpr unsigned long TXT_DELETE_ASK = 8737;
constexpr unsigned long TXT_NO_EDIT_AT_END = 8738;
constexpr long MSG_ADJUST_FOLLOWING = 8096;
constexpr long MSG_DELETE_ASK = 8097;
constexpr long BOX_KIND_QUESTION = 2;
constexpr long BUTTONS_CONFIRM = 12;
constexpr long ANSWER_CONFIRM = 4;
// Used both for changes of an element's end or length and for a shift of the start chainage;
// smaller differences count as none.
constexpr double SHIFT_TOLERANCE = 1e-4;

// A transition cannot be re-fitted to a moved start: the next element must move with it.
bool CannotBeRefitted(const GMP::SegmentC* poElement)
{
    // No following element means nothing that could resist a new fit.
    if (poElement == nullptr)
    {
        return false;
    }
    switch (poElement->GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_ClothoidSegment:
    case GMP::GeometryBaseC::GT_Parabola3Segment:
    case GMP::GeometryBaseC::GT_BlossSegment:
        return true;
    default:
        return false;
    }
}

bool Differs(double dA, double dB)
{
    return CTT::IsGreaterEqual(std::fabs(dA - dB), SHIFT_TOLERANCE);
}

void SetTextKey(GUI::FunctionKeyI& oKeys, unsigned short unIndex, unsigned long ulToken)
{
    oKeys.SetFunctionKey(unIndex, GUI::TextKey(COMMON_TEXTS, ulToken));
}
} // namespace

GtkReferenceControllerC::GtkReferenceControllerC(GtkModelC* poModel, bool bProfileView)
    : m_oInsertObserver(this, &GtkReferenceControllerC::OnInsertEvent),
      m_oModelObserver(this, &GtkReferenceControllerC::OnModelEvent),
      m_oNotifierObserver(this, &GtkReferenceControllerC::OnOwnEvent), m_bProfileView(bProfileView)
{
    // Inside the constructor this runs the class's own SetModel, which refuses a foreign model;
    // that is why the model is tested again before attaching.
    SetModel(poModel);
    if (GtkModelC* pModel = GetGtkModel())
    {
        pModel->GetNotifier().Attach(&m_oModelObserver);
    }
    // One observer listens to both the model and the application, so OnModelEvent receives the
    // event ids of either.
    GUI::AppManagerC::Instance().GetApplicationSubject().Attach(&m_oModelObserver);
    m_oNotifier.Attach(&m_oNotifierObserver);
}

GtkReferenceControllerC::~GtkReferenceControllerC()
{
    // ApplyElementEdit should have used up the copy by now; one that is left is only reported
    // here.
    if (const GtkModelC* pModel = dynamic_cast<GtkModelC*>(GetModel()); pModel != nullptr && pModel->m_pSegmentCopy)
    {
        UTL_ASSERT_TEXT("0==GetGtkModel()->m_pSegmentCopy");
    }
    // Detached first, so that no subject calls into a controller that is being destroyed.
    m_oInsertObserver.DetachAll();
    m_oModelObserver.DetachAll();
    m_oNotifierObserver.DetachAll();
    m_poReferenceDialog = nullptr;
}

bool GtkReferenceControllerC::SetModel(GUI::ModelC* poModel)
{
    // A model of another class is turned away before the base class sees it, so the present model
    // stays.
    return GtkModelC::Cast(poModel) != nullptr && GtkMapViewControllerC::SetModel(poModel);
}

void GtkReferenceControllerC::Setup()
{
    // The dialog is made once; a later Setup finds it under its id and only sets its activation
    // again.
    if (GetDialog(DLG_Reference) == nullptr)
    {
        m_poReferenceDialog = new GtkReferenceDialogC(GetGtkModel(), this, new GtkMapViewDialogC(m_bProfileView));
        AddDialog(DLG_Reference, m_poReferenceDialog);
    }
    if (!SetActiveDialog(DLG_Reference, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Reference, IsActive())");
    }
    GtkMapViewControllerC::Setup();
}

bool GtkReferenceControllerC::TestControllerFlags(unsigned long ulFlags) const
{
    // Asks GUI::ControllerC directly, passing over the immediate base class.
    return GUI::ControllerC::TestControllerFlags(ulFlags);
}

ABL::MapDialogC* GtkReferenceControllerC::GetMapDialog()
{
    // Null until Setup has added the dialog, so callers must be ready for no map.
    const auto* poDialog = dynamic_cast<const GUI::TabbedDialogC*>(GetDialog(DLG_Reference));
    return poDialog != nullptr ? dynamic_cast<ABL::MapDialogC*>(poDialog->FindPage(PAGE_Map)) : nullptr;
}

void GtkReferenceControllerC::OnControllerActivated()
{
    const GtkModelC* pModel = GetGtkModel();
    // Without a reference there is nothing to edit, and the base class is not told of the
    // activation.
    if (pModel == nullptr || pModel->m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GtkMapViewControllerC::OnControllerActivated();
}

void GtkReferenceControllerC::OnGtkModelChanged(long lItem)
{
    // Only these two items affect the rows; other model and application events are let through
    // without a rebuild.
    if (lItem == ITEM_ELEMENTS || lItem == ITEM_REFERENCE)
    {
        RefreshElementList();
    }
}

void GtkReferenceControllerC::OnNotifierEvent()
{
    OnF5Pressed();
}

void GtkReferenceControllerC::OnInsertEvent(long, long)
{
    BeginSegmentInsert();
}

void GtkReferenceControllerC::OnModelEvent(long lEventId, long)
{
    OnGtkModelChanged(lEventId);
}

void GtkReferenceControllerC::OnOwnEvent(long, long)
{
    OnNotifierEvent();
}

void GtkReferenceControllerC::ShowNote(unsigned long ulToken)
{
    GUI::ShowInfoMessage(COMMON_TEXTS, ulToken);
}

void GtkReferenceControllerC::RefreshElementList()
{
    if (m_poReferenceDialog != nullptr)
    {
        m_poReferenceDialog->RefreshElementList();
    }
}

// Each page sets the keys it uses and clears those another page may have left behind, because the
// key bar is shared by the pages.
void GtkReferenceControllerC::SetFunctionKeys(long lPageId)
{
    switch (lPageId)
    {
    case PAGE_General:
    {
        SetTextKey(*this, GUI::FKEY_F1, K_CONT_TOK);
        SetTextKey(*this, GUI::FKEY_F5, TXT_KEY_PROFILE);
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_SHIFT_F1, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F4})
        {
            ClearFunctionKey(unKey);
        }
        const GtkModelC* pModel = GetGtkModel();
        // With no reference the type is 0, which the test below treats like a plan reference.
        const int nType = pModel != nullptr && pModel->m_poReference != nullptr ? pModel->m_poReference->GetReferenceType() : 0;
        if (pModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
        }
        // Only a reference with a profile has one to edit.
        if (nType != RT_Line3D && nType != RT_Area3D)
        {
            ClearFunctionKey(GUI::FKEY_F5);
        }
        break;
    }
    case PAGE_Elements:
        SetTextKey(*this, GUI::FKEY_F1, K_CONT_TOK);
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F1, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F4})
        {
            ClearFunctionKey(unKey);
        }
        break;
    case PAGE_Map:
        ClearFunctionKey(GUI::FKEY_F3);
        ClearFunctionKey(GUI::FKEY_F2);
        // Drawn afresh whenever the map page comes up, so that edits made on the other pages are
        // seen.
        RedrawAndFit();
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}

void GtkReferenceControllerC::OnF1Pressed()
{
    Store();
}

void GtkReferenceControllerC::OnF2Pressed()
{
    Insert();
}

void GtkReferenceControllerC::OnF4Pressed()
{
    Delete();
}

void GtkReferenceControllerC::OnF5Pressed()
{
    GUI::ShowInfoText(StringC(L"Not implemented yet."));
}

void GtkReferenceControllerC::OnShiftF4Pressed()
{
    GUI::ShowInfoText(StringC(L"Not implemented yet."));
}

void GtkReferenceControllerC::Store()
{
    GtkModelC* pModel = GetGtkModel();
    if (pModel == nullptr || pModel->m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GtkReferenceRowDataC* poRow =
        pModel->m_poReferencesListIter != nullptr ? pModel->m_poReferencesListIter->GetRowData() : nullptr;
    // StoreInTransaction uses the row and the reference without testing them again, so both must
    // be settled here.
    if (poRow == nullptr || poRow->m_oFeature.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The record and the name belong to the job that holds the line, which the list shows.
    ABL::JobHelperC oJobHelper;
    ODM::DbDatabaseC* poJob = pModel->m_poDatabase;
    // The model's own database comes first; otherwise the measurement job is opened. The helper is
    // declared at method level so that it outlives the transaction using its database.
    if (poJob == nullptr)
    {
        if (!oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob))
        {
            UTL_ASSERT_TEXT("oJobHelper.Open(ABL::JobHelperC::JUT_MeasJob)");
            return;
        }
        poJob = oJobHelper.GetDatabase();
    }
    // StoreInTransaction changes the shift in the model before the commit, so the old value is
    // kept for the case that the database refuses.
    const double dShiftBefore = pModel->GetStartChainageShift();
    try
    {
        // The guard is meant to open the outermost transaction; one that is already running is
        // reported.
        UTL_VERIFY(!ODM::DbTransactionC::Current());
        ABL::DbTransactionGuardC oTransaction(1, 0);
        StoreInTransaction(*poJob);
        // Any database error thrown before this point skips the commit and goes to the handler
        // below.
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Nothing was stored: the surveyor stays on the reference to try again or leave.
        pModel->SetStartChainageShift(dShiftBefore);
        ABL::ReportDbError(oError, true);
        return;
    }
    // Told only once the line holds the new start chainage.
    if (CTT::IsGreaterEqual(std::fabs(pModel->GetStartChainageShift()), SHIFT_TOLERANCE))
    {
        pModel->GetNotifier().Notify(GtkModelC::CMD_START_CHAINAGE_SHIFTED, 0);
    }
    // Reached only after a successful commit, so EC_KEY_CONT tells the parent that the line is
    // stored.
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

// Writes the line's data and its feature name. It expects a model with a reference and a current
// row, which Store has checked, and reports failure by throwing so that Store does not commit.
void GtkReferenceControllerC::StoreInTransaction(ODM::DbDatabaseC& oJob)
{
    GtkModelC* pModel = GetGtkModel();
    GtkReferenceRowDataC* poRow = pModel->m_poReferencesListIter->GetRowData();
    const ODM::DbObjectC oLine = poRow->m_oFeature.GetObject();
    const GtkReferenceGeometryC& oReference = *pModel->m_poReference;
    const double dStart = oReference.GetStartChainage();
    const double dLength = oReference.GetLength();
    GtkFeatureAccessorC oAccessor(&oJob);
    oAccessor.Attach(oLine);
    // Must come before SetStartChainage, which overwrites the old value: a line stored at 100 and
    // now starting at 150 gives a shift of 50.
    pModel->SetStartChainageShift(dStart - oAccessor.GetStartChainage());
    oAccessor.SetStartChainage(dStart);
    oAccessor.SetLength(dLength);
    // The end is derived from the two values just written, so the three always agree: a start of
    // 150 and a length of 80 end at 230.
    oAccessor.SetEndChainage(dStart + dLength);
    oAccessor.SetArea3D(oReference.GetReferenceType() == RT_Area3D);
    ODM::DbFeatureC oFeature;
    if (!oJob.LoadFeature(oLine, oFeature))
    {
        throw ODM::DbErrorC(ODM::DBE_NotFound, "the line of the reference is gone from its job");
    }
    oFeature.SetName(oReference.GetName());
    oJob.UpdateFeature(oLine, oFeature);
    // The list row takes the name only after the feature update has returned, so a missing feature
    // leaves the row as it was.
    poRow->m_strName = oReference.GetName();
}

void GtkReferenceControllerC::Insert()
{
    const GtkModelC* pModel = GetGtkModel();
    const GtkSegmentListIteratorC* poList = pModel != nullptr ? pModel->m_poSegmentListIter : nullptr;
    // A new element goes in behind the cursor row, and nothing can follow the end point. An empty
    // list is let through, since its first element has to start somewhere.
    if (poList != nullptr && !poList->IsEmpty() && poList->IsAtLast())
    {
        ShowNote(TXT_NO_INSERT_AT_END);
        return;
    }
    // The menu dialog stays in front until CloseSubController brings the reference dialog back.
    if (!SetActiveDialog(DLG_Menu, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog( DLG_Menu, true )");
    }
}

void GtkReferenceControllerC::Delete()
{
    GtkModelC* pModel = GetGtkModel();
    GtkSegmentListIteratorC* poList = pModel != nullptr ? pModel->m_poSegmentListIter : nullptr;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetGtkModel()->m_poSegmentListIter");
        return;
    }
    // The first and last rows are the start and end points and have no segment of their own to
    // remove.
    if (poList->IsAtFirst() || poList->IsAtLast())
    {
        ShowNote(TXT_NO_DELETE);
        return;
    }
    const GtkSegmentRowDataC* poRow = poList->GetRowData();
    ABL::MessageBoxC oAsk(BOX_KIND_QUESTION, MSG_DELETE_ASK, TOOLKIT_TEXTS, TXT_DELETE_ASK, BUTTONS_CONFIRM, -1);
    oAsk.AddArgument(poRow->m_strElement);
    oAsk.AddArgument(poRow->m_strChainage);
    // The second question is put only after the first is confirmed; refusing either leaves the
    // alignment as it is.
    if (oAsk.Run() != ANSWER_CONFIRM || !ConfirmAdjustFollowing(true))
    {
        return;
    }
    GtkReference2DC* poAlignment = pModel->GetReference2D();
    if (poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Row to segment: the start point takes row 0, so row 3 removes segment 2.
    const ResultT nResult = poAlignment->RemoveSegment(static_cast<std::uint32_t>(poList->GetSelectedId() - 1),
                                                       m_bAdjustFollowing);
    if (nResult == RES_OK)
    {
        RefreshElementList();
    }
    else
    {
        pModel->ReportResult(nResult);
    }
    if (GtkDataManagerC::Instance()->SaveReference(pModel) == 0)
    {
        UTL_ASSERT_TEXT("false");
    }
}

// Decides whether an edit may go ahead and, where later elements are affected, lets the user
// choose how they follow. The choice is left in m_bAdjustFollowing for the alignment call that
// comes next.
bool GtkReferenceControllerC::ConfirmAdjustFollowing(bool bDeletion)
{
    GtkModelC* pModel = GetGtkModel();
    const GtkSegmentListIteratorC* poList = pModel != nullptr ? pModel->m_poSegmentListIter : nullptr;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetGtkModel()->m_poSegmentListIter");
        return false;
    }
    const unsigned short nIndex = poList->GetSelectedId();
    // True on the last element, which has only the end row behind it: three segments make five
    // rows, and row 3 gives 3 + 2 = 5.
    const bool bLast = nIndex + 2 == poList->GetItemCount();
    const GtkReference2DC* poAlignment = pModel->GetReference2D();
    if (poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // These cases change what follows without any need to compare. The last element has no
    // follower, so it never raises the question.
    bool bAsk = (pModel->m_bInsertMode || pModel->m_bElementChanged || nIndex == 0 || bDeletion) && !bLast;
    const GMP::SegmentC* poUnedited = nIndex > 0 ? poAlignment->GetSegment(static_cast<std::uint32_t>(nIndex - 1)) : nullptr;
    if (!bAsk && !bLast && poUnedited != nullptr && pModel->m_pSegmentCopy != nullptr)
    {
        const GMP::SegmentC& oCopy = *pModel->m_pSegmentCopy;
        // Otherwise the copy is held against the stored segment. Only its end point and length
        // matter to what follows: an end moved by 0.01 asks, one moved by 0.00001 does not.
        bAsk = Differs(oCopy.GetEndPoint().GetX(), poUnedited->GetEndPoint().GetX()) ||
               Differs(oCopy.GetEndPoint().GetY(), poUnedited->GetEndPoint().GetY()) ||
               Differs(oCopy.GetLength(), poUnedited->GetLength());
    }
    // When there is nothing to ask, the last element goes ahead, while an unchanged element
    // further up gives false; ApplyElementEdit then treats the edit as cancelled and replaces
    // nothing.
    return bAsk ? AskAdjustFollowing(nIndex) : bLast;
}

// Expects the model and its alignment to be there, as ConfirmAdjustFollowing has checked.
bool GtkReferenceControllerC::AskAdjustFollowing(unsigned short nRow)
{
    const GtkModelC* pModel = GetGtkModel();
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(BOX_KIND_QUESTION, MSG_ADJUST_FOLLOWING);
    oBox.SetText(StringC(COMMON_TEXTS, TXT_ADJUST_FOLLOWING));
    SetTextKey(oBox, GUI::FKEY_F1, K_ALL_TOK);
    GUI::FKeyDef oNextOnly = GUI::TextKey(COMMON_TEXTS, TXT_KEY_NEXT_ONLY);
    const GtkReference2DC* poAlignment = pModel->GetReference2D();
    // The row number used as a segment index names the element after the edited one: row 2 shows
    // segment 1, and segment 2 follows it. In horizontal design a transition there disables the
    // next-only key, leaving a choice between all and abort.
    oNextOnly.bEnabled = pModel->m_eDesignState != DES_Horizontal || !CannotBeRefitted(poAlignment->GetSegment(nRow));
    oBox.SetFunctionKey(GUI::FKEY_F4, oNextOnly);
    SetTextKey(oBox, GUI::FKEY_F6, K_ABORT_TOK);
    // Cleared before the box runs, so next-only and abort both leave it false and only the first
    // key sets it.
    m_bAdjustFollowing = false;
    switch (oBox.Run())
    {
    case GUI::FKEY_F1:
        m_bAdjustFollowing = true;
        return true;
    case GUI::FKEY_F4:
        return true;
    default:
        // Abort, and a box left unanswered, change nothing.
        return false;
    }
}

void GtkReferenceControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CloseSubController(lCtrlId, lExitCode);
}

// Common end of a sub-controller, whether the framework reports the closing or ApplyElementEdit
// calls it directly.
void GtkReferenceControllerC::CloseSubController(long lCtrlId, long lExitCode)
{
    GtkModelC* pModel = GetGtkModel();
    // This one has nothing to tidy up in the model, so after CONT the reference is saved, the list
    // rebuilt, and the base class handler left out.
    if (lCtrlId == 1 && lExitCode == GUI::EC_KEY_CONT)
    {
        GtkDataManagerC::Instance()->SaveReference(pModel);
        RefreshElementList();
        return;
    }
    if (lCtrlId != CTL_Editor)
    {
        return;
    }
    // An insertion was started from the menu dialog, so the reference dialog has to be brought
    // back; after a plain edit it is already there.
    if (GetActiveDialogId() == DLG_Menu && !SetActiveDialog(DLG_Reference, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Reference, true)");
    }
    // An edit that was cancelled, or turned into ESC by a refused question, has changed nothing
    // worth saving.
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        GtkDataManagerC::Instance()->SaveReference(pModel);
    }
    if (pModel != nullptr)
    {
        if (pModel->m_pSegmentCopy != nullptr)
        {
            UTL_ASSERT_TEXT("0==GetGtkModel()->m_pSegmentCopy");
        }
        // Insert mode may end only here: ApplyElementEdit still needs it to choose between
        // replacing and inserting and to move the cursor.
        pModel->m_bInsertMode = false;
    }
    GtkMapViewControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

void GtkReferenceControllerC::PrepareElementEdit()
{
    GtkModelC* pModel = GetGtkModel();
    const GtkSegmentListIteratorC* poList = pModel != nullptr ? pModel->m_poSegmentListIter : nullptr;
    // The start point is passed over silently, while the end point gets a note.
    if (poList == nullptr || poList->IsAtFirst())
    {
        return;
    }
    if (poList->IsAtLast())
    {
        ShowNote(TXT_NO_EDIT_AT_END);
        return;
    }
    // Cleared for the coming edit, because a flag left set would make ConfirmAdjustFollowing ask
    // even when nothing changed.
    pModel->m_bElementChanged = false;
}

bool GtkReferenceControllerC::CanBeginInsert(bool bVertical) const
{
    const GtkModelC* pModel = GetGtkModel();
    if (pModel == nullptr)
    {
        return false;
    }
    const GtkSegmentListIteratorC* poList = pModel->m_poSegmentListIter;
    // A vertical insertion is always checked. A horizontal one is checked only with no editor
    // open, no copy pending and the cursor beyond the start point; otherwise the answer is yes at
    // once.
    const bool bCheck = bVertical || (GetController(CTL_Editor) == nullptr && pModel->m_pSegmentCopy == nullptr &&
                                      poList != nullptr && !poList->IsAtFirst());
    if (!bCheck)
    {
        return true;
    }
    const GtkReference2DC* poAlignment = pModel->GetReference2D();
    if (poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // An alignment of the wrong kind is reported but does not stop the insertion.
    if (poAlignment->IsVerticalAlignment() != bVertical)
    {
        UTL_ASSERT_TEXT(bVertical ? "pAlignment->IsVerticalAlignment()" : "!pAlignment->IsVerticalAlignment()");
    }
    // On the start row there is no segment before the cursor, and 0 - 1 would wrap to a huge
    // unsigned index, so the test leaves that row out.
    if (poList != nullptr && !poList->IsAtFirst() &&
        poAlignment->GetSegment(static_cast<std::uint32_t>(poList->GetSelectedId() - 1)) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

// Ends an element editor. lstAcceptedTypes names the geometry types that editor may hand back, and
// bVertical says which kind of alignment it worked on.
void GtkReferenceControllerC::ApplyElementEdit(long lExitCode, bool bVertical, std::initializer_list<int> lstAcceptedTypes)
{
    GtkModelC* pModel = GetGtkModel();
    GtkSegmentListIteratorC* poList = pModel != nullptr ? pModel->m_poSegmentListIter : nullptr;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetGtkModel()->m_poSegmentListIter");
        CloseSubController(CTL_Editor, lExitCode);
        return;
    }
    const unsigned short nIndex = poList->GetSelectedId();
    if (poList->IsAtLast())
    {
        UTL_ASSERT_TEXT("!GetGtkModel()->m_poSegmentListIter->IsAtEnd()");
    }
    if (lExitCode == GUI::EC_KEY_CONT && !ConfirmAdjustFollowing(false))
    {
        // A refused question is handled as a cancelled edit: the copy is thrown away and the
        // alignment stays as it was.
        lExitCode = GUI::EC_KEY_ESC;
    }
    GtkReference2DC* poAlignment = pModel->GetReference2D();
    if (poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poAlignment->IsVerticalAlignment() != bVertical)
    {
        UTL_ASSERT_TEXT(bVertical ? "pAlignment->IsVerticalAlignment()" : "!pAlignment->IsVerticalAlignment()");
    }
    const GMP::SegmentC* poCopy = pModel->m_pSegmentCopy;
    const int nType = poCopy != nullptr ? poCopy->GetGeometryType() : GMP::GeometryBaseC::GT_Unknown;
    // Starts as a failure, so an element of a type that is not accepted ends in ReportResult.
    ResultT nResult = RES_FAIL;
    if (poCopy == nullptr && lExitCode != GUI::EC_KEY_CONT)
    {
        // An editor left without an element hands nothing back.
        nResult = RES_OK;
    }
    else if (std::find(lstAcceptedTypes.begin(), lstAcceptedTypes.end(), nType) == lstAcceptedTypes.end())
    {
        UTL_ASSERT_TEXT("false");
    }
    else
    {
        nResult = RES_OK;
        if (lExitCode == GUI::EC_KEY_CONT && !pModel->m_bInsertMode)
        {
            if (nIndex == 0)
            {
                UTL_ASSERT_TEXT("unIndex>0");
            }
            // A replaced element is the one on the cursor row, so row 2 replaces segment 1.
            nResult = poAlignment->ReplaceSegment(static_cast<std::uint32_t>(nIndex - 1), poCopy, m_bAdjustFollowing);
        }
        else if (lExitCode == GUI::EC_KEY_CONT)
        {
            // On the last element's row the new one is appended. Elsewhere the row number itself
            // is the position: from row 1 the new element becomes segment 1, just behind segment
            // 0.
            nResult = nIndex + 2 == poList->GetItemCount() ? poAlignment->AppendSegment(poCopy)
                                                           : poAlignment->InsertSegment(poCopy, nIndex, m_bAdjustFollowing);
        }
        // The copy ends here whether it was used or cancelled, so the alignment calls above must
        // not hold on to the pointer. Clearing it also satisfies the checks in CloseSubController
        // and the destructor.
        delete pModel->m_pSegmentCopy;
        pModel->m_pSegmentCopy = nullptr;
    }
    pModel->m_bElementChanged = false;
    if (nResult != RES_OK)
    {
        pModel->ReportResult(nResult);
    }
    else if (lExitCode == GUI::EC_KEY_CONT)
    {
        // The cursor is to stand on the new element once the list is built again.
        if (pModel->m_bInsertMode)
        {
            poList->Next();
        }
        RefreshElementList();
    }
    // Comes last, because it saves the changed alignment and resets the insert mode read above.
    CloseSubController(CTL_Editor, lExitCode);
}
} // namespace GTK

/*
 * Runs the editing of an alignment through its list of intersection points, in plan or as a
 * profile. Data passes through three stages: the rows of the list, the working copy computed from
 * them, and the design that a commit replaces. m_bListChanged tells whether rows and working copy
 * differ, and it decides what F1 does and which text it shows. The list belongs to the list page
 * inside the dialog and is reached through the model, so it is there only after Setup has built
 * the dialog. Row edits travel through the model's m_pPIRow to a child controller and back when
 * that child closes.
 */
#include "CVE_PIAlignment.h"

#include "ABL/MessageBoxC.h"
#include "ABL/SystemSubject.h"
#include "CTT/Compare.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_MapViewDialog.h"
#include "CVE_PIAlignmentDialog.h"
#include "CVE_PIAlignmentPage.h"
#include "CVE_PIList.h"
#include "CVE_PIRowController.h"
#include "CVE_PlanCheck.h"
#include "GMP/TranslationC.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CALC_TOK = 4791;
constexpr unsigned long K_NEW_TOK = 5538;
constexpr unsigned long K_EDIT_TOK = 5539;
constexpr unsigned long K_DEL_TOK = 5648;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr unsigned long K_RESTORE_TOK = 4166;
constexpr unsigned long TOK_Check = 23;
constexpr unsigned long TOK_NoListDesign = 363;
constexpr unsigned long TOK_MoveList = 385;
constexpr unsigned long TOK_NoFirstDelete = 388;
constexpr unsigned long TOK_DeletePI = 408;
constexpr unsigned long TOK_DeletePVI = 422;
constexpr unsigned long TOK_Computed = 375;
constexpr long MSG_NoListDesign = 6132;
constexpr long MSG_MoveList = 6161;
constexpr long MSG_NoFirstDelete = 6137;
constexpr long MSG_DeletePI = 6158;
constexpr long MSG_DeletePVI = 6157;
constexpr long MSG_Computed = 6168;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
// Smallest shift that counts as a move, both for the first PI of a plan and for the start chainage
// at a commit. It keeps rounding noise from raising a question or shifting the profile.
constexpr double MOVE_TOLERANCE = 0.0001;

// The message of a result code: kind, number and text; number 0 for none.
struct ResultMessageS
{
    long lKind;
    long lNumber;
    unsigned long ulToken;
};

// Several results share one message, as the three transition curve faults do. A code without an
// entry, RES_Ok among them, yields number 0, which ShowResult treats as a programming error.
ResultMessageS MessageOf(std::int32_t eResult)
{
    switch (eResult)
    {
    case PIListResultC::RES_Internal: return {0, 6180, 133};
    case PIListResultC::RES_OneRow: return {1, 6135, 377};
    case PIListResultC::RES_FirstNotPlain:
    case PIListResultC::RES_LastNotPlain: return {1, 6134, 376};
    case PIListResultC::RES_ChainageOrder: return {1, 6133, 374};
    case PIListResultC::RES_Curve: return {0, 6173, 10};
    case PIListResultC::RES_VerticalParabola: return {0, 6178, 28};
    case PIListResultC::RES_Clothoid:
    case PIListResultC::RES_Parabola3:
    case PIListResultC::RES_Bloss: return {0, 6176, 13};
    case PIListResultC::RES_NotTangent: return {1, 6136, 383};
    case PIListResultC::RES_EndDirection: return {1, 6138, 400};
    default: return {0, 0, 0};
    }
}
} // namespace

PIAlignmentControllerC::PIAlignmentControllerC(CVEditorModelC* poModel)
    : m_oNotifyObserver(this, &PIAlignmentControllerC::OnChangeNotified),
      m_oCheckObserver(this, &PIAlignmentControllerC::OnCheckRequest)
{
    SetModel(poModel);
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        poModel->GetConfigModel()->GetChangeNotifier().Attach(&m_oNotifyObserver);
    }
    // The list shows coordinates in the display's order and lengths in the distance unit.
    ABL::GetChangeNotifier().Attach(&m_oNotifyObserver);
    // The controller observes its own notifier, so a request sent through it ends in
    // OnCheckRequest and runs the same check as SHIFT F5.
    m_oCheckNotifier.Attach(&m_oCheckObserver);
}

// The dialog pointer is dropped first, so that an UpdateList arriving during the teardown does
// nothing. The edited row and the working copy end with this controller, while the design in
// m_pCenterLine stays with the model.
PIAlignmentControllerC::~PIAlignmentControllerC()
{
    m_pPIAlignmentDialog = nullptr;
    if (CVEditorModelC* poModel = GetCVEModel())
    {
        poModel->m_pPIRow.reset();
        poModel->m_pAlignmentCopy.reset();
    }
    m_oNotifyObserver.DetachAll();
    m_oCheckObserver.DetachAll();
}

// A null model is refused as well, because the cast of a null pointer gives null. The model held
// so far then stays in place.
bool PIAlignmentControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

ABL::MapDialogC* PIAlignmentControllerC::GetMapDialog()
{
    return m_pPIAlignmentDialog != nullptr ? m_pPIAlignmentDialog->GetMapDialog() : nullptr;
}

// The pointer is lent by the list page through the model and is null while no such page exists, so
// callers test it.
PIListIteratorC* PIAlignmentControllerC::GetList() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr ? poModel->m_poPIListIter : nullptr;
}

void PIAlignmentControllerC::UpdateList(bool bReload)
{
    if (m_pPIAlignmentDialog != nullptr)
    {
        m_pPIAlignmentDialog->UpdateList(bReload);
    }
}

void PIAlignmentControllerC::Setup()
{
    // Setup can run more than once; the dialog with its pages is created only while none is
    // registered under this id.
    if (GetDialog(DLG_PIAlignment) == nullptr)
    {
        MapViewDialogC* poMapDialog = CreateMapDialog();
        poMapDialog->SetHelpId(-1);
        // Constructing the dialog also constructs the list page, which reads the rows from the
        // working copy. The test for an incomplete list further down therefore has to follow this
        // step.
        m_pPIAlignmentDialog = new PIAlignmentDialogC(GetCVEModel(), this, poMapDialog);
        if (!AddDialog(DLG_PIAlignment, m_pPIAlignmentDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog( DLG_PIAlignment, m_pPIAlignmentDialog, false )");
        }
    }
    // A plan the list could not read to its end is not offered: a commit of the rows read
    // so far would cut the design's alignment short.
    const PIListIteratorC* poList = GetList();
    if (poList != nullptr && poList->IsIncomplete())
    {
        ABL::MessageBoxC(1, MSG_NoListDesign, EDITOR_TEXTS, TOK_NoListDesign, GUI::MessageDialogC::BTN_Ok).Run();
        Close(GUI::EC_KEY_ESC);
        return;
    }
    if (!SetActiveDialog(DLG_PIAlignment, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_PIAlignment, IsActive())");
    }
    MapViewControllerC::Setup();
}

// A check left pending is repeated when control comes back here. Both conditions must hold: a
// recheck was asked for and the last check failed.
void PIAlignmentControllerC::OnControllerActivated()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_bRecheckPending && poModel->m_vCheckError.bCheckFailed)
    {
        m_oCheckNotifier.Notify(0, 0);
        poModel->m_vCheckError.bCheckFailed = false;
    }
    GUI::ControllerC::OnControllerActivated();
}

// Puts back the last row that a trial computation made plain. The copy goes to the last position,
// so the number of rows must not change between trial and restoring; the map page has F2 to F4
// cleared during that time.
void PIAlignmentControllerC::RestoreLastRow()
{
    PIListIteratorC* poList = GetList();
    if (m_poSavedLastRow == nullptr || poList == nullptr || poList->IsEmpty())
    {
        return;
    }
    *poList->GetPIRowAt(poList->GetItemCount() - 1U) = *m_poSavedLastRow;
    m_poSavedLastRow.reset();
}

// Besides setting the keys, entering the list page ends a trial computation. Call this again after
// each change of m_bListChanged or of the number of rows, since the F1 text and the presence of F3
// and F4 depend on them.
void PIAlignmentControllerC::SetupFunctionKeys(long lPageId)
{
    const PIListIteratorC* poList = GetList();
    const GUI::FKeyDef oF1 = GUI::TextKey(COMMON_TEXTS, m_bListChanged ? K_CALC_TOK : K_CONT_TOK);
    if (lPageId == PIAlignmentDialogC::PAGE_List)
    {
        if (m_poSavedLastRow != nullptr)
        {
            RestoreLastRow();
            // The working copy was computed with a plain end point, so it does not match the
            // restored row and F1 must offer the computation.
            m_bListChanged = true;
            UpdateList(false);
        }
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, m_bListChanged ? K_CALC_TOK : K_CONT_TOK));
        SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(COMMON_TEXTS, K_NEW_TOK));
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(COMMON_TEXTS, K_EDIT_TOK));
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(COMMON_TEXTS, K_DEL_TOK));
        SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(COMMON_TEXTS, K_HELP_TOK));
        SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(COMMON_TEXTS, K_RESTORE_TOK));
        SetFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(EDITOR_TEXTS, TOK_Check));
        ClearFunctionKey(GUI::FKEY_F5);
        // Without rows there is nothing to edit or delete; F2 remains so that a first PI can be
        // entered.
        if (poList == nullptr || poList->IsEmpty())
        {
            ClearFunctionKey(GUI::FKEY_F3);
            ClearFunctionKey(GUI::FKEY_F4);
        }
    }
    else if (lPageId == PIAlignmentDialogC::PAGE_Map)
    {
        if (m_poSavedLastRow == nullptr)
        {
            SetFunctionKey(GUI::FKEY_F1, oF1);
        }
        else
        {
            ClearFunctionKey(GUI::FKEY_F1);
        }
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

// Expects the code of a failed computation. RES_Ok has no message and would end in the assertion.
void PIAlignmentControllerC::ShowResult(std::int32_t eResult)
{
    // The surveyor's own cancel needs no word.
    if (eResult == PIListResultC::RES_Cancelled)
    {
        return;
    }
    const ResultMessageS oMessage = MessageOf(eResult);
    if (oMessage.lNumber == 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::MessageBoxC(oMessage.lKind, oMessage.lNumber, EDITOR_TEXTS, oMessage.ulToken, GUI::MessageDialogC::BTN_Ok)
        .Run();
}

// Turns the rows into the working copy, leaving the design alone. A successful trial keeps
// m_bListChanged set, so the final computation is still due afterwards; a final run clears it and
// F1 changes from computing to continuing.
bool PIAlignmentControllerC::ComputeAlignment(bool bTrial)
{
    PIListIteratorC* poList = GetList();
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetCVEModel()");
        return false;
    }
    // The working copy already matches the rows, so a page change or a second call costs nothing.
    if (!m_bListChanged)
    {
        return true;
    }
    m_bRebuildGraphics = true;
    // BuildAlignment refuses a last row with a curve set. With three PIs where the third already
    // carries a clothoid because a fourth will follow, the trial saves the third row, makes it
    // plain and can show the map of what exists. A single row is left as it is and fails with
    // RES_OneRow.
    if (bTrial && poList->GetItemCount() > 1)
    {
        PIRowDataC* poLast = poList->GetPIRowAt(poList->GetItemCount() - 1U);
        // A saved row still held here means that an earlier trial was not ended. Saving again
        // would overwrite the true curve set with the plain one.
        if (poLast == nullptr || m_poSavedLastRow != nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (poLast->m_eType != PIE_None)
        {
            m_poSavedLastRow = std::make_unique<PIRowDataC>(*poLast);
            poLast->m_eType = PIE_None;
        }
    }
    PIListResultC oResult;
    poList->BuildAlignment(oResult);
    if (oResult.m_eResult == PIListResultC::RES_Ok)
    {
        if (bTrial)
        {
            return true;
        }
        ABL::MessageBoxC(3, MSG_Computed, EDITOR_TEXTS, TOK_Computed, GUI::MessageDialogC::BTN_Ok).Run();
        m_bListChanged = false;
        UpdateList(false);
        if (m_pPIAlignmentDialog != nullptr)
        {
            SetupFunctionKeys(m_pPIAlignmentDialog->GetActivePageId());
        }
        return true;
    }
    // The row is restored before the list is redrawn, so the surveyor sees the values as entered,
    // with the faulty row selected. After a failed trial no saved row remains, and the next
    // attempt can start afresh.
    ShowResult(oResult.m_eResult);
    RestoreLastRow();
    poList->SetSelectedId(oResult.m_nIndex);
    UpdateList(false);
    return false;
}

// Works on a full copy of the design, so that the part not being edited, plan or profile, is
// carried over. A failure at any copying step returns before m_pCenterLine is replaced. The start
// chainage is stored only after the replacement.
bool PIAlignmentControllerC::CommitDesign()
{
    CVEditorModelC* poModel = GetCVEModel();
    const PIListIteratorC* poList = GetList();
    if (poModel == nullptr || poList == nullptr || poModel->m_pCenterLine == nullptr ||
        poModel->m_pAlignmentCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GTK::GtkReference3DC& oDesign = *poModel->m_pCenterLine;
    auto poNew = std::make_unique<GTK::GtkReference3DC>(oDesign.GetReferenceType());
    if (poNew->CopyFromReference(&oDesign) != 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poNew->SetName(oDesign.GetName());
    if (poList->IsVertical())
    {
        GTK::GtkReference2DC* poNewProfile = poNew->GetVerticalAlignment();
        if (poNewProfile == nullptr || poNewProfile->CopyFrom(poModel->m_pAlignmentCopy.get(), true) != 0)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        poModel->m_pCenterLine = std::move(poNew);
        poModel->m_dVtStartChainage = poList->GetStartChainage();
    }
    else if (!CommitPlan(std::move(poNew)))
    {
        return false;
    }
    // The flag can only go from true to false here: the design stops being new once it has a plan
    // segment or a profile that is not empty.
    if (poModel->m_bNewDesign)
    {
        const GTK::GtkReference2DC* poVertical = poModel->m_pCenterLine->GetVerticalAlignment();
        poModel->m_bNewDesign =
            poModel->m_pCenterLine->GetSegmentCount() == 0 && (poVertical == nullptr || poVertical->IsEmpty());
    }
    return true;
}

// Takes ownership of the new design and hands it to the model only on success; on failure it is
// destroyed and the old one stays. The caller has already checked the model, the list and the
// working copy.
bool PIAlignmentControllerC::CommitPlan(std::unique_ptr<GTK::GtkReference3DC> poNew)
{
    CVEditorModelC* poModel = GetCVEModel();
    const PIListIteratorC* poList = GetList();
    if (poNew->CopyFrom(poModel->m_pAlignmentCopy.get(), false) != 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The difference is old start minus new start. If the start goes from 1000 to 990, dMove is 10
    // and the profile is shifted by +10 along its chainage axis. This must be worked out before
    // m_dHzStartChainage is overwritten below.
    const double dMove = poModel->m_dHzStartChainage - poList->GetStartChainage();
    GTK::GtkReference2DC* poProfile = poNew->GetVerticalAlignment();
    // The profile is moved only if the shift reaches the tolerance and there is something to move.
    // A missing or empty profile is no error, but a failed move abandons the whole commit.
    if (CTT::IsGreaterEqual(std::fabs(dMove), MOVE_TOLERANCE) && poProfile != nullptr && !poProfile->IsEmpty() &&
        poProfile->Move(GMP::TranslationC(dMove, 0.0, 0.0), 0) != 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poModel->m_pCenterLine = std::move(poNew);
    poModel->m_dHzStartChainage = poList->GetStartChainage();
    return true;
}

void PIAlignmentControllerC::OnF1Pressed()
{
    // One press does one step: a changed list is computed and the editor stays open even on
    // success. The next press, with the list unchanged, commits.
    if (m_bListChanged)
    {
        ComputeAlignment(false);
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    // The order matters: the design must hold the new alignment before it is written. CommitDesign
    // also returns false for a null model, so SaveDesign is not reached through a null pointer. If
    // either fails, the editor stays open.
    if (!CommitDesign() || !poModel->SaveDesign())
    {
        return;
    }
    Close(GUI::EC_KEY_CONT);
}

// Hands a row to the child editor through the model. An existing row is passed as a copy, so
// cancelling leaves the list untouched. For bNew false the caller must make sure that a current
// row exists, as OnF3Pressed does.
void PIAlignmentControllerC::StartRowEditor(bool bNew)
{
    CVEditorModelC* poModel = GetCVEModel();
    PIListIteratorC* poList = GetList();
    if (poModel == nullptr || poList == nullptr)
    {
        return;
    }
    poModel->m_bPIRowNew = bNew;
    // Only one row can be under edit. A controller or row left from before is not overwritten,
    // which is why the closing handler clears both.
    if (GetController(CTL_PI) == nullptr && poModel->m_pPIRow == nullptr)
    {
        poModel->m_pPIRow = bNew ? std::make_unique<PIRowDataC>() : std::make_unique<PIRowDataC>(*poList->GetCurrentPIRow());
        if (!AddController(CTL_PI, CreatePIRowEditor(poModel), false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_PI, new CVE::PIControllerC(GetCVEModel()))");
        }
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    if (!SetActiveController(CTL_PI, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_PI, true)");
    }
}

void PIAlignmentControllerC::OnF2Pressed()
{
    StartRowEditor(true);
}

void PIAlignmentControllerC::OnF3Pressed()
{
    const PIListIteratorC* poList = GetList();
    if (poList != nullptr && poList->GetCurrentPIRow() != nullptr)
    {
        StartRowEditor(false);
    }
}

// Takes the result of the row editor into the list. Only an exit with EC_KEY_CONT applies the row;
// with other exit codes it is discarded, and the clean-up at the end runs in both cases.
void PIAlignmentControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    PIListIteratorC* poList = GetList();
    if (lCtrlId != CTL_PI || poModel == nullptr || poList == nullptr)
    {
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    if (lExitCode == GUI::EC_KEY_CONT && poModel->m_pPIRow != nullptr)
    {
        const PIRowDataC& oEdited = *poModel->m_pPIRow;
        if (poModel->m_bPIRowNew)
        {
            poModel->m_bPIRowNew = false;
            // The list gets its own heap copy and frees it later, because m_pPIRow is released
            // below. The new row goes after the current one and becomes the selected row.
            poList->InsertRow(new PIRowDataC(oEdited));
            m_bListChanged = true;
        }
        else if (PIRowDataC* poCurrent = poList->GetCurrentPIRow();
                 poCurrent != nullptr && !PIRowDataC::IsEqual(oEdited, *poCurrent))
        {
            // The shift has to be taken while the current row still holds its old coordinates.
            const double dEasting = oEdited.m_dEasting - poCurrent->m_dEasting;
            const double dNorthing = oEdited.m_dNorthing - poCurrent->m_dNorthing;
            const bool bMoved = poList->IsVertical() || CTT::IsGreaterEqual(std::fabs(dEasting), MOVE_TOLERANCE) ||
                                CTT::IsGreaterEqual(std::fabs(dNorthing), MOVE_TOLERANCE);
            // Moving the first PI may be meant for the whole alignment, so the surveyor is asked.
            // With yes, a first PI going from 100, 200 to 110, 205 moves each row by 10 and 5;
            // with no, only the first row changes.
            if (poList->IsAtFirst() && bMoved &&
                ABL::MessageBoxC(2, MSG_MoveList, EDITOR_TEXTS, TOK_MoveList, BUTTONS_YesNo).Run() == ANSWER_Yes)
            {
                if (poList->IsVertical())
                {
                    poList->Translate(oEdited.m_dChainage - poCurrent->m_dChainage,
                                      oEdited.m_dElevation - poCurrent->m_dElevation);
                }
                else
                {
                    poList->Translate(dEasting, dNorthing);
                }
            }
            *poCurrent = oEdited;
            m_bListChanged = true;
        }
        // The curve of a neighbouring PI depends on the tangent towards this row, so neighbours
        // with a curve are marked; plain ones have none to mark. Row 0 is tested first because 0
        // minus 1 would wrap round to 65535 as an index.
        const unsigned short nRow = poList->GetSelectedId();
        for (PIRowDataC* poNeighbour : {nRow > 0 ? poList->GetPIRowAt(nRow - 1U) : nullptr,
                                        poList->GetPIRowAt(nRow + 1U)})
        {
            if (poNeighbour != nullptr && poNeighbour->m_eType != PIE_None)
            {
                poNeighbour->m_bNeighbourChanged = true;
            }
        }
        UpdateList(false);
        if (m_pPIAlignmentDialog != nullptr)
        {
            SetupFunctionKeys(m_pPIAlignmentDialog->GetActivePageId());
        }
    }
    // StartRowEditor requires that neither the row nor the child controller exists, so both are
    // removed here before another edit can begin.
    poModel->m_pPIRow.reset();
    poModel->m_bPIRowNew = false;
    RemoveController(CTL_PI);
    // The base method is called directly, so returning from the row editor does not go through the
    // pending check in this class's own OnControllerActivated.
    if (IsActive() && GetActiveController() == nullptr)
    {
        GUI::ControllerC::OnControllerActivated();
    }
}

// Deletes the current row after a question that names it by station in a profile and by
// coordinates in plan. The first PI of a plan cannot be deleted, that of a profile can.
void PIAlignmentControllerC::OnF4Pressed()
{
    PIListIteratorC* poList = GetList();
    const PIRowDataC* poRow = poList != nullptr ? poList->GetCurrentPIRow() : nullptr;
    if (poRow == nullptr)
    {
        return;
    }
    if (!poList->IsVertical() && poList->IsAtFirst())
    {
        ABL::MessageBoxC(1, MSG_NoFirstDelete, EDITOR_TEXTS, TOK_NoFirstDelete, GUI::MessageDialogC::BTN_Ok).Run();
        return;
    }
    ABL::MessageBoxC oQuestion(2, poList->IsVertical() ? MSG_DeletePVI : MSG_DeletePI, EDITOR_TEXTS,
                               poList->IsVertical() ? TOK_DeletePVI : TOK_DeletePI, BUTTONS_YesNo);
    if (poList->IsVertical())
    {
        oQuestion.AddArgument(poRow->m_strStation);
    }
    else
    {
        oQuestion.AddArgument(GUI::FormatDistance(poRow->m_dEasting, 0));
        oQuestion.AddArgument(GUI::FormatDistance(poRow->m_dNorthing, 0));
    }
    // The row is deleted only after a yes. poRow points to freed memory from then on, so its texts
    // had to go into the question beforehand.
    if (oQuestion.Run() != ANSWER_Yes || !poList->DeleteSelected())
    {
        return;
    }
    UpdateList(false);
    m_bListChanged = !poList->IsEmpty();
    m_bRebuildGraphics = true;
    if (m_pPIAlignmentDialog != nullptr)
    {
        SetupFunctionKeys(m_pPIAlignmentDialog->GetActivePageId());
    }
}

// Rows edited since the working copy was last computed are lost here. Both change marks are
// cleared, because rows just read from the working copy agree with it.
void PIAlignmentControllerC::OnShiftF4Pressed()
{
    PIListIteratorC* poList = GetList();
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetCVEModel()");
        return;
    }
    UpdateList(true);
    poList->SetModified(false);
    m_bListChanged = false;
    if (m_pPIAlignmentDialog != nullptr)
    {
        SetupFunctionKeys(m_pPIAlignmentDialog->GetActivePageId());
    }
}

// Checks m_pCenterLine and not the working copy, so edits that F1 has not yet committed take no
// part in it.
void PIAlignmentControllerC::OnShiftF5Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    PIListIteratorC* poList = GetList();
    if (poModel == nullptr || poModel->m_pCenterLine == nullptr || poList == nullptr)
    {
        return;
    }
    // The check speaks of elements, the list of rows. These two helpers translate, one giving the
    // station text for a message, the other selecting the row. An element without a row leads to
    // row 0, as FindRowOfElement returns it.
    const auto Station = [poList](std::uint16_t nElement) {
        const PIRowDataC* poRow = poList->GetPIRowAt(poList->FindRowOfElement(nElement));
        return poRow != nullptr ? poRow->m_strStation : StringC();
    };
    const auto GoTo = [this, poList](std::uint16_t nElement) {
        poList->SetSelectedId(poList->FindRowOfElement(nElement));
        UpdateList(false);
    };
    const GTK::GtkReference2DC* poChecked = poList->IsVertical() ? poModel->m_pCenterLine->GetVerticalAlignment()
                                                                  : poModel->m_pCenterLine.get();
    if (poChecked != nullptr && CheckPlan(*poModel, *poChecked, Station, GoTo))
    {
        Close(GUI::EC_KEY_CONT);
    }
}

void PIAlignmentControllerC::OnCheckRequest(long, long)
{
    OnShiftF5Pressed();
}

// Serves both the configuration model and the display settings. The rows are reformatted and not
// read anew, so edits survive a change of units. The map is drawn at once only if it is showing;
// otherwise m_bRebuildGraphics keeps the request.
void PIAlignmentControllerC::OnChangeNotified(long lEventId, long)
{
    if (lEventId != EVT_ListChanged && lEventId != EVT_SettingsChanged)
    {
        return;
    }
    UpdateList(false);
    m_bRebuildGraphics = true;
    if (m_pPIAlignmentDialog != nullptr && m_pPIAlignmentDialog->GetActivePageId() == PIAlignmentDialogC::PAGE_Map)
    {
        UpdateMap();
    }
}

// Returning true lets the controller close. The question comes only for a close request with
// changes, and either the controller's mark or the list's own is enough for that.
bool PIAlignmentControllerC::OnControllerEvent(bool bCloseRequest)
{
    const PIListIteratorC* poList = GetList();
    if (!bCloseRequest || (!m_bListChanged && (poList == nullptr || !poList->IsModified())))
    {
        return true;
    }
    CVEditorModelC* poModel = GetCVEModel();
    return poModel == nullptr || poModel->ConfirmQuitEditing();
}
} // namespace CVE

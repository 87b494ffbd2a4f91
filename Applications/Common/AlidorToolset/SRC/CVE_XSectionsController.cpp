/*
 * Runs the page that lists the template assignments of a design and lets the user add, edit,
 * delete and check them. Editing happens in a child controller, which shares its state through the
 * model: m_bNewAssignment tells it the mode, and m_nSelectAfterStore on the list brings back the
 * row to select. Changes go into the template store first; the list must then be rebuilt, because
 * its rows are copies, and the design saved. The check tests the ranges before the templates and
 * stops at the first fault.
 */
#include "CVE_XSectionsController.h"

#include "ABL/MessageBoxC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "CVE_XSectionController.h"
#include "CVE_XSectionList.h"
#include "CVE_XSectionsDialog.h"
#include "GTK_GapRecord.h"
#include "UTL/Report.h"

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
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr unsigned long TOK_Check = 23;
constexpr long MSG_DeleteAsk = 6149;
constexpr unsigned long TOK_DeleteAsk = 431;
constexpr long MSG_AllCorrect = 6163;
constexpr unsigned long TOK_AllCorrect = 432;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
constexpr long EVT_ListChanged = 116;
constexpr long EVT_DesignChanged = 1000;

struct RangeFaultS
{
    int nKind;
    long lMessage;
    unsigned long ulText;
};
// Links a range result to its message number and text. A result without an entry here shows no
// box, but CheckRanges still returns false for it.
constexpr RangeFaultS RANGE_FAULTS[] = {{CheckErrorS::RANGE_OutsideVertical, 6130, 346},
                                        {CheckErrorS::RANGE_OutsideHorizontal, 6129, 345},
                                        {CheckErrorS::RANGE_OutsideBoth, 6126, 277}};
} // namespace

XSectionsControllerC::XSectionsControllerC(CVEditorModelC* poModel)
    : m_oNotifyObserver(this, &XSectionsControllerC::OnChangeNotified)
{
    SetModel(poModel);
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        poModel->GetConfigModel()->GetChangeNotifier().Attach(&m_oNotifyObserver);
    }
}

XSectionsControllerC::~XSectionsControllerC()
{
    // Detached here so that the notifier of the config model does not go on calling a destroyed
    // controller.
    m_oNotifyObserver.DetachAll();
    m_pXSectionsDialog = nullptr;
}

void XSectionsControllerC::OnChangeNotified(long lEventId, long)
{
    // Both events can make the copied rows outdated, so they are rebuilt. An event may come before
    // Setup has created the dialog, and is then ignored.
    if ((lEventId == EVT_ListChanged || lEventId == EVT_DesignChanged) && m_pXSectionsDialog != nullptr)
    {
        m_pXSectionsDialog->RefreshList(true);
    }
}

void XSectionsControllerC::Setup()
{
    if (GetDialog(DLG_XSections) == nullptr)
    {
        m_pXSectionsDialog = new XSectionsDialogC(GetCVEModel(), this);
        if (!AddDialog(DLG_XSections, m_pXSectionsDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog( DLG_XSections, m_pXSectionsDialog, false )");
        }
    }
    if (!SetActiveDialog(DLG_XSections, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_XSections, false)");
    }
    MapViewControllerC::Setup();
}

void XSectionsControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    CVEditorModelC* poModel = GetCVEModel();
    // Opened to repair a failed check of the design: the check runs at once.
    if (poModel != nullptr && poModel->m_bRecheckPending && poModel->m_vCheckError.bCheckFailed)
    {
        // Cleared before the check runs, so that coming back to this page later does not start it
        // again.
        poModel->m_vCheckError.bCheckFailed = false;
        OnF5Pressed();
    }
}

bool XSectionsControllerC::HasAssignments() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr && poModel->m_poXSectionListIter != nullptr && !poModel->m_poXSectionListIter->IsEmpty();
}

void XSectionsControllerC::SetFunctionKeys(long lPageId)
{
    if (lPageId != XSectionsDialogC::PAGE_Assignments)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(COMMON_TEXTS, K_NEW_TOK));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(COMMON_TEXTS, K_EDIT_TOK));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(COMMON_TEXTS, K_DEL_TOK));
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(EDITOR_TEXTS, TOK_Check));
    for (unsigned short unKey : {GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F4})
    {
        ClearFunctionKey(unKey);
    }
    // An empty list leaves F1 and F2: there is nothing to edit, delete or check, but a first
    // assignment can be added.
    if (!HasAssignments())
    {
        for (unsigned short unKey : {GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5})
        {
            ClearFunctionKey(unKey);
        }
    }
}

// The keys depend on whether the list is empty, so this has to run again when the first assignment
// is added or the last one removed.
void XSectionsControllerC::SetKeysForShownPage()
{
    const GUI::BaseDialogC* poPage = m_pXSectionsDialog != nullptr ? m_pXSectionsDialog->GetActivePage() : nullptr;
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetFunctionKeys(poPage->GetPageId());
}

void XSectionsControllerC::OnF1Pressed()
{
    Close(GUI::EC_KEY_CONT);
}

// The editor controller is created on first use and then kept. It takes its mode from
// m_bNewAssignment, so the caller sets that flag before calling this.
void XSectionsControllerC::OpenEditor()
{
    if (GetController(CTL_XSection) == nullptr &&
        !AddController(CTL_XSection, new XSectionControllerC(GetCVEModel()), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_XSection, new CVE::XSectionControllerC(GetCVEModel()))");
        return;
    }
    if (!SetActiveController(CTL_XSection, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_XSection, true)");
    }
}

void XSectionsControllerC::OnF2Pressed()
{
    if (CVEditorModelC* poModel = GetCVEModel())
    {
        poModel->m_bNewAssignment = true;
        OpenEditor();
    }
}

void XSectionsControllerC::OnF3Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poXSectionListIter == nullptr ||
        poModel->m_poXSectionListIter->GetRowData() == nullptr)
    {
        return;
    }
    poModel->m_bNewAssignment = false;
    OpenEditor();
}

void XSectionsControllerC::SaveAssignments()
{
    CVEditorModelC* poModel = GetCVEModel();
    // A design that had nothing yet has its assignments now: they are written.
    poModel->m_bNewDesign = false;
    // A write that fails is shown; the change stays in the design in memory.
    poModel->SaveDesign();
}

void XSectionsControllerC::OnF4Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    XSectionListIteratorC* poList = poModel != nullptr ? poModel->m_poXSectionListIter : nullptr;
    const XSectionRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        return;
    }
    // The index and the texts of the row are read before the removal: RefreshList(true) rebuilds
    // the rows, and poRow must not be used after it.
    const unsigned short nIndex = poList->GetSelectedId();
    ABL::MessageBoxC oAsk(2, MSG_DeleteAsk, EDITOR_TEXTS, TOK_DeleteAsk, BUTTONS_YesNo);
    oAsk.AddArgument(poRow->m_strTemplateName);
    oAsk.AddArgument(poRow->m_strChainage);
    if (oAsk.Run() != ANSWER_Yes)
    {
        return;
    }
    XMLManagerC::Instance()->GetTemplateStore().RemoveAssignment(nIndex);
    m_pXSectionsDialog->RefreshList(true);
    // Going from two rows to one leaves the keys as they are; going from one to none takes away
    // F3, F4 and F5.
    if (!HasAssignments())
    {
        SetKeysForShownPage();
    }
    SaveAssignments();
}

// Shows the box until it is answered with F1 or F6; any other answer brings it up again. F1 makes
// the faulty row current, so that F3 can then edit it, and F6 leaves the selection alone.
void XSectionsControllerC::ReportFault(GUI::MessageDialogC& oBox, unsigned short nRow)
{
    oBox.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_EDIT_TOK));
    oBox.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(COMMON_TEXTS, K_ABORT_TOK));
    long lAnswer = -1;
    while (lAnswer != GUI::FKEY_F1 && lAnswer != GUI::FKEY_F6)
    {
        lAnswer = oBox.Run();
    }
    if (lAnswer == GUI::FKEY_F1)
    {
        GetCVEModel()->m_poXSectionListIter->SetSelectedId(nRow);
        m_pXSectionsDialog->RefreshList(true);
    }
}

// Relies on OnF5Pressed having tested the model, its list and its centre line for null.
bool XSectionsControllerC::CheckRanges()
{
    CVEditorModelC* poModel = GetCVEModel();
    poModel->CheckAssignmentRange();
    CheckErrorS& oResult = poModel->m_vCheckError;
    if (!oResult.bCheckFailed)
    {
        return true;
    }
    // The result lies in the model, where OnControllerActivated reads the same flag. It is cleared
    // once read, so that this fault does not count as a failed design check at the next
    // activation.
    oResult.bCheckFailed = false;
    const XSectionRowDataC* poRow = poModel->m_poXSectionListIter->GetRowDataAt(oResult.nIndex);
    for (const RangeFaultS& oFault : RANGE_FAULTS)
    {
        if (oFault.nKind == oResult.nRangeResult)
        {
            ABL::MessageBoxC oBox(1, oFault.lMessage, EDITOR_TEXTS, oFault.ulText);
            oBox.AddArgument(poRow != nullptr ? poRow->m_strChainage : StringC());
            ReportFault(oBox, oResult.nIndex);
        }
    }
    return false;
}

// Neighbouring assignments are compared, and the store reports the index of the later one. Index 3
// thus names the templates of rows 2 and 3 in the message, and F1 selects row 3.
bool XSectionsControllerC::CheckTemplates()
{
    CVEditorModelC* poModel = GetCVEModel();
    const bool bSingleLayer = poModel->GetConfigModel()->m_bSingleLayer;
    GTK::GtkGapRecordC oResult;
    XMLManagerC::Instance()->GetTemplateStore().CheckAssignments(bSingleLayer, oResult);
    if (!oResult.m_bFailed)
    {
        return true;
    }
    const auto nRow = static_cast<unsigned short>(oResult.m_nIndex);
    const XSectionListIteratorC* poList = poModel->m_poXSectionListIter;
    // The first row has no earlier neighbour and cannot be the later one of a pair. The test below
    // also keeps 0 - 1 from becoming row 65535 in the cast.
    if (nRow == 0)
    {
        UTL_ASSERT_TEXT("false");
    }
    const XSectionRowDataC* poPrevious = nRow > 0 ? poList->GetRowDataAt(static_cast<unsigned short>(nRow - 1)) : nullptr;
    const XSectionRowDataC* poCurrent = poList->GetRowDataAt(nRow);
    // The single-layer setting that governed the comparison also picks the message, so the text
    // fits the rule that was broken.
    ABL::MessageBoxC oBox(1, bSingleLayer ? 6121 : 6122, EDITOR_TEXTS, bSingleLayer ? 273 : 274);
    oBox.AddArgument(poPrevious != nullptr ? poPrevious->m_strTemplateName : StringC());
    oBox.AddArgument(poCurrent != nullptr ? poCurrent->m_strTemplateName : StringC());
    ReportFault(oBox, nRow);
    return false;
}

void XSectionsControllerC::OnF5Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poXSectionListIter == nullptr || poModel->m_pCenterLine == nullptr)
    {
        return;
    }
    // The templates are compared after the ranges have passed, so one press of F5 reports at most
    // one fault.
    const bool bAllCorrect = CheckRanges() && CheckTemplates();
    if (bAllCorrect)
    {
        ABL::MessageBoxC(3, MSG_AllCorrect, EDITOR_TEXTS, TOK_AllCorrect, GUI::MessageDialogC::BTN_Ok).Run();
    }
    // When the page was opened to repair a design, a passed check closes it with EC_KEY_CONT. A
    // fault ends that state: the page stays open, and a later F5 that passes shows its message
    // without closing.
    if (poModel->m_bRecheckPending)
    {
        if (bAllCorrect)
        {
            Close(GUI::EC_KEY_CONT);
        }
        else
        {
            poModel->m_bRecheckPending = false;
        }
    }
}

void XSectionsControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != CTL_XSection)
    {
        MapViewControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    XSectionListIteratorC* poList = poModel != nullptr ? poModel->m_poXSectionListIter : nullptr;
    // Saves when the editor ended with F1, and also after another exit if the list is marked as
    // changed.
    if (poList != nullptr && (lExitCode == GUI::EC_KEY_CONT || poList->IsChanged()))
    {
        SaveAssignments();
        poList->SetChanged(false);
        // The rows are rebuilt before the selection is set, because the stored index counts the
        // new rows: a fourth assignment added at the end has index 3, which the old three rows do
        // not contain.
        m_pXSectionsDialog->RefreshList(true);
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            poList->SetSelectedId(poList->m_nSelectAfterStore);
        }
        m_pXSectionsDialog->RefreshList(false);
        // A first assignment makes F3, F4 and F5 available.
        SetKeysForShownPage();
    }
    if (IsActive() && GetActiveController() == nullptr)
    {
        // Calls the base version directly, so the pending check in this class's own
        // OnControllerActivated is not started by a closing editor.
        GUI::ControllerC::OnControllerActivated();
    }
}
} // namespace CVE

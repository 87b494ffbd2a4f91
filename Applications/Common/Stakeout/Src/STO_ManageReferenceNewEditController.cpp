/*
 * Runs the entry or edit of a reference line or arc over two pages that share one model. Setup
 * restores the last method and adds the input page and the map page; a page change carries the
 * input into the model before the map uses it. F1 brings map picks back to the input lines, checks
 * them, builds the feature, stores it in a transaction and closes. Each of these steps can stop
 * the ones after it, so a refused input or store leaves the dialog open.
 */
#include "STO_ManageReferenceNewEditController.h"

#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "STO_ManageNewEditInputController.h"
#include "STO_ManageNewEditInputDlg.h"
#include "STO_ManageReferenceConfigSet.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "STO_RefLineMapViewController.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long TEXTS = 10005;
constexpr unsigned long TOK_NewLine = 116;
constexpr unsigned long TOK_EditLine = 117;
constexpr unsigned long TOK_NewArc = 118;
constexpr unsigned long TOK_EditArc = 119;
constexpr unsigned long TOK_Input = 125;
constexpr unsigned long TOK_Store = 5645;
constexpr unsigned long TOK_Map = 5046;
// The map's tab, after the input page's.
constexpr short PAGE_Map = 1;
} // namespace

ManageReferenceNewEditModelC* ManageReferenceNewEditControllerC::GetModel() const
{
    auto* poModel = dynamic_cast<ManageReferenceNewEditModelC*>(GUI::ControllerC::GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

// Reports a missing dialog as an assertion; OnActivePageChanged asks the input controller
// directly, since there a missing dialog is an accepted case.
ManageNewEditInputDlgC* ManageReferenceNewEditControllerC::GetInputDialog() const
{
    ManageNewEditInputDlgC* poDialog = m_poInputController == nullptr ? nullptr : m_poInputController->GetInputDialog();
    UTL_VERIFY(0 != poDialog);
    return poDialog;
}

void ManageReferenceNewEditControllerC::Setup()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    if (poModel == nullptr)
        return;
    // Comes before the pages are created, so that they find the last used method in the model from
    // the start.
    LoadLastMethod();
    const bool bArc = poModel->IsArc() != 0;
    // Four titles from two flags: a new arc gives TOK_NewArc (118), an existing line TOK_EditLine
    // (117).
    SetTitle(StringC(TEXTS, poModel->IsNew() ? (bArc ? TOK_NewArc : TOK_NewLine) : (bArc ? TOK_EditArc : TOK_EditLine)));
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_Store);
    SetFunctionKey(GUI::FKEY_F1, oKey);
    m_poInputController = new ManageNewEditInputControllerC(poModel);
    if (!AddPage(m_poInputController, StringC(TEXTS, TOK_Input)))
    {
        // A page that could not be added is dropped to null, and the other methods test for that:
        // without the input page ValidateInput answers CHK_Invalid, so F1 stores nothing.
        UTL_ASSERT_TEXT("AddPage(m_poInputController, StringC(ODM::DbApplicationC::AT_Stakeout, TT_SO_INPUT_TOK) )");
        m_poInputController = nullptr;
    }
    m_poMapViewController = new RefLineMapViewControllerC(poModel);
    if (!AddPage(m_poMapViewController, StringC(0, TOK_Map)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poMapViewController, StringC(0, TT_DM_MAP_TOK))");
        m_poMapViewController = nullptr;
    }
    else
    {
        // The map's layers and menu exist before the page is first shown.
        m_poMapViewController->PrepareActivation();
    }
    // The base class is set up last, when the title, the F1 key and the pages are in place.
    GUI::TabbedControllerC::Setup();
}

void ManageReferenceNewEditControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    ManageNewEditInputDlgC* poDialog = m_poInputController == nullptr ? nullptr : m_poInputController->GetInputDialog();
    if (nNewPage == PAGE_Map && m_poMapViewController != nullptr)
    {
        if (poDialog != nullptr)
        {
            // The input goes into the model before the map selects its point, otherwise the map
            // would work on older values. The refresh is only requested here and takes place when
            // the input page is shown again, so that it picks up points chosen on the map
            // meanwhile.
            poDialog->StoreToModel();
            poDialog->RefreshFromModelWhenShown();
        }
        m_poMapViewController->SelectEditedPoint();
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

long ManageReferenceNewEditControllerC::ValidateInput()
{
    if (m_poInputController == nullptr)
        return ManageNewEditInputDlgC::CHK_Invalid;
    GUI::ComboLineCtrlC* poFocus = nullptr;
    const long lResult = m_poInputController->CheckInput(poFocus);
    if (lResult != ManageNewEditInputDlgC::CHK_Valid)
    {
        // The faulty line may be hidden behind the map, so the input page is brought to the front
        // before the line gets the focus.
        SelectPage(0);
        m_poInputController->FocusCtrl(poFocus);
    }
    return lResult;
}

void ManageReferenceNewEditControllerC::LoadLastMethod()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    ManageReferenceConfigSetC oSet;
    oSet.Load();
    if (poModel->IsArc() != 0)
        poModel->SetArcMethod(oSet.m_lLastArcMethod);
    else
        poModel->SetLineMethod(oSet.m_lLastLineMethod);
}

void ManageReferenceNewEditControllerC::SaveLastMethod()
{
    const ManageReferenceNewEditModelC* poModel = GetModel();
    ManageReferenceConfigSetC oSet;
    // Loaded first because the set holds the methods of both kinds: storing after an arc changes
    // only the arc method and writes the line method back as it was.
    oSet.Load();
    if (poModel->IsArc() != 0)
        oSet.m_lLastArcMethod = poModel->GetArcMethod();
    else
        oSet.m_lLastLineMethod = poModel->GetLineMethod();
    oSet.Store();
}

// True without an input page or dialog means there is nothing to build; in OnF1Pressed the missing
// page has already been stopped by ValidateInput.
bool ManageReferenceNewEditControllerC::RebuildReference()
{
    if (m_poInputController == nullptr)
        return true;
    ManageNewEditInputDlgC* poDialog = GetInputDialog();
    return poDialog == nullptr || poDialog->BuildReference(true);
}

bool ManageReferenceNewEditControllerC::StoreReference()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        if (poModel->IsNew())
        {
            poModel->GetDatabase()->InsertFeature(*poModel->GetFeature());
        }
        else
        {
            const ODM::DbFeatureRefC oRefFeature = poModel->GetReferenceFeature();
            // Leaves before Commit, and the false result keeps OnF1Pressed from closing the
            // dialog.
            if (!UTL_VERIFY(!oRefFeature.IsNull()))
                return false;
            // The pages built the edit on a copy: its geometry and its record go into the
            // job together, so that the two never tell of different references.
            const ODM::DbFeatureC& oEdited = *poModel->GetFeature();
            poModel->GetDatabase()->UpdateFeature(oRefFeature.GetObject(), oEdited);
            // The edited feature carries a record held in memory, so its fields are copied into
            // the record the job keeps. A reference without a stored record gets only its feature
            // updated.
            ODM::DbGenericResultC oStoredRecord = poModel->GetStoredRecord();
            if (oStoredRecord.IsStored())
                oStoredRecord.CopyFieldsFrom(*oEdited.GetRecord());
        }
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

void ManageReferenceNewEditControllerC::OnF1Pressed()
{
    ManageReferenceNewEditModelC* poModel = GetModel();
    if (poModel == nullptr)
        return;
    // Points picked on the map reach the input lines before they are checked.
    if (GetTabbedDialog() != nullptr && GetTabbedDialog()->GetActivePageIndex() == PAGE_Map && m_poInputController != nullptr &&
        m_poInputController->GetInputDialog() != nullptr)
        m_poInputController->GetInputDialog()->RefreshFromModel();
    // The order matters: RebuildReference works on input that has passed the check, and it fills
    // the feature that StoreReference then writes.
    if (ValidateInput() != ManageNewEditInputDlgC::CHK_Valid || !RebuildReference())
        return;
    // A store the job refused leaves the entry open: closing with EC_KEY_CONT would tell
    // the list that the reference is stored.
    if (poModel->IsModified() && !StoreReference())
        return;
    // Reached also when the model was not modified: nothing is stored then, but the method is
    // remembered and the dialog closes with EC_KEY_CONT. After a refused store the remembered
    // method stays as it was.
    SaveLastMethod();
    if (!Close(GUI::EC_KEY_CONT))
        UTL_ASSERT_TEXT("Close( EC_KEY_CONT )");
}
} // namespace STO

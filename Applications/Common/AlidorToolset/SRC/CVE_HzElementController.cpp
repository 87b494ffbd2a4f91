/*
 * Runs the editing of one element, from its pages and function keys to the child controllers that
 * supply values. Setup builds the dialog and hands it the pages; the dialog calls SetFunctionKeys
 * at each page change, so the keys follow the page shown. F2 to F5 open children, and their
 * results come back through OnActiveControllerClosed into the input page. Such changes set
 * m_bModified, which makes closing ask first, and m_bRebuildGraphics. F1 stores and closes, while
 * SHIFT F4 reconnects the model's copy and clears the modified state.
 */
#include "CVE_HzElementController.h"

#include "CVE_COG_InverseController.h"
#include "CVE_COG_InverseLines.h"
#include "CVE_ChainageAndElevationController.h"
#include "CVE_COG_InverseModel.h"
#include "CVE_COG_LastInverseController.h"
#include "CVE_COG_LastInverseModel.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_ElementPageAbs.h"
#include "CVE_HzElementDialog.h"
#include "CVE_HzInputPage.h"
#include "CVE_MapViewDialog.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
// The tokens with the K_ prefix are looked up in text table 0, the TOK_ ones in EDITOR_TEXTS.
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_RESTORE_TOK = 4166;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr unsigned long TOK_Inverse = 51;
constexpr unsigned long TOK_LastInverse = 91;
constexpr unsigned long TOK_JobPoint = 43;
constexpr unsigned long TOK_Measure = 44;
constexpr unsigned long TOK_Elevation = 409;
constexpr unsigned long TOK_GradePercent = 278;
constexpr unsigned long TOK_GradeRatio = 291;
constexpr unsigned long TOK_GradePerMille = 292;
// The forms of the profile's grades, as the configuration keeps them.
constexpr short GRADES_Percent = 0;
// The numbers are not the order in which SHIFT F5 steps through the forms: that goes 0, 2, 1 and
// back to 0.
constexpr short GRADES_Ratio = 1;
constexpr short GRADES_PerMille = 2;

// A key that shows its name but cannot be used yet, for keys whose use depends on the focused
// line.
GUI::FKeyDef DisabledKey(unsigned long ulToken)
{
    GUI::FKeyDef oKey = GUI::TextKey(EDITOR_TEXTS, ulToken);
    oKey.bEnabled = false;
    return oKey;
}
} // namespace

HzElementControllerC::HzElementControllerC(CVEditorModelC* poModel, HzInputPageC* poInputPage, unsigned long ulTitle,
                                           bool bTakesPoints, bool bKeepsRecomputed, bool bOffersHelp,
                                           ElementPageAbstractC* poDetailsPage)
    : m_oPointTaker(this), m_pInputPage(poInputPage), m_pDetailsPage(poDetailsPage), m_ulTitle(ulTitle),
      m_bTakesPoints(bTakesPoints), m_bKeepsRecomputed(bKeepsRecomputed), m_bOffersHelp(bOffersHelp)
{
    SetModel(poModel);
    m_pInputPage->SetKeyOwner(this);
    // The listener holds this controller's pointer, so the page must not report input after the
    // controller is gone.
    m_pInputPage->SetInputListener([this]() {
        m_bModified = true;
        m_bRebuildGraphics = true;
    });
}

// m_pElementDialog tells who owns the pages: it is null until Setup passes them to the dialog.
HzElementControllerC::~HzElementControllerC()
{
    // A page never shown is still the controller's.
    if (m_pElementDialog == nullptr)
    {
        delete m_pInputPage;
        delete m_pDetailsPage;
    }
}

ABL::MapDialogC* HzElementControllerC::GetMapDialog()
{
    // Null until Setup has run.
    return m_pElementDialog != nullptr ? m_pElementDialog->GetMapDialog() : nullptr;
}

void HzElementControllerC::Setup()
{
    // The dialog is created once; a later Setup just activates the existing one again.
    if (GetDialog(DLG_Element) == nullptr)
    {
        MapViewDialogC* poMapDialog = CreateMapDialog();
        poMapDialog->SetHelpId(-1);
        m_pElementDialog = new HzElementDialogC(GetCVEModel(), this, poMapDialog, m_pInputPage, m_ulTitle, m_pDetailsPage);
        if (!AddDialog(DLG_Element, m_pElementDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog( DLG_Curve, m_pCurveDialog, false )");
        }
    }
    if (!SetActiveDialog(DLG_Element, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Curve, IsActive() )");
    }
    MapViewControllerC::Setup();
}

void HzElementControllerC::SetTitle(unsigned long ulTitle)
{
    // The title is kept as well, so that one set before Setup still reaches the dialog when it is
    // created.
    m_ulTitle = ulTitle;
    if (m_pElementDialog != nullptr)
    {
        m_pElementDialog->SetTitle(StringC(EDITOR_TEXTS, ulTitle));
    }
}

// Sets the keys for the page now shown. Keys remain from the page before, so each case also clears
// those that do not apply to it.
void HzElementControllerC::SetFunctionKeys(long lPageId)
{
    switch (lPageId)
    {
    case HzElementDialogC::PAGE_Input:
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
        // The inverse and point keys start out disabled; RefreshLineKeys comes last in this case,
        // when they are all in place.
        SetFunctionKey(GUI::FKEY_F2, DisabledKey(TOK_Inverse));
        SetFunctionKey(GUI::FKEY_F3, DisabledKey(TOK_LastInverse));
        SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(0, K_RESTORE_TOK));
        if (m_bTakesPoints)
        {
            SetFunctionKey(GUI::FKEY_F4, DisabledKey(TOK_JobPoint));
            SetFunctionKey(GUI::FKEY_F5, DisabledKey(TOK_Measure));
        }
        ClearFunctionKey(GUI::FKEY_SHIFT_F2);
        SetHelpKey();
        SetGradeKey(m_pInputPage->ShowsGrades());
        m_pInputPage->RefreshLineKeys();
        break;
    case HzElementDialogC::PAGE_Details:
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F4})
        {
            ClearFunctionKey(unKey);
        }
        // F4 was cleared with the others just above, so the elevation key has to be set after the
        // loop.
        if (IsProfile())
        {
            SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(EDITOR_TEXTS, TOK_Elevation));
        }
        SetHelpKey();
        SetGradeKey(true);
        break;
    case HzElementDialogC::PAGE_Map:
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F5})
        {
            ClearFunctionKey(unKey);
        }
        UpdateMap();
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}

// False without a model, so code that runs after a true result may use GetCVEModel() without
// testing it.
bool HzElementControllerC::IsProfile() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr && poModel->m_eDesignState == DES_Vertical;
}

void HzElementControllerC::SetHelpKey()
{
    if (m_bOffersHelp)
    {
        SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(0, K_HELP_TOK));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_SHIFT_F1);
    }
}

// Does nothing on the plan, where there are no grades. On a profile the key always carries the
// name of the current form, and bOffered just enables or disables it.
void HzElementControllerC::SetGradeKey(bool bOffered)
{
    if (!IsProfile())
    {
        return;
    }
    const short nFormat = GetCVEModel()->GetConfigModel()->m_nVtElementChoice;
    // Any value other than ratio or per mille is named as percent.
    GUI::FKeyDef oKey = GUI::TextKey(EDITOR_TEXTS, nFormat == GRADES_Ratio    ? TOK_GradeRatio
                                                  : nFormat == GRADES_PerMille ? TOK_GradePerMille
                                                                               : TOK_GradePercent);
    oKey.bEnabled = bOffered;
    SetFunctionKey(GUI::FKEY_SHIFT_F5, oKey);
}

void HzElementControllerC::OnShiftF5Pressed()
{
    if (!IsProfile() || m_pElementDialog == nullptr)
    {
        return;
    }
    // A reference into the configuration, so the switch changes the kept setting itself and not a
    // copy.
    short& nFormat = GetCVEModel()->GetConfigModel()->m_nVtElementChoice;
    switch (nFormat)
    {
    case GRADES_Percent: nFormat = GRADES_PerMille; break;
    case GRADES_PerMille: nFormat = GRADES_Ratio; break;
    case GRADES_Ratio: nFormat = GRADES_Percent; break;
    default: UTL_ASSERT_TEXT("false"); return;
    }
    // Both pages are told, whichever is shown, so the hidden one does not keep the old form.
    m_pInputPage->OnGradeFormatChanged(nFormat);
    m_pElementDialog->GetDetailsPage()->OnGradeFormatChanged(nFormat);
    const GUI::BaseDialogC* poPage = m_pElementDialog->GetActivePage();
    // Renames the key for the new form. It stays enabled except on an input page that shows no
    // grades at the moment.
    SetGradeKey(poPage == nullptr || poPage->GetPageId() != HzElementDialogC::PAGE_Input || m_pInputPage->ShowsGrades());
}

void HzElementControllerC::OnF1Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    // The order counts: the input page is stored before the end point is confirmed, so the
    // question concerns the new values. If either step fails, the editor stays open.
    if (poModel != nullptr && m_pElementDialog->StoreInputPage() && poModel->ConfirmElementEndPoint())
    {
        Close(GUI::EC_KEY_CONT);
    }
}

void HzElementControllerC::OnF2Pressed()
{
    // The child is added inactive and then activated in a separate step. An existing one is used
    // again; OnActiveControllerClosed removes it on closing, so the next press starts with a new
    // one.
    if (GetController(CTL_Inverse) == nullptr &&
        !AddController(CTL_Inverse, new CVE_COG::InverseControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController( CTL_Inverse, pInverseController, false )");
        return;
    }
    if (!SetActiveController(CTL_Inverse, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_Inverse, true )");
    }
}

void HzElementControllerC::OnF3Pressed()
{
    auto* poList = dynamic_cast<CVE_COG::LastInverseControllerC*>(GetController(CTL_LastInverse));
    if (poList == nullptr)
    {
        poList = new CVE_COG::LastInverseControllerC();
        if (!AddController(CTL_LastInverse, poList, false))
        {
            UTL_ASSERT_TEXT("AddController( CTL_LastInverse, pLastInverseController, false )");
            return;
        }
    }
    if (!SetActiveController(CTL_LastInverse, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_LastInverse, true)");
        return;
    }
    // The list is told whether the focused line takes a distance, so its layout can suit the value
    // wanted.
    poList->SetListLayout(m_pInputPage->GetLineState() == ElementPageAbstractC::LS_Distance);
}

// Reads the result from the child's model, so it must run before the child is removed. The inverse
// counts with any exit but ESC, the list of last inverses just with CONT; otherwise the line and
// the flags stay as they are.
void HzElementControllerC::TakeInverse(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_Inverse && lExitCode != GUI::EC_KEY_ESC)
    {
        const auto* poInverse = dynamic_cast<CVE_COG::InverseModelC*>(GetController(CTL_Inverse)->GetModel());
        m_pInputPage->SetLineValue(poInverse->m_dBearing, poInverse->m_dHorizDist,
                                      CVE_COG::InverseValuesS::Of(*poInverse).UsableGrade());
    }
    else if (lCtrlId == CTL_LastInverse && lExitCode == GUI::EC_KEY_CONT)
    {
        const auto* poList = dynamic_cast<CVE_COG::LastInverseModelC*>(GetController(CTL_LastInverse)->GetModel());
        m_pInputPage->SetLineValue(poList->m_dTakenBearing, poList->m_dTakenHorizDist, poList->m_dTakenGrade);
    }
    else
    {
        return;
    }
    // An earlier change is kept; a value taken here counts as one when the page reports itself
    // modified.
    m_bModified = m_bModified || m_pInputPage->IsModified();
    m_bRebuildGraphics = true;
}

void HzElementControllerC::OnF4Pressed()
{
    // F4 has two uses: on the details page of a profile it opens chainage and elevation, elsewhere
    // it picks a job point if this kind takes points.
    const GUI::BaseDialogC* poPage = m_pElementDialog != nullptr ? m_pElementDialog->GetActivePage() : nullptr;
    if (IsProfile() && poPage != nullptr && poPage->GetPageId() == HzElementDialogC::PAGE_Details)
    {
        if (GetController(CTL_ChainageAndElevation) == nullptr &&
            !AddController(CTL_ChainageAndElevation, new ChainageAndElevationControllerC(GetCVEModel()), false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_ChainageAndElevation, poController, false)");
            return;
        }
        if (!SetActiveController(CTL_ChainageAndElevation, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_ChainageAndElevation, true )");
        }
        return;
    }
    if (CVEditorModelC* poModel = GetCVEModel(); poModel != nullptr && m_bTakesPoints)
    {
        m_oPointTaker.PickJobPoint(*poModel);
    }
}

void HzElementControllerC::OnF5Pressed()
{
    if (m_bTakesPoints)
    {
        m_oPointTaker.Measure();
    }
}

void HzElementControllerC::OnShiftF4Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    // A non-zero result stops here, with the modified state and the shown values untouched.
    if (poModel == nullptr || poModel->ConnectSegmentCopyToPrevious() != 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The page's own flag has to go too, since TakeInverse would otherwise bring the modified
    // state back from it.
    m_bModified = false;
    m_pInputPage->SetModified(false);
    if (!m_bKeepsRecomputed)
    {
        poModel->m_bSegmentRecomputed = false;
    }
    m_bRebuildGraphics = true;
    // Fills the pages again from the restored copy.
    m_pElementDialog->UpdateCtrls();
}

// True lets the event go on. The user is asked only on a close request after a change, and without
// a model there is nothing to ask about.
bool HzElementControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest || !m_bModified)
    {
        return true;
    }
    CVEditorModelC* poModel = GetCVEModel();
    return poModel == nullptr || poModel->ConfirmQuitEditing();
}

void HzElementControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    HzPointTakerC::PointS oPoint;
    if (lCtrlId == CTL_ChainageAndElevation)
    {
        RemoveController(lCtrlId);
    }
    else if (lCtrlId == CTL_Inverse || lCtrlId == CTL_LastInverse)
    {
        // The values are taken first, as removing the controller ends access to its model.
        TakeInverse(lCtrlId, lExitCode);
        RemoveController(lCtrlId);
    }
    else if (poModel != nullptr &&
             m_oPointTaker.OnChildClosed(*poModel, lCtrlId, lExitCode, oPoint) == HzPointTakerC::TAKE_Point)
    {
        // Reached only when the point taker reports a finished point; with any other result the
        // input page and the flags stay unchanged.
        m_pInputPage->SetPickedPoint(oPoint.dEasting, oPoint.dNorthing, oPoint.dHeight);
        m_bModified = true;
        m_bRebuildGraphics = true;
    }
    // Skipped while another child is active. The qualified call runs the base version itself, past
    // any override in between.
    if (IsActive() && GetActiveController() == nullptr)
    {
        GUI::ControllerC::OnControllerActivated();
    }
}
} // namespace CVE

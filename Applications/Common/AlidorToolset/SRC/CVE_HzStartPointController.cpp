/*
 * Routes the function keys of a start point editor to its page and to the point taker, and keeps
 * the flag that decides whether leaving asks first. A point taken by a child controller comes back
 * in OnActiveControllerClosed, goes into the page's lines and waits there until F1 stores it.
 * Input on the page and a taken point set the flag; activation and SHIFT F4 clear it.
 */
#include "CVE_HzStartPointController.h"

#include "CVE_EditorModel.h"
#include "CVE_HzStartPointDialog.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_RESTORE_TOK = 4166;
constexpr unsigned long TOK_JobPoint = 43;
constexpr unsigned long TOK_Measure = 44;
constexpr unsigned long TOK_Title = 36;
} // namespace

HzStartPointControllerC::HzStartPointControllerC(CVEditorModelC* poModel)
    : HzStartPointControllerC(poModel, new HzStartPointDialogC(poModel), TOK_Title)
{
}

HzStartPointControllerC::HzStartPointControllerC(CVEditorModelC* poModel, StartPointPageC* poPage,
                                                 unsigned long ulTitle)
    : m_oPointTaker(this), m_pDialog(poPage)
{
    SetModel(poModel);
    m_pDialog->SetTitle(StringC(EDITOR_TEXTS, ulTitle));
    // The lambda keeps a pointer to this controller, so the page must not report input after the
    // controller is gone.
    m_pDialog->SetInputListener([this]() { m_bModified = true; });
    m_pDialog->SetKeyOwner(this);
    AddDialog(DLG_StartPoint, m_pDialog, true);
}

CVEditorModelC* HzStartPointControllerC::GetCVEModel() const
{
    auto* pCVEModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return pCVEModel;
}

void HzStartPointControllerC::OnControllerActivated()
{
    m_bModified = false;
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    GUI::FKeyDef oJobPoint = GUI::TextKey(EDITOR_TEXTS, TOK_JobPoint);
    oJobPoint.bEnabled = false;
    SetFunctionKey(GUI::FKEY_F4, oJobPoint);
    GUI::FKeyDef oMeasure = GUI::TextKey(EDITOR_TEXTS, TOK_Measure);
    oMeasure.bEnabled = false;
    SetFunctionKey(GUI::FKEY_F5, oMeasure);
    SetFunctionKey(GUI::FKEY_SHIFT_F4, GUI::TextKey(0, K_RESTORE_TOK));
    // Comes after the key definitions, since the disabled F4 and F5 set above would overwrite
    // whatever it does to those keys.
    m_pDialog->RefreshLineKeys();
    GUI::ControllerC::OnControllerActivated();
}

bool HzStartPointControllerC::OnControllerEvent(bool bCloseRequest)
{
    // Back after a change asks first.
    if (!bCloseRequest || !m_bModified)
    {
        return true;
    }
    CVEditorModelC* poModel = GetCVEModel();
    return poModel == nullptr || poModel->ConfirmQuitEditing();
}

void HzStartPointControllerC::OnF1Pressed()
{
    m_pDialog->StoreCtrls();
    // A refused store, such as one with an empty coordinate line, keeps the editor open with the
    // entry in place.
    if (m_pDialog->IsStoreSucceeded())
    {
        Close(GUI::EC_KEY_CONT);
    }
}

void HzStartPointControllerC::OnF4Pressed()
{
    if (CVEditorModelC* poModel = GetCVEModel())
    {
        m_oPointTaker.PickJobPoint(*poModel);
    }
}

void HzStartPointControllerC::OnF5Pressed()
{
    m_oPointTaker.Measure();
}

void HzStartPointControllerC::OnShiftF4Pressed()
{
    m_pDialog->RestoreInitialValues();
    // Cleared after the restore, so that input reported while the lines are refilled cannot leave
    // the flag set.
    m_bModified = false;
}

void HzStartPointControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    HzPointTakerC::PointS oPoint;
    if (poModel != nullptr &&
        m_oPointTaker.OnChildClosed(*poModel, lCtrlId, lExitCode, oPoint) == HzPointTakerC::TAKE_Point)
    {
        m_pDialog->SetPickedPoint(oPoint.dEasting, oPoint.dNorthing, oPoint.dHeight);
        m_bModified = true;
    }
    // The base is called directly, because this class's own OnControllerActivated would clear
    // m_bModified and lose the mark of the point just taken.
    if (IsActive() && GetActiveController() == nullptr)
    {
        GUI::ControllerC::OnControllerActivated();
    }
}
} // namespace CVE

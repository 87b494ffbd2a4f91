/*
 * Runs the page that stores the current surface's triangulation as a DTM. The constructor sets up
 * a summary dialog and a progress dialog and attaches an observer to the engine; F1 then switches
 * to the progress dialog, stores, reports the outcome and closes the page. Notifications from the
 * engine travel through Execute to OnProgress, which moves the bar.
 */
#include "SUV_StoreDtmController.h"

#include "GUI/AppC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/ProgressDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_StoreDtmDialog.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Title = 101;
constexpr unsigned long TOK_Continue = 5459;
constexpr long MESSAGE_TYPE = 0;

void ShowStoreMessage(bool bStored)
{
    GUI::MessageDialogC oBox(MESSAGE_TYPE);
    oBox.SetText(StringC(bStored ? L"DTM saved" : L"Error saving DTM"));
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}
} // namespace

// Any other exit code is ignored, so the page stays open when a sub-controller ends normally. The
// DXF page uses this function too.
void CloseOnQuit(GUI::ControllerC& oController, long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        oController.Close(GUI::EC_KEY_QUIT);
    }
}

StoreDtmControllerC::StoreDtmControllerC(SurVolModelC* poModel)
    : m_oProgressObserver(this, &StoreDtmControllerC::Execute)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    m_pDtmDlg = new StoreDtmDialogC(poModel);
    AddDialog(DTM_Dialog, m_pDtmDlg, false);
    m_pProgressDlg = new GUI::ProgressDialogC();
    m_pProgressDlg->SetText(StringC(APPL_TYPE, TOK_Title));
    AddDialog(ProgressBar_Dialog, m_pProgressDlg, false);
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
    // A blank SHIFT F2 keeps the configuration away while the page is shown.
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(), 0xFFFF, true, this});
    // This has to follow SetModel above, because GetSurVolModel reads the model back from the
    // controller. Without a model the page is still built, but no observer is attached.
    SurVolModelC* poSurVolModel = GetSurVolModel();
    if (poSurVolModel != nullptr)
    {
        poSurVolModel->m_oTrigEngine.GetProgressCtrl().Attach(&m_oProgressObserver);
    }
}

// The observer detaches itself when it goes; the dialogs go with the controller.
StoreDtmControllerC::~StoreDtmControllerC() = default;

SurVolModelC* StoreDtmControllerC::GetSurVolModel() const
{
    // Null both when no model is set and when it is of another type, so callers have to test the
    // result.
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

void StoreDtmControllerC::Execute(long lEventId, long lArgument)
{
    (void)lEventId;
    OnProgress(lArgument);
}

void StoreDtmControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    CloseOnQuit(*this, lExitCode);
}

void StoreDtmControllerC::OnControllerActivated()
{
    if (!SetActiveDialog(DTM_Dialog, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DTM_Dialog, IsActive())");
    }
    GUI::ControllerC::OnControllerActivated();
}

void StoreDtmControllerC::OnProgress(long lPosition)
{
    if (m_pProgressDlg == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Negative positions become 0 first, since the cast alone would turn -1 into 65535.
    m_pProgressDlg->SetPosition(static_cast<unsigned short>(lPosition < 0 ? 0 : lPosition));
}

void StoreDtmControllerC::OnF1Pressed()
{
    // The store runs once: its key goes before anything else happens.
    ClearFunctionKey(GUI::FKEY_F1);
    GUI::AppC::UpdateFunctionKeys();
    if (m_pProgressDlg == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pProgressDlg->SetPosition(0);
    if (!SetActiveDialog(ProgressBar_Dialog, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(ProgressBar_Dialog, true)");
    }
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Without a current surface there is nothing to store: a failed store, not a crash. After
    // what failed has been told, the page says that the DTM was not saved.
    const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    // The store runs while the argument is evaluated, so the message appears once it has ended.
    // The null test must stay in front, as it keeps GetName from being called without a surface.
    ShowStoreMessage(poSurface != nullptr && poModel->m_oTrigEngine.StoreToDtm(poSurface->GetName()));
    // The progress dialog is closed only after the message has been answered.
    m_pProgressDlg->Close(GUI::EC_KEY_ESC);
    if (!SetActiveDialog(DTM_Dialog, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DTM_Dialog, false)");
    }
    Close(GUI::EC_KEY_CONT);
}

// The exit code is the same as after a store, so it does not tell whoever opened the page whether
// a DTM was written.
void StoreDtmControllerC::OnF6Pressed()
{
    Close(GUI::EC_KEY_CONT);
}
} // namespace SUV

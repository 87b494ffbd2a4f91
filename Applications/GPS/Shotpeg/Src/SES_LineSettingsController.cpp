/*
 * Drives the line settings screen and its F1 key. F1 checks the input, stores the controls in the
 * shared model and then has the model load the zones; the check itself already puts the line's
 * points into the model. The progress window is lent to the model through m_pProgressDialog for
 * the time of the load only.
 */
#include "SES_LineSettingsController.h"

#include "SES_ConfigModel.h"
#include "SES_LineSettingsDialog.h"
#include "SES_ShotpegModel.h"

#include "GUI/AppC.h"
#include "GUI/ProgressDialogC.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TOK_Loading = 99;
constexpr unsigned long TOK_Cont = 5459;
} // namespace

LineSettingsControllerC::LineSettingsControllerC(ShotpegModelC* poModel) : m_poProgress(new GUI::ProgressDialogC())
{
    SetApplType(ConfigModelC::APPL_TYPE);
    SetModel(poModel);
    auto* poDialog = new LineSettingsDialogC();
    poDialog->SetModel(poModel);
    AddDialog(DLG_LineSettings, poDialog, true);
    m_poProgress->SetText(StringC(ConfigModelC::APPL_TYPE, TOK_Loading));
    AddDialog(DLG_Progress, m_poProgress, false);
}

ShotpegModelC* LineSettingsControllerC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

LineSettingsDialogC* LineSettingsControllerC::GetLineSettingsDialog() const
{
    return dynamic_cast<LineSettingsDialogC*>(GetDialog(DLG_LineSettings));
}

void LineSettingsControllerC::OnControllerActivated()
{
    if (GetShotpegModel() == nullptr)
        UTL_ASSERT_TEXT("0 != pModel");
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Cont));
    if (GetActiveDialogId() != NO_DIALOG)
        GUI::AppC::UpdateFunctionKeys();
    GUI::ControllerC::OnControllerActivated();
}

void LineSettingsControllerC::OnF1Pressed()
{
    ShotpegModelC* poModel = GetShotpegModel();
    LineSettingsDialogC* poDialog = GetLineSettingsDialog();
    if (poModel == nullptr || poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    // A refused input leaves the reminder count and the stored settings untouched.
    if (!poDialog->CheckInput())
        return;
    poModel->m_nPointsSinceReminder = 0;
    poDialog->StoreCtrls();
    const ConfigModelC* poConfig = poModel->GetSeismicConfigModel();
    const bool bProgress = poConfig != nullptr && poConfig->m_bZonesActive;
    // Cleared first, so that a load without active zones, which still runs below, has no window to
    // report to.
    poModel->m_pProgressDialog = nullptr;
    if (bProgress)
    {
        poModel->m_pProgressDialog = m_poProgress;
        m_poProgress->SetPosition(0);
        SetActiveDialog(DLG_Progress);
    }
    const bool bLoaded = poModel->RefreshStakeZonesIter(true);
    if (bProgress)
    {
        // The bar is filled only after success; the window is hidden and the model's pointer
        // dropped on either outcome.
        if (bLoaded)
            m_poProgress->SetPosition(GUI::ProgressDialogC::POSITION_MAX);
        m_poProgress->Hide();
        poModel->m_pProgressDialog = nullptr;
        SetActiveDialog(DLG_LineSettings);
    }
    // After a failed load the settings stay on screen, though the model already holds the values
    // stored above.
    if (bLoaded)
        Close(GUI::EC_KEY_CONT);
}
} // namespace SES

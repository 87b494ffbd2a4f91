/*
 * Shows a measured height above the hinge with a peg value worked out from it, and keeps or
 * discards that value when the panel closes. OnDialogCreated makes the controls, UpdateCtrls fills
 * them from the active set-out model and StoreCtrls writes the peg value back as MVI_DefVosSrfPeg.
 * OnDialogDeactivated then settles through MVI_ApplySrfPeg whether the peg counts. The model is
 * fetched anew in each of these steps, and a missing one is reported and ends the step.
 */
#include "CV_PlaceSurfaceRefPegSlopeDlg.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_RoadDrawCtrl.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppBaseC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long APPL_Road = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_HEIGHT_ABOVE_HINGE = 535;
constexpr unsigned long TOK_PEG_VALUE = 536;
constexpr int PICTURE_SURFACE_PEG = 148;

GUI::ComboLineCtrlC* NewDistanceLine(long lId, unsigned long ulPromptTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lId);
    poLine->SetLabel(APPL_Road, ulPromptTok);
    poLine->SetLabel(StringC(APPL_Road, ulPromptTok));
    return poLine;
}
} // namespace

PlaceSurfaceRefPegSlopeDlgC::PlaceSurfaceRefPegSlopeDlgC()
{
    SetDialogNumber(DLG_PlaceSurfaceRefPegSlope);
    SetTitle(GetPanelTitle(DLG_PlaceSurfaceRefPegSlope));
}

PlaceSurfaceRefPegSlopeDlgC::~PlaceSurfaceRefPegSlopeDlgC() = default;

void PlaceSurfaceRefPegSlopeDlgC::OnDialogCreated()
{
    StandardDialogC::OnDialogCreated();
    m_poHeightAboveHinge = NewDistanceLine(CTRL_HeightAboveHinge, TOK_HEIGHT_ABOVE_HINGE);
    // The height is a measured result, so the line takes no focus; only the peg value can be
    // edited.
    m_poHeightAboveHinge->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poHeightAboveHinge);
    m_poPegValue = NewDistanceLine(CTRL_PegValue, TOK_PEG_VALUE);
    AddCtrl(m_poPegValue);
    m_poPicture = new RoadDrawCtrlC();
    m_poPicture->SetId(CTRL_Picture);
    AddCtrl(m_poPicture);
}

void PlaceSurfaceRefPegSlopeDlgC::UpdateCtrls()
{
    const SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oHeight = poSetoutModel->GetDouble(MVI_ActVosPntHng);
    if (m_poHeightAboveHinge != nullptr && m_poPegValue != nullptr)
    {
        ShowNumberOrNothing(*m_poHeightAboveHinge, oHeight);
        // One step is added before rounding: a height of 1.23 gives 1.33, which RoundToStep brings
        // to the 0.1 grid. An invalid height leaves both lines without a number, so no peg is
        // proposed from a missing measurement.
        ShowNumberOrNothing(*m_poPegValue, oHeight.IsValid()
                                               ? KRT::ValueC(UTL::RoundToStep(oHeight.GetDbl() + PEG_STEP, PEG_STEP))
                                               : KRT::ValueC());
    }
    if (m_poPicture != nullptr)
    {
        m_poPicture->SetBitmapIndex(PICTURE_SURFACE_PEG);
    }
    StandardDialogC::UpdateCtrls();
}

void PlaceSurfaceRefPegSlopeDlgC::StoreCtrls()
{
    SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A missing control and an emptied input both store an invalid value, which keeps "no peg"
    // distinct from a peg at 0.0.
    const GUI::ComboLineNumberInputC* poInput = m_poPegValue == nullptr ? nullptr : m_poPegValue->GetDistanceInputCtrl();
    poSetoutModel->SetDouble(MVI_DefVosSrfPeg,
                             poInput == nullptr || poInput->IsEmpty() ? KRT::ValueC() : KRT::ValueC(poInput->GetValue()));
    StandardDialogC::StoreCtrls();
}

void PlaceSurfaceRefPegSlopeDlgC::OnDialogDeactivated()
{
    StandardDialogC::OnDialogDeactivated();
    SetoutModelC* poSetoutModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    if (poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Only the continue key accepts the peg. Any other exit code falls through to the reset, which
    // also removes a value StoreCtrls has already written.
    if (GetExitCode() == GUI::EC_KEY_CONT)
    {
        poSetoutModel->SetBool(MVI_ApplySrfPeg, true);
        return;
    }
    poSetoutModel->ResetItem(MVI_DefVosSrfPeg);
    poSetoutModel->SetBool(MVI_ApplySrfPeg, false);
}
} // namespace CV

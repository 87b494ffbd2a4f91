/*
 * Runs the reference line's stake page on top of the total station's stake page. Activation lays
 * out the controls and the bull's-eye before the base page is activated. A refresh shows the
 * point's definition, then the base page's values, and turns and scales the bull's-eye last.
 * Refreshes that come from instrument positions are held back while the refresh command is active;
 * those from keys run at once.
 */
#include "REF_TPS_StakePageDialog.h"

#include "REF_TPS_BullsEye.h"
#include "REF_TPS_StakeoutController.h"
#include "REF_TPS_StakeoutModel.h"

#include "ABL/ReflectorHeightLineC.h"
#include "STO_TPS_ConfigModel.h"
#include "TBL/BullsEyeDrawCtrlC.h"
#include "UTL/Report.h"

namespace REF::TPS
{
RefTpsStakePageDialogC::RefTpsStakePageDialogC(long, RefTpsStakeoutControllerC* poController,
                                               RefTpsStakeoutModelC* poModel)
    : REF::RefStakePageDialogC(), STO::TPS::TpsStakePageDialogC(poController, poModel, nullptr),
      m_oRefreshCommand([this] { UpdateCtrls(); })
{
}

RefTpsStakePageDialogC::~RefTpsStakePageDialogC() = default;

// The orientations 2, 3 and 4 share the reference-point mode, so the result does not tell which of
// them was set.
int RefTpsStakePageDialogC::GetBullsEyeMode(long lOrientation)
{
    switch (lOrientation)
    {
    case 0: return ABL::BullsEyeDrawCtrlC::OM_North;
    case 1: return ABL::BullsEyeDrawCtrlC::OM_Arrow;
    case 2:
    case 3:
    case 4: return ABL::BullsEyeDrawCtrlC::OM_ReferencePoint;
    case 7: return ABL::BullsEyeDrawCtrlC::OM_FromStation;
    case 8: return ABL::BullsEyeDrawCtrlC::OM_ToStation;
    case 9: return 3;
    case 11: return ABL::BullsEyeDrawCtrlC::OM_Alignment;
    default: UTL_ASSERT_TEXT("false"); return ABL::BullsEyeDrawCtrlC::OM_FromStation;
    }
}

void RefTpsStakePageDialogC::LayoutControls()
{
    auto* poModel = dynamic_cast<RefTpsStakeoutModelC*>(GetRefStakeModel());
    if (poModel == nullptr)
        return;
    // The reference line's own height lines stand in for the total station page's.
    for (const long lId : {long(LINE_DesignHeight), long(ABL::ReflectorHeightLineC::LINE_ID)})
        RemoveCtrl(lId);
    // The base page must not keep the control whose line has just been removed.
    SetDesignHeightCtrl(nullptr);
    const STO::TPS::TpsConfigModelC* poConfig = poModel->GetTpsConfigModel();
    // Without a configuration the mode is -1, which is reported below like any mode other than 0
    // and 1; the layout goes on, only the help id is not set.
    const long lStakeMode = poConfig != nullptr ? poConfig->GetStakeMode() : -1;
    if (lStakeMode == 0 || lStakeMode == 1)
        SetHelpId(HELP_Stake);
    else
        UTL_ASSERT_TEXT("false");
    auto* poBullsEye = new BullsEyeC(poModel);
    // The ring follows the way to the point, as near as the prism comes.
    poBullsEye->SetAutoRange(true);
    // A bull's-eye the page refuses still belongs to this method and is deleted here. The calls
    // below therefore ask the page for its control instead of using the local pointer.
    if (!SetBullsEyeCtrl(poBullsEye))
        delete poBullsEye;
    LayoutDefinition(LINE_DeltaA);
    PlaceBullsEye(GetBullsEyeCtrl());
    AlignBullsEye(GetBullsEyeCtrl());
}

void RefTpsStakePageDialogC::OnDialogActivated()
{
    LayoutControls();
    STO::TPS::TpsStakePageDialogC::OnDialogActivated();
}

void RefTpsStakePageDialogC::UpdateRange()
{
    auto* poModel = dynamic_cast<RefTpsStakeoutModelC*>(GetRefStakeModel());
    TBL::BullsEyeDrawCtrlC* poBullsEye = GetBullsEyeCtrl();
    if (poModel == nullptr || poBullsEye == nullptr)
        return;
    const int nMode = poBullsEye->GetOrientationMode();
    // In the other modes, such as the one along the line, the range is left untouched.
    if (nMode != ABL::BullsEyeDrawCtrlC::OM_FromStation && nMode != ABL::BullsEyeDrawCtrlC::OM_ToStation)
        return;
    const OptionalDoubleC oAlong = poModel->GetDeltaDistAlongLine();
    const OptionalDoubleC oOffset = poModel->GetDeltaOffset();
    // The range needs both differences: 0.30 along the line with no valid offset gives NO_DELTA
    // for both, not a half-known range.
    if (oAlong.m_bValid && oOffset.m_bValid)
        poBullsEye->SetRange(oAlong.m_dValue, oOffset.m_dValue);
    else
        poBullsEye->SetRange(ABL::BullsEyeDrawCtrlC::NO_DELTA, ABL::BullsEyeDrawCtrlC::NO_DELTA);
}

void RefTpsStakePageDialogC::UpdateCtrls()
{
    auto* poController = dynamic_cast<RefTpsStakeoutControllerC*>(GetRefStakeController());
    if (poController == nullptr || GetRefLineModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A key shows its effect at once; a position within 500 ms of the last refresh waits.
    if (poController->IsPositionUpdate() && m_oRefreshCommand.IsActive())
    {
        m_oRefreshCommand.Hold();
        return;
    }
    // Started by every refresh that gets this far, one caused by a key included, so the wait of
    // the next position counts from what was last shown.
    m_oRefreshCommand.Start();
    ShowDefinition();
    STO::TPS::TpsStakePageDialogC::UpdateCtrls();
    // Turned by the settings first; then along the line and its range.
    AlignBullsEye(GetBullsEyeCtrl());
    UpdateRange();
}

void RefTpsStakePageDialogC::StoreCtrls()
{
    // The line's definition is stored before the base page stores its own controls.
    StoreDefinition();
    STO::TPS::TpsStakePageDialogC::StoreCtrls();
}

void RefTpsStakePageDialogC::UpdateDesignHeight(long lEvent, long)
{
    TakeDesignHeight(lEvent);
}

void RefTpsStakePageDialogC::OnModelChanged(long lChangeId, long lArgument)
{
    // A change that TakeModelChange has dealt with does not reach the base page.
    if (!TakeModelChange(lChangeId))
        STO::TPS::TpsStakePageDialogC::OnModelChanged(lChangeId, lArgument);
}
} // namespace REF::TPS

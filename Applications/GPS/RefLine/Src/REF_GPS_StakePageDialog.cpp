/*
 * Joins the shared reference-line stake page with the receiver's stake page. Activation lays out
 * the controls and then activates the receiver's page; updating and storing handle the line's
 * definition first and the receiver's controls second. Model changes go to the line's part, and to
 * the receiver's page only if that part does not take them. The bull's-eye is aligned again after
 * each full update.
 */
#include "REF_GPS_StakePageDialog.h"

#include "REF_GPS_BullsEye.h"
#include "REF_GPS_Models.h"
#include "REF_GPS_StakeoutController.h"

#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

namespace REF::GPS
{
namespace
{
constexpr unsigned long TOK_ANTENNA_HEIGHT_SHORT = 380;
} // namespace

RefGpsStakePageDialogC::RefGpsStakePageDialogC(long, RefGpsStakeoutControllerC* poController,
                                               RefGpsStakeoutModelC* poModel)
    : REF::RefStakePageDialogC(), STO::GPS::GpsStakePageDialogC(poController, poModel, nullptr)
{
}

RefGpsStakePageDialogC::~RefGpsStakePageDialogC() = default;

// Turns an orientation setting into a drawing mode. The three point orientations 2, 3 and 4 share
// one mode, so which point is meant must come from elsewhere; 6 gives OM_Alignment. An unlisted
// value such as 5 is reported and drawn as north.
int RefGpsStakePageDialogC::GetBullsEyeMode(long lOrientation)
{
    switch (lOrientation)
    {
    case 0: return ABL::BullsEyeDrawCtrlC::OM_North;
    case 1: return ABL::BullsEyeDrawCtrlC::OM_Arrow;
    case 2:
    case 3:
    case 4: return ABL::BullsEyeDrawCtrlC::OM_ReferencePoint;
    case 6: return ABL::BullsEyeDrawCtrlC::OM_Alignment;
    case 10: return GBL::BullsEyeDrawCtrlC::OM_Sun;
    default: UTL_ASSERT_TEXT("false"); return ABL::BullsEyeDrawCtrlC::OM_North;
    }
}

void RefGpsStakePageDialogC::LayoutControls()
{
    auto* poModel = dynamic_cast<RefGpsStakeoutModelC*>(GetRefStakeModel());
    if (poModel == nullptr)
        return;
    SetHelpId(HELP_Stake);
    auto* poBullsEye = new BullsEyeC(poModel);
    // A bull's-eye that is not accepted still belongs to this method and is deleted here.
    if (!SetBullsEyeCtrl(poBullsEye))
        delete poBullsEye;
    // True when the line's definition brings its own design height, which decides below which of
    // the two height lines is used.
    const bool bDesignHeight = LayoutDefinition(LINE_DeltaA);
    LabelCompactLine(LINE_AntennaHeight, TOK_ANTENNA_HEIGHT_SHORT);
    // The receiver's page has its own line of the design height: it gives way to the
    // line's design height where that is used.
    GUI::BaseCtrlC* poOwnHeight = GetCtrl(STO::GPS::GpsStakePageDialogC::LINE_DesignHeight);
    if (poOwnHeight != nullptr)
        poOwnHeight->SetVisible(!bDesignHeight);
    // Without the line's design height, the receiver's own line stays visible and serves as the
    // design height control. The cast gives null if that control is missing or of another type.
    if (!bDesignHeight)
        SetDesignHeightCtrl(dynamic_cast<GUI::ComboLineCtrlC*>(poOwnHeight));
    PlaceBullsEye(GetBullsEyeCtrl());
    AlignBullsEye(GetBullsEyeCtrl());
}

void RefGpsStakePageDialogC::OnDialogActivated()
{
    // The layout comes first, so the receiver's page activates with the bull's-eye and height line
    // already chosen.
    LayoutControls();
    STO::GPS::GpsStakePageDialogC::OnDialogActivated();
}

void RefGpsStakePageDialogC::UpdateCtrls()
{
    // Both the controller and the line's model are needed; without either the page keeps what it
    // shows.
    if (GetRefStakeController() == nullptr || GetRefLineModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ShowDefinition();
    STO::GPS::GpsStakePageDialogC::UpdateCtrls();
    // Turned by the settings first; then along the line.
    AlignBullsEye(GetBullsEyeCtrl());
}

void RefGpsStakePageDialogC::StoreCtrls()
{
    StoreDefinition();
    STO::GPS::GpsStakePageDialogC::StoreCtrls();
}

void RefGpsStakePageDialogC::UpdateDesignHeight(long lEvent, long)
{
    TakeDesignHeight(lEvent);
}

void RefGpsStakePageDialogC::OnModelChanged(long lChangeId, long lArgument)
{
    // A change the line's part has taken is not passed on, so it is not handled twice.
    if (!TakeModelChange(lChangeId))
        STO::GPS::GpsStakePageDialogC::OnModelChanged(lChangeId, lArgument);
}
} // namespace REF::GPS

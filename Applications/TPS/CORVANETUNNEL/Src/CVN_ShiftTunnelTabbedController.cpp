/*
 * Extends the shift screen of the base class with the tunnel's own page and supplies the tunnel
 * dialogs for the horizontal and vertical pages. The base setup runs first, so the tunnel page is
 * added behind the pages made there.
 */
#include "CVN_ShiftTunnelTabbedController.h"

#include "CVN_ShiftTunnelController.h"
#include "CVN_TunnelShiftHorizDialog.h"
#include "CVN_TunnelShiftVertDialog.h"
#include "CV_ControllerIds.h"
#include "CV_ShiftHorizController.h"
#include "CV_ShiftVertController.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long TT_TUNNEL_SHIFT_TOK = 855;
} // namespace

void ShiftTunnelTabbedControllerC::Setup()
{
    CV::ShiftTabbedControllerC::Setup();
    if (!AddPage(new ShiftTunnelControllerC(), StringC(ODM::DbApplicationC::AT_Corvane, TT_TUNNEL_SHIFT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new ShiftTunnelControllerC(), StringC(ODM::DbApplicationC::AT_Corvane, TT_CVN_SHIFT_TOK))");
    }
}

GUI::ControllerC* ShiftTunnelTabbedControllerC::CreateHorizShiftController()
{
    // The road's controller and dialog id are kept; only the dialog handed to it is the tunnel's.
    return new CV::ShiftHorizControllerC(new TunnelShiftHorizDialogC(), CV::DLG_ShiftHoriz);
}

GUI::ControllerC* ShiftTunnelTabbedControllerC::CreateVertShiftController()
{
    return new CV::ShiftVertControllerC(new TunnelShiftVertDialogC(), CV::DLG_ShiftVert);
}
} // namespace CVN

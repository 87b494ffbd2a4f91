/*
 * Builds the two shift pages by pairing the road's dialogs with rail controllers, which change
 * only the range check. Each call makes a new pair, and the result is null when there is no memory
 * for the controller.
 */
#include "CVL_ShiftRailTabbedController.h"

#include "CVL_ShiftRailHorizController.h"
#include "CVL_ShiftRailVertController.h"
#include "CV_ControllerIds.h"
#include "CV_ShiftHorizDialog.h"
#include "CV_ShiftVertDialog.h"

#include <new>

namespace CVL
{
GUI::ControllerC* ShiftRailTabbedControllerC::CreateHorizShiftController()
{
    return new (std::nothrow) ShiftRailHorizControllerC(new (std::nothrow) CV::ShiftHorizDialogC(), CV::DLG_ShiftHoriz);
}

GUI::ControllerC* ShiftRailTabbedControllerC::CreateVertShiftController()
{
    return new (std::nothrow) ShiftRailVertControllerC(new (std::nothrow) CV::ShiftVertDialogC(), CV::DLG_ShiftVert);
}
} // namespace CVL

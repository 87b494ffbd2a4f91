/*
 * Forwards the map key to the controller's SwitchPlotView and answers false without a controller.
 */
#include "CV_MapCommandSwitchView.h"

#include "CV_RoadBaseMapController.h"

namespace CV
{
bool MapCommandSwitchViewC::Run()
{
    return GetController() != nullptr && GetController()->SwitchPlotView();
}
} // namespace CV

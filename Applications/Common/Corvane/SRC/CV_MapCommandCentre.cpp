/*
 * Centres the map through the page's controller, or answers false without one.
 */
#include "CV_MapCommandCentre.h"

#include "CV_RoadBaseMapController.h"

namespace CV
{
bool MapCommandCentreC::Run()
{
    return GetController() != nullptr && GetController()->CentreMap(1);
}
} // namespace CV

/*
 * Passes the command on to the map's controller, or does nothing without one.
 */
#include "REP_TPS_MapCommandFitResults.h"

#include "REP_TPS_FaceScanMapController.h"

namespace REP::TPS
{
void MapCommandFitResultsC::Execute()
{
    if (m_poController != nullptr)
    {
        m_poController->FitToScanArea();
    }
}
} // namespace REP::TPS

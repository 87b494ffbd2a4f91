/*
 * Hands the map command on to the controller's FitResults, if there is one.
 */
#include "REP_FitResultsMapCommand.h"
#include "REP_ManagePointsMapController.h"

namespace REP
{
void FitResultsMapCommandC::Execute()
{
    if (m_poController != nullptr)
    {
        m_poController->FitResults();
    }
}
} // namespace REP

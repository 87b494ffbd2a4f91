#include "REP_MapCommandCentre.h"

#include "REP_CalcOffsetMapController.h"

namespace REP
{
void MapCommandCentreC::Execute()
{
    if (m_poController != nullptr)
    {
        m_poController->CentreOnSelectedPoint();
    }
}

bool MapCommandCentreC::IsExecutable()
{
    return m_poController != nullptr && m_poController->GetMapDialog() != nullptr &&
           m_poController->GetRefPlaneModel() != nullptr;
}
} // namespace REP

/*
 * Adds a check to the base class's choice of a point: while OnF1Pressed runs, a point the base has
 * accepted must also pass IsPointUsable, or OnControllerEvent answers false. The point list given
 * to the constructor is handed to the base class too and is deleted here.
 */
#include "SOA_DataManagementController.h"

#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbErrorC.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

namespace SOA
{
SOADataManagementControllerC::SOADataManagementControllerC(ODM::DbDatabaseC* poDatabase,
                                                           ABL::PointListIteratorC* poList, long lValue1, long lValue2,
                                                           const ABL::DMSettingsC* poSettings)
    : ABL::DataManagementControllerC(poDatabase, poList, lValue1, lValue2, poSettings), m_poPointList(poList)
{
}

SOADataManagementControllerC::~SOADataManagementControllerC() { delete m_poPointList; }

void SOADataManagementControllerC::OnF1Pressed()
{
    // The flag spans the base call, so an EVT_PointChosen arriving outside it is not checked.
    m_bF1Running = true;
    ABL::DataManagementControllerC::OnF1Pressed();
    m_bF1Running = false;
}

bool SOADataManagementControllerC::OnControllerEvent(long lEvent, long lParameter)
{
    if (!ABL::DataManagementControllerC::OnControllerEvent(lEvent, lParameter))
    {
        return false;
    }
    if (lEvent != EVT_PointChosen || !m_bF1Running)
    {
        return true;
    }
    if (m_poPointList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poPointListItr");
        return true;
    }
    const ODM::DbObjectC oRef = m_poPointList->GetCurrentPointRef();
    if (oRef.IsNull())
    {
        UTL_ASSERT_TEXT("!oRef.IsNull()");
        return true;
    }
    try
    {
        return PointsListsModelC::IsPointUsable(oRef, true);
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The check could not be completed: the error is reported and the choice stands.
        ABL::ReportDbError(oError, true);
        return true;
    }
}
} // namespace SOA

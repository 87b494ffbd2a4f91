#pragma once
#include "ABL/DataManagementControllerC.h"

namespace SOA
{
// The framework's data manager as the picker of a target: a point accepted with F1 must
// be one a set can aim at (plan coordinates the grid takes, not the station), else it is
// refused with a message and the data manager stays on it. It owns the point list it is
// given and frees it when it is removed.
class SOADataManagementControllerC : public ABL::DataManagementControllerC
{
public:
    SOADataManagementControllerC(ODM::DbDatabaseC* poDatabase, ABL::PointListIteratorC* poList, long lValue1,
                                 long lValue2, const ABL::DMSettingsC* poSettings);
    ~SOADataManagementControllerC() override;
    SOADataManagementControllerC(const SOADataManagementControllerC&) = delete;
    SOADataManagementControllerC& operator=(const SOADataManagementControllerC&) = delete;

    void OnF1Pressed() override;
    bool OnControllerEvent(long lEvent, long lParameter) override;

private:
    ABL::PointListIteratorC* m_poPointList;
    bool m_bF1Running = false;
};
} // namespace SOA

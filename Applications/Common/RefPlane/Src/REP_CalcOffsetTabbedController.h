#pragma once
#include "GUI/TabbedControllerC.h"
#include "ODM/DbObjectC.h"

namespace REP
{
class RefPlaneModelC;

// Compares a job point with the active plane, on a result page and a map: F1 stores the
// comparison with the measurement's record, F5 returns to measuring.
class CalcOffsetTabbedControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr long CTL_CalcOffset = 0;
    static constexpr const char* RESULT_TYPE = "Compare point";

    CalcOffsetTabbedControllerC(RefPlaneModelC* poModel, const ODM::DbObjectC& oApplRef);

    void OnF1Pressed() override;
    void OnF5Pressed() override;

private:
    // The comparison of the chosen point; false, told, when it has no position to compare.
    bool StoreComparison();

    RefPlaneModelC* m_poModel;
    ODM::DbObjectC m_oApplRef;
};
} // namespace REP

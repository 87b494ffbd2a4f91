#pragma once
#include "GUI/ControllerC.h"

namespace SOA
{
class MeasuredSummaryTableDialogC;
class SetsModelC;

// Shows after a series of sets what was measured per target; F1 goes on to what the
// controller that started it decides.
class MeasuredSummaryControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_MeasuredSummary = 1;

    explicit MeasuredSummaryControllerC(SetsModelC* poSetsModel);

    void Setup() override;
    void OnF1Pressed() override;

private:
    MeasuredSummaryTableDialogC* m_pMeasuredSummaryDlg = nullptr;
};
} // namespace SOA

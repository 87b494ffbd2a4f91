#pragma once
#include "SOA_ChoiceControllerC.h"

namespace SOA
{
class CalculationSelectionDialogC;

// The choice after a complete series: more sets (ends with 100), the results or the
// points (computed first and run as children), or the end of the application. After the
// results it offers the points, after the points the end.
class CalculationSelectionControllerC : public ChoiceControllerC
{
public:
    static constexpr long CTL_ManageResults = 40;
    static constexpr long CTL_ComputePoints = 41;
    static constexpr long EC_MeasureMoreSets = 100;

    explicit CalculationSelectionControllerC(SetsModelC* poSetsModel);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;
    virtual void UpdateSetCount();

private:
    void Calculate();
    void RunChild(long lId, GUI::ControllerC* poChild);

    CalculationSelectionDialogC* m_pCalcSelectDlg;
};
} // namespace SOA

#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace CVN
{
class AngularLimitsDynListCtrl;
class AngularLimitsModelC;
class AngularLimitisCtrlC;

// The table of the task's sectors. F4 deletes the current sector after asking, F5 switches
// it on or off, SHIFT F5 starts again from the default sector; F3, F4 and F5 are offered
// while the table has rows.
class AngularLimitsTableDlgC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long CONTEXT_Number = 529;

    explicit AngularLimitsTableDlgC(AngularLimitsModelC* poModel);

    void SetController(AngularLimitisCtrlC* poController) { m_poController = poController; }
    AngularLimitsDynListCtrl* GetDynListCtrl() const { return m_poList; }
    void UpdateFunctionKeys();

    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF5Pressed() override;

private:
    AngularLimitsModelC* Model() const;

    AngularLimitsDynListCtrl* m_poList = nullptr;
    AngularLimitisCtrlC* m_poController = nullptr;
};
} // namespace CVN

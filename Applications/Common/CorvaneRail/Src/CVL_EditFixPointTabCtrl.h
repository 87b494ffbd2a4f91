#pragma once
#include "GUI/TabbedControllerC.h"

namespace CVL
{
class EditFixPointDlgC;
class SelectFixPointModelC;

// A fix point created or edited: its values on the first page, the rail job's points on
// a map on the second. F1 closes with exit code 1 once the values may be taken (the
// point-id check lets the id through); the table stores them.
class EditFixPointTabCtrlC : public GUI::TabbedControllerC
{
public:
    static constexpr long EXIT_Accepted = 1;

    EditFixPointTabCtrlC(SelectFixPointModelC* poModel, bool bCheckIfPointIdExist);
    ~EditFixPointTabCtrlC() override;

    // The first page shown, F1 to accept.
    void Setup() override;
    void OnF1Pressed() override;

    EditFixPointDlgC* GetInputDialog() const;

private:
    SelectFixPointModelC* GetFixPointModel() const;
};
} // namespace CVL

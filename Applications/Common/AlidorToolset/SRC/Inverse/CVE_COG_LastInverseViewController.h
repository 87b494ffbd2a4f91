#pragma once
#include "GUI/ControllerC.h"

namespace CVE_COG
{
class LastInverseModelC;

// One stored inverse shown whole; F1 goes back to the table.
class LastInverseViewControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_View = 0;

    explicit LastInverseViewControllerC(LastInverseModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;
};
} // namespace CVE_COG

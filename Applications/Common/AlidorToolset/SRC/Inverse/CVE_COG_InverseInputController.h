#pragma once
#include "GUI/ControllerC.h"

namespace CVE_COG
{
class InverseInputDialogC;

// The page of the inverse controller: its input dialog.
class InverseInputControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Input = 20;

    InverseInputControllerC();

    bool SetModel(GUI::ModelC* poModel) override;
    void OnActiveControllerClosed(long, long) override {}
    void StoreInput();
    // The page shows the model's values, or none after a computation that failed.
    void RefreshResults(bool bClear);
    InverseInputDialogC* GetInputDialog() const { return m_poDialog; }

private:
    InverseInputDialogC* m_poDialog;
};
} // namespace CVE_COG

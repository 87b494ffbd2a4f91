#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class CVEditorModelC;
class HzElementSelectionDialogC;

// The choice of a new element's kind and of the input method before an element editor
// opens; F1 keeps the choice, Back leaves it.
class HzElementSelectionControllerC : public GUI::ControllerC
{
public:
    enum IdE : long
    {
        DLG_Selection = 1,
    };

    explicit HzElementSelectionControllerC(CVEditorModelC* poModel);

    void OnControllerActivated() override;
    void OnF1Pressed() override;

protected:
    virtual HzElementSelectionDialogC* CreateDialog(CVEditorModelC* poModel) const;

private:
    HzElementSelectionDialogC* m_pSelectionDialog = nullptr;
};
} // namespace CVE

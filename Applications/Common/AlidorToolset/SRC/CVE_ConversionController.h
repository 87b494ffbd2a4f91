#pragma once
#include "GUI/ControllerC.h"

namespace CVE
{
class ConversionDialogC;
class CVEditorModelC;

// The design converted into a road job: F1 converts; after the conversion the surveyor
// goes back to the menu or ends the editor; a check that fails either leaves the screen
// for another try or goes to the failing part of the design.
class ConversionControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Conversion = 1;

    explicit ConversionControllerC(CVEditorModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;

private:
    CVEditorModelC* GetCVEModel() const;

    ConversionDialogC* m_pConversionDialog = nullptr;
};
} // namespace CVE

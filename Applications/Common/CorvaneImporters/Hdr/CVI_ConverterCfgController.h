#pragma once
#include "ABL/AppConfigControllerC.h"

namespace GUI
{
class ModelC;
class StandardDialogC;
} // namespace GUI

namespace CVI
{
// The settings of the chosen format: one page, by the importer type. The values stay in
// the configuration model; the main page stores them when an import starts.
class ConverterCfgControllerC : public ABL::AppConfigControllerC
{
public:
    explicit ConverterCfgControllerC(GUI::ModelC* poModel);
    ~ConverterCfgControllerC() override = default;

    void Setup() override;
    void OnF1Pressed() override;
    // The model is given to the constructor only.
    bool SetModel(GUI::ModelC* poModel) override;
    bool ReloadConfigData() override;
    bool StoreConfigData() override;
    using ABL::AppConfigControllerC::StoreConfigData;

    GUI::StandardDialogC* GetPage() const { return m_pDlg; }

private:
    GUI::StandardDialogC* m_pDlg = nullptr;
};
} // namespace CVI

#pragma once
#include "GUI/ControllerC.h"

namespace CVI
{
class ImporterModelC;
class LayersTableDialogC;

// The layers page of an import: which layers of the design go into the job. F1 goes on
// once one layer is imported; F3, where the format allows it, opens the current layer's
// stringlines.
class LayersControllerC : public GUI::ControllerC
{
public:
    static constexpr long DID_Layers = 1;
    static constexpr long CID_Stringlines = 1;

    LayersControllerC(GUI::AppBaseC* pParent, ImporterModelC* pModel, bool bAllowEdit);
    ~LayersControllerC() override;

    void Setup() override;
    void OnActiveDialogClosed(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void SetupFunctionKeys();

    LayersTableDialogC* GetTableDialog() const { return m_pTableDlg; }
    bool IsEditAllowed() const { return m_bAllowEdit; }

private:
    ImporterModelC* GetImporterModel() const;

    LayersTableDialogC* m_pTableDlg = nullptr;
    bool m_bAllowEdit;
};
} // namespace CVI

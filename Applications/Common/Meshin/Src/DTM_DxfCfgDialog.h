#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace CVI
{
class UnitLinearComboLineCtrlC;
}

namespace DTM
{
class ImporterConfigModelC;

// The DXF settings page: the linear unit the file's coordinates are in.
class DxfCfgDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long CTRL_Unit = 1;

    explicit DxfCfgDialogC(ImporterConfigModelC* poModel);
    ~DxfCfgDialogC() override = default;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    ImporterConfigModelC* GetConfigModel() const;

    CVI::UnitLinearComboLineCtrlC* m_poUnit = nullptr;
};
} // namespace DTM

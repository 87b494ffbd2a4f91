#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace CVI
{
class ImporterConfigModelC;
class UnitLinearComboLineCtrlC;

// A converter settings page with the linear unit in which a format's files are written.
class UnitCfgDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long CTRL_Unit = 1;

    UnitCfgDialogC(ImporterConfigModelC* poModel, unsigned long ulTitleToken);
    ~UnitCfgDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // Non-zero, with the line to correct, when the page may not be left.
    virtual int CheckCtrls(GUI::BaseCtrlC*& poWrong);

    UnitLinearComboLineCtrlC* GetUnitLine() const { return m_pclUnit; }

protected:
    ImporterConfigModelC* GetConfigModel() const;
    // The setting the unit line edits.
    virtual long& Unit(ImporterConfigModelC& oModel) const = 0;

private:
    unsigned long m_ulTitleToken;
    UnitLinearComboLineCtrlC* m_pclUnit = nullptr;
};
} // namespace CVI

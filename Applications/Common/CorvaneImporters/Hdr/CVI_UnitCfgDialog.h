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
    // The page's line ids stay clear of the configuration model's items: the settings
    // controller shows an item in the line of its id, and would show the importer type
    // as the unit.
    static constexpr long CTRL_Unit = 101;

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

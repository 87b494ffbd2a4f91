#pragma once
#include "CVI_ImporterConfigModel.h"
#include "CVI_UnitCfgDialog.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVI
{
// The DXF settings: the unit of the drawing and the prefix of the names the reader gives
// the lines it builds.
class DxfCfgDialogC : public UnitCfgDialogC
{
public:
    static constexpr unsigned long TOK_TITLE = 51;
    static constexpr long CTRL_LinePrefix = CTRL_Unit + 1;

    explicit DxfCfgDialogC(ImporterConfigModelC* poModel) : UnitCfgDialogC(poModel, TOK_TITLE) {}
    ~DxfCfgDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // The prefix may be empty and the unit always has a value: nothing to refuse.
    int CheckCtrls(GUI::BaseCtrlC*& poWrong) override;

    GUI::ComboLineCtrlC* GetLinePrefixLine() const { return m_pclLinePrefix; }

protected:
    long& Unit(ImporterConfigModelC& oModel) const override { return oModel.m_oDxfCfg.m_nUnit; }

private:
    GUI::ComboLineCtrlC* m_pclLinePrefix = nullptr;
};
} // namespace CVI

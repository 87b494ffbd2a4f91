/*
 * Shows one combo line for the DXF unit and moves its value between the control and the import's
 * settings model. OnDialogCreated builds the line and fills it through UpdateCtrls; StoreCtrls
 * copies the choice back to the model in memory and does not write the archives.
 */
#include "DTM_DxfCfgDialog.h"
#include "DTM_ImporterConfigModel.h"

#include "CVI_UnitLinearComboLineCtrl.h"
#include "UTL/Report.h"

namespace DTM
{
namespace
{
constexpr long TEXTS = ImporterConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_TITLE = 22;
constexpr unsigned long TOK_UNIT = 14;
constexpr unsigned short LINE_SPACE = 16;
constexpr long HELP_ID = 620;
} // namespace

DxfCfgDialogC::DxfCfgDialogC(ImporterConfigModelC* poModel)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
}

ImporterConfigModelC* DxfCfgDialogC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ImporterConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

void DxfCfgDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    SetTitle(StringC(TEXTS, TOK_TITLE));
    SetHelpId(HELP_ID);
    InsertEmptyLine(LINE_SPACE);
    m_poUnit = new CVI::UnitLinearComboLineCtrlC(TEXTS);
    m_poUnit->SetId(CTRL_Unit);
    m_poUnit->SetLabel(TEXTS, TOK_UNIT);
    AddCtrl(m_poUnit);
    UpdateCtrls();
}

void DxfCfgDialogC::UpdateCtrls()
{
    // The combo is null until OnDialogCreated has made it, so an earlier call skips the unit and
    // still refreshes the base dialog.
    if (const ImporterConfigModelC* poModel = GetConfigModel(); poModel != nullptr && m_poUnit != nullptr)
    {
        m_poUnit->SetUnit(static_cast<short>(poModel->GetDxfUnit()));
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void DxfCfgDialogC::StoreCtrls()
{
    if (ImporterConfigModelC* poModel = GetConfigModel(); poModel != nullptr && m_poUnit != nullptr)
    {
        poModel->SetDxfUnit(m_poUnit->GetUnit());
    }
}
} // namespace DTM

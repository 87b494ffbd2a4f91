/*
 * Adds a field for the line name prefix to the unit settings page. The control is made in
 * OnDialogCreated, filled from the model in UpdateCtrls and read back in StoreCtrls; the last two
 * skip it while the control or the model is null.
 */
#include "CVI_DxfCfgDialog.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"

namespace CVI
{
namespace
{
constexpr unsigned long TOK_LINE_PREFIX = 49;
} // namespace

DxfCfgDialogC::~DxfCfgDialogC()
{
    // A control that was given a parent is left to it; one that never got that far is deleted
    // here.
    if (m_pclLinePrefix != nullptr && !m_pclLinePrefix->HasParent())
    {
        delete m_pclLinePrefix;
    }
}

void DxfCfgDialogC::OnDialogCreated()
{
    UnitCfgDialogC::OnDialogCreated();
    m_pclLinePrefix = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_LinePrefix);
    m_pclLinePrefix->SetLabel(ImporterConfigModelC::APPL_TYPE, TOK_LINE_PREFIX);
    m_pclLinePrefix->GetStringInputCtrl()->SetCharsCountMax(ImporterConfigModelC::LINE_PREFIX_LENGTH);
    // An empty prefix is a valid entry, and CheckCtrls asks for this setting before it reports an
    // empty field.
    m_pclLinePrefix->GetStringInputCtrl()->SetEmptyAllowed(true);
    AddCtrl(m_pclLinePrefix);
}

void DxfCfgDialogC::UpdateCtrls()
{
    if (ImporterConfigModelC* poModel = GetConfigModel(); poModel != nullptr && m_pclLinePrefix != nullptr)
    {
        m_pclLinePrefix->GetStringInputCtrl()->SetString(poModel->m_oDxfCfg.m_strLinePrefix);
    }
    UnitCfgDialogC::UpdateCtrls();
}

void DxfCfgDialogC::StoreCtrls()
{
    UnitCfgDialogC::StoreCtrls();
    if (ImporterConfigModelC* poModel = GetConfigModel(); poModel != nullptr && m_pclLinePrefix != nullptr)
    {
        poModel->m_oDxfCfg.m_strLinePrefix = m_pclLinePrefix->GetStringInputCtrl()->GetString();
    }
}

int DxfCfgDialogC::CheckCtrls(GUI::BaseCtrlC*& poWrong)
{
    if (m_pclLinePrefix != nullptr && m_pclLinePrefix->GetStringInputCtrl()->IsEmpty() &&
        !m_pclLinePrefix->GetStringInputCtrl()->IsEmptyAllowed())
    {
        poWrong = m_pclLinePrefix;
        return 1;
    }
    return 0;
}
} // namespace CVI

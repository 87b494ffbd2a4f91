#include "CVI_UnitCfgDialog.h"
#include "CVI_ImporterConfigModel.h"
#include "CVI_UnitLinearComboLineCtrl.h"

#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = ImporterConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_UNIT = 12;
constexpr long HELP_ID = 554;
constexpr unsigned short LINE_SPACE = 16;
} // namespace

UnitCfgDialogC::UnitCfgDialogC(ImporterConfigModelC* poModel, unsigned long ulTitleToken)
    : m_ulTitleToken(ulTitleToken)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
    else if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

UnitCfgDialogC::~UnitCfgDialogC()
{
    if (m_pclUnit != nullptr && !m_pclUnit->HasParent())
    {
        delete m_pclUnit;
    }
}

ImporterConfigModelC* UnitCfgDialogC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ImporterConfigModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

void UnitCfgDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    SetTitle(StringC(TEXTS, m_ulTitleToken));
    SetHelpId(HELP_ID);
    InsertEmptyLine(LINE_SPACE);
    m_pclUnit = new UnitLinearComboLineCtrlC(TEXTS);
    m_pclUnit->SetId(CTRL_Unit);
    m_pclUnit->SetLabel(TEXTS, TOK_UNIT);
    AddCtrl(m_pclUnit);
}

void UnitCfgDialogC::UpdateCtrls()
{
    if (ImporterConfigModelC* poModel = GetConfigModel(); poModel != nullptr && m_pclUnit != nullptr)
    {
        m_pclUnit->SetUnit(static_cast<short>(Unit(*poModel)));
    }
    GUI::StandardDialogC::UpdateCtrls();
}

void UnitCfgDialogC::StoreCtrls()
{
    if (ImporterConfigModelC* poModel = GetConfigModel(); poModel != nullptr && m_pclUnit != nullptr)
    {
        Unit(*poModel) = m_pclUnit->GetUnit();
    }
}

int UnitCfgDialogC::CheckCtrls(GUI::BaseCtrlC*& poWrong)
{
    if (m_pclUnit != nullptr && m_pclUnit->IsEmpty())
    {
        poWrong = m_pclUnit;
        return 1;
    }
    return 0;
}
} // namespace CVI

#include "CVI_UnitLinearComboLineCtrl.h"
#include "CVI_UnitLinearComboBoxCtrl.h"
#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr unsigned short WIDTH = 24;
} // namespace

UnitLinearComboLineCtrlC::UnitLinearComboLineCtrlC(long lApplId) : GUI::ComboLineCtrlC(IC_ComboBox)
{
    SetWidth(WIDTH);
    auto* poBox = new UnitLinearComboBoxCtrlC(lApplId);
    if (!SetInputCtrl(poBox, IC_ComboBox))
    {
        UTL_ASSERT_TEXT("false");
        delete poBox;
    }
    UTL_VERIFY(SetCtrlState(CS_ReadWrite));
}

bool UnitLinearComboLineCtrlC::IsEmpty() const
{
    const GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    return poBox == nullptr || poBox->IsEmpty();
}

void UnitLinearComboLineCtrlC::SetUnit(const short& nId)
{
    if (GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl())
    {
        poBox->SetSelectedId(nId);
    }
}

short UnitLinearComboLineCtrlC::GetUnit() const
{
    const GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    return poBox != nullptr ? poBox->GetSelectedId() : GUI::ComboBoxDynCtrlC::NO_ENTRY;
}
} // namespace CVI

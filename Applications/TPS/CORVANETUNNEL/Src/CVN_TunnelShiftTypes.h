#pragma once
#include "CV_ObjectWizardModel.h"
#include "CV_ShiftBaseDialog.h"

namespace CVN
{
// What the tunnel's horizontal and vertical shift pages share: two shift types, linear
// first, and the lines up to the end shift, without the rule outside the range.
struct TunnelShiftTypesS
{
    static constexpr long TYPES[] = {CV::ObjectWizardModelC::SHIFT_Linear, CV::ObjectWizardModelC::SHIFT_Constant};
    static constexpr unsigned short LINE_COUNT = 6;

    static unsigned short LineAt(unsigned short unPosition)
    {
        return unPosition >= 1 && unPosition <= LINE_COUNT
                   ? static_cast<unsigned short>(unPosition + CV::ShiftBaseDialogC::LINE_Apply - 1)
                   : 0;
    }
};
} // namespace CVN

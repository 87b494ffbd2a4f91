#include "CVN_TunnelShiftHorizDialog.h"

#include "CVN_TunnelShiftTypes.h"

#include <iterator>

namespace CVN
{
namespace
{
constexpr unsigned long TOK_APPLY = 617;
} // namespace

GUI::BaseCtrlC* TunnelShiftHorizDialogC::CreateCtrl(unsigned short unLineId, bool& bIndent)
{
    return CreateShiftCtrl(unLineId, bIndent, TOK_APPLY, TunnelShiftTypesS::TYPES, std::size(TunnelShiftTypesS::TYPES));
}

unsigned short TunnelShiftHorizDialogC::GetLineId(unsigned short unPosition)
{
    return TunnelShiftTypesS::LineAt(unPosition);
}
} // namespace CVN

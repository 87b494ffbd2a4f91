/*
 * Builds the vertical shift page from the same shared types and lines as the horizontal one,
 * differing in its apply text; position 1 gives LINE_Apply.
 */
#include "CVN_TunnelShiftVertDialog.h"

#include "CVN_TunnelShiftTypes.h"

#include <iterator>

namespace CVN
{
namespace
{
constexpr unsigned long TOK_APPLY = 618;
} // namespace

GUI::BaseCtrlC* TunnelShiftVertDialogC::CreateCtrl(unsigned short unLineId, bool& bIndent)
{
    return CreateShiftCtrl(unLineId, bIndent, TOK_APPLY, TunnelShiftTypesS::TYPES, std::size(TunnelShiftTypesS::TYPES));
}

unsigned short TunnelShiftVertDialogC::GetLineId(unsigned short unPosition)
{
    return TunnelShiftTypesS::LineAt(unPosition);
}
} // namespace CVN

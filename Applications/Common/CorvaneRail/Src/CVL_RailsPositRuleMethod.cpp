#include "CVL_RailsPositRuleMethod.h"

namespace CVL
{
namespace
{
constexpr long NO_DESIGN_POINT = 2;
} // namespace

long RailsPositRuleMethodI::OnChainageChanged(bool)
{
    return NO_DESIGN_POINT;
}
} // namespace CVL

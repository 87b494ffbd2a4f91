/*
 * Looks an option up by linear search; an empty list has none.
 */
#include "TBL/PositionParamsC.h"

#include <algorithm>

namespace TBL
{
bool PositionParamsC::HasOption(int nOption) const
{
    return std::find(m_vnOptions.begin(), m_vnOptions.end(), nOption) != m_vnOptions.end();
}
} // namespace TBL

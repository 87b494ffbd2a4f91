#include "ABL/CurrentDtm.h"

namespace ABL
{
namespace
{
unsigned long s_ulCurrentDtm = 0;
}

unsigned long GetCurrentDtmObjectId()
{
    return s_ulCurrentDtm;
}

void SetCurrentDtmObjectId(unsigned long ulUniqueId)
{
    s_ulCurrentDtm = ulUniqueId;
}
} // namespace ABL

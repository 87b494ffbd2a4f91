#include "ABL/BullsEyeDrawCtrlC.h"

namespace ABL
{
void BullsEyeDrawCtrlC::OnChange(long lChangeId, long)
{
    ++m_ulChangeCount;
    m_lLastChangeId = lChangeId;
}
} // namespace ABL

/*
 * Hands the menu entry on to the map dialog's ReverseDirection; a missing dialog is asserted and
 * leaves the entry not executable.
 */
#include "DDN_OffsetLineReverseCommand.h"

#include "DDN_OffsetLineMapDlg.h"

#include "UTL/Report.h"

namespace DDN
{
void OffsetLineReverseCommandC::Execute()
{
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poDialog->ReverseDirection();
}

bool OffsetLineReverseCommandC::IsExecutable()
{
    if (m_poDialog == nullptr)
        UTL_ASSERT_TEXT("false");
    return m_poDialog != nullptr;
}
} // namespace DDN

/*
 * Passes the map's menu choice on to the dialog's Reverse; without a dialog the command reports
 * and cannot be executed.
 */
#include "REF_SelectSegmentReverseCommand.h"

#include "REF_SelectSegmentTabMapDialog.h"

#include "UTL/Report.h"

void SelectSegmentReverseCommandC::Execute()
{
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poDialog->Reverse();
}

bool SelectSegmentReverseCommandC::IsExecutable()
{
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poDialog != nullptr;
}

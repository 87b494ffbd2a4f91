/*
 * Forwards the menu command to the map dialog's ReverseLine; without a dialog it reports an
 * assertion, does nothing and counts as not executable.
 */
#include "REF_DefineLineReverseCommand.h"

#include "REF_DefineLineMapDialog.h"

#include "UTL/Report.h"

void DefineLineReverseCommandC::Execute()
{
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poDialog->ReverseLine();
}

bool DefineLineReverseCommandC::IsExecutable()
{
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poDialog != nullptr;
}

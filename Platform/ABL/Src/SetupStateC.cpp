/*
 * Keeps one process-wide setup state that other instances copy as a whole, Read from it and Write
 * into it.
 */
#include "ABL/SetupStateC.h"

#include "ABL/CommandFactoryContainerC.h"

namespace ABL
{
namespace
{
SetupStateC& Current()
{
    static SetupStateC s_oState;
    return s_oState;
}
} // namespace

void SetupStateC::Read()
{
    *this = Current();
}

void SetupStateC::Write() const
{
    Current() = *this;
}

void SetupStateC::ResetCurrent()
{
    Current() = SetupStateC();
}

bool SetupStateC::Continue(long lCommand, const StringC& strStation)
{
    // The station is stored before the command runs, so that a command reading the shared state
    // finds it.
    SetupStateC& oState = Current();
    if (lCommand == CMD_ContinueKind4)
    {
        oState.SetKind4Station(strStation);
    }
    else
    {
        oState.SetKind5Station(strStation);
    }
    return CommandFactoryContainerC::Instance()->ExecuteCommand(lCommand);
}
} // namespace ABL

/*
 * Runs one callback at most, testing each first because calling an empty std::function throws
 * std::bad_function_call.
 */
#include "GTK_Execute.h"

namespace GTK
{
void Execute(OBS::CommandC& oCommand, const CommandCallbacksS& oCallbacks, long lArg1, long lArg2, long lArg3)
{
    if (oCallbacks.fnTwo)
    {
        oCallbacks.fnTwo(oCommand, lArg1, lArg2);
    }
    else if (oCallbacks.fnThree)
    {
        oCallbacks.fnThree(oCommand, lArg1, lArg2, lArg3);
    }
}
} // namespace GTK

#pragma once
#include "OBS/SubjectC.h"

#include <functional>

namespace GTK
{
// The member callbacks a command interface runs: one taking two arguments, or, when that
// one is not set, one taking three. Each is handed the owning object, reached from the
// command interface (its second base) by the callback's own adjustment.
struct CommandCallbacksS
{
    std::function<void(OBS::CommandC& oCommand, long lArg1, long lArg2)> fnTwo;
    std::function<void(OBS::CommandC& oCommand, long lArg1, long lArg2, long lArg3)> fnThree;
};

// The body every command interface of the toolkit and of the reference-line builds
// shares: the first callback with the first two arguments, else the second with all
// three, else nothing. The GNSS build puts it into its survey controller, so the dispatch
// stays exactly this.
void Execute(OBS::CommandC& oCommand, const CommandCallbacksS& oCallbacks, long lArg1, long lArg2, long lArg3);

// A two-argument callback on a member of the object that owns the command interface; a
// member that takes one argument gets the first.
template <class T> CommandCallbacksS BindCommand(void (T::*pfnMember)(long, long))
{
    CommandCallbacksS oCallbacks;
    oCallbacks.fnTwo = [pfnMember](OBS::CommandC& oCommand, long lArg1, long lArg2) {
        if (auto* poObject = dynamic_cast<T*>(&oCommand))
        {
            (poObject->*pfnMember)(lArg1, lArg2);
        }
    };
    return oCallbacks;
}
template <class T> CommandCallbacksS BindCommand(void (T::*pfnMember)(long))
{
    CommandCallbacksS oCallbacks;
    oCallbacks.fnTwo = [pfnMember](OBS::CommandC& oCommand, long lArg1, long) {
        if (auto* poObject = dynamic_cast<T*>(&oCommand))
        {
            (poObject->*pfnMember)(lArg1);
        }
    };
    return oCallbacks;
}
} // namespace GTK

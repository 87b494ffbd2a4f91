#pragma once
#include "OBS/MemberCommandC.h"
#include "UTL/Report.h"

namespace BSS::TSK
{
// What a command hands its receiver besides the announcement: the level of the receiver's
// class tree the command was made for. A receiver whose classes add operations of their own
// raises its COMMAND_INHERITANCE_LEVEL, so that a command made for another level is refused
// instead of running an operation of the wrong class.
struct CommandParamS
{
    int iInheritanceLevel = 0;
};

// A receiver of the framework's commands: each command runs one of its operations.
class CommandC
{
public:
    static constexpr int COMMAND_INHERITANCE_LEVEL = 1;

    CommandC() = default;
    CommandC(const CommandC&) = default;
    CommandC& operator=(const CommandC&) = default;
    virtual ~CommandC() = default;
};

// A command that runs a member operation of its receiver with the announcement's two values,
// made for the receiver's level unless told another.
template <class T> class MemberCommandC : public OBS::MemberCommandC<T>
{
public:
    using MemberT = typename OBS::MemberCommandC<T>::MemberT;

    MemberCommandC(T* poReceiver, MemberT pfnMember, int nLevel = T::COMMAND_INHERITANCE_LEVEL)
        : OBS::MemberCommandC<T>(poReceiver, pfnMember), m_oParam{nLevel}
    {
    }

    void Execute(long lEventId, long lArgument) override
    {
        const CommandParamS& Param0 = m_oParam;
        constexpr int COMMAND_INHERITANCE_LEVEL = T::COMMAND_INHERITANCE_LEVEL;
        if (!UTL_VERIFY(Param0.iInheritanceLevel == COMMAND_INHERITANCE_LEVEL))
        {
            return;
        }
        OBS::MemberCommandC<T>::Execute(lEventId, lArgument);
    }

private:
    CommandParamS m_oParam;
};
} // namespace BSS::TSK

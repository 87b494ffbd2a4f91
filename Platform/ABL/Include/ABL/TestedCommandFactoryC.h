#pragma once
#include "ABL/BaseCommandFactoryI.h"
#include "ABL/CommandFactoryI.h"
#include "UTL/ExecuteTesterI.h"

#include <memory>
#include <new>

namespace ABL
{
// A new tester of the kind for the command; the caller owns it.
template <class TesterT> UTL::ExecuteTesterI* CreateCommandTester(long lCommandId)
{
    auto* poTester = new (std::nothrow) TesterT();
    if (poTester != nullptr)
    {
        poTester->SetCommandId(lCommandId);
    }
    return poTester;
}

// Asks a tester made for the question and lets it go; a menu asks with the flag 1.
inline bool AskCommandTester(UTL::ExecuteTesterI* poNewTester, short nFlag)
{
    const std::unique_ptr<UTL::ExecuteTesterI> poTester(poNewTester);
    if (poTester == nullptr)
    {
        return false;
    }
    poTester->SetFlag(nFlag);
    return poTester->IsExecutable();
}

// What the framework's controller and function command factories share: registered under
// the command's number while the library that holds the factory is loaded, asking a new
// tester of the kind whether the command can run, and making a new command object.
template <class CommandT, class TesterT> class TestedCommandFactoryC : public CommandFactoryI, public BaseCommandFactoryI
{
public:
    TestedCommandFactoryC(long lCommandId, unsigned long ulReserved, unsigned long ulMenuTok, unsigned long ulApplType,
                          int nKind)
        : CommandFactoryI(lCommandId, ulReserved, ulMenuTok, ulApplType, nKind), BaseCommandFactoryI(lCommandId, this)
    {
    }

    bool IsExecutable() override { return AskCommandTester(CreateExecuteTester(), 0); }
    bool IsExecutableForMenu() override { return AskCommandTester(CreateExecuteTester(), 1); }
    UTL::ExecuteTesterI* CreateExecuteTester() override { return CreateCommandTester<TesterT>(GetCommandId()); }
    UTL::CommandI* CreateCommand() override { return new (std::nothrow) CommandT(); }
};
} // namespace ABL

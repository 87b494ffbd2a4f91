/*
 * Turns a plain function into a command at compile time: the factory passes its function, id and
 * tester type on to the command type, so the two cannot disagree.
 */
#pragma once
#include "ABL/TestedCommandFactoryC.h"

namespace ABL
{
using CommandFunctionT = void (*)();

// The command that calls one plain function of an application.
template <CommandFunctionT FUNCTION, long ID, class TesterT> class FunctionCommandC : public UTL::CommandI
{
public:
    static constexpr int KIND = 3;

    // Does not ask the tester itself; a caller that wants the check calls IsExecutable first.
    void Execute() override { FUNCTION(); }
    // Goes through the virtual CreateExecuteTester, so an override there changes this answer too.
    bool IsExecutable() override { return AskCommandTester(CreateExecuteTester(), 0); }
    UTL::ExecuteTesterI* CreateExecuteTester() override { return CreateCommandTester<TesterT>(ID); }

    int GetKind() const { return KIND; }
};

// The factory of a function command (kind 3).
template <CommandFunctionT FUNCTION, long ID, unsigned long RESERVED, unsigned long MENU_TOK, unsigned long APPL_TYPE,
          class TesterT>
class FunctionCommandFactoryC : public TestedCommandFactoryC<FunctionCommandC<FUNCTION, ID, TesterT>, TesterT>
{
public:
    // Factories differing only in RESERVED, MENU_TOK or APPL_TYPE share one command type.
    FunctionCommandFactoryC()
        : TestedCommandFactoryC<FunctionCommandC<FUNCTION, ID, TesterT>, TesterT>(
              ID, RESERVED, MENU_TOK, APPL_TYPE, FunctionCommandC<FUNCTION, ID, TesterT>::KIND)
    {
    }
};
} // namespace ABL

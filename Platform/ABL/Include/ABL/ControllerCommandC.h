#pragma once
#include "ABL/TestedCommandFactoryC.h"
#include "GUI/SingleControllerAppC.h"

namespace ABL
{
// The command that runs one controller as an application of its own under the command's
// number; the framework owns the application, which owns the controller.
template <class ControllerT, long ID, class TesterT> class ControllerCommandC : public UTL::CommandI
{
public:
    static constexpr int KIND = 1;

    void Execute() override
    {
        auto* poApplication = new GUI::SingleControllerAppC(new ControllerT());
        poApplication->Run(ID);
    }
    bool IsExecutable() override { return AskCommandTester(CreateExecuteTester(), 0); }
    UTL::ExecuteTesterI* CreateExecuteTester() override { return CreateCommandTester<TesterT>(ID); }

    int GetKind() const { return KIND; }
    long GetCommandId() const { return ID; }
};

// The factory of a controller command. KIND is the framework's kind of the command (1).
template <class ControllerT, long ID, int KIND, unsigned long RESERVED, unsigned long MENU_TOK, unsigned long APPL_TYPE,
          class TesterT>
class ControllerCommandFactoryC : public TestedCommandFactoryC<ControllerCommandC<ControllerT, ID, TesterT>, TesterT>
{
public:
    ControllerCommandFactoryC()
        : TestedCommandFactoryC<ControllerCommandC<ControllerT, ID, TesterT>, TesterT>(ID, RESERVED, MENU_TOK,
                                                                                      APPL_TYPE, KIND)
    {
    }
};
} // namespace ABL

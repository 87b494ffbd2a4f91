#pragma once
#include "ABL/AppLoadSyncHandlerC.h"
#include "ABL/RunApplication.h"
#include "ABL/TestedCommandFactoryC.h"

#include <memory>
#include <new>

namespace ABL
{
// The command that starts an application: the application is built and handed to the
// framework, which runs it when the tester lets it and no application of the id runs yet.
template <class AppT, long APP_ID, class TesterT> class ApplicationCommandC : public UTL::CommandI, public AppLoadSyncHandlerC
{
public:
    void Execute() override { Start(); }
    // Whether the application was started.
    bool Start() const
    {
        std::unique_ptr<AppT> poApplication(new (std::nothrow) AppT());
        if (poApplication == nullptr || !CheckAppLoad(APP_ID))
        {
            return false;
        }
        return RunApplication(poApplication.release(), CreateCommandTester<TesterT>(APP_ID), APP_ID, 0, 0) != 0;
    }
    bool IsExecutable() override { return AskCommandTester(CreateExecuteTester(), 0); }
    // The caller owns the tester.
    UTL::ExecuteTesterI* CreateExecuteTester() override { return CreateCommandTester<TesterT>(APP_ID); }
};

// The factory of an application's start command, registered under the application id
// with the framework's command container while the library that holds it is loaded.
template <class AppT, long APP_ID, int KIND, unsigned long RESERVED, unsigned long MENU_TOK,
          unsigned long APPL_TYPE, class TesterT>
class ApplicationCommandFactoryC : public TestedCommandFactoryC<ApplicationCommandC<AppT, APP_ID, TesterT>, TesterT>
{
public:
    ApplicationCommandFactoryC()
        : TestedCommandFactoryC<ApplicationCommandC<AppT, APP_ID, TesterT>, TesterT>(APP_ID, RESERVED, MENU_TOK,
                                                                                    APPL_TYPE, KIND)
    {
    }
};
} // namespace ABL

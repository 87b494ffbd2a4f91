#pragma once
#include "ABL/BaseCommandFactoryI.h"
#include "ABL/CommandFactoryI.h"
#include "ABL/RunApplication.h"

#include <memory>
#include <new>

namespace ABL
{
// The command that starts an application: the application is built and handed to the
// framework, which runs it when the tester lets it.
template <class AppT, long APP_ID, class TesterT> class ApplicationCommandC
{
public:
    bool Execute() const
    {
        GUI::ApplicationC* poApplication = new (std::nothrow) AppT();
        return RunApplication(poApplication, new (std::nothrow) TesterT(), APP_ID, 0, 0) != 0;
    }
    bool IsExecutable() const { return TesterT().IsExecutable(); }
    // The caller owns the tester.
    TesterT* CreateTester() const { return new (std::nothrow) TesterT(); }
};

// The factory of an application's start command, registered under the application id
// with the framework's command container while the library that holds it is loaded.
template <class AppT, long APP_ID, int KIND, unsigned long RESERVED, unsigned long MENU_TOK,
          unsigned long APPL_TYPE, class TesterT>
class ApplicationCommandFactoryC : public CommandFactoryI, public BaseCommandFactoryI
{
public:
    ApplicationCommandFactoryC()
        : CommandFactoryI(APP_ID, RESERVED, MENU_TOK, APPL_TYPE, KIND), BaseCommandFactoryI(APP_ID, this)
    {
    }

    bool IsExecutable() override { return ApplicationCommandC<AppT, APP_ID, TesterT>().IsExecutable(); }
    void Execute() override { ApplicationCommandC<AppT, APP_ID, TesterT>().Execute(); }
};
} // namespace ABL

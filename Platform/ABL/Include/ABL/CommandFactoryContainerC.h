#pragma once
#include <map>

namespace ABL
{
class CommandFactoryI;

// The framework's commands by number. The container is made on first use, so that the
// libraries' static factories find it while they register. It does not own the
// factories: each belongs to the library that registered it and is removed before that
// library goes.
class CommandFactoryContainerC
{
public:
    static CommandFactoryContainerC* Instance();
    // Whether the container is there; a factory asks before removing itself, since the
    // framework may have let the container go first.
    static bool Exists();
    // The framework's shut-down: the container goes (the factories stay with their
    // libraries).
    static void Destroy();

    // False for null or a number that is taken; a taken number is reported.
    bool Register(long lCommandId, CommandFactoryI* poFactory);
    void Unregister(long lCommandId);
    // Null for a number without a command.
    CommandFactoryI* GetFactory(long lCommandId) const;
    // Runs the command when there is one and it can run now, and announces its number on
    // the framework application's command subject; false otherwise.
    bool ExecuteCommand(long lCommandId);

private:
    CommandFactoryContainerC() = default;

    std::map<long, CommandFactoryI*> m_mapFactories;
};
} // namespace ABL

#pragma once
#include <map>

namespace ABL
{
class CommandFactoryI;

// The framework's commands by number. The container does not own the factories: each
// belongs to the library that registered it and is removed before that library goes.
class CommandFactoryContainerC
{
public:
    static CommandFactoryContainerC* Instance();

    // False for null or a number that is taken.
    bool Register(long lCommandId, CommandFactoryI* poFactory);
    void Unregister(long lCommandId);
    // Null for a number without a command.
    CommandFactoryI* GetFactory(long lCommandId) const;
    // Runs the command when there is one and it can run now; false otherwise.
    bool ExecuteCommand(long lCommandId);

private:
    CommandFactoryContainerC() = default;

    std::map<long, CommandFactoryI*> m_mapFactories;
};
} // namespace ABL

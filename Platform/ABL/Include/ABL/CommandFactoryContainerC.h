#pragma once
#include <map>
#include <vector>

namespace ABL
{
class CommandFactoryI;

// The framework's commands by number. The container is made on first use, so that the
// libraries' static factories find it while they register. It does not own the
// factories: each belongs to the library that registered it and is removed before that
// library goes.
//
// Libraries built from the same sources (the road application's sensor builds) number
// their commands alike; loaded side by side, each keeps its own factory under a number,
// and a library asks for its own one by naming itself (any address inside it). Within one
// library a number is taken once.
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

    // False for null or a number that the factory's library has taken already; a taken
    // number is reported.
    bool Register(long lCommandId, CommandFactoryI* poFactory);
    // Removes the factory that a number finds.
    void Unregister(long lCommandId);
    // Removes that factory of the number, leaving another library's one.
    void Unregister(long lCommandId, const CommandFactoryI* poFactory);
    // Null for a number without a command; of several libraries' factories the one
    // registered first.
    CommandFactoryI* GetFactory(long lCommandId) const;
    // The factory of the number that lives in the library holding the address; without
    // one there, what the number finds.
    CommandFactoryI* GetFactory(long lCommandId, const void* pvInLibrary) const;
    // Runs the command when there is one and it can run now, and announces its number on
    // the framework application's command subject; false otherwise.
    bool ExecuteCommand(long lCommandId);
    // A platform application by its application type: started when one of that type is
    // installed (the host has none), and recorded; false when none could start.
    struct ApplTypeS
    {
        long lApplType;
    };
    bool ExecuteCommand(ApplTypeS oApplType);
    // The application types asked for, in their order.
    const std::vector<long>& GetExecutedApplTypes() const { return m_vlExecutedApplTypes; }

private:
    CommandFactoryContainerC() = default;

    // Per number the factories in the order of their registration.
    std::map<long, std::vector<CommandFactoryI*>> m_mapFactories;
    std::vector<long> m_vlExecutedApplTypes;
};
} // namespace ABL

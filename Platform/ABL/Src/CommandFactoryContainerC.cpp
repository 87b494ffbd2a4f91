/*
 * Keeps one process-wide registry that maps a command id to the factories registered for it, and
 * runs commands through it. A BaseCommandFactoryI enters its factory when constructed and takes it
 * out when destroyed, so the registry follows the lifetime of those objects. Several factories may
 * share an id as long as they lie in different loaded objects; the first registered is the
 * default. The container is made on first use and deleted by a static object at the end, so late
 * callers must ask Exists before Instance, which would otherwise make a new one.
 */
#include "ABL/CommandFactoryContainerC.h"

#include "ABL/BaseCommandFactoryI.h"
#include "ABL/CommandFactoryI.h"
#include "GUI/AppManagerC.h"
#include "UTL/Report.h"

#include <dlfcn.h>

#include <algorithm>

namespace ABL
{
namespace
{
// Returns the pointer by reference so that Instance and Destroy can change it. Being a local
// static, it is ready even when static objects elsewhere register during start-up.
CommandFactoryContainerC*& InstancePointer()
{
    static CommandFactoryContainerC* s_poContainer = nullptr;
    return s_poContainer;
}

// Lets the container go when the framework ends; factories that outlive it find it gone.
struct ContainerShutdownS
{
    ~ContainerShutdownS() { CommandFactoryContainerC::Destroy(); }
} s_oShutdown;

// The loaded object (program or library) that holds an address; null when none does.
const void* LibraryOf(const void* pvAddress)
{
    // dladdr returns 0 on failure. The load base is the same for every address within one object,
    // which makes it usable as the object's identity.
    Dl_info oInfo{};
    return dladdr(pvAddress, &oInfo) != 0 ? oInfo.dli_fbase : nullptr;
}
} // namespace

CommandFactoryContainerC* CommandFactoryContainerC::Instance()
{
    CommandFactoryContainerC*& poContainer = InstancePointer();
    if (poContainer == nullptr)
    {
        poContainer = new CommandFactoryContainerC();
    }
    return poContainer;
}

bool CommandFactoryContainerC::Exists()
{
    return InstancePointer() != nullptr;
}

void CommandFactoryContainerC::Destroy()
{
    delete InstancePointer();
    // Cleared so that Exists answers false from here on.
    InstancePointer() = nullptr;
}

bool CommandFactoryContainerC::Register(long lCommandId, CommandFactoryI* poFactory)
{
    if (poFactory == nullptr)
    {
        return false;
    }
    // The lookup creates an empty list for a new id. The check below cannot match in an empty
    // list, so the factory is then added and no empty list stays behind.
    std::vector<CommandFactoryI*>& vecFactories = m_mapFactories[lCommandId];
    // An address in no loaded object, such as one on the heap, gives null, and two nulls compare
    // as the same library.
    const void* pvLibrary = LibraryOf(poFactory);
    if (std::any_of(vecFactories.begin(), vecFactories.end(),
                    [pvLibrary](const CommandFactoryI* poTaken) { return LibraryOf(poTaken) == pvLibrary; }))
    {
        UTL_ASSERT_TEXT("a second command factory for a taken command id");
        return false;
    }
    vecFactories.push_back(poFactory);
    return true;
}

// Removes just the default factory of the id; if others are registered, the next one becomes the
// default.
void CommandFactoryContainerC::Unregister(long lCommandId)
{
    if (CommandFactoryI* poFactory = GetFactory(lCommandId))
    {
        Unregister(lCommandId, poFactory);
    }
}

void CommandFactoryContainerC::Unregister(long lCommandId, const CommandFactoryI* poFactory)
{
    const auto it = m_mapFactories.find(lCommandId);
    if (it == m_mapFactories.end())
    {
        return;
    }
    std::erase(it->second, poFactory);
    // GetFactory calls front() on each list it finds, so a list must go as soon as it is empty.
    if (it->second.empty())
    {
        m_mapFactories.erase(it);
    }
}

CommandFactoryI* CommandFactoryContainerC::GetFactory(long lCommandId) const
{
    const auto it = m_mapFactories.find(lCommandId);
    return it == m_mapFactories.end() ? nullptr : it->second.front();
}

// Prefers the factory that lies in the same loaded object as the given address. If the program and
// then library B register id 5, an address in B gets B's factory and an address in a library
// without one gets the program's.
CommandFactoryI* CommandFactoryContainerC::GetFactory(long lCommandId, const void* pvInLibrary) const
{
    const auto it = m_mapFactories.find(lCommandId);
    if (it == m_mapFactories.end())
    {
        return nullptr;
    }
    const void* pvLibrary = LibraryOf(pvInLibrary);
    const auto itOwn = std::find_if(it->second.begin(), it->second.end(),
                                    [pvLibrary](const CommandFactoryI* poFactory) { return LibraryOf(poFactory) == pvLibrary; });
    return itOwn == it->second.end() ? it->second.front() : *itOwn;
}

bool CommandFactoryContainerC::ExecuteCommand(long lCommandId)
{
    CommandFactoryI* poFactory = GetFactory(lCommandId);
    if (poFactory == nullptr || !poFactory->IsExecutable())
    {
        return false;
    }
    poFactory->Execute();
    // Observers are told after the command has run. Execute returns nothing, so neither they nor
    // the caller learn the command's own outcome here.
    GUI::AppManagerC::Instance().GetCommandSubject().Notify(lCommandId, 0);
    return true;
}

bool CommandFactoryContainerC::ExecuteCommand(ApplTypeS oApplType)
{
    // The platform's own applications (the station set-up, the instrument's settings) are
    // not installed in the host: the request is recorded and refused.
    m_vlExecutedApplTypes.push_back(oApplType.lApplType);
    UTL_LOG(UTL::LOG_Info, "application of type %ld asked for: none installed\n", oApplType.lApplType);
    return false;
}

BaseCommandFactoryI::BaseCommandFactoryI(long lCommandId, CommandFactoryI* poFactory)
    : m_lCommandId(lCommandId), m_poFactory(poFactory)
{
    CommandFactoryContainerC::Instance()->Register(lCommandId, poFactory);
}

BaseCommandFactoryI::~BaseCommandFactoryI()
{
    // The container may already be deleted at shutdown, and Instance would then build a new one
    // just to remove nothing from it.
    if (CommandFactoryContainerC::Exists())
    {
        CommandFactoryContainerC::Instance()->Unregister(m_lCommandId, m_poFactory);
    }
}
} // namespace ABL

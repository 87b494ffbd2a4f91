#include "ABL/CommandFactoryContainerC.h"

#include "ABL/BaseCommandFactoryI.h"
#include "ABL/CommandFactoryI.h"
#include "GUI/AppManagerC.h"
#include "UTL/Report.h"

namespace ABL
{
namespace
{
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
    InstancePointer() = nullptr;
}

bool CommandFactoryContainerC::Register(long lCommandId, CommandFactoryI* poFactory)
{
    if (poFactory == nullptr)
    {
        return false;
    }
    if (!m_mapFactories.emplace(lCommandId, poFactory).second)
    {
        UTL_ASSERT_TEXT("a second command factory for a taken command id");
        return false;
    }
    return true;
}

void CommandFactoryContainerC::Unregister(long lCommandId)
{
    m_mapFactories.erase(lCommandId);
}

CommandFactoryI* CommandFactoryContainerC::GetFactory(long lCommandId) const
{
    const auto it = m_mapFactories.find(lCommandId);
    return it == m_mapFactories.end() ? nullptr : it->second;
}

bool CommandFactoryContainerC::ExecuteCommand(long lCommandId)
{
    CommandFactoryI* poFactory = GetFactory(lCommandId);
    if (poFactory == nullptr || !poFactory->IsExecutable())
    {
        return false;
    }
    poFactory->Execute();
    GUI::AppManagerC::Instance().GetCommandSubject().Notify(lCommandId, 0);
    return true;
}

BaseCommandFactoryI::BaseCommandFactoryI(long lCommandId, CommandFactoryI* poFactory)
    : m_lCommandId(lCommandId), m_poFactory(poFactory)
{
    CommandFactoryContainerC::Instance()->Register(lCommandId, poFactory);
}

BaseCommandFactoryI::~BaseCommandFactoryI()
{
    if (CommandFactoryContainerC::Exists() &&
        CommandFactoryContainerC::Instance()->GetFactory(m_lCommandId) == m_poFactory)
    {
        CommandFactoryContainerC::Instance()->Unregister(m_lCommandId);
    }
}
} // namespace ABL

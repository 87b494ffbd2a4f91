#include "ABL/CommandFactoryContainerC.h"

#include "ABL/CommandFactoryI.h"

namespace ABL
{
CommandFactoryContainerC* CommandFactoryContainerC::Instance()
{
    static CommandFactoryContainerC s_oContainer;
    return &s_oContainer;
}

bool CommandFactoryContainerC::Register(long lCommandId, CommandFactoryI* poFactory)
{
    return poFactory != nullptr && m_mapFactories.emplace(lCommandId, poFactory).second;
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
    return true;
}
} // namespace ABL

/*
 * Keeps commands under (group, key) pairs, each with an on/off flag, and runs one only when it is
 * bound, switched on and itself executable.
 */
#include "GUI/MapCommandTableC.h"

namespace GUI
{
bool MapCommandTableC::BindCommand(long lGroup, long lKey, UTL::CommandI* poCommand)
{
    if (poCommand == nullptr)
        return false;
    EntryS& oEntry = m_mapEntries[{lGroup, lKey}];
    // The table takes ownership; binding the same pair again releases the command held before and
    // switches the entry back on.
    oEntry.poCommand.reset(poCommand);
    oEntry.bEnabled = true;
    return true;
}

bool MapCommandTableC::UnbindCommand(long lGroup, long lKey)
{
    return m_mapEntries.erase({lGroup, lKey}) > 0;
}

bool MapCommandTableC::EnableCommand(long lGroup, long lKey, bool bEnable)
{
    auto it = m_mapEntries.find({lGroup, lKey});
    if (it == m_mapEntries.end())
        return false;
    it->second.bEnabled = bEnable;
    return true;
}

bool MapCommandTableC::IsBound(long lGroup, long lKey) const
{
    return m_mapEntries.count({lGroup, lKey}) > 0;
}

bool MapCommandTableC::IsEnabled(long lGroup, long lKey) const
{
    auto it = m_mapEntries.find({lGroup, lKey});
    return it != m_mapEntries.end() && it->second.bEnabled;
}

bool MapCommandTableC::Execute(long lGroup, long lKey)
{
    auto it = m_mapEntries.find({lGroup, lKey});
    if (it == m_mapEntries.end() || !it->second.bEnabled || !it->second.poCommand->IsExecutable())
        return false;
    it->second.poCommand->Execute();
    return true;
}

long MapCommandTableC::FindGroup(long lKey) const
{
    // A key may be bound in several groups: the first one met in the map's order answers, enabled
    // or not.
    for (const auto& oEntry : m_mapEntries)
        if (oEntry.first.second == lKey)
            return oEntry.first.first;
    return -1;
}
} // namespace GUI

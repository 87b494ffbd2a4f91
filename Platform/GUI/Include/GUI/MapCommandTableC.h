#pragma once
#include "UTL/ExecuteTesterI.h"

#include <map>
#include <memory>
#include <utility>

namespace GUI
{
// The keys of a map by group and key: each runs a command while it is enabled. The table
// owns the commands bound to it.
class MapCommandTableC
{
public:
    // Binds a command (taken over) to the key, replacing and deleting an earlier one; the
    // key starts enabled.
    bool BindCommand(long lGroup, long lKey, UTL::CommandI* poCommand);
    bool UnbindCommand(long lGroup, long lKey);
    // False when no command is bound to the key.
    bool EnableCommand(long lGroup, long lKey, bool bEnable);
    bool IsBound(long lGroup, long lKey) const;
    bool IsEnabled(long lGroup, long lKey) const;
    // Runs the command of the key; false when it is missing, disabled or cannot run now.
    bool Execute(long lGroup, long lKey);
    // The group of the first bound key with that number; -1 when none.
    long FindGroup(long lKey) const;

private:
    struct EntryS
    {
        std::unique_ptr<UTL::CommandI> poCommand;
        bool bEnabled = true;
    };
    std::map<std::pair<long, long>, EntryS> m_mapEntries;
};
} // namespace GUI

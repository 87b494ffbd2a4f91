#pragma once
#include "ABL/SelectionInfoI.h"
#include "UTL/ExecuteTesterI.h"

#include <boost/shared_ptr.hpp>

namespace ABL
{
// The framework's map commands by number.
enum MapCommandE : long
{
    CMD_CREATE_POINT_HERE = 1003,
    CMD_TURN_TO_HERE = 1004,
    CMD_TURN_TO_POINT = 1006,
    CMD_EDIT_POINT = 1013,
    CMD_DELETE_POINT = 1014,
    CMD_CLEAR_SELECTED_OBJECTS = 1016,
};

// Makes the framework's map commands, each working on the selection of a map, for the
// pages that put them into a map's context menu.
class MapCommandFactoryContainerC
{
public:
    static MapCommandFactoryContainerC* Instance();

    // Null for a number the framework has no map command for, or without a selection.
    boost::shared_ptr<UTL::CommandI> CreateCommandObject(long lCommandId,
                                                         const boost::shared_ptr<SelectionInfoI>& spSelectionInfo) const;

private:
    MapCommandFactoryContainerC() = default;
};
} // namespace ABL

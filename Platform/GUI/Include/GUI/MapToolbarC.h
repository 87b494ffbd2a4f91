#pragma once
#include "UTL/ExecuteTesterI.h"

#include <boost/shared_ptr.hpp>
#include <vector>

namespace GUI
{
// The toolbar of a map page: commands at positions, each with a bitmap.
class MapToolbarC
{
public:
    struct ToolS
    {
        boost::shared_ptr<UTL::CommandI> spCommand;
        long lPosition;
        unsigned long ulBitmap;
    };
    // False (nothing added) for a null command or a taken position.
    bool AddTool(const boost::shared_ptr<UTL::CommandI>& spCommand, long lPosition, unsigned long ulBitmap);
    size_t GetToolCount() const { return m_vecTools.size(); }
    // Null past the end.
    const ToolS* GetTool(size_t nIndex) const;
    // Runs the tool as a tap on its button does; false past the end or while it cannot run.
    bool RunTool(size_t nIndex);
    void RemoveAll() { m_vecTools.clear(); }

private:
    std::vector<ToolS> m_vecTools;
};
} // namespace GUI

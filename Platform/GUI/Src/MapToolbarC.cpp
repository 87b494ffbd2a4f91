/*
 * Keeps the tools in the order they were added and runs them by that index; lPosition only has to
 * be unique and does not sort them.
 */
#include "GUI/MapToolbarC.h"

#include <algorithm>

namespace GUI
{
bool MapToolbarC::AddTool(const boost::shared_ptr<UTL::CommandI>& spCommand, long lPosition, unsigned long ulBitmap)
{
    // A null command is refused here, as RunTool calls the command without checking it.
    if (!spCommand ||
        std::any_of(m_vecTools.begin(), m_vecTools.end(), [lPosition](const ToolS& o) { return o.lPosition == lPosition; }))
    {
        return false;
    }
    m_vecTools.push_back({spCommand, lPosition, ulBitmap});
    return true;
}

const MapToolbarC::ToolS* MapToolbarC::GetTool(size_t nIndex) const
{
    return nIndex < m_vecTools.size() ? &m_vecTools[nIndex] : nullptr;
}

bool MapToolbarC::RunTool(size_t nIndex)
{
    if (nIndex >= m_vecTools.size() || !m_vecTools[nIndex].spCommand->IsExecutable())
    {
        return false;
    }
    // The tool may change the toolbar it is on.
    const boost::shared_ptr<UTL::CommandI> spCommand = m_vecTools[nIndex].spCommand;
    spCommand->Execute();
    return true;
}
} // namespace GUI

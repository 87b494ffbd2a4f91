#pragma once
#include "ABL/SelectionInfoI.h"
#include "UTL/ExecuteTesterI.h"

#include <boost/shared_ptr.hpp>

namespace ABL
{
// The map's context command that empties the selection of every layer of its map and
// announces it as a tap in a plot does, (0, 0).
class ClearSelectedObjectsCommandC : public UTL::CommandI
{
public:
    explicit ClearSelectedObjectsCommandC(const boost::shared_ptr<SelectionInfoI>& spSelection)
        : m_spSelection(spSelection)
    {
    }

    void Execute() override;
    bool IsExecutable() override { return m_spSelection && m_spSelection->GetMapDialog() != nullptr; }

private:
    boost::shared_ptr<SelectionInfoI> m_spSelection;
};
} // namespace ABL

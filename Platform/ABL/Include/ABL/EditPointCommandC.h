#pragma once
#include "ABL/SelectionInfoI.h"
#include "UTL/ExecuteTesterI.h"

#include <boost/shared_ptr.hpp>

namespace ABL
{
// Opens the framework's point edit over the screen shown for the point selected on a point
// layer of the map; the map shows the point as edited when the screen comes back. It runs
// only while a point of a job it may write to is selected.
class EditPointCommandC : public UTL::CommandI
{
public:
    // The id of the edit under the controller of the screen shown.
    static constexpr long CTL_EditPoint = 1013;

    explicit EditPointCommandC(const boost::shared_ptr<SelectionInfoI>& spSelectionInfo);

    void Execute() override;
    bool IsExecutable() override;

private:
    boost::shared_ptr<SelectionInfoI> m_spSelectionInfo;
};
} // namespace ABL

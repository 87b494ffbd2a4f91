#pragma once
#include "ABL/SelectionInfoI.h"
#include "UTL/ExecuteTesterI.h"

#include <boost/shared_ptr.hpp>

namespace ABL
{
// Deletes the point selected on a point layer of the map from its job, once the surveyor
// confirmed it; the map then shows the job without it. It runs only while a point of a
// job it may write to is selected.
class DeletePointCommandC : public UTL::CommandI
{
public:
    // The question before the point goes: its id in the text, NO on F1, YES on F6.
    static constexpr long MSG_DeletePoint = 10091;

    explicit DeletePointCommandC(const boost::shared_ptr<SelectionInfoI>& spSelectionInfo);

    void Execute() override;
    bool IsExecutable() override;

private:
    boost::shared_ptr<SelectionInfoI> m_spSelectionInfo;
};
} // namespace ABL

#pragma once
#include "ABL/SelectionInfoI.h"
#include "Common/StringC.h"
#include "UTL/ExecuteTesterI.h"

#include <boost/shared_ptr.hpp>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// Stores a point of the map's job at the place tapped last in plan, without a height,
// under the next id after the job's newest point; the information line names it. It
// runs only while the map has a tapped place and a job it may write to.
class CreatePointHereCommandC : public UTL::CommandI
{
public:
    explicit CreatePointHereCommandC(const boost::shared_ptr<SelectionInfoI>& spSelectionInfo);

    void Execute() override;
    bool IsExecutable() override;

    // The id the point would get: the one after the job's newest point that the job does
    // not hold, "1" in an empty job.
    static StringC NextPointId(const ODM::DbDatabaseC& oJob);

private:
    ODM::DbDatabaseC* GetJob() const;

    boost::shared_ptr<SelectionInfoI> m_spSelectionInfo;
};
} // namespace ABL

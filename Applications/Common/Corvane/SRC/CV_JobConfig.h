#pragma once

namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
// The job configuration of a road-type application's own job (the road job).
class JobConfigI
{
public:
    virtual ~JobConfigI() = default;
    // Null while the job is closed.
    virtual ODM::DbDatabaseC* GetDatabase() = 0;
    // True when the user chose to work without such a job.
    virtual bool IsNoJob() const = 0;
};
} // namespace CV

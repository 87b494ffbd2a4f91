#pragma once
#include <memory>
#include <string>
#include "ODM/JobInfoC.h"

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;

// A job being built: it lives under a temporary name of the device folder, which job
// lists never show, until Publish moves it into place under its own name. A job is thus
// only ever seen whole; a build that is abandoned, or whose process dies, leaves no job.
// Temporaries of dead builds are removed by the next build on the device.
class DbNewJobC
{
public:
    // Creates the empty job (header of the info) under a temporary name and opens it
    // read-write. Throws DBE_JobExists when the name is taken already.
    DbNewJobC(DbConnectionC& oConnection, const JobInfoC& oInfo);
    // Removes the temporary unless the job was published.
    ~DbNewJobC();
    DbNewJobC(const DbNewJobC&) = delete;
    DbNewJobC& operator=(const DbNewJobC&) = delete;

    // The job being built; its name is the final one.
    DbDatabaseC& GetDatabase() { return *m_poDatabase; }

    // Closes the database, folds its log into the job file and moves the file into place.
    // Throws DBE_JobExists, and leaves the other job alone, when another writer took the
    // name meanwhile; the build is then abandoned.
    JobInfoC Publish();

    // The prefix of temporary job files ("<prefix><random>", with the engine's "-wal",
    // "-shm" and "-journal" files beside it).
    static const char* const TEMPORARY_PREFIX;

private:
    void Abandon();

    DbConnectionC& m_oConnection;
    JobInfoC m_oInfo;
    std::string m_strTemporary;
    int m_nLock = -1;
    std::unique_ptr<DbDatabaseC> m_poDatabase;
};
} // namespace ODM

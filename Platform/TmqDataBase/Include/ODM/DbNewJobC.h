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
    // How Publish treats a job that has the name already.
    enum ModeE
    {
        // Refused: the name must be free.
        MODE_Create,
        // The old job is replaced by the new one only once the new one is whole, so that a
        // build that fails keeps it.
        MODE_Replace
    };

    // Creates the empty job (header of the info) under a temporary name and opens it
    // read-write. Throws DBE_JobExists when the name is taken already and the mode is
    // MODE_Create.
    DbNewJobC(DbConnectionC& oConnection, const JobInfoC& oInfo, ModeE eMode = MODE_Create);
    // Removes the temporary unless the job was published.
    ~DbNewJobC();
    DbNewJobC(const DbNewJobC&) = delete;
    DbNewJobC& operator=(const DbNewJobC&) = delete;

    // The job being built; its name is the final one.
    DbDatabaseC& GetDatabase() { return *m_poDatabase; }

    // Closes the database, folds its log into the job file and moves the file into place.
    // Throws DBE_JobExists, and leaves the other job alone, when another writer took the
    // name meanwhile; the build is then abandoned. A replacing build deletes the job of the
    // name as it moves the new one in; while that job is open here or written elsewhere
    // it throws and both jobs are kept (the new one until the build is destroyed).
    JobInfoC Publish();

    // The prefix of temporary job files ("<prefix><random>", with the engine's "-wal",
    // "-shm" and "-journal" files beside it).
    static const char* const TEMPORARY_PREFIX;

private:
    void Abandon();
    // Under the device lock: the file of the name taken, to be replaced, or a throw.
    std::string TakeOverName(const std::string& strPath);

    DbConnectionC& m_oConnection;
    JobInfoC m_oInfo;
    ModeE m_eMode;
    std::string m_strTemporary;
    int m_nLock = -1;
    std::unique_ptr<DbDatabaseC> m_poDatabase;
};
} // namespace ODM

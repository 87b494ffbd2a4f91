#pragma once
#include "Common/StringC.h"

#include <string>

namespace ODM
{
class DbDatabaseC;

// The header record of an open job: its properties, read and written in the job.
class DbJobC
{
public:
    enum { MAX_JOB_NAME_SIZE = 32, MAX_CREATOR_SIZE = 32, MAX_DESCRIPTION_SIZE = 63 };
    // Sub-kinds of a job: measurement and data jobs have none, the road-type applications
    // keep their design jobs under 1 road, 2 rail and 3 tunnel (the numbers the design-job
    // lines give them), and a DTM job holds terrain models for staking and checking against.
    enum JobSubKindE : short
    {
        JSK_None = 0,
        JSK_Corvane_Road = 1,
        JSK_Corvane_Rail = 2,
        JSK_Corvane_Tunnel = 3,
        JSK_Dtm = 4
    };

    explicit DbJobC(DbDatabaseC* poDatabase) : m_poDatabase(poDatabase) {}

    StringC GetName() const;
    // Renames the job and its file (DbDatabaseC::RenameJob).
    void SetName(const StringC& strName);
    StringC GetCreator() const;
    void SetCreator(const StringC& strCreator);
    StringC GetDescription() const;
    void SetDescription(const StringC& strDescription);
    short GetSubKind() const;
    void SetSubKind(short nSubKind);
    // The job's numeric property (0 until set), a value of the application that made the
    // job (e.g. 7 for a DTM job of the surfaces application); kept in a record of the job
    // that belongs to no object.
    long GetNumericProperty() const;
    void SetNumericProperty(long lProperty);
    // A further text of the header beside creator and description (empty until set), kept
    // in the same record as the numeric property.
    StringC GetFurtherText() const;
    void SetFurtherText(const StringC& strText);
    // The coordinate system the job's coordinates are in: type CS_None (also for a job
    // that never recorded one), CS_WGS84, or any other type for a named system, whose name
    // goes with it.
    enum CoordSystemTypeE : int
    {
        CS_None = 0,
        // A system named by its definition.
        CS_Named = 1,
        CS_WGS84 = 8
    };
    int GetCoordSystemType() const;
    StringC GetCoordSystemName() const;
    // A named system's definition for the converter: an EPSG code or a PROJ string (empty
    // when the job recorded none).
    std::string GetCoordSystemDefinition() const;
    void SetCoordSystem(int nType, const StringC& strName, const std::string& strDefinition = std::string());
    // The three of them as the job's record holds them now (DbDatabaseC::GetCoordSystem
    // keeps them).
    struct CoordSystemS
    {
        int nType = CS_None;
        StringC strName;
        std::string strDefinition;
    };
    static CoordSystemS ReadCoordSystem(const DbDatabaseC& oDatabase);
    double GetCreationTime() const;
    double GetModificationTime() const;

private:
    DbDatabaseC* m_poDatabase;
};
} // namespace ODM

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include "Common/StringC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbFeatureRefC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbJobAttachmentC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbMeasurementS.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"
#include "ODM/JobInfoC.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ODM
{
class DbConnectionC;
class DbPlaceIndexC;
class DbTransactionC;
class DbStatementC;

// One open job: a SQLite file with a fixed schema in which table names and field keys
// are data, never SQL. Every operation throws DbErrorC on failure and is atomic: it
// works in the current active transaction, or in one of its own when none is active.
class DbDatabaseC
{
public:
    enum OpenModeE : short { OM_Read = 1, OM_ReadWrite = 2, OM_OpenOrCreate = 3 };

    DbDatabaseC();
    explicit DbDatabaseC(DbConnectionC* poConnection);
    ~DbDatabaseC();
    DbDatabaseC(const DbDatabaseC&) = delete;
    DbDatabaseC& operator=(const DbDatabaseC&) = delete;

    void Attach(DbConnectionC* poConnection);
    DbConnectionC* GetConnection() const { return m_poConnection; }

    // Opens the job of that name on the connection's device (OM_OpenOrCreate creates it
    // when missing). The job name is checked; DBE_JobNotFound when it is no file there.
    // A job that cannot be written (a write-protected card, a read-only folder) opens for
    // reading whatever the mode: every write then fails with DBE_ReadOnly. So does a job
    // another program writes into (IsOpenElsewhere), its writes failing with DBE_JobBusy.
    void OpenJob(const JobInfoC& oInfo, short nMode = OM_ReadWrite);
    void OpenJob(const StringC& strName, short nMode = OM_ReadWrite);
    // Rolls back this job's part of active transactions and closes the file.
    void Close();
    bool IsOpen() const { return m_poSql != nullptr; }
    bool IsReadOnly() const { return m_nMode == OM_Read; }
    // True when the job's medium cannot be written.
    bool IsWriteProtected() const { return m_bWriteProtected; }
    // True when the job was asked for writing while another program (a second host on the
    // medium) has it open so: it is open for reading only, and every write fails with
    // DBE_JobBusy ("the job ... is open on another device").
    bool IsOpenElsewhere() const { return m_bOpenElsewhere; }
    const JobInfoC& GetJobInfo() const { return m_oJobInfo; }
    const std::string& GetJobPath() const { return m_oJobInfo.GetPath(); }
    DbJobC GetJob() { return DbJobC(this); }
    // The job's coordinate system (DbJobC's), kept as LoadAllPoints keeps the points: every
    // conversion of a measured position asks for it.
    DbJobC::CoordSystemS GetCoordSystem() const;
    // Renames the open job, its header and its file (DBE_InvalidName for what is no job
    // name, DBE_JobExists when another job of the folder has the name, DBE_InvalidArgument
    // while another database has the job open). Inside a transaction the header changes
    // with it and the file follows when the outermost transaction commits, so that a
    // rollback keeps the old name; the file is renamed in one step and the job stays open.
    void RenameJob(const StringC& strName);

    // Points.
    DbObjectC StorePoint(const DbPointS& oPoint);
    // The points stored in order, many rows a statement, as an import stores thousands:
    // each statement costs its own journal and index work. A statement stores its points
    // whole or none; on a failure those of the statements before stay until the caller's
    // transaction rolls back.
    std::vector<DbObjectC> StorePoints(const std::vector<DbPointS>& vecPoints);
    void UpdatePoint(const DbObjectC& oRef, const DbPointS& oPoint);
    bool LoadPoint(const DbObjectC& oRef, DbPointS& oPoint) const;
    void SetPointFlags(const DbObjectC& oRef, unsigned long ulFlags);
    // Sets the bits of ulSet and clears those of ulClear in one write, so that bits
    // other owners keep in the word (the removed mark) are left as they are.
    void ModifyPointFlags(const DbObjectC& oRef, unsigned long ulSet, unsigned long ulClear);
    // Deletes the point with its records.
    void DeletePoint(const DbObjectC& oRef);
    // Gives the point another id; its records and everything that refers to it stay.
    void RenamePoint(const DbObjectC& oRef, const StringC& strId);
    // A new point with the point's position, code, annotation and kinds under another id,
    // made now; its measurement objects are copied with it, so that it belongs to the
    // application that measured the original. The original is left as it is.
    DbObjectC CopyPoint(const DbObjectC& oRef, const StringC& strId);
    DbObjectC FindPointByUniqueId(unsigned long ulUniqueId) const;
    // The newest point with that id that is not removed; null when none.
    DbObjectC FindPoint(const StringC& strId) const;
    // The newest point with that id, not removed, whose class c has its bit 1 << c in the
    // mask (classes 0 to 31); null when none.
    DbObjectC FindPoint(const StringC& strId, unsigned long ulClassMask) const;
    std::vector<DbObjectC> FindPoints(const DbPointFilterS& oFilter) const;
    // The points FindPoints finds, each as LoadPoint loads it, read in one statement.
    std::vector<DbPointS> LoadPoints(const DbPointFilterS& oFilter) const;
    // The same points in the same order, each one's row (DbPointRowS) handed to fnRow as the
    // job holds it, in one statement inside the caller's read: for a writer that takes every
    // point of a large job straight into a file, without a point with widened texts made of
    // each. Without bAnnotations the rows' annotations stay empty, and the engine reads a
    // column less a point.
    void ReadPointRows(const DbPointFilterS& oFilter, const std::function<void(const DbPointRowS&)>& fnRow,
                       bool bAnnotations = true) const;
    // The same points with their unique ids, positions, kinds, flags and classes only, not
    // their point ids, codes, annotations or times: for searches through many points.
    std::vector<DbPointS> LoadPointPositions(const DbPointFilterS& oFilter) const;
    // All the job's points as LoadPoints reads them, read anew only when the job changed
    // since the last call, through this database or another connection: every map screen
    // draws from them. Inside a transaction they are read each time, as it may roll back.
    std::shared_ptr<const std::vector<DbPointS>> LoadAllPoints() const;
    unsigned long GetPointCount() const;

    // Measurement objects of a point: records of MEASUREMENT_TABLE owned by the point, in
    // the order they were made.
    static constexpr const char* MEASUREMENT_TABLE = "_Measurement";
    // The record of a point's annotations 1 to 4.
    static constexpr const char* TECHNICAL_TABLE = "TechnicalPointResult";
    DbGenericResultC CreateMeasurement(const DbObjectC& oPoint, const DbMeasurementS& oMeasurement);
    // False when the record is no measurement object.
    bool LoadMeasurement(const DbGenericResultC& oRecord, DbMeasurementS& oMeasurement) const;
    std::vector<DbGenericResultC> ListMeasurements(const DbObjectC& oPoint) const;

    // Features. Inserting also stores the feature's transient record, which becomes the
    // stored record of the feature object passed in.
    DbObjectC InsertFeature(DbFeatureC& oFeature);
    // InsertFeature, answering a feature reference.
    DbFeatureRefC CreateFeature(DbFeatureC& oFeature) { return DbFeatureRefC(InsertFeature(oFeature)); }
    void UpdateFeature(const DbObjectC& oRef, const DbFeatureC& oFeature);
    bool LoadFeature(const DbObjectC& oRef, DbFeatureC& oFeature) const;
    void DeleteFeature(const DbObjectC& oRef);
    // Type -1: all features; in the order of their ids.
    std::vector<DbObjectC> FindFeatures(long lType = -1) const;
    // A feature as LoadFeature loads it, with its reference.
    struct LoadedFeatureS
    {
        DbObjectC oRef;
        DbFeatureC oFeature;
    };
    // The features FindFeatures finds, each as LoadFeature loads it, read in four statements
    // rather than a dozen a feature: for a writer of every line of a job.
    std::vector<LoadedFeatureS> LoadFeatures(long lType = -1) const;
    // What a map draws of a feature: its unique id, name, geometry kind and vertices.
    struct FeatureGeometryS
    {
        unsigned long ulUniqueId = 0;
        StringC strName;
        short nGeometryKind = DbFeatureC::GK_None;
        std::vector<DbVertexS> vecVertices;
    };
    // The geometry of all features in the order of their ids, as LoadFeature reads it, kept
    // as LoadAllPoints keeps the points: read anew only when the job changed.
    std::shared_ptr<const std::vector<FeatureGeometryS>> LoadAllFeatureGeometries() const;
    DbObjectC FindFeature(const StringC& strName, long lType = -1) const;
    // The line and area features whose geometry type t has its bit 1 << t in the mask
    // (0x10 plan lines, 0x20 lines with a profile, 0x40 areas): in the order of their ids,
    // or by the sort criterion SORT_NewestFirst (modification time, newest first).
    static constexpr int SORT_NewestFirst = 8;
    std::vector<DbObjectC> FindLines(unsigned long ulTypeMask, int nSortCriterion = 0) const;

    // Application objects.
    DbObjectC CreateApplication(const DbApplicationC& oApplication);
    bool LoadApplication(const DbObjectC& oRef, DbApplicationC& oApplication) const;
    void SetApplicationModified(const DbObjectC& oRef, double dTime);
    // Deletes the object with every record it owns.
    void DeleteApplication(const DbObjectC& oRef);
    // The objects of an application type, oldest first.
    std::vector<DbObjectC> FindApplications(long lType) const;

    // Generic records. A null owner makes a record without owner.
    DbGenericResultC CreateRecord(const DbObjectC& oOwner, const char* pszTable, const char* pszCode = "",
                                  double dTimeStamp = 0.0);
    // A new record of the owner with the record's table, code and fields, made now, and
    // linked to the record's application object.
    DbGenericResultC CopyRecord(const DbGenericResultC& oRecord, const DbObjectC& oOwner);
    // The first record of that table owned by the object; null when none.
    DbGenericResultC FindRecord(const DbObjectC& oOwner, const char* pszTable) const;
    // The ids of the objects of that kind that own a record of that table, ascending: for
    // FindRecord asked of every object at once.
    std::vector<unsigned long> FindRecordOwners(DbObjectKindE eKind, const char* pszTable) const;
    // Null when there is no record with that id.
    DbGenericResultC GetRecord(unsigned long ulId) const;
    // The records of the owner whose code is not below pszFromCode (all when null), in
    // ascending code order, then by id.
    std::vector<DbGenericResultC> ListRecords(const DbObjectC& oOwner, const char* pszFromCode = nullptr) const;
    std::vector<DbGenericResultC> ListRecords(const DbObjectC& oOwner, const char* pszTable,
                                              const char* pszFromCode) const;
    // The same records of that table with all their fields, read in one statement, as
    // transient copies (table name, code, time stamp and fields): for readers that take
    // every field of many records.
    std::vector<DbGenericResultC> ReadRecords(const DbObjectC& oOwner, const char* pszTable) const;
    // The first record of that table (as ReadRecords orders them) of every object of that
    // kind that owns one, with all its fields, read in one statement, as transient copies
    // by the owner's id: for readers that take the record of each of many objects.
    std::unordered_map<unsigned long, DbGenericResultC> ReadRecordsByOwner(DbObjectKindE eKind,
                                                                           const char* pszTable) const;
    // The records of that table of every owner of a kind, so read in one statement, by
    // owner id and then as ReadRecords orders them; vecOwnerIds receives each one's owner and
    // pvecRecordIds, where given, each one's id in the job.
    std::vector<DbGenericResultC> ReadRecordsOfOwnerKind(DbObjectKindE eOwnerKind, const char* pszTable,
                                                         std::vector<unsigned long>& vecOwnerIds,
                                                         std::vector<unsigned long>* pvecRecordIds = nullptr) const;
    // One field of a record as ReadRecordFields hands it over, its key the read's own and
    // valid only while it is handed over.
    struct FieldRowS
    {
        unsigned long ulOwnerId = 0;
        unsigned long ulRecordId = 0;
        std::string_view strKey; // empty for a record without fields
        DbVariantC oValue;
    };
    // The records ReadRecordsOfOwnerKind reads, in its order, each field handed to fnField
    // as it is read (a record without fields once, with an empty key), in one statement:
    // for a writer of many records' values, without a record object made of each.
    void ReadRecordFields(DbObjectKindE eOwnerKind, const char* pszTable,
                          const std::function<void(const FieldRowS&)>& fnField) const;
    // The records linked to the application object (DbGenericResultC::SetApplicationRef),
    // in the order they were made.
    std::vector<DbGenericResultC> ListApplicationRecords(const DbObjectC& oApplication) const;

    // Links: a record of the source object that refers to a job point, its target, made
    // at a time; the record's fields are the link's own. Listed by source in the order
    // they were made.
    DbGenericResultC CreateLink(const DbObjectC& oSource, const DbObjectC& oTarget, const char* pszTable, double dTime);
    std::vector<DbGenericResultC> ListLinks(const DbObjectC& oSource, const char* pszTable) const;
    // The links of that table to the point, whatever their source, oldest first.
    std::vector<DbGenericResultC> FindLinksTo(const DbObjectC& oTarget, const char* pszTable) const;
    // Deletes every link of that table from the source; the points stay.
    void DeleteLinks(const DbObjectC& oSource, const char* pszTable);

    // Job attachments, by name.
    DbJobAttachmentC CreateAttachment(const StringC& strName);
    DbJobAttachmentC FindAttachment(const StringC& strName) const;
    // The attachment of that name, made (of the one attachment type, 2) when the job has none.
    DbJobAttachmentC FindOrCreateAttachment(const StringC& strName, short nType = 2);
    // A copy owned by the caller whose record is a transient copy of the stored one; null
    // when the attachment is no longer in the job.
    std::unique_ptr<DbJobAttachmentC> CopyAttachment(const DbJobAttachmentC& oAttachment) const;
    // The record's fields replace those of the stored attachment's record.
    void StoreAttachmentRecord(const DbJobAttachmentC& oAttachment, const DbGenericResultC& oRecord);
    bool DeleteAttachment(const StringC& strName);
    // Deletes the attachment the reference designates and releases the reference.
    bool DeleteAttachment(DbJobAttachmentC& oAttachment);
    std::vector<StringC> ListAttachments() const;

    // Database integrity ("ok" when sound).
    std::string CheckIntegrity() const;

    // True while some database of this process has that job file open.
    static bool IsJobFileOpen(const std::string& strPath);

private:
    friend class DbConnectionC;
    friend class DbNewJobC;
    friend class DbGenericResultC;
    friend class DbJobC;
    friend class DbTransactionC;
    friend class DbStatementC;
    friend class DbOperationC;

    void OpenFile(const std::string& strPath, const JobInfoC& oInfo, short nMode, bool bCreate);
    void OpenEngine(const std::string& strPath, bool bCreate);
    // Reads the header of a job file through a read-only engine.
    void OpenHeader(const std::string& strPath, const JobInfoC& oInfo);
    void RenameHeader(const StringC& strName);
    // The file of a renamed job takes the job's new name.
    void RenameFile();
    // Another file of the job's folder has that job name, in any letter case.
    bool IsNameTaken(const StringC& strName) const;
    void RequireOpen() const;
    void RequireWritable() const;
    void RequireObject(const DbObjectC& oRef, short nKind) const;
    bool ObjectExists(short nKind, unsigned long ulId) const;
    sqlite3_stmt* Prepare(const char* pszSql) const;
    // A statement composed of fixed fragments, kept by its text: a search repeated in growing
    // boxes or from call to call is prepared once.
    sqlite3_stmt* Prepare(const std::string& strComposedSql) const;
    void Exec(const char* pszSql) const;
    // The records of a query's rows (owner id, record id, code, time stamp, then a field's
    // key, kind, unit and value, or none), a record a run of rows of one id; each one's
    // owner id, and its own id, into the lists where given.
    static std::vector<DbGenericResultC> CollectRecords(DbStatementC& oQuery, const char* pszTable,
                                                        std::vector<unsigned long>* pvecOwnerIds,
                                                        std::vector<unsigned long>* pvecRecordIds = nullptr);
    void UpgradeApplicationColumns();
    // The spatial index of the points' places, made for a job that has none yet.
    void UpgradePlaceIndex();
    void WriteFeatureAttributes(const DbObjectC& oRef, const DbFeatureC& oFeature);
    void ReadFeatureAttributes(const DbObjectC& oRef, DbFeatureC& oFeature) const;
    // A field of a feature's attribute record into the feature (an empty value as the
    // field's absence); a key of no attribute changes nothing.
    static void SetFeatureAttribute(DbFeatureC& oFeature, std::string_view strKey, const DbVariantC& oValue);
    // Exec of a fixed single statement through the statement cache.
    void ExecCached(const char* pszSql) const;
    // Joins the active transactions this database has not joined yet.
    void JoinTransactions();
    void LeaveTransaction(const DbTransactionC* poTransaction, bool bCommit);
    void FinalizeStatements();
    // The file's data version: it changes when another connection commits.
    long long ReadDataVersion() const;
    // Brings the points' places held in memory up to what the job holds now.
    void FollowPlaces() const;
    // The same, through a read of the job.
    void ReadPlaces() const;
    // A rollback undid what this connection wrote: those places are read again.
    void PlacesRolledBack() const;

    // Record access for DbGenericResultC and DbJobC.
    bool ReadField(unsigned long ulRecord, const char* pszKey, DbVariantC& oValue) const;
    void WriteField(unsigned long ulRecord, const char* pszKey, const DbVariantC& oValue);
    bool DeleteField(unsigned long ulRecord, const char* pszKey);
    std::vector<std::string> ReadFieldKeys(unsigned long ulRecord) const;
    void ReplaceFields(unsigned long ulRecord, const DbGenericResultC& oSource);
    std::string ReadRecordText(unsigned long ulRecord, int nColumn) const;
    double ReadRecordTime(unsigned long ulRecord) const;
    DbObjectC ReadRecordOwner(unsigned long ulRecord) const;
    void WriteRecordCode(unsigned long ulRecord, const char* pszCode);
    void WriteRecordTable(unsigned long ulRecord, const char* pszTable);
    void WriteRecordTime(unsigned long ulRecord, double dTime);
    // A record's application, result type and status, in columns of their own.
    struct RecordLinkS
    {
        unsigned long ulApplication = 0;
        std::string strResultType;
        short nStatusKind = 0;
        short nStatusValue = 0;
    };
    RecordLinkS ReadRecordLink(unsigned long ulRecord) const;
    void WriteRecordLink(unsigned long ulRecord, const RecordLinkS& oLink);
    void UpgradeRecordColumns();
    void RemoveRecord(unsigned long ulRecord);
    std::string ReadHeaderText(const char* pszSql) const;
    double ReadHeaderNumber(const char* pszSql) const;
    void WriteHeader(const char* pszSql, const std::string* pstrText, long long llValue);
    unsigned long InsertRecord(short nOwnerKind, unsigned long ulOwnerId, const char* pszTable, const char* pszCode,
                               double dTimeStamp);
    void InsertFields(unsigned long ulRecord, const DbGenericResultC& oSource);

    DbConnectionC* m_poConnection = nullptr;
    sqlite3* m_poSql = nullptr;
    // The connection's change count and the file's data version: together they change with
    // every write to the job, this connection's (even one rolled back) or another's.
    struct ChangeStampS
    {
        long long llChanges = -1;
        long long llDataVersion = -1;
        bool operator==(const ChangeStampS&) const = default;
    };
    // The stamp now; none (-1) inside a transaction, which may roll back what it reads.
    ChangeStampS ReadChangeStamp() const;
    // What a LoadAll function read, with the stamp it read it at; dropped when the job closes.
    template <typename T>
    struct KeptReadS
    {
        ChangeStampS oStamp;
        std::shared_ptr<const T> spRead;
    };
    // The kept read while the stamp holds, else the reader's answer, kept for the stamp.
    template <typename T, typename ReaderT>
    std::shared_ptr<const T> KeepRead(KeptReadS<T>& oKept, ReaderT fnRead) const;
    std::vector<FeatureGeometryS> ReadFeatureGeometries() const;
    mutable KeptReadS<std::vector<DbPointS>> m_oAllPoints;
    mutable KeptReadS<std::vector<FeatureGeometryS>> m_oAllFeatures;
    mutable KeptReadS<DbJobC::CoordSystemS> m_oCoordSystem;
    // The points' places for nearest searches, while the job is open.
    std::unique_ptr<DbPlaceIndexC> m_poPlaces;
    JobInfoC m_oJobInfo;
    short m_nMode = OM_ReadWrite;
    bool m_bWriteProtected = false;
    // Opened by a job list for its header alone: read-only, nothing changed in the file.
    bool m_bHeaderOnly = false;
    // Holds the job's writer lock (see DbWriterLockC).
    bool m_bWriterLock = false;
    // Opened for writing while another program wrote into it: read only.
    bool m_bOpenElsewhere = false;
    bool m_bApplicationColumns = true;
    bool m_bRecordColumns = true;
    // The points' places are in the spatial index (a job made before it lacks it while it
    // cannot be written).
    bool m_bPlaceIndex = true;
    // The job is kept in write-ahead log mode: its log header tells of others' commits.
    bool m_bWriteAheadLog = false;
    std::vector<const DbTransactionC*> m_vecJoined;
    // A rename waiting for its transaction: the name, and the number of joined
    // transactions that hold it (a rollback of one of them drops it).
    StringC m_strPendingName;
    size_t m_nPendingDepth = 0;
    bool m_bRenamePending = false;
    mutable std::unordered_map<const char*, sqlite3_stmt*> m_mapStatements;
    // Few: the fragments a filter adds give a bounded set of texts.
    mutable std::unordered_map<std::string, sqlite3_stmt*> m_mapComposed;
};
} // namespace ODM

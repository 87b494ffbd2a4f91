#pragma once
#include "ODM/DbFeatureC.h"
#include "ODM/DbFeatureRefC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;

// What a query selects beside its pattern; the framework's arguments are kept as given.
class DbFilterC
{
public:
    DbFilterC(short nKind = 0, short nOptions = 0) : m_nKind(nKind), m_nOptions(nOptions) {}
    short GetKind() const { return m_nKind; }
    short GetOptions() const { return m_nOptions; }

private:
    short m_nKind;
    short m_nOptions;
};

// The feature a query found.
class DbResultC
{
public:
    DbFeatureRefC GetFeatureRef() const { return m_oFeature; }
    void SetFeatureRef(const DbFeatureRefC& oFeature) { m_oFeature = oFeature; }

private:
    DbFeatureRefC m_oFeature;
};

// The entries a query hands out, walked in turn: a job's features, then its points.
class DbEntryIteratorC
{
public:
    // True while an entry is left to walk.
    bool Not_done() const { return m_nNext < m_vEntries.size(); }
    void Next() { ++m_nNext; }
    const DbObjectC& GetEntry() const { return m_vEntries[m_nNext]; }

private:
    friend class DbQueryC;
    std::vector<DbObjectC> m_vEntries;
    size_t m_nNext = 0;
};

// A search of a job's features by a pattern feature: its name and type code.
class DbQueryC
{
public:
    // The mode is the framework's and is kept as given.
    DbQueryC(DbDatabaseC* poDatabase, short nMode) : m_poDatabase(poDatabase), m_nMode(nMode) {}
    short GetMode() const { return m_nMode; }
    void SetResult(DbResultC* poResult, const DbFilterC* poFilter = nullptr);
    // True, and the result holds the feature, when one has the pattern's name and type;
    // the last two arguments are the framework's.
    bool FindFirst(DbResultC& oResult, const DbFeatureC& oPattern, const DbFilterC& oFilter, short nCount,
                   short nStart);
    // Every entry of the job, removed points too: what makes a job not empty. The kind is the
    // framework's and is kept as given.
    void GetEntries(DbEntryIteratorC& oEntries, short nKind) const;

private:
    DbDatabaseC* m_poDatabase;
    short m_nMode;
    DbResultC* m_poResult = nullptr;
};
} // namespace ODM

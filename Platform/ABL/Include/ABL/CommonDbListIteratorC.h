#pragma once
#include "ABL/FeatureListIteratorC.h"
#include "GUI/ListIteratorC.h"
#include "ODM/DbObjectC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's list iterator over the features of a job: the derived list says which
// features it walks (SetupWalk) and the base moves through them. A list without a walk
// set up, or without a database, is empty.
class CommonDbListIteratorC : public GUI::ListIteratorC
{
public:
    explicit CommonDbListIteratorC(ODM::DbDatabaseC* poDatabase = nullptr);
    ~CommonDbListIteratorC() override;

    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    bool IsEmpty() const override;
    unsigned short GetItemCount() const override;
    // The current feature's key: its unique id; the feature of that key.
    const StringC& GetDateTimeStr() const override;
    bool SearchDateTime(const StringC& strKey, bool bFlag) override;

protected:
    // Hands the database to the base; the walk is set up anew by the derived list.
    void SetBaseDatabase(ODM::DbDatabaseC* poDatabase);
    // Reads the job's features of the type (0: all) in the order of the sort criterion
    // (FeatureListIteratorC's), standing on the first. A database error reaches the caller.
    void SetupWalk(long lFeatureType, int nSortCriterion);
    // A walk that yields nothing.
    void SetupEmptyWalk();
    bool HasWalk() const { return m_poWalk != nullptr; }
    // Whether the walk stands on a feature.
    bool IsNotDone() const;
    // The name of the feature the walk stands on, as the walk read it; empty on none.
    const StringC& GetCurrentName() const;
    // The feature the walk stands on; null when it stands on none.
    ODM::DbObjectC GetCurrentElement() const;
    // The feature the walk stands on, by name: false, and no move, when there is none
    // such; bNearest: else the first whose name sorts after it.
    bool FindByName(const StringC& strName, bool bNearest);
    // After the current feature was deleted: the walk is read again and stands where it
    // stood, or on the new last feature.
    void ElementDeleted();

private:
    ODM::DbDatabaseC* m_poDatabase;
    std::unique_ptr<FeatureListIteratorC> m_poWalk;
    long m_lFeatureType = 0;
    int m_nSortCriterion = 0;
};
} // namespace ABL

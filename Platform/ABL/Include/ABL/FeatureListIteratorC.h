#pragma once
#include "GUI/ListIteratorC.h"
#include "ODM/DbFeatureRefC.h"
#include "ODM/DbObjectC.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's iterator over the features of a job, as the lists that offer a job's
// lines walk them: the row text is the feature's name, the row key its unique id. The
// features are read when the iterator is made, of one feature type or (type 0) all of
// them, in the order of their ids, by name (SORT_Name) or newest first
// (ODM::DbDatabaseC::SORT_NewestFirst), and it stands on the row of the start index (the
// first when there is none such).
class FeatureListIteratorC : public GUI::ListIteratorC
{
public:
    // Names in the order of their characters; features of one name in the order of ids.
    static constexpr int SORT_Name = 5;

    FeatureListIteratorC(long lFeatureType, ODM::DbDatabaseC* poDatabase, int nSortCriterion, long lStartIndex);
    ~FeatureListIteratorC() override;

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_nRow == 0; }
    // Also true for an empty list.
    bool IsAtLast() const override { return m_nRow + 1 >= m_vecRows.size(); }
    // The row of that name; bNearest: else the first whose name sorts after it.
    bool SearchName(const StringC& strText, bool bNearest) override;
    // The row of the feature whose unique id the text gives.
    bool SearchDateTime(const StringC& strText, bool bFlag) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    unsigned short GetItemCount() const override { return CountOf(m_vecRows.size()); }
    GUI::ListIteratorC* Clone() const override { return new FeatureListIteratorC(*this); }

    // The feature of the current row; a null reference for an empty list.
    void GetCurrentFeature(ODM::DbFeatureRefC& oFeature) const;
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    // The index of the current row.
    size_t GetRow() const { return m_nRow; }

private:
    FeatureListIteratorC(const FeatureListIteratorC&) = default;

    struct RowS
    {
        ODM::DbObjectC oFeature;
        StringC strName;
        StringC strKey;
        double dModified;
    };
    ODM::DbDatabaseC* m_poDatabase;
    std::vector<RowS> m_vecRows;
    size_t m_nRow = 0;
};
} // namespace ABL

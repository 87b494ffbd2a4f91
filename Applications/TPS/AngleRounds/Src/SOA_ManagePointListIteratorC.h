#pragma once
#include "ABL/CommonDbListIteratorC.h"
#include "ODM/DbObjectC.h"
#include "SOA_PointListModel.h"

#include <cstdint>
#include <vector>

namespace SOA
{
// The point groups of a job as the catalogue lists them (oldest first): the row text is
// the group's name, its key the group object's id. Every failure of the job database is
// shown and the operation answers its empty result.
class ManagePointListIteratorC : public ABL::CommonDbListIteratorC
{
public:
    // Null: the measurement job's database.
    explicit ManagePointListIteratorC(ODM::DbDatabaseC* poDatabase = nullptr);

    // Reads the groups of that database, standing on the first.
    void SetDatabase(ODM::DbDatabaseC* poDatabase);
    // Reads the groups anew, standing on the first.
    bool Requery();

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_nRow == 0; }
    bool IsAtLast() const override { return m_nRow + 1 >= m_vecLists.size(); }
    bool IsEmpty() const override { return m_vecLists.empty(); }
    unsigned short GetItemCount() const override { return CountOf(m_vecLists.size()); }
    // The first group of that name; false, and no move, when there is none.
    bool Search(const StringC& strName, bool bFlag);
    bool SearchName(const StringC& strName, bool bFlag) override { return Search(strName, bFlag); }
    // The group whose object id the key gives; false, and no move, for none or no number.
    bool SearchDateTime(const StringC& strKey, bool bFlag) override;
    // The texts live until the next call of the same getter, on any catalogue.
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    // Deletes the current group with its point memberships; the job points stay.
    bool Delete();
    bool DeleteSelected() override { return Delete(); }

    // The current group; null without one.
    void GetCurrentListRef(ODM::DbObjectC& oListRef) const;
    // When the current group was made (seconds since 1970); 0 without one.
    int64_t GetCreationTime() const;
    // The current group's name and flags; the defaults without one.
    void GetListInfo(PointListInfoC& oInfo) const;

private:
    ODM::DbObjectC Current() const;
    // Moves onto that group when it is one of the rows.
    bool StandOn(const ODM::DbObjectC& oList);

    std::vector<ODM::DbObjectC> m_vecLists;
    size_t m_nRow = 0;
};
} // namespace SOA

#pragma once
#include "GUI/ListIteratorC.h"

namespace SOA
{
class PointsListsModelC;

// The rows of a point group for the lists: the current row is the group's current point,
// which every iterator over the group and the group's own operations share; a new
// iterator stands on the first point. It holds a reference to the group.
class PointListIteratorC : public GUI::ListIteratorC
{
public:
    explicit PointListIteratorC(PointsListsModelC* pModel);
    PointListIteratorC(const PointListIteratorC& oOther);
    PointListIteratorC& operator=(const PointListIteratorC& oOther);
    ~PointListIteratorC() override;

    bool Next() override { return Advance(); }
    bool Previous() override { return GoBack(); }
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return IsAtBegin(); }
    bool IsAtLast() const override { return IsAtEnd(); }
    bool SearchName(const StringC& strKey, bool bNearest) override { return Search(strKey, bNearest); }
    bool SearchDateTime(const StringC& strKey, bool bNearest) override { return SearchUnique(strKey, bNearest); }
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override { return GetUniqueStr(); }
    unsigned short GetItemCount() const override { return GetCount(); }
    ListIteratorC* Clone() const override { return new PointListIteratorC(*this); }
    bool DeleteSelected() override { return Delete(); }
    bool IsEmpty() const override;

    bool Advance();
    bool GoBack();
    // Also true for an empty group.
    bool IsAtBegin() const;
    bool IsAtEnd() const;
    // The first point of exactly that id; with bNearest the smallest id not below the key
    // (the first point when none is), true for a group with points.
    bool Search(const StringC& strKey, bool bNearest);
    // The same by the points' unique numbers in the job; false for a key that is no number.
    bool SearchUnique(const StringC& strKey, bool bNearest);
    // The current point's unique number in the job.
    const StringC& GetUniqueStr() const;
    unsigned short GetCount() const;
    // Removes the current point: the row before it becomes current (the first when the
    // first went).
    bool Delete();

    PointsListsModelC* GetModel() const { return m_pModel; }

private:
    PointsListsModelC* m_pModel;
};
} // namespace SOA

#pragma once
#include "Common/StringC.h"
#include "SUV_PointRowData.h"
#include "SUV_RowDataListIterator.h"

namespace SUV
{
class SurVolModelC;
class SuvPointC;

// The rows of a points page: every point of the current surface in the surface's order,
// or its boundary points in boundary order. A row's key is its point's unique-id text,
// by which the current row is found again after the rows were rebuilt.
class PointListIteratorC : public RowDataListIteratorC
{
public:
    PointListIteratorC(SurVolModelC* poModel, bool bBoundaryOnly);
    ~PointListIteratorC() override;

    // The platform's searches by the row's text and key, and its deletion.
    bool SearchName(const StringC& strText, bool bNearest) override { return SearchById(strText, bNearest); }
    bool SearchDateTime(const StringC& strText, bool bNearest) override { return SearchByDbId(strText, bNearest); }
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override { return GetCurrentKey(); }
    // The rows walk forwards only.
    bool Previous() override { return Unsupported(); }
    bool DeleteSelected() override { return DeleteCurrent(); }

    virtual bool SearchById(const StringC& strText, bool bNearest) { return Search(strText, bNearest, false); }
    virtual bool SearchByDbId(const StringC& strText, bool bNearest) { return Search(strText, bNearest, true); }
    // The current point's unique-id text; empty when the surface no longer holds it.
    virtual const StringC& GetCurrentKey() const;
    virtual bool Unsupported();
    // The row goes, its point stays.
    virtual bool DeleteCurrent();

    void Reload(bool bRebuild) override;
    void Clear() override;

    virtual void AppendPoint(SuvPointC* poPoint);
    // The row of that key becomes current; bNearest takes, without it, the row of the
    // smallest key after the text, else the last row.
    virtual bool Search(const StringC& strText, bool bNearest, bool bByDbId);

    PointRowDataC* GetCurrentPointRow() const { return dynamic_cast<PointRowDataC*>(GetCurrentRowData()); }
    bool IsBoundaryOnly() const { return m_bBoundaryOnly; }

private:
    const StringC& KeyOf(size_t nRow, bool bByDbId) const;

    bool m_bBoundaryOnly;
    SurVolModelC* m_pSurVolModel;
};
} // namespace SUV

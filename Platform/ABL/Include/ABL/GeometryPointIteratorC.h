#pragma once
#include "Common/StringC.h"
#include "GMP/MultipointC.h"
#include "GMP/Point3DC.h"
#include "GUI/ListIteratorC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The entries of a multipoint whose points stand for job points: each entry's attribute
// is its job point's key, so that the entry gives the point's reference and id beside its
// geometry point and use flag. Neither the multipoint nor the job belongs to it. A row's
// texts are the point id and the key.
class GeometryPointIteratorC : public GUI::ListIteratorC
{
public:
    GeometryPointIteratorC(GMP::MultipointC* poMultipoint, ODM::DbDatabaseC* poDatabase);

    // Adds a job point as the last entry, in use, with its stored position as geometry
    // point (none when it has no plan position), and makes it current; false for a
    // reference that is no stored point of the job.
    bool InsertPoint(const ODM::DbObjectC& oPoint);
    // Removes the current entry; the one after it (else the new last) is current.
    bool Delete();
    bool GoToEntry(size_t nIndex);
    size_t GetCurrentIndex() const { return m_nCurrent; }
    // Makes the entry of the point with that key current; false, and no move, without one.
    bool FindPoint(unsigned long ulKey);
    bool GetCurrentPointRef(ODM::DbObjectC& oPoint) const;
    unsigned long GetCurrentKey() const;
    // The current job point's id; empty when the point cannot be read.
    StringC GetCurrentPointId() const;
    bool GetCurrentGeometryPoint(GMP::Point3DC& oPoint) const;
    bool UpdateCurrentGeometryPoint(const GMP::Point3DC& oPoint);
    bool IsCurrentEnabled() const;
    bool SetCurrentEnabled(bool bEnabled);

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_nCurrent == 0; }
    bool IsAtLast() const override { return m_nCurrent + 1 >= Count(); }
    bool SearchName(const StringC& strText, bool bNearest) override;
    bool SearchDateTime(const StringC& strKey, bool bFlag) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    unsigned short GetItemCount() const override;
    ListIteratorC* Clone() const override { return new GeometryPointIteratorC(*this); }
    bool DeleteSelected() override { return Delete(); }

private:
    GeometryPointIteratorC(const GeometryPointIteratorC&) = default;
    size_t Count() const { return m_poMultipoint != nullptr ? m_poMultipoint->GetPointCount() : 0; }
    bool HasCurrent() const { return m_nCurrent < Count(); }

    GMP::MultipointC* m_poMultipoint;
    ODM::DbDatabaseC* m_poDatabase;
    size_t m_nCurrent = 0;
    mutable StringC m_strText;
};
} // namespace ABL

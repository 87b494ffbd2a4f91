#pragma once
#include "ABL/CommonDbListIteratorC.h"
#include "ODM/DbFeatureRefC.h"

#include <memory>

namespace ABL
{
class ListItertorAbortTesterC;
}
namespace ODM
{
class DbFeatureC;
}

namespace STO
{
// The reference lines (feature type 4) or the reference arcs (type 5) of a job, by name:
// the list behind the reference table and the reference combo box. Every failure of the
// job database is shown as its error box and the operation answers its neutral result.
class ManageReferenceListIteratorC : public ABL::CommonDbListIteratorC
{
public:
    static constexpr long FT_ReferenceLine = 4;
    static constexpr long FT_ReferenceArc = 5;

    // Without a database the list stays empty (and the assertion says so).
    ManageReferenceListIteratorC(bool bArcs, ODM::DbDatabaseC* poDatabase);
    ~ManageReferenceListIteratorC() override;

    bool IsArcs() const { return m_bArcs; }
    // bPartial: else the first reference whose name comes after it. False, and no move,
    // when none is found.
    bool Search(const StringC& strName, bool bPartial);
    bool SearchName(const StringC& strText, bool bNearest) override { return Search(strText, bNearest); }
    // The current reference's name, in one text that every list of references shares:
    // the next call, on any of them, overwrites it.
    const StringC& GetElementStr() const override;
    unsigned short GetItemCount() const override;
    bool IsValid() const { return true; }
    // Deletes the current reference, with its record, from the job.
    bool Delete();
    bool DeleteSelected() override { return Delete(); }
    bool SetupIterator();
    // Reads the job's references anew, standing on the first.
    void Refresh();

    void SetDatabase(ODM::DbDatabaseC* poDatabase);
    ODM::DbFeatureRefC& GetCurrentRef(ODM::DbFeatureRefC& oRef) const;
    // The current reference's feature (the caller's to delete); null for none.
    ODM::DbFeatureC* GetCurrentFeature() const;
    bool HasExtent() const { return m_bExtent; }
    // The number of references; before the first Refresh, the number of all the job's
    // features.
    unsigned long GetAllFeatureCount() const;

private:
    long FeatureType() const { return m_bArcs ? FT_ReferenceArc : FT_ReferenceLine; }

    bool m_bExtent = false;
    std::unique_ptr<ABL::ListItertorAbortTesterC> m_poAbortTester;
    bool m_bArcs;
};
} // namespace STO

#pragma once
#include "GUI/ListDynCtrlC.h"
#include "ODM/DbFeatureRefC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
}

namespace STO
{
class ManageReferenceListIteratorC;

// The table of a job's reference lines or arcs: name and date, on a list handed in or
// one of its own.
class ManageReferenceListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colName = 0,
        colDate = 1
    };

    ManageReferenceListCtrlC(bool bArcs, ODM::DbDatabaseC* poDatabase, ManageReferenceListIteratorC* poIterator);
    ~ManageReferenceListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    ManageReferenceListIteratorC* GetIterator() const { return m_poIterator; }
    ODM::DbFeatureRefC GetCurrentFeature() const;
    bool DeleteCurrent();
    void RefreshList();

private:
    ODM::DbDatabaseC* m_poDatabase;
    ManageReferenceListIteratorC* m_poIterator;
    std::unique_ptr<ManageReferenceListIteratorC> m_poOwnIterator;
};
} // namespace STO

#pragma once
#include "GUI/ModelC.h"
#include "ODM/DbFeatureRefC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace STO
{
class ManageReferenceListIteratorC;

// What the reference table works on: the kind it lists, the job, and the list it shows,
// which may be a list shared with a combo line.
class ManageReferenceModelC : public GUI::ModelC
{
public:
    bool IsArcs() const { return m_bArcs; }
    void SetArcs(bool bArcs) { m_bArcs = bArcs; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    void SetDatabase(ODM::DbDatabaseC* poDatabase) { m_poDatabase = poDatabase; }
    bool IsSharedIterator() const { return m_bSharedIterator; }
    // Once set, the table shows the list handed over instead of one of its own.
    void SetSharedIterator() { m_bSharedIterator = true; }
    // Not owned.
    ManageReferenceListIteratorC* GetListIterator() const { return m_poListIterator; }
    void SetListIterator(ManageReferenceListIteratorC* poIterator) { m_poListIterator = poIterator; }
    const ODM::DbFeatureRefC& GetSelectedReference() const { return m_oSelected; }
    void SetSelectedReference(const ODM::DbFeatureRefC& oReference) { m_oSelected = oReference; }

private:
    bool m_bArcs = false;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    bool m_bSharedIterator = false;
    ManageReferenceListIteratorC* m_poListIterator = nullptr;
    ODM::DbFeatureRefC m_oSelected;
};
} // namespace STO

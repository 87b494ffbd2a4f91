/*
 * Shows the entries of a reference list as rows of name and date. The iterator keeps the position
 * and reads the job; the control turns the current entry into cells and hands out its reference.
 * The iterator comes from the caller or is created here, and only one created here is owned.
 */
#include "STO_ManageReferenceListCtrl.h"

#include "ABL/ReportDbError.h"
#include "GUI/DateTime.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "STO_ManageReferenceListIterator.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
// Runs while the base class is being constructed, which needs its iterator at once; the
// constructor body then takes ownership of a new one.
ManageReferenceListIteratorC* IteratorFor(bool bArcs, ODM::DbDatabaseC* poDatabase,
                                          ManageReferenceListIteratorC* poIterator)
{
    UTL_VERIFY(0 != poDatabase);
    return poIterator != nullptr ? poIterator : new ManageReferenceListIteratorC(bArcs, poDatabase);
}
} // namespace

ManageReferenceListCtrlC::ManageReferenceListCtrlC(bool bArcs, ODM::DbDatabaseC* poDatabase,
                                                   ManageReferenceListIteratorC* poIterator)
    : GUI::ListDynCtrlC(IteratorFor(bArcs, poDatabase, poIterator)), m_poDatabase(poDatabase),
      m_poIterator(dynamic_cast<ManageReferenceListIteratorC*>(GUI::ListDynCtrlC::GetListIterator()))
{
    if (poIterator == nullptr)
        m_poOwnIterator.reset(m_poIterator);
}

ManageReferenceListCtrlC::~ManageReferenceListCtrlC() = default;

bool ManageReferenceListCtrlC::FillRow(short nRowId, GUI::ListMultiColCtrlC& oRow)
{
    if (!UTL_VERIFY(0 != m_poIterator))
        return false;
    // The row shows the entry the iterator stands on. nRowId only says where the cells go, so the
    // iterator must already be on the matching entry.
    const std::unique_ptr<ODM::DbFeatureC> poFeature(m_poIterator->GetCurrentFeature());
    if (poFeature == nullptr)
        return false;
    oRow.SetCellText(colName, nRowId, poFeature->GetName());
    oRow.SetCellText(colDate, nRowId, GUI::DateText(static_cast<int64_t>(poFeature->GetModificationTime()), 0));
    return true;
}

ODM::DbFeatureRefC ManageReferenceListCtrlC::GetCurrentFeature() const
{
    ODM::DbFeatureRefC oRef;
    return m_poIterator == nullptr ? oRef : m_poIterator->GetCurrentRef(oRef);
}

bool ManageReferenceListCtrlC::DeleteCurrent()
{
    return DeleteCurrentEntry();
}

void ManageReferenceListCtrlC::RefreshList()
{
    Refresh(false);
    Redraw(0);
}
} // namespace STO

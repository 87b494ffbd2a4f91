/*
 * Lists the features of one type from a database and deletes the selected one. Deletion takes the
 * current feature from the list's iterator, removes it inside a transaction and then refreshes the
 * list.
 */
#include "ABL/GenericFeatureListCtrlC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"

namespace ABL
{
GenericFeatureListCtrlC::GenericFeatureListCtrlC(ODM::DbDatabaseC* poDatabase, long lFeatureType, long lId)
    : GUI::ListDynCtrlC(nullptr, lId), m_poDatabase(poDatabase), m_lFeatureType(lFeatureType)
{
}

GUI::ListIteratorC* GenericFeatureListCtrlC::CreateIterator()
{
    // Without a database there is no iterator, and DeleteSelectedItem then finds no feature and
    // gives false.
    return m_poDatabase != nullptr ? new FeatureListIteratorC(m_lFeatureType, m_poDatabase, 0, 0) : nullptr;
}

FeatureListIteratorC* GenericFeatureListCtrlC::GetFeatureIterator()
{
    if (GetListIterator() == nullptr)
    {
        Refresh(false);
    }
    // Null if the refresh brought no iterator or one of another type, so callers must test the
    // result.
    return dynamic_cast<FeatureListIteratorC*>(GetListIterator());
}

bool GenericFeatureListCtrlC::DeleteSelectedItem()
{
    FeatureListIteratorC* poIterator = GetFeatureIterator();
    ODM::DbFeatureRefC oFeature;
    if (poIterator != nullptr)
    {
        poIterator->GetCurrentFeature(oFeature);
    }
    if (oFeature.IsNull())
    {
        return false;
    }
    try
    {
        DbTransactionGuardC oTransaction(1, 0);
        // A DbErrorC thrown here skips both the commit and the refresh; it is reported and the
        // caller gets false.
        m_poDatabase->DeleteFeature(oFeature.GetObject());
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, true);
        return false;
    }
    Refresh(true);
    return true;
}
} // namespace ABL

#pragma once
#include "ABL/FeatureListIteratorC.h"
#include "GUI/ListDynCtrlC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// A table of a job's features of one type, in the order of their ids: the rows are those
// of a feature iterator the table makes itself, and reads again on each refresh. What a
// row shows is the derived table's (SetupColumns, FillRow).
class GenericFeatureListCtrlC : public GUI::ListDynCtrlC
{
public:
    GenericFeatureListCtrlC(ODM::DbDatabaseC* poDatabase, long lFeatureType, long lId = 0);

    // The columns and their configurations; a derived table calls it from its constructor.
    virtual void SetupColumns() = 0;
    GUI::ListIteratorC* CreateIterator() override;
    // The iterator of the rows shown; null without a job.
    FeatureListIteratorC* GetFeatureIterator();
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    // Deletes the feature of the selected row with its records, in one transaction, and
    // shows the rest; false when there is none or the job refuses (reported to the user).
    bool DeleteSelectedItem();

private:
    ODM::DbDatabaseC* m_poDatabase;
    long m_lFeatureType;
};
} // namespace ABL

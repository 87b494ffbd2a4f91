/*
 * Adds one table control to a standard dialog and remembers it beside the dialog's own list of
 * controls.
 */
#include "GUI/TableDialogC.h"

#include "GUI/ListDynCtrlC.h"
#include "GUI/ListMultiColCtrlC.h"

namespace GUI
{
bool TableDialogC::SetTable(ListMultiColCtrlC* poTable)
{
    if (poTable == nullptr)
    {
        return false;
    }
    if (m_poTable != nullptr)
    {
        // A second table is refused and deleted, because the caller has handed it over.
        delete poTable;
        return false;
    }
    // A refused line is deleted by AddCtrl.
    if (!AddCtrl(poTable))
    {
        return false;
    }
    m_poTable = poTable;
    return true;
}

ListMultiColCtrlC* TableDialogC::ReleaseTable()
{
    ListMultiColCtrlC* poTable = m_poTable;
    if (poTable != nullptr)
    {
        // The id is read from the table while the pointer is still set; afterwards the caller
        // holds the table.
        ReleaseCtrl(poTable->GetId());
        m_poTable = nullptr;
    }
    return poTable;
}

void TableDialogC::OnDialogActivated()
{
    if (auto* poList = dynamic_cast<ListDynCtrlC*>(m_poTable))
    {
        poList->Redraw(0);
    }
    StandardDialogC::OnDialogActivated();
}

bool TableDialogC::IsCtrlOwned(const BaseCtrlC* poCtrl) const
{
    // Comparing the pointers tells the control from another one with the same id.
    return poCtrl != nullptr && GetCtrl(poCtrl->GetId()) == poCtrl;
}
} // namespace GUI

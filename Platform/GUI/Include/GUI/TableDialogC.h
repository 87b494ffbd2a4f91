#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ListMultiColCtrlC;

// A dialog whose content is a table: a multi-column list control. The dialog's context
// number is its help id (-1: none); it has the function keys of any dialog; the list becomes
// the dialog's line and belongs to it.
class TableDialogC : public StandardDialogC
{
public:
    explicit TableDialogC(long lContextNumber = -1) { SetHelpId(lContextNumber, 0); }

    // The dialog takes the list on as its table (it owns it from then on, also when it is
    // refused); false for null or when the dialog already has a table.
    bool SetTable(ListMultiColCtrlC* poTable);
    ListMultiColCtrlC* GetTable() const { return m_poTable; }
    // Gives the table up: the caller owns it then; null when the dialog has none.
    ListMultiColCtrlC* ReleaseTable();
    // Whether the dialog owns that control (and deletes it with itself).
    bool IsCtrlOwned(const BaseCtrlC* poCtrl) const;

    // A table fed by a list iterator shows the list as it is when the dialog comes up.
    void OnDialogActivated() override;

private:
    ListMultiColCtrlC* m_poTable = nullptr;
};
} // namespace GUI

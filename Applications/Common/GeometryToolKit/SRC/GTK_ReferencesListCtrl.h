#pragma once
#include "GUI/ListDynCtrlC.h"

namespace GTK
{
class GtkModelC;
class GtkReferencesListIteratorC;

// The table of the model's references list: name and kind.
class GtkReferencesListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colName = 0,
        colKind = 1,
    };

    // The model must have its references list already.
    explicit GtkReferencesListCtrlC(GtkModelC* pModel);
    ~GtkReferencesListCtrlC() override;

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // Rebuilds the list from the job when asked and shows the rows.
    void UpdateList(bool bReload);

private:
    GtkReferencesListIteratorC* m_poReferencesListIter = nullptr;
    GtkModelC* m_poGtkModel = nullptr;
};
} // namespace GTK

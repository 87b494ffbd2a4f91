/*
 * Draws the references list as a table with a name and a kind column. The control owns no rows: it
 * keeps a pointer to the model's iterator, and FillRow copies the texts of the iterator's current
 * row into the cells. UpdateList refreshes the iterator first and then redraws.
 */
#include "GTK_ReferencesListCtrl.h"

#include "GTK_Model.h"
#include "GTK_ReferencesListIterator.h"

#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long TOOLKIT_TEXTS = 10010;
constexpr unsigned long LIST_CONFIG = 104;
constexpr unsigned long TXT_NAME = 8655;
constexpr unsigned long TXT_KIND = 8656;

// In selection mode the table walks the model's list from the start.
GtkReferencesListIteratorC* SelectionIterator(const GtkModelC* pModel)
{
    // Outside selection mode the base class gets null here, although GetListIterator still returns
    // the model's list.
    return pModel != nullptr && pModel->m_bSelectionMode ? pModel->m_poReferencesListIter : nullptr;
}
} // namespace

GtkReferencesListCtrlC::GtkReferencesListCtrlC(GtkModelC* pModel) : GUI::ListDynCtrlC(SelectionIterator(pModel))
{
    UTL_VERIFY(0 != pModel);
    if (pModel == nullptr)
    {
        return;
    }
    UTL_VERIFY(0 != pModel->m_poReferencesListIter);
    m_poReferencesListIter = pModel->m_poReferencesListIter;
    m_poGtkModel = pModel;
    GUI::ColumnDefsC oLayout(TOOLKIT_TEXTS, LIST_CONFIG);
    oLayout.AddCol(AL_LEFT, colName);
    oLayout.AddCol(AL_LEFT, colKind);
    AddCol(StringC(COMMON_TEXTS, TXT_NAME), colName);
    AddCol(StringC(COMMON_TEXTS, TXT_KIND), colKind);
    AddConfig(oLayout);
    // Index 0 is the layout added just above, so AddConfig has to come first.
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("GtkReferencesListCtrlC::SetConfig(0)");
    }
}

GtkReferencesListCtrlC::~GtkReferencesListCtrlC()
{
    // The pointers are only dropped, since the list and the model belong to others.
    m_poReferencesListIter = nullptr;
    m_poGtkModel = nullptr;
}

bool GtkReferencesListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // nRowIndex only says where to write. The data comes from the iterator's current row, so the
    // iterator must already stand on the row to be drawn.
    const GtkReferenceRowDataC* poRow = m_poReferencesListIter != nullptr ? m_poReferencesListIter->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(colName, nRowIndex, poRow->m_strName);
    oRow.SetCellText(colKind, nRowIndex, poRow->m_strKindText);
    return true;
}

GUI::ListIteratorC* GtkReferencesListCtrlC::GetListIterator() const
{
    UTL_VERIFY(m_poReferencesListIter != 0);
    return m_poReferencesListIter;
}

void GtkReferencesListCtrlC::UpdateList(bool bReload)
{
    if (m_poReferencesListIter == nullptr)
    {
        return;
    }
    m_poReferencesListIter->Refresh(bReload);
    Redraw(0);
}
} // namespace GTK

/*
 * Shows the model's template list as a table with one or two columns. The constructor borrows the
 * list from the model and lays out the columns, and FillRow then writes the list's current row
 * into the table line it is given. Whether there is a column for the layer count is decided once,
 * from the configuration, and both the layout and the filling follow that flag.
 */
#include "CVE_TemplateListCtrl.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_TemplateList.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Name = 83;
constexpr unsigned long TOK_LayerCount = 232;
constexpr unsigned long TOK_Templates = 233;
constexpr short COL_Name = 0;
constexpr short COL_LayerCount = 1;
} // namespace

TemplateListCtrlC::TemplateListCtrlC(CVEditorModelC* poModel)
    : GUI::ListDynCtrlC(poModel != nullptr ? poModel->m_poTemplateListIter : nullptr),
      m_poCVEModel(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    // The list has to be registered at the model before this table is made: the pointer is read
    // here and not looked up again.
    m_poIterator = poModel->m_poTemplateListIter;
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel->m_poTemplateListIter");
    }
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    m_bSingleLayer = poConfig != nullptr && poConfig->m_bSingleLayer;
    AddCol(StringC(EDITOR_TEXTS, TOK_Name), COL_Name);
    GUI::ColumnDefsC oLayout(EDITOR_TEXTS, TOK_Templates);
    oLayout.AddCol(AL_LEFT, COL_Name);
    if (!m_bSingleLayer)
    {
        AddCol(StringC(EDITOR_TEXTS, TOK_LayerCount), COL_LayerCount);
        oLayout.AddCol(AL_LEFT, COL_LayerCount);
    }
    AddConfig(oLayout);
    if (!SetConfig(0))
    {
        UTL_ASSERT_TEXT("TemplateListCtrlC::SetConfig(0)");
    }
}

TemplateListCtrlC::~TemplateListCtrlC()
{
    m_poIterator = nullptr;
    m_poCVEModel = nullptr;
}

bool TemplateListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The row comes from the list's current position and not from nRowIndex, which only says where
    // the text goes.
    const TemplateRowDataC* poRow = m_poIterator != nullptr ? m_poIterator->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oRow.SetCellText(COL_Name, nRowIndex, poRow->m_strName);
    if (!m_bSingleLayer)
    {
        oRow.SetCellText(COL_LayerCount, nRowIndex, poRow->m_strLayerCount);
    }
    return true;
}

GUI::ListIteratorC* TemplateListCtrlC::GetListIterator() const
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return m_poIterator;
}
} // namespace CVE

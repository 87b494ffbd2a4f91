/*
 * Builds the rows of the template list from the design's template store and finds them by name. A
 * reload makes one row for each stored template, in the order of the store, and the row points at
 * the template there, so the rows have to be built again whenever the store changes. Searching,
 * the current key and sorted insertion all work on the row's name.
 */
#include "CVE_TemplateList.h"

#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "UTL/Report.h"

namespace CVE
{
TemplateListIteratorC::TemplateListIteratorC(CVEditorModelC* poModel) : m_poCVEModel(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poCVEModel");
    }
    Refresh(true);
}

TemplateListIteratorC::~TemplateListIteratorC()
{
    DeleteAllRows();
    // The model's pointer is cleared only while it still names this list; another list registered
    // there in the meantime keeps its place.
    if (m_poCVEModel != nullptr && m_poCVEModel->m_poTemplateListIter == this)
    {
        m_poCVEModel->m_poTemplateListIter = nullptr;
    }
    m_poCVEModel = nullptr;
}

void TemplateListIteratorC::Refresh(bool bReload)
{
    RefreshRows(bReload, &TemplateRowDataC::m_strName, [this]() {
        for (const auto& pTemplate : XMLManagerC::Instance()->GetTemplateStore().GetTemplates())
        {
            auto* poRow = new TemplateRowDataC;
            poRow->m_strName = pTemplate->m_strName;
            poRow->m_strLayerCount = StringC::Format(L"%d", static_cast<int>(pTemplate->m_vecLayers.size()));
            poRow->m_poTemplate = pTemplate.get();
            m_vecRowData.push_back(poRow);
        }
    });
}

bool TemplateListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&TemplateRowDataC::m_strName, strKey, bNearest, true);
}

const StringC& TemplateListIteratorC::GetElementStr() const
{
    return GetCurrentKey(&TemplateRowDataC::m_strName);
}

bool TemplateListIteratorC::DeleteSelected()
{
    if (GetRowData() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    DeleteCurrentRow();
    return true;
}

bool TemplateListIteratorC::InsertRowSorted(TemplateRowDataC* poRow)
{
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    InsertByKey(poRow, &TemplateRowDataC::m_strName);
    return true;
}
} // namespace CVE

#include "CVE_TemplateList.h"

#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr size_t EXPECTED_ROWS = 200;
} // namespace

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
    if (m_poCVEModel != nullptr && m_poCVEModel->m_poTemplateListIter == this)
    {
        m_poCVEModel->m_poTemplateListIter = nullptr;
    }
    m_poCVEModel = nullptr;
}

void TemplateListIteratorC::Refresh(bool bReload)
{
    StringC strCurrent = GetElementStr();
    unsigned short nIndex = m_nIndex;
    if (bReload)
    {
        DeleteAllRows();
        const auto& vecTemplates = XMLManagerC::Instance()->GetTemplateStore().GetTemplates();
        if (nIndex != 0 && nIndex >= vecTemplates.size())
        {
            --nIndex;
        }
        for (const auto& pTemplate : vecTemplates)
        {
            auto* poRow = new TemplateRowDataC;
            poRow->m_strName = pTemplate->m_strName;
            poRow->m_strLayerCount = StringC::Format(L"%d", static_cast<int>(pTemplate->m_vecLayers.size()));
            poRow->m_poTemplate = pTemplate.get();
            if (m_vecRowData.size() == nIndex)
            {
                strCurrent = poRow->m_strName;
            }
            m_vecRowData.push_back(poRow);
        }
        if (m_vecRowData.size() >= EXPECTED_ROWS)
        {
            UTL_ASSERT_TEXT("m_vecRowData.size() < 200");
        }
    }
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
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

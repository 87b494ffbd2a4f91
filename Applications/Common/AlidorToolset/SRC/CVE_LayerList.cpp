/*
 * Builds the rows of the layer table from the model's template copy and keeps a current row across
 * rebuilds. Refresh works out which name should be current, replaces the rows if asked, and finds
 * that name again through SearchName. The rows hold text for display along with a pointer to the
 * layer itself.
 */
#include "CVE_LayerList.h"

#include "CVE_EditorModel.h"
#include "CVE_XSecTemplate.h"
#include "UTL/Report.h"

namespace CVE
{
LayerListIteratorC::LayerListIteratorC(CVEditorModelC* poModel) : m_poCVEModel(poModel)
{
    // A null model is only reported; Refresh then meets no template and leaves the list empty.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poCVEModel");
    }
    Refresh(true);
}

LayerListIteratorC::~LayerListIteratorC()
{
    DeleteAllRows();
    m_poCVEModel = nullptr;
}

void LayerListIteratorC::Refresh(bool bReload)
{
    // The name is copied before the rows are deleted, since GetElementStr returns a reference.
    StringC strCurrent = GetElementStr();
    unsigned short nIndex = m_nIndex;
    if (bReload)
    {
        DeleteAllRows();
        XSecTemplateC* poTemplate = m_poCVEModel != nullptr ? m_poCVEModel->m_pTemplateCopy.get() : nullptr;
        if (poTemplate == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // With the last of four layers removed, index 3 is no longer below the size 3 and becomes
        // 2. The test for 0 keeps the unsigned index from wrapping on an empty template.
        if (nIndex != 0 && nIndex >= poTemplate->m_vecLayers.size())
        {
            --nIndex;
        }
        for (XSecLayerC& oLayer : poTemplate->m_vecLayers)
        {
            auto* poRow = new LayerRowDataC;
            poRow->m_strName = oLayer.m_strName;
            poRow->m_strVertexCount = StringC::Format(L"%d", static_cast<int>(oLayer.m_vecXSectsVertices.size()));
            // The row points into the template copy's own layers, so the list has to be rebuilt
            // after that container changes.
            poRow->m_poLayer = &oLayer;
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
    // The first row is the fallback when there is no name to search for.
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

bool LayerListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&LayerRowDataC::m_strName, strKey, bNearest, false);
}

const StringC& LayerListIteratorC::GetElementStr() const
{
    return GetCurrentKey(&LayerRowDataC::m_strName);
}
} // namespace CVE

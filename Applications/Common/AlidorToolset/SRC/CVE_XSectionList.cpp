/*
 * Turns the assignments of the template store into rows of display texts that can be searched by
 * station text. Refresh passes RefreshRows a builder that adds one row per assignment in store
 * order. A row's index is therefore also its assignment's index in the store, which the editor
 * page and the delete key rely on.
 */
#include "CVE_XSectionList.h"

#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

namespace CVE
{
XSectionListIteratorC::XSectionListIteratorC(CVEditorModelC* poModel) : m_poCVEModel(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poCVEModel");
    }
    Refresh(true);
}

XSectionListIteratorC::~XSectionListIteratorC()
{
    DeleteAllRows();
    m_poCVEModel = nullptr;
}

void XSectionListIteratorC::Refresh(bool bReload)
{
    RefreshRows(bReload, &XSectionRowDataC::m_strChainage, [this]() {
        for (const XSecAssignmentC& oAssignment : XMLManagerC::Instance()->GetTemplateStore().GetAssignments())
        {
            auto* poRow = new XSectionRowDataC;
            poRow->m_dChainage = oAssignment.m_dStation;
            // The stored chainage stays unchanged in m_dChainage for editing and comparing; the
            // station equations affect just the value that is shown and searched.
            poRow->m_dStation = m_poCVEModel != nullptr ? m_poCVEModel->ApplyStationEquations(oAssignment.m_dStation)
                                                        : oAssignment.m_dStation;
            poRow->m_strChainage = GUI::FormatChainage(poRow->m_dStation, 0);
            if (oAssignment.m_pTemplate != nullptr)
            {
                poRow->m_strTemplateName = oAssignment.m_pTemplate->m_strName;
            }
            m_vecRowData.push_back(poRow);
        }
    });
}

bool XSectionListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&XSectionRowDataC::m_strChainage, strKey, bNearest, false);
}

const StringC& XSectionListIteratorC::GetElementStr() const
{
    return GetCurrentKey(&XSectionRowDataC::m_strChainage);
}
} // namespace CVE

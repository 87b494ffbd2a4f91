#include "CVE_EquationListIterator.h"

#include "CVE_XMLManager.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr double ALL_STATIONS = 9999999999.0;
} // namespace

EquationListIteratorC::EquationListIteratorC(CVEditorModelC* poModel) : m_poCVEModel(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poCVEModel");
    }
    Refresh(true);
}

EquationListIteratorC::~EquationListIteratorC()
{
    DeleteAllRows();
    m_poCVEModel = nullptr;
}

void EquationListIteratorC::Refresh(bool bReload)
{
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        const StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(false);
        if (poList != nullptr)
        {
            const StationEquationListC oEquations = poList->GetEquationsInRange(-ALL_STATIONS, ALL_STATIONS);
            for (const StationEquationS& oEquation : oEquations.GetEntries())
            {
                auto* poRow = new EquationRowDataC;
                poRow->m_dBack = oEquation.m_dStaBack;
                poRow->m_dAhead = oEquation.m_dStaAhead;
                poRow->m_dInternal = oEquation.m_dStaInternal;
                poRow->m_strBack = GUI::FormatChainage(oEquation.m_dStaBack, 0);
                poRow->m_strAhead = GUI::FormatChainage(oEquation.m_dStaAhead, 0);
                m_vecRowData.push_back(poRow);
            }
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

bool EquationListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&EquationRowDataC::m_strBack, strKey, bNearest, false);
}

const StringC& EquationListIteratorC::GetElementStr() const
{
    return GetCurrentKey(&EquationRowDataC::m_strBack);
}
} // namespace CVE

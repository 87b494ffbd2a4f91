/*
 * Fills a list with rows of station back and station ahead: the design's equations or, when the
 * model is in another design state, the candidate ranges held by its chainage line. Refresh is the
 * centre: it remembers the current key, rebuilds the rows through one of the two Add methods and
 * then looks the key up again. The text of the station back is the key, both for searching and for
 * naming the current row.
 */
#include "CVE_EquationListIterator.h"

#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr double ALL_STATIONS = 9999999999.0;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_NO_EQUATION = 5254;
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
    // A copy, not a reference: the key belongs to a row that DeleteAllRows is about to remove.
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        // Without a model the equations are read, so AddCandidateRanges can rely on m_poCVEModel
        // being set.
        if (m_poCVEModel == nullptr || m_poCVEModel->m_eDesignState == DES_Equations)
        {
            AddEquations();
        }
        else
        {
            AddCandidateRanges();
        }
    }
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

void EquationListIteratorC::AddEquations()
{
    const StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(false);
    if (poList != nullptr)
    {
        // The bounds reach far beyond real stations, so the range query fetches the whole list.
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

void EquationListIteratorC::AddCandidateRanges()
{
    // Without the chainage line the list stays empty, since Refresh has already removed the old
    // rows.
    if (m_poCVEModel->m_pChainageComboLine == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poCVEModel->m_pChainageComboLine");
        return;
    }
    for (const EquationRowDataC& oCandidate : m_poCVEModel->m_pChainageComboLine->GetCandidates())
    {
        // The copy takes over the candidate's numbers, then both texts are made anew. With back
        // and ahead both 100.0 the back cell shows the fixed text; with 100.0 and 250.0 it shows
        // 100.0 as a chainage.
        auto* poRow = new EquationRowDataC(oCandidate);
        // The range before the first equation has no station of its own to name it.
        poRow->m_strBack = CTT::IsEqual(oCandidate.m_dBack, oCandidate.m_dAhead)
                               ? StringC(COMMON_TEXTS, TOK_NO_EQUATION)
                               : GUI::FormatChainage(oCandidate.m_dBack, 0);
        poRow->m_strAhead = GUI::FormatChainage(oCandidate.m_dAhead, 0);
        m_vecRowData.push_back(poRow);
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

/*
 * Builds and keeps the rows that list an alignment's elements with their start stations. Refresh
 * builds all rows anew, RefreshFrom only those from a given row on, and both leave the walk along
 * the elements to AppendRows. Row 0 is the start, so element i stands in row i + 1. Chainages are
 * summed up raw, and AddRow derives the shown station from them through the model's station
 * equations. The current row is found again by its station text.
 */
#include "CVE_SegmentListIterator.h"

#include "CVE_EditorModel.h"
#include "GMP/GeometryBaseC.h"
#include "GMP/SegmentC.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_Reference2D.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Start = 18;
constexpr unsigned long TOK_End = 27;
constexpr size_t ROW_LIMIT = 200;

// The element's text by its kind; 0 for a kind the list does not know.
unsigned long ElementText(const GMP::SegmentC& oElement)
{
    // Only transition curves can be partial; any other element counts as whole. A clothoid, for
    // instance, gets text 148 when partial and 22 otherwise.
    const auto* poTransition = dynamic_cast<const GMP::TransitionCurveC*>(&oElement);
    const bool bPartial = poTransition != nullptr && poTransition->IsPartial();
    switch (oElement.GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_LineSegment: return 19;
    case GMP::GeometryBaseC::GT_CircularArcSegment: return 20;
    case GMP::GeometryBaseC::GT_ClothoidSegment: return bPartial ? 148 : 22;
    case GMP::GeometryBaseC::GT_Parabola2Segment: return 25;
    case GMP::GeometryBaseC::GT_Parabola3Segment: return bPartial ? 340 : 341;
    case GMP::GeometryBaseC::GT_BlossSegment: return bPartial ? 316 : 317;
    default: return 0;
    }
}
} // namespace

SegmentListIteratorC::SegmentListIteratorC(GTK::GtkReference2DC* poAlignment, CVEditorModelC* poModel)
    : m_poAlignment(poAlignment), m_poCVEModel(poModel)
{
    if (poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poAlignment");
    }
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poCVEModel");
    }
    Refresh(true);
}

SegmentListIteratorC::~SegmentListIteratorC()
{
    DeleteAllRows();
}

SegmentRowDataC* SegmentListIteratorC::GetRowDataAt(unsigned short nIndex) const
{
    return dynamic_cast<SegmentRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

SegmentRowDataC* SegmentListIteratorC::GetRowData() const
{
    return GetRowDataAt(m_nIndex);
}

// The station text is the search key, so rows sharing a station, such as the start row and the
// first element, cannot be told apart by it.
bool SegmentListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&SegmentRowDataC::m_strStation, strKey, bNearest, false);
}

const StringC& SegmentListIteratorC::GetElementStr() const
{
    const SegmentRowDataC* poRow = GetRowData();
    // The result refers to this member, which the next call overwrites; a caller that needs the
    // text longer has to copy it.
    m_strKey = poRow != nullptr ? poRow->m_strStation : StringC();
    return m_strKey;
}

const StringC& SegmentListIteratorC::GetDateTimeStr() const
{
    const SegmentRowDataC* poRow = GetRowData();
    m_strElement = poRow != nullptr ? poRow->m_strElement : StringC();
    return m_strElement;
}

void SegmentListIteratorC::DeleteAllRows()
{
    for (GTK::RowDataC* poRow : m_vecRowData)
    {
        // A row of another type is only reported; all rows are freed regardless.
        if (dynamic_cast<SegmentRowDataC*>(poRow) == nullptr)
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    FreeAllRows();
}

SegmentRowDataC* SegmentListIteratorC::AddRow(double dChainage, unsigned long ulText)
{
    auto* poRow = new SegmentRowDataC;
    poRow->m_dChainage = dChainage;
    // The raw chainage is kept beside the station because the next start and the comparison in
    // AppendRows build on it. Without a model both values are the same.
    poRow->m_dStation = m_poCVEModel != nullptr ? m_poCVEModel->ApplyStationEquations(dChainage) : dChainage;
    poRow->m_strStation = GUI::FormatChainage(poRow->m_dStation, 0);
    poRow->m_strElement = StringC(EDITOR_TEXTS, ulText);
    m_vecRowData.push_back(poRow);
    return poRow;
}

void SegmentListIteratorC::Refresh(bool bReload)
{
    if (m_poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poAlignment");
        return;
    }
    // The text and the index are copied before the rows go, since both would be lost with them.
    // Without bReload the rows stay and only the current row is looked up again.
    StringC strCurrent = GetElementStr();
    const unsigned short nCurrent = m_nIndex;
    if (bReload)
    {
        DeleteAllRows();
        m_nIndex = 0;
        const double dChainage = m_poCVEModel == nullptr                ? 0.0
                                 : m_poAlignment->IsVerticalAlignment() ? m_poCVEModel->m_dVtStartChainage
                                                                        : m_poCVEModel->m_dHzStartChainage;
        AddRow(dChainage, TOK_Start);
        // Nothing can be taken over here because the old rows are already deleted, so AppendRows
        // creates each row new.
        std::vector<GTK::RowDataC*> vecNone;
        if (const StringC strAtPlace = AppendRows(0, dChainage, vecNone, nCurrent); !strAtPlace.IsEmpty())
        {
            strCurrent = strAtPlace;
        }
    }
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

void SegmentListIteratorC::RefreshFrom(unsigned short nRow)
{
    // Row 0 is the start row and belongs to no element, and a row beyond the list has no chainage
    // to continue from; both cases build everything anew.
    if (m_poAlignment == nullptr || nRow == 0 || nRow >= m_vecRowData.size())
    {
        Refresh(true);
        return;
    }
    StringC strCurrent = GetElementStr();
    const unsigned short nCurrent = m_nIndex;
    // The elements before the row's are as they were, and so is where its element starts.
    const double dChainage = GetRowDataAt(nRow)->m_dChainage;
    // The pointers pass to vecOld before resize drops them from the list without deleting them.
    // With five rows and nRow 3, rows 3 and 4 move there and AppendRows goes on with element 2.
    std::vector<GTK::RowDataC*> vecOld(m_vecRowData.begin() + nRow, m_vecRowData.end());
    m_vecRowData.resize(nRow);
    if (const StringC strAtPlace = AppendRows(nRow - 1U, dChainage, vecOld, nCurrent); !strAtPlace.IsEmpty())
    {
        strCurrent = strAtPlace;
    }
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

// Walks the elements from nFirst and gives each a row at the chainage reached so far. From
// chainage 100, elements of length 40 and 25 give rows at 100 and 140 and the end row at 165.
// Every pointer left in vecOld is deleted at the end, so the caller must not use them afterwards.
StringC SegmentListIteratorC::AppendRows(std::uint32_t nFirst, double dChainage, std::vector<GTK::RowDataC*>& vecOld,
                                         unsigned short nCurrent)
{
    const size_t nOldFrom = m_vecRowData.size();
    StringC strAtPlace;
    // The next row, taken over from vecOld when it starts there with the same element.
    const auto Take = [&](double dStart, unsigned long ulText) -> const SegmentRowDataC& {
        // Old and new rows are matched by place only: the second row appended is compared with
        // vecOld[1]. After an inserted element the later rows therefore usually differ and are
        // created new.
        const size_t nOld = m_vecRowData.size() - nOldFrom;
        auto* poOld = nOld < vecOld.size() ? dynamic_cast<SegmentRowDataC*>(vecOld[nOld]) : nullptr;
        // The chainages are compared exactly, so even a tiny shift gives a new row with a fresh
        // station text.
        if (poOld == nullptr || poOld->m_dChainage != dStart || poOld->m_strElement != StringC(EDITOR_TEXTS, ulText))
        {
            return *AddRow(dStart, ulText);
        }
        // The emptied slot keeps the clean-up loop below from deleting a row that is back in the
        // list.
        vecOld[nOld] = nullptr;
        m_vecRowData.push_back(poOld);
        return *poOld;
    };
    const bool bVertical = m_poAlignment->IsVerticalAlignment();
    bool bComplete = true;
    for (std::uint32_t i = nFirst; i < m_poAlignment->GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poElement = m_poAlignment->GetSegment(i);
        const unsigned long ulText = poElement != nullptr ? ElementText(*poElement) : 0;
        // A missing element or an unknown kind ends the list at this point, without an end row,
        // because the end chainage is not known.
        if (ulText == 0)
        {
            UTL_ASSERT_TEXT("false");
            bComplete = false;
            break;
        }
        // The row just added has index size - 1; at the index that was current before, its new
        // station becomes the text to search for.
        if (const SegmentRowDataC& oRow = Take(dChainage, ulText); m_vecRowData.size() - 1 == nCurrent)
        {
            strAtPlace = oRow.m_strStation;
        }
        if (bVertical)
        {
            // A profile's elements advance by their run, not their length along the curve.
            const double dRun = poElement->GetEndPoint().GetX() - poElement->GetStartPoint().GetX();
            if (dRun < 0.0)
            {
                UTL_ASSERT_TEXT("dHrzDist >= 0.0");
            }
            dChainage += dRun;
        }
        else
        {
            dChainage += poElement->GetLength();
        }
    }
    if (bComplete)
    {
        Take(dChainage, TOK_End);
    }
    for (GTK::RowDataC* poOld : vecOld)
    {
        delete poOld;
    }
    if (m_vecRowData.size() >= ROW_LIMIT)
    {
        UTL_ASSERT_TEXT("m_vecRowData.size() < 200");
    }
    return strAtPlace;
}

double SegmentListIteratorC::GetStation(bool bRaw) const
{
    if (IsEmpty())
    {
        return 0.0;
    }
    unsigned short nRow = m_nIndex;
    // A new element begins where the current one ends, which is the start of the next row. With
    // rows at 100, 100, 140 and 165 and row 1 current, the result is 140. Row 0 needs no step, as
    // the first element starts at the same chainage.
    if (m_poCVEModel != nullptr && m_poCVEModel->m_bSegmentInserted && m_nIndex > 0)
    {
        if (IsAtLast())
        {
            UTL_ASSERT_TEXT("!IsAtEnd()");
        }
        else
        {
            ++nRow;
        }
    }
    const SegmentRowDataC* poRow = GetRowDataAt(nRow);
    return poRow == nullptr ? 0.0 : bRaw ? poRow->m_dChainage : poRow->m_dStation;
}
} // namespace CVE

/*
 * Turns an alignment into list rows and keeps the cursor in place across rebuilds. Refresh walks
 * the segments in order with a running chainage: ElementText names a segment, ChainageAdvance
 * tells how far it moves on, and AppendRow stores the result as a heap row, which DeleteAllRows
 * later frees. Alignment and model are borrowed. The model matters here just for its insert flag,
 * which can move the answer of GetRowChainage on by one row.
 */
#include "GTK_SegmentListIterator.h"

#include "GTK_DataManager.h"
#include "GTK_Model.h"
#include "GTK_Reference2D.h"

#include "GMP/TransitionCurveC.h"
#include "GUI/FormatValue.h"
#include "GUI/ListMultiColCtrlC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TXT_STRAIGHT = 8719;
constexpr unsigned long TXT_ARC = 8720;
constexpr unsigned long TXT_FULL_TRANSITION = 8721;
constexpr unsigned long TXT_PARTIAL_TRANSITION = 8722;
constexpr unsigned long TXT_PARABOLA = 8723;
constexpr unsigned long TXT_START = 8724;
constexpr unsigned long TXT_END = 8725;

StringC ChainageText(double dChainage)
{
    return GUI::FormatChainage(dChainage, 0);
}

// The transition's text by its sub-type; 0 for a sub-type no table names.
unsigned long TransitionToken(const GMP::SegmentC* poElement)
{
    // A segment of another class than TransitionCurveC also yields 0, which ElementText reports
    // and turns into the empty-cell text.
    const auto* poTransition = dynamic_cast<const GMP::TransitionCurveC*>(poElement);
    if (poTransition == nullptr)
    {
        return 0;
    }
    switch (poTransition->GetSpiralSubType())
    {
    case GMP::TransitionCurveC::ST_FullEntry:
    case GMP::TransitionCurveC::ST_FullExit:
        return TXT_FULL_TRANSITION;
    case GMP::TransitionCurveC::ST_PartialEntry:
    case GMP::TransitionCurveC::ST_PartialExit:
        return TXT_PARTIAL_TRANSITION;
    }
    return 0;
}
} // namespace

GtkSegmentListIteratorC::GtkSegmentListIteratorC(GtkReference2DC* poAlignment, GtkModelC* poGtkModel)
    : m_poAlignment(poAlignment), m_poGtkModel(poGtkModel)
{
    UTL_VERIFY(0 != poAlignment);
    UTL_VERIFY(0 != poGtkModel);
    // The alignment pointer is already set by the initializer list, which Refresh needs to build
    // the first rows.
    Refresh(true);
}

GtkSegmentListIteratorC::~GtkSegmentListIteratorC()
{
    DeleteAllRows();
    m_poAlignment = nullptr;
    m_poGtkModel = nullptr;
}

bool GtkSegmentListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&GtkSegmentRowDataC::m_strChainage, strKey, bNearest, false);
}

const StringC& GtkSegmentListIteratorC::GetElementStr() const
{
    const GtkSegmentRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strChainage : m_strEmpty;
}

const StringC& GtkSegmentListIteratorC::GetDateTimeStr() const
{
    const GtkSegmentRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strElement : m_strEmpty;
}

GtkSegmentRowDataC* GtkSegmentListIteratorC::GetRowDataAt(unsigned short nIndex) const
{
    return dynamic_cast<GtkSegmentRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

void GtkSegmentListIteratorC::DeleteAllRows()
{
    GoToEnd(false);
    for (RowDataC*& poRow : m_vecRowData)
    {
        if (dynamic_cast<GtkSegmentRowDataC*>(poRow) == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        delete poRow;
        // poRow refers to the vector's own slot, so no deleted pointer stays in the vector before
        // it is cleared.
        poRow = nullptr;
    }
    m_vecRowData.clear();
}

// While inserting with the cursor on row 2 of rows 0 to 4, the answer comes from row 3, where
// element 2 ends and the new one would start. On row 0 no step is needed, as the first element
// starts at the start row's chainage. On the last row there is no next one: that is reported and
// the row itself answers.
double GtkSegmentListIteratorC::GetRowChainage(int nWhich) const
{
    if (IsEmpty())
    {
        return 0.0;
    }
    const bool bInserting = m_poGtkModel != nullptr && m_poGtkModel->m_bInsertMode;
    unsigned short nRow = m_nIndex;
    if (bInserting && !IsAtFirst())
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
    const GtkSegmentRowDataC* poRow = GetRowDataAt(nRow);
    return nWhich == 0 ? poRow->m_dChainage : poRow->m_dChainage2;
}

void GtkSegmentListIteratorC::AppendRow(double dChainage, const StringC& strElement)
{
    auto* poRow = new GtkSegmentRowDataC;
    poRow->m_dChainage = dChainage;
    poRow->m_dChainage2 = dChainage;
    poRow->m_strChainage = ChainageText(dChainage);
    poRow->m_strElement = strElement;
    m_vecRowData.push_back(poRow);
}

StringC GtkSegmentListIteratorC::ElementText(const GMP::SegmentC* poElement)
{
    // 0 stands for "no text found" until the check below the switch.
    unsigned long ulToken = 0;
    switch (poElement != nullptr ? poElement->GetGeometryType() : GMP::GeometryBaseC::GT_Unknown)
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        ulToken = TXT_STRAIGHT;
        break;
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        ulToken = TXT_ARC;
        break;
    case GMP::GeometryBaseC::GT_ClothoidSegment:
        // Naming an element also changes shared state: a clothoid sets the data manager's
        // transition kind to 1, a GT_Parabola3Segment to 2, and a Bloss curve leaves it as it is.
        // After a rebuild the last clothoid or such parabola in the alignment has therefore
        // decided the kind.
        GtkDataManagerC::Instance()->SetTransitionKind(1);
        ulToken = TransitionToken(poElement);
        break;
    case GMP::GeometryBaseC::GT_Parabola3Segment:
        GtkDataManagerC::Instance()->SetTransitionKind(2);
        ulToken = TransitionToken(poElement);
        break;
    case GMP::GeometryBaseC::GT_BlossSegment:
        ulToken = TransitionToken(poElement);
        break;
    case GMP::GeometryBaseC::GT_Parabola2Segment:
        ulToken = TXT_PARABOLA;
        break;
    default:
        break;
    }
    if (ulToken == 0)
    {
        UTL_ASSERT_TEXT("false");
        return GUI::ListMultiColCtrlC::EmptyCellText();
    }
    return StringC(COMMON_TEXTS, ulToken);
}

double GtkSegmentListIteratorC::ChainageAdvance(const GMP::SegmentC* poElement) const
{
    if (poElement == nullptr)
    {
        return 0.0;
    }
    // In plan the chainage follows the curve itself, so its length counts. In a profile a curve
    // from X 100 to X 150 advances by 50, even if its length is 50.4.
    if (!m_poAlignment->IsVerticalAlignment())
    {
        return poElement->GetLength();
    }
    // A profile runs along the chainage axis: its curves are longer than the ground they cover.
    const double dHrzDist = poElement->GetEndPoint().GetX() - poElement->GetStartPoint().GetX();
    if (dHrzDist < 0.0)
    {
        UTL_ASSERT_TEXT("dHrzDist >= 0.0");
    }
    return dHrzDist;
}

void GtkSegmentListIteratorC::Refresh(bool bReload)
{
    if (m_poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poAlignment");
        return;
    }
    // The key is copied, since GetElementStr returns a reference into a row that DeleteAllRows is
    // about to free.
    StringC strKey = GetElementStr();
    const unsigned short nIndex = m_nIndex;
    bool bKeepIndex = false;
    if (bReload)
    {
        DeleteAllRows();
        GoToEnd(false);
        double dChainage = m_poAlignment->GetStartChainage();
        // The start row and the first element share a chainage. Starting at 100 with elements of
        // 50 and 30, the rows read 100 (start), 100, 150 and 180 (end).
        AppendRow(dChainage, StringC(COMMON_TEXTS, TXT_START));
        const std::uint32_t nCount = m_poAlignment->GetSegmentCount();
        for (std::uint32_t i = 0; i < nCount; ++i)
        {
            // Every element keeps its row, also one of a kind no table names: a list that
            // stopped early would make the editor take a middle element for the last.
            const GMP::SegmentC* poElement = m_poAlignment->GetSegment(i);
            AppendRow(dChainage, ElementText(poElement));
            // Element i stands in row i + 1 behind the start row. The old index is kept only if it
            // meets an element row of the new list: with 3 elements that is 1 to 3, but not 0 or
            // the end row 4.
            bKeepIndex = bKeepIndex || nIndex == i + 1;
            dChainage += ChainageAdvance(poElement);
        }
        AppendRow(dChainage, StringC(COMMON_TEXTS, TXT_END));
        if (m_vecRowData.size() >= MAX_EXPECTED_ROWS)
        {
            UTL_ASSERT_TEXT("m_vecRowData.size() < 200");
        }
    }
    GoToEnd(false);
    if (bKeepIndex)
    {
        // Element rows may share a chainage text (an element of no length, the start row):
        // the row number, not the text, says where the cursor stood.
        SetSelectedId(nIndex);
    }
    else if (!strKey.IsEmpty())
    {
        // Reached for the start and end rows, for an old index past the new list, and for a call
        // without reload, where bKeepIndex stays false.
        SearchName(strKey, false);
    }
}
} // namespace GTK

#include "CVE_SegmentListIterator.h"

#include "CVE_EditorModel.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_Reference2D.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_StartRow = 18;
constexpr unsigned long TOK_EndRow = 27;
constexpr unsigned long TOK_Straight = 19;
constexpr unsigned long TOK_Arc = 20;
constexpr unsigned long TOK_Clothoid = 148;
constexpr unsigned long TOK_PartialClothoid = 22;
constexpr unsigned long TOK_Parabola3 = 340;
constexpr unsigned long TOK_PartialParabola3 = 341;
constexpr unsigned long TOK_Bloss = 316;
constexpr unsigned long TOK_PartialBloss = 317;
constexpr unsigned long TOK_VerticalParabola = 25;
} // namespace

SegmentListIteratorC::SegmentListIteratorC(GTK::GtkReference2DC* poAlignment, CVEditorModelC* poModel)
    : m_poAlignment(poAlignment), m_poModel(poModel)
{
    UTL_VERIFY(0 != poAlignment);
    UTL_VERIFY(0 != poModel);
    Refresh(true);
}

SegmentListIteratorC::~SegmentListIteratorC()
{
    DeleteAllRows();
}

bool SegmentListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&SegmentRowDataC::m_strStation, strKey, bNearest, false);
}

const StringC& SegmentListIteratorC::GetElementStr() const
{
    const SegmentRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strStation : m_strEmpty;
}

const StringC& SegmentListIteratorC::GetDateTimeStr() const
{
    const SegmentRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strElement : m_strEmpty;
}

SegmentRowDataC* SegmentListIteratorC::GetRowDataAt(unsigned short nIndex) const
{
    return dynamic_cast<SegmentRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

void SegmentListIteratorC::DeleteAllRows()
{
    FreeAllRows();
}

unsigned long SegmentListIteratorC::ElementToken(const GMP::SegmentC& oElement)
{
    const auto* poTransition = dynamic_cast<const GMP::TransitionCurveC*>(&oElement);
    const bool bPartial = poTransition != nullptr && poTransition->IsPartial();
    switch (oElement.GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        return TOK_Straight;
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        return TOK_Arc;
    case GMP::GeometryBaseC::GT_ClothoidSegment:
        return bPartial ? TOK_PartialClothoid : TOK_Clothoid;
    case GMP::GeometryBaseC::GT_Parabola3Segment:
        return bPartial ? TOK_PartialParabola3 : TOK_Parabola3;
    case GMP::GeometryBaseC::GT_BlossSegment:
        return bPartial ? TOK_PartialBloss : TOK_Bloss;
    case GMP::GeometryBaseC::GT_Parabola2Segment:
        return TOK_VerticalParabola;
    default:
        return 0;
    }
}

void SegmentListIteratorC::AppendRow(double dChainage, const StringC& strElement)
{
    auto* poRow = new SegmentRowDataC();
    poRow->m_dChainage = dChainage;
    poRow->m_dStation = m_poModel->ApplyStationEquations(dChainage);
    poRow->m_strStation = GUI::FormatChainage(poRow->m_dStation, 0);
    poRow->m_strElement = strElement;
    m_vecRowData.push_back(poRow);
}

void SegmentListIteratorC::Refresh(bool bReload)
{
    if (!bReload)
    {
        return;
    }
    if (m_poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poAlignment");
        return;
    }
    const unsigned short nSelected = m_nIndex;
    FreeAllRows();
    const bool bVertical = m_poAlignment->IsVerticalAlignment();
    double dChainage = bVertical ? m_poModel->m_dVtStartChainage : m_poModel->m_dHzStartChainage;
    AppendRow(dChainage, StringC(EDITOR_TEXTS, TOK_StartRow));
    for (std::uint32_t i = 0; i < m_poAlignment->GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poElement = m_poAlignment->GetSegment(i);
        const unsigned long ulToken = poElement != nullptr ? ElementToken(*poElement) : 0;
        if (ulToken == 0)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        AppendRow(dChainage, StringC(EDITOR_TEXTS, ulToken));
        dChainage += bVertical ? poElement->GetEndPoint().GetX() - poElement->GetStartPoint().GetX()
                               : poElement->GetLength();
    }
    AppendRow(dChainage, StringC(EDITOR_TEXTS, TOK_EndRow));
    if (m_vecRowData.size() >= MAX_ROWS)
    {
        UTL_ASSERT_TEXT("m_vecRowData.size() < 200");
    }
    // The row at the place selected before is selected again through its new station: of
    // rows at one station (an element of no length), the first.
    const SegmentRowDataC* poSelected = GetRowDataAt(nSelected);
    m_nIndex = 0;
    if (poSelected != nullptr)
    {
        SearchName(poSelected->m_strStation, false);
    }
}

double SegmentListIteratorC::GetSegmentChainage(bool bInternal) const
{
    if (IsEmpty())
    {
        return 0.0;
    }
    unsigned short nRow = m_nIndex;
    if (m_poModel->m_bNewSegment && !IsAtStart())
    {
        if (IsAtEnd())
        {
            UTL_ASSERT_TEXT("!IsAtEnd()");
        }
        else
        {
            ++nRow;
        }
    }
    const SegmentRowDataC* poRow = GetRowDataAt(nRow);
    return poRow == nullptr ? 0.0 : (bInternal ? poRow->m_dChainage : poRow->m_dStation);
}
} // namespace CVE

/*
 * Builds the rows of the vertex list from the layer copy and gives them their names and values.
 * Refresh(true) makes a row for each vertex, counts the two sides and calls ComputeRows, which has
 * LayFrom lay each row from its neighbour. The side counts link these steps: the vertices must run
 * from left to right, so that the row at index m_nLeftCount is the centre line. Refresh then makes
 * a row current again by searching for its name.
 */
#include "CVE_VertexList.h"

#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "CVE_XSecTemplate.h"
#include "UTL/Report.h"

namespace CVE
{
VertexListIteratorC::VertexListIteratorC(CVEditorModelC* poModel) : m_poCVEModel(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poCVEModel");
    }
    Refresh(true);
}

VertexListIteratorC::~VertexListIteratorC()
{
    DeleteAllRows();
    m_poCVEModel = nullptr;
}

void VertexListIteratorC::Refresh(bool bReload)
{
    StringC strCurrent = GetElementStr();
    unsigned short nIndex = m_nIndex;
    if (bReload)
    {
        DeleteAllRows();
        XSecLayerC* poLayer = m_poCVEModel != nullptr ? m_poCVEModel->m_pLayerCopy.get() : nullptr;
        if (poLayer == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // When the last row went, the one before it is taken: index 4 with four vertices left
        // becomes 3.
        if (nIndex != 0 && nIndex >= poLayer->m_vecXSectsVertices.size())
        {
            --nIndex;
        }
        for (XSecVertexC& oVertex : poLayer->m_vecXSectsVertices)
        {
            auto* poRow = new VertexRowDataC(&oVertex);
            // Equality is tested first, so a vertex that compares equal to 0 counts as the centre
            // line and not as a left one. ComputeRows needs this, since it finds the centre line
            // by the left count.
            if (CTT::IsEqual(oVertex.m_dOffset, 0.0))
            {
                m_bHasCentreLine = true;
            }
            else if (CTT::IsLessEqual(oVertex.m_dOffset, 0.0))
            {
                ++m_nLeftCount;
            }
            else
            {
                ++m_nRightCount;
            }
            m_vecRowData.push_back(poRow);
        }
        // This is only reported; the rows are computed all the same.
        if (m_vecRowData.size() >= EXPECTED_ROWS)
        {
            UTL_ASSERT_TEXT("m_vecRowData.size() < 200");
        }
        ComputeRows();
        // The row at the remembered place is found by the name it was computed with.
        const VertexRowDataC* poAtIndex = GetRowDataAt(nIndex);
        strCurrent = poAtIndex != nullptr ? poAtIndex->m_strName : StringC();
    }
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

// With two vertices to the left and one to the right the rows are L2, L1, CL, R1, and the centre
// line is row 2. The neighbour's offsets are read whether or not it has been laid yet: row 0 is
// laid before row 1. They must therefore be in the row from its construction.
void VertexListIteratorC::ComputeRows()
{
    if (IsEmpty())
    {
        return;
    }
    if (!m_bHasCentreLine)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const double dRefHeight = m_poCVEModel->m_pTemplateCopy != nullptr ? m_poCVEModel->m_pTemplateCopy->m_dRefHeight : 0.0;
    const VertexRowDataC* poCentre = GetRowDataAt(m_nLeftCount);
    const double dCentreOffset = poCentre->m_dCLHOffset;
    const double dCentreHeight = poCentre->m_dCLVOffset;
    LayFrom(m_nLeftCount, "CL", 0, dCentreOffset, dCentreHeight, dRefHeight);
    for (unsigned short i = 0; i < m_nLeftCount; ++i)
    {
        // The place falls from the outside in: of two left rows, row 0 has place 2 and is laid
        // from row 1, while row 1 has place 1 and is laid from offset 0 at the centre line's
        // height.
        const int nPlace = m_nLeftCount - i;
        const VertexRowDataC* poFrom = nPlace == 1 ? nullptr : GetRowDataAt(i + 1);
        LayFrom(i, "L", nPlace, poFrom != nullptr ? poFrom->m_dCLHOffset : 0.0,
                poFrom != nullptr ? poFrom->m_dCLVOffset : dCentreHeight, dRefHeight);
    }
    const unsigned short nCount = GetItemCount();
    for (unsigned short j = nCount - m_nRightCount; j < nCount; ++j)
    {
        // With five rows, two of them right, j = 3 gives 2 - (4 - 3) = 1 and j = 4 gives 2.
        const int nPlace = m_nRightCount - (nCount - 1 - j);
        const VertexRowDataC* poFrom = nPlace == 1 ? nullptr : GetRowDataAt(j - 1);
        LayFrom(j, "R", nPlace, poFrom != nullptr ? poFrom->m_dCLHOffset : 0.0,
                poFrom != nullptr ? poFrom->m_dCLVOffset : dCentreHeight, dRefHeight);
    }
}

void VertexListIteratorC::LayFrom(unsigned short nRow, const char* pszPrefix, int nPlace, double dFromOffset,
                                  double dFromCLHeight, double dRefHeight)
{
    VertexRowDataC* poRow = GetRowDataAt(nRow);
    StringC strName = StringC::FromAscii(pszPrefix);
    if (nPlace != 0)
    {
        strName += StringC::Format(L"%d", nPlace);
    }
    strName += StringC(L":") + m_poCVEModel->m_pLayerCopy->m_strName;
    poRow->SetValues(strName, dFromOffset, dFromCLHeight, dRefHeight);
    poRow->m_nIndex = static_cast<std::int16_t>(*pszPrefix == 'L' ? -nPlace : nPlace);
}

bool VertexListIteratorC::SelectByOffsets(double dOffset, double dCLHeight)
{
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        const VertexRowDataC* poRow = GetRowDataAt(i);
        if (CTT::IsEqual(poRow->m_dCLHOffset, dOffset) && CTT::IsEqual(poRow->m_dCLVOffset, dCLHeight))
        {
            m_nIndex = i;
            return true;
        }
    }
    return false;
}

// A row of equal offset goes behind the new one. The side counts and the names stay as they were
// until the rows are built again.
bool VertexListIteratorC::InsertRowSorted(VertexRowDataC* poRow)
{
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    auto it = m_vecRowData.begin();
    while (it != m_vecRowData.end() && !CTT::IsGreaterEqual(static_cast<VertexRowDataC*>(*it)->m_dCLHOffset, poRow->m_dCLHOffset))
    {
        ++it;
    }
    m_vecRowData.insert(it, poRow);
    return true;
}

// True for three left and none right, false for three and two, and false when both sides are
// empty.
bool VertexListIteratorC::CanMirror() const
{
    return (m_nLeftCount > 0) != (m_nRightCount > 0);
}

bool VertexListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    return SearchByKey(&VertexRowDataC::m_strName, strKey, bNearest, false);
}

const StringC& VertexListIteratorC::GetElementStr() const
{
    return GetCurrentKey(&VertexRowDataC::m_strName);
}

void VertexListIteratorC::DeleteAllRows()
{
    FreeAllRows();
    m_bHasCentreLine = false;
    m_nLeftCount = 0;
    m_nRightCount = 0;
}
} // namespace CVE

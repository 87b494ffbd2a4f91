/*
 * Edits one ordered row of cross-section vertices and keeps it sound: vertices are modified,
 * inserted or deleted, with the ones further out following on request. ModifyVertex, InsertVertex
 * and DeleteVertex work out where the outer part starts and how far it shifts, then leave the
 * shift to MoveVertices and put a saved copy back if that fails. Insertion and deletion end in
 * RenameVertices, which derives names from positions. All of this relies on the row running left,
 * centre line, right; the methods keep that order but do not sort.
 */
#include "CVE_XSecLayer.h"
#include "CTT/Compare.h"
#include "UTL/Report.h"

namespace CVE
{
std::int16_t XSecLayerC::FindCentreLineIndex() const
{
    for (size_t i = 0; i < m_vecXSectsVertices.size(); ++i)
    {
        if (m_vecXSectsVertices[i].IsCentreLine())
        {
            return static_cast<std::int16_t>(i);
        }
    }
    UTL_ASSERT_TEXT("false");
    return -1;
}

// A layer without a centre-line vertex counts as height 0.0, and XSecTemplateC::InsertLayer orders
// it by that value.
double XSecLayerC::GetCentreLineHeight() const
{
    for (const XSecVertexC& oVertex : m_vecXSectsVertices)
    {
        if (oVertex.IsCentreLine())
        {
            return oVertex.m_dHeight;
        }
    }
    return 0.0;
}

// Vertices are compared pairwise by index, so the same vertices in another order make the layers
// differ.
bool XSecLayerC::IsEqual(const XSecLayerC& oOther) const
{
    if (this == &oOther)
    {
        return true;
    }
    if (!(m_strName == oOther.m_strName) || m_vecXSectsVertices.size() != oOther.m_vecXSectsVertices.size())
    {
        return false;
    }
    for (size_t i = 0; i < m_vecXSectsVertices.size(); ++i)
    {
        if (!m_vecXSectsVertices[i].IsEqual(oOther.m_vecXSectsVertices[i]))
        {
            return false;
        }
    }
    return true;
}

// Compares only how many vertices lie on each side and whether there is a centre line; offsets,
// heights and names play no part.
bool XSecLayerC::HasSameShape(const XSecLayerC& oOther) const
{
    const SidesS oSides = CountSides();
    const SidesS oOtherSides = oOther.CountSides();
    return oSides.bCentre == oOtherSides.bCentre && oSides.nLeft == oOtherSides.nLeft &&
           oSides.nRight == oOtherSides.nRight;
}

XSecLayerC::SidesS XSecLayerC::CountSides() const
{
    SidesS oSides;
    for (const XSecVertexC& oVertex : m_vecXSectsVertices)
    {
        if (oVertex.IsCentreLine())
            oSides.bCentre = true;
        else if (oVertex.IsLeft())
            ++oSides.nLeft;
        else
            ++oSides.nRight;
    }
    return oSides;
}

// The centre-line vertex keeps its height, so a shift does not disturb the order of layers in a
// template, which follows that height.
void XSecLayerC::ShiftHeights(double dDifference)
{
    for (XSecVertexC& oVertex : m_vecXSectsVertices)
    {
        if (!oVertex.IsCentreLine())
        {
            oVertex.m_dHeight += dDifference;
        }
    }
}

bool XSecLayerC::MoveVertices(std::uint16_t nStart, double dOffset, double dHeight)
{
    if (nStart >= m_vecXSectsVertices.size())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const XSecVertexC& oStart = m_vecXSectsVertices[nStart];
    // From the centre line, both sides follow in height only; dOffset is ignored, and the start
    // vertex itself is left to the caller.
    if (oStart.IsCentreLine())
    {
        for (size_t i = 0; i < m_vecXSectsVertices.size(); ++i)
        {
            if (i != nStart)
            {
                m_vecXSectsVertices[i].m_dHeight += dHeight;
            }
        }
        return true;
    }
    // On the right, outwards means towards the end of the row. With offsets 0, 3, 5 and a start at
    // index 1, a dOffset of 1 gives 0, 4, 6, while -3 brings the first vertex to 0 and fails.
    if (!oStart.IsLeft())
    {
        for (size_t i = nStart; i < m_vecXSectsVertices.size(); ++i)
        {
            XSecVertexC& oVertex = m_vecXSectsVertices[i];
            oVertex.m_dHeight += dHeight;
            oVertex.m_dOffset += dOffset;
            if (CTT::IsLessEqual(oVertex.m_dOffset, 0.0))
            {
                return false;
            }
        }
        return true;
    }
    // On the left, outwards means down to index 0. The counter is a signed int so that the loop
    // can end below zero.
    for (int i = nStart; i >= 0; --i)
    {
        XSecVertexC& oVertex = m_vecXSectsVertices[static_cast<size_t>(i)];
        oVertex.m_dHeight += dHeight;
        oVertex.m_dOffset += dOffset;
        if (CTT::IsGreaterEqual(oVertex.m_dOffset, 0.0))
        {
            return false;
        }
    }
    return true;
}

bool XSecLayerC::ModifyVertex(std::uint16_t nIndex, const XSecVertexC& oVertex, bool bMoveOthers)
{
    if (nIndex >= m_vecXSectsVertices.size())
    {
        UTL_ASSERT_TEXT("m_vecXSectsVertices.size()>unIndex");
        return false;
    }
    // MoveVertices can fail after it has changed some vertices, so the whole layer is copied
    // first.
    const XSecLayerC oBefore = *this;
    bool bOk = true;
    if (bMoveOthers)
    {
        const XSecVertexC& oOld = m_vecXSectsVertices[nIndex];
        const int nCentre = FindCentreLineIndex();
        // The start is the next vertex outwards, because the modified one is overwritten below.
        // With offsets -6, -3, 0, changing -3 to -4 starts at index 0 with a difference of -1,
        // giving -7, -4, 0. For the centre line the start is the vertex itself, which makes
        // MoveVertices shift both sides.
        const int nStart = nIndex < nCentre ? nIndex - 1 : (nIndex > nCentre ? nIndex + 1 : nIndex);
        // The test for a negative start must come first, since the cast to an unsigned type would
        // turn -1 into 65535.
        bOk = nStart >= 0 && MoveVertices(static_cast<std::uint16_t>(nStart), oVertex.m_dOffset - oOld.m_dOffset,
                                          oVertex.m_dHeight - oOld.m_dHeight);
        if (nStart < 0)
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    if (!bOk)
    {
        *this = oBefore;
        return false;
    }
    m_vecXSectsVertices[nIndex] = oVertex;
    return true;
}

int XSecLayerC::InsertVertex(std::uint16_t nFrom, const XSecVertexC& oVertex, bool bMoveOthers)
{
    if (nFrom >= m_vecXSectsVertices.size())
    {
        UTL_ASSERT_TEXT("m_vecXSectsVertices.size()>unFromIndex");
        return -1;
    }
    // A copy rather than a reference, as the move and the insertion below change the vector.
    const XSecVertexC oChosen = m_vecXSectsVertices[nFrom];
    int nNew = 0;
    int nMoveStart = 0;
    // The new vertex goes on the outer side of the chosen one: before it on the left, after it on
    // the right. A chosen centre-line vertex fits either branch, so the sign of the new offset
    // picks the side; vertices on opposite sides are refused.
    if (CTT::IsLessEqual(oChosen.m_dOffset, 0.0) && CTT::IsLessEqual(oVertex.m_dOffset, 0.0))
    {
        nNew = nFrom;
        nMoveStart = nFrom - 1;
    }
    else if (CTT::IsGreaterEqual(oChosen.m_dOffset, 0.0) && CTT::IsGreaterEqual(oVertex.m_dOffset, 0.0))
    {
        nNew = nFrom + 1;
        nMoveStart = nFrom + 1;
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        return -1;
    }
    const XSecLayerC oBefore = *this;
    // A new vertex at either end has nothing beyond it to move, and the check also keeps
    // nMoveStart inside the row. With offsets -6, -3, 0, inserting -4 from index 1 moves -6 to -7
    // and gives -7, -4, -3, 0.
    if (bMoveOthers && nNew != 0 && nNew != static_cast<int>(m_vecXSectsVertices.size()) &&
        !MoveVertices(static_cast<std::uint16_t>(nMoveStart), oVertex.m_dOffset - oChosen.m_dOffset,
                      oVertex.m_dHeight - oChosen.m_dHeight))
    {
        *this = oBefore;
        return -1;
    }
    m_vecXSectsVertices.insert(m_vecXSectsVertices.begin() + nNew, oVertex);
    RenameVertices();
    return nNew;
}

bool XSecLayerC::DeleteVertex(std::uint16_t nIndex, bool bMoveOthers)
{
    if (nIndex >= m_vecXSectsVertices.size())
    {
        UTL_ASSERT_TEXT("m_vecXSectsVertices.size()>unIndex");
        return false;
    }
    const size_t nCount = m_vecXSectsVertices.size();
    // The first and last vertices have nothing further out, so they skip the move; this also keeps
    // both neighbours of nIndex within range below.
    if (bMoveOthers && nIndex != 0 && nIndex + 1U != nCount && nCount > 1)
    {
        const XSecVertexC oDeleted = m_vecXSectsVertices[nIndex];
        if (oDeleted.IsCentreLine())
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // The outer vertices close the gap towards the inner neighbour. With offsets 0, 3, 5, 8,
        // deleting 5 shifts the rest by 3 - 5 = -2 and leaves 0, 3, 6.
        const int nNeighbour = oDeleted.IsLeft() ? nIndex + 1 : nIndex - 1;
        const XSecVertexC& oNeighbour = m_vecXSectsVertices[static_cast<size_t>(nNeighbour)];
        const int nStart = nIndex < FindCentreLineIndex() ? nIndex - 1 : nIndex + 1;
        const XSecLayerC oBefore = *this;
        if (!MoveVertices(static_cast<std::uint16_t>(nStart), oNeighbour.m_dOffset - oDeleted.m_dOffset,
                          oNeighbour.m_dHeight - oDeleted.m_dHeight))
        {
            *this = oBefore;
            return false;
        }
    }
    m_vecXSectsVertices.erase(m_vecXSectsVertices.begin() + nIndex);
    RenameVertices();
    return true;
}

void XSecLayerC::RenameVertices()
{
    // The binding follows the order in which SidesS declares its members, so reordering those
    // would swap the values here.
    const auto [nLeft, nRight, bCentre] = CountSides();
    if (nLeft > 99 || nRight > 99)
    {
        UTL_ASSERT_TEXT("unLeftOffsetCount<100 && unRightOffsetCount<100");
    }
    const StringC strSuffix = StringC(L":") + m_strName.Mid(0, 12);
    // Numbers grow outwards from the centre line: two left vertices, a centre line and one right
    // vertex become L2, L1, CL, R1.
    for (int i = 0; i < nLeft && i < static_cast<int>(m_vecXSectsVertices.size()); ++i)
    {
        m_vecXSectsVertices[static_cast<size_t>(i)].m_strName = StringC::Format(L"L%d", nLeft - i) + strSuffix;
    }
    // The right vertices are the last ones, the first of them next to the centre line.
    const size_t nFirstRight = m_vecXSectsVertices.size() - static_cast<size_t>(nRight);
    for (int i = 0; i < nRight; ++i)
    {
        m_vecXSectsVertices[nFirstRight + static_cast<size_t>(i)].m_strName = StringC::Format(L"R%d", i + 1) + strSuffix;
    }
    if (bCentre)
    {
        m_vecXSectsVertices[static_cast<size_t>(nLeft)].m_strName = StringC(L"CL") + strSuffix;
        return;
    }
    // The added vertex has height 0 and goes after the last left one. It shifts the right vertices
    // by one index, so it is inserted only after they have been named.
    XSecVertexC oCentre(0.0, 0.0, StringC(L"CL") + strSuffix);
    m_vecXSectsVertices.insert(m_vecXSectsVertices.begin() + nLeft, oCentre);
}
} // namespace CVE

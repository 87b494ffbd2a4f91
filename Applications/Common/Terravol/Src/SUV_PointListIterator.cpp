/*
 * Keeps one row object per listed point and a current position that survives a reload where
 * possible. Reload remembers the current key, refills the rows from the current surface or its
 * boundary, and searches for that key again. The rows belong to the iterator, while the points
 * they refer to belong elsewhere. Searches by point id and by unique id share one routine and
 * differ only in the text KeyOf supplies.
 */
#include "SUV_PointListIterator.h"

#include "GUI/BusyIndicatorC.h"
#include "SUV_Model.h"
#include "SUV_Points.h"
#include "SUV_Surface.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
// A static text lets functions that return a reference answer "no key" without referring to a dead
// temporary.
const StringC& NoKey()
{
    static const StringC s_strNone;
    return s_strNone;
}
} // namespace

PointListIteratorC::PointListIteratorC(SurVolModelC* poModel, bool bBoundaryOnly)
    : m_bBoundaryOnly(bBoundaryOnly), m_pSurVolModel(poModel)
{
    if (m_pSurVolModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pSurVolModel");
    }
    // The list is still empty here, so no key is remembered and the first row becomes current.
    Reload(true);
}

PointListIteratorC::~PointListIteratorC()
{
    Clear();
    m_pSurVolModel = nullptr;
}

const StringC& PointListIteratorC::GetElementStr() const
{
    const PointRowDataC* poRow = GetCurrentPointRow();
    return poRow == nullptr || poRow->m_poPoint == nullptr ? NoKey() : poRow->m_poPoint->GetPointId();
}

const StringC& PointListIteratorC::GetCurrentKey() const
{
    // One text for every caller, as the platform's lists keep it.
    static StringC s_strKey;
    // Each call overwrites the text earlier callers got by reference, through GetDateTimeStr as
    // well. Copy it if it has to outlast the next call.
    s_strKey.Empty();
    if (m_vecRows.empty())
    {
        return s_strKey;
    }
    const PointRowDataC* poRow = GetCurrentPointRow();
    if (poRow == nullptr || poRow->m_poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return s_strKey;
    }
    SurfaceC* poSurface = m_pSurVolModel == nullptr ? nullptr : m_pSurVolModel->m_oSurfaceManager.GetCurrentSurface();
    // The surface is asked before the point is read, because a row can outlast its point's place
    // in the surface. The key then stays empty and Reload does not search for it.
    if (poSurface != nullptr && poSurface->ContainsPoint(poRow->m_poPoint))
    {
        s_strKey = poRow->m_poPoint->GetUniqueIdText();
    }
    return s_strKey;
}

bool PointListIteratorC::Unsupported()
{
    UTL_ASSERT_TEXT("false");
    return false;
}

bool PointListIteratorC::DeleteCurrent()
{
    PointRowDataC* poRow = GetCurrentPointRow();
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const size_t nRowsBefore = m_vecRows.size();
    delete poRow;
    m_vecRows.erase(m_vecRows.begin() + static_cast<std::ptrdiff_t>(m_nPosition));
    // The position stays valid after the erase. With 5 rows, deleting at position 4 moves it to 3,
    // while deleting at position 2 leaves it at 2, now the row that followed. Deleting the only
    // row gives 0.
    if (nRowsBefore < 2)
    {
        m_nPosition = 0;
    }
    else if (m_nPosition + 1 == nRowsBefore)
    {
        --m_nPosition;
    }
    return true;
}

void PointListIteratorC::Reload(bool bRebuild)
{
    GUI::BusyIndicatorC oBusy;
    // Has to be a copy taken before Clear, which deletes the row the key is read from.
    const StringC strKey = GetCurrentKey();
    if (bRebuild)
    {
        Clear();
        GoToFirst();
        if (m_pSurVolModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        SurfaceC* poSurface = m_pSurVolModel->m_oSurfaceManager.GetCurrentSurface();
        if (poSurface == nullptr)
        {
            return;
        }
        if (m_bBoundaryOnly)
        {
            BoundaryC& oBoundary = poSurface->GetBoundary();
            for (auto it = oBoundary.ChainBegin(); it != oBoundary.ChainEnd(); ++it)
            {
                AppendPoint(*it);
            }
        }
        else
        {
            for (SuvPointC* poPoint : poSurface->GetPoints())
            {
                AppendPoint(poPoint);
            }
        }
    }
    GoToFirst();
    if (!strKey.IsEmpty())
    {
        // An exact search that fails leaves the position alone, so if the point is no longer
        // listed the first row stays current.
        Search(strKey, false, true);
    }
}

void PointListIteratorC::Clear()
{
    GoToFirst();
    for (RowDataC* poRow : m_vecRows)
    {
        delete poRow;
    }
    m_vecRows.clear();
}

void PointListIteratorC::AppendPoint(SuvPointC* poPoint)
{
    m_vecRows.push_back(new PointRowDataC(poPoint));
}

const StringC& PointListIteratorC::KeyOf(size_t nRow, bool bByDbId) const
{
    // The index is not checked, so nRow must be below the row count. A row without a point yields
    // an empty text and still takes part in the comparison.
    const auto* poRow = dynamic_cast<const PointRowDataC*>(m_vecRows[nRow]);
    if (poRow == nullptr || poRow->m_poPoint == nullptr)
    {
        return NoKey();
    }
    return bByDbId ? poRow->m_poPoint->GetUniqueIdText() : poRow->m_poPoint->GetPointId();
}

bool PointListIteratorC::Search(const StringC& strText, bool bNearest, bool bByDbId)
{
    if (m_vecRows.empty())
    {
        return false;
    }
    const StringC* pstrCandidate = nullptr;
    size_t nChosen = m_nPosition;
    for (size_t nRow = 0; nRow < m_vecRows.size(); ++nRow)
    {
        const StringC& strKey = KeyOf(nRow, bByDbId);
        const int nOrder = strKey.Compare(strText);
        // An exact match ends the search at once, so among equal keys the first row wins.
        if (nOrder == 0)
        {
            m_nPosition = nRow;
            return true;
        }
        if (!bNearest)
        {
            continue;
        }
        // The rows need not be sorted. For keys A1, C3, B2 and the text B1, row 0 is chosen
        // provisionally, then C3 becomes the candidate, then B2 replaces it as the smaller key
        // after the text, giving row 2. For the text D no key follows, and the last row, 2, is
        // chosen.
        if (nOrder > 0 && (pstrCandidate == nullptr || strKey.Compare(*pstrCandidate) < 0))
        {
            pstrCandidate = &strKey;
            nChosen = nRow;
        }
        else if (nOrder < 0 && pstrCandidate == nullptr)
        {
            nChosen = nRow;
        }
    }
    if (!bNearest)
    {
        return false;
    }
    // In a list with rows a nearest search always succeeds, so true does not mean that the text
    // was found.
    m_nPosition = nChosen;
    return true;
}
} // namespace SUV

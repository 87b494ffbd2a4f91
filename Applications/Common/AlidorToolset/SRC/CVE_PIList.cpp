/*
 * Keeps the intersection points of the working copy as rows, gives each a key text for finding it
 * again, and checks the rows before an alignment is built from them. Reading goes from the working
 * copy into the rows by Refresh, writing goes back by BuildAlignment. Plan and profile share the
 * class: the kind of the working copy decides which fields, keys and builders apply. The list owns
 * its rows, and m_nIndex is the current row on which inserting, deleting and refreshing depend.
 */
#include "CVE_PIList.h"

#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_Azimuth.h"
#include "GTK_Reference2D.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVE
{
namespace
{
// Least distance in chainage from one profile point to the next.
constexpr double CHAINAGE_ORDER = 0.0001;
} // namespace

// Without a model or working copy the list stays empty. Otherwise the start chainage is taken from
// the model once, here, and a later Refresh does not read it again.
PIListIteratorC::PIListIteratorC(CVEditorModelC* poModel) : m_poCVEModel(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poCVEModel");
        return;
    }
    if (poModel->m_pAlignmentCopy == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poCVEModel->m_pAlignmentCopy");
        return;
    }
    m_dStartChainage =
        poModel->m_pAlignmentCopy->IsVerticalAlignment() ? poModel->m_dVtStartChainage : poModel->m_dHzStartChainage;
    Refresh(true);
}

PIListIteratorC::~PIListIteratorC()
{
    DeleteAllRows();
    m_poCVEModel = nullptr;
}

GTK::GtkReference2DC* PIListIteratorC::GetAlignmentCopy() const
{
    return m_poCVEModel != nullptr ? m_poCVEModel->m_pAlignmentCopy.get() : nullptr;
}

PIRowDataC* PIListIteratorC::GetPIRowAt(unsigned short nIndex) const
{
    return dynamic_cast<PIRowDataC*>(GetRowDataAt(nIndex));
}

PIRowDataC* PIListIteratorC::GetCurrentPIRow() const
{
    return GetPIRowAt(m_nIndex);
}

bool PIListIteratorC::IsVertical() const
{
    const GTK::GtkReference2DC* poCopy = GetAlignmentCopy();
    if (poCopy == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pAlignmentCopy");
        return false;
    }
    return poCopy->IsVerticalAlignment();
}

// Selects the field that serves as key, station text for a profile and m_strKey for a plan, so
// that searching needs no separate code for the two.
StringC PIRowDataC::*PIListIteratorC::KeyMember() const
{
    const GTK::GtkReference2DC* poCopy = GetAlignmentCopy();
    return poCopy != nullptr && poCopy->IsVerticalAlignment() ? &PIRowDataC::m_strStation : &PIRowDataC::m_strKey;
}

// The reference is to a member that the next call overwrites. Refresh therefore takes a copy
// before it goes on.
const StringC& PIListIteratorC::GetElementStr() const
{
    const PIRowDataC* poRow = GetCurrentPIRow();
    m_strKey = poRow != nullptr ? poRow->*KeyMember() : StringC();
    return m_strKey;
}

bool PIListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    if (IsEmpty())
    {
        return false;
    }
    StringC PIRowDataC::*const pKey = KeyMember();
    if (!bNearest)
    {
        return SearchByKey(pKey, strKey, false, false);
    }
    // Among the rows whose key begins with the text, the smallest key wins, and the first row
    // among equals. With keys 12, 10 and 2, the text 1 selects 10. If none fits, row 0 is selected
    // and the result is still true.
    int nFound = -1;
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        const PIRowDataC* poRow = GetPIRowAt(i);
        if (poRow != nullptr && (poRow->*pKey).BeginsWith(strKey) &&
            (nFound < 0 || poRow->*pKey < GetPIRowAt(static_cast<unsigned short>(nFound))->*pKey))
        {
            nFound = i;
        }
    }
    m_nIndex = static_cast<unsigned short>(nFound < 0 ? 0 : nFound);
    return true;
}

// Takes ownership of the row. With row 1 current, the new one goes to index 2 and becomes current,
// so rows entered one after another keep their order. In a list with rows, m_nIndex must be a
// valid position.
void PIListIteratorC::InsertRow(PIRowDataC* poRow)
{
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pRowData");
        return;
    }
    if (IsEmpty())
    {
        m_vecRowData.push_back(poRow);
        m_nIndex = 0;
    }
    else
    {
        m_vecRowData.insert(m_vecRowData.begin() + m_nIndex + 1, poRow);
        ++m_nIndex;
    }
    m_bModified = true;
}

bool PIListIteratorC::DeleteSelected()
{
    if (GetCurrentPIRow() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pRowData");
        return false;
    }
    DeleteCurrentRow();
    m_bModified = true;
    return true;
}

// A row of another type is reported, yet all rows are freed regardless.
void PIListIteratorC::DeleteAllRows()
{
    for (GTK::RowDataC* poRow : m_vecRowData)
    {
        if (dynamic_cast<PIRowDataC*>(poRow) == nullptr)
        {
            UTL_ASSERT_TEXT("0!=pRowData");
        }
    }
    FreeAllRows();
}

// The internal chainage runs on without regard to station equations; the station has them applied.
// An empty list gives 0.0.
double PIListIteratorC::GetCurrentChainage(bool bInternal) const
{
    const PIRowDataC* poRow = GetCurrentPIRow();
    return poRow == nullptr ? 0.0 : bInternal ? poRow->m_dChainage : poRow->m_dStation;
}

// Returns 0 when no row carries the element, so callers then land on the first row.
unsigned short PIListIteratorC::FindRowOfElement(std::uint16_t nElement) const
{
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        const PIRowDataC* poRow = GetPIRowAt(i);
        if (poRow == nullptr)
        {
            UTL_ASSERT_TEXT("0!=pRowData");
            return 0;
        }
        if (poRow->m_nElementIndex == nElement)
        {
            return i;
        }
    }
    return 0;
}

// The two shifts are chainage and elevation in a profile, easting and northing in plan. A profile
// needs its stations and texts worked out again, since station equations can make the station
// change differently from the chainage. Plan keys are distances between PIs, which a common shift
// leaves as they are.
void PIListIteratorC::Translate(double dFirst, double dSecond)
{
    if (m_poCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poCVEModel");
        return;
    }
    const bool bVertical = IsVertical();
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        PIRowDataC* poRow = GetPIRowAt(i);
        if (poRow == nullptr)
        {
            UTL_ASSERT_TEXT("0!=pRowData");
            return;
        }
        if (bVertical)
        {
            poRow->m_dChainage += dFirst;
            poRow->m_dElevation += dSecond;
            poRow->m_dStation = m_poCVEModel->ApplyStationEquations(poRow->m_dChainage);
            poRow->m_strStation = GUI::FormatChainage(poRow->m_dStation, 0);
        }
        else
        {
            poRow->m_dEasting += dFirst;
            poRow->m_dNorthing += dSecond;
        }
    }
}

void PIListIteratorC::GetTangentAzimuths(const PIRowDataC& oPrevious, const PIRowDataC& oRow, const PIRowDataC& oNext,
                                         double& dAzimuthIn, double& dAzimuthOut)
{
    dAzimuthIn = GTK::AzimuthOf(oRow.m_dEasting - oPrevious.m_dEasting, oRow.m_dNorthing - oPrevious.m_dNorthing);
    dAzimuthOut = GTK::AzimuthOf(oNext.m_dEasting - oRow.m_dEasting, oNext.m_dNorthing - oRow.m_dNorthing);
}

void PIListIteratorC::UpdateKeys()
{
    if (IsVertical())
    {
        for (unsigned short i = 0; i < GetItemCount(); ++i)
        {
            if (PIRowDataC* poRow = GetPIRowAt(i); poRow != nullptr)
            {
                poRow->m_strStation = GUI::FormatChainage(poRow->m_dStation, 0);
            }
        }
        return;
    }
    // The key of a plan row is the distance from the first PI along the straight lines between
    // PIs, not along the curves. Points at 0, 0 then 30, 40 then 30, 100 get the distances 0, 50
    // and 110.
    double dDistance = 0.0;
    const PIRowDataC* poPrevious = nullptr;
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        PIRowDataC* poRow = GetPIRowAt(i);
        if (poRow == nullptr)
        {
            UTL_ASSERT_TEXT("0!=pRowData");
            return;
        }
        if (poPrevious != nullptr)
        {
            dDistance += std::hypot(poRow->m_dEasting - poPrevious->m_dEasting,
                                    poRow->m_dNorthing - poPrevious->m_dNorthing);
        }
        poRow->m_strKey = GUI::FormatChainage(dDistance, 0);
        poPrevious = poRow;
    }
}

// With bReload the rows are replaced by those of the working copy; without it only their texts are
// renewed. In both cases the current row is looked up again by its key.
void PIListIteratorC::Refresh(bool bReload)
{
    const GTK::GtkReference2DC* poCopy = GetAlignmentCopy();
    if (poCopy == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pAlignmentCopy");
        return;
    }
    // Without a reload the texts must be renewed before the current key is taken; a key in the old
    // unit or from before an edit would match no renewed row.
    if (!bReload)
    {
        UpdateKeys();
    }
    // Taken before the rows are deleted, as the key comes from the current row.
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        // The rows of a profile come with their station texts, their keys.
        if (poCopy->IsVerticalAlignment())
        {
            ReadVerticalAlignment();
        }
        else
        {
            ReadHorizontalAlignment();
            UpdateKeys();
        }
    }
    if (!strCurrent.IsEmpty())
    {
        SearchName(strCurrent, false);
    }
}

// Tests the whole list before a builder starts, and reports the first fault with its row index,
// which the controller uses to select that row. The result is reset first, so nothing from an
// earlier run remains.
PIListResultC& PIListIteratorC::BuildAlignment(PIListResultC& oResult)
{
    oResult = PIListResultC();
    if (IsEmpty())
    {
        UTL_ASSERT_TEXT("!IsEmpty()");
        oResult.m_eResult = PIListResultC::RES_Internal;
        return oResult;
    }
    if (GetItemCount() == 1)
    {
        oResult = {PIListResultC::RES_OneRow, 0, GetPIRowAt(0)};
        return oResult;
    }
    const bool bVertical = IsVertical();
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        PIRowDataC* poRow = GetPIRowAt(i);
        if (poRow == nullptr)
        {
            UTL_ASSERT_TEXT("0!=pRowData");
            oResult = {PIListResultC::RES_Internal, i, nullptr};
            return oResult;
        }
        // Profile points must advance in chainage. If 120 is followed by 110, the difference is
        // -10 and the later row is reported. Plan rows carry no such order and are not tested.
        if (bVertical && i > 0 &&
            !CTT::IsGreaterEqual(poRow->m_dChainage - GetPIRowAt(i - 1U)->m_dChainage, CHAINAGE_ORDER))
        {
            oResult = {PIListResultC::RES_ChainageOrder, i, poRow};
            return oResult;
        }
    }
    // At least two rows exist here and the loop has found each of them present, so the first and
    // last can be used directly. Both must be plain, because a curve needs a tangent on either
    // side.
    const unsigned short nLast = GetItemCount() - 1U;
    if (GetPIRowAt(0)->m_eType != PIE_None)
    {
        oResult = {PIListResultC::RES_FirstNotPlain, 0, GetPIRowAt(0)};
        return oResult;
    }
    if (GetPIRowAt(nLast)->m_eType != PIE_None)
    {
        oResult = {PIListResultC::RES_LastNotPlain, nLast, GetPIRowAt(nLast)};
        return oResult;
    }
    return bVertical ? BuildVerticalAlignment(oResult) : BuildHorizontalAlignment(oResult);
}

// Only the kind of transition counts, not whether it lies before, after or on both sides of the
// curve. The caller receives a new object to release, or null for a type without a transition.
GMP::TransitionCurveC* PIListIteratorC::CreateTransitionCurve(PIElementTypeE eType)
{
    switch (eType)
    {
    case PIE_Clothoid:
    case PIE_CurveClothoid:
    case PIE_ClothoidCurve:
    case PIE_ClothoidClothoid: return new GMP::ClothoidC();
    case PIE_Parabola3:
    case PIE_CurveParabola3:
    case PIE_Parabola3Curve:
    case PIE_Parabola3Parabola3: return new GMP::Parabola3C();
    case PIE_Bloss:
    case PIE_CurveBloss:
    case PIE_BlossCurve:
    case PIE_BlossBloss: return new GMP::BlossC();
    default: return nullptr;
    }
}
} // namespace CVE

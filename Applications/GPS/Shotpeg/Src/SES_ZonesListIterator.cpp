/*
 * Builds the rows of a zones list and keeps track of the current one. Refresh(true) drops the rows
 * and takes zones from the first source that applies: layer items picked in the model, rows of the
 * stake zones list, or the zones cache, which can be narrowed to a box around the line's points.
 * Each accepted zone becomes a row through CreateRowDataFromExclusionZone and is handed to
 * AddRowData, which takes ownership. Searching, reading and deleting all work from the current
 * index, m_nIndex.
 */
#include "SES_ZonesListIterator.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_InnerPolygonZone.h"
#include "SES_PolygonZone.h"
#include "SES_RectangleZone.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cwctype>

namespace SES
{
namespace
{
constexpr unsigned long TOK_Circle = 76;
constexpr unsigned long TOK_Rectangle = 77;
constexpr unsigned long TOK_Polygon = 78;
constexpr unsigned long TOK_InnerPolygon = 79;
constexpr unsigned long TOK_LoadFailed = 15;
constexpr long MSG_LoadFailed = 8002;
constexpr long KIND_Information = 0;
constexpr double LINE_BOX_MIN_SIDE = 1.0;

// A range narrower than the least side, widened by the same on both ends.
void Widen(double& dMin, double& dMax)
{
    // A line running due north has no width in east: 100 to 100 gives dShort 1.0 and becomes 99.5
    // to 100.5. A range of 10 to 10.4 becomes 9.7 to 10.7, and one already 1.0 wide or more stays
    // as it is.
    const double dShort = LINE_BOX_MIN_SIDE - (dMax - dMin);
    if (dShort > 0.0)
    {
        dMin -= dShort / 2.0;
        dMax += dShort / 2.0;
    }
}

// Compares character by character without regard to case. The length test comes first because the
// loop indexes strText up to the key's length.
bool BeginsWith(const std::wstring& strText, const std::wstring& strKey)
{
    if (strKey.size() > strText.size())
        return false;
    for (size_t n = 0; n < strKey.size(); ++n)
        if (std::towupper(strText[n]) != std::towupper(strKey[n]))
            return false;
    return true;
}

// A zone of its own for the list, so that a reload of the layer it came from leaves it.
GMP::RefCountPtrC<GMP::CurveC> CopyOf(const GMP::CurveC& oZone)
{
    // The copy must be made as the concrete type, or the parts specific to the shape would be
    // lost. A new kind of zone needs a branch here as well as a token in
    // CreateRowDataFromExclusionZone.
    if (const auto* poCircle = dynamic_cast<const CircleZoneC*>(&oZone))
        return GMP::RefCountPtrC<GMP::CurveC>(new CircleZoneC(*poCircle));
    if (const auto* poRectangle = dynamic_cast<const RectangleZoneC*>(&oZone))
        return GMP::RefCountPtrC<GMP::CurveC>(new RectangleZoneC(*poRectangle));
    if (const auto* poPolygon = dynamic_cast<const PolygonZoneC*>(&oZone))
        return GMP::RefCountPtrC<GMP::CurveC>(new PolygonZoneC(*poPolygon));
    UTL_ASSERT_TEXT("false");
    return GMP::RefCountPtrC<GMP::CurveC>();
}
} // namespace

// The model holds its lists and frees them: a counted reference of a list to its model
// would keep both alive for ever.
ZonesListIteratorC::ZonesListIteratorC(ShotpegModelC* poModel) : m_poModel(poModel)
{
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    Refresh(true);
}

ZonesListIteratorC::~ZonesListIteratorC()
{
    DeleteAllRows();
    if (m_poModel != nullptr)
    {
        m_poModel->DropZonesListIter(this);
    }
}

bool ZonesListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    if (IsEmpty())
        return false;
    // A current row that already matches stays current, so with duplicate ids the selection does
    // not jump to another row of the same id.
    if (const ZoneRowDataC* poCurrent = GetRowData(); poCurrent != nullptr && poCurrent->m_strZoneId == strKey)
        return true;
    if (!bNearest)
        return SearchByKey(&ZoneRowDataC::m_strZoneId, strKey, false, false);
    int nFound = -1;
    // Rows loaded from the cache are appended unsorted, so every row is looked at and the lowest
    // id with the prefix wins. For key "b" and ids B20, A1, B10, nFound goes from 0 to 2.
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        const StringC& strId = GetRowDataAt(i)->m_strZoneId;
        if (BeginsWith(strId.GetWStr(), strKey.GetWStr()) &&
            (nFound < 0 || strId.Compare(GetRowDataAt(static_cast<unsigned short>(nFound))->m_strZoneId) < 0))
            nFound = i;
    }
    // Without a match the first row becomes current, and the nearest search still reports true.
    m_nIndex = static_cast<unsigned short>(nFound < 0 ? 0 : nFound);
    return true;
}

const StringC& ZonesListIteratorC::GetElementStr() const
{
    // The result is a reference, so the empty string must outlive the call; the other one lives
    // only as long as its row.
    static const StringC s_strEmpty;
    const ZoneRowDataC* poRow = GetRowData();
    return poRow == nullptr ? s_strEmpty : poRow->m_strZoneId;
}

bool ZonesListIteratorC::DeleteSelected()
{
    if (GetRowData() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    DeleteCurrentRow();
    return true;
}

void ZonesListIteratorC::DeleteAllRows()
{
    FreeAllRows();
}

ZoneRowDataC* ZonesListIteratorC::GetRowDataAt(unsigned short nIndex) const
{
    // The cast is unchecked and relies on the list holding nothing but ZoneRowDataC rows, the only
    // type AddRowData accepts.
    return static_cast<ZoneRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

ZoneRowDataC* ZonesListIteratorC::GetRowData() const
{
    return GetRowDataAt(m_nIndex);
}

// Takes ownership of the row even on failure, when it is deleted here, so callers must not use or
// free it after a false. Without bAppend the row is put in by its zone id.
bool ZonesListIteratorC::AddRowData(ZoneRowDataC* poRow, bool bAppend)
{
    if (poRow == nullptr || m_vecRowData.size() >= MAX_ROWS)
    {
        UTL_ASSERT_TEXT("false");
        delete poRow;
        return false;
    }
    if (bAppend || IsEmpty())
        m_vecRowData.push_back(poRow);
    else
        InsertByKey(poRow, &ZoneRowDataC::m_strZoneId);
    return true;
}

ZoneRowDataC* ZonesListIteratorC::CreateRowDataFromExclusionZone(const GMP::RefCountPtrC<GMP::CurveC>& spZone)
{
    // A null curve, or one that is no exclusion zone, counts as ZONE_Unset and so ends in the null
    // result below, which AddRowData in turn refuses.
    auto* poZone = spZone ? dynamic_cast<ExclusionZoneC*>(spZone.Get()) : nullptr;
    const long eKind = poZone == nullptr ? static_cast<long>(ExclusionZoneC::ZONE_Unset) : poZone->m_eZoneKind;
    const unsigned long ulToken = eKind == ExclusionZoneC::ZONE_Circle        ? TOK_Circle
                                  : eKind == ExclusionZoneC::ZONE_Rectangle     ? TOK_Rectangle
                                  : eKind == ExclusionZoneC::ZONE_Polygon       ? TOK_Polygon
                                  : eKind == ExclusionZoneC::ZONE_InnerPolygon ? TOK_InnerPolygon
                                                                                : 0;
    if (ulToken == 0)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    // The row gets the plain zone pointer together with the counted one to the same object. The
    // caller owns the new row until it passes it on.
    return new ZoneRowDataC(poZone, StringC(ConfigModelC::APPL_TYPE, ulToken), spZone);
}

void ZonesListIteratorC::Refresh(bool bReload)
{
    if (m_poModel == nullptr)
        return;
    // This has to be a copy: GetElementStr refers to a string inside a row, and DeleteAllRows
    // frees that row before the id is searched again.
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        m_bValid = true;
        std::vector<GMP::RefCountPtrC<GMP::CurveC>> vecZones;
        // The sources are not merged. Picked layer items come before the stake list's rows, and
        // the cache is read only if both index lists are empty.
        if (!m_poModel->m_vecStoreInsideZones.empty())
        {
            const ABL::GraphicsLayerC* poLayer = m_poModel->m_pZoneGraphicsLayer;
            if (poLayer == nullptr)
                UTL_ASSERT_TEXT("false");
            for (size_t n = 0; poLayer != nullptr && n < m_poModel->m_vecStoreInsideZones.size(); ++n)
            {
                const auto spItem = poLayer->GetKeptItem(static_cast<size_t>(m_poModel->m_vecStoreInsideZones[n]));
                const auto* poItem = dynamic_cast<const ABL::GraphicsMapItemC*>(spItem.get());
                if (poItem == nullptr || poItem->GetItemType() != ABL::GraphicsMapItemC::ITEM_Curve)
                    UTL_ASSERT_TEXT("false");
                else
                    vecZones.push_back(poItem->GetCurve());
            }
            AddCopies(vecZones);
        }
        else if (!m_poModel->m_vecDesignPtZones.empty())
        {
            const ZonesListIteratorC* poStake = m_poModel->m_poStakeZonesIter;
            for (size_t n = 0; poStake != nullptr && n < m_poModel->m_vecDesignPtZones.size(); ++n)
            {
                if (const ZoneRowDataC* poRow = poStake->GetRowDataAt(m_poModel->m_vecDesignPtZones[n]))
                    vecZones.push_back(poRow->m_spCurve);
                else
                    UTL_ASSERT_TEXT("false");
            }
            AddCopies(vecZones);
        }
        else if (!LoadFromCache())
        {
            // Rows added before the reading failed stay in the list; m_bValid is what tells that
            // the load did not succeed.
            m_bValid = false;
            ABL::MessageBoxC(KIND_Information, MSG_LoadFailed, ConfigModelC::APPL_TYPE, TOK_LoadFailed).Run();
        }
    }
    // The old index may lie beyond the new rows, so it is reset before the former id is looked up
    // again by exact match.
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
        SearchName(strCurrent, false);
}

void ZonesListIteratorC::AddCopies(const std::vector<GMP::RefCountPtrC<GMP::CurveC>>& vecZones)
{
    for (const auto& spZone : vecZones)
    {
        const auto* poZone = dynamic_cast<const ExclusionZoneC*>(spZone.Get());
        // Inner outlines are turned away here because CopyOf has no branch for them; they enter
        // the list only from the cache.
        if (poZone == nullptr || poZone->m_eZoneKind == ExclusionZoneC::ZONE_InnerPolygon)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        const GMP::RefCountPtrC<GMP::CurveC> spCopy = CopyOf(*spZone);
        if (!spCopy)
            return;
        // The copies are inserted by id rather than appended, so the order of the picked zones
        // does not carry over.
        UTL_VERIFY(AddRowData(CreateRowDataFromExclusionZone(spCopy), false));
    }
}

bool ZonesListIteratorC::LoadFromCache()
{
    GMP::EnvelopeC oLineBox;
    // Without a box, whether none was asked for or none could be made, no zone is filtered out.
    const bool bLineBox = GetLineBox(oLineBox);
    return ZonesDataFileC::Instance()->ReadCachedZones(
        [&](const GMP::RefCountPtrC<GMP::CurveC>& spZone, const GMP::RefCountPtrC<GMP::CurveC>& spInner) {
            GMP::EnvelopeC oExtent;
            // Zones only touching the line's box are the line's too; an inner outline goes
            // with its zone.
            if (bLineBox && (!dynamic_cast<const ExclusionZoneC&>(*spZone).GetExtent(oExtent) ||
                             oExtent.GetXMin() > oLineBox.GetXMax() || oExtent.GetXMax() < oLineBox.GetXMin() ||
                             oExtent.GetYMin() > oLineBox.GetYMax() || oExtent.GetYMax() < oLineBox.GetYMin()))
                return true;
            // Appending keeps an inner outline in the row right after its zone, which inserting by
            // id would not ensure.
            return AddRowData(CreateRowDataFromExclusionZone(spZone), true) &&
                   (!spInner || AddRowData(CreateRowDataFromExclusionZone(spInner), true));
        });
}

bool ZonesListIteratorC::GetLineBox(GMP::EnvelopeC& oBox) const
{
    if (!m_poModel->m_bUseLinePrefix || m_poModel->m_vecLinePoints.empty())
        return false;
    ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The points are read in a transaction of this method's own, so it refuses to start while
    // another one is current.
    if (ODM::DbTransactionC::Current() != nullptr)
    {
        UTL_ASSERT_TEXT("!ODM::DbTransactionC::Current()");
        return false;
    }
    double dEastMin = 0.0, dEastMax = 0.0, dNorthMin = 0.0, dNorthMax = 0.0;
    bool bAny = false;
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0);
        for (const long lPoint : m_poModel->m_vecLinePoints)
        {
            ODM::DbPointS oPoint;
            if (!poJob->LoadPoint(ODM::DbObjectC(poJob, ODM::OK_Point, static_cast<unsigned long>(lPoint)), oPoint))
            {
                UTL_ASSERT_TEXT("false");
                return false;
            }
            // The first point sets both ends. Starting from the initial zeros would stretch the
            // box to the origin: points at east 500 and 520 must give 500 to 520, not 0 to 520.
            dEastMin = bAny ? std::min(dEastMin, oPoint.m_dEast) : oPoint.m_dEast;
            dEastMax = bAny ? std::max(dEastMax, oPoint.m_dEast) : oPoint.m_dEast;
            dNorthMin = bAny ? std::min(dNorthMin, oPoint.m_dNorth) : oPoint.m_dNorth;
            dNorthMax = bAny ? std::max(dNorthMax, oPoint.m_dNorth) : oPoint.m_dNorth;
            bAny = true;
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The box of the points read so far.
        ABL::ShowErrorReport(oError);
    }
    if (!bAny)
        return false;
    // A single point or a line along one axis gives a box without width or height, so both ranges
    // are widened before the box is set, with east as x and north as y.
    Widen(dEastMin, dEastMax);
    Widen(dNorthMin, dNorthMax);
    return oBox.PutCoords(dEastMin, dNorthMin, dEastMax, dNorthMax) == GMP::GMP_S_OK;
}
} // namespace SES

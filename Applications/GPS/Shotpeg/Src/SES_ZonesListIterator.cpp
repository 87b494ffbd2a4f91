#include "SES_ZonesListIterator.h"

#include "ABL/GraphicsLayerC.h"
#include "ABL/GraphicsMapItemC.h"
#include "ABL/MessageBoxC.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_InnerPolygonZone.h"
#include "SES_PolygonZone.h"
#include "SES_RectangleZone.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "UTL/Report.h"

#include <cwctype>

namespace SES
{
namespace
{
constexpr unsigned long TOK_Circle = 76;
constexpr unsigned long TOK_Rectangle = 77;
constexpr unsigned long TOK_Polygon = 78;
constexpr unsigned long TOK_InnerPolygon = 79;
constexpr unsigned long TOK_CannotRead = 8002;
constexpr long MSG_CannotRead = 15;
constexpr long KIND_Information = 0;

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

ZonesListIteratorC::ZonesListIteratorC(ShotpegModelC* poModel) : m_poModel(poModel)
{
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poModel->AddRef();
    Refresh(true);
}

ZonesListIteratorC::~ZonesListIteratorC()
{
    DeleteAllRows();
    if (m_poModel != nullptr)
    {
        m_poModel->DropZonesListIter(this);
        m_poModel->Release();
    }
}

bool ZonesListIteratorC::SearchName(const StringC& strKey, bool bNearest)
{
    if (IsEmpty())
        return false;
    if (const ZoneRowDataC* poCurrent = GetRowData(); poCurrent != nullptr && poCurrent->m_strZoneId == strKey)
        return true;
    if (!bNearest)
        return SearchByKey(&ZoneRowDataC::m_strZoneId, strKey, false, false);
    int nFound = -1;
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        const StringC& strId = GetRowDataAt(i)->m_strZoneId;
        if (BeginsWith(strId.GetWStr(), strKey.GetWStr()) &&
            (nFound < 0 || strId.Compare(GetRowDataAt(static_cast<unsigned short>(nFound))->m_strZoneId) < 0))
            nFound = i;
    }
    m_nIndex = static_cast<unsigned short>(nFound < 0 ? 0 : nFound);
    return true;
}

const StringC& ZonesListIteratorC::GetElementStr() const
{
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
    return static_cast<ZoneRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

ZoneRowDataC* ZonesListIteratorC::GetRowData() const
{
    return GetRowDataAt(m_nIndex);
}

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
    auto* poZone = spZone ? dynamic_cast<ExclusionZoneC*>(spZone.Get()) : nullptr;
    const long eKind = poZone == nullptr ? ExclusionZoneC::ZONE_Unset : poZone->m_eZoneKind;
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
    return new ZoneRowDataC(poZone, StringC(ConfigModelC::APPL_TYPE, ulToken), spZone);
}

void ZonesListIteratorC::Refresh(bool bReload)
{
    if (m_poModel == nullptr)
        return;
    const StringC strCurrent = GetElementStr();
    if (bReload)
    {
        DeleteAllRows();
        m_bValid = true;
        std::vector<GMP::RefCountPtrC<GMP::CurveC>> vecZones;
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
            m_bValid = false;
            ABL::MessageBoxC(KIND_Information, MSG_CannotRead, ConfigModelC::APPL_TYPE, TOK_CannotRead).Run();
        }
    }
    m_nIndex = 0;
    if (!strCurrent.IsEmpty())
        SearchName(strCurrent, false);
}

void ZonesListIteratorC::AddCopies(const std::vector<GMP::RefCountPtrC<GMP::CurveC>>& vecZones)
{
    for (const auto& spZone : vecZones)
    {
        const auto* poZone = dynamic_cast<const ExclusionZoneC*>(spZone.Get());
        if (poZone == nullptr || poZone->m_eZoneKind == ExclusionZoneC::ZONE_InnerPolygon)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        const GMP::RefCountPtrC<GMP::CurveC> spCopy = CopyOf(*spZone);
        if (!spCopy)
            return;
        UTL_VERIFY(AddRowData(CreateRowDataFromExclusionZone(spCopy), false));
    }
}

bool ZonesListIteratorC::LoadFromCache()
{
    return ZonesDataFileC::Instance()->ReadCachedZones(
        [this](const GMP::RefCountPtrC<GMP::CurveC>& spZone, const GMP::RefCountPtrC<GMP::CurveC>& spInner) {
            return AddRowData(CreateRowDataFromExclusionZone(spZone), true) &&
                   (!spInner || AddRowData(CreateRowDataFromExclusionZone(spInner), true));
        });
}
} // namespace SES

/*
 * Holds the state the seismic stake-out shares between its controllers and pages, and the geometry
 * behind its zone tests. RefreshStakeZonesIter builds the list of zones, FindZonesAtPoint notes
 * which of its rows hold a position, and GetDesignZoneName turns such a row into a name, so they
 * are needed in that order. The model owns two zones lists, one for the stake-out and one for the
 * zone selection, and deletes both at its end. The polygon test counts side crossings and works on
 * plain coordinates without any model state.
 */
#include "SES_ShotpegModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/DbFeatureFilterC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "SES_ConfigModel.h"
#include "SES_ExclusionZone.h"
#include "SES_ZoneRowData.h"
#include "SES_ZonesDataFile.h"
#include "SES_ZonesListIterator.h"
#include "UTL/Report.h"

#include <algorithm>

namespace SES
{
// The settings start with the same values SetSettingsDefaults gives them, such as 30.0 for the
// reminder distance and 2 for its points; a default changed in one place must be changed in the
// other.
ShotpegModelC::ShotpegModelC(ConfigModelC* poConfigModel)
    : StoGpsStakeoutModelC(poConfigModel), m_bReloadZones(true), m_bZoneFileInUse(true), m_bZoneFileErrorShown(false),
      m_bInsideZonesDrawn(false),
      m_eZoneFileDevice(static_cast<short>(ABL::AppSystemInfoC::Instance()->GetDefaultDevice())),
      m_eZoneFileType(ZONE_FILE_TYPE_Shapefile), m_nZoneCount(0), m_nZonePointCount(0), m_dZoneFileTime(0.0),
      m_dZoneFileTime2(0.0), m_dZoneBoxNorthMax(0.0), m_dZoneBoxEastMax(0.0), m_dZoneBoxNorthMin(0.0),
      m_dZoneBoxEastMin(0.0), m_bZoneSelectionMode(false), m_bUseLinePrefix(false), m_nLineOrder(0),
      m_bLineWidthReminder(false), m_nLineWidthReminderType(0), m_dLineWidthReminderDistance(30.0),
      m_nLineWidthReminderPoints(2), m_dDefaultLineWidth(2.0), m_bLineWidthAttribute(false), m_nPointsSinceReminder(0),
      m_bLineOffsetsValid(false), m_dLineAzimuth(0.0), m_dAlongLine(0.0), m_dAcrossLine(0.0),
      m_dLineOffsetDistance(0.0), m_bRefPointDistanceValid(false), m_dRefPointDistance(0.0), m_bRefPointValid(false),
      m_poZonesListIter(nullptr), m_poStakeZonesIter(nullptr), m_pZoneGraphicsLayer(nullptr),
      m_pProgressDialog(nullptr)
{
}

// Resets the settings only. The loaded zones, the lists and the reminder's running count keep
// their state.
void ShotpegModelC::SetSettingsDefaults()
{
    m_strZoneFile = StringC();
    m_eZoneFileDevice = static_cast<short>(ABL::AppSystemInfoC::Instance()->GetDefaultDevice());
    m_eZoneFileType = ZONE_FILE_TYPE_Shapefile;
    m_bUseLinePrefix = false;
    m_strLinePrefix = StringC();
    m_nLineOrder = 0;
    m_bLineWidthReminder = false;
    m_nLineWidthReminderType = 0;
    m_dLineWidthReminderDistance = 30.0;
    m_nLineWidthReminderPoints = 2;
    m_dDefaultLineWidth = 2.0;
    m_bLineWidthAttribute = false;
    m_strLineWidthAttribute = StringC();
}

ShotpegModelC::~ShotpegModelC()
{
    // The stake-out's list takes the zone selection's along.
    delete m_poStakeZonesIter;
    m_poStakeZonesIter = nullptr;
    // Null stands for no list that is ending, so a selection list still held is deleted; if it is
    // already gone, nothing happens.
    DropZonesListIter(nullptr);
    // The stake-out hands the layer back to its map when it ends; one still here is lost
    // to every map.
    if (m_pZoneGraphicsLayer != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        delete m_pZoneGraphicsLayer;
    }
    if (m_pInsideZoneGraphicsLayer != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        delete m_pInsideZoneGraphicsLayer;
    }
}

bool ShotpegModelC::RefreshStakeZonesIter(bool bForce)
{
    const ConfigModelC* poConfig = GetSeismicConfigModel();
    const bool bZonesActive = poConfig != nullptr && poConfig->m_bZonesActive;
    // Zones switched off drop the list even without bForce, whereas a list still wanted is kept as
    // it is.
    if (m_poStakeZonesIter != nullptr && (bForce || !bZonesActive))
    {
        // The member is cleared before the delete, so that code running while the list is
        // destroyed does not reach it through the model.
        ZonesListIteratorC* poOld = m_poStakeZonesIter;
        m_poStakeZonesIter = nullptr;
        delete poOld;
    }
    // Nothing to load counts as success, and so does a list that is already there; only a newly
    // built one is asked whether it is valid.
    if (!m_bZoneFileInUse || !bZonesActive || m_poStakeZonesIter != nullptr)
        return true;
    m_poStakeZonesIter = new ZonesListIteratorC(this);
    return m_poStakeZonesIter->IsValid();
}

// nZone counts within m_vecDesignPtZones, whose entries are rows of the list: with entries 2 and
// 5, nZone 1 names the zone of row 5.
StringC ShotpegModelC::GetDesignZoneName(size_t nZone) const
{
    const ZoneRowDataC* poRow = m_poStakeZonesIter == nullptr || nZone >= m_vecDesignPtZones.size()
                                    ? nullptr
                                    : m_poStakeZonesIter->GetRowDataAt(m_vecDesignPtZones[nZone]);
    const ExclusionZoneC* poZone = poRow == nullptr || !poRow->m_spCurve ? nullptr : ExclusionZoneC::FromCurve(*poRow->m_spCurve);
    if (poZone == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    return ZoneName(*poZone);
}

StringC ShotpegModelC::ZoneName(const ExclusionZoneC& oZone) const
{
    // Without a type the name stands alone, whatever the kind of file, so no trailing underscore
    // appears.
    if (oZone.m_strType.IsEmpty())
        return oZone.m_strName;
    if (m_eZoneFileType == ZONE_FILE_TYPE_Shapefile)
        return oZone.m_strType;
    return StringC(oZone.m_strName.Std() + L"_" + oZone.m_strType.Std());
}

// The indexes noted here refer to the present stake-out list; once that list is rebuilt the search
// has to run again.
bool ShotpegModelC::FindZonesAtPoint(const SensorData::PositionC& oPosition)
{
    if (m_poStakeZonesIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_vecDesignPtZones.clear();
    const GMP::Point2DC oPoint(oPosition.GetEast(), oPosition.GetNorth());
    for (unsigned short i = 0; i < m_poStakeZonesIter->GetItemCount(); ++i)
    {
        const ZoneRowDataC* poRow = m_poStakeZonesIter->GetRowDataAt(i);
        if (poRow == nullptr || !poRow->m_spCurve)
        {
            UTL_ASSERT_TEXT("false");
            // A row without a curve is reported and passed over, and the remaining zones are still
            // tested.
            continue;
        }
        if (ZonesDataFileC::Instance()->IsInsideZone(oPoint, *poRow->m_spCurve))
            m_vecDesignPtZones.push_back(i);
    }
    return !m_vecDesignPtZones.empty();
}

void ShotpegModelC::RestrictToLine(ABL::DbPointLayerC& oLayer) const
{
    // The platform's filter mode of a point layer that shows the listed points only.
    constexpr long POINT_FILTER_MODE = 6;
    // Without a prefix or any line points the layer's filter is left untouched.
    if (!m_bUseLinePrefix || m_vecLinePoints.empty())
        return;
    // The filter gets a bare pointer without a length, so a 0 ends the keys: points 12 and 15 are
    // passed as 12, 15, 0.
    std::vector<unsigned long> vecKeys(m_vecLinePoints.begin(), m_vecLinePoints.end());
    vecKeys.push_back(0);
    oLayer.GetFilter()->SetIdList(vecKeys.data());
    oLayer.GetFilter()->SetSettings(0, POINT_FILTER_MODE);
}

// Cuts the folder first, so that dots in folder names do not matter. A path ending in
// "old.data\Ponds.v2.shp" gives "Ponds".
StringC ShotpegModelC::GetZoneFileName(const StringC& strPath)
{
    std::wstring strName = strPath.GetWStr();
    const size_t nSlash = strName.find_last_of(L"\\/");
    if (nSlash != std::wstring::npos)
        strName.erase(0, nSlash + 1);
    const size_t nDot = strName.find(L'.');
    if (nDot != std::wstring::npos)
        strName.erase(nDot);
    return StringC(strName.c_str());
}

// The ending list is already being destroyed by its caller and must not be deleted a second time.
// Clearing the member first also lets a call made during the delete find nothing more to drop.
void ShotpegModelC::DropZonesListIter(const ZonesListIteratorC* poEnding)
{
    ZonesListIteratorC* poDropped = m_poZonesListIter;
    m_poZonesListIter = nullptr;
    if (poDropped != poEnding)
        delete poDropped;
}

ConfigModelC* ShotpegModelC::GetSeismicConfigModel()
{
    return dynamic_cast<ConfigModelC*>(GetConfigModel());
}

// Compares the two products of the cross product of p0-p1 and p0-p2. With p0 (0,0), p1 (10,0) and
// p2 (5,3), 10 * 3 is greater than 0 * 5, which gives 1 for left.
int ShotpegModelC::Orientation(const GMP::Point2DC& oP0, const GMP::Point2DC& oP1, const GMP::Point2DC& oP2)
{
    const double dX1 = oP1.GetX() - oP0.GetX();
    const double dY1 = oP1.GetY() - oP0.GetY();
    const double dX2 = oP2.GetX() - oP0.GetX();
    const double dY2 = oP2.GetY() - oP0.GetY();
    if (dX1 * dY2 > dY1 * dX2)
    {
        return 1;
    }
    if (dX1 * dY2 < dY1 * dX2)
    {
        return -1;
    }
    // The three points are on one line here. Opposite signs in either axis put p2 behind p0, as
    // with p1 (10,0) and p2 (-5,0).
    if (dX1 * dX2 < 0.0 || dY1 * dY2 < 0.0)
    {
        return -1;
    }
    // Squared lengths are enough to compare distances: with p1 (10,0), p2 (15,0) gives 1 as 100 <
    // 225, while (5,0) or p1 itself gives 0.
    return dX1 * dX1 + dY1 * dY1 < dX2 * dX2 + dY2 * dY2 ? 1 : 0;
}

bool ShotpegModelC::IsInsidePolygon(const GMP::Point2DC& oPoint, const GMP::Point2DC* poVertices, long nVertices)
{
    if (poVertices == nullptr || nVertices < 3)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    long nCrossings = 0;
    // Takes the sides by their end points, so the last step reads poVertices[nVertices], the
    // repeated first point. For the square from (0,0) to (10,10) and the point (5,5), only the
    // east side counts, and one crossing is odd: inside.
    for (long n = 1; n <= nVertices; ++n)
    {
        if (!CountCrossing(oPoint, poVertices[n - 1], poVertices[n], nCrossings))
        {
            return false;
        }
    }
    return nCrossings % 2 == 1;
}

bool ShotpegModelC::CountCrossing(const GMP::Point2DC& oPoint, const GMP::Point2DC& oFrom, const GMP::Point2DC& oTo,
                                  long& nCrossings)
{
    const double dY = oPoint.GetY();
    // A side wholly north or south of the point's row can neither hold the point nor cross the
    // ray. One that merely touches the row goes on to the tests below.
    if (dY < std::min(oFrom.GetY(), oTo.GetY()) || dY > std::max(oFrom.GetY(), oTo.GetY()))
    {
        return true;
    }
    // Twice the area of the triangle from the side to the point, positive where the point
    // lies left of the side. The one value decides both the side holding the point and the
    // crossing, so that the two never disagree.
    const double dTurn = (oTo.GetX() - oFrom.GetX()) * (dY - oFrom.GetY()) -
                         (oTo.GetY() - oFrom.GetY()) * (oPoint.GetX() - oFrom.GetX());
    // A zero turn only says that the point is on the side's endless line. For a side along the
    // point's row the turn is zero everywhere, so the east range decides whether the point is
    // really on it.
    if (dTurn == 0.0 && oPoint.GetX() >= std::min(oFrom.GetX(), oTo.GetX()) &&
        oPoint.GetX() <= std::max(oFrom.GetX(), oTo.GetX()))
    {
        return false;
    }
    const bool bToNorth = oTo.GetY() > dY;
    // An end exactly on the row counts as not north of it, so a side lying along the row has both
    // ends alike and adds no crossing.
    if (bToNorth != (oFrom.GetY() > dY))
    {
        // The side crosses east of the point where the point lies left of a side running
        // north, right of one running south.
        nCrossings += (bToNorth ? dTurn > 0.0 : dTurn < 0.0) ? 1 : 0;
    }
    return true;
}
} // namespace SES

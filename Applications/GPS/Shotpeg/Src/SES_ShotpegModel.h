#pragma once
#include "STO_GPS_StakeoutModel.h"

#include "GMP/Point2DC.h"
#include "SensorData/PositionC.h"

#include <vector>

namespace ABL
{
class DbPointLayerC;
class GraphicsLayerC;
}
namespace GUI
{
class ProgressDialogC;
}

namespace SES
{
class ConfigModelC;
class ExclusionZoneC;
class ZonesListIteratorC;

// The model the seismic stake-out's controllers and pages share: the receiver's stake-out
// model with the chosen zone file and what it holds, the line settings and the line-width
// reminder, the offsets from the seismic line, and the plane tests the zones are made of.
class ShotpegModelC : public STO::GPS::StoGpsStakeoutModelC
{
public:
    // The kinds of zone file: a polygon shapefile (the kind a new model takes) or a zone
    // file of our own.
    static constexpr short ZONE_FILE_TYPE_Shapefile = 1;
    static constexpr short ZONE_FILE_TYPE_Zones = 2;

    explicit ShotpegModelC(ConfigModelC* poConfigModel);
    ~ShotpegModelC() override;
    ShotpegModelC(const ShotpegModelC&) = delete;
    ShotpegModelC& operator=(const ShotpegModelC&) = delete;

    // The settings as the seismic ones; null for another application's.
    ConfigModelC* GetSeismicConfigModel();

    // 1 when p2 lies left of the way from p0 to p1, -1 right of it; on its line, -1 behind
    // p0, 1 beyond p1 and 0 between.
    static int Orientation(const GMP::Point2DC& oP0, const GMP::Point2DC& oP1, const GMP::Point2DC& oP2);
    // The even-odd count of the sides crossing the ray from the point to the east; the ring
    // holds nVertices + 1 points, the last the first again. A point on a side is outside,
    // as on a circle's rim or a rectangle's side. Fewer than three vertices are nothing to
    // be inside of.
    static bool IsInsidePolygon(const GMP::Point2DC& oPoint, const GMP::Point2DC* poVertices, long nVertices);
    // Adds the side from oFrom to oTo to nCrossings when it crosses that ray; false when the
    // point lies on the side. A vertex on the point's row counts with the sides north of
    // it: once where the ring passes through the ray there, twice or never where it only
    // touches it.
    static bool CountCrossing(const GMP::Point2DC& oPoint, const GMP::Point2DC& oFrom, const GMP::Point2DC& oTo,
                              long& nCrossings);

    // The stake-out's zones list made anew (with bForce, or once zones are switched off,
    // the old one goes first); true while there is nothing to load or the load succeeded.
    bool RefreshStakeZonesIter(bool bForce);
    // The rows of the stake-out's zones list holding the position into m_vecDesignPtZones;
    // true when there is one.
    bool FindZonesAtPoint(const SensorData::PositionC& oPosition);
    // The name of the nth zone holding the point to stake (ZoneName); empty, reported, when
    // the list has no such row.
    StringC GetDesignZoneName(size_t nZone) const;
    // The name the surveyor reads of a zone of the file in use: a shapefile's zone is named
    // by its attribute ("Pond"), its running number only where the attribute is empty; a
    // zone file's zone by its number and type ("0_Well"), the number telling the zones of
    // one record apart.
    StringC ZoneName(const ExclusionZoneC& oZone) const;
    // The name a zone file is shown by: after its folder, before its first dot.
    static StringC GetZoneFileName(const StringC& strPath);
    // A zones list over this model ends: the zone selection's list is dropped, and deleted
    // when it is another one, so that the next zone selection builds its list anew and none
    // is left behind.
    void DropZonesListIter(const ZonesListIteratorC* poEnding);
    // A map's layer of the job's points shows only the line's points while the line is
    // chosen by its prefix.
    void RestrictToLine(ABL::DbPointLayerC& oLayer) const;
    // The zone file and line settings a first start takes, or one whose kept settings
    // cannot be read.
    void SetSettingsDefaults();

    bool m_bReloadZones;
    bool m_bZoneFileInUse;
    bool m_bZoneFileErrorShown;
    bool m_bInsideZonesDrawn;
    short m_eZoneFileDevice;
    StringC m_strZoneFile;
    short m_eZoneFileType;
    StringC m_strZoneFilePath;
    StringC m_strZoneFileDescription;
    long m_nZoneCount;
    long m_nZonePointCount;
    double m_dZoneFileTime;
    double m_dZoneFileTime2;
    double m_dZoneBoxNorthMax;
    double m_dZoneBoxEastMax;
    double m_dZoneBoxNorthMin;
    double m_dZoneBoxEastMin;
    bool m_bZoneSelectionMode;
    bool m_bUseLinePrefix;
    StringC m_strLinePrefix;
    short m_nLineOrder;
    std::vector<long> m_vecLinePoints;
    bool m_bLineWidthReminder;
    short m_nLineWidthReminderType;
    double m_dLineWidthReminderDistance;
    long m_nLineWidthReminderPoints;
    double m_dDefaultLineWidth;
    bool m_bLineWidthAttribute;
    StringC m_strLineWidthAttribute;
    unsigned short m_nPointsSinceReminder;
    bool m_bLineOffsetsValid;
    double m_dLineAzimuth;
    double m_dAlongLine;
    double m_dAcrossLine;
    double m_dLineOffsetDistance;
    bool m_bRefPointDistanceValid;
    double m_dRefPointDistance;
    bool m_bRefPointValid;
    // The reference point of the offset page, in the grid.
    SensorData::PositionC m_oRefPointPosition;
    // Where the surveyor stood when the zones were loaded last, and when the line width
    // was asked for last.
    SensorData::PositionC m_oZonesLoadPosition;
    SensorData::PositionC m_oLastReminderPosition;
    // Element ids in the zone layer of the zones drawn as holding the current position.
    std::vector<long> m_vecDrawnInsideZones;
    // Indexes in the zone layer of the zones the position where storing stopped lies in.
    std::vector<long> m_vecStoreInsideZones;
    // Where storing stopped because the position lies inside zones.
    SensorData::PositionC m_oStorePosition;
    // Rows of the stake-out's zones list holding the point to stake.
    std::vector<unsigned short> m_vecDesignPtZones;
    // The zone selection's list, kept across zone selections; owned.
    ZonesListIteratorC* m_poZonesListIter;
    // The stake-out's zones list, owned.
    ZonesListIteratorC* m_poStakeZonesIter;
    // The outlines of the loaded zones; the map it is added to owns it.
    ABL::GraphicsLayerC* m_pZoneGraphicsLayer;
    // The zones holding the current position, drawn in red; owned by the same map.
    ABL::GraphicsLayerC* m_pInsideZoneGraphicsLayer = nullptr;
    // The progress shown while zones load, not owned.
    GUI::ProgressDialogC* m_pProgressDialog;
};
} // namespace SES

#pragma once
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"
#include "STO_GPS_StakeoutController.h"

#include <vector>

namespace GUI
{
class MultiTextValueCtrlC;
class ProgressDialogC;
} // namespace GUI

namespace SES
{
class ConfigModelC;
class SeismicOffsetPageDialogC;
class SeismicStakePageDialogC;
class ShotpegDialogC;
class ShotpegModelC;

// The receiver's stake-out of a seismic line while exclusion zones are watched: the zones
// around the surveyor are kept loaded on the map, and once a second the position is tested
// against them (drawn red, a symbol and a message when inside). A point to stake inside
// zones is questioned, a store inside zones asks first and writes the zone names into the
// point, and the line width is asked for from time to time and written into each point.
// The next point is the nearest unstaked point of the line.
class ShotpegControllerC : public STO::GPS::GpsStakeoutControllerC
{
public:
    static constexpr long CTL_ControlInsideZone = 100;
    static constexpr long CTL_StakeInsideZone = 101;
    static constexpr long CTL_DefaultLineWidth = 102;
    static constexpr long DLG_Progress = 22;
    static constexpr long LAYER_Zones = 100;
    static constexpr long LAYER_InsideZones = 101;
    static constexpr short ITEM_ZoneLine = 3;
    static constexpr long PAGE_Offset = 100;
    static constexpr long TICK_MS = 1000;
    // The stored point's annotations: the zones it lies in and the line width.
    static constexpr short ANNOTATION_Zones = 1;
    static constexpr short ANNOTATION_LineWidth = 3;
    // Zone texts longer than this are cut to their first 20 characters and "...".
    static constexpr size_t ZONE_TEXT_CHARS = 23;
    static constexpr size_t ZONE_TEXT_KEPT = 20;
    // Width texts of this length or more are not written.
    static constexpr size_t WIDTH_TEXT_CHARS = 24;

    ShotpegControllerC(ConfigModelC* poConfigModel, ShotpegModelC* poModel);
    ~ShotpegControllerC() override;

    void UpdateBullsEye() override;
    void UpdateDisplay() override;
    bool SelectNextPoint() override;
    bool FindNearestPoint(const SensorData::PositionC& oPosition, bool bSkip, bool bKey, StringC& strId) override;

    // Reloads the zones around the position once the surveyor has moved 0.75 × the zone
    // radius from where they were loaded (at once with bForce or a reload asked for).
    virtual void LoadZonesAround(const SensorData::PositionC& oPosition, bool bForce);
    virtual void SetInsideZoneIndicator(bool bOn);
    virtual void SetZoneCheckOffIndicator(bool bOn);
    // The question about the point to stake that lies inside zones.
    virtual void ControlInsideZone();
    // The store asked for again after the zones it stopped at were looked at.
    virtual bool RetryStore();
    // The nearest point of the line (ids beginning with the line prefix) to the position;
    // with bSkip staked and skipped points are passed over, with bKey the id is the
    // point's unique number.
    virtual bool FindNearestLinePoint(const SensorData::PositionC& oPosition, bool bSkip, bool bKey, StringC& strId);

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnShiftF2Pressed() override;
    void OnShiftF6Pressed() override;
    bool StoreMeasurement() override;
    // The receiver's keys; on the offsets page F4 proposes the reference point.
    void SetMeasFunctionKeys(int nState) override;
    bool StorePointResult(const ODM::DbObjectC& oPoint) override;

    // The once-a-second test of the position against the zones.
    void OnTimer();
    void DrawInsideZones(const std::vector<long>& vecZones);
    // The zone's name and type ("Pond_Water") by its index in the zone layer.
    StringC GetZoneName(long lZone) const;
    void WriteZoneAnnotation(const StringC& strZones);
    void WriteLineWidthAnnotation();
    void CheckLineWidthReminder();
    // The offsets of the current position from the line through the point to stake.
    void ComputeLineOffsets();
    void RefreshOffsetPageAzimuth();
    // The point to stake lies inside zones: the surveyor is asked about it.
    void AnnounceZoneControl() { m_oControlZonesSubject.Notify(1, 0); }

    ShotpegModelC* GetShotpegModel() const;
    ShotpegDialogC* GetShotpegDialog() const { return m_poShotpegDialog; }
    SeismicStakePageDialogC* GetSeismicStakePage() const;
    SeismicOffsetPageDialogC* GetOffsetPage() const;
    GUI::TimerC& GetTimer() { return m_oTimer; }
    bool IsLineWidthReminderOpen() const { return m_bLineWidthReminderOpen; }
    bool IsControlInsideZonePending() const { return m_bControlInsideZonePending; }
    bool IsInsideIndicatorOn() const { return m_bInsideIndicatorOn; }
    bool IsZoneCheckOffIndicatorOn() const { return m_bZoneCheckOffIndicatorOn; }
    GUI::MultiTextValueCtrlC* GetMapTextCtrl() const { return m_pMapMultiTextCtrl; }
    // A zone text of at most 23 characters: a longer one cut to 20 and "...".
    static StringC ShortenZoneText(const StringC& strText);

private:
    void OnTimerTick(long lEventId, long lArgument);
    void OnControlZonesNotify(long lEventId, long lArgument);
    void OnRetryStoreNotify(long lEventId, long lArgument);
    // The current position from the receiver's epochs in the grid; false without one.
    bool GetCurrentPosition(SensorData::PositionC& oPosition) const;
    bool LoadZones(ShotpegModelC& oModel, const SensorData::PositionC& oPosition, double dRadius, long& nCount);
    void CloseProgress(ShotpegModelC& oModel);
    bool AddZoneLayers(ShotpegModelC& oModel);
    void RedrawMap();
    void ShowInsideMessage(const std::vector<long>& vecZones);
    void ClearInsideZones(ShotpegModelC& oModel);
    // Stores through the receiver's stake-out; a stored point gets its annotations.
    bool StoreAndAnnotate(const StringC& strZones);
    // The annotation into the point the store has just written.
    bool WriteAnnotation(short nAnnotation, const StringC& strText);
    void RunChild(long lCtrlId, GUI::ControllerC* poCtrl);

    GUI::TimerC m_oTimer;
    OBS::MemberCommandC<ShotpegControllerC> m_oTimerObserver;
    OBS::SubjectC m_oControlZonesSubject;
    OBS::SubjectC m_oRetryStoreSubject;
    OBS::MemberCommandC<ShotpegControllerC> m_oControlZonesObserver;
    OBS::MemberCommandC<ShotpegControllerC> m_oRetryStoreObserver;
    long m_nInsideZoneTicks = 0;
    bool m_bInsideIndicatorOn = false;
    bool m_bZoneCheckOffIndicatorOn = false;
    bool m_bLineWidthReminderOpen = false;
    bool m_bControlInsideZonePending = false;
    ShotpegDialogC* m_poShotpegDialog = nullptr;
    GUI::ProgressDialogC* m_poProgressDialog = nullptr;
    GUI::MultiTextValueCtrlC* m_pMapMultiTextCtrl = nullptr;
    // The point the store wrote last; null before the first and after a failed store.
    ODM::DbObjectC m_oStoredPoint;
};
} // namespace SES

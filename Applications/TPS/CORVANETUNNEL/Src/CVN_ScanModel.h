#pragma once
#include "CVN_AngularSector.h"
#include "CVN_MeasPointsIterator.h"
#include "CVN_ProfilesContainer.h"
#include "CVN_ScanBuffer.h"
#include "CVN_TunnelSetoutModel.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelHandlerC.h"
#include "KRT/SectionC.h"
#include "OBS/SubjectC.h"

#include <memory>
#include <utility>
#include <vector>

namespace CVN
{
class AngularLimitsModelC;
class PointsAccessorC;

// The set-out model of the profile scan (method 552): the tunnel values and the scan
// items, the scan's state word, whether the scan area may be edited, the scan's
// angular limits and the measured profiles, the targets of the profile being scanned and
// the points measured on it.
class ScanModelC : public TunnelSetoutModelC
{
public:
    enum ScanStateE : unsigned long
    {
        SCAN_Ready = 0x01,
        SCAN_StopRequest = 0x02,
        SCAN_Paused = 0x04,
        SCAN_FreeProfile = 0x08,
        SCAN_TargetProfile = 0x10,
        SCAN_Manual = 0x20,
        SCAN_WaitBackPoint = 0x40,
        SCAN_WaitFwdPoint = 0x80
    };
    static constexpr unsigned long CFG_SET_ScanDefaults = 11;
    static constexpr unsigned long CFG_VERSION_ScanDefaults = 0;

    ScanModelC();
    ~ScanModelC() override;

    // The set-out model's setters; the back and forward distances (308, 311) and limit
    // chainages (305, 306) are announced by their id on the model's notifier.
    void SetDouble(int nId, const KRT::ValueC& oValue);
    void SetChainage(int nId, const KRT::ChainageC& oValue);

    // Codes of the scan notifier.
    enum ScanEventE : long
    {
        SCANEV_Complete = 0,
        SCANEV_Stopped = 1,
        SCANEV_FirstFreeTarget = 2,
        SCANEV_NextInstrumentProfile = 3
    };

    unsigned long GetScanState() const { return m_ulState; }
    bool HasState(unsigned long ulMask) const { return (m_ulState & ulMask) != 0; }
    // Empties the word without a word to the observers.
    void ClearState() { m_ulState = 0; }
    // Sets and clears state flags and announces the new word (id 0) on the state notifier,
    // except when only one limit request is cleared: that answers the request and changes
    // nothing shown. bAnnounce false changes the word silently.
    void SetState(unsigned long ulSet, unsigned long ulClear, bool bAnnounce = true);
    OBS::SubjectC& GetStateNotifier() { return m_oStateNotifier; }
    // The scan's events (ScanEventE), announced by the measuring controller.
    OBS::SubjectC& GetScanNotifier() { return m_oScanNotifier; }
    bool IsScanAreaEnabled() const { return m_bScanAreaEnabled; }
    // Disabling the scan area drops its distances and intervals (308, 309, 311, 312).
    void SetScanAreaEnabled(bool bEnabled);

    // The scan fields, the tunnel values and the centreline values of a point, into an
    // accessor that may keep them for later (a buffered point).
    bool FillUpPointResult(PointsAccessorC& oAccessor);
    // The points measured and not yet in the job.
    ScanBufferC& GetScanBuffer() { return m_oBuffer; }
    // The scan fields, the tunnel values and the centreline values of the stored point.
    bool StorePointResults(const ODM::DbObjectC& oPoint) override;
    // During a scan run the profile check alone may hold a point back.
    bool ConfirmTolerance() override;
    // The temporary scan interval (345), kept in set (10130, 11), version 0.
    bool LoadApplDefaults() override;
    bool SaveApplDefaults() override;
    // "Scan Profile".
    void SetMethodName(CV::DbHeaderAccessorC& oAccessor) override;
    AngularLimitsModelC* GetAngularLimitsModel() const;
    // The sector a free run is sweeping.
    AngularSectorC GetCurrentLimit() const { return m_oCurrentLimit; }
    void SetCurrentLimit(const AngularSectorC& oSector) { m_oCurrentLimit = oSector; }
    // The targets of the profile being scanned.
    MeasPointsIteratorC* GetMeasPointsIterator() const;
    // The points measured on the profile being scanned, drawn over the design.
    GMP::RefCountPtrC<KRT::SectionC> GetSectionMeasured() const { return m_spSectionMeasured; }
    // The point whose actual values were computed last joins the profile as scanned so far;
    // with a list, the point's place in the profile plane is kept there for a later
    // AddMeasuredNodes instead.
    void AddMeasuredNode(std::vector<std::pair<KRT::ValueC, KRT::ValueC>>* pvPlaces = nullptr);
    void AddMeasuredNodes(const std::vector<std::pair<KRT::ValueC, KRT::ValueC>>& vPlaces);
    // Puts another section in the place of the profile as scanned; the one there before.
    GMP::RefCountPtrC<KRT::SectionC> SwapSectionMeasured(const GMP::RefCountPtrC<KRT::SectionC>& spSection);
    // A scan definition starts afresh (the measuring screen opening, a run ending): no
    // positioning target, no profiles moved on to, no temporary interval, the profile
    // scanned is the scan's own, no targets and no measured points; the state is empty
    // for the caller to set.
    void ResetScan();
    bool IsNewStart() const { return m_bNewStart; }
    void SetNewStart(bool bNewStart) { m_bNewStart = bNewStart; }
    long GetScanPhase() const { return m_lScanPhase; }
    void SetScanPhase(long lPhase) { m_lScanPhase = lPhase; }
    bool GetSkipFlag() const { return m_bSkip; }
    void SetSkipFlag(bool bSkip) { m_bSkip = bSkip; }
    // The measured profiles of the job, one store for the scan's life.
    GMP::RefCountPtrC<ProfilesContainerC> GetProfilesContainer() const { return m_spProfiles; }

private:
    // "_ScanMode" and "_ChainLimit" from the tunnel configuration.
    bool FillScanFields(PointsAccessorC& oAccessor) const;

    GUI::ModelHandlerC m_oAngularLimits;
    OBS::SubjectC m_oStateNotifier;
    OBS::SubjectC m_oScanNotifier;
    GMP::RefCountPtrC<ProfilesContainerC> m_spProfiles;
    unsigned long m_ulState = SCAN_Ready;
    AngularSectorC m_oCurrentLimit;
    std::unique_ptr<MeasPointsIteratorC> m_poMeasPoints;
    bool m_bNewStart = true;
    long m_lScanPhase = 1;
    bool m_bSkip = false;
    GMP::RefCountPtrC<KRT::SectionC> m_spSectionMeasured;
    ScanBufferC m_oBuffer;
    bool m_bScanAreaEnabled = false;
};
} // namespace CVN

#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CVL
{
class RailSetoutModelC;

// The frame of the rail set-out methods: the road method with the rail items, the track
// layer's chainage check, the gauge reading's difference to the nominal gauge (command
// 5150) and the rail events of a position that the track cannot place.
class RailSetoutMethodI : public CV::RoadSetoutMethodI
{
public:
    enum RailEventE : int
    {
        RE_None = 0,
        RE_OffTrack = 151,
        RE_OutsideTrack = 152
    };
    static constexpr long CMD_GaugeReading = 5150;

    RailSetoutMethodI() = default;

    // The road reset, and the off-track message armed again.
    void Reset() override;
    void OnCommand(long lCommandId, long lParameter) override;
    // The design point of the track or rule task at the defined chainage (RailDesignPointC).
    long OnChainageChanged(bool bReset) override;
    // The rail values of the measured position (RailActualValuesC).
    void ComputeActualValues() override;
    // A given point's values against the task's rail, as a measured position has them,
    // without a design shift and without the way to go.
    void ComputeForPoint(const GMP::Point3DC& oPoint, CV::SetoutModelC& oModel) override;
    // A point given by its coordinates (80-82) as the defined chainage and the offset to
    // the task's rail (RailDefinedPointC).
    long ComputeFromDefinedPoint() override;
    // The reflector's place off its plumb position: on a pole perpendicular to the canted
    // track or on the tilted gauge device (RailTargetCorrectionC).
    bool AdjustPositioningPoint(const GMP::Point3DC& oDesignPoint, GMP::Point3DC& oCorrection) override;
    // The rails, the line across their heads, the point to stake and the terrain in the
    // cross-section plot (RailPlotDataC).
    void UpdatePlotData() override;
    // A new rail data object; the caller owns it.
    CV::SetoutDataI* CreateSetoutModel() override;
    // The COGO tools' rail point storer and result lines, owned by the caller.
    CV::CogoPointStorerC* CreateCogoPointStorer() override;
    CV::CogoUtilsC* CreateCogoUtils() override;
    bool IsStringlineMethod() const override { return true; }
    // The chainage of the point on the chainage centreline into the model's actual
    // chainage, the one on the track kept in 402; the actual chainage stays as it was when
    // the point is off the line.
    void RefineCentrelineValues(const GMP::Point3DC& oCentrelinePoint, CV::SetoutModelC& oModel) override;
    // On a track with a chainage centreline of its own the position's chainage (49) and its
    // difference to the defined one (55) are taken on that line; a position whose foot
    // misses it is told once until one hits it again. Then the road's check.
    void CheckProjectionResult(const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult) override;
    // Whether the selected rail layer carries the chainage onto the track.
    bool IsValidChainage(const KRT::ChainageC& oChainage) const override;
    // The defined chainage to the next stop of the increment along the chainage centreline
    // (a tangent point of the track the surveyor takes), the design point computed there;
    // beyond either end of the line the range is told and the last chainage with a design
    // point is kept. False when no design point stands at the chainage then; nothing
    // happens in a check application.
    bool StepChainageUp();
    bool StepChainageDown();
    // 1 for no event; 0 after an off-track or outside-track event (told and reset).
    virtual int OnRailEvent(int nEvent);

    // Where both rails lie from the measured reflector and the gauge reading: the
    // measured rails' offsets and heights (items 443-446).
    void ComputeMeasuredRailPositions();
    // A connector for the configured device and a whole reading (gauge, inclination,
    // cant); a half reading is reset, so that none of it is used.
    bool HasGaugeReading();

    bool IsOffTrackWarningArmed() const { return m_bWarnOffTrack; }
    void SetOffTrackWarningArmed(bool bArmed) { m_bWarnOffTrack = bArmed; }

protected:
    static RailSetoutModelC* GetRailSetoutModel();

private:
    bool m_bWarnOffTrack = true;
};
} // namespace CVL

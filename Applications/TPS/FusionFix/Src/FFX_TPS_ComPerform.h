#pragma once
#include "FFX_ComSync.h"
#include "FFX_MessageRecords.h"
#include "SensorData/PositionC.h"
#include "TPI/MeasDataC.h"

#include <cstdint>

namespace FFX::TPS
{
// What the total station tells the machine system unasked, and its two requests to the
// GNSS side. Events go out numbered but never kept for repeats.
class ComPerformC : public FFX::ComSyncC
{
public:
    ComPerformC() = default;

    bool SendApplicationStartup();
    bool SendApplicationShutdown();
    bool SendSensorError(const SensorErrorS& oError);
    // Nothing is sent for a position without three dimensions or a measurement without
    // a horizontal distance.
    bool SendTrackingData(const TPI::MeasDataC& oMeasurement, const SensorData::PositionC& oPosition, bool bPredicted);
    bool SendTrackingStarted();
    bool SendTrackingStopped();
    bool SendMinDist();
    bool SendMaxDist();
    bool SendPredictionSearch();
    bool SendATRSearch();
    bool SendWideSweep();
    bool SendPrismFound();
    bool SendPrismNotFound();
    bool SendPositDone();
    bool SendInstrumentMessage(double dValue, uint8_t ucType, int32_t lNumber, const StringC& strText);
    bool SendStationChanged(uint16_t unReason);
    bool SendResectionResult(uint8_t ucResult);

    bool RequestResectionTargetAccuracy();
    // Always 1; the flag tells whether the GNSS side answered with a valid position.
    int RequestGnssPosition(bool& bValid, double& dEast, double& dNorth, double& dHeight);

private:
    bool SendSimpleEvent(uint16_t unId);
    bool SendEventMessage(const ComProtocolC& oMessage);
};
} // namespace FFX::TPS

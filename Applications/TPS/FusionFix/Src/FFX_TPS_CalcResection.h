#pragma once
#include "FFX_MessageRecords.h"
#include "MAT/FreeStation.h"
#include "TPI/MeasDataC.h"

#include <array>
#include <cstdint>

namespace FFX::TPS
{
// The resection from the machine system's GNSS targets: up to three targets, each a grid
// position from GNSS and the total station's observation of it; three give a free station
// in the machine system's frame, set up when its sigmas in easting and northing are both
// below 0.05 m. The outcome goes to the machine system as a result code.
class CalcResectionC
{
public:
    static constexpr uint16_t unTARGETS = 3;
    static constexpr double dNO_HEIGHT = -9999.0;
    static constexpr double dSIGMA_LIMIT = 0.05;
    enum ResultE : uint8_t
    {
        RES_Height = 0,
        RES_NotAccepted = 1,
        RES_Accepted = 3,
        RES_NoSolution = 4
    };

    CalcResectionC();
    virtual ~CalcResectionC() = default;

    void SetMeasurement(const TPI::MeasDataC& oMeasurement);
    void AddTarget(const ResectionTargetS& oTarget);
    void SetTargetAccuracy(double dPosition, double dHeight);
    void Reset();
    void Compute();

    uint16_t GetTargetCount() const { return m_unTargetCount; }
    uint16_t GetWorstTarget() const { return m_unWorstTarget; }
    double GetPositionAccuracy() const { return m_dPositionAccuracy; }

protected:
    // The platform's free station; a test puts its own results in.
    virtual MAT::FreeStationE SolveFreeStation(const std::array<MAT::FreeStationTargetS, unTARGETS>& aoTargets,
                                               double dStartEast, double dStartNorth, MAT::FreeStationResultS& oResult);

private:
    struct ObservationS
    {
        TPI::MeasDataC oMeasurement;
        double dHeightDifference = 0.0;
        double dHorizontalDistance = 0.0;
    };
    struct TargetPointS
    {
        double dNorth = 0.0;
        double dEast = 0.0;
        double dHeight = 0.0;
    };
    void Report(uint8_t ucResult) const;
    // Logs each target's residuals and marks the one with the largest distance residual.
    void NoteResiduals(const std::array<double, unTARGETS>& adDistance, const std::array<bool, unTARGETS>& abOutlier,
                       const std::array<double, unTARGETS>& adEast, const std::array<double, unTARGETS>& adNorth);

    std::array<ObservationS, unTARGETS> m_aoMeasurements;
    std::array<TargetPointS, unTARGETS> m_aoTargets;
    uint16_t m_unTargetCount = 0;
    uint16_t m_unWorstTarget = 0;
    double m_dInstrumentHeight = 0.0;
    double m_dPositionAccuracy = -1.0;
    double m_dHeightAccuracy = -1.0;
};
} // namespace FFX::TPS

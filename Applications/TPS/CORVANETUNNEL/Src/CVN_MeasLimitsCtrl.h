#pragma once
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"
#include "TBL/MeasurementC.h"

namespace CVN
{
class AngularLimitsModelC;
class MeasLimitsDlgC;

// Taking one sector's limits from the wall: while it is shown the laser pointer is on
// (switched on here unless it was) and the telescope turned into the profile's direction;
// with an angle line focused F3 takes the zenith of an angle measurement into it (a reading
// without a valid zenith is left) and F5 turns the telescope to the line's angle; F1 accepts
// valid input with exit code 1. Measuring needs the station set up first (its guard).
class MeasLimitsCtrlC : public GUI::ControllerC, public OBS::CommandC, public TBL::MeasurementC
{
public:
    static constexpr long DLG_Limits = 1;
    static constexpr long EXIT_Accept = 1;
    static constexpr long CTL_ID_MEAS_START = 2025;

    explicit MeasLimitsCtrlC(AngularLimitsModelC* poModel);

    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF5Pressed() override;
    // The focused line decides whether F3 and F5 are offered.
    void Execute(long lEventId, long lParameter) override;
    void UpdateFunctionKeys(long lFocusedLine);
    // The telescope into the profile's direction, when the scan knows it.
    void PositionToProfileDirection();

    MeasLimitsDlgC* GetMeasLimitsDlg() const { return m_poDialog; }
    bool HasSwitchedLaserOn() const { return m_bLaser; }

private:
    AngularLimitsModelC* Model() const;
    // Starts the turn of the telescope; a zenith angle only with bVertical.
    void Position(double dHz, double dV, bool bVertical);

    MeasLimitsDlgC* m_poDialog = nullptr;
    bool m_bLaser = false;
};
} // namespace CVN

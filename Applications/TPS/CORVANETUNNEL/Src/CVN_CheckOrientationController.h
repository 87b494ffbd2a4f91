#pragma once
#include "CVN_CheckOriMeasErrorHandler.h"
#include "GUI/ControllerC.h"
#include "KRT/ValueC.h"
#include "TBL/MeasurementC.h"

namespace CVN
{
// The orientation check of the face stake-out (controller 2105): the telescope turned onto
// the control point (item 359) and its prism measured with target aiming; the circle
// reading against the direction the set-up predicts. Closes with 1 when the deviation is
// within the tolerance (item 360), with 2 when it is not or the check cannot be made; a
// prism not found or a distance not measured is measured again, ten times.
class CheckOrientationControllerC : public GUI::ControllerC, public TBL::MeasurementC
{
public:
    static constexpr long EXIT_Confirmed = 1;
    static constexpr long EXIT_Failed = 2;

    CheckOrientationControllerC();

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnTargetPointMeasFinished(int nResult) override;
    // Turns the telescope to the angles (radians) and measures the prism there.
    virtual void PositionAndMeasure(double dHz, double dV);

    bool StartOrientationCheck();
    const CheckOriMeasErrorHandlerC& GetErrorHandler() const { return m_oErrorHandler; }
    const KRT::ValueC& GetDeviation() const { return m_oDeviation; }

private:
    void ConfigureMeasurement();
    void EvaluateMeasurement(double dTolerance);
    void Fail();

    CheckOriMeasErrorHandlerC m_oErrorHandler;
    KRT::ValueC m_oPredictedHz;
    KRT::ValueC m_oDeviation;
    bool m_bDirectionComputed = false;
};
} // namespace CVN

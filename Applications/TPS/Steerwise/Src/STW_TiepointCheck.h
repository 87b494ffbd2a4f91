#pragma once
#include "GUI/BusyIndicatorC.h"
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"
#include "STW_MessageRecords.h"
#include "STW_TiepointCheckErrorHandler.h"
#include "TBL/MeasurementC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace GMP
{
class Point3DC;
}

namespace STW
{
class ConfigModelC;

// The check of the instrument's station on its tie point: the telescope turns to the tie
// point, measures it, compares the measured position with the known one (position and
// height) and the measured direction with the computed one, stores the verdict and the
// four differences in the configuration model, and turns back to where it pointed. The
// instrument's configuration is given back at the end, the reflector the check gave the
// tie point's constant with its own constant again. The end is told to the machine PC.
class TiepointCheckC : public TBL::MeasurementC
{
public:
    TiepointCheckC();
    ~TiepointCheckC() override;
    TiepointCheckC(const TiepointCheckC&) = delete;
    TiepointCheckC& operator=(const TiepointCheckC&) = delete;

    // False when it did not start (nothing is measured then).
    virtual bool Start(bool bUseGivenTolerances);
    // Metres, metres, radians; used by a start with the given tolerances.
    void SetTolerances(double dPosTolerance, double dHgtTolerance, double dOriTolerance);
    // Off: no message on the instrument's errors (the machine PC's check).
    void SetInteractive(bool bInteractive) { m_oErrorHandler.SetInteractive(bInteractive); }
    // Turns the telescope back to where it pointed when the check started; the check ends
    // once it is there.
    virtual void ReturnTelescope();
    virtual void OnTelescopeReturned(long lEvent = 0, long lArgument = 0);
    virtual void OnCheckDone(long lEvent = 0, long lArgument = 0);
    virtual void Evaluate();
    virtual void Finish();
    virtual bool GetCurrentAngles(double& dHz, double& dV) const;
    bool IsRunning() const { return m_bRunning; }

    void OnMeasurementEvent(long lEvent, long lParameter) override;
    // The aiming at the tie point found no prism: the telescope turns back.
    void OnSensorNotify(long lKey, long lKind) override;
    // Stopped by the surveyor before the tie point is measured: the telescope turns back.
    bool OnMeasurementQuery(bool bStop) override;
    void OnMeasurementDone(int nResult) override;
    void OnPositioningFinished(int nResult) override;

protected:
    TiepointCheckErrorHandlerC m_oErrorHandler;

private:
    // The known position of the tie point; false when it cannot be read.
    static bool ReadTiepoint(const ConfigModelC& oModel, GMP::Point3DC& oPoint);
    // What the machine PC is told of the check.
    static TiepointResultsS GetResults();
    // The instrument's configuration of before, the reflector the check changed given back
    // as it was; the reflectors defined meanwhile stay.
    void RestoreConfig();

    OBS::MemberCommandC<TiepointCheckC> m_oTelescopeReturnedCommand;
    OBS::MemberCommandC<TiepointCheckC> m_oCheckDoneCommand;
    OBS::SubjectC m_oNotifier;
    std::unique_ptr<TPI::MeasConfigC> m_poSavedMeasConfig;
    // The definition of the reflector whose constant the check set to the tie point's.
    std::optional<TPI::MeasConfigC::ReflectorS> m_oChangedReflector;
    std::unique_ptr<GUI::BusyIndicatorC> m_poBusyIndicator;
    int32_t m_lSavedState = 0;
    bool m_bUseGivenTolerances = false;
    bool m_bRunning = false;
    bool m_bReturning = false;
    double m_dGivenPosTolerance = 0.0;
    double m_dGivenHgtTolerance = 0.0;
    double m_dGivenOriTolerance = 0.0;
    double m_dAngleHzOrigin = 0.0;
    double m_dAngleVOrigin = 0.0;
    TBL::SurveyModelC m_oSurveyModel;
};
} // namespace STW

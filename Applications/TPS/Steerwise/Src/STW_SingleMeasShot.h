#pragma once
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"
#include "STW_StandardErrorHandler.h"
#include "TBL/MeasurementC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"

#include <memory>

namespace STW
{
// One distance to the prism on the machine for a procedure that hands it to the machine
// PC: the instrument is set to a standard distance with target aiming (off for a
// reflectorless EDM), the measurement is taken, and the instrument gets its configuration
// of before back, keeping the reflectors of now. The procedure hears the end in OnShotDone.
class SingleMeasShotC : public TBL::MeasurementC
{
public:
    static constexpr long SHOT_Finished = 0;
    static constexpr long SHOT_NoPrism = 1;

    SingleMeasShotC();
    ~SingleMeasShotC() override;
    SingleMeasShotC(const SingleMeasShotC&) = delete;
    SingleMeasShotC& operator=(const SingleMeasShotC&) = delete;

    // True when the framework began the measurement.
    virtual bool Start();
    virtual void OnMeasured();
    virtual void Finish();
    virtual void OnShotDone(long lCode, long lArgument) = 0;
    bool IsOpen() const { return m_poSavedMeasConfig != nullptr; }
    // Ends an open shot without a word: the measurement stops and the instrument gets its
    // configuration of before the shot back (its reflectors of now kept). Nothing when none
    // is open.
    void Cancel();

    void OnMeasurementEvent(long lEvent, long lParameter) override;
    // The instrument's aiming found no prism: the shot ends without one.
    void OnSensorNotify(long lKey, long lKind) override;

protected:
    TPI::MeasDataC m_oLastMeas;
    SensorData::PositionC m_oLastPosition;

private:
    // No prism: the instrument's settings of before, as after a measurement.
    void EndWithoutPrism();

    StandardErrorHandlerC m_oErrorHandler;
    OBS::MemberCommandC<SingleMeasShotC> m_oDoneCommand;
    OBS::SubjectC m_oNotifier;
    std::unique_ptr<TPI::MeasConfigC> m_poSavedMeasConfig;
    TBL::SurveyModelC m_oSurveyModel;
};
} // namespace STW

#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ControllerC;
}

namespace SOA
{
class SetsModelC;

// The sets-of-angles application: it owns the sets model with its configuration, starts
// on the points selection (a job without point groups on the naming of a new group),
// makes every top-level controller and decides from the closed controller and its exit
// code what follows; a new station set-up clears the targets measured from the old one.
class SetsApplicationC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APP_ID = 10090;

    enum ControllerIdE : long
    {
        SOA_PointsSelection = 40,
        SOA_MeasureSets = 41,
        SOA_SetsSurvey = 42,
        SOA_CalculationSelection = 43,
        SOA_NewPointGroup = 44,
        SOA_SetsDefMonitTimer = 45,
        SOA_ViewResult = 46,
        SOA_PositTelescope = 47
    };
    // The quit question.
    static constexpr long MSG_Quit = 5918;

    SetsApplicationC();
    ~SetsApplicationC() override;
    SetsApplicationC(const SetsApplicationC&) = delete;
    SetsApplicationC& operator=(const SetsApplicationC&) = delete;

    void Start(long lApplicationId) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The configuration kept with the measuring of this run in the measurement job.
    bool StoreApplConfig() override;
    bool OnQuitRequest() override;
    void OnNotify(long lEventId, long lFlag);

    SetsModelC* GetSetsModel() const;
    bool RunController(long lId, bool bActive = false);
    // A new controller for the id; null for an id the application has none for.
    GUI::ControllerC* ControllerFactory(long lId);
    // Turns the telescope to the first target's first direction; false when there is
    // nothing to turn to.
    bool PositionTelescopeToFirstTarget();

private:
    void QuitOrStay(long lId);
    void OnSurveyClosed(long lExitCode);

    OBS::MemberCommandC<SetsApplicationC> m_oNotifyConnection;
    // The data job the application made of the measurement job, given back at its end.
    bool m_bDataJobSet = false;
};
} // namespace SOA

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start10090(int nArg1, int nArg2);

#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

namespace THP
{
class THPModelC;

// The hidden point survey, application 10160: the configuration first while the rod's
// geometry is incomplete, then the reflectors' survey, the result and the survey again for
// the next hidden point, by the exit codes its controllers close with. While it runs the
// instrument's reflector height is 0; at its end the instrument has its own again.
class THPApplicationC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APP_ID = 10160;
    enum ControllerE : long
    {
        CTL_Config = 1,
        CTL_HptSurvey = 2,
        CTL_HptResult = 5,
        CTL_VersionAbout = 6
    };
    enum ExitCodeE : long
    {
        EC_Config = 10,
        EC_Next = 11,
        EC_Restart = 12
    };
    static constexpr long MSG_RodData = 5305;
    static constexpr long QUIT_EXIT_CODE = -1;

    THPApplicationC();
    ~THPApplicationC() override;

    void Start(long lApplicationId) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool Close(long lExitCode) override;
    void OnF2Pressed() override;
    void OnShiftF6Pressed() override;

    THPModelC* GetThpModel() const;

private:
    // Creates the controller when it does not exist yet and makes it the active one.
    void Activate(long lCtrlId);
    void OnBack(long lCtrlId);
    // Backing out of the application: it closes with -1.
    void Quit();
    void OnJobChanged(long lEventId, long lArgument);
    void GiveBackReflectorHeight();

    OBS::MemberCommandC<THPApplicationC> m_oJobCommand;
    bool m_bReflectorHeightGiven = false;
};
} // namespace THP

extern "C" __attribute__((visibility("default"))) int Start10160(int nArg1, int nArg2);

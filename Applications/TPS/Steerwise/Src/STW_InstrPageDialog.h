#pragma once
#include "ABL/JobHelperC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace STW
{
class ConfigModelC;

// The Instrument page: maximum distance, compensator interval, the tie point and the
// tolerances of the tie-point check. The tie point is chosen among the points of the data
// job (else the measurement job) by a point line made anew each time the page is shown;
// choosing another point makes it the station's tie point at once (status 2, heights 0).
class InstrPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    InstrPageDialogC(GUI::ControllerC* poHost, ConfigModelC* poModel);
    ~InstrPageDialogC() override;
    InstrPageDialogC(const InstrPageDialogC&) = delete;
    InstrPageDialogC& operator=(const InstrPageDialogC&) = delete;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    virtual void OnTiepointChanged(long lEvent = 0, long lArgument = 0);

    // The tolerances as typed now; 0 without their line.
    double GetOriTolerance() const;
    double GetPosTolerance() const;
    double GetHgtTolerance() const;

private:
    ConfigModelC* GetConfigModel() const;
    // The job whose points the tie point is chosen from; null when none is open.
    ODM::DbDatabaseC* OpenJob();

    ABL::JobHelperC m_oJob;
    GUI::ControllerC* m_poHostController;
    GUI::ComboLineCtrlC* m_poCtrlMaxDistance = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlCompInterval = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlTiepointId = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlOriTolerance = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlPosTolerance = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlHgtTolerance = nullptr;
    OBS::MemberCommandC<InstrPageDialogC> m_oTiepointChanged;
};
} // namespace STW

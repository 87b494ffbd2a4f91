#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace THP
{
class THPModelC;

// The survey page: the point id, the current measurement's Hz, V, slope distance and
// height difference, and the rod length, which goes into the configuration as it is typed.
// While shown, the measurement lines are drawn anew every 200 ms, so that they follow what
// no announcement reaches them with (the display's units among it).
class HptSurveyPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_PointId = 1,
        LINE_Hz = 2,
        LINE_V = 3,
        LINE_SlopeDist = 4,
        LINE_HtDiff = 5,
        LINE_RodLength = 6
    };

    explicit HptSurveyPageDialogC(THPModelC* poThpModel);
    ~HptSurveyPageDialogC() override;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void StoreCtrls() override;
    // The framework's lines show the survey model's values of now.
    void UpdateCtrls() override;
    void RefreshRodLength();

private:
    THPModelC* GetThpModel() const;
    void CreateCtrls();
    void OnCtrlEvent(long lEventId, long lArgument);
    void OnConfigEvent(long lEventId, long lArgument);
    void OnRefreshTimer(long lEventId, long lArgument);
    // The lines of the measurement, not the point id the surveyor may be typing.
    void RefreshMeasurementLines();

    GUI::ComboLineCtrlC* m_poRodLengthCtrl = nullptr;
    OBS::MemberCommandC<HptSurveyPageDialogC> m_oCtrlCommand;
    OBS::MemberCommandC<HptSurveyPageDialogC> m_oConfigCommand;
    GUI::TimerC m_oRefreshTimer;
    OBS::MemberCommandC<HptSurveyPageDialogC> m_oTimerCommand;
};
} // namespace THP

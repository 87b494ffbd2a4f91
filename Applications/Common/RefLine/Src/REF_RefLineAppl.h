#pragma once
#include "REF_RefLineModelHandler.h"

#include "GUI/ApplicationC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ControllerC;
class ModelC;
} // namespace GUI

namespace REF
{
class ConfigModelC;
class RefLineModelC;

// The frame of the reference-line survey and stake-out applications: it makes the models
// at start, walks the controllers by the closed one's id, its exit code and the task, and
// keeps the last task of each mode and the stepping settings between runs. The sensor
// builds supply the configuration, the measuring model and the measuring controllers.
class RefLineApplC : public GUI::ApplicationC, public RefLineModelHandlerC
{
public:
    enum ControllerIdE : long
    {
        CTL_START = 0,
        CTL_SELECT_TASK = 1,
        CTL_SELECT_JOB = 2,
        CTL_SELECT_LINE = 3,
        CTL_DEFINE_QUICKLINE = 4,
        CTL_SELECT_SEGMENT = 5,
        CTL_DEFINE_SLOPE = 6,
        CTL_DEFINE_POINT = 7,
        CTL_STAKE_LINE = 8,
        CTL_MEASURE_LINE = 9,
        CTL_DEFINE_GRID = 10,
        CTL_STAKE_GRID = 11
    };
    static constexpr long TEXT_MODULE = 10010;
    // The frame's archive: the last task of each mode and the stepping settings.
    static constexpr unsigned long APPL_ARCHIVE = 131;
    static constexpr unsigned long APPL_ARCHIVE_VERSION = 1;

    RefLineApplC();
    ~RefLineApplC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool StoreApplConfig() override;

    // The build's configuration controller under the parent for the model (flag 0 from
    // the frame); the caller owns it.
    virtual GUI::ControllerC* CreateConfigController(GUI::ControllerC* poParent, GUI::ModelC* poConfigModel,
                                                     long lFlag) = 0;
    virtual ConfigModelC* CreateConfigModel() = 0;
    // The measuring model of the application's mode on the reference-line model.
    virtual GUI::ModelC* CreateSurveyModel(RefLineModelC* poRefLineModel) = 0;
    virtual GUI::ControllerC* CreateSelectTaskController();
    virtual GUI::ControllerC* CreateSelectJobController();
    virtual GUI::ControllerC* CreateSurveyController() = 0;
    virtual GUI::ControllerC* CreateStakeoutController() = 0;
    virtual bool CreateController(long lControllerId);
    virtual bool RunController(long lControllerId, bool bStart);

    // bStake: the stake-out application (mode 1), else the survey (mode 0).
    void StartApplication(bool bStake);
    bool LoadApplConfig();
    // Keeps the cut sheet's settings and writes its last chainage and offset into the
    // record of the line it refers to.
    void StoreLastStation();

    static bool IsStakeTask(long lTask);
    static bool IsSegmentTask(long lTask);
    static bool IsSlopeTask(long lTask);

    // The application shows again after one it started has ended: the line step takes the
    // line keyed in meanwhile.
    virtual void OnApplicationActivated();

    GUI::ModelC* GetSurveyModel() const { return m_poSurveyModel; }
    ConfigModelC* GetConfigModel() const { return m_poConfigModel; }

private:
    void HandleControllerClosed(long lCtrlId, long lExitCode);
    // The next controller of the flow; when it cannot be made the closed one shows again.
    void Next(long lControllerId, const char* pszAssertion, long lClosedId);
    void Drop(long lControllerId);
    // Stake tasks go to the point definition, the others to measuring.
    void NextStakePointOrMeasure(long lTask, long lClosedId);
    // Back from a definition: the slope, the segment, the quickline or the line, by task.
    void NextBackByTask(long lTask, long lQuicklineTask, long lClosedId);
    void StartPreselected(char cTaskCode);
    bool FillPreselectedLine(long lTask);

    void OnFrameworkCommand(long lCommand, long lArgument);

    OBS::MemberCommandC<RefLineApplC> m_oFrameworkCommand{this, &RefLineApplC::OnFrameworkCommand};
    ConfigModelC* m_poConfigModel = nullptr;
    GUI::ModelC* m_poSurveyModel = nullptr;
    short m_eOtherModeTask = 2;
};
} // namespace REF

#pragma once
#include "Common/StringC.h"
#include "GUI/ControllerC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace SUV
{
class SurVolModelC;

// The page on which the surface of a task is named (a new one) or chosen among the job's
// surfaces, with the chosen surface's statistics and its deletion. The page hears the
// surface list's choice changes itself.
class ChooseTaskSurfaceDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit ChooseTaskSurfaceDialogC(SurVolModelC* poModel);

    void Execute(long lEventId, long lArgument) override;
    virtual void UpdateLayout();
    virtual bool CheckInput();

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    bool SetModel(GUI::ModelC* poModel) override;
    void OnShiftF4Pressed() override;

    const StringC& GetNewSurfaceName() const { return m_strNewSurfaceName; }
    // Welcome choices 2 to 4 work on a surface made for them.
    bool IsNewSurfaceTask() const;
    void OnSurfaceSelected(long lEvent);
    void SelectLastEntry();
    void ClearNewSurfaceName();

private:
    SurVolModelC* GetSurVolModel() const;
    GUI::ComboLineCtrlC* AddLine(short nInputType, long lId, unsigned long ulLabelTok);
    void AddStatisticsLine(GUI::ComboLineCtrlC*& rpoLine, long lId, unsigned long ulLabelTok, const char* pszAssertion);
    bool HasStatisticsLines() const;
    // Shows a simple message about the name line and gives it the focus.
    void RefuseName(long lMessage, const StringC& strArgument);

    GUI::ComboLineCtrlC* m_pSurfaceBoxCombo = nullptr;
    GUI::ComboLineCtrlC* m_pSurfaceStringCombo = nullptr;
    GUI::ComboLineCtrlC* m_pNoSurfPointsCombo = nullptr;
    GUI::ComboLineCtrlC* m_pNoBndyPointsCombo = nullptr;
    GUI::ComboLineCtrlC* m_pLastPointAddedIdCombo = nullptr;
    GUI::ComboLineCtrlC* m_pLastPointAddedDateCombo = nullptr;
    GUI::ComboLineCtrlC* m_pLastPointAddedTimeCombo = nullptr;
    GUI::ComboLineCtrlC* m_pSurfaceStatusCombo = nullptr;
    bool m_bExistingSurfaceMode = false;
    StringC m_strNewSurfaceName;
};

// The application's step before every task of the welcome menu: F1 makes the named
// surface or prepares the chosen one and closes with EC_KEY_CONT.
class ChooseTaskSurfaceControllerC : public GUI::ControllerC
{
public:
    explicit ChooseTaskSurfaceControllerC(SurVolModelC* poModel);
    ~ChooseTaskSurfaceControllerC() override;

    void OnActiveDialogClosed(long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;

private:
    SurVolModelC* GetSurVolModel() const;
    // The surface of a new-surface task is made; false when the job refused it.
    bool CreateNewSurface(SurVolModelC& oModel);

    ChooseTaskSurfaceDialogC* m_pChooseDlg = nullptr;
};
} // namespace SUV

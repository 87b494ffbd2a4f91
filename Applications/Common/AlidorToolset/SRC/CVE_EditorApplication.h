#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

namespace CVE
{
class CVEditorModelC;
class MenuC;

// The alignment editor: it starts on the task page, keeps its settings in the
// configuration set and decides from each closed controller and its exit code what comes
// next; the menu's entries start the editors of the design's parts.
class CVEditorApplicationC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APP_ID = 10120;

    enum ControllerIdE : long
    {
        CTL_Menu = 1,
        CTL_Alignment = 2,
        CTL_Templates = 3,
        CTL_Assignments = 4,
        CTL_Equation = 5,
        CTL_Conversion = 6,
        CTL_Config = 7,
        CTL_Tasks = 8,
        CTL_NewAlignment = 9,
        CTL_Import = 10,
        CTL_RoadFileSelection = 11
    };

    CVEditorApplicationC();
    ~CVEditorApplicationC() override;

    void Start(long lApplicationId) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnShiftF2Pressed() override;
    // A menu entry chosen; dropped while the one before is still being handled.
    virtual void OnMenuCommand(short nEntry);
    // The design file worked on and every setting into the configuration set, when they
    // changed.
    void SaveSettings();

    CVEditorModelC* GetCVEModel() const;
    MenuC* GetMenu() const;

private:
    void EnsureConfig();
    void EnsureAndActivateTasks();
    void OnTasksClosed(long lExitCode);
    void OpenDesignScreen(long lCtrlId);
    // A design chosen or made: it is loaded and the menu shown; false when it cannot be read.
    bool OpenChosenDesign(long lCtrlId);
    void OnMenuClosed(long lExitCode);
    void ShowMenu();
    void OnMenuEntryChosen(long lEntry, long lArgument);
    // The PI or PVI list takes only what it can show: no partial bloss in plan, nothing
    // but straights, arcs and parabolas in the profile.
    bool IsListDesignPossible(short nEntry) const;
    void StartEditor(short nEntry, long lCtrlId);
    // The editor started to convert its design does so without its screen.
    void ConvertAtOnce();
    // After a failed check the surveyor chose to see: the editor of that part, the
    // conversion tried again when it ends.
    void OpenFailingPart();
    void OnEditorClosed(long lCtrlId, long lExitCode);
    // The station ranges a typed station lies in, for the surveyor to choose one, over the
    // editor that asks; told by the editor model.
    void OnModelEvent(long lEventId, long lArgument);
    void OpenStationEquations();
    // The import of a reference as the new design's alignment, with the configuration's
    // last import choices.
    void OpenImport();
    // The imported reference becomes the design and is saved; the menu follows.
    void OnImportClosed(long lExitCode);

    OBS::MemberCommandC<CVEditorApplicationC> m_oMenuObserver;
    OBS::MemberCommandC<CVEditorApplicationC> m_oModelObserver;
    // The editor a station range is chosen for, shown again when the choice is made.
    long m_lBeforeRangeChoiceId = CTL_Menu;
    // The screen the configuration was opened from, shown again when it ends.
    long m_lBeforeConfigId = CTL_Tasks;
    bool m_bMenuEnabled = true;
};
} // namespace CVE

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start10120(int nArg1, int nArg2);

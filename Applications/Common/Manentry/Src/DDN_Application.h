#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/SubjectC.h"

namespace DDN
{
class DMDataNewModelC;

// The key-in of new points, lines and arcs into the data job. Started as 12301 it shows
// its menu, runs the entry chosen there and comes back to the menu; started as 12302 it
// opens polyline entry at once and ends with it. All entries share one key-in model.
class DMDataNewApplC : public GUI::ApplicationC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    static constexpr long APP_MENU = 12301;
    static constexpr long APP_POLYLINE = 12302;
    static constexpr long DLG_MENU = 1;
    // The menu's screen; the entries' controllers are the menu entries' ids.
    static constexpr long CTL_MENU = 0;
    static constexpr long CTL_POINT_NEW = 1;
    static constexpr long CTL_LINE_METHOD = 2;
    static constexpr long CTL_ARC_METHOD = 3;
    static constexpr long CTL_POLYLINE_METHOD = 4;
    static constexpr long CTL_EXTEND_LINE = 5;
    static constexpr long CTL_DATA_MANAGEMENT = 6;
    static constexpr long CTL_OFFSET_LINE = 7;
    // The entry modes of the line entries.
    static constexpr long EM_LineOrArc = 0;
    static constexpr long EM_Polyline = 1;
    static constexpr long EM_ExtendLine = 2;

    DMDataNewApplC();
    ~DMDataNewApplC() override;
    DMDataNewApplC(const DMDataNewApplC&) = delete;
    DMDataNewApplC& operator=(const DMDataNewApplC&) = delete;

    void Start(long lApplicationId) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The menu's announcement of a chosen entry.
    void Execute(long lEventId, long lArgument) override;
    void OnMenuSelection(long lId);
    // Registers the entry's controller unless it is registered already (it is then used
    // again as it was left); false for an entry whose controller cannot be made.
    bool CreateController(long lControllerId);
    bool RunController(long lControllerId, bool bStart);
    DMDataNewModelC* GetDataNewModel() const;

private:
    GUI::ControllerC* CreateEntryController(long lControllerId);
    bool HasDataJob() const;
    GUI::ControllerC* CreateDataManagement();
    // True when the end of polyline entry led elsewhere than back to the menu.
    bool OnPolylineClosed(long lExitCode);
    void ShowNotRun(long lId);
    // The menu again when no entry is shown.
    void ShowMenu();
};
} // namespace DDN

// The framework starts the key-in through these named exports: the menu, or polyline
// entry at once.
extern "C" __attribute__((visibility("default"))) int Start12301(int nArg1, int nArg2);
extern "C" __attribute__((visibility("default"))) int Start12302(int nArg1, int nArg2);

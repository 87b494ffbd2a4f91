#pragma once
#include "GUI/GControllerC.h"

namespace GUI
{
class ApplicationC;
}

namespace DDN
{
class DMDataNewModelC;

// Polyline entry: by segments (the kind of each segment chosen, then its entry, F4 for
// the next one) or by a point list. Started as 12302 it goes to the segments at once.
class PolyLineMethodControllerC : public GUI::GControllerC
{
public:
    static constexpr long DLG_Method = 1;
    static constexpr long CTL_SEGMENT_METHOD = 1;
    static constexpr long CTL_POINT_LIST = 2;
    static constexpr long CTL_LINE_SEGMENT = 3;
    static constexpr long CTL_ARC_SEGMENT = 4;

    PolyLineMethodControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);

    void OnF1Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // Every sub-controller goes: a polyline entered again starts afresh.
    void OnControllerDeactivated(long lExitCode) override;
    bool CreateController(long lControllerId);
    bool RunController(long lControllerId, bool bStart);
    DMDataNewModelC* GetDataNewModel() const;

private:
    bool IsPolylineStart() const;
    void Finish();

    GUI::ApplicationC* m_poApplication;
};
} // namespace DDN

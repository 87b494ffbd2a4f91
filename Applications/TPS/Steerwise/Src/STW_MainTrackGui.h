#pragma once
#include "OBS/MemberCommandC.h"
#include "STW_MainTrackModel.h"
#include "STW_TrackDialog.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace STW
{
// The tracking screen: Hz, V and horizontal distance of the current measurement, the
// prism's easting, northing and height in the surveyor's coordinate order, and the
// measuring rate. The framework lines follow the model by themselves; the rate is shown
// when the controller refreshes the screen.
class MainTrackDialogC : public TrackDialogC<MainTrackModelC>
{
public:
    // Line ids.
    static constexpr long LINE_Top = 99;
    static constexpr long LINE_Hz = 1;
    static constexpr long LINE_V = 2;
    static constexpr long LINE_HDist = 3;
    static constexpr long LINE_East = 4;
    static constexpr long LINE_North = 5;
    static constexpr long LINE_Height = 6;
    static constexpr long LINE_MeasFrequency = 7;

    MainTrackDialogC(long lApplType, MainTrackModelC* poMainTrackModel);
    ~MainTrackDialogC() override;
    MainTrackDialogC(const MainTrackDialogC&) = delete;
    MainTrackDialogC& operator=(const MainTrackDialogC&) = delete;

    void OnDialogCreated() override;
    GUI::ComboLineCtrlC* GetMeasFrequencyCtrl() const { return m_poMeasFrequencyCtrl; }

protected:
    // The measuring rate.
    void UpdateOwnLines(const MainTrackModelC& oModel) override;

private:
    void CreateCtrls();
    GUI::ComboLineCtrlC* CreatePlainLine(long lLineId);
    void UpdateCoordinateOrder(long lEventId, long lArgument);
    // The surveyor's order of the plan coordinates, as the framework's settings give it.
    static bool IsNorthFirst();

    bool m_bEastFirst = true;
    OBS::MemberCommandC<MainTrackDialogC> m_oOrderCommand;
    GUI::ComboLineCtrlC* m_poHzAngleCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poVAngleCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poHDistCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poEastingCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poNorthingCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poHeightCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poMeasFrequencyCtrl = nullptr;
};
} // namespace STW

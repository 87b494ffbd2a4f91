#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"
#include "REP_PageLines.h"

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace REP
{
class RefPlaneModelC;

// A job point chosen on a line, its distance and height difference from the plane, and
// its coordinates in the plane's local system or on the grid, as the plane shows them;
// easting and northing come in the surveyor's order.
class CalcOffsetResultDialogC : public GUI::StandardDialogC
{
public:
    enum LineE : long
    {
        LINE_Point = 1,
        LINE_DeltaDist = 2,
        LINE_DeltaHeight = 3,
        LINE_EastingOrX = 4,
        LINE_NorthingOrY = 5,
        LINE_HeightOrZ = 6,
    };

    explicit CalcOffsetResultDialogC(RefPlaneModelC* poModel);
    ~CalcOffsetResultDialogC() override;

    void OnDialogCreated() override;
    void OnCoordinateOrderChanged(long lEventId, long lArgument);

private:
    void RefreshFromModel(long lEventId, long lArgument);
    void OnPointCtrlChanged(long lEventId, long lArgument);
    void Refresh() override;
    PageLines::CoordinateLinesS CoordinateLines() const;

    RefPlaneModelC* m_poModel;
    ABL::DataManagementPointCtrlC* m_poDMPointCtrl;
    GUI::ComboLineCtrlC* m_poDeltaDistCtrl;
    GUI::ComboLineCtrlC* m_poDeltaHeightCtrl;
    GUI::ComboLineCtrlC* m_poEastingOrXCtrl;
    GUI::ComboLineCtrlC* m_poNorthingOrYCtrl;
    GUI::ComboLineCtrlC* m_poHeightOrZCtrl;
    OBS::MemberCommandC<CalcOffsetResultDialogC> m_oModelObserver;
    OBS::MemberCommandC<CalcOffsetResultDialogC> m_oPointCtrlObserver;
    OBS::MemberCommandC<CalcOffsetResultDialogC> m_oCoordOrderObserver;
};
} // namespace REP

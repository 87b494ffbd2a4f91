#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace CV
{
class RoadDrawCtrlC;

// The surface reference peg beside a slope: the measured point's height above the hinge
// and the peg's value proposed from it, with a drawing of the peg. Leaving with F1 keeps
// the peg; any other way drops it.
class PlaceSurfaceRefPegSlopeDlgC : public GUI::StandardDialogC
{
public:
    static constexpr long DLG_PlaceSurfaceRefPegSlope = 18;
    enum CtrlIdE : long
    {
        CTRL_HeightAboveHinge = 1,
        CTRL_PegValue = 2,
        CTRL_Picture = 3
    };
    // The peg lies on a whole multiple of this above or below the hinge.
    static constexpr double PEG_STEP = 0.1;

    PlaceSurfaceRefPegSlopeDlgC();
    ~PlaceSurfaceRefPegSlopeDlgC() override;

    void OnDialogCreated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    GUI::ComboLineCtrlC* m_poHeightAboveHinge = nullptr;
    GUI::ComboLineCtrlC* m_poPegValue = nullptr;
    RoadDrawCtrlC* m_poPicture = nullptr;
};
} // namespace CV

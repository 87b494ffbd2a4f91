#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace SUV
{
class SurVolModelC;

// What the triangulation of the current surface gave, in short: the surface, its plan area,
// the triangles and the surface and boundary points it was made of.
class TriResSummaryDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit TriResSummaryDialogC(SurVolModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogCreated() override;
    void UpdateCtrls() override;

private:
    GUI::ComboLineCtrlC* m_pSurfaceNameCombo = nullptr;
    GUI::ComboLineCtrlC* m_pArea2DCombo = nullptr;
    GUI::ComboLineCtrlC* m_pNoTrianglesCombo = nullptr;
    GUI::ComboLineCtrlC* m_pNoSurfPointsCombo = nullptr;
    GUI::ComboLineCtrlC* m_pNoBndyPointsCombo = nullptr;
};

// The triangulation the engine holds in detail: its nodes, lowest and highest heights,
// longest side in plan and sloped area.
class TriResDetailsDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit TriResDetailsDialogC(SurVolModelC* poModel);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void Refresh() override;

private:
    GUI::ComboLineCtrlC* m_pNoPointsCombo = nullptr;
    GUI::ComboLineCtrlC* m_pMinElevationCombo = nullptr;
    GUI::ComboLineCtrlC* m_pMaxElevationCombo = nullptr;
    GUI::ComboLineCtrlC* m_pLongestSideCombo = nullptr;
    GUI::ComboLineCtrlC* m_pArea3DCombo = nullptr;
};
} // namespace SUV

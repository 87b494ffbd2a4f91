#pragma once
#include "CVE_HzStartPointController.h"
#include "CVE_StartPointPage.h"

namespace CVE
{
// Where the profile begins: its start chainage and elevation. A store takes them into the
// design: with elements, after the surveyor's choice, the whole profile moves or only its
// first element begins anew.
class VertStartPointDialogC : public StartPointPageC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Elevation = 1,
        CTRL_Chainage = 2,
        CTRL_Separator = 3,
    };

    explicit VertStartPointDialogC(CVEditorModelC* poModel);

    void OnDialogCreated() override;
    // Each opening begins on the elevation.
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    bool TakesPoint(long lLineId) const override { return lLineId == CTRL_Elevation; }
    void RestoreInitialValues() override;
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;

private:
    // The profile's start elevation as it stands: its first element's, else the model's.
    double CurrentElevation() const;
    // The profile moved to start at (x, y); false, said on the screen, when it cannot.
    bool MoveProfile(double dX, double dY);

    GUI::ComboLineCtrlC* m_pElevation = nullptr;
    double m_dInitialChainage = 0.0;
    double m_dInitialElevation = 0.0;
};

// The editor of the profile's start: F1 stores and closes, F4 takes a job point's height,
// F5 a measured one, SHIFT F4 restores the values it opened with.
class VertStartPointControllerC : public HzStartPointControllerC
{
public:
    explicit VertStartPointControllerC(CVEditorModelC* poModel);
};
} // namespace CVE

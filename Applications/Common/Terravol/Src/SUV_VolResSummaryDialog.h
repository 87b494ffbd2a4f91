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
class VolumeResultsC;

// The volume just computed, in short: the surface, its reference by method, the area in
// plan and the volumes (cut and fill only where there is a reference level).
class VolResSummaryDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit VolResSummaryDialogC(SurVolModelC* poModel);
    ~VolResSummaryDialogC() override;

    void Refresh() override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    bool SetModel(GUI::ModelC* poModel) override;
    virtual void UpdateLayout();

private:
    bool HasAllLines() const;
    GUI::ComboLineCtrlC* MakeVolumeLine(long lId, unsigned long ulLabelTok, const char* pszStateAssertion);
    void Append(GUI::ComboLineCtrlC* poLine);
    long AppendSpacer();

    GUI::ComboLineCtrlC* m_pSurfaceNameCombo = nullptr;
    GUI::ComboLineCtrlC* m_pToPointCombo = nullptr;
    GUI::ComboLineCtrlC* m_pElevationCombo = nullptr;
    GUI::ComboLineCtrlC* m_pAreaCombo = nullptr;
    GUI::ComboLineCtrlC* m_pVolumeCombo = nullptr;
    GUI::ComboLineCtrlC* m_pVolumeCutCombo = nullptr;
    GUI::ComboLineCtrlC* m_pVolumeFillCombo = nullptr;
    long m_nSpacerLine1 = 0;
    long m_nSpacerLine2 = 0;
};

// The volume's details: lowest and highest height of the triangulation, the average
// thickness and the perimeter in plan.
class VolResDetailsDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit VolResDetailsDialogC(SurVolModelC* poModel);

    void Refresh() override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    bool SetModel(GUI::ModelC* poModel) override;

private:
    GUI::ComboLineCtrlC* m_pMinElevationCombo = nullptr;
    GUI::ComboLineCtrlC* m_pMaxElevationCombo = nullptr;
    GUI::ComboLineCtrlC* m_pAvgThicknessCombo = nullptr;
    GUI::ComboLineCtrlC* m_pPerimeter = nullptr;
};

// The results of the current surface's volume (zero results when it has none yet).
VolumeResultsC* CurrentVolumeResults(SurVolModelC& oModel);
} // namespace SUV

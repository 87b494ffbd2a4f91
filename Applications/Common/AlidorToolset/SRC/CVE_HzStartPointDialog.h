#pragma once
#include "CVE_StartPointPage.h"

namespace CVE
{
// Where the plan begins: its start chainage and start point. A store takes them into the
// design: a new start chainage shifts the profile along with it, new start coordinates
// move the plan after the surveyor's choice.
class HzStartPointDialogC : public StartPointPageC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Chainage = 1,
        CTRL_Easting = 2,
        CTRL_Northing = 3,
    };

    explicit HzStartPointDialogC(CVEditorModelC* poModel);

    void OnDialogCreated() override;
    // Each opening begins on the first coordinate line.
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnCoordinateOrderChanged() override;
    bool TakesPoint(long lLineId) const override { return lLineId == CTRL_Easting || lLineId == CTRL_Northing; }
    void RestoreInitialValues() override;
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;

private:
    void LayOut();
    // The plan's start as it stands: the first element's start, else the model's.
    void CurrentStart(double& dEasting, double& dNorthing) const;
    bool MoveChainage(double dNewChainage);
    bool MovePlan(double dEasting, double dNorthing);

    GUI::ComboLineCtrlC* m_pEasting = nullptr;
    GUI::ComboLineCtrlC* m_pNorthing = nullptr;
    double m_dInitialChainage = 0.0;
    double m_dInitialEasting = 0.0;
    double m_dInitialNorthing = 0.0;
};
} // namespace CVE

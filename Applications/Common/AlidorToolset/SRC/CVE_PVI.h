#pragma once
#include "CVE_PI.h"
#include "CVE_RowPage.h"

namespace CVE
{
// The page of one PVI of a profile's PI list: its chainage and elevation and the vertical
// curve at it, a parabola by its length or parameter or a circular curve by its length or
// radius. A store writes the model's PVI row and remembers the kind and its method.
class PVIDialogC : public RowPageC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Chainage = 1,
        CTRL_Elevation,
        CTRL_Type,
        CTRL_Method,
        CTRL_Parameter,
        CTRL_Radius,
        CTRL_Length,
        CTRL_TypeGap,
    };

    explicit PVIDialogC(CVEditorModelC* poModel);

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    bool TakesPoint(long lLineId) const override { return lLineId == CTRL_Elevation; }
    // An elevation and a parabola's parameter are no inverse's distance.
    bool TakesInverse(long lLineId) const override { return lLineId != CTRL_Elevation && lLineId != CTRL_Parameter; }
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;
    void Reset() override;
    GUI::ComboLineCtrlC* FindEmptyValueLine() const override;

protected:
    void OnInputChanged(long lEventId, long lLineId) override;
    void OnConfigNotify(long lEventId) override;

private:
    // The methods of the kind chosen, the one remembered for it selected, and the lines of
    // the method chosen.
    void RebuildMethodList();
    void LayOut();
    GUI::ComboLineCtrlC* ValueLine() const;
    void FillFromRow(const PIRowDataC& oRow);
    short& RememberedMethod(PIElementTypeE eType) const;

    GUI::ComboLineCtrlC* m_pElevation;
    GUI::BaseCtrlC* m_pTypeGap;
    GUI::ComboLineCtrlC* m_pType;
    GUI::ComboLineCtrlC* m_pMethod;
    GUI::ComboLineCtrlC* m_pParameter;
    GUI::ComboLineCtrlC* m_pRadius;
    GUI::ComboLineCtrlC* m_pLength;
    PIRowDataC m_oSnapshot;
    bool m_bLayingOut = false;
    short m_nParameterDisplay = PARAMETER_Whole;
};
} // namespace CVE

#pragma once
#include "CVE_HzInputPage.h"

#include <vector>

namespace GMP
{
class CircularArcC;
}

namespace CVE
{
// A circular arc by six methods: from the start azimuth with the turn and radius over a
// length, a central angle or to an end chainage; by turn, radius and end point; by centre
// and end point; through a middle and an end point. It starts at the end of the element
// before and is never longer than a half circle.
class HzCurveInputPageC : public HzInputPageC
{
public:
    explicit HzCurveInputPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void OnDirectionFormatChanged() override { LabelDirection(m_pAzimuth, 77, 225); }
    void StoreCtrls() override;
    void OnCoordinateOrderChanged() override { LayOut(); }
    bool TakesPoint(long lLineId) const override;
    bool TakesInverse(long lLineId) const override;
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;

protected:
    std::vector<GUI::ComboLineCtrlC*> NeededLines() const override;

private:
    short Method() const;
    void LayOut();
    // The arc of the lines into the scratch; non-zero with the geometry's refusal.
    long Build(GMP::CircularArcC& oArc) const;

    GUI::ComboLineCtrlC* m_pAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pTurn = nullptr;
    GUI::ComboLineCtrlC* m_pRadius = nullptr;
    GUI::ComboLineCtrlC* m_pDelta = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pCentreEasting = nullptr;
    GUI::ComboLineCtrlC* m_pCentreNorthing = nullptr;
    GUI::ComboLineCtrlC* m_pEndEasting = nullptr;
    GUI::ComboLineCtrlC* m_pEndNorthing = nullptr;
    GUI::ComboLineCtrlC* m_pMiddleEasting = nullptr;
    GUI::ComboLineCtrlC* m_pMiddleNorthing = nullptr;
    short m_nShownMethod = 0;
};
} // namespace CVE

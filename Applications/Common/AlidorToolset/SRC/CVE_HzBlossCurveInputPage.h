#pragma once
#include "CVE_HzInputPage.h"

#include <vector>

namespace CVE
{
// A bloss curve between two radii to a given end point: the start azimuth follows from the
// points, the radii and the length; the end point is typed, taken from the job or measured.
class HzBlossCurveInputPageC : public HzInputPageC
{
public:
    explicit HzBlossCurveInputPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void OnDirectionFormatChanged() override { LabelDirection(m_pAzimuth, 77, 225); }
    void StoreCtrls() override;
    bool TakesPoint(long lLineId) const override;
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;

protected:
    std::vector<GUI::ComboLineCtrlC*> NeededLines() const override;

private:

    GUI::ComboLineCtrlC* m_pAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pTurn = nullptr;
    GUI::ComboLineCtrlC* m_pStartRadius = nullptr;
    GUI::ComboLineCtrlC* m_pEndRadius = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pEndEasting = nullptr;
    GUI::ComboLineCtrlC* m_pEndNorthing = nullptr;
};
} // namespace CVE

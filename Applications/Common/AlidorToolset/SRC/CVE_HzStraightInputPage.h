#pragma once
#include "CVE_HzInputPage.h"

namespace CVE
{
// A straight by azimuth and length, azimuth and end chainage, or end coordinates; it
// always starts at the end of the element before.
class HzStraightInputPageC : public HzInputPageC
{
public:
    explicit HzStraightInputPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void OnDirectionFormatChanged() override { LabelDirection(m_pAzimuth, 57, 227); }
    void StoreCtrls() override;
    void OnCoordinateOrderChanged() override { LayOut(); }
    bool TakesPoint(long lLineId) const override;
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;

protected:
    std::vector<GUI::ComboLineCtrlC*> NeededLines() const override;

private:
    short Method() const;
    void LayOut();

    GUI::ComboLineCtrlC* m_pAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pEndEasting = nullptr;
    GUI::ComboLineCtrlC* m_pEndNorthing = nullptr;
    short m_nShownMethod = 0;
};
} // namespace CVE

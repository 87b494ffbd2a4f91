#pragma once
#include "CVE_HzInputPage.h"

namespace CVE
{
// A straight of the profile from the end of the element before: by length or end chainage,
// and end elevation or grade. The copy changes only when its end moves.
class VertStraightInputPageC : public HzInputPageC
{
public:
    explicit VertStraightInputPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;
    bool TakesPoint(long lLineId) const override;
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;
    bool ShowsGrades() const override;
    void OnGradeFormatChanged(short nFormat) override;

protected:
    std::vector<GUI::ComboLineCtrlC*> NeededLines() const override;

private:
    short Method() const;
    void LayOut();

    GUI::ComboLineCtrlC* m_pStartElevation = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pGrade = nullptr;
    GUI::ComboLineCtrlC* m_pEndElevation = nullptr;
    short m_nShownMethod = 0;
};
} // namespace CVE

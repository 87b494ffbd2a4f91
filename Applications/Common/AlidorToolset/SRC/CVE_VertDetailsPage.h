#pragma once
#include "CVE_ElementPageAbs.h"

namespace CVE
{
// All values of the profile's element under edit, read only: chainages and elevations of
// its ends, a straight's length and grade, a curve's grades, length, kind (crest or sag)
// and radius, a parabola's the same with its parameter.
class VertDetailsPageC : public ElementPageAbstractC
{
public:
    explicit VertDetailsPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void OnGradeFormatChanged(short nFormat) override;
    void OnConfigNotify(long lEventId) override;

private:
    GUI::ComboLineCtrlC* m_pStartElevation = nullptr;
    GUI::ComboLineCtrlC* m_pGradeIn = nullptr;
    GUI::ComboLineCtrlC* m_pGradeOut = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pCurveType = nullptr;
    GUI::ComboLineCtrlC* m_pRadius = nullptr;
    GUI::ComboLineCtrlC* m_pParameter = nullptr;
    GUI::ComboLineCtrlC* m_pEndElevation = nullptr;
    short m_nParameterDisplay = PARAMETER_Whole;
};
} // namespace CVE

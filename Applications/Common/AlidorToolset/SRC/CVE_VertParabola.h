#pragma once
#include "CVE_VertInputPage.h"

namespace CVE
{
// A parabola of the profile from the end of the element before: by length or end chainage
// and its two grades, by its parameter with the curve type, length and end elevation, or
// through an intermediate and an end elevation. Its parameter is shown whole (display 1)
// or per percent of grade change (display 2).
class VertParabolaInputPageC : public VertInputPageC
{
public:
    explicit VertParabolaInputPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;
    bool TakesPoint(long lLineId) const override;
    void OnActiveLineChanged(long lLineId) override;

protected:
    std::vector<GUI::ComboLineCtrlC*> NeededLines() const override;
    long HeightLine() const override { return m_lHeightLine; }
    void OnConfigNotify(long lEventId) override;

private:
    // The parameter as the line shows it, of a signed one, and back.
    double ShownParameter(double dParameter) const;
    double TypedParameter() const;
    // The parabola of the values read, into the copy; false, said on the screen, when it
    // cannot be built.
    bool Define(const GMP::Point3DC& oStart, const GMP::Point3DC& oThrough, const GMP::Point3DC& oEnd, double dParameter);

    GUI::ComboLineCtrlC* m_pCurveType = nullptr;
    GUI::ComboLineCtrlC* m_pParameter = nullptr;
    GUI::ComboLineCtrlC* m_pMidElevation = nullptr;
    ChainageComboLineC* m_pMidChainage = nullptr;
    long m_lHeightLine = CTRL_EndElevation;
    short m_nParameterDisplay = PARAMETER_Whole;
};
} // namespace CVE

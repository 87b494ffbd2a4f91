#pragma once
#include "CVE_HzInputPage.h"

#include <functional>
#include <vector>

namespace GMP
{
class TransitionCurveC;
}
namespace GUI
{
class CheckBoxCtrlC;
}

namespace CVE
{
// A clothoid, cubic parabola or bloss transition from the start azimuth and turn: a full
// one entering or leaving a radius over a length, to an end chainage, or (a clothoid) by
// its parameter A (A² = R × L); a partial one between two radii. It starts at the end of
// the element before.
class HzTransitionInputPageC : public HzInputPageC
{
public:
    HzTransitionInputPageC(CVEditorModelC* poModel, long lType);
    ~HzTransitionInputPageC() override;

    void UpdateCtrls() override;
    void OnDirectionFormatChanged() override { LabelDirection(m_pAzimuth, 77, 225); }
    void StoreCtrls() override;
    // Parameter A is a length, but no inverse's distance.
    bool TakesInverse(long lLineId) const override;
    bool IsPartialSpiral() const { return m_bPartialSpiral; }
    // Told of every switch between a partial and a full transition.
    void SetPartialListener(std::function<void(bool)> fnListener) { m_fnPartialListener = std::move(fnListener); }

protected:
    std::vector<GUI::ComboLineCtrlC*> NeededLines() const override;

private:
    short Method() const;
    void LayOut();
    void OnPartialSpiralCheckChanged(long lEventId, long lArgument);
    // The copy differs from the trial in what the method defines.
    using HzInputPageC::Differs;
    bool Differs(const GMP::TransitionCurveC& oTrial, const GMP::TransitionCurveC& oCopy, bool bEntering) const;

    long m_lType;
    bool m_bPartialSpiral = false;
    GUI::ComboLineCtrlC* m_pAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pTurn = nullptr;
    GUI::ComboLineCtrlC* m_pSpiralType = nullptr;
    GUI::ComboLineCtrlC* m_pRadius = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pParameter = nullptr;
    GUI::ComboLineCtrlC* m_pStartRadius = nullptr;
    GUI::ComboLineCtrlC* m_pEndRadius = nullptr;
    GUI::CheckBoxCtrlC* m_pPartialCheck = nullptr;
    OBS::MemberCommandC<HzTransitionInputPageC> m_oCheckObserver;
    short m_nShownMethod = 0;
    std::function<void(bool)> m_fnPartialListener;
};
} // namespace CVE

#pragma once
#include "STO_RefLineMapViewController.h"

namespace DDN
{
// The map page of new line and new arc: the reference map of the stake-out framework on
// the exchange model, with the key-in's order of picking the start, second and end point.
// A continued line takes only its end point, and one by direction nothing. No point
// editor on F3; the job's lines drawn.
class LineNewMapViewControllerC : public STO::RefLineMapViewControllerC
{
public:
    explicit LineNewMapViewControllerC(GUI::ModelC* poExchangeModel);

    // The job's lines shown, not pickable: the stake-out map hides them, but a surveyor
    // keying in lines needs to see those stored already.
    void Setup() override;

    void OnMapSelectionChanged(long lEventId, long lDetail) override;
    // The point to pick shown selected, the reference drawn and in view, the hint shown.
    void SelectEditedPoint() override;
    void SetContinueLine(bool bContinue) { m_bContinueLine = bContinue; }
    bool IsContinueLine() const { return m_bContinueLine; }

private:
    // The point to pick after one was picked; false when the model is neither line nor arc.
    bool NextAfterPick(long lActive, long& lNext) const;
    long SettledActivePoint(long lActive) const;
    void ShowPickHint() const;

    bool m_bContinueLine = false;
};
} // namespace DDN

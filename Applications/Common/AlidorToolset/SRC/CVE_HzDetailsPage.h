#pragma once
#include "CVE_ElementPageAbs.h"

namespace GMP
{
class SegmentC;
}

namespace CVE
{
// The values of a straight, an arc or a bloss curve under edit, read only, each with the
// lines of its kind: a straight's chainages, ends and one azimuth; an arc's turn, radius,
// central angle and centre beside its ends and azimuths; a bloss curve's turn, spiral type
// and two radii.
class HzDetailsPageC : public ElementPageAbstractC
{
public:
    enum ElementKindE
    {
        KIND_Straight,
        KIND_Arc,
        KIND_BlossCurve,
    };

    HzDetailsPageC(CVEditorModelC* poModel, ElementKindE eKind);

    void UpdateCtrls() override;
    void OnCoordinateOrderChanged() override;
    void OnDirectionFormatChanged() override;

private:
    void LayOut();
    void ShowArc(const GMP::SegmentC& oElement);
    void ShowBlossCurve(const GMP::SegmentC& oElement);
    // A new element, still without geometry, as its input page proposes it: the direction the
    // element before ends on and, after a curve, that curve's radius and turn.
    void ShowProposal(const CVEditorModelC& oModel);

    ElementKindE m_eKind;
    GUI::ComboLineCtrlC* m_pStartEasting = nullptr;
    GUI::ComboLineCtrlC* m_pStartNorthing = nullptr;
    GUI::ComboLineCtrlC* m_pStartAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pTurn = nullptr;
    GUI::ComboLineCtrlC* m_pSpiralType = nullptr;
    GUI::ComboLineCtrlC* m_pRadius = nullptr;
    GUI::ComboLineCtrlC* m_pStartRadius = nullptr;
    GUI::ComboLineCtrlC* m_pEndRadius = nullptr;
    GUI::ComboLineCtrlC* m_pCentreEasting = nullptr;
    GUI::ComboLineCtrlC* m_pCentreNorthing = nullptr;
    GUI::ComboLineCtrlC* m_pDelta = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pEndAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pEndEasting = nullptr;
    GUI::ComboLineCtrlC* m_pEndNorthing = nullptr;
};
} // namespace CVE

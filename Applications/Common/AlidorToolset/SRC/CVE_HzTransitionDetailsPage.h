#pragma once
#include "CVE_ElementPageAbs.h"

namespace GMP
{
class TransitionCurveC;
}

namespace CVE
{
// All values of a transition under edit, read only: where it starts, its turn and spiral
// type, a full one's radius and length (and a clothoid's parameter A), a partial one's two
// radii and length, and where it ends.
class HzTransitionDetailsPageC : public ElementPageAbstractC
{
public:
    // The lines of a page that a transition with geometry is shown in.
    struct ShapeLinesS
    {
        GUI::ComboLineCtrlC* pTurn;
        GUI::ComboLineCtrlC* pSpiralType;
        GUI::ComboLineCtrlC* pRadius;
        GUI::ComboLineCtrlC* pStartRadius;
        GUI::ComboLineCtrlC* pEndRadius;
        GUI::ComboLineCtrlC* pLength;
        GUI::ComboLineCtrlC* pParameter;
    };
    // Its turn, spiral type and length, a full one's radius and parameter A, a partial one's
    // two radii.
    static void ShowShape(const GMP::TransitionCurveC& oTransition, const ShapeLinesS& oLines);
    // A new transition leaves the radius, in the turn, that the element before ends on: an
    // exit spiral of that radius, or a partial one starting on it; after a straight it
    // enters, its radius and turn left to the user. Both pages propose the same.
    static void ShowProposedShape(const CVEditorModelC& oModel, bool bPartial, const ShapeLinesS& oLines);

    // bShowsParameter: a clothoid's page, with its parameter A; bPartial: the lines of a
    // partial transition first, as its input page shows them.
    HzTransitionDetailsPageC(CVEditorModelC* poModel, bool bShowsParameter, bool bPartial);

    void UpdateCtrls() override;
    void OnCoordinateOrderChanged() override { LayOut(); }
    void OnDirectionFormatChanged() override;
    // The lines of a partial transition (two radii) or of a full one.
    void SetPartialSpiral(bool bPartial);

private:
    void LayOut();

    bool m_bShowsParameter;
    bool m_bPartialSpiral = false;
    GUI::ComboLineCtrlC* m_pStartEasting = nullptr;
    GUI::ComboLineCtrlC* m_pStartNorthing = nullptr;
    GUI::ComboLineCtrlC* m_pStartAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pTurn = nullptr;
    GUI::ComboLineCtrlC* m_pSpiralType = nullptr;
    GUI::ComboLineCtrlC* m_pRadius = nullptr;
    GUI::ComboLineCtrlC* m_pStartRadius = nullptr;
    GUI::ComboLineCtrlC* m_pEndRadius = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pParameter = nullptr;
    GUI::ComboLineCtrlC* m_pEndAzimuth = nullptr;
    GUI::ComboLineCtrlC* m_pEndEasting = nullptr;
    GUI::ComboLineCtrlC* m_pEndNorthing = nullptr;
};
} // namespace CVE

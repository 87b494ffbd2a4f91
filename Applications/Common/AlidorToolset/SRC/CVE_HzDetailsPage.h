#pragma once
#include "CVE_ElementPageAbs.h"

namespace CVE
{
// All values of the element under edit, read only: chainages, start and end point and
// direction, radii, centre, central angle and length, as far as the element has them.
class HzDetailsPageC : public ElementPageAbstractC
{
public:
    explicit HzDetailsPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void OnCoordinateOrderChanged() override;
    void OnDirectionFormatChanged() override;

private:
    void LayOut();

    GUI::ComboLineCtrlC* m_pStartEasting = nullptr;
    GUI::ComboLineCtrlC* m_pStartNorthing = nullptr;
    GUI::ComboLineCtrlC* m_pStartAzimuth = nullptr;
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

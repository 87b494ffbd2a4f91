#pragma once
#include "CVE_HzPointTaker.h"
#include "CVE_MapViewController.h"

namespace CVE
{
class ElementPageAbstractC;
class HzElementDialogC;
class HzInputPageC;

// The editor of one element of the plan, on the element under edit (the model's copy):
// F1 stores the input page and, with the end point confirmed, ends with EC_KEY_CONT; F4 and
// F5 take a point where the focused line takes one; SHIFT F4 puts the copy back; Back after
// a change asks first. What differs between the kinds lies in their input pages.
class HzElementControllerC : public MapViewControllerC
{
public:
    enum IdE : long
    {
        DLG_Element = 1,
        CTL_Inverse = 2,
        CTL_LastInverse = 3,
        CTL_ChainageAndElevation = 6,
    };

    // The controller owns the pages until its dialog does. bTakesPoints: F4 and F5 offered; bOffersHelp: SHIFT F1 on the input and
    // details pages.
    HzElementControllerC(CVEditorModelC* poModel, HzInputPageC* poInputPage, unsigned long ulTitle, bool bTakesPoints,
                         bool bKeepsRecomputed, bool bOffersHelp, ElementPageAbstractC* poDetailsPage);
    ~HzElementControllerC() override;

    ABL::MapDialogC* GetMapDialog() override;
    void Setup() override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;
    // On a profile's element: the grades in the next form, percent, per mille, ratio.
    void OnShiftF5Pressed() override;
    void SetFunctionKeys(long lPageId);
    void SetModified() { m_bModified = true; }
    // The dialog's title, of the editor's texts.
    void SetTitle(unsigned long ulTitle);
    HzElementDialogC* GetElementDialog() const { return m_pElementDialog; }

private:
    // An inverse's direction and distance into the focused line of the input page.
    void TakeInverse(long lCtrlId, long lExitCode);
    bool IsProfile() const;
    void SetHelpKey();
    // SHIFT F5 named by the grades' form, offered where the page shows grades.
    void SetGradeKey(bool bOffered);

    bool m_bModified = false;
    HzPointTakerC m_oPointTaker;
    HzElementDialogC* m_pElementDialog = nullptr;
    HzInputPageC* m_pInputPage = nullptr;
    ElementPageAbstractC* m_pDetailsPage = nullptr;
    unsigned long m_ulTitle;
    bool m_bTakesPoints;
    // SHIFT F4 leaves the model's recomputed flag (the straight's way).
    bool m_bKeepsRecomputed;
    bool m_bOffersHelp;
};
} // namespace CVE

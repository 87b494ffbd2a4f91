#pragma once
#include "CV_DefineController.h"
#include "CV_ElementIdentity.h"
#include "OBS/SubjectC.h"

#include <array>

namespace CV
{
// The road application's define controller for the road set-out methods: the define
// dialog of the active method, which lines a task needs before measuring and what is
// said when one is missing, and the resets of the method's state when the task changed
// after measuring. For the line-based methods it is the first page of the tabbed define
// controller.
class RoadDefineControllerC : public DefineControllerC
{
public:
    static constexpr long CTL_ID_SELECT_ELEMENT = 2015;
    static constexpr long CTL_ID_SELECT_2ND_LINE = 2016;
    static constexpr long CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE = 2017;
    // The road module's message boxes of an incomplete definition. The general refusal
    // has a text of its own: text 465 of the road module is worded for the job selection
    // (a check without a road or DTM job) and would not tell the surveyor that the layer
    // or a line of the method is missing here.
    static constexpr long MSG_DEFINITION = 6631;
    static constexpr unsigned long TOK_INCOMPLETE = 2602;
    static constexpr unsigned long TOK_LINE_UNDEFINED = 960;
    static constexpr unsigned long TOK_NO_HINGE_LINE = 644;
    static constexpr unsigned long TOK_NO_SLOPE_VALUE = 1025;
    static constexpr unsigned long TOK_DATA_JOB_LINE = 959;
    // Announced on the own subject when the user must see the hinge-offset page.
    static constexpr long NOTIFY_ShowHingePage = 1;

    RoadDefineControllerC();
    ~RoadDefineControllerC() override;

    DefineDialogC* CreateDefineDialog() override;
    bool IsDefinitionComplete() override;
    void ShowDefinitionIncomplete() override;
    bool UsesDefinedChainage() override;
    bool OffersReselectElements() override;
    GUI::ControllerC* CreateShiftController() override;
    bool CheckSelection() override;
    void UpdateFromConfig() override;
    void SetFunctionKeys() override;
    void OnConfigNotify(long lCode, long lValue) override;
    void OnDialogNotify(long lEventId, long lLineId) override;
    bool IsShiftApplied() override;
    bool InitChainageFromPosition() override;

    void OnScopeSelected(const KRT::ChainageC& oChainage) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The element selection screens of the dialog's line choices, one per kind of line.
    void Setup() override;
    bool TestControllerFlags(unsigned long ulFlag) const override;
    void OnF2Pressed() override;

    OBS::SubjectC& GetSubject() { return m_oSubject; }
    // The methods whose define screen is the tabbed one.
    static bool IsTabbedMethod(long lMethodId);
    // The methods whose slope the surveyor types in, with a page for the hinge.
    static bool IsManualSlopeMethod(long lMethodId);

private:
    static constexpr size_t LINE_COUNT = 9;

    bool IsManualSlopeComplete(long lMethodId);
    // Whether the task's line of the kind is not defined at the selected cross section
    // (at its start, and with bCheckEnd at its end too).
    bool IsLineUndefinedAtCrossSection(int nLineKind, bool bCheckEnd) const;
    void TakeSnapshots();

    std::array<ElementIdentityC, LINE_COUNT> m_aoLineSnapshot;
    int m_nLayerSnapshot = 0;
    long m_lHingeSnapshot = 0;
    OBS::SubjectC m_oSubject;
};
} // namespace CV

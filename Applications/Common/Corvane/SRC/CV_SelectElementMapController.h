#pragma once
#include "CV_ElementIdentity.h"
#include "CV_RoadBaseMapController.h"

namespace CV
{
class SelectElementModelC;
struct SelectElementMapFlagsC;

// The map page on which the surveyor chooses the lines of the active set-out method: the
// selected layer in plan or as the cross section at the defined chainage, a line picked
// in the plan, a node, edge or crown tapped in the cross section, stepped to with F2 and
// F3, taken from the crown list, and the chainage entered. Every choice goes into the
// element selection model. In define mode (the define screen's map page) the stringline
// and the second line are picked in turn.
class SelectElementMapControllerC : public RoadBaseMapControllerC
{
public:
    static constexpr long MAP_DLG_ID = 36;
    enum MapCtrlE : long
    {
        CTRL_Chainage = 1,
        CTRL_LeftLine = 3,
        CTRL_RightLine = 4,
        CTRL_CrownList = 5
    };
    enum DirectionE : int
    {
        SELECT_Next = 0,
        SELECT_Previous = 1
    };

    SelectElementMapControllerC(SelectElementModelC* poModel, bool bDefineMode);
    ~SelectElementMapControllerC() override;

    // The map came onto the screen (it may come more than once).
    virtual void OnMapDialogShown(long lDialogId);
    void Setup() override;
    void OnControllerActivated() override;
    bool CentreMap(long lFlag) override;
    bool UpdatePlot() override;
    void OnRoadConfigEvent(long lCode, long lParameter) override;
    void UpdateMapCtrls() override;
    void AddMapCtrls() override;
    void GetCentrelineIdentity(ElementIdentityC& oIdentity) override;
    void GetChainage(KRT::ChainageC& oChainage) override;
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) override;
    int GetSelectedLayerIndex() override;
    size_t GetLayerCount() override;
    void InitPlotViewTypes() override;
    void ActivatePlotView() override;
    void OnCtrlChanged(long lEvent, long lCtrlId) override;
    void OnScopeSelected(const KRT::ChainageC& oChainage) override;
    void OnMapEvent(long lFlag, long lKind) override;
    void HighlightLines(bool bForce) override;
    // Makes the line the current line of the plan; false when it is no line of the layer
    // or, after the warning, when it has no point at the defined chainage.
    virtual bool SelectStringline(const ElementIdentityC& oSelIdentity, bool bUpdatePlot, bool bWarn);

    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF5Pressed() override;

    // Draws the page anew with the model's lines selected; centred on them when asked.
    void Refresh(bool bCentre);
    // The line of the current role: the second line for selection type 5, else the
    // stringline.
    ElementIdentityC GetSelectedLineId();
    bool IsDefineMode() const;
    // F2 and F3 enabled while the selection can step that way.
    void UpdateFunctionKeys();
    // In define mode the information line names the line a pick takes next.
    void ShowNextLineHint();

private:
    SelectElementModelC* GetSelectModel() const;
    int CurrentRole();
    void SetupFunctionKeys();
    bool SelectStringline(DirectionE eDirection, int nFilter);
    void StepSelection(DirectionE eDirection);
    bool StepInCrossSection(CrossSectionC& oSection, DirectionE eDirection);
    void TakeSelectedElement(CrossSectionC& oSection);
    void OnPlanPicked();
    void OnSectionTapped();
    void TapCrown(CrossSectionC& oSection, const GMP::Point3DC& oPoint);
    void OnCrownChosen();
    void OnChainageEntered();
    void SelectLinesInSection(CrossSectionC& oSection);
    void UpdateCrownList(GUI::ComboLineCtrlC& oCtrl);
    void ShowLineName(long lCtrlId);
    void AfterSectionChoice();
    bool ToggleLineRole();
    bool CentreInSection(ABL::MapDialogC& oMapDialog, long lFlag);
    // The point of the selection in the cross section the view centres on; false without
    // a selection of the active type. bOnLine: the point lies on its line in the profile.
    bool GetSelectionPoint(const CrossSectionC& oSection, KRT::ValueC& oOffset, KRT::ValueC& oHeight, bool& bOnLine);

    SelectElementMapFlagsC* m_poFlags;
};
} // namespace CV

#pragma once
#include "CV_DefineDialog.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
class ObjectWizardModelC;
class RoadLayerC;
class SelectElementModelC;
class SetoutModelC;

// The define page of a road task: for the active set-out method the layer, the defined
// chainage, the lines the method works on, the second line, the reference hinge line,
// the DTM and the task options. Its model is the define controller's element selection
// model; the choices go to it, to the task and to the set-out model. The manual-slope
// pages derive from it and share its catalogue of lines; the order of its virtual
// operations is an interface between libraries.
class RoadDefineDialogC : public DefineDialogC
{
public:
    // The line ids of the three define pages.
    enum LineE : long
    {
        LINE_DefChainage = 4,
        LINE_Selection = 5,
        LINE_LeftName = 6,
        LINE_RightName = 7,
        LINE_Proj2ndLine = 8,
        LINE_2ndLine = 9,
        LINE_XSlopePair = 10,
        LINE_XSlopeRightName = 11,
        LINE_ManualHinge = 12,
        LINE_RefHingeLine = 13,
        LINE_HingeType = 14,
        LINE_HingeOffset = 15,
        LINE_HingeHeight = 16,
        LINE_SlopeDirection = 17,
        LINE_ApplyCutSlope = 18,
        LINE_CutSlope = 19,
        LINE_ApplyFillSlope = 20,
        LINE_FillSlope = 21,
        LINE_ExpandEndSlope = 22,
        LINE_Dtm = 23,
        LINE_DtmElements = 24,
        LINE_Centreline = 25
    };
    // What the dialog's subject announces to the define controller (code, parameter).
    enum NotifyE : long
    {
        NOTIFY_NoChainage = 1,
        NOTIFY_ListKey = 4,
        NOTIFY_ChainageDefined = 6,
        NOTIFY_CentrelineChanged = 2000
    };

    RoadDefineDialogC();
    ~RoadDefineDialogC() override;

    long GetCtrlLineId(unsigned short unIndex) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    void InitCtrl(long lLineId) override;
    void OnCtrlChanged(long lEventId, long lLineId) override;
    // Enables the lines that depend on the second-line flag and on the manual hinge.
    virtual void UpdateCtrlStates();
    // The lines that follow the hinge height type; none on this page.
    virtual void RebuildHingeCtrls() {}

    void OnDialogActivated() override;

protected:
    // The user typed a hinge height: the page keeps it instead of the design node's.
    bool IsHingeHeightEdited() const { return m_bHingeHeightEdited; }
    void SetHingeHeightEdited(bool bEdited) { m_bHingeHeightEdited = bEdited; }
    SelectElementModelC* GetSelectModel() const;
    GUI::ComboLineCtrlC* GetComboLine(long lLineId) const;
    // The line list of a page, ended by 0.
    static long LineAt(const long* plLines, size_t nCount, unsigned short unIndex);

private:
    GUI::BaseCtrlC* CreateDtmCtrl();
    void InitChainageLine();
    // The candidate lines of a selection type on a choice line, the first or last left out
    // where the method needs the neighbour, and the reference line chosen.
    void InitSelectionLine(long lLineId, long lMethodForEntry, bool bSkipEnds);
    void InitLineName(long lLineId);
    void InitRefHingeLine();
    void InitDtmLine();
    void InitHingeTypeLine();
    void InitHingeHeightLine();
    void InitSlopeValueLine(long lLineId, int nItem);
    void OnLayerChanged();
    void OnChainageEntered();
    void OnSelectionChosen(long lLineId);
    void ChooseSlopePair(const class ListItemCollectionC& oEntry, int nIndex);
    void OnHingeTypeChosen();
    void Notify(long lCode, long lParameter);
    // The design node of the method's reference line in the selected cross section, when it
    // is the only one and its line is defined there (with bVertical in height too).
    bool FindReferenceNode(bool bVertical, double& dHeight) const;

    bool m_bHingeHeightEdited = false;
};
} // namespace CV

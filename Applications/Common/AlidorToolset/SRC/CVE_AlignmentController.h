#pragma once
#include "CVE_MapViewController.h"
#include "GMP/Point3DC.h"
#include "OBS/MemberCommandC.h"

namespace GMP
{
class SegmentC;
}
namespace GTK
{
class GtkReference2DC;
}

namespace CVE
{
class AlignmentDialogC;

// The screen on which an alignment is edited element by element: its element list and map.
// F2 adds an element, F3 edits the selected row, F4 deletes, F5 checks, F1 leaves. The
// start point editor, the element editor and the element selection run as its children
// 1, 2 and 3; an accepted element is joined into the alignment with the surveyor's choice
// of how the following elements follow, and the design file is written after each change.
class AlignmentControllerC : public MapViewControllerC
{
public:
    enum IdE : long
    {
        DLG_Alignment = 1,
        CTL_StartPoint = 1,
        CTL_Element = 2,
        CTL_ElementSelection = 3,
    };
    // The configuration's note that the element list changed.
    static constexpr long EVT_ListChanged = 116;

    explicit AlignmentControllerC(CVEditorModelC* poModel);
    ~AlignmentControllerC() override;

    ABL::MapDialogC* GetMapDialog() override;
    // The editor of the new element of the kind the selection chose, on a copy that starts
    // where the element of the current row ends.
    void CreateNewElementEditor();
    // The editor of the copy of the element of the current row.
    void OpenElementEditor();
    virtual void OnModelChanged(long lEventId, long lArgument);
    virtual void OnCheckRequested(long lEventId, long lArgument);

    bool SetModel(GUI::ModelC* poModel) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    // The check of the alignment for gaps and kinks.
    void OnF5Pressed() override;

    // Whether the change of the element of the current row may be stored, and how the
    // following elements follow it (m_bAdjustNextElement); asks the surveyor when the
    // element changed and another follows it.
    bool ConfirmAdjustNextElement(bool bDeleting);
    void SetFunctionKeys(long lPageId);
    AlignmentDialogC* GetAlignmentDialog() const { return m_pAlignmentDialog; }
    bool IsAdjustNextElement() const { return m_bAdjustNextElement; }

protected:
    // What the plan and the profile do each in their own way: the children they start, the
    // kinds of element they edit and where a new element starts on the start row.
    virtual GUI::ControllerC* CreateSelectionController() = 0;
    virtual GUI::ControllerC* CreateStartPointController() = 0;
    virtual GUI::ControllerC* CreateElementEditor(const GMP::SegmentC& oElement, bool bNew) = 0;
    // An empty element of the kind; null for a kind the alignment's editors do not edit.
    virtual GMP::SegmentC* NewGeometry(long lType) const = 0;
    virtual GMP::Point3DC GetNewElementStart() const = 0;

    // The alignment the list shows: the plan, or the vertical alignment.
    GTK::GtkReference2DC* GetAlignment() const;
    void ActivateChild(long lCtrlId, GUI::ControllerC* (AlignmentControllerC::*pfnCreate)());
    // The design written; a failure is shown and the edit stays in memory.
    void SaveDesign();
    void ShowInformation(unsigned long ulToken);
    // After a change of the elements from that row's element on (0: of everything): those
    // rows of the list built anew, and their drawings on the map when it is shown next.
    void RefreshAfterChange(unsigned short nFromRow);
    // The list screen shown again once no child runs.
    void ShowAgain();

private:
    // The accepted copy into the alignment: appended, inserted or replacing its element.
    void StoreElement();

protected:
    OBS::MemberCommandC<AlignmentControllerC> m_oModelObserver;
    OBS::MemberCommandC<AlignmentControllerC> m_oCheckObserver;
    OBS::SubjectC m_oCheckNotifier;
    AlignmentDialogC* m_pAlignmentDialog = nullptr;
    bool m_bAdjustNextElement = false;
};
} // namespace CVE

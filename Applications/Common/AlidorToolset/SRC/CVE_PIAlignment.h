#pragma once
#include "CVE_MapViewController.h"
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"

#include "GTK_Reference3D.h"

#include <memory>

namespace CVE
{
class PIAlignmentDialogC;
class PIListIteratorC;
class PIRowDataC;

// PI design of an alignment: the model's working copy as its list of intersection points
// with the map. F2 adds a PI after the current row and F3 edits it (the row editor runs as
// child 1), F4 deletes it, SHIFT F4 reads the list anew from the working copy, SHIFT F5
// checks the design for gaps and kinks. F1 on a changed list computes the working copy from
// the list; F1 on a computed list puts it into the design, writes the design and ends.
class PIAlignmentControllerC : public MapViewControllerC
{
public:
    enum IdE : long
    {
        DLG_PIAlignment = 1,
        CTL_PI = 1,
    };
    static constexpr long EVT_ListChanged = 116;
    static constexpr long EVT_SettingsChanged = 1000;

    explicit PIAlignmentControllerC(CVEditorModelC* poModel);
    ~PIAlignmentControllerC() override;

    ABL::MapDialogC* GetMapDialog() override;
    bool SetModel(GUI::ModelC* poModel) override;
    void Setup() override;
    void OnControllerActivated() override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    // The working copy computed from the list; with bTrial (the map shown) a last PI with a
    // curve set counts as a plain end point until the list is shown again. False, with the
    // message of the fault and its row selected, when the list does not compute.
    bool ComputeAlignment(bool bTrial);
    void SetupFunctionKeys(long lPageId);
    bool IsListChanged() const { return m_bListChanged; }

private:
    PIListIteratorC* GetList() const;
    void OnChangeNotified(long lEventId, long lArgument);
    void OnCheckRequest(long lEventId, long lArgument);
    void ShowResult(std::int32_t eResult);
    // The working copy into the design with the profile moved by the change of the start
    // chainage; the design is replaced only when every step succeeded.
    bool CommitDesign();
    // The plan of the working copy into the new design, the profile moved along.
    bool CommitPlan(std::unique_ptr<GTK::GtkReference3DC> poNew);
    void StartRowEditor(bool bNew);
    void RestoreLastRow();
    void UpdateList(bool bReload);

    OBS::MemberCommandC<PIAlignmentControllerC> m_oNotifyObserver;
    OBS::MemberCommandC<PIAlignmentControllerC> m_oCheckObserver;
    OBS::SubjectC m_oCheckNotifier;
    PIAlignmentDialogC* m_pPIAlignmentDialog = nullptr;
    bool m_bListChanged = false;
    // The last row as it was before a trial computation took its curve set.
    std::unique_ptr<PIRowDataC> m_poSavedLastRow;
};
} // namespace CVE

#pragma once
#include "ABL/JobHelperC.h"
#include "STO_ConfigPageDialog.h"

#include <initializer_list>
#include <utility>

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace STO
{
class ConfigControllerC;
class ManageReferenceCtrlC;

// The orientation, stake mode and beep page. The sensor's page fills the orientation and
// stake-mode choices, lays the lines out and copies the orientation and its references;
// this page keeps the reference of the chosen kind on its reference line (a point of the
// design or measurement job for kinds 3 and 4, a reference line of either for 5 and 6, an
// empty line for the others), makes the references anew for the jobs of each showing, and
// edits the beep and the bull's-eye.
class VisualAudioPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_Orientation = 1,
        LINE_OrientRef = 2,
        LINE_StakeMode = 3,
        LINE_Beep = 4,
        LINE_BeepDistType = 5,
        LINE_BeepDist = 6,
        LINE_BullsEye = 7
    };
    static constexpr long KIND_None = 7;

    VisualAudioPageDialogC(long lApplType, ConfigModelC* poModel);
    ~VisualAudioPageDialogC() override;

    void SetConfigController(ConfigControllerC* poController) { m_poConfigController = poController; }
    void Execute(long lEventId, long lLineId) override;
    virtual void OnOrientationChanged(long lEventId);
    virtual void OnBeepChanged();
    virtual bool FocusOrientationRef(long lKind);
    // Whether the kind chosen has its reference (on a page never shown, the settings'
    // kind and reference); the kind is handed out.
    virtual bool ValidateOrientation(long& lKind);
    virtual void ShowOrientationRef(long lKind);

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    GUI::BaseCtrlC* GetOrientRefOnPage() const { return m_poCurrOrientRefCtrl; }
    long GetShownKind() const { return m_lShownKind; }

protected:
    // The sensors' pages alike: their orientations (id, text) offered, the stake modes
    // of an angle or direction and a distance (0) and of in/out and left/right (1), and
    // the lines laid out with the beep's set in under it.
    void LayOutSensorPage(std::initializer_list<std::pair<short, unsigned long>> oOrientations);
    // What the sensors' pages fill alike: the stake mode and orientation chosen, the
    // reference line of that kind, and each reference's name. The orientation's failed
    // choice is reported with the text given.
    void ShowSensorChoices(const char* pszOrientationFailure);
    // The stake mode and orientation chosen, and the name of the reference of the kind
    // now set, into the model where they differ (a name in more than letter case).
    void StoreSensorChoices();

    ABL::JobHelperC m_oMeasJob;
    ABL::JobHelperC m_oDataJob;
    ConfigControllerC* m_poConfigController = nullptr;
    GUI::ComboLineCtrlC* m_poOrientationCtrl;
    ABL::DataManagementPointCtrlC* m_poPointStakeCtrl = nullptr;
    ABL::DataManagementPointCtrlC* m_poPointStoreCtrl = nullptr;
    ManageReferenceCtrlC* m_poLineStakeCtrl = nullptr;
    ManageReferenceCtrlC* m_poLineStoreCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poStakeModeCtrl;
    GUI::ComboLineCtrlC* m_poOrientRefDummyCtrl;
    GUI::BaseCtrlC* m_poCurrOrientRefCtrl;
    GUI::CheckBoxCtrlC* m_poBeepCtrl;
    GUI::ComboLineCtrlC* m_poBeepDistTypeCtrl;
    GUI::ComboLineCtrlC* m_poBeepDistCtrl;
    GUI::CheckBoxCtrlC* m_poBullsEyeCtrl;

private:
    // The reference control of a kind; null for the kinds without one.
    GUI::BaseCtrlC* RefCtrlOf(long lKind) const;
    bool HasAllRefCtrls() const;
    void PutOnPage(GUI::BaseCtrlC* poCtrl);
    // A new line control for the job, in the place of the old one when that is on the page.
    ManageReferenceCtrlC* RenewLine(ManageReferenceCtrlC* poOld, ODM::DbDatabaseC* poJob, const char* pszFailure);

    long m_lShownKind = KIND_None;
};
} // namespace STO

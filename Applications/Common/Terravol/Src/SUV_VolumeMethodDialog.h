#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class DataManagementPointCtrlC;
} // namespace ABL

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace SUV
{
class SurVolModelC;

// How the volume of the current surface is computed: against its own base, against an
// elevation the surveyor types (or takes from the surface's lowest point with F4), or
// against the height of a job point. The lines below the method follow the method.
class VolumeMethodDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit VolumeMethodDialogC(SurVolModelC* poModel);
    ~VolumeMethodDialogC() override;

    // The page hears its lines through its two links, not as a command of its own.
    void Execute(long lEventId, long lArgument) override;
    // False, with a message and the focus on the line to mend, when the method lacks its
    // reference.
    virtual bool CheckInput();
    virtual void UpdateLayout();

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    bool SetModel(GUI::ModelC* poModel) override;
    void OnF4Pressed() override;
    void Refresh() override;

    void OnMethodChanged(long lEventId, long lArgument);
    void OnPointChanged(long lEventId, long lArgument);

private:
    long GetSelectedMethod() const;
    void SelectModelMethod();
    // The line leaves the page; the page keeps it for the next layout.
    void TakeOff(GUI::BaseCtrlC* poLine);
    void StoreReferencePoint(SurVolModelC& oModel);
    void RefuseReference(GUI::BaseCtrlC* poLine);

    GUI::ComboLineCtrlC* m_pMethodCombo = nullptr;
    GUI::ComboLineCtrlC* m_pSurfaceNameCombo = nullptr;
    GUI::ComboLineCtrlC* m_pTopSurfaceTrigsCombo = nullptr;
    ABL::DataManagementPointCtrlC* m_pPointCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pElevationCombo = nullptr;
    long m_nSpacerLine = 0;
    OBS::MemberCommandC<VolumeMethodDialogC> m_oMethodChangedLink;
    OBS::MemberCommandC<VolumeMethodDialogC> m_oPointChangedLink;
};
} // namespace SUV

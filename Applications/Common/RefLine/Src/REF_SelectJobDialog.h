#pragma once
#include "REF_RefLineModelHandler.h"

#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace REF
{
// The job page of the reference-line applications: the data job of the lines and, when
// the box is ticked, a DTM job and one of its terrain models (layers) for the heights.
class SelectJobDialogC : public GUI::StandardDialogC, public RefLineModelHandlerC
{
public:
    static constexpr long CTL_SelectJob = 0;
    static constexpr long CTRL_UseDtm = 1;
    static constexpr long CTRL_DtmLayer = 2;
    static constexpr long DYN_STAKE_JOB = 60;
    static constexpr long DYN_DTM_JOB = 61;

    SelectJobDialogC(RefLineModelC* poModel, long lTextModule);
    ~SelectJobDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

    bool IsDtmChecked() const;
    StringC GetDtmLayerName() const;
    // The job of the data job line becomes the framework's data job; false (after the
    // message) when it cannot.
    bool ActivateDataJob();
    // The DTM job of the line with the chosen layer becomes the framework's, or none when
    // the box is clear; false (after the message) when it cannot.
    bool ActivateDtmJob();
    // Whether the data job's coordinate system fits the one the sensor works in; false
    // after the message when it does not.
    bool CheckCoordinateSystem();
    // The terrain models of the DTM job as the layer choice, the chosen one kept.
    void FillDtmLayers();

    GUI::ComboLineCtrlC* GetDtmLayerCtrl() const { return m_poDtmLayerCtrl; }

private:
    void OnUseDtmChanged(long lEventId, long lArgument);
    void OnDtmJobChanged(long lEventId, long lArgument);

    long m_lTextModule;
    GUI::ComboLineCtrlC* m_poStakeJobCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poUseDtmCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDtmJobCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDtmLayerCtrl = nullptr;
    OBS::MemberCommandC<SelectJobDialogC> m_oUseDtmObserver;
    OBS::MemberCommandC<SelectJobDialogC> m_oDtmJobObserver;
};
} // namespace REF

#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

#include "OBS/MemberCommandC.h"

#include <map>
#include <memory>

namespace GUI
{
class BaseCtrlC;
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace SOA
{
class SetsModelC;

// The survey page of the sets: the next target's point id, the reflector height, the
// instrument's angles and distance, and the differences between the target's predicted
// direction and distance and what the instrument measures. Once the targets' settings may
// be changed, it also offers the next target's target aiming, low-visibility aiming, precise
// aiming, target view and automatic measuring, as far as the instrument has them.
class SurveyPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CI_PointId = 1,
        CI_ReflHt = 2,
        CI_Hz = 3,
        CI_V = 4,
        CI_SlopeDist = 5,
        CI_DeltaHz = 6,
        CI_DeltaV = 7,
        CI_DeltaDist = 8,
        CI_TargetAiming = 9,
        CI_LowVis = 10,
        CI_PrecAim = 11,
        CI_ViewMode = 12,
        CI_AutoSurvey = 13
    };
    static constexpr unsigned short LINE_TargetAiming = 382;
    static constexpr unsigned short LINE_LowVis = 383;
    // The instrument's capabilities of target aiming and of precise aiming.
    static constexpr unsigned long CAP_TargetAiming = 16;
    static constexpr unsigned long CAP_PrecAim = 0x800000;
    // The framework's lines the page shows. Its angle display has no setting that asks
    // for the other direction line (301) and the Hz difference's caption with it, so the
    // page always shows the horizontal direction and its difference.
    static constexpr unsigned short LINE_ReflHt = 321;
    static constexpr unsigned short LINE_Hz = 311;
    static constexpr unsigned short LINE_V = 329;
    static constexpr unsigned short LINE_SlopeDist = 323;

    explicit SurveyPageDialogC(SetsModelC* poSetsModel);
    ~SurveyPageDialogC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;
    void ShowDifferences();
    void ArrangeTargetSettingCtrls();

private:
    SetsModelC* GetSetsModel() const;
    // The id line says so while the ids are the surveyor's individual ones.
    void ShowPointIdLabel();
    void AddFrameworkLine(unsigned short unLineId, SetsModelC* poSetsModel);
    GUI::ComboLineCtrlC* AddDeltaLine(long lId, short nInputType, unsigned long ulLabelTok);
    void CreateTargetSettingCtrls(SetsModelC* poSetsModel);
    // A setting line onto the page, or back into the page's keeping.
    void ShowSetting(long lId);
    void WithdrawSettings();
    void OnTargetAimingChanged(long lEventId, long lArgument);
    int GetSelectedMode(long lId) const;
    void SelectMode(long lId, int nMode);
    GUI::CheckBoxCtrlC* GetCheckBox(long lId) const;

    GUI::ComboLineCtrlC* m_poPointIDCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poReflHtCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaHzCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaVCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaDistCtrl = nullptr;
    // The setting lines while they are off the page (lines 9 to 13).
    std::map<long, std::unique_ptr<GUI::BaseCtrlC>> m_mapWithdrawn;
    std::map<long, GUI::BaseCtrlC*> m_mapSettings;
    OBS::MemberCommandC<SurveyPageDialogC> m_oAimingObserver;
};
} // namespace SOA

#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

#include <map>
#include <memory>
#include <vector>

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace SOA
{
class SetsModelC;
class SilentSurveyModelC;

// The defaults page of the configuration: the measuring settings new targets get (target
// height, reflector and its constant, EDM mode, averaging count, target aiming, low
// visibility, target view, automatic measuring, precise aiming). The reflector and EDM
// mode lines work on a survey model of the page's own, so that choosing them changes no
// measuring; the page shows only the settings the instrument and the chosen aiming offer.
class ConfigDefaultDialogC : public GUI::StandardDialogC
{
public:
    enum CtrlIdE : long
    {
        CTRL_TargetHeight = 1,
        CTRL_Reflector = 2,
        CTRL_PrismConst = 3,
        CTRL_MeasureMode = 4,
        CTRL_MaxNrDist = 5,
        CTRL_TargetAiming = 6,
        CTRL_LowVis = 7,
        CTRL_TargetView = 8,
        CTRL_AutoSurvey = 9,
        CTRL_PreciseAiming = 10
    };
    // The EDM mode line's own choices of long range, a single distance or averaged.
    static constexpr short EM_LongRangeSingle = 8;
    static constexpr short EM_LongRangeAvg = 9;

    explicit ConfigDefaultDialogC(SetsModelC* poSetsModel);
    ~ConfigDefaultDialogC() override;

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

protected:
    // The settings the page shows and stores.
    struct SettingsS
    {
        double dTargetHeight = 0.0;
        StringC strTarget;
        double dAddConst = 0.0;
        unsigned short unMeasureMode = 0;
        unsigned short unEDMKind = 0;
        unsigned short unAvgMaxNrDist = 0;
        unsigned short unTargetAiming = 0;
        unsigned short unLowVisMode = 0;
        bool bPrecAim = false;
        bool bTargetView = false;
        bool bAutoSurvey = false;
    };
    // The configuration's defaults; a page on other settings reads and writes its own.
    virtual bool ReadSettings(SettingsS& oSettings) const;
    virtual void WriteSettings(const SettingsS& oSettings);
    // The defaults offer automatic measuring where the instrument has it.
    virtual bool OffersAutoSurvey() const;
    SetsModelC* GetSetsModel() const { return m_poSetsModel; }
    GUI::ComboLineCtrlC* GetAimingLine() const;

private:
    GUI::ComboLineCtrlC* CreateFrameworkLine(unsigned short unLineId, long lId, GUI::ModelC* poModel);
    void OnLineChanged(long lEvent, long lId);
    void OnReflectorChanged();
    void OnAimingChanged();
    void OnMeasureModeChanged();
    void RebuildLayout();
    void Withdraw();
    void PutBack(const std::vector<long>& vlIds);
    int GetAiming() const;
    GUI::CheckBoxCtrlC* GetBox(long lId) const;

    SetsModelC* m_poSetsModel;
    GUI::ComboLineCtrlC* m_pTargetHeightCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pReflectorCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pVortaConstCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pMeasureModeCtrl = nullptr;
    // Controls 5 to 10: on the page or in the page's keeping while the settings hide them.
    std::map<long, GUI::BaseCtrlC*> m_mapOptional;
    std::map<long, std::unique_ptr<GUI::BaseCtrlC>> m_mapWithdrawn;
    OBS::MemberCommandC<ConfigDefaultDialogC> m_oObserver;
    SilentSurveyModelC* m_pSurveyModel = nullptr;
    // Keeps the survey model while no line could take it.
    GUI::ModelHandlerC m_oSurveyModelRef;
};
} // namespace SOA

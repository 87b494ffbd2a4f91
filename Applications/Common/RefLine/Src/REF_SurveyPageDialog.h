#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace REF
{
class ConfigModelC;
class RefLineModelC;
class SurveyControllerC;
class SurveyModelC;

// The survey page: point id and the sensor's height line, then where the measured point lies
// against the line (chainage or distance along it, offset, delta height), and in height
// mode 2 the defined height the surveyor types. While no terrain height is found under the
// point (height mode 4) the page says so every 20 s.
class SurveyPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    SurveyPageDialogC(long lApplId, SurveyControllerC* poController, SurveyModelC* poSurveyModel);
    ~SurveyPageDialogC() override;

    SurveyModelC* GetSurveyModel() const;
    ConfigModelC* GetConfigModel() const;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    // The point-id line hears no change of the id from a store: after one it shows the id
    // the next point gets.
    void RefreshPointId();
    virtual void OnDtmUnavailableChanged(bool bUnavailable);
    virtual void OnConfigChanged(long lChangeId, long lValue);
    virtual void OnMessageTimer(long lEventId, long lValue);
    virtual void OnDefinedHeightEvent(long lEventId, long lValue);
    virtual void BuildPage();
    // The framework line of the sensor's height for index 0.
    virtual unsigned short GetAddHeightLineId(unsigned short usIndex) const = 0;

    GUI::ComboLineCtrlC* GetDefinedHeightLine() const { return m_poDefinedHtCtrl; }

private:
    GUI::ComboLineCtrlC* AddDisplayLine(long lItemId, short nInputType, unsigned long ulLabel, bool bEditable);
    GUI::ComboLineCtrlC* AddFrameworkLine(unsigned short usLineId, const char* pszAssertion);
    void UpdateLine(GUI::ComboLineCtrlC* poLine, const RefLineModelC& oModel, long lItemId);
    void RemoveLines();

    bool m_bBuilt = false;
    // The settings the lines were built for.
    short m_sBuiltChainageMode = -1;
    long m_lBuiltHeightMode = -1;
    GUI::TimerC m_oMessageTimer;
    OBS::MemberCommandC<SurveyPageDialogC> m_oTimerBinding;
    OBS::MemberCommandC<SurveyPageDialogC> m_oConfigBinding;
    OBS::MemberCommandC<SurveyPageDialogC> m_oDefinedHeightBinding;
    SurveyControllerC* m_poController;
    GUI::ComboLineCtrlC* m_poPtIdCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poAddHtCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poChainageCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDistanceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poOffsetCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaHtCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDefinedHtCtrl = nullptr;
};
} // namespace REF

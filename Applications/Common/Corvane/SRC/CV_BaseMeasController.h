#pragma once
#include "CV_SelectScopeController.h"
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"

#include <memory>

namespace ABL
{
class SurveyModelC;
}
namespace GUI
{
class BaseDialogC;
class ModelC;
}

namespace CV
{
class BaseMeasControllerC;

// The command through which the framework application's commands reach the controller:
// it tells the controller that a sub-controller ended (controller id, exit code).
class BaseMeasControllerCommandC : public OBS::CommandC
{
public:
    explicit BaseMeasControllerCommandC(BaseMeasControllerC* poController) : m_poController(poController) {}
    ~BaseMeasControllerCommandC() override = default;
    void Execute(long lCtrlId, long lExitCode) override;

private:
    BaseMeasControllerC* m_poController;
};

// The sensor-independent base of every measuring controller (2000): the tabbed pages of
// the active set-out method, the function keys, the stepping of the defined chainage, the
// configuration key, the sub-controllers, the reactions to what the models announce, the
// approach beep and the orientation reference point. The total-station controller, the
// GNSS build's and the add-ons' controllers derive from it across libraries: the order
// of its virtual operations is an interface between libraries.
class BaseMeasControllerC : public OBS::CommandC, public SelectScopeTabbedControllerC
{
public:
    enum IdE : long
    {
        CTL_ID_ROAD_TABBED = 2000,
        CTL_ID_CONFIGURATION = 2001,
        CTL_ID_EXTRAS = 2002,
        CTL_ID_AUTOPOS_ADVANCED = 2008,
        CTL_ID_POS_TELESCOPE = 2009,
        CTL_ID_POINT_AVERAGING = 2011,
        CTL_ID_MEAS_START = 2025
    };
    enum PageE : long
    {
        PAGE_General = 19,
        PAGE_Offsets = 20,
        PAGE_StakeStringline = 21,
        PAGE_Info = 22,
        PAGE_Map = 23,
        PAGE_DisplayMask = 24
    };

    BaseMeasControllerC();
    ~BaseMeasControllerC() override;

    void Execute(long lEventId, long lArgument) override;
    virtual ABL::SurveyModelC* GetSurveyModel() = 0;
    virtual void InitJobRecord() = 0;
    // The job record given up: the job refused its header, so it holds no record either.
    virtual void ClearJobRecord() = 0;
    // The page at an index from 1; page id 0 ends the list.
    virtual void GetPageInfo(short nIndex, long& lPageId, StringC& strTitle);
    virtual GUI::BaseDialogC* CreatePageDialog(long lPageId);
    // The map page's controller; none until the road map comes.
    virtual GUI::ControllerC* CreateMapController();
    virtual void SetFunctionKeys();
    virtual void OnConfigNotify(long lCode, long lParameter);
    virtual void OnGeneralPageEvent(long lCode, long lItem);
    virtual void OnSurveyEvent(long lCode, long lParameter);
    virtual OBS::SubjectC* GetSurveySubject() = 0;
    virtual void OnSetoutModelChanged(long lCode, long lParameter);
    virtual long GetSubApplicationId();
    virtual void ExecuteWithMessages();
    virtual short GetAveragingMode() = 0;
    virtual void SetAveragingMode(short nMode) = 0;
    virtual bool CanStartAveraging() = 0;
    virtual void StartPointAveraging() = 0;
    virtual long GetAveragingCount() = 0;
    virtual void OnStationChanged(long lCode, long lParameter);
    virtual void TriggerMeasurement() = 0;
    virtual void SetMeasurementSignal(bool bOn) {}
    virtual void UpdateBeep(bool bReset);
    virtual bool GetBeepPercent(short& nPercent);
    virtual void PlayBeep(bool bOn, short nPercent);
    // After an extras command ran (its command id) and after the configuration closed
    // (the configuration's controller id): an add-on takes the settings changed there.
    virtual void OnExtrasCommandDone(long lCommand) {}

    void OnScopeSelected(const KRT::ChainageC& oChainage) override;
    void GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    // The job record of the points and the application's header in it, in one transaction.
    void StoreJobRecord();
    void OnControllerDeactivated(long lExitCode) override;
    // With a close request it first cancels an active slope pick mode, one per request,
    // and the controller stays.
    bool OnControllerEvent(bool bCloseRequest) override;
    bool SetModel(GUI::ModelC* poModel) override;
    void OnF4Pressed() override { StepChainage(false); }
    void OnF5Pressed() override { StepChainage(true); }
    void OnShiftF2Pressed() override;
    // The extras menu (2002).
    void OnShiftF5Pressed() override;

    GUI::BaseDialogC* GetDialogForPage(long lPageId) const;
    void StepChainage(bool bUp);
    void MarkAsStaked();
    short GetDisplayDtmIndex() const;
    // The orientation reference point (items 85 to 87) from the newest point of the
    // measurement job or the configured known point.
    bool UpdateLastPointReference();
    bool UpdateKnownPointReference();
    short GetLastBeepInterval() const;

private:
    struct ObserverBlockS;
    void AddPages();
    // The display-mask page when the configuration shows a mask the framework offers;
    // true when the mask was found (the page added or its adding tried).
    bool AddDisplayMaskPage(bool bRebuild);
    void RebuildDisplayMaskPage();
    // The chosen extras command runs when it can run now.
    static void RunExtrasCommand(long lExitCode);
    // After the extras menu: a slope method that an extras command asked to pick (items
    // 158 and 165) locks the keys that leave the pick and shows the pick's title.
    void EnterSlopePickMode();
    void ShowSlopePickMode(unsigned long ulTitleToken);
    bool CancelSlopePickMode();
    std::unique_ptr<ObserverBlockS> m_poBlock;
};

// The process-wide subject on which the defined chainage is announced (5003, 1 valid or 0).
OBS::SubjectC& GetDefinedChainageSubject();
} // namespace CV

#pragma once
#include "SOA_MapViewController.h"
#include "SOA_SOAMeasurement.h"

namespace SOA
{
struct NextTargetS;
class SetsModelC;
class SurveyDialogC;
class SurveyPageDialogC;

// The measuring engine of the sets survey and of the point survey: it turns the telescope
// to the sets model's next target, measures it, checks the measurement against the
// target's predicted direction before it is stored, and offers F1 (all), F2 (distance)
// and F3 (record). What follows the end of a pass, the title and whether the pass may be
// left are the derived controllers'.
class CommonSurveyControllerC : public MapViewControllerC, public SOAMeasurementC
{
public:
    enum ChildE : long
    {
        CTL_Posit = 0,
        CTL_ChangeFace = 1,
        CTL_MeasStart = 2,
        CTL_ErrorHandler = 3
    };
    static constexpr long DLG_DistAvg = 5;
    // Start flags of a target measurement and their common texts of the keys.
    static constexpr unsigned long TXT_All = 6699;
    static constexpr unsigned long TXT_Dist = 5729;
    static constexpr unsigned long TXT_Rec = 5730;
    static constexpr unsigned long TXT_Stop = 5734;
    static constexpr unsigned long TXT_Clear = 5590;
    static constexpr unsigned long TXT_Help = 5458;
    static constexpr unsigned long TXT_Posit = 5078;
    // A key without a caption.
    static constexpr unsigned long TXT_None = 0xFFFF;
    // The instrument's capabilities the keys and the start flags look at.
    static constexpr unsigned long CAP_Distance = 2;
    static constexpr unsigned long CAP_TargetAiming = 8;

    explicit CommonSurveyControllerC(SetsModelC* poSetsModel);
    ~CommonSurveyControllerC() override;

    using MapViewControllerC::GetSetsModel;
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnActiveDialogClosed(long lExitCode) override;
    bool OnControllerEvent(bool bCloseRequest) override;

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    bool Store() override;
    void OnTargetPointMeasFinished(int nResult) override;

    // Aims at the next target, or ends the pass when there is none.
    void MeasureNextTarget();
    SurveyPageDialogC* GetSurveyPage() const;
    void UpdateSurveyPage();
    // The check of a new measurement against the prediction before it is stored.
    bool CheckTargetDeviation();
    // A quick code keyed in: kinds 2 and 3 measure (F1 when ready, else F3), kinds 4 and 5
    // hand the code to the framework's set-up steps 38 and 39.
    void OnValidQuickCode();

protected:
    // Runs from the event queue once the activation is complete.
    virtual void OnActivate();
    virtual void CompleteSet() {}
    virtual void UpdateTitle() {}
    virtual bool IsAbortSetAllowed() { return true; }
    SurveyDialogC* GetSurveyDialog() const;
    // Defines a key of this controller with a caption of a text module.
    void DefineKey(unsigned short unIndex, long lModule, unsigned long ulToken, bool bEnabled = true);
    // The keys while a measurement runs (state 2) or runs until it is finished (state 3,
    // the distance averaging shown).
    void SetRunningKeys(int nState);
    // Closes the distance averaging while it is shown.
    void CloseDistAvg();
    void ShowDistAvg();
    // The telescope turns to the direction; false when the positioning cannot start.
    bool Position(double dHz, double dV);
    // Measures the target point with the start flags, as the keys and the positioning do.
    void MeasureTarget(std::initializer_list<int> lnFlags);
    // The aiming zenith angle of the next target: the predicted one, else horizontal in its face.
    static double AimingV(const NextTargetS& oNext);

private:
    void OnQuickCodeNotify(long lEventId, long lArgument);

    bool m_bCheckingDeviation = false;
    OBS::MemberCommandC<CommonSurveyControllerC> m_oQuickCodeObserver;
};
} // namespace SOA

#pragma once
#include "OBS/MemberCommandC.h"
#include "THP_MapView.h"
#include "THP_Measurement.h"

namespace THP
{
class HptSurveyDialogC;

// The survey of the rod's reflectors, one after the other: each measured and stored as an
// auxiliary point, checked against the rod (the surveyor measures again or accepts), with
// three reflectors the instrument turned to the third by itself where it can; after the
// last one the controller closes for the result (EXIT_Result).
class HptSurveyControllerC : public THPMeasurementC, public MapViewControllerC
{
public:
    static constexpr long DLG_Survey = 0;
    static constexpr long DLG_DistAvg = 1;
    static constexpr long CTL_MeasStart = 0;
    static constexpr long EXIT_Config = 10;
    static constexpr long EXIT_Result = 11;
    static constexpr long EXIT_Restart = 12;
    static constexpr long MSG_NoDistance = 261;
    static constexpr long MSG_DeviationR1R2 = 5301;
    static constexpr long MSG_Inconsistent = 5306;
    // The answers of the deviation boxes: F4 accepts, F6 measures again.
    static constexpr long ANSWER_Accept = 3;
    static constexpr long ANSWER_Again = 5;

    explicit HptSurveyControllerC(THPModelC* poThpModel);
    ~HptSurveyControllerC() override;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActiveDialogClosed(long lExitCode) override;
    ABL::MapDialogC* GetMapDialog() override;

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnShiftF2Pressed() override;
    void OnShiftF5Pressed() override;
    void OnShiftF6Pressed() override;

    void SetMeasFunctionKeys(int nState) override;
    bool Store() override;
    void OnTargetPointMeasFinished(int nResult) override;
    // The dialog shows page 1 (survey) or 3 (map).
    void OnPageChanged(long lPage);
    using THPMeasurementC::GetThpModel;

private:
    // A reflector height set on the instrument during the run is kept for the end and
    // cleared: the reflectors are measured to their centres.
    void SetAsideReflectorHeight();
    HptSurveyDialogC* GetSurveyDialog() const;
    void SetIdModeKey();
    void SetKey(unsigned short unKey, long lModule, unsigned long ulToken, bool bEnabled = true);
    void ShowReflector(unsigned short nRefl);
    // Answers whether the sequence goes on: a deviation the surveyor accepted or none.
    bool CheckDeviation();
    bool CheckConsistency();
    void NextReflector();
    void TurnToReflector3();
    void OnPosition(long lEventId, long lArgument);
    void OnQuickCode(long lEventId, long lArgument);

    bool m_bMapPage = false;
    bool m_bDistTaken = false;
    bool m_bTurning = false;
    OBS::MemberCommandC<HptSurveyControllerC> m_oPositionCommand;
    OBS::MemberCommandC<HptSurveyControllerC> m_oQuickCodeCommand;
};
} // namespace THP

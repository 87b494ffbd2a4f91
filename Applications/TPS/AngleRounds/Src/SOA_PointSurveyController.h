#pragma once
#include "SOA_CommonSurveyController.h"

namespace SOA
{
// The measuring screen of the teach-in: the point just asked for becomes a target and is
// measured, a point of the job at once where its direction is known; after the teach-in
// the observations the teach-in set still lacks are measured.
class PointSurveyControllerC : public CommonSurveyControllerC
{
public:
    static constexpr unsigned long TXT_Title = 25;
    static constexpr unsigned long TXT_IncompleteSets = 68;
    static constexpr long MSG_IncompleteSets = 5903;
    // The answer of the question that resets the sets.
    static constexpr long ANSWER_Yes = 4;

    explicit PointSurveyControllerC(SetsModelC* poSetsModel);

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF5Pressed() override;
    void SetMeasFunctionKeys(int nState) override;
    void OnSensorRecord(long lEvent) override;

protected:
    void OnActivate() override;
    void CompleteSet() override;
    bool IsAbortSetAllowed() override;

private:
    void CloseWithContinue();
};
} // namespace SOA

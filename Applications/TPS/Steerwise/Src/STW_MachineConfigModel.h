#pragma once
#include "STW_ComPerform.h"
#include "TBL/SurveyModelC.h"

namespace STW
{
// The slipform machine's configuration: the name of the point to measure next and the
// machine PC's last answer to a point.
class MachineConfigModelC : public TBL::SurveyModelC
{
public:
    using ResultsS = ComPerformC::SlipfAnswerS;

    MachineConfigModelC() : TBL::SurveyModelC(0) {}

    // The reflector the surveyor chooses on the screen is the one the instrument measures to.
    bool SetConfig(const TPI::MeasConfigC& oConfig, bool bActivate, bool bUser) override
    {
        return TBL::SurveyModelC::SetConfig(oConfig, bActivate || bUser, bUser);
    }

    ResultsS GetResults() const { return m_oResults; }
    void SetResults(const ResultsS& oResults) { m_oResults = oResults; }

private:
    ResultsS m_oResults;
};
} // namespace STW

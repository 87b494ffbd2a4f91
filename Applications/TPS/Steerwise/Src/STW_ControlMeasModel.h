#pragma once
#include "STW_ComPerform.h"
#include "TBL/SurveyModelC.h"

namespace STW
{
// The control measurement's model: the point id of the next control point and the
// machine PC's last answer to a control point.
class ControlMeasModelC : public TBL::SurveyModelC
{
public:
    using ResultsS = ComPerformC::CtrlMeasAnswerS;

    ControlMeasModelC() : TBL::SurveyModelC(0) {}

    // The reflector the surveyor chooses on the screen is the one the instrument measures to.
    bool SetConfig(const TPI::MeasConfigC& oConfig, bool bActivate, bool bUser) override
    {
        return TBL::SurveyModelC::SetConfig(oConfig, bActivate || bUser, bUser);
    }

    ResultsS GetResults() const { return m_oResults; }
    void SetResults(ResultsS oResults) { m_oResults = std::move(oResults); }

private:
    ResultsS m_oResults;
};
} // namespace STW

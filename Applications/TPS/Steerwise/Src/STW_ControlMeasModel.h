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

    ResultsS GetResults() const { return m_oResults; }
    void SetResults(ResultsS oResults) { m_oResults = std::move(oResults); }

private:
    ResultsS m_oResults;
};
} // namespace STW

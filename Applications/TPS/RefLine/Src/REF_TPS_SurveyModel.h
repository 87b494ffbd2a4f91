#pragma once
#include "REF_SurveyModel.h"
#include "TBL/SurveyModelC.h"

namespace REF::TPS
{
class ConfigModelC;

// The measuring model of the survey to the line with the total station: the instrument's
// survey model with the reference-line results beside it.
class RefTpsSurveyModelC : public TBL::SurveyModelC, public REF::SurveyModelC
{
public:
    explicit RefTpsSurveyModelC(RefLineModelC* poRefLineModel);
    ~RefTpsSurveyModelC() override;

    // Null (reported) when the line's settings are not the total station's.
    ConfigModelC* GetConfigModel() const;
};
} // namespace REF::TPS

#pragma once
#include "SXS_SxsSurveyModel.h"
#include "TBL/SurveyModelC.h"

namespace SXS::TPS
{
// The total-station survey model with the cross-section part.
class TpsSxsSurveyModelC : public TBL::SurveyModelC, public SXS::SxsSurveyModelC
{
public:
    TpsSxsSurveyModelC() : TBL::SurveyModelC(0) {}
    ~TpsSxsSurveyModelC() override = default;
};
} // namespace SXS::TPS

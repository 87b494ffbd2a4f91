#pragma once
#include "TBL/SurveyModelC.h"

namespace SOA
{
// A survey model that only holds a measurement configuration: the lines of the measuring
// settings work on it without touching the instrument, and it never measures.
class SilentSurveyModelC : public TBL::SurveyModelC
{
public:
    SilentSurveyModelC() : TBL::SurveyModelC(0) {}

    // The configuration is kept, never activated, never taken as the surveyor's.
    bool SetConfig(const TPI::MeasConfigC& oConfig, bool bActivate, bool bUser) override;
};
} // namespace SOA

#pragma once
#include "ABL/AppConfigModelC.h"

namespace SUV
{
// The configuration of the surfaces and volumes application: the framework's log
// settings alone.
class SurVolConfigModelC : public ABL::AppConfigModelC
{
public:
    SurVolConfigModelC();
};
} // namespace SUV

#pragma once
#include "CV_RoadSetoutMethod.h"

namespace CV
{
// The check of measured heights against a DTM (no stake variant).
class CheckDTMSetoutMethodC : public RoadSetoutMethodI
{
public:
    CheckDTMSetoutMethodC();
};
} // namespace CV

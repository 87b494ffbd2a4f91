#pragma once
#include "CV_AngleOutComboLine.h"

namespace CV
{
// The measured offset angle to the centreline.
class ActOffsetAngleToCtlComboLineC : public AngleOutComboLineC
{
public:
    ActOffsetAngleToCtlComboLineC();
};
} // namespace CV

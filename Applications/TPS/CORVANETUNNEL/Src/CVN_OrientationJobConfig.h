#pragma once
#include "CV_JobConfig.h"

namespace CVN
{
// The job in which the face stake-out's orientation control point is chosen: any job the
// general page's job line names, opened by its name and device.
class OrientationJobConfigC : public CV::JobConfigI
{
public:
    OrientationJobConfigC() = default;

    // The page has its own job line.
    GUI::ComboLineCtrlC* CreateJobComboLine() override { return nullptr; }
    long GetJobSubKind() const override { return 0; }
};
} // namespace CVN

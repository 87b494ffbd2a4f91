#pragma once
#include "CV_RoadCheckBox.h"

namespace CV
{
// The switch of the manual height. Set, the defined height follows the manual height;
// cleared, the defined height is the design's again, computed anew for the defined
// chainage in a stake application.
class DefUseManualHeightInOutCheckBoxC : public RoadCheckBoxC
{
public:
    DefUseManualHeightInOutCheckBoxC();

    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

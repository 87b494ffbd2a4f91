#pragma once
#include "CV_GeneralMeasDialog.h"

namespace CV
{
// The road's general page: the point id and height lines, in a stake task the defined
// chainage and its increment, and outside the slope methods the manual design height.
class RoadGeneralMeasDialogC : public GeneralMeasDialogC
{
public:
    static constexpr long HELP_ID = 500;

    RoadGeneralMeasDialogC();

    long GetCtrlLineId(long lPosition) override;
};

// The local time of day in seconds, to the hundredth, from the platform clock.
double GetCurrentTimeSeconds();
// Later minus earlier in seconds of the day; one crossing of midnight is allowed for.
double GetElapsedSeconds(double dLater, double dEarlier);
} // namespace CV

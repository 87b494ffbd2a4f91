#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that shows a number item, in single precision with the configured distance decimals.
class DoubleOutComboLineC : public RoadComboLineC
{
public:
    DoubleOutComboLineC(unsigned long ulLabelTok, long lItemId);

    // Refreshes on its own item and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CV

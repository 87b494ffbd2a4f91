#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that shows an angle item (radians).
class AngleOutComboLineC : public RoadComboLineC
{
public:
    AngleOutComboLineC(unsigned long ulLabelTok, long lItemId);

    // Refreshes on its own item and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CV

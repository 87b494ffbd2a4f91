#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that shows a horizontal direction; the items held as direction angles are shown
// as bearings.
class AngleHzOutComboLineC : public RoadComboLineC
{
public:
    AngleHzOutComboLineC(unsigned long ulLabelTok, long lItemId);

    // Refreshes on its own item and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CV

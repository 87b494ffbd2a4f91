#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// The element type of the centreline at the measured position, as its text.
class ActTypCtlComboLineC : public RoadComboLineC
{
public:
    ActTypCtlComboLineC();

    // Refreshes on the element type and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CV

#pragma once
#include "CV_RoadComboLine.h"

namespace CVL
{
// A line that shows a small track difference: in millimetres while the surveyor works in
// metres, else as a distance in the surveyor's unit. It refreshes on its own item and on
// all items (5001), as the road's output lines do.
class MutableDistanceOutComboLineC : public CV::RoadComboLineC
{
public:
    MutableDistanceOutComboLineC(unsigned long ulLabelTok, long lItemId);

    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CVL

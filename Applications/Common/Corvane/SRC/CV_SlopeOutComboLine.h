#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that shows a slope item.
class SlopeOutComboLineC : public RoadComboLineC
{
public:
    SlopeOutComboLineC(unsigned long ulLabelTok, long lItemId);

    // Refreshes on its own item and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
    // Reported ("bRet") when the model is refused.
    bool SetModel(GUI::ModelC* poModel) override;
};
} // namespace CV

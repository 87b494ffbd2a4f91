#pragma once
#include "CV_RoadComboLine.h"

namespace CV
{
// A line that shows a grade item, in one of the two grade kinds.
class GradeOutComboLineC : public RoadComboLineC
{
public:
    // The flag chooses the second grade kind.
    GradeOutComboLineC(unsigned long ulLabelTok, long lItemId, bool bGradeB);

    // Refreshes on its own item and on all items (5001).
    void OnModelItemChanged(long lItemId, long lArgument) override;
    // Reported ("bRet") when the model is refused.
    bool SetModel(GUI::ModelC* poModel) override;
};
} // namespace CV

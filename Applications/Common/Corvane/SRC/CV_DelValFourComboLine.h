#pragma once
#include "CV_DelValThreeComboLine.h"

namespace CV
{
// The fourth stake difference, of the crown methods only: the height difference to the
// right cross slope. In every other method it stays as the third line left it.
class DelValFourComboLineC : public DelValThreeComboLineC
{
public:
    DelValFourComboLineC() = default;

    void SetupForStakeMode() override;
    void RefreshValue() override;
};
} // namespace CV

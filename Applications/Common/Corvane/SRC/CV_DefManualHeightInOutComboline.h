#pragma once
#include "CV_DistanceInComboLine.h"

namespace CV
{
// The manual height of the defined point. It may be left empty, and it takes input only
// while the manual height is in use (item 84); an entered height gives the defined
// height anew and the method recomputes.
class DefManualHeightInOutCombolineC : public DistanceInComboLineC
{
public:
    DefManualHeightInOutCombolineC();

    // Its own item (83) and the switch of the manual height (84).
    void OnModelItemChanged(long lItemId, long lArgument) override;
    void OnCtrlEvent(long lEvent, long lArgument) override;
};
} // namespace CV

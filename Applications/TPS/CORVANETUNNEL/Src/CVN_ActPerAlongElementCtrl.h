#pragma once
#include "CV_RoadComboLine.h"

namespace CVN
{
// How far along its element the measured point's foot lies, a fraction shown as a
// percentage with two decimals.
class ActPerAlongElementCtrl : public CV::RoadComboLineC
{
public:
    ActPerAlongElementCtrl();

    using CV::RoadComboLineC::UpdateFromModel;
    virtual void UpdateFromModel(long lItemId);
    void OnModelItemChanged(long lItemId, long lArgument) override;
};
} // namespace CVN

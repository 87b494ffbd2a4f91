#pragma once
#include "SOA_MapViewController.h"

namespace SOA
{
// Computes new points from the targets' means: the general, points and plot pages, and F1
// that stores the angle and distance results and the accepted points and ends.
class ComputePointsControllerC : public MapViewControllerC
{
public:
    explicit ComputePointsControllerC(SetsModelC* poSetsModel);

    void Setup() override;
    void OnF1Pressed() override;
};
} // namespace SOA

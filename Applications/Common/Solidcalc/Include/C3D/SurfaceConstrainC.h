#pragma once
#include "C3D/SurfaceC.h"

namespace C3D
{
// A surface with a boundary cloud: the outline of the area of interest.
class C3D_EXPORT SurfaceConstrainC : public SurfaceC
{
public:
    SurfaceConstrainC();
    SurfaceConstrainC(const SurfaceConstrainC& oOther);
    ~SurfaceConstrainC() override;
    SurfaceConstrainC& operator=(const SurfaceConstrainC& oOther);

    using SurfaceC::MergeClouds;
    // Merges with thinning, then with bBoundary joins the boundary's points to the first
    // non-fixed cloud.
    int MergeClouds(bool bBoundary, ProgressStateC* poProgress);
    int CollectFixedPoints(boost::shared_ptr<CloudC>& poTarget) override;
    void SetBoundary(boost::shared_ptr<CloudC>& poBoundary);
    bool GetBoundary(boost::shared_ptr<CloudC>& poBoundary);

private:
    boost::shared_ptr<CloudC> m_poBoundary;
};
} // namespace C3D

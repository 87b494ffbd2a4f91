/*
 * Extends a surface with a shared boundary cloud that stands outside the cloud list. Merging and
 * collecting run the base class first and then add the boundary to its result, so the boundary
 * joins last. Merging empties the boundary's holder, while collecting leaves it in place.
 */
#include "C3D/SurfaceConstrainC.h"
#include "C3D/C3D_Results.h"

#include <algorithm>

namespace C3D
{
SurfaceConstrainC::SurfaceConstrainC() = default;

SurfaceConstrainC::SurfaceConstrainC(const SurfaceConstrainC& oOther) : SurfaceC() { *this = oOther; }

SurfaceConstrainC::~SurfaceConstrainC() { m_poBoundary.reset(); }

// The boundary is shared with the other surface, not duplicated.
SurfaceConstrainC& SurfaceConstrainC::operator=(const SurfaceConstrainC& oOther)
{
    if (this != &oOther)
    {
        SurfaceC::operator=(oOther);
        m_poBoundary = oOther.m_poBoundary;
    }
    return *this;
}

// The parameter list differs from the base's three-parameter MergeClouds, so this does not
// override it: a three-argument call through SurfaceC merges without the boundary. bBoundary also
// decides whether fixed clouds are merged.
int SurfaceConstrainC::MergeClouds(bool bBoundary, ProgressStateC* poProgress)
{
    const int nResult = SurfaceC::MergeClouds(bBoundary, true, poProgress);
    if (IsFailure(nResult))
    {
        return nResult;
    }
    if (!bBoundary)
    {
        return RES_OK;
    }
    MscKernel::Cloud::GCloud* poBoundaryCloud = nullptr;
    const auto itFirst = std::find_if(m_vecClouds.begin(), m_vecClouds.end(),
                                      [](const boost::shared_ptr<CloudC>& poCloud) { return !poCloud->IsFixed(); });
    // Checked after the base merge, whose result stays in the list even when this fails.
    if (!m_poBoundary || !m_poBoundary->GetCloud(poBoundaryCloud) || itFirst == m_vecClouds.end())
    {
        return RES_FAILED;
    }
    bool bReplace = false;
    const int nJoined = (*itFirst)->SetCloud(poBoundaryCloud, bReplace, poProgress);
    if (nJoined != RES_OK)
    {
        return nJoined; // the boundary keeps its points
    }
    m_poBoundary->ReleaseCloud();
    return RES_OK;
}

int SurfaceConstrainC::CollectFixedPoints(boost::shared_ptr<CloudC>& poTarget)
{
    const int nResult = SurfaceC::CollectFixedPoints(poTarget);
    if (IsFailure(nResult) || !m_poBoundary)
    {
        return nResult;
    }
    if (poTarget->Append(m_poBoundary.get(), nullptr) != RES_OK)
    {
        return RES_FAILED;
    }
    MscKernel::Cloud::GCloud* poTargetCloud = nullptr;
    poTarget->GetCloud(poTargetCloud);
    CloudC::LimitSize(poTargetCloud, nullptr);
    // Returns the base's code, which speaks for the listed fixed clouds only; an appended boundary
    // does not change it.
    return nResult;
}

// Shares the caller's cloud; a null pointer removes the boundary.
void SurfaceConstrainC::SetBoundary(boost::shared_ptr<CloudC>& poBoundary) { m_poBoundary = poBoundary; }

bool SurfaceConstrainC::GetBoundary(boost::shared_ptr<CloudC>& poBoundary)
{
    if (!m_poBoundary)
    {
        return false;
    }
    poBoundary = m_poBoundary;
    return true;
}
} // namespace C3D

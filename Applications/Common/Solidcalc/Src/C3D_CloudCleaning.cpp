// Thinning a cloud, cleaning it of small clusters and clipping a surface's clouds.
#include "C3D/SolidcalcC.h"
#include "C3D/SurfaceConstrainC.h"
#include "C3D_KitFailure.h"
#include "C3D_KitObjects.h"
#include "C3D_Progress.h"

namespace C3D
{
namespace
{
using MscKernel::Cloud::GCloud;

// The kit's split mapped as the clusters' cleaning maps it: escape 24, file error 7, any
// other exception 8.
int ExplodeFailureCode(KitFailure eFailure)
{
    // Out of memory and negative volume take the default here and become 8, whereas KitFailureCode
    // answers 23 and 26 for them.
    switch (eFailure)
    {
    case KIT_ESCAPE: return RES_CANCELLED;
    case KIT_FILE_ERROR: return RES_FILE_ERROR;
    default: return RES_KERNEL_EXCEPTION;
    }
}

// The pieces are joined into a cloud of their own, each piece freed as soon as it is in; the
// original stays whole until the last one is, so that a cancel or a failure at any moment
// leaves it as it was.
int JoinPieces(SolidcalcC& oLibrary, GCloud*& poCloud, KitTable<GCloud>& oPieces, ProgressStateC* poProgress)
{
    try
    {
        // The first pass only adds up the points, so that room is reserved once for the whole
        // joined cloud; pieces of 300, 200 and 50 points reserve 550. Empty slots count as 0 here
        // and are skipped below.
        std::size_t nTotal = 0;
        for (std::size_t i = 0; i < oPieces.GetSize(); ++i)
        {
            nTotal += oPieces[i] != nullptr ? oPieces[i]->GetNbPoints() : 0;
        }
        std::unique_ptr<GCloud> poJoined = NewEmptyCloud();
        poJoined->Reserve(nTotal);
        for (std::size_t i = 0; i < oPieces.GetSize(); ++i)
        {
            if (oPieces[i] == nullptr)
            {
                continue;
            }
            if (oLibrary.IsCancelled(poProgress))
            {
                return RES_CANCELLED;
            }
            if (!poJoined->Append(*oPieces[i], ThermometerOf(poProgress)))
            {
                int nCode = oLibrary.GetFailureCause(nullptr);
                oLibrary.SetLastError(nCode, L"The pieces of the cloud could not be joined");
                return nCode;
            }
            oPieces.Free(i);
        }
        // Reached only when every piece is in. What follows is a plain hand-over of the pointer,
        // so poCloud refers to a whole cloud on every way out.
        delete poCloud;
        poCloud = poJoined.release();
        return RES_OK;
    }
    catch (...)
    {
        if (CurrentKitFailure() == KIT_ESCAPE)
        {
            RecordKitFailure(oLibrary, RES_CANCELLED);
            return RES_CANCELLED;
        }
        const int nCode = oLibrary.GetFailureCause(nullptr);
        RecordKitFailure(oLibrary, nCode);
        return nCode;
    }
}
} // namespace

bool SolidcalcC::ReduceCloud(GCloud*& poSource, GCloud*& poResult, unsigned& nCount)
{
    // A count equal to the cloud's size passes, a greater one is refused: for 1000 points, 1000
    // goes on to Reduce and 1001 answers false.
    if (poSource == nullptr || poSource->GetNbPoints() == 0 || poSource->GetNbPoints() < nCount)
    {
        return false;
    }
    try
    {
        std::unique_ptr<GCloud> poReduced = NewEmptyCloud();
        if (!poSource->Reduce(nCount, *poReduced, nullptr))
        {
            return false;
        }
        // Written on success only, and the caller then owns the new cloud; poSource is not
        // replaced.
        poResult = poReduced.release();
        return true;
    }
    catch (...)
    {
        RecordKitFailure(*this, CurrentKitFailure() == KIT_ESCAPE ? RES_CANCELLED : RES_KERNEL_EXCEPTION);
        return false;
    }
}

int SolidcalcC::ReduceCloudTo(boost::shared_ptr<CloudC>& poHolder, unsigned& nCount)
{
    GCloud* poCloud = nullptr;
    if (!poHolder || !poHolder->GetCloud(poCloud))
    {
        return RES_FAILED;
    }
    // A cloud already small enough counts as success. Without this test ReduceCloud would answer
    // false for a count above the size and the call would fail.
    if (poCloud->GetNbPoints() <= nCount)
    {
        return RES_OK;
    }
    GCloud* poReduced = nullptr;
    if (!ReduceCloud(poCloud, poReduced, nCount))
    {
        return RES_FAILED;
    }
    // Replacing makes SetCloud delete the full cloud and take over the thinned one, instead of
    // joining the two.
    bool bReplace = true;
    return poHolder->SetCloud(poReduced, bReplace, nullptr);
}

float SolidcalcC::GetClusterDistance(GCloud* poCloud, CleanParamsC& oParams)
{
    if (poCloud == nullptr)
    {
        return 0.0f;
    }
    try
    {
        const auto fMean = static_cast<float>(poCloud->GetMeanDistance());
        // With a minimum of 0.125 and a factor of 4, a mean of 0.5 gives 2.0, while a mean of
        // 0.125 is not above the minimum and gives the fallback. A mean that is not a number fails
        // the comparison and gives the fallback too.
        return fMean > oParams.minMeanDistance ? oParams.distanceFactor * fMean : oParams.fallbackDistance;
    }
    catch (...)
    {
        return oParams.fallbackDistance;
    }
}

unsigned SolidcalcC::GetMinClusterSize(GCloud* poCloud, CleanParamsC& oParams)
{
    if (poCloud == nullptr || oParams.clusterDivisor == 0)
    {
        return 0;
    }
    // The fraction is cut off: with a divisor of 1000, a cloud of 2500 points gives 2 and one of
    // 999 gives 0.
    return static_cast<unsigned>(poCloud->GetNbPoints() / oParams.clusterDivisor);
}

int SolidcalcC::ExplodeCloud(GCloud*& poCloud, float fDistance, unsigned nSmallest, ProgressStateC* poProgress)
{
    if (poCloud == nullptr)
    {
        return RES_INVALID_INPUT;
    }
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    std::unique_ptr<KitTable<GCloud>> poPieces;
    try
    {
        poPieces = std::make_unique<KitTable<GCloud>>();
        // Answers up to 3 go on to the join; a greater one ends the call with poCloud still
        // pointing at the original.
        if (poCloud->Explode(**poPieces, fDistance, nSmallest, nullptr, ThermometerOf(poProgress)) > 3)
        {
            return RES_KERNEL_EXCEPTION;
        }
    }
    catch (...)
    {
        const int nCode = ExplodeFailureCode(CurrentKitFailure());
        RecordKitFailure(*this, nCode);
        return nCode;
    }
    return JoinPieces(*this, poCloud, *poPieces, poProgress);
}

int SolidcalcC::RemoveClusters(boost::shared_ptr<CloudC>& poHolder, CleanParamsC& oParams, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    GCloud* poCloud = nullptr;
    if (!poHolder || !poHolder->GetCloud(poCloud))
    {
        return RES_NO_DATA;
    }
    const float fDistance = GetClusterDistance(poCloud, oParams);
    // GetCloud has answered a cloud, so the zero does not stand for a null pointer here; it can
    // come from the parameters, for instance a fallback distance of 0.
    if (fDistance == 0.0f)
    {
        return RES_INVALID_INPUT;
    }
    const unsigned nSmallest = GetMinClusterSize(poCloud, oParams);
    // ExplodeCloud may delete this cloud and put another in its place, so the holder must let go
    // first; otherwise it would keep a freed pointer and SetCloud would delete it a second time.
    // From here on the local pointer is the only owner, so no return may come before SetCloud
    // below.
    poHolder->ReleaseCloud();
    const int nExploded = ExplodeCloud(poCloud, fDistance, nSmallest, poProgress);
    bool bReplace = true;
    // Runs after a failure or a cancel as well, since poCloud is then still the original and has
    // to go back into the holder.
    const int nSet = poHolder->SetCloud(poCloud, bReplace, poProgress);
    return IsFailure(nExploded) ? nExploded : nSet;
}

int SolidcalcC::RemoveSurfaceClusters(boost::shared_ptr<SurfaceC>& poSurface, CleanParamsC& oParams, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    if (!poSurface)
    {
        return RES_INVALID_INPUT;
    }
    int nResult = RES_OK;
    boost::shared_ptr<CloudC> poHolder;
    // The position of the walk is kept in the surface itself, so it is reset for the loop to begin
    // at the first cloud; nothing called inside the loop may move it.
    poSurface->ResetCloudIterator();
    while (poSurface->GetNextCloud(poHolder))
    {
        if (poHolder->IsFixed())
        {
            continue;
        }
        if (IsCancelled(poProgress))
        {
            poSurface->ResetCloudIterator();
            return RES_CANCELLED;
        }
        const int nCleaned = RemoveClusters(poHolder, oParams, poProgress);
        // A cloud that fails does not stop the others. The last failure is the one answered, and a
        // later success does not clear it.
        nResult = IsFailure(nCleaned) ? nCleaned : nResult;
    }
    return nResult;
}

int SolidcalcC::ClipToBoundary(boost::shared_ptr<SurfaceConstrainC>& poSurface, void*)
{
    boost::shared_ptr<CloudC> poBoundary;
    GCloud* poBoundaryCloud = nullptr;
    // Each test guards the next one, and a boundary of fewer than two points counts as none.
    if (!poSurface || !poSurface->GetBoundary(poBoundary) || !poBoundary->GetCloud(poBoundaryCloud) ||
        poBoundaryCloud->GetNbPoints() <= 1)
    {
        return RES_NO_BOUNDARY;
    }
    std::unique_ptr<KitTable<MscKernel::PolyLine::GMultiLine>> poLines;
    try
    {
        poLines = std::make_unique<KitTable<MscKernel::PolyLine::GMultiLine>>(poBoundaryCloud->Chain(1, 0.0, true, 0, 0.0));
    }
    catch (...)
    {
        RecordKitFailure(*this, RES_KERNEL_EXCEPTION);
        return RES_KERNEL_EXCEPTION;
    }
    if (poLines->IsEmpty() || (*poLines)[0] == nullptr)
    {
        return RES_NO_BOUNDARY;
    }
    // Refers into poLines, which therefore has to live until the loop is over. Only the first line
    // of the chain is used.
    const MscKernel::PolyLine::GMultiLine& oPolygon = *(*poLines)[0];
    int nResult = RES_OK;
    boost::shared_ptr<CloudC> poHolder;
    poSurface->ResetCloudIterator();
    // Fixed clouds are clipped too; unlike in RemoveSurfaceClusters, there is no test for them
    // here.
    while (poSurface->GetNextCloud(poHolder))
    {
        GCloud* poCloud = nullptr;
        if (!poHolder->GetCloud(poCloud))
        {
            continue;
        }
        try
        {
            std::unique_ptr<GCloud> poInside = NewEmptyCloud();
            // The result goes into a cloud of its own, so after an answer of 3 or an exception the
            // holder still has the cloud it had, and the loop goes on with the next.
            if (poCloud->BoxClean(oPolygon, {0.0, 0.0, 1.0}, nullptr, nullptr, poInside.get(), nullptr, nullptr) == 3)
            {
                nResult = RES_FAILED;
                continue;
            }
            // From here SetCloud takes the ownership. It cannot refuse this cloud, which is
            // neither null nor the one already held.
            GCloud* poKept = poInside.release();
            bool bReplace = true;
            poHolder->SetCloud(poKept, bReplace, nullptr);
        }
        catch (...)
        {
            RecordKitFailure(*this, RES_KERNEL_EXCEPTION);
            nResult = RES_KERNEL_EXCEPTION;
        }
    }
    return nResult;
}
} // namespace C3D

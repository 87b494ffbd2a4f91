/*
 * Keeps a list of shared clouds beside one mesh that the surface deletes itself, and turns that
 * list into input for meshing. Clouds enter through AddCloud, which refuses null and repeated
 * holders; MergeClouds then joins them into one target and erases the emptied holders, while
 * CollectFixedPoints gathers the fixed clouds into a separate target and leaves the list alone.
 * GetFirstCloud, GetNextCloud and CollectFixedPoints share one iteration index, so collecting in
 * the middle of a walk restarts that walk. Most changes prepare whatever can throw first and touch
 * the members afterwards.
 */
#include "C3D/SurfaceC.h"
#include "C3D/C3D_Results.h"
#include "C3D/ProgressStateC.h"
#include "C3D_KitFailure.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace C3D
{
namespace
{
using MscKernel::Cloud::GCloud;
using MscKernel::Mesh::GPolyhedron;

bool IsCancelled(ProgressStateC* poProgress) { return poProgress != nullptr && poProgress->IsCancelled(); }

// A holder without a kit cloud yields 0.0, so it sorts behind a cloud of equal point count with a
// positive mean distance.
double MeanDistance(CloudC& oCloud)
{
    GCloud* poCloud = nullptr;
    return oCloud.GetCloud(poCloud) ? poCloud->GetMeanDistance() : 0.0;
}

// The sort keys of a cloud: its point count and its mean point distance.
struct CloudOrder
{
    unsigned nPoints;
    double dMeanDistance;
    // "Less" means "comes first": 500 points go before 200, and at equal counts a mean distance of
    // 0.8 goes before 0.3.
    bool operator<(const CloudOrder& oOther) const
    {
        return nPoints != oOther.nPoints ? nPoints > oOther.nPoints : dMeanDistance > oOther.dMeanDistance;
    }
};

CloudOrder OrderOf(CloudC& oCloud) { return {oCloud.GetNumberOfPoints(), MeanDistance(oCloud)}; }
} // namespace

SurfaceC::SurfaceC() = default;

SurfaceC::SurfaceC(const SurfaceC& oOther) { *this = oOther; }

SurfaceC::~SurfaceC()
{
    DeleteMesh();
    ClearClouds();
}

SurfaceC& SurfaceC::operator=(const SurfaceC& oOther)
{
    if (this == &oOther)
    {
        return *this;
    }
    try
    {
        // Both copies first: a copy that cannot be made leaves this surface as it was.
        std::unique_ptr<GPolyhedron> poMesh;
        if (oOther.m_poMesh != nullptr)
        {
            poMesh = std::make_unique<GPolyhedron>();
            *poMesh = *oOther.m_poMesh;
        }
        // Copies the shared pointers, not the points: both surfaces then refer to the same CloudC
        // objects, whereas the mesh above is duplicated.
        std::vector<boost::shared_ptr<CloudC>> vecClouds = oOther.m_vecClouds;
        // Reserving before the old list is cleared gives AddCloud the capacity it needs, because
        // clear() keeps it.
        m_vecClouds.reserve(vecClouds.size());
        ClearClouds();
        DeleteMesh();
        m_poMesh = poMesh.release();
        m_bHasMesh = m_poMesh != nullptr;
        m_nIterationIndex = 0;
        AddClouds(vecClouds);
    }
    catch (...)
    {
        // Nothing was changed.
    }
    return *this;
}

bool SurfaceC::AddCloud(boost::shared_ptr<CloudC>& poCloud)
{
    if (!poCloud)
    {
        return false;
    }
    // Compares addresses, so two different holders with equal points are both accepted.
    const bool bListed = std::any_of(m_vecClouds.begin(), m_vecClouds.end(),
                                     [&poCloud](const boost::shared_ptr<CloudC>& poListed) { return poListed.get() == poCloud.get(); });
    if (bListed)
    {
        return false;
    }
    try
    {
        // Room is made before the sort, so a failed allocation returns with the cloud unsorted and
        // the push_back below need not allocate.
        m_vecClouds.reserve(m_vecClouds.size() + 1);
    }
    catch (...)
    {
        return false;
    }
    // Sorting works on the shared object, so other holders of this cloud see the new point order
    // too.
    if (poCloud->GetNumberOfPoints() < SORT_BELOW)
    {
        poCloud->Sort();
    }
    m_vecClouds.push_back(poCloud);
    return true;
}

void SurfaceC::AddClouds(std::vector<boost::shared_ptr<CloudC>>& vecClouds)
{
    // The result of AddCloud is dropped: null and already listed clouds are skipped and the rest
    // still go in.
    for (boost::shared_ptr<CloudC>& poCloud : vecClouds)
    {
        AddCloud(poCloud);
    }
}

void SurfaceC::ClearClouds()
{
    for (boost::shared_ptr<CloudC>& poCloud : m_vecClouds)
    {
        poCloud.reset();
    }
    m_vecClouds.clear();
}

void SurfaceC::ResetCloudIterator() { m_nIterationIndex = 0; }

// Leaves the index at 1, so that GetNextCloud goes on with the second cloud. An empty list leaves
// poCloud untouched.
int SurfaceC::GetFirstCloud(boost::shared_ptr<CloudC>& poCloud)
{
    m_nIterationIndex = 0;
    if (m_vecClouds.empty())
    {
        return RES_FAILED;
    }
    poCloud = m_vecClouds.front();
    m_nIterationIndex = 1;
    return RES_OK;
}

bool SurfaceC::GetNextCloud(boost::shared_ptr<CloudC>& poCloud)
{
    if (m_nIterationIndex < m_vecClouds.size())
    {
        poCloud = m_vecClouds[m_nIterationIndex++];
        return true;
    }
    // Rewinds at the end, so the call after a false one starts again at the first cloud.
    m_nIterationIndex = 0;
    return false;
}

void SurfaceC::SortClouds()
{
    // The keys first: the list changes only once every mean distance is known.
    try
    {
        std::vector<std::pair<CloudOrder, boost::shared_ptr<CloudC>>> vecKeyed;
        vecKeyed.reserve(m_vecClouds.size());
        for (boost::shared_ptr<CloudC>& poCloud : m_vecClouds)
        {
            vecKeyed.emplace_back(OrderOf(*poCloud), poCloud);
        }
        // Comparing stored keys keeps kit calls, which might throw, out of the sort; clouds with
        // equal keys keep their relative order.
        std::stable_sort(vecKeyed.begin(), vecKeyed.end(),
                         [](const auto& oFirst, const auto& oSecond) { return oFirst.first < oSecond.first; });
        for (std::size_t i = 0; i < vecKeyed.size(); ++i)
        {
            m_vecClouds[i] = vecKeyed[i].second;
        }
    }
    catch (...)
    {
        // The list stays in its order.
    }
}

// A null pointer counts as a cloud of 0 points, so it comes after any cloud with points, and two
// nulls compare as equal.
bool SurfaceC::CompareClouds(boost::shared_ptr<CloudC> poFirst, boost::shared_ptr<CloudC> poSecond)
{
    try
    {
        const CloudOrder oNone{0, 0.0};
        return (poFirst ? OrderOf(*poFirst) : oNone) < (poSecond ? OrderOf(*poSecond) : oNone);
    }
    catch (...)
    {
        return false;
    }
}

// The mesh is only lent: it stays owned by the surface, and the pointer dangles after DeleteMesh,
// an assignment or a SetMesh with another mesh.
bool SurfaceC::GetMesh(GPolyhedron*& poMesh)
{
    if (m_poMesh == nullptr)
    {
        return false;
    }
    poMesh = m_poMesh;
    return true;
}

// Hands over ownership: the surface deletes the mesh later, so the caller must not. Null just
// drops the current mesh.
void SurfaceC::SetMesh(GPolyhedron* poMesh)
{
    bool bCopy = false;
    SetMesh(poMesh, bCopy);
}

void SurfaceC::SetMesh(GPolyhedron* poMesh, bool& bCopy)
{
    // Without this return, setting the mesh already held would delete it below and then store the
    // dangling pointer.
    if (poMesh != nullptr && poMesh == m_poMesh)
    {
        return;
    }
    GPolyhedron* poTaken = poMesh;
    if (poMesh != nullptr && bCopy)
    {
        try
        {
            auto poCopy = std::make_unique<GPolyhedron>();
            *poCopy = *poMesh;
            poTaken = poCopy.release();
        }
        catch (...)
        {
            return; // the surface keeps what it held
        }
    }
    delete m_poMesh;
    m_poMesh = poTaken;
    m_bHasMesh = m_poMesh != nullptr;
}

void SurfaceC::DeleteMesh()
{
    delete m_poMesh;
    m_poMesh = nullptr;
    m_bHasMesh = false;
}

// The first eligible cloud becomes the target and later ones are joined to it. A cancel or failure
// part way leaves the clouds joined so far in the target; nothing is rolled back.
int SurfaceC::MergeClouds(bool bIncludeFixed, bool bReduce, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    double dRatio = 1.0;
    if (bReduce)
    {
        double dBudgeted = 0.0;
        for (boost::shared_ptr<CloudC>& poCloud : m_vecClouds)
        {
            if (!poCloud->IsFixed() && poCloud->GetNumberOfPoints() >= MERGE_MIN_POINTS)
            {
                dBudgeted += poCloud->GetNumberOfPoints();
            }
        }
        if (dBudgeted > MERGE_BUDGET)
        {
            // Were MERGE_BUDGET 1,000,000 and the counted clouds 4,000,000 points together, the
            // ratio would be 0.25 and a cloud of 100,001 points would be reduced to 25,000. Fixed
            // clouds and those below MERGE_MIN_POINTS are neither counted nor reduced.
            dRatio = MERGE_BUDGET / dBudgeted;
        }
    }
    CloudC* poTarget = nullptr;
    std::size_t i = 0;
    while (i < m_vecClouds.size())
    {
        CloudC& oCloud = *m_vecClouds[i];
        if (oCloud.IsFixed() && !bIncludeFixed)
        {
            ++i;
            continue;
        }
        GCloud* poKitCloud = nullptr;
        if (dRatio < 1.0 && !oCloud.IsFixed() && oCloud.GetNumberOfPoints() >= MERGE_MIN_POINTS)
        {
            if (IsCancelled(poProgress))
            {
                return RES_CANCELLED;
            }
            oCloud.GetCloud(poKitCloud);
            CloudC::ReduceTo(poKitCloud, static_cast<unsigned>(std::trunc(oCloud.GetNumberOfPoints() * dRatio)), nullptr);
        }
        if (poTarget == nullptr)
        {
            // A raw pointer is enough, as the target is never erased and erasing others moves only
            // the shared pointers. With fixed clouds included, a fixed cloud that comes first is
            // the target.
            poTarget = &oCloud;
            ++i;
            continue;
        }
        if (!oCloud.GetCloud(poKitCloud))
        {
            ++i;
            continue;
        }
        if (IsCancelled(poProgress))
        {
            return RES_CANCELLED;
        }
        bool bReplace = false;
        const int nResult = poTarget->SetCloud(poKitCloud, bReplace, poProgress);
        if (nResult != RES_OK)
        {
            return nResult; // the cloud stays with its holder, in the list
        }
        oCloud.ReleaseCloud();
        // The index stays put because the next cloud moves into this slot: in A, B, C, erasing B
        // at 1 brings C to 1.
        m_vecClouds.erase(m_vecClouds.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (bIncludeFixed)
    {
        // More than one cloud is left here only when holders without a kit cloud were skipped.
        if (m_vecClouds.size() == 1)
        {
            m_vecClouds.front()->Compact();
        }
    }
    else
    {
        const auto itFirst = std::find_if(m_vecClouds.begin(), m_vecClouds.end(),
                                          [](const boost::shared_ptr<CloudC>& poCloud) { return !poCloud->IsFixed(); });
        if (itFirst != m_vecClouds.end())
        {
            (*itFirst)->Compact();
        }
    }
    return RES_OK;
}

int SurfaceC::CollectFixedPoints(boost::shared_ptr<CloudC>& poTarget)
{
    try
    {
        if (!poTarget)
        {
            poTarget.reset(new CloudC());
        }
        GCloud* poTargetCloud = nullptr;
        if (!poTarget->GetCloud(poTargetCloud))
        {
            // Gives a target without a kit cloud an empty one to append to. The unique_ptr lets go
            // only once SetCloud has succeeded, so a refused cloud is freed here.
            auto poEmpty = std::make_unique<GCloud>(0, 0, 0, true, nullptr);
            GCloud* poGiven = poEmpty.get();
            bool bReplace = true;
            if (poTarget->SetCloud(poGiven, bReplace, nullptr) == RES_OK)
            {
                poEmpty.release();
            }
        }
        bool bCollected = false;
        for (m_nIterationIndex = 0; m_nIterationIndex < m_vecClouds.size(); ++m_nIterationIndex)
        {
            CloudC& oCloud = *m_vecClouds[m_nIterationIndex];
            GCloud* poFixedCloud = nullptr;
            if (!oCloud.IsFixed() || !oCloud.GetCloud(poFixedCloud))
            {
                continue;
            }
            const int nResult = poTarget->Append(&oCloud, nullptr);
            if (nResult != RES_OK)
            {
                m_nIterationIndex = 0;
                return nResult;
            }
            // Fetched anew after each append, so that LimitSize works on the cloud the target
            // holds now.
            poTarget->GetCloud(poTargetCloud);
            CloudC::LimitSize(poTargetCloud, nullptr);
            bCollected = true;
        }
        m_nIterationIndex = 0;
        return bCollected ? RES_OK : RES_NOTHING_TO_COLLECT;
    }
    catch (...)
    {
        m_nIterationIndex = 0;
        const KitFailure eFailure = CurrentKitFailure();
        return eFailure == KIT_OUT_OF_MEMORY ? RES_OUT_OF_MEMORY : eFailure == KIT_OTHER ? RES_KERNEL_EXCEPTION : RES_FAILED;
    }
}
} // namespace C3D

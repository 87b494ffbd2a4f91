/*
 * Keeps one kit cloud behind an owning raw pointer, next to a fixed flag, and turns the kit's
 * exceptions into result codes or into no change at all. A null pointer means the holder has no
 * cloud, which the methods accept. A cloud handed to SetCloud is first cut to the size limit, then
 * either becomes the held cloud or is joined to it through AppendCloud, the step Append uses too.
 * Thinning works on a second cloud and swaps the result in, so the cloud's address stays the same.
 */
#include "C3D/CloudC.h"
#include "C3D/C3D_Results.h"
#include "C3D/ProgressStateC.h"
#include "C3D_KitFailure.h"
#include "C3D_KitObjects.h"
#include "C3D_Progress.h"

#include <memory>

namespace C3D
{
namespace
{
using MscKernel::Cloud::GCloud;

bool IsCancelled(ProgressStateC* poProgress) { return poProgress != nullptr && poProgress->IsCancelled(); }

// Thins the cloud in place to nCount points; a failure keeps it as it was.
void ReduceInPlace(GCloud* poCloud, std::size_t nCount)
{
    try
    {
        // Reduce writes into this second cloud, so poCloud is untouched until the swap; afterwards
        // poReduced holds the old points and frees them on leaving.
        auto poReduced = std::make_unique<GCloud>(0, 0, 0, true, nullptr);
        if (poCloud->Reduce(nCount, *poReduced, nullptr))
        {
            poCloud->Swap(*poReduced);
            CloudC::ResetType(poCloud);
        }
    }
    catch (...)
    {
        // Size limiting never fails visibly.
    }
}
} // namespace

CloudC::CloudC() = default;

CloudC::CloudC(const CloudC& oOther) { *this = oOther; }

CloudC::~CloudC()
{
    delete m_poCloud;
    m_poCloud = nullptr;
    m_bFixed = false;
}

CloudC& CloudC::operator=(const CloudC& oOther)
{
    if (this == &oOther)
    {
        return *this;
    }
    try
    {
        // With a cloud on both sides the copy goes into the existing object, so pointers handed
        // out by GetCloud stay valid; with none on either side only the flag is copied.
        if (m_poCloud != nullptr && oOther.m_poCloud != nullptr)
        {
            *m_poCloud = *oOther.m_poCloud;
        }
        else if (m_poCloud != nullptr)
        {
            delete m_poCloud;
            m_poCloud = nullptr;
        }
        else if (oOther.m_poCloud != nullptr)
        {
            // Owned by poCopy until the copy is complete, so a copy that throws is freed and
            // m_poCloud stays null.
            std::unique_ptr<GCloud> poCopy = NewEmptyCloud();
            *poCopy = *oOther.m_poCloud;
            m_poCloud = poCopy.release();
        }
        // Set last, so that a copy that throws leaves the flag unchanged as well.
        m_bFixed = oOther.m_bFixed;
    }
    catch (...)
    {
        // The kit's copies are all or nothing: this holder stays as it was.
    }
    return *this;
}

bool CloudC::GetCloud(GCloud*& poCloud)
{
    if (m_poCloud == nullptr)
    {
        return false;
    }
    // The holder keeps ownership: the caller must not delete this pointer unless it calls
    // ReleaseCloud first.
    poCloud = m_poCloud;
    return true;
}

int CloudC::SetCloud(GCloud*& poCloud, bool& bReplace, ProgressStateC* poProgress)
{
    // The held cloud itself is refused because the replacing branch would delete it and then keep
    // the freed pointer.
    if (poCloud == nullptr || poCloud == m_poCloud)
    {
        return RES_INVALID_INPUT;
    }
    LimitSize(poCloud, poProgress);
    if (m_poCloud == nullptr || bReplace)
    {
        // Here the holder takes the cloud over and the caller's pointer still refers to it; the
        // joining branch below deletes the given cloud and sets the pointer to null.
        delete m_poCloud;
        m_poCloud = poCloud;
        return RES_OK;
    }
    const int nResult = AppendCloud(m_poCloud, poCloud, poProgress);
    if (nResult != RES_OK)
    {
        // The given cloud stays the caller's: its points are not lost.
        return nResult;
    }
    // Two clouds that each respect the limit can exceed it together, so the joined one is checked
    // again.
    LimitSize(m_poCloud, poProgress);
    delete poCloud;
    poCloud = nullptr;
    return RES_OK;
}

// Drops the pointer without deleting the cloud, so the caller must already have it from GetCloud
// or it leaks.
void CloudC::ReleaseCloud() { m_poCloud = nullptr; }

unsigned CloudC::GetNumberOfPoints() { return m_poCloud != nullptr ? static_cast<unsigned>(m_poCloud->GetNbPoints()) : 0; }

bool CloudC::Compact()
{
    try
    {
        return m_poCloud != nullptr && m_poCloud->Compact();
    }
    catch (...)
    {
        return false;
    }
}

void CloudC::Sort()
{
    try
    {
        if (m_poCloud != nullptr)
        {
            m_poCloud->Sort();
        }
    }
    catch (...)
    {
        // An unsorted cloud is still a whole one.
    }
}

void CloudC::SetFixed(bool bFixed) { m_bFixed = bFixed; }

bool CloudC::IsFixed() { return m_bFixed; }

int CloudC::Append(CloudC* poOther, ProgressStateC* poProgress)
{
    if (poOther == nullptr || m_poCloud == nullptr || poOther->m_poCloud == nullptr)
    {
        return RES_OK;
    }
    return AppendCloud(m_poCloud, poOther->m_poCloud, poProgress);
}

bool CloudC::AddPoints(std::vector<Point3>& vecPoints)
{
    try
    {
        if (m_poCloud == nullptr)
        {
            // This comes before the test for an empty list, so a holder without a cloud ends up
            // with an empty one even when the answer is false.
            m_poCloud = NewEmptyCloud().release();
        }
        if (vecPoints.empty())
        {
            return false;
        }
        // Every point checked and the room made first, so that a refused point or a full
        // memory adds none.
        for (const Point3& oPoint : vecPoints)
        {
            if (!GCloud::IsStorable({oPoint.x, oPoint.y, oPoint.z}))
            {
                return false;
            }
        }
        m_poCloud->Reserve(m_poCloud->GetNbPoints() + vecPoints.size());
        for (const Point3& oPoint : vecPoints)
        {
            m_poCloud->AddPointInMemory({oPoint.x, oPoint.y, oPoint.z});
        }
        return true;
    }
    catch (...)
    {
        return false;
    }
}

int CloudC::AppendCloud(GCloud* poTarget, GCloud* poSource, ProgressStateC* poProgress)
{
    // Tested before the null pointers, so a cancelled run answers RES_CANCELLED even when there is
    // nothing to join.
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    if (poTarget == nullptr || poSource == nullptr)
    {
        return RES_OK;
    }
    try
    {
        return poTarget->Append(*poSource, ThermometerOf(poProgress)) ? RES_OK : RES_FAILED;
    }
    catch (...)
    {
        return CurrentKitFailure() == KIT_ESCAPE ? RES_CANCELLED : RES_FAILED;
    }
}

void CloudC::LimitSize(GCloud*& poCloud, ProgressStateC*)
{
    // A cloud of exactly SIZE_LIMIT points is left alone; one point more brings it down to
    // SIZE_AFTER_LIMIT.
    if (poCloud != nullptr && poCloud->GetNbPoints() > SIZE_LIMIT)
    {
        ReduceInPlace(poCloud, SIZE_AFTER_LIMIT);
    }
}

void CloudC::ReduceTo(GCloud*& poCloud, unsigned nCount, ProgressStateC*)
{
    if (poCloud != nullptr && nCount < poCloud->GetNbPoints())
    {
        ReduceInPlace(poCloud, nCount);
    }
}

void CloudC::ResetType(GCloud* poCloud)
{
    if (poCloud != nullptr)
    {
        poCloud->SetType(0, 0.0, 0.0, nullptr);
    }
}
} // namespace C3D

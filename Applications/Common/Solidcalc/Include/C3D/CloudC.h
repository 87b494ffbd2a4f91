#pragma once
#include "C3D/C3D_Export.h"
#include "C3D/C3D_Params.h"
#include "MscKernel/GCloud.h"

#include <vector>

namespace C3D
{
class ProgressStateC;

// Holds one kit cloud and owns it. A fixed cloud's points are never thinned or cleaned.
// Every cloud a holder takes or grows is kept at or below 600,000 points (thinned to
// 300,000 beyond). Copies are deep.
class C3D_EXPORT CloudC
{
public:
    static constexpr unsigned SIZE_LIMIT = 600000;
    static constexpr unsigned SIZE_AFTER_LIMIT = 300000;

    CloudC();
    CloudC(const CloudC& oOther);
    virtual ~CloudC();
    CloudC& operator=(const CloudC& oOther);

    bool GetCloud(MscKernel::Cloud::GCloud*& poCloud);
    // With replace false the given cloud's points join the held ones and the given cloud is
    // freed (pointer set to null); a refused or cancelled join answers its code and leaves
    // both clouds where they were.
    int SetCloud(MscKernel::Cloud::GCloud*& poCloud, bool& bReplace, ProgressStateC* poProgress);
    void ReleaseCloud();
    unsigned GetNumberOfPoints();
    bool Compact();
    void Sort();
    void SetFixed(bool bFixed);
    bool IsFixed();
    int Append(CloudC* poOther, ProgressStateC* poProgress);
    // All the points or none: false for an empty vector or a point the kit cannot store.
    bool AddPoints(std::vector<Point3>& vecPoints);

    static int AppendCloud(MscKernel::Cloud::GCloud* poTarget, MscKernel::Cloud::GCloud* poSource,
                           ProgressStateC* poProgress);
    static void LimitSize(MscKernel::Cloud::GCloud*& poCloud, ProgressStateC* poProgress);
    static void ReduceTo(MscKernel::Cloud::GCloud*& poCloud, unsigned nCount, ProgressStateC* poUnused);
    static void ResetType(MscKernel::Cloud::GCloud* poCloud);

private:
    MscKernel::Cloud::GCloud* m_poCloud = nullptr;
    bool m_bFixed = false;
};
} // namespace C3D

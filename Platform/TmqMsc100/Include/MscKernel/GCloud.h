#pragma once
#include "MscKernel/KitApi.h"
#include "MscKernel/GPointDouble.h"
#include "MscKernel/KitMemory.h"
#include "MscKernel/MscString.h"
#include "MscKernel/TableSimpleOf.h"
#include "MscKernel/Thermometer.h"

#include <cstddef>
#include <vector>

namespace MscKernel::Cloud
{
// A point cloud: three doubles a point, in one counted array sized exactly where the size is
// known (a read, an append, an assignment) and trimmed by Compact after single additions.
class MSC_KIT_API GCloud : public KitObject
{
public:
    // The kit keeps the type word only; the other arguments are the kit's storage options,
    // which this kit always answers with memory.
    GCloud(int nType, int nReserve, int nOptions, bool bInMemory, void* pOwner);
    GCloud(const GCloud&) = delete;
    // Copies the points; the target ends with exactly the source's size (all or nothing).
    GCloud& operator=(const GCloud& oOther);

    void SetType(int nType, double dParam1, double dParam2, void* pOwner);
    int GetType() const { return m_nType; }

    std::size_t GetNbPoints() const { return m_vecXyz.size() / 3; }
    Point::GPointDouble GetPoint(std::size_t nIndex) const;
    // x, y, z of each point in turn.
    const double* GetCoordinates() const { return m_vecXyz.data(); }
    std::size_t GetCapacity() const { return m_vecXyz.capacity() / 3; }

    // A coordinate that is not finite or lies beyond ±COORDINATE_BOUND (past it a squared
    // distance could overflow) is never stored.
    static constexpr double COORDINATE_BOUND = 1e150;
    static bool IsStorable(const Point::GPointDouble& oPoint);
    // False, and nothing added, for a point the kit cannot store.
    bool AddPointInMemory(const Point::GPointDouble& oPoint);
    // Room for nPoints points in all, exactly.
    void Reserve(std::size_t nPoints);

    // Adds the source's points; all or nothing. False when the source is this cloud.
    bool Append(const GCloud& oSource, General::Thermometer* poThermometer);
    // Exactly nCount of the points, spread over the cloud's space and the same on every run,
    // into oTarget (its points replaced). With nCount at or above the size, all of them.
    bool Reduce(std::size_t nCount, GCloud& oTarget, General::Thermometer* poThermometer) const;
    void Swap(GCloud& oOther) noexcept;
    // Orders the points by x, then y, then z.
    void Sort();
    // Gives back spare room; true when the cloud holds no more than its points.
    bool Compact();
    // The mean distance from each point to its nearest other point (0 below two points);
    // kept until the points change.
    double GetMeanDistance(General::Thermometer* poThermometer = nullptr) const;

    // Reads a PTS file into clouds added to oClouds: 0 read, 1 the file cannot be opened or
    // read, 2 a block larger than a cloud can count, 3 rejected (not a PTS file: see
    // TmqMsc100.h). On any answer but 0, and on an exception, oClouds is as it was.
    static int LoadCloudPts(const General::MscString& strPath, int nOptions,
                            Collection::TableSimpleOf<GCloud*>& oClouds, General::Thermometer* poThermometer,
                            int nFlags);
    // 0 written, 1 the file cannot be written (the old file, if any, is left as it was);
    // 2, 3, 4 are the kit's further answers, which this kit gives only on demand.
    int SavePts(const General::MscString& strPath, int nOptions, General::Thermometer* poThermometer) const;
    // 0 written, 1 the file cannot be written; 2 only on demand.
    int SaveNSD(const General::MscString& strPath, General::Thermometer* poThermometer) const;

private:
    friend class PtsReader;
    void Invalidate() { m_bMeanKnown = false; }

    std::vector<double, KitAllocator<double>> m_vecXyz;
    int m_nType;
    mutable double m_dMeanDistance = 0.0;
    mutable bool m_bMeanKnown = false;
};
} // namespace MscKernel::Cloud

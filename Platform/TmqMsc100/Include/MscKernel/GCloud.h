#pragma once
#include "MscKernel/KitApi.h"
#include "MscKernel/GMultiLine.h"
#include "MscKernel/GPointDouble.h"
#include "MscKernel/GVector3.h"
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

    // The corners of the points' bounding box (0, 0, 0 for an empty cloud).
    Point::GPointDouble GetUpperPoint() const;
    Point::GPointDouble GetLowerPoint() const;

    // Splits the cloud into clusters by single linkage: two points closer than dDistance
    // (or at it) are in one cluster. The pieces, new clouds added to oPieces, are the
    // clusters of at least nSmallest points, largest first (equal ones in the order of their
    // first point), each with its points in the cloud's order; when no cluster reaches
    // nSmallest, the largest alone. The cloud itself is not changed and nSmallest is only
    // read; pNone is the kit's option block, which this kit has none of.
    // Answers 0 split (one piece or more), 1 the cloud is empty (no piece), 4 refused: a
    // distance that is not finite or below 0 (nothing added). An escape or a full memory
    // leaves oPieces as it was.
    int Explode(Collection::TableSimpleOf<GCloud*>& oPieces, double dDistance, unsigned& nSmallest, void* pNone,
                General::Thermometer* poThermometer) const;

    // Chains the points into polylines, a new table the caller owns. This kit knows one
    // chaining, that of the values (1, 0.0, true, 0, 0.0): one closed polyline through the
    // points in the cloud's order, a point equal to the one before it (within the kit's
    // accuracy, AbsoluteAccuracySet) dropped, as is a last point equal to the first. Null
    // for other values, for an empty cloud and for a coordinate that is not finite.
    Collection::TableSimpleOf<PolyLine::GMultiLine*>* Chain(int nMode, double dTolerance, bool bClosed, int nOptions,
                                                           double dGap) const;

    // Keeps the points whose projection along oDirection lies inside the closed polygon or on
    // its border (within the kit's accuracy); a self-crossing polygon counts even-odd. The
    // kept points, in the cloud's order, replace those of poTarget. The void pointers are
    // the kit's option blocks, which this kit has none of. Answers 0 kept (perhaps none),
    // 3 the polygon cannot select: fewer than three distinct vertices in the projection, no
    // area, a coordinate or direction that is not finite, a zero direction, or no target.
    // Cost: points plus polygon vertices, with each point tested against the polygon edges
    // that span its row only.
    int BoxClean(const PolyLine::GMultiLine& oPolygon, const Math::GVector3& oDirection, void* pNone1, void* pNone2,
                 GCloud* poTarget, void* pNone3, void* pNone4) const;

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

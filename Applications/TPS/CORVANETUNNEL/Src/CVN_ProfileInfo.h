#pragma once
#include "CVN_ProfilePoint.h"
#include "CV_Crosssection.h"
#include "GMP/RefCountPtrC.h"
#include "ODM/DbObjectC.h"

#include <memory>
#include <vector>

namespace CVN
{
struct ProfileInfoDataS;

// One measured tunnel profile: its points in their current order, its number (from 1), its
// chainage, the design centreline height there, the time of its first point, the layer it
// was scanned under, the selected point, whether the points are in angular order and their
// centroid (mean offset, mean absolute height). Selecting notifies nobody.
class ProfileInfoC : public GMP::RefCountC
{
public:
    using PointPtrT = GMP::RefCountPtrC<ProfilePointC>;

    ProfileInfoC(unsigned long ulNumber, const KRT::ValueC& oChainage, double dDateTime, const StringC& strLayer);
    ProfileInfoC();
    ~ProfileInfoC() override;

    KRT::ValueC GetChainage() const;
    KRT::ValueC GetCLineHeight() const;
    void SetCLineHeight(const KRT::ValueC& oHeight);
    GMP::Point3DC GetCentroid() const;
    StringC GetChainageText() const;
    double GetDateTime() const;
    unsigned long GetNumber() const;
    const StringC& GetLayerName() const;
    unsigned int GetPointCount() const;

    unsigned int GetSelectedPointIndex() const;
    bool SelectPreviousPoint();
    bool SelectNextPoint();
    bool SetSelectedPoint(unsigned int unIndex);
    PointPtrT GetSelectedPoint() const;
    // Selects the first point of that unique id.
    bool SelectPoint(unsigned long ulUniqueId);

    PointPtrT GetPoint(unsigned int unIndex) const;
    // The point when it has an offset and a height and passes both lower limits (invalid:
    // none): its delta and its height above the centreline.
    PointPtrT GetFilteredPoint(unsigned int unIndex, KRT::ValueC oMinHeight, KRT::ValueC oMinDelta) const;
    void AddPoint(const PointPtrT& spPoint);
    // Into descending angle order; false (reported) when they are in it already.
    bool SortPoints();
    bool ArePointsSorted() const;
    // Removes the point, with bInJob after marking its job point removed (a refused mark,
    // reported, keeps it); the selection moves one up unless it stands on the first.
    bool DeletePoint(unsigned int unPointIndex, bool bInJob);
    // Marks the job points removed, all in one transaction: a refusal of the job is logged and
    // shown, nothing is marked, and the answer is false.
    static bool MarkRemovedInJob(const std::vector<ODM::DbObjectC>& vecPoints);
    // Removes the point from the profile alone, the selection as DeletePoint moves it.
    void RemovePoint(unsigned int unPointIndex);
    // Every point projected onto the design section (delta, distance along, foot point),
    // then the centroid and the points' angles around it.
    void CompareWithSection(const GMP::RefCountPtrC<CV::CrossSectionC>& spSection, const KRT::ValueC& oRotationAng);

private:
    std::unique_ptr<ProfileInfoDataS> m_poData;
};

// Profiles in ascending chainage.
bool ProfileChainageLess(const GMP::RefCountPtrC<ProfileInfoC>& spA, const GMP::RefCountPtrC<ProfileInfoC>& spB);
} // namespace CVN

#pragma once
#include "Common/StringC.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/SegmentC.h"
#include "KRT/ChainageC.h"
#include "KRT/CollectionC.h"
#include "KRT/Compute3DResultC.h"
#include "KRT/ElementInfoC.h"
#include "KRT/Intersect3DResultC.h"
#include "KRT/Polyline3DInfoI.h"
#include "KRT/PolylineC.h"
#include "KRT/Project3DResultC.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ODM
{
class DbDatabaseC;
class DbFeatureC;
} // namespace ODM

namespace KRT
{
using InfoCollectionT = CollectionC<GMP::RefCountPtrC<Polyline3DInfoI>>;
using ProjectCollectionT = CollectionC<GMP::RefCountPtrC<Project3DResultC>>;
using IntersectCollectionT = CollectionC<GMP::RefCountPtrC<Intersect3DResultC>>;
using SegmentCollectionT = CollectionC<GMP::RefCountPtrC<GMP::SegmentC>>;

// A 3D alignment: plan elements (lines, arcs, transitions, multipoint curves) one after the
// other and an optional vertical alignment of profile elements (grades, vertical parabolas,
// vertical arcs) in the (chainage from the start, height) plane, which is the distance along
// the plan unless a later piece starts at a chainage of its own. Chainages run from the start
// chainage and restart at each station equation (a new scope). Built element by element by a
// loader; queried through a spatial index that it builds when first needed.
class StringlineC : public virtual GMP::RefCountC
{
public:
    // The flag kind of a line excluded from its layer.
    static constexpr int FLAG_Excluded = -8;
    StringlineC();
    StringlineC(const StringlineC& oOther);
    StringlineC& operator=(const StringlineC& oOther);
    ~StringlineC() override;

    // Loads the line from a record of a job; the library's own loading is given by a
    // derived loader, so the base loads nothing and answers false.
    virtual bool LoadFromJob(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                             const ODM::DbFeatureC* poRecord, int nKind);
    // Whether points beyond the ends are computed on the end tangents; answers the setting
    // it had.
    virtual bool SetExtensionsUsed(bool bUsed);
    // The same loading as LoadFromJob; the place where derived lines catch failures.
    virtual bool ReloadFromJob(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                               const ODM::DbFeatureC* poRecord, int nKind);

    // Identity and flags.
    std::uint32_t GetUniqueId() const;
    void SetUniqueId(std::uint32_t ulUniqueId);
    const std::string& GetStringlineName() const;
    // The name as the framework's text, for labels and messages.
    StringC GetName() const { return StringC::FromUtf8(GetStringlineName()); }
    void SetStringlineName(const std::string& strName);
    bool AreExtensionsUsed() const;
    // Flags the loading attaches to a line by kind (e.g. lines of the data job).
    void SetFlag(bool bValue, int nKind);
    bool GetFlag(int nKind) const;
    // Whether the line is one of its layer's included lines; the loading puts the
    // excluded ones into the layer too.
    bool IsIncluded() const { return !GetFlag(FLAG_Excluded); }
    void SetIncluded(bool bIncluded) { SetFlag(!bIncluded, FLAG_Excluded); }
    // Whether the line belongs to its layer's surface (true unless the design excludes it,
    // as a rail layer's track centreline).
    bool IsInLayerSurface() const;
    void SetInLayerSurface(bool bInSurface);

    // Building. Elements follow one another; a jump between one element's end and the next
    // one's start is kept as a gap. Empty elements are refused.
    bool AddHorizontalElement(const GMP::SegmentC& oElement);
    bool AddVerticalElement(const GMP::SegmentC& oElement);
    void SetStartChainage(double dChainage);
    // The plan element added next starts a piece of the line at this chainage: after a gap
    // the design's chainage may jump on. Station equations and the chainage shift apply on top.
    void StartPiece(double dChainage);
    // The user's shift of every chainage of the line (0 unless set); false, and no change,
    // for an undefined value.
    double GetChainageShift() const;
    bool SetChainageShift(double dShift);
    // The job whose feature (by the unique id) the line was loaded from; null when none.
    void SetJobDatabase(ODM::DbDatabaseC* poDatabase);
    ODM::DbDatabaseC* GetJobDatabase() const;
    // Writes the chainage shift into the line's record in its job; false without a job
    // or when the job has no such line. Database failures throw ODM::DbErrorC.
    bool StoreChainageShift();
    // A station equation at a distance: chainage dBackChainage on the range before it is
    // followed by dAheadChainage; false for a distance outside the line or not after the
    // last equation.
    bool AddStationEquation(double dDistance, double dBackChainage, double dAheadChainage);
    void Clear();

    // Geometry.
    double GetLength() const;
    bool HasVerticalAlignment() const;
    size_t GetHorizontalCount() const;
    size_t GetVerticalCount() const;
    const GMP::SegmentC* GetHorizontalElement(size_t nIndex) const;
    const GMP::SegmentC* GetVerticalElement(size_t nIndex) const;
    double GetHorizontalStart(size_t nIndex) const;
    // The plan element on which a distance lies (a joint belongs to the following one).
    const GMP::SegmentC* GetElementAtDistance(double dDistance, size_t& nIndex, double& dStart) const;
    // The design height at a distance; invalid without a vertical element there (on the end
    // tangents when extensions are used).
    ValueC GetHeightAtDistance(double dDistance) const;
    // The profile curve of a design profile (a line of one station) and its setting.
    const PolylineC& GetPolyline() const;
    void SetProfileCurve(const GMP::RefCountPtrC<GMP::PolycurveC>& spProfile);

    // Chainage and distance.
    ChainageInfoC GetChainageInfo() const;
    bool GetChainageInfo(ChainageInfoC& oInfo) const;
    size_t GetScopeCount() const;
    bool GetScope(size_t nIndex, ScopeC& oScope) const;
    // The chainage at a distance (false outside 0..length).
    bool GetChainage(const ValueC& oDistance, ChainageC& oChainage) const;
    // The same, and beyond the ends, while the line uses extensions, the end's chainage and
    // the distance along the end tangent.
    bool GetChainageOnExtensions(const ValueC& oDistance, ChainageC& oChainage) const;
    // The distance of a chainage in its scope, or in the first scope that holds it when the
    // chainage names none, or of the line's end it misses by STATION_ROUNDING; else false.
    bool GetDistance(const ChainageC& oChainage, ValueC& oDistance) const;
    bool IsChainageValid(const ChainageC& oChainage) const;

    // The stringline at a distance with a horizontal offset (positive right) and a vertical
    // offset (added to the design height).
    bool ComputeAtDistance(double dDistance, double dHorizontalOffset, double dVerticalOffset,
                           GMP::RefCountPtrC<Compute3DResultC>& spResult) const;
    // The same, and the information where the distance lies on the plan and on the profile
    // (element, its start and length, path, first or last); an information of another
    // kind is replaced. Evaluating just inside an element positions the information on it.
    bool ComputeAtDistance(double dDistance, double dHorizontalOffset, double dVerticalOffset,
                           GMP::RefCountPtrC<Polyline3DInfoI>& spInfo, GMP::RefCountPtrC<Compute3DResultC>& spResult) const;
    // The line at an end of the plan element that an evaluation just inside it positioned
    // the information on: the plan values of that end, and the values of the profile and
    // the heights that the evaluation inside found, the element's own side of a joint where
    // the profile may change too. The information stays as the evaluation inside left it.
    bool ComputeAtElementEnd(double dDistance, const Compute3DResultC& oInside, GMP::RefCountPtrC<Polyline3DInfoI>& spInfo,
                             GMP::RefCountPtrC<Compute3DResultC>& spResult) const;
    // The elements a plan distance lies on and the line there, whose vertical distance is
    // then the distance along the profile; false for an invalid distance or where the line
    // computes nothing.
    bool GetElementInfo(const ValueC& oDistance, ElementInfoC& oInfo, GMP::RefCountPtrC<Compute3DResultC>& spResult) const;
    // The same at a distance along the profile; false also where the profile's distance
    // falls between two pieces of the plan.
    bool GetElementInfoAtVerticalDistance(const ValueC& oVerticalDistance, ElementInfoC& oInfo,
                                          GMP::RefCountPtrC<Compute3DResultC>& spResult) const;
    // The same for a distance that may be invalid (then false and no result); beyond the
    // ends the result's state tells the extension.
    bool ComputePoint(const ValueC& oDistance, double dHorizontalOffset, double dHeight,
                      GMP::RefCountPtrC<Compute3DResultC>& spResult) const;
    // Copies of the plan elements in order (lines are geometry type 8, multipoint curves 13);
    // false, with the collection empty, for a line without plan elements.
    bool GetHzGeometry(SegmentCollectionT& oSegments) const;
    // Every foot point of a plan point: the nearest and every other no farther than twice
    // the nearest plus the search band; beyond the ends on the end tangents (status 2 or 4) when extensions are used,
    // and at a joint whose elements leave a gap there (status 3). Nearest first. The info
    // collection receives one item per result.
    int ProjectPointToCurve(const GMP::Point3DC& oPoint, InfoCollectionT& oInfos, ProjectCollectionT& oResults) const;
    // The crossings with the unbounded plan line through the line's start in its direction,
    // ordered along the stringline; on the end tangents when extensions are used.
    int Intersect(const GMP::LineC& oLine, InfoCollectionT& oInfos, IntersectCollectionT& oResults) const;
    // The fixed part of how far other foot points are still reported (1 m unless set).
    void SetSearchBand(double dBand);
    double GetSearchBand() const;

private:
    bool Evaluate(double dDistance, double dHorizontalOffset, double dVerticalOffset, Polyline3DInfoI* poInfo,
                  GMP::RefCountPtrC<Compute3DResultC>& spResult) const;
    bool ChainageAt(const ValueC& oDistance, bool bBeyondEnds, ChainageC& oChainage) const;
    bool FillElementInfo(double dDistance, double dVerticalDistance, ElementInfoC& oInfo,
                         GMP::RefCountPtrC<Compute3DResultC>& spResult) const;

    struct DataS;
    std::unique_ptr<DataS> m_poData;
};
} // namespace KRT

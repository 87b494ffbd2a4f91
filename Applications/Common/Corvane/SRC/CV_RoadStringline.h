#pragma once
#include "CV_ElementIdentity.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/StringlineC.h"

namespace CV
{
class CrossSectionNodeC;
struct RoadStringlineDataC;

// The road application's stringline: the library's stringline with the job it comes
// from, the extension states it last reported and the projection results it keeps for
// the station queries of successive cross sections.
class RoadStringlineC : public KRT::StringlineC
{
public:
    RoadStringlineC();
    RoadStringlineC(const RoadStringlineC& oOther);
    RoadStringlineC& operator=(const RoadStringlineC& oOther);
    ~RoadStringlineC() override;

    // A changed extension makes the kept projection results stale.
    bool SetExtensionsUsed(bool bUsed) override;

    ElementIdentityC::SourceE GetSource() const;
    void SetSource(ElementIdentityC::SourceE eSource);
    int GetHzRangeState() const;
    int GetVtRangeState() const;

    // The cross-section node of this stringline for a position: null for an empty
    // position or when the position cannot be projected. With bCached the search starts
    // where the last one ended.
    void GetStationInfo(const GMP::Point3DC& oPosition, GMP::RefCountPtrC<CrossSectionNodeC>& spNode, bool bCached);
    void ResetStationInfo();

private:
    RoadStringlineDataC* m_poData;
};
} // namespace CV

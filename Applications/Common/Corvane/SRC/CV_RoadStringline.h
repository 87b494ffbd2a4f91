#pragma once
#include "CV_ElementIdentity.h"
#include "GMP/LineC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/StringlineC.h"

namespace CV
{
class CrossSectionNodeC;
struct RoadStringlineDataC;

// The road application's stringline: the library's stringline with the projection state
// of its last kept crossing query, and the extension and range states that decide
// whether values beyond the line's ends are used and whether the surveyor was told. The
// add-ons derive from it; its virtual operations follow the library stringline's.
class RoadStringlineC : public KRT::StringlineC
{
public:
    RoadStringlineC();
    // The copy starts with neither extension offered.
    RoadStringlineC(const RoadStringlineC& oOther);
    RoadStringlineC& operator=(const RoadStringlineC& oOther);
    ~RoadStringlineC() override;

    // A changed extension makes the kept state and the accepted ranges stale.
    bool SetExtensionsUsed(bool bUsed) override;
    // A database failure while loading answers false.
    bool ReloadFromJob(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath, const ODM::DbFeatureC* poRecord,
                       int nKind) override;

    // The line's crossing with a plan line as a cross-section node: kind 1 on the line,
    // kind 0 (possibly without values) otherwise; empty only for an empty plan line.
    // With bKeep the query starts where the last kept one ended.
    void GetStationInfo(const GMP::LineC& oLine, GMP::RefCountPtrC<CrossSectionNodeC>& spNode, bool bKeep);
    // Tells the surveyor once per status when a projection lies outside the line's range,
    // and removes from it the values the line cannot give there.
    void CheckProjectionRange(const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult);
    void ResetState();
    // Whether a crossing search is kept, so that the next one starts beside it.
    bool HasKeptState() const;
    void ResetRangeStates();
    int GetHzRangeState() const;
    int GetVtRangeState() const;
    // A status other than 1 becomes the accepted range of its alignment.
    void SetRangeStates(int nHzStatus, int nVtStatus);
    // False only the first time an extension (a status other than 1) is asked about.
    bool WasHzExtensionOffered(int nStatus);
    bool WasVtExtensionOffered(int nStatus);
    bool IsNewHzRangeStatus(int nStatus) const;
    bool IsNewVtRangeStatus(int nStatus) const;
    ElementIdentityC::SourceE GetSource() const;
    void SetSource(ElementIdentityC::SourceE eSource);

private:
    RoadStringlineDataC* m_poData;
};
} // namespace CV

#pragma once
#include "ODM/DbObjectC.h"
#include "TBL/MeasurementC.h"

namespace SOA
{
class SetsModelC;

// The measurement of every controller that measures targets: each point it stores is an
// observation of the sets model at its next target, linked to the measuring's "ApplSets"
// record, and the point's unique id is kept with that target and set.
class SOAMeasurementC : public TBL::MeasurementC
{
public:
    // The kind of the points a sets measuring stores.
    static constexpr short POINT_KIND = 102;
    // The links of the "ApplSets" record to the points of its measuring.
    static constexpr const char* APPL_SETS_LINK = "ApplSetsPoint";

    SOAMeasurementC() = default;
    ~SOAMeasurementC() override = default;

    // Every target keeps its id: the face measurements of one target are points of one id.
    void SetSurveyModel(SetsModelC* poSetsModel);
    SetsModelC* GetSetsModel() const;
    void CreateApplSettings();
    // The observation is recorded before the point is written; when the job refuses the
    // point, the observation is taken back so that the target is measured again.
    bool Store() override;
    // Whether the job refused the point of the last failed store (the error box has said
    // so), asked once: a running series stops on it.
    bool TakeJobRefusal();

private:
    // The point's link to the measuring's record; a job-database error propagates.
    static void StoreTechnicalPoint(const SetsModelC& oSetsModel, const ODM::DbObjectC& oPoint);
    void TakeNextPointId(SetsModelC& oSetsModel);

    bool m_bJobRefused = false;
};
} // namespace SOA

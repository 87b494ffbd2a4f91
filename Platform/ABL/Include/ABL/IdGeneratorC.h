#pragma once
#include "Common/StringC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class SurveyModelC;
class PointStoreC;

// The framework's point-id generator of a measurement: it gives the survey model the id
// the next stored point gets. The next id has the trailing number incremented with its
// width kept ("A009" -> "A010", "P99" -> "P100", "X" -> "X1") and is never one the
// measurement job holds, unless averaging measures one id again.
class IdGeneratorC
{
public:
    IdGeneratorC(SurveyModelC* poSurveyModel, const PointStoreC* poPointStore);

    // The id after the job's newest point, "1" in an empty job.
    void Reset();
    // Makes the survey model's id one to store now; false without a survey model or job.
    bool GenerateNextPointIdBeforeStore();
    // After a stored point the next id follows.
    void AfterStore();

    static StringC Increment(const StringC& strId);
    // The id itself, or the first increment of it, that the job does not hold.
    static StringC NextFree(const StringC& strId, const ODM::DbDatabaseC& oJob);

private:
    SurveyModelC* m_poSurveyModel;
    const PointStoreC* m_poPointStore;
};
} // namespace ABL

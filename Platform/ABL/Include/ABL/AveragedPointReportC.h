#pragma once
#include "Common/StringC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class DMPointEditControllerC;
class PointStoreC;

// What every survey that averages points tells the surveyor after a store: how the
// measurements of the point id just stored fit together by the store's averaging mode,
// and, when they lie beyond the limits, the averaged point's view to be shown. The
// report is taken while the survey model still holds the stored point's id.
class AveragedPointReportC
{
public:
    // Common texts of the report.
    static constexpr unsigned long TOK_AveragingStarts = 5408;
    static constexpr unsigned long TOK_AveragingRefused = 5409;
    static constexpr unsigned long TOK_TwoMeasurements = 5318;
    static constexpr unsigned long TOK_NeedsTwo = 5317;

    explicit AveragedPointReportC(const PointStoreC& oStore);

    // Empty when the mode has nothing to say of the measurements.
    const StringC& GetMessage() const { return m_strMessage; }
    // The measurements lie beyond the limits: the surveyor is to see the averaged point.
    bool IsViewNeeded() const { return m_bViewNeeded; }

    // The point edit of the averaged point of the id the store's survey model holds, with
    // the measurements it averages, its position the average's; null, and the surveyor
    // told how many measurements there are, while fewer than two are averaged.
    static DMPointEditControllerC* CreateView(const PointStoreC& oStore, ODM::DbDatabaseC* poJob);

private:
    StringC m_strMessage;
    bool m_bViewNeeded = false;
};
} // namespace ABL

#pragma once
#include <memory>
#include <optional>

namespace REF::ACS
{
class DbSurveyResultAccessorC;
}

namespace SAO
{
// The applications whose results carry a height difference to the line.
constexpr long APPL_SURVEY = 10011;
constexpr long APPL_STAKEOUT = 10012;
// The stake-out's grid keeps its staked points under an object of its own.
constexpr long APPL_GRID_STAKEOUT = 10013;

// A result record's stored height difference as design minus measured, the one sense in
// which every cut-sheet reader shows it: stake-out records store it so, survey records
// store measured minus the line, which is turned round here. The records themselves keep
// what their stores wrote.
double DesignMinusMeasured(double dStoredDeltaHt, long lApplicationId);
// The cut or fill mark of a design-minus-measured difference: fill (" F") where the
// ground lies below the design, cut (" C") otherwise.
const wchar_t* CutFillMark(double dDesignMinusMeasured);
// The design height of a result: its own (a staked point's, or one given in the results
// editor), else the height its difference stands for, measured plus design minus measured
// (for a point measured to the line, the line's height at the point); false, out
// unchanged, when the result has neither.
bool GetDesignHeight(const REF::ACS::DbSurveyResultAccessorC& oResult, long lApplicationId, double& dDesign);
// The design position a result is set against, with the differences design minus
// measured where the record has the measured position: a staked point's as its store
// kept it; for a point measured to the line (10011), which has no design point, its foot
// on the line. False, out unchanged, when the record has none.
struct DesignPositionS
{
    double dNorth = 0.0;
    double dEast = 0.0;
    std::optional<double> oDeltaNorth;
    std::optional<double> oDeltaEast;
};
bool ReadDesignPosition(const REF::ACS::DbSurveyResultAccessorC& oResult, long lApplicationId,
                        DesignPositionS& oDesign);
// The reader of the application's result records, unbound: the stake-out's for 10012,
// the survey's for 10011; null, after the assertion, for another application.
std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> CreateResultAccessor(long lApplicationId);
} // namespace SAO

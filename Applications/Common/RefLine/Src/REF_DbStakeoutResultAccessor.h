#pragma once
#include "REF_DbSurveyResultAccessor.h"

namespace REF::ACS
{
// The result of a point staked to the reference line: the survey's fields and the design
// the point was staked to, in the same table. The height difference is the stake-out's,
// design minus measured. It takes the survey's defaults unchanged: the stake-out's store
// writes each design field it has itself, and no caller asks for a record of defaults.
class DbStakeoutResultAccessorC : public DbSurveyResultAccessorC
{
public:
    explicit DbStakeoutResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    // 0 when absent.
    double GetDesignOffset() const;
    // Both offsets keep their difference (design minus staked) beside them.
    void SetDesignOffset(double dOffset);
    void SetStakedOffset(double dOffset);
    // 0 when absent.
    double GetDeltaOffset() const;
    // 0 when absent.
    double GetDesignHtOffset() const;
    // The text of the design point's horizontal or vertical type; empty when absent.
    StringC GetDesignPointTypeText(bool bVertical) const;
    void SetDesignDistStart(double dDistance);
    void SetDesignDistEnd(double dDistance);
    void SetDesignHtOffset(double dOffset);
    // The class of the design point (horizontal or vertical) with its text.
    void SetDesignPointType(long lType, bool bVertical);

private:
    void UpdateDeltaOffset();
};
} // namespace REF::ACS

/*
 * Gives typed access to the result record of the crown methods, extending the shared point
 * accessor by 20 pairs of its own. No shared pair is overridden, so shared values pass straight
 * through to the base class, while the values for the left, right and middle stringlines are
 * reached through this class. Table name and defaults are virtual, so code working on the base
 * type still gets those of this table.
 */
#pragma once
#include "CV_PointsAccessor.h"

namespace CV
{
// Results of the crown methods for one stored point, beside all shared point fields.
class DbCrownPointsAccessorC : public DbPointsAccessorC
{
public:
    explicit DbCrownPointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Own fields from slot 88.
    virtual const wchar_t* GetActXSlope() const;  // 88: "_ActXSlope"
    // The slope text and the ratio in slot 90 have separate keys, so a caller that changes one has
    // to set the other as well to keep them in step.
    virtual void SetActXSlope(const wchar_t* pszValue);  // 89
    virtual double GetActXSlopeRatio() const;  // 90: "_ActXSlopeRatio"
    virtual void SetActXSlopeRatio(double dValue);  // 91
    virtual double GetHDiffLStrline() const;  // 92: "_HDiffLStrline"
    virtual void SetHDiffLStrline(double dValue);  // 93
    virtual double GetHDiffRStrline() const;  // 94: "_HDiffRStrline"
    virtual void SetHDiffRStrline(double dValue);  // 95
    virtual double GetHDiffMStrline() const;  // 96: "_HDiffMStrline"
    virtual void SetHDiffMStrline(double dValue);  // 97
    virtual double GetHeightDiffCrown() const;  // 98: "_HeightDiffCrown"
    virtual void SetHeightDiffCrown(double dValue);  // 99
    // The layer points table has a getter of this name at slot 94, declared separately there. The
    // two share no base declaration, so code for both tables must handle each class by its own
    // type.
    virtual const wchar_t* GetLStrlineName() const;  // 100: "_LStrlineName"
    virtual void SetLStrlineName(const wchar_t* pszValue);  // 101
    virtual const wchar_t* GetRStrlineName() const;  // 102: "_RStrlineName"
    virtual void SetRStrlineName(const wchar_t* pszValue);  // 103
    virtual const wchar_t* GetMStrlineName() const;  // 104: "_MStrlineName"
    virtual void SetMStrlineName(const wchar_t* pszValue);  // 105
    // The L and R groups mirror each other in the order HDiff, Ratio, Width, six slots apart: the
    // ratio is at 108 on one side and at 114 on the other.
    virtual double GetLXSlopeHDiff() const;  // 106: "_LXSlopeHDiff"
    virtual void SetLXSlopeHDiff(double dValue);  // 107
    virtual double GetLXSlopeRatio() const;  // 108: "_LXSlopeRatio"
    virtual void SetLXSlopeRatio(double dValue);  // 109
    virtual double GetLXSlopeWidth() const;  // 110: "_LXSlopeWidth"
    virtual void SetLXSlopeWidth(double dValue);  // 111
    virtual double GetRXSlopeHDiff() const;  // 112: "_RXSlopeHDiff"
    virtual void SetRXSlopeHDiff(double dValue);  // 113
    virtual double GetRXSlopeRatio() const;  // 114: "_RXSlopeRatio"
    virtual void SetRXSlopeRatio(double dValue);  // 115
    virtual double GetRXSlopeWidth() const;  // 116: "_RXSlopeWidth"
    virtual void SetRXSlopeWidth(double dValue);  // 117
    virtual double GetOffsetLStrline() const;  // 118: "_OffsetLStrline"
    virtual void SetOffsetLStrline(double dValue);  // 119
    virtual double GetOffsetRStrline() const;  // 120: "_OffsetRStrline"
    virtual void SetOffsetRStrline(double dValue);  // 121
    virtual double GetOffsetMStrline() const;  // 122: "_OffsetMStrline"
    virtual void SetOffsetMStrline(double dValue);  // 123
    virtual double GetDeltaHeightLeft() const;  // 124: "_DeltaHeightLeft"
    virtual void SetDeltaHeightLeft(double dValue);  // 125
    virtual double GetDeltaHeightRght() const;  // 126: "_DeltaHeightRght"
    // Twenty pairs from slot 88 take 40 slots, so this is slot 127. A new pair belongs after it,
    // since inserting one higher up would shift the slots noted on the pairs below.
    virtual void SetDeltaHeightRght(double dValue);  // 127
};
} // namespace CV

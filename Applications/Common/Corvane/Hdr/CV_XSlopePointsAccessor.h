/*
 * Maps the cross-slope results of one point onto a record, keeping the inherited point fields as
 * they are and appending sixteen getter and setter pairs. Pair n (from 0) takes slots 88 + 2n and
 * 89 + 2n, so the last, n = 15, ends at 119. Inserting or reordering a virtual would shift each
 * later slot.
 */
#pragma once
#include "CV_PointsAccessor.h"

namespace CV
{
// Results of the cross-slope methods for one stored point, beside all shared point fields.
class DbXSlopePointsAccessorC : public DbPointsAccessorC
{
public:
    // As with the slope table, the caller is given no buffering flag to set.
    explicit DbXSlopePointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Own fields from slot 88.
    virtual double GetHDiffRefStrline() const;  // 88: "_HDiffRefStrline"
    virtual void SetHDiffRefStrline(double dValue);  // 89
    virtual double GetHDiffRStrline() const;  // 90: "_HDiffRStrline"
    virtual void SetHDiffRStrline(double dValue);  // 91
    virtual double GetHDiffLStrline() const;  // 92: "_HDiffLStrline"
    virtual void SetHDiffLStrline(double dValue);  // 93
    virtual double GetHDiffXSlope() const;  // 94: "_HDiffXSlope"
    virtual void SetHDiffXSlope(double dValue);  // 95
    virtual double GetOffsetXSlope() const;  // 96: "_OffsetXSlope"
    virtual void SetOffsetXSlope(double dValue);  // 97
    virtual const wchar_t* GetRefStrlineName() const;  // 98: "_RefStrlineName"
    virtual void SetRefStrlineName(const wchar_t* pszValue);  // 99
    // The cross-slope header record has a getter of the same name at slot 24; the classes share no
    // such virtual, so the slots are unrelated.
    virtual const wchar_t* GetXSlopeTask() const;  // 100: "_XSlopeTask"
    virtual void SetXSlopeTask(const wchar_t* pszValue);  // 101
    virtual double GetXSlopeRatio() const;  // 102: "_XSlopeRatio"
    virtual void SetXSlopeRatio(double dValue);  // 103
    virtual double GetXSlopeWidth() const;  // 104: "_XSlopeWidth"
    virtual void SetXSlopeWidth(double dValue);  // 105
    virtual const wchar_t* GetLStrlineName() const;  // 106: "_LStrlineName"
    virtual void SetLStrlineName(const wchar_t* pszValue);  // 107
    virtual double GetOffsetLStrline() const;  // 108: "_OffsetLStrline"
    virtual void SetOffsetLStrline(double dValue);  // 109
    virtual double GetOffsetRStrline() const;  // 110: "_OffsetRStrline"
    virtual void SetOffsetRStrline(double dValue);  // 111
    virtual double GetOffsetRfStrline() const;  // 112: "_OffsetRfStrline"
    virtual void SetOffsetRfStrline(double dValue);  // 113
    // The key here is "_RtStrlineName", while the header record uses "_RStrlineName", so the two
    // keys cannot be interchanged.
    virtual const wchar_t* GetRtStrlineName() const;  // 114: "_RtStrlineName"
    virtual void SetRtStrlineName(const wchar_t* pszValue);  // 115
    // The slope table declares the same name at slot 110. DbPointsAccessorC does not declare it,
    // so it cannot be called through that base.
    virtual double GetSquareOffset() const;  // 116: "_SquareOffset"
    virtual void SetSquareOffset(double dValue);  // 117
    virtual double GetXSlopeHgtDiff() const;  // 118: "_XSlopeHgtDiff"
    virtual void SetXSlopeHgtDiff(double dValue);  // 119
};
} // namespace CV

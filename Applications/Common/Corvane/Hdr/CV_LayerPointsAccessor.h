#pragma once
#include "CV_PointsAccessor.h"

namespace CV
{
// Results of the layer methods for one stored point; the chainage increment is not kept.
class DbLayerPointsAccessorC : public DbPointsAccessorC
{
public:
    explicit DbLayerPointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Shared fields this table does not keep.
    double GetChainageInc() const override;
    void SetChainageInc(double dValue) override;

    // Own fields from slot 88.
    virtual double GetHDiffLStrline() const;  // 88: "_HDiffLStrline"
    virtual void SetHDiffLStrline(double dValue);  // 89
    virtual double GetHDiffRStrline() const;  // 90: "_HDiffRStrline"
    virtual void SetHDiffRStrline(double dValue);  // 91
    virtual double GetLayerHeightDiff() const;  // 92: "_LayerHeightDiff"
    virtual void SetLayerHeightDiff(double dValue);  // 93
    virtual const wchar_t* GetLStrlineName() const;  // 94: "_LStrlineName"
    virtual void SetLStrlineName(const wchar_t* pszValue);  // 95
    virtual double GetOffsetFromLayer() const;  // 96: "_OffsetFromLayer"
    virtual void SetOffsetFromLayer(double dValue);  // 97
    virtual double GetOffsetLStrline() const;  // 98: "_OffsetLStrline"
    virtual void SetOffsetLStrline(double dValue);  // 99
    virtual double GetOffsetRStrline() const;  // 100: "_OffsetRStrline"
    virtual void SetOffsetRStrline(double dValue);  // 101
    virtual const wchar_t* GetRStrlineName() const;  // 102: "_RStrlineName"
    virtual void SetRStrlineName(const wchar_t* pszValue);  // 103
    virtual double GetSquareOffset() const;  // 104: "_SquareOffset"
    virtual void SetSquareOffset(double dValue);  // 105
    virtual double GetXSlopeRatio() const;  // 106: "_XSlopeRatio"
    virtual void SetXSlopeRatio(double dValue);  // 107
};
} // namespace CV

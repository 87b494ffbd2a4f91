/*
 * Maps the slope results of one point onto a record, on top of the road point fields it inherits.
 * It replaces four inherited getter and setter pairs in place, and appends its own pairs after the
 * last inherited slot. Getter and setter of a field sit next to each other, so pair n (from 0) has
 * slots 88 + 2n and 89 + 2n: the last, n = 17, has 122 and 123. The order of declaration is what
 * fixes these numbers, so a new virtual belongs after the last one.
 */
#pragma once
#include "CV_PointsAccessor.h"

namespace CV
{
// Results of the slope methods for one stored point; the design point coordinates are not kept.
class DbSlopePointsAccessorC : public DbPointsAccessorC
{
public:
    // The buffering flag of the base constructor is not offered here, so a caller cannot choose it
    // for this table.
    explicit DbSlopePointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Shared fields this table does not keep.
    double GetDesignPtEasting() const override;
    // As overrides, these four pairs reuse the inherited slots 36 to 43 and do not move the own
    // fields away from 88.
    void SetDesignPtEasting(double dValue) override;
    double GetDesPtEllHeight() const override;
    void SetDesPtEllHeight(double dValue) override;
    double GetDesPtNorthing() const override;
    void SetDesPtNorthing(double dValue) override;
    double GetDesPtOrtHeight() const override;
    void SetDesPtOrtHeight(double dValue) override;

    // Own fields from slot 88.
    virtual const wchar_t* Get2ndLineName() const;  // 88: "_2ndLineName"
    virtual void Set2ndLineName(const wchar_t* pszValue);  // 89
    virtual double GetCurrentRatio() const;  // 90: "_CurrentRatio"
    virtual void SetCurrentRatio(double dValue);  // 91
    virtual double GetHDiff2ndLine() const;  // 92: "_HDiff2ndLine"
    virtual void SetHDiff2ndLine(double dValue);  // 93
    virtual double GetHDiffSlope() const;  // 94: "_HDiffSlope"
    virtual void SetHDiffSlope(double dValue);  // 95
    virtual double GetHingeHDiff() const;  // 96: "_HingeHDiff"
    virtual void SetHingeHDiff(double dValue);  // 97
    virtual const wchar_t* GetHingeName() const;  // 98: "_HingeName"
    virtual void SetHingeName(const wchar_t* pszValue);  // 99
    virtual double GetHingeOffset() const;  // 100: "_HingeOffset"
    virtual void SetHingeOffset(double dValue);  // 101
    virtual double GetOffsetSlope() const;  // 102: "_OffsetSlope"
    virtual void SetOffsetSlope(double dValue);  // 103
    virtual double GetSlopeDist2Hinge() const;  // 104: "_SlopeDist2Hinge"
    virtual void SetSlopeDist2Hinge(double dValue);  // 105
    virtual const wchar_t* GetSlopeTask() const;  // 106: "_SlopeTask"
    virtual void SetSlopeTask(const wchar_t* pszValue);  // 107
    virtual double GetSlopeRatio() const;  // 108: "_SlopeRatio"
    virtual void SetSlopeRatio(double dValue);  // 109
    virtual double GetSquareOffset() const;  // 110: "_SquareOffset"
    virtual void SetSquareOffset(double dValue);  // 111
    virtual double GetTravelerHeights() const;  // 112: "_TravelerHeights"
    virtual void SetTravelerHeights(double dValue);  // 113
    virtual double GetOffset2ndLine() const;  // 114: "_Offset2ndLine"
    virtual void SetOffset2ndLine(double dValue);  // 115
    virtual double GetDefHngAbsOff() const;  // 116: "_DefHngAbsOff"
    virtual void SetDefHngAbsOff(double dValue);  // 117
    virtual double GetDefHngAbsHgt() const;  // 118: "_DefHngAbsHgt"
    virtual void SetDefHngAbsHgt(double dValue);  // 119
    virtual double GetDefHngRelHgt() const;  // 120: "_DefHngRelHgt"
    virtual void SetDefHngRelHgt(double dValue);  // 121
    virtual const wchar_t* GetSlpMan() const;  // 122: "_SlpMan"
    virtual void SetSlpMan(const wchar_t* pszValue);  // 123

    // Written only, not through a slot.
    void SetSlopeType(unsigned char ucSlopeType);
    // Neither this setter nor SetSlopeType is virtual, so they add nothing to the slot count, and
    // no getter reads the values back.
    void SetRefOffset(double dValue);
};
} // namespace CV

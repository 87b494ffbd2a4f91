/*
 * Gives typed access to the result record that compares a stored point with a second terrain
 * model. Code holding a DbPointsAccessorC can use the shared getters and setters, and virtual
 * dispatch sends those for fields this table lacks to the overrides declared here. The table's own
 * values sit in five further pairs, which are reached through this class itself.
 */
#pragma once
#include "CV_PointsAccessor.h"

namespace CV
{
// Results of a stored road point against a second terrain model. Keeps 19 of the shared point fields.
class Db2ndDTMPointsAccessorC : public DbPointsAccessorC
{
public:
    explicit Db2ndDTMPointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    // DbFieldTableC::WriteDefaults calls setters through member pointers, so a default listed for
    // a shared field such as CLineHeight ends in the override below and not in the record.
    void InitDefaults() override;

    // Shared fields this table does not keep.
    double GetCLineHeight() const override;
    // The 23 pairs overridden here and the 19 kept make 42 shared fields, or 84 slots; after slots
    // 0 to 3 they fill 4 to 87. An override reuses its base slot, so the own fields start at 88
    // however many pairs are overridden.
    void SetCLineHeight(double dValue) override;
    double GetCLineRadius() const override;
    void SetCLineRadius(double dValue) override;
    double GetCLineTangent() const override;
    void SetCLineTangent(double dValue) override;
    short GetCLineType() const override;
    void SetCLineType(short nValue) override;
    double GetChainageInc() const override;
    void SetChainageInc(double dValue) override;
    double GetCurrentChainage() const override;
    void SetCurrentChainage(double dValue) override;
    double GetDefinedChainage() const override;
    void SetDefinedChainage(double dValue) override;
    double GetDeltaChainage() const override;
    void SetDeltaChainage(double dValue) override;
    double GetDeltaHeight() const override;
    void SetDeltaHeight(double dValue) override;
    double GetDeltaOffset() const override;
    void SetDeltaOffset(double dValue) override;
    double GetDesignPtEasting() const override;
    void SetDesignPtEasting(double dValue) override;
    double GetDesPtNorthing() const override;
    void SetDesPtNorthing(double dValue) override;
    double GetHeightDiffCLine() const override;
    void SetHeightDiffCLine(double dValue) override;
    double GetNearestTangPt() const override;
    void SetNearestTangPt(double dValue) override;
    double GetOffsetCLine() const override;
    void SetOffsetCLine(double dValue) override;
    double GetStakeHeightDiff() const override;
    void SetStakeHeightDiff(double dValue) override;
    double GetStakeOffset() const override;
    void SetStakeOffset(double dValue) override;
    double GetStakeDiff1D() const override;
    void SetStakeDiff1D(double dValue) override;
    double GetStakeDiffHeight() const override;
    void SetStakeDiffHeight(double dValue) override;
    double GetStakeDiff2D() const override;
    void SetStakeDiff2D(double dValue) override;
    double GetStakeDiff3D() const override;
    void SetStakeDiff3D(double dValue) override;
    double GetStakeDiffEast() const override;
    void SetStakeDiffEast(double dValue) override;
    double GetStakeDiffNorth() const override;
    void SetStakeDiffNorth(double dValue) override;

    // Own fields from slot 88.
    virtual double Get2nd_DTM_Height() const;  // 88: "_2nd_DTM_Height"
    virtual void Set2nd_DTM_Height(double dValue);  // 89
    virtual double Get2nd_DTM_H_Diff() const;  // 90: "_2nd_DTM_H_Diff"
    virtual void Set2nd_DTM_H_Diff(double dValue);  // 91
    // Slot 92 is a text getter here but a double getter, GetDTMDelHgt, in DbDTMPointsAccessorC. A
    // base pointer must therefore be cast to the class it really points to before an own field is
    // used.
    virtual const wchar_t* Get2nd_DTM_Name() const;  // 92: "_2nd_DTM_Name"
    virtual void Set2nd_DTM_Name(const wchar_t* pszValue);  // 93
    virtual double Get2nd_DTM_FlDir() const;  // 94: "_2nd_DTM_FlDir"
    virtual void Set2nd_DTM_FlDir(double dValue);  // 95
    virtual double Get2nd_DTM_FlRat() const;  // 96: "_2nd_DTM_FlRat"
    virtual void Set2nd_DTM_FlRat(double dValue);  // 97
};
} // namespace CV

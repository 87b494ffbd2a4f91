/*
 * Gives typed access to the result record of the terrain model check for a stored point. It builds
 * on the shared point accessor, overrides the pairs whose fields this table lacks, and adds six
 * pairs for the model's height, name and flow values. Callers can stay on the base type for shared
 * fields but need this class for the added ones.
 */
#pragma once
#include "CV_PointsAccessor.h"

namespace CV
{
// Results of the DTM check for one stored point. Keeps 20 of the shared point fields.
class DbDTMPointsAccessorC : public DbPointsAccessorC
{
public:
    // The database pointer may be left null at construction, but DbFieldTableC::Write needs a
    // bound record and raises DbErrorC without one.
    explicit DbDTMPointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Shared fields this table does not keep.
    double GetCLineHeight() const override;
    // Stub pairs as defined in CV_DbFieldTable.h answer 0 and write nothing, so a zero read from a
    // field in this group is no measured result.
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
    // StakeHeightDiff has no override in this group, unlike in Db2ndDTMPointsAccessorC, so it
    // stays a kept field. That leaves 22 overridden pairs of 42 and gives 20 kept fields instead
    // of 19.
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
    virtual double GetDTMHeight() const;  // 88: "_DTMHeight"
    // DbFieldTableC reads an absent double as 0.0, so a height of exactly 0.0 and a record without
    // "_DTMHeight" look the same to the caller.
    virtual void SetDTMHeight(double dValue);  // 89
    virtual double GetDTMHeightDiff() const;  // 90: "_DTMHeightDiff"
    virtual void SetDTMHeightDiff(double dValue);  // 91
    virtual double GetDTMDelHgt() const;  // 92: "_DTMDelHgt"
    virtual void SetDTMDelHgt(double dValue);  // 93
    // By the rule of DbTextHoldersC the returned text lives in a holder of the accessor and lasts
    // until this getter runs again, so copy it before reading the next record.
    virtual const wchar_t* GetDTMName() const;  // 94: "_DTMName"
    virtual void SetDTMName(const wchar_t* pszValue);  // 95
    virtual double GetFlowDirection() const;  // 96: "_FlowDirection"
    virtual void SetFlowDirection(double dValue);  // 97
    virtual double GetFlowRatio() const;  // 98: "_FlowRatio"
    virtual void SetFlowRatio(double dValue);  // 99
};
} // namespace CV

#pragma once
#include <string>
#include <utility>
#include <vector>
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace CV
{
// The shared fields of every road point-result table, and the table "CVPoints". The
// shared setters write through SetValue, so that a buffered accessor collects the
// values of a point first and writes them later in one pass.
class DbPointsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbPointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr, bool bBuffered = false);
    DbPointsAccessorC(const DbPointsAccessorC&) = default;
    DbPointsAccessorC& operator=(const DbPointsAccessorC&) = default;
    // Pending writes of a buffered accessor are an error: they are reported and dropped.
    ~DbPointsAccessorC() override;

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Slots 4 to 87.
    virtual double GetCentreLineGrade() const;  // 4: "_CentreLineGrade"
    virtual void SetCentreLineGrade(double dValue);  // 5
    virtual double GetCLineHeight() const;  // 6: "_CLineHeight"
    virtual void SetCLineHeight(double dValue);  // 7
    virtual double GetCLineRadius() const;  // 8: "_CLineRadius"
    virtual void SetCLineRadius(double dValue);  // 9
    virtual double GetCLineTangent() const;  // 10: "_CLineTangent"
    virtual void SetCLineTangent(double dValue);  // 11
    virtual short GetCLineType() const;  // 12: "_CLineType"
    virtual void SetCLineType(short nValue);  // 13
    virtual double GetChainageInc() const;  // 14: "_ChainageInc"
    virtual void SetChainageInc(double dValue);  // 15
    virtual double GetCurrentChainage() const;  // 16: "_CurrentChainage"
    virtual void SetCurrentChainage(double dValue);  // 17
    virtual double GetSqrOffVertAlign() const;  // 18: "_SqrOffVertAlign"
    virtual void SetSqrOffVertAlign(double dValue);  // 19
    virtual double GetLenOnVertAlign() const;  // 20: "_LenOnVertAlign"
    virtual void SetLenOnVertAlign(double dValue);  // 21
    virtual double GetActHgtEndVtlPnt() const;  // 22: "_ActHgtEndVtlPnt"
    virtual void SetActHgtEndVtlPnt(double dValue);  // 23
    virtual double GetDelHgtEndVtlPnt() const;  // 24: "_DelHgtEndVtlPnt"
    virtual void SetDelHgtEndVtlPnt(double dValue);  // 25
    virtual const char* GetCutFill() const;  // 26: "_CutFill"
    virtual void SetCutFill(const char* pszValue);  // 27
    virtual double GetDefinedChainage() const;  // 28: "_DefinedChainage"
    virtual void SetDefinedChainage(double dValue);  // 29
    virtual double GetDeltaChainage() const;  // 30: "_DeltaChainage"
    virtual void SetDeltaChainage(double dValue);  // 31
    virtual double GetDeltaHeight() const;  // 32: "_DeltaHeight"
    virtual void SetDeltaHeight(double dValue);  // 33
    virtual double GetDeltaOffset() const;  // 34: "_DeltaOffset"
    virtual void SetDeltaOffset(double dValue);  // 35
    virtual double GetDesignPtEasting() const;  // 36: "_DesignPtEasting"
    virtual void SetDesignPtEasting(double dValue);  // 37
    virtual double GetDesPtEllHeight() const;  // 38: "_DesPtEllHeight"
    virtual void SetDesPtEllHeight(double dValue);  // 39
    virtual double GetDesPtNorthing() const;  // 40: "_DesPtNorthing"
    virtual void SetDesPtNorthing(double dValue);  // 41
    virtual double GetDesPtOrtHeight() const;  // 42: "_DesPtOrtHeight"
    virtual void SetDesPtOrtHeight(double dValue);  // 43
    virtual double GetHeightDiffCLine() const;  // 44: "_HeightDiffCLine"
    virtual void SetHeightDiffCLine(double dValue);  // 45
    virtual double GetNearestTangPt() const;  // 46: "_NearestTangPt"
    virtual void SetNearestTangPt(double dValue);  // 47
    virtual double GetNearestVtTangPt() const;  // 48: "_NearestVtTangPt"
    virtual void SetNearestVtTangPt(double dValue);  // 49
    virtual double GetOffsetCLine() const;  // 50: "_OffsetCLine"
    virtual void SetOffsetCLine(double dValue);  // 51
    virtual double GetStakeHeightDiff() const;  // 52: "_StakeHeightDiff"
    virtual void SetStakeHeightDiff(double dValue);  // 53
    virtual double GetStakeOffset() const;  // 54: "_StakeOffset"
    virtual void SetStakeOffset(double dValue);  // 55
    virtual double GetStakeDiff1D() const;  // 56: "_StakeDiff1D"
    virtual void SetStakeDiff1D(double dValue);  // 57
    virtual double GetStakeDiff2D() const;  // 58: "_StakeDiff2D"
    virtual void SetStakeDiff2D(double dValue);  // 59
    virtual double GetStakeDiff3D() const;  // 60: "_StakeDiff3D"
    virtual void SetStakeDiff3D(double dValue);  // 61
    virtual double GetStakeDiffEast() const;  // 62: "_StakeDiffEast"
    virtual void SetStakeDiffEast(double dValue);  // 63
    virtual double GetStakeDiffHeight() const;  // 64: "_StakeDiffHeight"
    virtual void SetStakeDiffHeight(double dValue);  // 65
    virtual double GetStakeDiffNorth() const;  // 66: "_StakeDiffNorth"
    virtual void SetStakeDiffNorth(double dValue);  // 67
    virtual double GetCurrDesEast() const;  // 68: "_CurrDesEast"
    virtual void SetCurrDesEast(double dValue);  // 69
    virtual double GetCurrDesNorth() const;  // 70: "_CurrDesNorth"
    virtual void SetCurrDesNorth(double dValue);  // 71
    virtual double GetCurrDesHeight() const;  // 72: "_CurrDesHeight"
    virtual void SetCurrDesHeight(double dValue);  // 73
    virtual double GetDirToPoint() const;  // 74: "_DirToPoint"
    virtual void SetDirToPoint(double dValue);  // 75
    virtual double GetDistToPoint() const;  // 76: "_DistToPoint"
    virtual void SetDistToPoint(double dValue);  // 77
    virtual short GetOffDirMethod() const;  // 78: "_OffDirMethod"
    virtual void SetOffDirMethod(short nValue);  // 79
    virtual double GetDefAngleToAlgn() const;  // 80: "_DefAngleToAlgn"
    virtual void SetDefAngleToAlgn(double dValue);  // 81
    virtual double GetActAngleToAlgn() const;  // 82: "_ActAngleToAlgn"
    virtual void SetActAngleToAlgn(double dValue);  // 83
    virtual double GetRoadScaleFactor() const;  // 84: "_RoadScaleFactor"
    virtual void SetRoadScaleFactor(double dValue);  // 85
    virtual double GetSquSlopeDist() const;  // 86: "_SquSlopeDist"
    virtual void SetSquSlopeDist(double dValue);  // 87

    bool IsBuffered() const { return m_bBuffered; }
    // The one write path of the shared fields: buffered, the pair is kept for
    // WriteBufferedValues; else it is written at once. Always true.
    bool SetValue(const char* pszKey, const ODM::DbVariantC& oValue);
    // Writes the pending pairs in the order they were set (repeated keys too) into the
    // bound record and empties the buffer, also when a write fails.
    void WriteBufferedValues();
    // Drops the pending pairs unwritten: a copy of the accessor has written them.
    void ClearBufferedValues() { m_vecPointResult.clear(); }

protected:
    mutable DBR::DbTextHoldersC m_oTextHolders;

private:
    std::vector<std::pair<std::string, ODM::DbVariantC>> m_vecPointResult;
    bool m_bBuffered;
};
} // namespace CV

#pragma once
#include "DBR_FieldTable.h"

namespace STO::ACS
{
// The stake-out result kept with a staked point: the design point, the differences, cut
// or fill, the height offset and the kinds of the design position.
class DbStakeOutPointResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbStakeOutPointResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    bool GetDTMHgt() const;
    void SetDTMHgt(bool bValue);
    const wchar_t* GetDesignPtID() const;
    void SetDesignPtID(const wchar_t* pszValue);
    double GetDesignPtEast() const;
    void SetDesignPtEast(double dValue);
    double GetDesignPtNorh() const;
    void SetDesignPtNorh(double dValue);
    double GetDesignPtOrthoHt() const;
    void SetDesignPtOrthoHt(double dValue);
    double GetDesignPtEllHt() const;
    void SetDesignPtEllHt(double dValue);
    double Get1dCoordDiff() const;
    void Set1dCoordDiff(double dValue);
    double Get2dCoordDiff() const;
    void Set2dCoordDiff(double dValue);
    double Get3dCoordDiff() const;
    void Set3dCoordDiff(double dValue);
    double GetStakeDiffEast() const;
    void SetStakeDiffEast(double dValue);
    double GetStakeDiffNorth() const;
    void SetStakeDiffNorth(double dValue);
    double GetStakeDiffHeight() const;
    void SetStakeDiffHeight(double dValue);
    double GetAzimuth() const;
    void SetAzimuth(double dValue);
    double GetDiffInOut() const;
    void SetDiffInOut(double dValue);
    double GetDiffLeftRight() const;
    void SetDiffLeftRight(double dValue);
    // "Cut" or "Fill".
    const char* GetCutFill() const;
    void SetCutFill(const char* pszValue);
    double GetHeightOffset() const;
    void SetHeightOffset(double dValue);
    // The design point's record; the empty reference when there is none.
    ODM::DbObjectC& GetDesignPoint(ODM::DbObjectC& oPoint) const;
    void SetDesignPoint(const ODM::DbObjectC& oPoint);
    long GetCrsKind() const;
    void SetCrsKind(long lValue);
    long GetHeightKind() const;
    void SetHeightKind(long lValue);
    long GetGeodeticDatum() const;
    void SetGeodeticDatum(long lValue);

private:
    mutable DBR::DbTextHoldersC m_oTextHolders;
};
} // namespace STO::ACS

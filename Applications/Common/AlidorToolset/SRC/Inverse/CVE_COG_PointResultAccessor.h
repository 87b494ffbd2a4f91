#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace CVE_COG
{
// One stored inverse: the From point (the To point is the record's link), the plan values
// of a plan inverse, the height values of an inverse with heights, and when it was stored.
// A value that was not computed is absent from the record, never zero.
class DbCogoInversePointResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbCogoInversePointResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    void InitDefaults() override;

    ODM::DbObjectC GetPoint1() const;
    void SetPoint1(const ODM::DbObjectC& oPoint);
    double GetBearing() const;
    void SetBearing(double dBearing);
    void SetQuadrant(const StringC& strQuadrant);
    double GetHorizDist() const;
    void SetHorizDist(double dDistance);
    double GetSlopeDist() const;
    void SetSlopeDist(double dDistance);
    double GetGrade() const;
    void SetGrade(double dGrade);
    double GetDiffHeight() const;
    void SetDiffHeight(double dDifference);
    double GetDiffEasting() const;
    void SetDiffEasting(double dDifference);
    double GetDiffNorthing() const;
    void SetDiffNorthing(double dDifference);
    double GetCreationTime() const;
    void SetCreationTime(double dTime);

    bool HasDiffHeight() const;
    bool HasHorizDist() const;
    // A plan inverse of two points on one plan position.
    bool IsWithoutBearing() const;

private:
    bool Has(const char* pszKey) const;
};
} // namespace CVE_COG

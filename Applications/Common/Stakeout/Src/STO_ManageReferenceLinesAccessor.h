#pragma once
#include "DBR_FieldTable.h"

namespace STO::ACS
{
// The record of a reference line of a job, attached to its feature (feature type 4): how
// the line was defined and the values of that method.
class ManageReferenceLinesAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    enum MethodLinesE : short
    {
        RLM_Invalid = 0,
        RLM_TwoPoints = 1,
        RLM_AzimuthGrade = 2,
        RLM_AzimuthDHeight = 3
    };

    explicit ManageReferenceLinesAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    // Method 0, no points, and 0 for every value.
    void InitDefaults() override;
    void SetDefaults() { InitDefaults(); }

    short GetMethodLines() const;
    void SetMethodLines(short nMethod);
    ODM::DbObjectC& GetStartPt(ODM::DbObjectC& oPoint) const;
    void SetStartPt(const ODM::DbObjectC& oPoint);
    ODM::DbObjectC& GetEndPt(ODM::DbObjectC& oPoint) const;
    void SetEndPt(const ODM::DbObjectC& oPoint);
    double GetAzimuth() const;
    void SetAzimuth(double dValue);
    double GetHDistGrid() const;
    void SetHDistGrid(double dValue);
    double GetGrade() const;
    void SetGrade(double dValue);
    double GetDHeight() const;
    void SetDHeight(double dValue);
    double GetElevAngle() const;
    void SetElevAngle(double dValue);
};
} // namespace STO::ACS

#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace SOA
{
struct PointInfoC;

// The target settings of one point of a stored point group, in the record of the link from
// the group to the point. Each field has a presence test; a getter of an absent field
// answers the value a point without its own setting has.
class DbPointAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit DbPointAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    bool HasAutoSurvy() const; // "_AutoSurvy"
    bool GetAutoSurvy() const;
    void SetAutoSurvy(bool bValue);
    bool HasLowVisMode() const; // "_LowVisMode"
    unsigned short GetLowVisMode() const;
    void SetLowVisMode(unsigned short unValue);
    bool HasTargetViewMode() const; // "_TargetViewMode"
    // Kept as 1 for mode 1 and 0 for any other mode, read back as "mode 1".
    bool GetTargetViewMode() const;
    void SetTargetViewMode(unsigned short unMode);
    bool HasTargetType() const; // "_TargetType"
    void GetTargetType(StringC& strValue) const;
    void SetTargetType(const StringC& strValue);
    bool HasPrismConstant() const; // "_PrismConstant"
    double GetPrismConstant() const;
    void SetPrismConstant(double dValue);
    bool HasTargetAimingMod() const; // "_TargetAimingMod"
    unsigned short GetTargetAimingMod() const;
    void SetTargetAimingMod(unsigned short unValue);
    bool HasTargetHeight() const; // "_TargetHeight"
    double GetTargetHeight() const;
    void SetTargetHeight(double dValue);
    bool HasTargetPrecAim() const; // "_TargetPrecAim"
    bool GetTargetPrecAim() const;
    void SetTargetPrecAim(bool bValue);
    bool HasMeasureMode() const; // "_MeasureMode"
    unsigned short GetMeasureMode() const;
    void SetMeasureMode(unsigned short unValue);
    bool HasAvgMaxNrDist() const; // "_AvgMaxNrDist"
    unsigned short GetAvgMaxNrDist() const;
    void SetAvgMaxNrDist(unsigned short unValue);
    bool HasIsTargetFromDB() const; // "_IsTargetFromDB"
    bool GetIsTargetFromDB() const;
    void SetIsTargetFromDB(bool bValue);
    bool HasEDMKind() const; // "_EDMKind"
    unsigned short GetEDMKind() const;
    void SetEDMKind(unsigned short unValue);

    // Every target setting of the record with its presence into the point; its id,
    // job point and direction stay.
    void ReadSettings(PointInfoC& oPoint) const;
};
} // namespace SOA

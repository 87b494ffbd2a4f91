#pragma once
#include "ODM/DbGenericResultAccessorC.h"

namespace GTK
{
// The toolkit's record of a line or area feature: start and end chainage, length, the
// 3D-area mark, and the last chainage and offset used on it.
class GtkFeatureAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit GtkFeatureAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    ~GtkFeatureAccessorC() override;

    const char* GetTableName() const override;
    // The defaults of a new record: chainages and length 0, no area.
    void InitDefaults() override { WriteDefaults(); }
    void WriteDefaults();

    // 0 when absent.
    double GetStartChainage() const;
    void SetStartChainage(double dChainage);
    // The getters with an out-parameter write it only when the field is there.
    bool GetEndChainage(double& dChainage) const;
    void SetEndChainage(double dChainage);
    bool GetLength(double& dLength) const;
    void SetLength(double dLength);
    // False when absent.
    bool GetArea3D() const;
    void SetArea3D(bool bArea3D);
    bool GetLastChainage(double& dChainage) const;
    void SetLastChainage(double dChainage);
    bool GetLastOffset(double& dOffset) const;
    void SetLastOffset(double dOffset);

private:
    bool GetDouble(const char* pszKey, double& dValue) const;
    void SetDouble(const char* pszKey, double dValue, const char* pszCaller);
};
} // namespace GTK

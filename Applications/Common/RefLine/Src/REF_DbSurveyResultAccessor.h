#pragma once
#include "REF_GenDbAccessor.h"

namespace DBR
{
struct DbFieldS;
}

namespace REF::ACS
{
// The result a point measured to the reference line keeps in the measurement job: where
// it lies against the line and its heights. The height difference is the survey's,
// measured minus the line.
class DbSurveyResultAccessorC : public GenDbAccessorC
{
public:
    explicit DbSurveyResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;

    // 0 when absent.
    double GetStakedOffset() const;
    void SetStakedOffset(double dOffset);
    // The design (bDesign) or the measured chainage; false, out unchanged, when absent.
    bool GetChainage(bool bDesign, double& dChainage) const;
    // Also keeps the chainage as text and, once both are there, their difference (design
    // minus measured) as a number and as text.
    void SetChainage(double dChainage, bool bDesign);
    // False, out unchanged, when absent.
    bool GetDeltaChainage(double& dDelta) const;
    // The measured orthometric height; false, out unchanged, when absent.
    bool GetOrthoHeight(double& dHeight) const;
    void SetOrthoHeight(double dHeight);
    // False, out unchanged, when absent.
    bool GetDeltaHt(double& dDelta) const;
    // Keeps its size beside it.
    void SetDeltaHt(double dDelta);

protected:
    // False, out unchanged, when absent.
    bool GetDouble(const DBR::DbFieldS& oField, double& dValue) const;
    void SetDouble(const DBR::DbFieldS& oField, double dValue);

private:
    bool UpdateDeltaChainage();
    void SetChainageText(const DBR::DbFieldS& oField, double dChainage);
};
} // namespace REF::ACS

#pragma once
#include "CV_PointsAccessor.h"

namespace CVN
{
// The road's point record with the tunnel's fields; a field is written only by its
// setter, so that a value the tunnel did not compute stays absent from the record.
class PointsAccessorC : public CV::DbPointsAccessorC
{
public:
    // A buffered accessor keeps its values until WriteBufferedValues.
    explicit PointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr, bool bBuffered = false);

    void SetDeltaTunnelSurf(double dValue);
    // 0.0 for a record without it (a point the road application stored).
    double GetDeltaTunnelSurf() const;
    void SetActDistAlogProf(double dValue);
    void SetActHosRotPntCtl(double dValue);
    void SetActVosRotPntCtl(double dValue);
    void SetReflectorRad(double dValue);
    void SetDistAlongProf(double dValue);
    void SetProfileOffset(double dValue);
    void SetJumboHzAngCorr(double dValue);
    void SetJumboVtAngCorr(double dValue);
    void SetScanMode(const wchar_t* pszValue);
    void SetChainLimit(double dValue);
};
} // namespace CVN

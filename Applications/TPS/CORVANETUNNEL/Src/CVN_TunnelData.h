#pragma once
#include "CV_SetoutDataI.h"
#include "GMP/Point3DC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

#include <array>

namespace CVN
{
// The tunnel's set-out items.
enum TunnelValueItemE : int
{
    MVI_ActDistAlongProfile = 327,
    MVI_ActProfileOffset = 328,
    MVI_ActTunnelElement = 329,
    MVI_ActPercentAlongElement = 330,
    MVI_ProjectionChainage = 331,
    MVI_ProjectionHeight = 332,
    MVI_NearestProfilePoint = 333,
    MVI_ActDistFromTop = 335,
    MVI_DesignRotation = 336,
    MVI_ActRotation = 337,
    MVI_ActHosRotPntCtl = 342,
    MVI_ActVosRotPntCtl = 343
};

// The tunnel values of the measured point: where it lies on the profile and how far off
// it, the distance from the top and the offsets in the rotated frame (data kind 55). A
// new object answers every item as undefined, the element as 0.
class TunnelDataC : public CV::SetoutDataI
{
public:
    static constexpr int DATA_KIND_Tunnel = 55;

    TunnelDataC();

    int GetDataKind() const override { return DATA_KIND_Tunnel; }
    bool GetChainage(int nId, KRT::ChainageC& oValue) const override;
    // An undefined chainage is not stored: the item is reset instead.
    bool SetChainage(int nId, const KRT::ChainageC& oValue) override;
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    bool GetPoint(int nId, GMP::Point3DC& oValue) const override;
    bool SetPoint(int nId, const GMP::Point3DC& oValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);

    std::array<KRT::ValueC, 9> m_aoValues;
    KRT::ChainageC m_oProjectionChainage;
    long m_lElement = 0;
    GMP::Point3DC m_oNearestPoint;
};

// Whether a value keeps within a limit: always for an undefined value or an undefined
// limit, else when its size does not exceed the limit.
bool IsWithinTolerance(double dLimit, const KRT::ValueC& oValue);
} // namespace CVN

#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// The defined, design and measured positions (data kind 3). The measured easting,
// northing and height (96 to 98) are the coordinates of the measured point 95.
class SetoutCoordinateDataC : public SetoutDataI
{
public:
    SetoutCoordinateDataC();

    int GetDataKind() const override { return 3; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    bool GetPoint(int nId, GMP::Point3DC& oValue) const override;
    bool SetPoint(int nId, const GMP::Point3DC& oValue) override;
    bool ResetItem(int nId) override;
    // The measured points stay: the model's full reset clears them.
    void ResetAll() override;

private:
    const KRT::ValueC* FindDouble(int nId) const;
    KRT::ValueC* FindDouble(int nId);
    const bool* FindBool(int nId) const;
    bool* FindBool(int nId);
    const GMP::Point3DC* FindPoint(int nId) const;
    GMP::Point3DC* FindPoint(int nId);
    // The coordinate of point 95 that 96, 97 or 98 stand for.
    bool SetMeasuredCoordinate(int nId, double dValue);

    std::array<KRT::ValueC, 12> m_aoValues;
    bool m_bApplyDefHgt = false;
    bool m_bDefSideRight = true;
    GMP::Point3DC m_oActPoint;
    GMP::Point3DC m_oPrvPoint;
};
} // namespace CV

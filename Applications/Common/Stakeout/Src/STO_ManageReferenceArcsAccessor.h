#pragma once
#include "DBR_FieldTable.h"

namespace GMP
{
class Point3DC;
}
namespace SensorData
{
class PositionC;
}

namespace STO::ACS
{
// The record of a reference arc of a job, attached to its feature (feature type 5): how
// the arc was defined and, for an arc through three points, its middle point as it was
// when the arc was stored. The arc's ends are those of the feature's geometry.
class ManageReferenceArcsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    enum MethodArcsE : short
    {
        RAM_Invalid = 0,
        RAM_ThreePoints = 1,
        RAM_Radius = 2
    };

    explicit ManageReferenceArcsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    // Only the method: the middle point's values stay as they are.
    void InitDefaults() override;
    void SetDefaults() { InitDefaults(); }

    short GetMethodArcs() const;
    void SetMethodArcs(short nMethod);
    ODM::DbObjectC& GetSecondPt(ODM::DbObjectC& oPoint) const;
    void SetSecondPt(const ODM::DbObjectC& oPoint);
    // The kinds of the middle point's position: coordinates, datum and height.
    SensorData::PositionC& GetSecondPtInfo(SensorData::PositionC& oInfo) const;
    void SetSecondPtInfo(const SensorData::PositionC& oInfo);
    GMP::Point3DC& GetSecondPtPos(GMP::Point3DC& oPos) const;
    void SetSecondPtPos(const GMP::Point3DC& oPos);
};
} // namespace STO::ACS

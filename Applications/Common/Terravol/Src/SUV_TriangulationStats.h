#pragma once
#include <array>
#include "ODM/DbObjectC.h"

namespace SUV
{
// The statistics of a surface's last triangulation, kept in the surface's record so that
// they outlive the application: every value is written the moment it is set.
class TriangulationStatsC
{
public:
    explicit TriangulationStatsC(const ODM::DbObjectC& oRecordRef);

    void LoadFromJob();

    // Takes the value only when the record could be written.
    void SetNoTriangles(int nCount);
    // These take the value whatever becomes of the write.
    void SetArea2D(double dValue) { SetValue(V_Area2D, dValue); }
    void SetArea3D(double dValue) { SetValue(V_Area3D, dValue); }
    void SetPerimeter2D(double dValue) { SetValue(V_Perimeter2D, dValue); }
    void SetPerimeter3D(double dValue) { SetValue(V_Perimeter3D, dValue); }
    void SetLongestTriangleSide2D(double dValue) { SetValue(V_LongSide2D, dValue); }
    void SetLongestTriangleSide3D(double dValue) { SetValue(V_LongSide3D, dValue); }
    void SetEastMin(double dValue) { SetValue(V_EastMin, dValue); }
    void SetEastMax(double dValue) { SetValue(V_EastMax, dValue); }
    void SetNorthMin(double dValue) { SetValue(V_NorthMin, dValue); }
    void SetNorthMax(double dValue) { SetValue(V_NorthMax, dValue); }
    void SetElevationMin(double dValue) { SetValue(V_ElevationMin, dValue); }
    void SetElevationMax(double dValue) { SetValue(V_ElevationMax, dValue); }
    void SetVolumeToZeroHeight(double dValue) { SetValue(V_VolumeToZero, dValue); }

    int GetNoTriangles() const { return m_nNoTriangles; }
    double GetArea2D() const { return m_adValues[V_Area2D]; }
    double GetArea3D() const { return m_adValues[V_Area3D]; }
    double GetPerimeter2D() const { return m_adValues[V_Perimeter2D]; }
    double GetPerimeter3D() const { return m_adValues[V_Perimeter3D]; }
    double GetLongestTriangleSide2D() const { return m_adValues[V_LongSide2D]; }
    double GetLongestTriangleSide3D() const { return m_adValues[V_LongSide3D]; }
    double GetEastMin() const { return m_adValues[V_EastMin]; }
    double GetEastMax() const { return m_adValues[V_EastMax]; }
    double GetNorthMin() const { return m_adValues[V_NorthMin]; }
    double GetNorthMax() const { return m_adValues[V_NorthMax]; }
    double GetElevationMin() const { return m_adValues[V_ElevationMin]; }
    double GetElevationMax() const { return m_adValues[V_ElevationMax]; }
    double GetVolumeToZeroHeight() const { return m_adValues[V_VolumeToZero]; }

private:
    // The write index of each double.
    enum ValueE
    {
        V_Area2D,
        V_Area3D,
        V_Perimeter2D,
        V_Perimeter3D,
        V_LongSide2D,
        V_LongSide3D,
        V_EastMin,
        V_EastMax,
        V_NorthMin,
        V_NorthMax,
        V_ElevationMin,
        V_ElevationMax,
        V_VolumeToZero,
        V_Count
    };
    void SetValue(ValueE eIndex, double dValue);

    ODM::DbObjectC m_oRecordRef;
    int m_nNoTriangles = 0;
    std::array<double, V_Count> m_adValues{};
};
} // namespace SUV

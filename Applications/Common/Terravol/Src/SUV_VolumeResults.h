#pragma once
#include <array>
#include "ODM/DbObjectC.h"

namespace SUV
{
// The results of one volume computation, each written into the volume's record the
// moment it is set. All zero until set; nothing is written at construction.
class VolumeResultsC
{
public:
    explicit VolumeResultsC(const ODM::DbObjectC& oRecordRef);

    void SetVolumeCut(double dValue) { SetValue(R_VolumeCut, dValue); }
    void SetVolumeFill(double dValue) { SetValue(R_VolumeFill, dValue); }
    void SetVolumeTotal(double dValue) { SetValue(R_VolumeTotal, dValue); }
    void SetArea2DTotal(double dValue) { SetValue(R_Area2DTotal, dValue); }
    void SetArea3DTotal(double dValue) { SetValue(R_Area3DTotal, dValue); }
    void SetPerimeter2D(double dValue) { SetValue(R_Perimeter2D, dValue); }
    void SetPerimeter3D(double dValue) { SetValue(R_Perimeter3D, dValue); }
    void SetAverageThickness(double dValue) { SetValue(R_AverageThickness, dValue); }

    double GetVolumeCut() const { return m_adValues[R_VolumeCut]; }
    double GetVolumeFill() const { return m_adValues[R_VolumeFill]; }
    double GetVolumeTotal() const { return m_adValues[R_VolumeTotal]; }
    double GetArea2DTotal() const { return m_adValues[R_Area2DTotal]; }
    double GetArea3DTotal() const { return m_adValues[R_Area3DTotal]; }
    double GetPerimeter2D() const { return m_adValues[R_Perimeter2D]; }
    double GetPerimeter3D() const { return m_adValues[R_Perimeter3D]; }
    double GetAverageThickness() const { return m_adValues[R_AverageThickness]; }

private:
    // The write index of each value.
    enum ResultE
    {
        R_VolumeCut,
        R_VolumeFill,
        R_VolumeTotal,
        R_Area2DCut,
        R_Area2DFill,
        R_Area2DTotal,
        R_Area3DCut,
        R_Area3DFill,
        R_Area3DTotal,
        R_Perimeter2D,
        R_Perimeter3D,
        R_AverageThickness,
        R_Count
    };
    void SetValue(ResultE eIndex, double dValue);

    ODM::DbObjectC m_oRecordRef;
    std::array<double, R_Count> m_adValues{};
};
} // namespace SUV

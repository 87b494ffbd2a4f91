#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbObjectC.h"

namespace SUV::ACS
{
// Results of one volume computation; written once, never read back by the
// application.
class VolumeAppResultsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit VolumeAppResultsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;
    void SetDTMEngineVersion(const StringC& value); // "_S_V_EngineVer"
    void SetMethod(const StringC& value);           // "_S_V_Method"
    void SetSurfaceName1(const StringC& value);     // "_S_V_Surface1"
    void SetSurfaceName2(const StringC& value);     // "_S_V_Surface2"
    void SetRefPointID(const StringC& value);       // "_S_V_RefPointID"
    void SetReferenceHeight(double value);          // "_S_V_RefHeight"
    void SetVolumeCut(double value);                // "_S_V_VolumeCut"
    void SetVolumeFill(double value);               // "_S_V_VolumeFill"
    void SetVolumeTotal(double value);              // "_S_V_VolumeTotal"
    void SetArea2DCut(double value);                // "_S_V_Area2DCut"
    void SetArea2DFill(double value);               // "_S_V_Area2DFill"
    void SetArea2DTotal(double value);              // "_S_V_Area2DTotal"
    void SetArea3DCut(double value);                // "_S_V_Area3DCut"
    void SetArea3DFill(double value);               // "_S_V_Area3DFill"
    void SetArea3DTotal(double value);              // "_S_V_Area3DTotal"
    void SetPerimeter2D(double value);              // "_S_V_Perimeter2D"
    void SetPerimeter3D(double value);              // "_S_V_Perimeter3D"
    void SetAverageThickness(double value);         // "_S_V_AvgThicknes"
};
} // namespace SUV::ACS

#include "SUV_VolumeAppResultsAccessor.h"
#include "DBR_FieldTable.h"

namespace SUV::ACS
{
namespace
{
enum FieldE
{
    F_EngineVer,
    F_Method,
    F_Surface1,
    F_Surface2,
    F_RefPointID,
    F_RefHeight,
    F_VolumeCut,
    F_VolumeFill,
    F_VolumeTotal,
    F_Area2DCut,
    F_Area2DFill,
    F_Area2DTotal,
    F_Area3DCut,
    F_Area3DFill,
    F_Area3DTotal,
    F_Perimeter2D,
    F_Perimeter3D,
    F_AvgThicknes,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_S_V_EngineVer"),       DBR::WTextField("_S_V_Method"),
    DBR::WTextField("_S_V_Surface1"),        DBR::WTextField("_S_V_Surface2"),
    DBR::WTextField("_S_V_RefPointID"),      DBR::DoubleField("_S_V_RefHeight", 0),
    DBR::DoubleField("_S_V_VolumeCut", 0),   DBR::DoubleField("_S_V_VolumeFill", 0),
    DBR::DoubleField("_S_V_VolumeTotal", 0), DBR::DoubleField("_S_V_Area2DCut", 0),
    DBR::DoubleField("_S_V_Area2DFill", 0),  DBR::DoubleField("_S_V_Area2DTotal", 0),
    DBR::DoubleField("_S_V_Area3DCut", 0),   DBR::DoubleField("_S_V_Area3DFill", 0),
    DBR::DoubleField("_S_V_Area3DTotal", 0), DBR::DoubleField("_S_V_Perimeter2D", 0),
    DBR::DoubleField("_S_V_Perimeter3D", 0), DBR::DoubleField("_S_V_AvgThicknes", 0),
};
} // namespace

VolumeAppResultsAccessorC::VolumeAppResultsAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* VolumeAppResultsAccessorC::GetTableName() const { return "VolumeAppResultsAccessorC"; }

void VolumeAppResultsAccessorC::InitDefaults()
{
    static const DBR::DbDefaultS<VolumeAppResultsAccessorC> s_aoDefaults[] = {
        {&VolumeAppResultsAccessorC::SetDTMEngineVersion, &s_aFields[F_EngineVer]},
        {&VolumeAppResultsAccessorC::SetMethod, &s_aFields[F_Method]},
        {&VolumeAppResultsAccessorC::SetSurfaceName1, &s_aFields[F_Surface1]},
        {&VolumeAppResultsAccessorC::SetSurfaceName2, &s_aFields[F_Surface2]},
        {&VolumeAppResultsAccessorC::SetRefPointID, &s_aFields[F_RefPointID]},
        {&VolumeAppResultsAccessorC::SetReferenceHeight, &s_aFields[F_RefHeight]},
        {&VolumeAppResultsAccessorC::SetVolumeCut, &s_aFields[F_VolumeCut]},
        {&VolumeAppResultsAccessorC::SetVolumeFill, &s_aFields[F_VolumeFill]},
        {&VolumeAppResultsAccessorC::SetVolumeTotal, &s_aFields[F_VolumeTotal]},
        {&VolumeAppResultsAccessorC::SetArea2DCut, &s_aFields[F_Area2DCut]},
        {&VolumeAppResultsAccessorC::SetArea2DFill, &s_aFields[F_Area2DFill]},
        {&VolumeAppResultsAccessorC::SetArea2DTotal, &s_aFields[F_Area2DTotal]},
        {&VolumeAppResultsAccessorC::SetArea3DCut, &s_aFields[F_Area3DCut]},
        {&VolumeAppResultsAccessorC::SetArea3DFill, &s_aFields[F_Area3DFill]},
        {&VolumeAppResultsAccessorC::SetArea3DTotal, &s_aFields[F_Area3DTotal]},
        {&VolumeAppResultsAccessorC::SetPerimeter2D, &s_aFields[F_Perimeter2D]},
        {&VolumeAppResultsAccessorC::SetPerimeter3D, &s_aFields[F_Perimeter3D]},
        {&VolumeAppResultsAccessorC::SetAverageThickness, &s_aFields[F_AvgThicknes]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetDTMEngineVersion, const StringC&, MakeString, s_aFields[F_EngineVer])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetMethod, const StringC&, MakeString, s_aFields[F_Method])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetSurfaceName1, const StringC&, MakeString, s_aFields[F_Surface1])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetSurfaceName2, const StringC&, MakeString, s_aFields[F_Surface2])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetRefPointID, const StringC&, MakeString, s_aFields[F_RefPointID])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetReferenceHeight, double, MakeDouble, s_aFields[F_RefHeight])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetVolumeCut, double, MakeDouble, s_aFields[F_VolumeCut])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetVolumeFill, double, MakeDouble, s_aFields[F_VolumeFill])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetVolumeTotal, double, MakeDouble, s_aFields[F_VolumeTotal])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetArea2DCut, double, MakeDouble, s_aFields[F_Area2DCut])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetArea2DFill, double, MakeDouble, s_aFields[F_Area2DFill])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetArea2DTotal, double, MakeDouble, s_aFields[F_Area2DTotal])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetArea3DCut, double, MakeDouble, s_aFields[F_Area3DCut])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetArea3DFill, double, MakeDouble, s_aFields[F_Area3DFill])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetArea3DTotal, double, MakeDouble, s_aFields[F_Area3DTotal])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetPerimeter2D, double, MakeDouble, s_aFields[F_Perimeter2D])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetPerimeter3D, double, MakeDouble, s_aFields[F_Perimeter3D])
DBR_LABELLED_SETTER(VolumeAppResultsAccessorC, SetAverageThickness, double, MakeDouble, s_aFields[F_AvgThicknes])
} // namespace SUV::ACS

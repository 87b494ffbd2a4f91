/*
 * Turns a parsed CAD command into one entity of the data job's drawing: the kind word picks the
 * entity type and the flat list of numbers becomes vertices.
 */
#include "HostCadDrawing.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadDrawingC.h"
#include "HostCommandC.h"

namespace HostCad
{
bool Run(const HostCommandC& oCommand, std::string& strError)
{
    const ODM::DbDatabaseC* poJob =
        ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    if (poJob == nullptr)
    {
        strError = "CAD draws into the data job, and there is none (--data-job)";
        return false;
    }
    ABL::CadEntityS oEntity;
    oEntity.lKind = oCommand.GetText() == "POINT"  ? ABL::CadEntityS::CE_Point
                    : oCommand.GetText() == "LINE" ? ABL::CadEntityS::CE_Line
                                                   : ABL::CadEntityS::CE_Polyline;
    oEntity.strName = StringC::FromUtf8(oCommand.GetName());
    const std::vector<double>& vd = oCommand.GetNumbers();
    // Comparing n + 2 keeps all three reads inside the list and, unlike size() - 2, cannot wrap on
    // an empty one. Six numbers give two vertices.
    for (size_t n = 0; n + 2 < vd.size(); n += 3)
    {
        oEntity.vecVertices.emplace_back(vd[n], vd[n + 1], vd[n + 2]);
    }
    // The command's parsing gave the kind its number of vertices.
    ABL::CadDrawingC::Instance().AddEntity(*poJob, std::move(oEntity));
    return true;
}
} // namespace HostCad

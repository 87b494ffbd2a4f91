/*
 * Keeps the CAD entities of each job in one process-wide store, keyed by the job's path, so two
 * database objects with the same path share a drawing.
 */
#include "ABLMap/CadDrawingC.h"

#include "ODM/DbDatabaseC.h"

namespace ABL
{
namespace
{
bool IsWellFormed(const CadEntityS& oEntity)
{
    switch (oEntity.lKind)
    {
    case CadEntityS::CE_Point:
        return oEntity.vecVertices.size() == 1;
    case CadEntityS::CE_Line:
        return oEntity.vecVertices.size() == 2;
    case CadEntityS::CE_Polyline:
        return oEntity.vecVertices.size() >= 2;
    default:
        return false;
    }
}
} // namespace

CadDrawingC& CadDrawingC::Instance()
{
    static CadDrawingC s_oDrawings;
    return s_oDrawings;
}

// Ids rise from 1 within a job, and 0 reports an entity whose vertex count does not fit its kind.
unsigned long CadDrawingC::AddEntity(const ODM::DbDatabaseC& oJob, CadEntityS oEntity)
{
    // Checked before operator[] so that a refused entity leaves no empty drawing behind.
    if (!IsWellFormed(oEntity))
        return 0;
    std::vector<CadEntityS>& vecEntities = m_mapDrawings[oJob.GetJobPath()];
    oEntity.ulId = vecEntities.empty() ? 1 : vecEntities.back().ulId + 1;
    vecEntities.push_back(std::move(oEntity));
    return vecEntities.back().ulId;
}

// The reference, like the pointer from FindEntity, must not be held across a later AddEntity or
// Clear for the same job.
const std::vector<CadEntityS>& CadDrawingC::GetEntities(const ODM::DbDatabaseC& oJob) const
{
    static const std::vector<CadEntityS> s_vecNone;
    const auto itDrawing = m_mapDrawings.find(oJob.GetJobPath());
    return itDrawing == m_mapDrawings.end() ? s_vecNone : itDrawing->second;
}

const CadEntityS* CadDrawingC::FindEntity(const ODM::DbDatabaseC& oJob, unsigned long ulId) const
{
    for (const CadEntityS& oEntity : GetEntities(oJob))
    {
        if (oEntity.ulId == ulId)
            return &oEntity;
    }
    return nullptr;
}

void CadDrawingC::Clear(const ODM::DbDatabaseC& oJob) { m_mapDrawings.erase(oJob.GetJobPath()); }
} // namespace ABL

#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"

#include <map>
#include <string>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// One thing of a job's CAD drawing: a point, a line of two vertices or a polyline, its
// vertices in the job's grid (a height undefined where the drawing has none).
struct CadEntityS
{
    enum KindE
    {
        CE_Point = 1,
        CE_Line = 2,
        CE_Polyline = 3
    };
    unsigned long ulId = 0;
    long lKind = CE_Point;
    StringC strName;
    std::vector<GMP::Point3DC> vecVertices;
};

// The CAD drawings of the jobs of the process, by job file: what an imported CAD file put
// beside a job's points and lines. The map's CAD layer shows a job's drawing.
class CadDrawingC
{
public:
    static CadDrawingC& Instance();

    // The entity gets the next id of the job's drawing, which it answers; 0 for an entity
    // without vertices, a point with more than one or a line with other than two.
    unsigned long AddEntity(const ODM::DbDatabaseC& oJob, CadEntityS oEntity);
    // Empty for a job without a drawing.
    const std::vector<CadEntityS>& GetEntities(const ODM::DbDatabaseC& oJob) const;
    // Null for an id the job's drawing does not hold.
    const CadEntityS* FindEntity(const ODM::DbDatabaseC& oJob, unsigned long ulId) const;
    void Clear(const ODM::DbDatabaseC& oJob);

private:
    CadDrawingC() = default;

    std::map<std::string, std::vector<CadEntityS>> m_mapDrawings;
};
} // namespace ABL

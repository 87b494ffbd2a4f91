#include "ODM/DbNewestLine.h"

#include "DbOperationC.h"
#include "DbShapeCodec.h"
#include "DbStatementC.h"
#include "ODM/DbDatabaseC.h"

namespace ODM
{
DbObjectC FindNewestLine(const DbDatabaseC& oJob, unsigned long ulTypeMask)
{
    DbOperationC::BeginRead(oJob, "FindLines");
    // A feature's type and time as a loaded feature answers them: from its first attribute
    // record, else the type its vertices make (none below two, an area, a line with heights
    // when every vertex has one, a plan line).
    DbStatementC oQuery(oJob, R"(
WITH attributes AS (
    SELECT owner_id, MIN(id) AS record_id FROM records WHERE owner_kind = 2 AND table_name = ?1 GROUP BY owner_id),
shapes AS (
    SELECT f.id AS id,
        COALESCE(NULLIF(CAST((SELECT value FROM fields WHERE record_id = a.record_id AND key = '_ShapeType')
                             AS INTEGER), 0),
                 CASE WHEN (SELECT COUNT(*) FROM vertices v WHERE v.feature_id = f.id) < 2 THEN 0
                      WHEN f.geometry_kind = ?2 THEN ?3
                      WHEN EXISTS(SELECT 1 FROM vertices v WHERE v.feature_id = f.id AND v.height IS NULL) THEN ?4
                      ELSE ?5 END) AS type,
        COALESCE(CAST((SELECT value FROM fields WHERE record_id = a.record_id AND key = '_Modified') AS REAL), 0.0)
            AS modified
    FROM features f LEFT JOIN attributes a ON a.owner_id = f.id)
SELECT id FROM shapes WHERE type > 0 AND type < 32 AND ((?6 >> type) & 1) != 0
ORDER BY modified DESC, id DESC LIMIT 1)");
    oQuery.BindText(1, Detail::FEATURE_ATTRIBUTES).BindInt(2, DbFeatureC::GK_Area);
    oQuery.BindInt(3, GMP::GeometryBaseC::GT_Area2D).BindInt(4, GMP::GeometryBaseC::GT_Polyline2D);
    oQuery.BindInt(5, GMP::GeometryBaseC::GT_Polyline3D).BindInt(6, static_cast<long long>(ulTypeMask));
    return oQuery.Step() ? DbObjectC(const_cast<DbDatabaseC*>(&oJob), OK_Feature, static_cast<unsigned long>(oQuery.Int(0)))
                         : DbObjectC();
}
} // namespace ODM

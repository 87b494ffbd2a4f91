#include "ODM/DbNewestLine.h"

#include "DbOperationC.h"
#include "DbShapeCodec.h"
#include "DbStatementC.h"
#include "ODM/DbDatabaseC.h"

namespace ODM
{
namespace
{
// The type a feature's vertices make, as a loaded feature without attributes answers it:
// none below two vertices, an area, a line with heights when every vertex has one, a plan line.
#define FIELD_VERTEX_TYPE                                                                                  \
    "CASE WHEN NOT EXISTS(SELECT 1 FROM vertices v WHERE v.feature_id = f.id LIMIT 1 OFFSET 1) THEN 0 "     \
    "WHEN f.geometry_kind = ?2 THEN ?3 "                                                                   \
    "WHEN EXISTS(SELECT 1 FROM vertices v WHERE v.feature_id = f.id AND v.height IS NULL) THEN ?4 ELSE ?5 END"

// Features with an attribute record: the type and time it keeps (its first record).
const char* const SQL_ATTRIBUTED = "WITH attributes AS (SELECT owner_id, MIN(id) AS record_id FROM records "
                                   "WHERE owner_kind = 2 AND table_name = ?1 GROUP BY owner_id) "
                                   "SELECT id, modified FROM (SELECT f.id AS id, "
                                   "COALESCE(NULLIF(CAST((SELECT value FROM fields WHERE record_id = a.record_id "
                                   "AND key = '_ShapeType') AS INTEGER), 0), " FIELD_VERTEX_TYPE ") AS type, "
                                   "COALESCE(CAST((SELECT value FROM fields WHERE record_id = a.record_id "
                                   "AND key = '_Modified') AS REAL), 0.0) AS modified "
                                   "FROM attributes a JOIN features f ON f.id = a.owner_id) "
                                   "WHERE type > 0 AND type < 32 AND ((?6 >> type) & 1) != 0 "
                                   "ORDER BY modified DESC, id DESC LIMIT 1";
// Features without one have no time: the newest is the last stored, found walking back from it.
const char* const SQL_PLAIN = "SELECT id FROM (SELECT f.id AS id, " FIELD_VERTEX_TYPE " AS type FROM features f "
                              "WHERE NOT EXISTS(SELECT 1 FROM records r WHERE r.owner_kind = 2 AND r.owner_id = f.id "
                              "AND r.table_name = ?1) ORDER BY f.id DESC) "
                              "WHERE type > 0 AND type < 32 AND ((?6 >> type) & 1) != 0 LIMIT 1";
// The type a feature's attribute record keeps, else the one its vertices make.
#define FIELD_LINE_TYPE                                                                                    \
    "COALESCE(NULLIF(CAST((SELECT value FROM fields WHERE record_id = "                                    \
    "(SELECT MIN(id) FROM records WHERE owner_kind = 2 AND owner_id = f.id "                               \
    "AND table_name = ?1) AND key = '_ShapeType') AS INTEGER), 0), " FIELD_VERTEX_TYPE ")"
// The first by id of the features of that name whose type is in the mask.
const char* const SQL_BY_NAME = "SELECT id FROM (SELECT f.id AS id, " FIELD_LINE_TYPE " AS type FROM features f "
                                "WHERE f.name = ?7) "
                                "WHERE type > 0 AND type < 32 AND ((?6 >> type) & 1) != 0 ORDER BY id LIMIT 1";
// The names are listed by walking the features and their attribute records side by side,
// both in the order of the features' ids: a look-up a feature would search the records
// once for each.
const char* const SQL_FEATURES = "SELECT id, name, type FROM features ORDER BY id";
// The shape type of each feature's attribute records, first record first; 0 where a record
// keeps none.
const char* const SQL_SHAPE_TYPES = "SELECT r.owner_id, COALESCE(CAST(s.value AS INTEGER), 0) FROM records r "
                                    "LEFT JOIN fields s ON s.record_id = r.id AND s.key = '_ShapeType' "
                                    "WHERE r.owner_kind = 2 AND r.table_name = ?1 ORDER BY r.owner_id, r.id";
// The type a feature's vertices make.
const char* const SQL_VERTEX_TYPE = "SELECT " FIELD_VERTEX_TYPE " FROM features f WHERE f.id = ?7";
#undef FIELD_LINE_TYPE
#undef FIELD_VERTEX_TYPE

DbStatementC& Bind(DbStatementC& oQuery, unsigned long ulTypeMask)
{
    oQuery.BindText(1, Detail::FEATURE_ATTRIBUTES).BindInt(2, DbFeatureC::GK_Area);
    oQuery.BindInt(3, GMP::GeometryBaseC::GT_Area2D).BindInt(4, GMP::GeometryBaseC::GT_Polyline2D);
    oQuery.BindInt(5, GMP::GeometryBaseC::GT_Polyline3D).BindInt(6, static_cast<long long>(ulTypeMask));
    return oQuery;
}
} // namespace

DbObjectC FindNewestLine(const DbDatabaseC& oJob, unsigned long ulTypeMask)
{
    DbOperationC::BeginRead(oJob, "FindLines");
    // The newest of each kind of feature, so that neither query sorts more than it must;
    // the one later by time, then by id, is the newest of all (a feature without a time
    // counts as of time 0).
    long long llId = 0;
    double dModified = 0.0;
    DbStatementC oAttributed(oJob, SQL_ATTRIBUTED);
    if (Bind(oAttributed, ulTypeMask).Step())
    {
        llId = oAttributed.Int(0);
        dModified = oAttributed.Real(1);
    }
    DbStatementC oPlain(oJob, SQL_PLAIN);
    if (Bind(oPlain, ulTypeMask).Step())
    {
        const long long llPlain = oPlain.Int(0);
        if (llId == 0 || dModified < 0.0 || (dModified == 0.0 && llPlain > llId))
        {
            llId = llPlain;
        }
    }
    return llId != 0 ? DbObjectC(const_cast<DbDatabaseC*>(&oJob), OK_Feature, static_cast<unsigned long>(llId))
                     : DbObjectC();
}

DbObjectC FindLineByName(const DbDatabaseC& oJob, const StringC& strName, unsigned long ulTypeMask)
{
    DbOperationC::BeginRead(oJob, "FindLines");
    DbStatementC oQuery(oJob, SQL_BY_NAME);
    Bind(oQuery, ulTypeMask).BindText(7, strName.ToUtf8());
    return oQuery.Step() ? DbObjectC(const_cast<DbDatabaseC*>(&oJob), OK_Feature, static_cast<unsigned long>(oQuery.Int(0)))
                         : DbObjectC();
}

std::vector<DbLineNameS> ListLineNames(const DbDatabaseC& oJob, unsigned long ulTypeMask)
{
    DbOperationC::BeginRead(oJob, "FindLines");
    DbStatementC oFeatures(oJob, SQL_FEATURES);
    DbStatementC oShapes(oJob, SQL_SHAPE_TYPES);
    oShapes.BindText(1, Detail::FEATURE_ATTRIBUTES);
    bool bShape = oShapes.Step();
    std::vector<DbLineNameS> vecLines;
    while (oFeatures.Step())
    {
        const long long llId = oFeatures.Int(0);
        long long llType = 0;
        // The feature's first attribute record keeps its type; the records of features
        // no longer there are passed over.
        while (bShape && oShapes.Int(0) < llId)
            bShape = oShapes.Step();
        if (bShape && oShapes.Int(0) == llId)
            llType = oShapes.Int(1);
        while (bShape && oShapes.Int(0) == llId)
            bShape = oShapes.Step();
        if (llType == 0)
        {
            DbStatementC oVertices(oJob, SQL_VERTEX_TYPE);
            llType = Bind(oVertices, ulTypeMask).BindInt(7, llId).Step() ? oVertices.Int(0) : 0;
        }
        if (llType > 0 && llType < 32 && ((ulTypeMask >> llType) & 1UL) != 0)
            vecLines.push_back({DbObjectC(const_cast<DbDatabaseC*>(&oJob), OK_Feature, static_cast<unsigned long>(llId)),
                                StringC::FromUtf8(oFeatures.Text(1)), static_cast<long>(oFeatures.Int(2))});
    }
    return vecLines;
}
} // namespace ODM

#pragma once
#include <vector>
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbUndefined.h"

namespace ODM
{
struct DbVertexS
{
    double m_dEast = 0.0;
    double m_dNorth = 0.0;
    double m_dHeight = DB_UNDEFINED_DOUBLE;
};

// A named line or area of a job with its geometry and its one generic record. A new
// feature keeps its record in memory until the database inserts it; a loaded feature's
// record is the stored one.
class DbFeatureC
{
public:
    enum { MAX_FEATURE_ID_SIZE = 32 };
    enum GeometryKindE : short { GK_None = 0, GK_Line = 4, GK_Arc = 5, GK_Area = 6, GK_Polyline = 7 };

    DbFeatureC();

    const StringC& GetName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName; }
    // The type attribute (4 reference line, 5 reference arc, ... as the applications use it).
    long GetType() const { return m_lType; }
    void SetType(long lType) { m_lType = lType; }
    short GetGeometryKind() const { return m_nGeometryKind; }
    const std::vector<DbVertexS>& GetGeometry() const { return m_vecVertices; }
    void SetGeometry(short nKind, const std::vector<DbVertexS>& vecVertices);
    double GetDate() const { return m_dDate; }
    void SetDate(double dDate) { m_dDate = dDate; }
    DbGenericResultC* GetRecord() { return &m_oRecord; }
    const DbGenericResultC* GetRecord() const { return &m_oRecord; }

private:
    friend class DbDatabaseC;

    StringC m_strName;
    long m_lType = 0;
    short m_nGeometryKind = GK_None;
    std::vector<DbVertexS> m_vecVertices;
    double m_dDate = 0.0;
    DbGenericResultC m_oRecord;
};
} // namespace ODM

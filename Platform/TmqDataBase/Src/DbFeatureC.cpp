#include "ODM/DbFeatureC.h"

namespace ODM
{
DbFeatureC::DbFeatureC() : m_oRecord(DbGenericResultC::Create(nullptr, "Feature")) {}

void DbFeatureC::SetGeometry(short nKind, const std::vector<DbVertexS>& vecVertices)
{
    m_nGeometryKind = nKind;
    m_vecVertices = vecVertices;
}
} // namespace ODM

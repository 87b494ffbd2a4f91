/*
 * Holds a feature as a transient record of fields plus a geometry, which exists in one of two
 * forms. Either a shape was set, and its type and encoded texts are kept beside the vertices drawn
 * from it, or only a kind and vertices are known and the shape is derived from them on request. A
 * shape type of 0 marks the second form, and the getters choose by it. Code and flags live in the
 * record's fields.
 */
#include "ODM/DbFeatureC.h"

#include "DbShapeCodec.h"

namespace ODM
{
// Created without a database, so the fields stay in memory.
DbFeatureC::DbFeatureC() : m_oRecord(DbGenericResultC::Create(nullptr, "Feature")) {}

// Plain vertices replace any shape set before: its type and texts are cleared, or GetShape would
// go on returning the old shape.
void DbFeatureC::SetGeometry(short nKind, const std::vector<DbVertexS>& vecVertices)
{
    m_nGeometryKind = nKind;
    m_vecVertices = vecVertices;
    m_nShapeType = 0;
    m_strShapePlan.clear();
    m_strShapeProfile.clear();
    m_strShapeReference.clear();
}

void DbFeatureC::SetShape(const GMP::GeometryBaseC& oShape)
{
    // Encoding and drawing both finish before a member changes, so a throw from either leaves the
    // feature as it was.
    const Detail::ShapeTextS oText = Detail::EncodeShape(oShape);
    // A set of points is no line to draw.
    const short nKind = oText.nType == GMP::GeometryBaseC::GT_Area2D     ? GK_Area
                        : oText.nType == GMP::GeometryBaseC::GT_Multipoint ? GK_None
                                                                          : GK_Polyline;
    SetGeometry(nKind, Detail::DrawShape(oShape));
    // Has to come after SetGeometry, which resets the type to 0 and empties the three texts.
    m_nShapeType = oText.nType;
    m_strShapePlan = oText.strPlan;
    m_strShapeProfile = oText.strProfile;
    m_strShapeReference = oText.strReference;
}

GMP::RefCountPtrC<GMP::GeometryBaseC> DbFeatureC::GetShape() const
{
    if (m_nShapeType == 0)
    {
        return Detail::ShapeFromVertices(m_nGeometryKind, m_vecVertices);
    }
    return Detail::DecodeShape({m_nShapeType, m_strShapePlan, m_strShapeProfile, m_strShapeReference});
}

// Gives the stored type, or else builds the shape from the vertices just to ask for its type; 0
// when they yield no shape.
int DbFeatureC::GetShapeType() const
{
    if (m_nShapeType != 0)
    {
        return m_nShapeType;
    }
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = Detail::ShapeFromVertices(m_nGeometryKind, m_vecVertices);
    return spShape ? spShape->GetGeometryType() : 0;
}

bool DbFeatureC::IsShapeTypeIn(unsigned long ulTypeMask) const
{
    const int nType = GetShapeType();
    // Bit n of the mask stands for type n: type 3 is tested with 1 << 3 = 8. Type 0, no shape,
    // matches no mask, and the upper bound keeps the shift within 32 bits.
    return nType > 0 && nType < 32 && (ulTypeMask & (1UL << nType)) != 0;
}

StringC DbFeatureC::GetCode() const
{
    DbVariantC oValue;
    return m_oRecord.GetField(FLD_CODE, oValue) ? StringC(oValue.GetWText()) : StringC();
}

// A missing field reads as 0, so callers cannot tell it from a stored 0.
long DbFeatureC::ReadNumber(const char* pszKey) const
{
    DbVariantC oValue;
    return m_oRecord.GetField(pszKey, oValue) ? oValue.GetLong() : 0;
}

void DbFeatureC::WriteNumber(const char* pszKey, long lValue)
{
    m_oRecord.SetField(pszKey, DbVariantC(VT_Long, lValue, 0));
}

void DbFeatureC::SetFlags(unsigned long ulFlags0, unsigned long ulFlags1)
{
    // Fields hold signed numbers, so a reader has to cast the value back to unsigned long to get
    // the flags.
    WriteNumber(FLD_FLAGS_0, static_cast<long>(ulFlags0));
    WriteNumber(FLD_FLAGS_1, static_cast<long>(ulFlags1));
}
} // namespace ODM

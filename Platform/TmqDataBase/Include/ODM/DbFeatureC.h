#pragma once
#include <string>
#include <vector>
#include "Common/StringC.h"
#include "GMP/GeometryBaseC.h"
#include "GMP/RefCountPtrC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbUndefined.h"
#include "ODM/DbVariantC.h"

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
    // The exact geometry of a line or area: a GMP::Polyline2DC, a GMP::Polyline3DC with its
    // profile or a GMP::Area2DC, kept element by element with the elements' defining values,
    // the vertices' job-point ids and the spatial reference's name; or a GMP::MultipointC,
    // point by point with its use flag and attribute. The vertex list becomes the drawing
    // form of a line or area. Throws DbErrorC for a geometry that cannot be stored whole.
    void SetShape(const GMP::GeometryBaseC& oShape);
    // A new copy of the geometry: the stored elements, or for a feature of vertices only the
    // straights between them (with a profile when every vertex has a height); null without
    // geometry. Throws DbErrorC when the stored elements cannot be read.
    GMP::RefCountPtrC<GMP::GeometryBaseC> GetShape() const;
    bool HasExactShape() const { return m_nShapeType != 0; }
    // The platform geometry type the feature reads as (0: none).
    int GetShapeType() const;
    // Whether that type t (1 to 31) has its bit 1 << t in the mask.
    bool IsShapeTypeIn(unsigned long ulTypeMask) const;
    // The line-type attribute (the geometry toolkit gives its lines 1).
    long GetLineType() const { return m_lLineType; }
    void SetLineType(long lLineType) { m_lLineType = lLineType; }
    // Creation and modification times (seconds since 1970, the framework's clock).
    double GetCreationTime() const { return m_dCreated; }
    void SetCreationTime(double dTime) { m_dCreated = dTime; }
    double GetModificationTime() const { return m_dModified; }
    void SetModificationTime(double dTime) { m_dModified = dTime; }
    // The feature state (1 a stored feature).
    long GetState() const { return m_lState; }
    void SetState(long lState) { m_lState = lState; }
    // The platform's type, class and state codes and two flag words of a feature; the
    // class code and the flags are kept in its record (0 when not given).
    void SetTypeCode(long lType) { m_lType = lType; }
    long GetClassCode() const { return ReadNumber(FLD_CLASS_CODE); }
    void SetClassCode(long lCode) { WriteNumber(FLD_CLASS_CODE, lCode); }
    long GetStateCode() const { return m_lState; }
    void SetStateCode(long lCode) { m_lState = lCode; }
    unsigned long GetFlags(int nWord) const
    {
        return static_cast<unsigned long>(ReadNumber(nWord == 0 ? FLD_FLAGS_0 : FLD_FLAGS_1));
    }
    void SetFlags(unsigned long ulFlags0, unsigned long ulFlags1);
    // The code the surveyor gave the feature (a line code), kept in its record; empty
    // when it has none.
    StringC GetCode() const;
    void SetCode(const StringC& strCode) { m_oRecord.SetField(FLD_CODE, DbVariantC(VT_WText, strCode.GetWStr(), -1)); }
    // Optional values of the platform, stored in the record when given.
    void SetAttributeInfo(const DbVariantC& oInfo) { m_oRecord.SetField(FLD_ATTRIBUTE_INFO, oInfo); }
    void SetSensorInfo(const DbVariantC& oInfo) { m_oRecord.SetField(FLD_SENSOR_INFO, oInfo); }
    DbGenericResultC* GetRecord() { return &m_oRecord; }
    const DbGenericResultC* GetRecord() const { return &m_oRecord; }

private:
    friend class DbDatabaseC;
    static constexpr const char* FLD_CLASS_CODE = "_ClassCode";
    static constexpr const char* FLD_FLAGS_0 = "_Flags0";
    static constexpr const char* FLD_FLAGS_1 = "_Flags1";
    static constexpr const char* FLD_CODE = "_Code";
    static constexpr const char* FLD_ATTRIBUTE_INFO = "_AttributeInfo";
    static constexpr const char* FLD_SENSOR_INFO = "_SensorInfo";
    long ReadNumber(const char* pszKey) const;
    void WriteNumber(const char* pszKey, long lValue);

    StringC m_strName;
    long m_lType = 0;
    short m_nGeometryKind = GK_None;
    std::vector<DbVertexS> m_vecVertices;
    double m_dDate = 0.0;
    int m_nShapeType = 0;
    std::string m_strShapePlan;
    std::string m_strShapeProfile;
    std::string m_strShapeReference;
    long m_lLineType = 0;
    double m_dCreated = 0.0;
    double m_dModified = 0.0;
    long m_lState = 0;
    DbGenericResultC m_oRecord;
};
} // namespace ODM

/*
 * Maps the typed getters and setters of a stored inverse onto the keyed fields of a generic
 * record. One constant per field holds its key and type, and reads and writes go through the field
 * table with that constant. The presence tests ask the record itself for the key, so a caller can
 * tell a missing value from a stored zero before using a getter.
 */
#include "CVE_COG_PointResultAccessor.h"

#include "DBR_FieldTable.h"

namespace CVE_COG
{
namespace
{
// The key strings are how values are found in records already stored: a renamed key no longer
// finds them.
constexpr DBR::DbFieldS FIELD_Point1 = DBR::PointRefField("_Point1");
constexpr DBR::DbFieldS FIELD_Bearing = DBR::DoubleField("_Bearing", 9);
constexpr DBR::DbFieldS FIELD_Quadrant = DBR::WTextField("_Quadrant");
constexpr DBR::DbFieldS FIELD_HorizDist = DBR::DoubleField("_HorizDist", 1);
constexpr DBR::DbFieldS FIELD_SlopeDist = DBR::DoubleField("_SlopeDist", 1);
constexpr DBR::DbFieldS FIELD_Grade = DBR::DoubleField("_Grade", 9);
constexpr DBR::DbFieldS FIELD_DiffHeight = DBR::DoubleField("_DiffHeight", 1);
constexpr DBR::DbFieldS FIELD_DiffEasting = DBR::DoubleField("_DiffEasting", 1);
constexpr DBR::DbFieldS FIELD_DiffNorthing = DBR::DoubleField("_DiffNorthing", 1);
constexpr DBR::DbFieldS FIELD_CreationTime = DBR::DoubleField("_CreationTime", 4);

// The value is made and written with the same field constant, so its type and its key cannot come
// from different fields.
void WriteDouble(DbCogoInversePointResultAccessorC& oAccessor, const DBR::DbFieldS& oField, double dValue)
{
    DBR::DbFieldTableC::Write(oAccessor, oField, DBR::DbFieldTableC::MakeDouble(oField, dValue));
}
} // namespace

DbCogoInversePointResultAccessorC::DbCogoInversePointResultAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

// The quadrant gets no default: a record without direction has none.
void DbCogoInversePointResultAccessorC::InitDefaults()
{
    // A default-constructed object stands for no From point.
    SetPoint1(ODM::DbObjectC());
    SetBearing(0.0);
    SetHorizDist(0.0);
    SetSlopeDist(0.0);
    SetGrade(0.0);
    SetDiffHeight(0.0);
    SetDiffEasting(0.0);
    SetDiffNorthing(0.0);
    SetCreationTime(0.0);
}

ODM::DbObjectC DbCogoInversePointResultAccessorC::GetPoint1() const
{
    // The result of the read is not looked at: if it fills in nothing, the caller gets the
    // default-constructed object.
    ODM::DbObjectC oPoint;
    DBR::DbFieldTableC::ReadPointRef(*this, FIELD_Point1, oPoint);
    return oPoint;
}

void DbCogoInversePointResultAccessorC::SetPoint1(const ODM::DbObjectC& oPoint)
{
    Trace("DbCogoInversePointResultAccessorC::SetPoint1()\n");
    DBR::DbFieldTableC::Write(*this, FIELD_Point1, DBR::DbFieldTableC::MakePointRef(FIELD_Point1, oPoint));
}

void DbCogoInversePointResultAccessorC::SetQuadrant(const StringC& strQuadrant)
{
    Trace("DbCogoInversePointResultAccessorC::SetQuadrant()\n");
    DBR::DbFieldTableC::Write(*this, FIELD_Quadrant, DBR::DbFieldTableC::MakeString(FIELD_Quadrant, strQuadrant));
}

// Defines the getter and the setter of one double field; Bearing, for example, gives GetBearing
// and SetBearing, the latter traced under its own name. The uses below take no semicolon, since
// each expands to two whole function definitions. A further double field needs a constant above,
// two declarations in the class and one line here.
#define COG_DOUBLE_PAIR(Name, Field)                                                                  \
    double DbCogoInversePointResultAccessorC::Get##Name() const                                       \
    {                                                                                                 \
        return DBR::DbFieldTableC::ReadDouble(*this, Field);                                          \
    }                                                                                                 \
    void DbCogoInversePointResultAccessorC::Set##Name(double dValue)                                  \
    {                                                                                                 \
        Trace("DbCogoInversePointResultAccessorC::Set" #Name "()\n");                                 \
        WriteDouble(*this, Field, dValue);                                                            \
    }
COG_DOUBLE_PAIR(Bearing, FIELD_Bearing)
COG_DOUBLE_PAIR(HorizDist, FIELD_HorizDist)
COG_DOUBLE_PAIR(SlopeDist, FIELD_SlopeDist)
COG_DOUBLE_PAIR(Grade, FIELD_Grade)
COG_DOUBLE_PAIR(DiffHeight, FIELD_DiffHeight)
COG_DOUBLE_PAIR(DiffEasting, FIELD_DiffEasting)
COG_DOUBLE_PAIR(DiffNorthing, FIELD_DiffNorthing)
COG_DOUBLE_PAIR(CreationTime, FIELD_CreationTime)
#undef COG_DOUBLE_PAIR

bool DbCogoInversePointResultAccessorC::Has(const char* pszKey) const
{
    // The fetched value is dropped; what counts is whether the key was found, so a stored 0.0 is
    // present.
    ODM::DbVariantC oValue;
    return GetField(pszKey, oValue);
}

bool DbCogoInversePointResultAccessorC::HasDiffHeight() const
{
    return Has(FIELD_DiffHeight.pszKey);
}

bool DbCogoInversePointResultAccessorC::HasHorizDist() const
{
    return Has(FIELD_HorizDist.pszKey);
}

bool DbCogoInversePointResultAccessorC::IsWithoutBearing() const
{
    // The horizontal distance marks a plan inverse. A record with a distance of 0.0 and no bearing
    // gives true; one with neither field gives false, because it holds no plan inverse at all.
    return HasHorizDist() && !Has(FIELD_Bearing.pszKey);
}
} // namespace CVE_COG

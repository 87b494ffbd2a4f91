/*
 * Maps the columns of one database table to typed getters and setters. A static field table gives
 * each column its name and type, and FieldE picks the entry for every read and write. The second
 * point is spread over a reference, three kind codes and three coordinates. Each of these groups
 * has its own getter and setter, and none touches the columns of another, so a caller who replaces
 * the whole point needs all three setters.
 */
#include "STO_ManageReferenceArcsAccessor.h"

#include "GMP/Point3DC.h"
#include "SensorData/PositionC.h"

namespace STO::ACS
{
namespace
{
// The values are indexes into s_aFields, so both lists must keep the same order: F_SecondPtX is 5
// and picks the sixth entry, "_SecondPtX". An entry added to only one of them would shift the
// later accesses to a wrong column.
enum FieldE
{
    F_MethodArcs,
    F_SecondPt,
    F_SecondPtCS,
    F_SecondPtGS,
    F_SecondPtHK,
    F_SecondPtX,
    F_SecondPtY,
    F_SecondPtZ,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::ShortField("_MethodArcs"),        DBR::PointRefField("_SecondPt"),
    DBR::ShortField("_SecondPtCS"),        DBR::ShortField("_SecondPtGS"),
    DBR::ShortField("_SecondPtHK"),        DBR::DoubleField("_SecondPtX", ODM::UK_None),
    DBR::DoubleField("_SecondPtY", ODM::UK_None), DBR::DoubleField("_SecondPtZ", ODM::UK_None),
};
using A = ManageReferenceArcsAccessorC;

void WriteShort(A& oAccessor, FieldE eField, short nValue)
{
    DBR::DbFieldTableC::Write(oAccessor, s_aFields[eField], DBR::DbFieldTableC::MakeShort(s_aFields[eField], nValue));
}

void WriteDouble(A& oAccessor, FieldE eField, double dValue)
{
    DBR::DbFieldTableC::Write(oAccessor, s_aFields[eField], DBR::DbFieldTableC::MakeDouble(s_aFields[eField], dValue));
}
} // namespace

ManageReferenceArcsAccessorC::ManageReferenceArcsAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* A::GetTableName() const { return "ReferenceArcs"; }

void A::InitDefaults()
{
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {{&A::SetMethodArcs, &s_aFields[F_MethodArcs]}};
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_SHORT_PAIR(A, MethodArcs, s_aFields[F_MethodArcs])

ODM::DbObjectC& A::GetSecondPt(ODM::DbObjectC& oPoint) const
{
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_SecondPt], oPoint);
    return oPoint;
}

void A::SetSecondPt(const ODM::DbObjectC& oPoint)
{
    DBR::DbFieldTableC::Write(*this, s_aFields[F_SecondPt], DBR::DbFieldTableC::MakePointRef(s_aFields[F_SecondPt], oPoint));
}

SensorData::PositionC& A::GetSecondPtInfo(SensorData::PositionC& oInfo) const
{
    // Clears whatever the caller's object held before, so that it carries nothing but the three
    // kinds read here. The coordinates are not filled in; they come from GetSecondPtPos.
    oInfo = SensorData::PositionC();
    oInfo.SetCoordinateKind(DBR::DbFieldTableC::ReadShort(*this, s_aFields[F_SecondPtCS]));
    oInfo.SetGeodeticDatum(DBR::DbFieldTableC::ReadShort(*this, s_aFields[F_SecondPtGS]));
    oInfo.SetHeightKind(DBR::DbFieldTableC::ReadShort(*this, s_aFields[F_SecondPtHK]));
    return oInfo;
}

void A::SetSecondPtInfo(const SensorData::PositionC& oInfo)
{
    WriteShort(*this, F_SecondPtCS, oInfo.GetCoordinateKind());
    WriteShort(*this, F_SecondPtGS, oInfo.GetGeodeticDatum());
    WriteShort(*this, F_SecondPtHK, oInfo.GetHeightKind());
}

GMP::Point3DC& A::GetSecondPtPos(GMP::Point3DC& oPos) const
{
    oPos = GMP::Point3DC(DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_SecondPtX]),
                         DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_SecondPtY]),
                         DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_SecondPtZ]));
    return oPos;
}

void A::SetSecondPtPos(const GMP::Point3DC& oPos)
{
    WriteDouble(*this, F_SecondPtX, oPos.GetX());
    WriteDouble(*this, F_SecondPtY, oPos.GetY());
    WriteDouble(*this, F_SecondPtZ, oPos.GetZ());
}
} // namespace STO::ACS

/*
 * Reads and writes the record of one point on a polygon's perimeter: a counter, two sets of three
 * coordinates and two angles. Accessors for a value share one entry of s_aFields, found through
 * its FieldE index, so a value is written and read under the same label. InitDefaults covers all
 * the fields, and nothing here converts between the coordinate sets or the angles: each is stored
 * as it was given.
 */
#include "REP_PolygonPerimeterPntAccessor.h"

namespace REP
{
namespace
{
// The position of a name here is the position of its label in s_aFields: F_PerimeterHzAngle is 7,
// and the eighth entry there is "_PeriPntHzAngle". A new field needs its place in both lists, and
// a line in InitDefaults if it is to have a default.
enum FieldE
{
    F_PerimeterPntCounter,
    F_PerimeterX,
    F_PerimeterY,
    F_PerimeterZ,
    F_PerimeterE,
    F_PerimeterN,
    F_PerimeterH,
    F_PerimeterHzAngle,
    F_PerimeterVAngle,
};

// The counter is the only whole number; the rest are doubles. The angles pass 9 where the
// coordinates pass 0, so an entry copied for a new field should come from one of the same kind.
const DBR::DbFieldS s_aFields[] = {
    DBR::LongField("_PeriPntCounter"), DBR::DoubleField("_PeriPntX", 0),       DBR::DoubleField("_PeriPntY", 0),
    DBR::DoubleField("_PeriPntZ", 0),  DBR::DoubleField("_PeriPntE", 0),       DBR::DoubleField("_PeriPntN", 0),
    DBR::DoubleField("_PeriPntH", 0),  DBR::DoubleField("_PeriPntHzAngle", 9), DBR::DoubleField("_PeriPntVAngle", 9),
};
using A = PolygonPerimeterPntAccessorC;
} // namespace

PolygonPerimeterPntAccessorC::PolygonPerimeterPntAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

PolygonPerimeterPntAccessorC::PolygonPerimeterPntAccessorC(ODM::DbDatabaseC* poDatabase,
                                                           const ODM::DbGenericResultC& oRecord)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
    // Binding happens in the body because the base constructor used here takes no record. The test
    // after it decides only about the trace.
    Attach(oRecord);
    if (GetResult() != nullptr)
    {
        Trace("PolygonPerimeterPntAccessorC::PolygonPerimeterPntAccessorC()\n");
    }
}

const char* PolygonPerimeterPntAccessorC::GetTableName() const { return "REPPolygonPerimeterPnt"; }

void PolygonPerimeterPntAccessorC::InitDefaults()
{
    // Each line pairs a setter with the field it fills. The two must name the same value, since a
    // setter for X beside the field of Y would still compile: both are doubles.
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetPerimeterPntCounter, &s_aFields[F_PerimeterPntCounter]},
        {&A::SetPerimeterX, &s_aFields[F_PerimeterX]},
        {&A::SetPerimeterY, &s_aFields[F_PerimeterY]},
        {&A::SetPerimeterZ, &s_aFields[F_PerimeterZ]},
        {&A::SetPerimeterE, &s_aFields[F_PerimeterE]},
        {&A::SetPerimeterN, &s_aFields[F_PerimeterN]},
        {&A::SetPerimeterH, &s_aFields[F_PerimeterH]},
        {&A::SetPerimeterHzAngle, &s_aFields[F_PerimeterHzAngle]},
        {&A::SetPerimeterVAngle, &s_aFields[F_PerimeterVAngle]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

long PolygonPerimeterPntAccessorC::GetPerimeterPntCounter() const
{
    return DBR::DbFieldTableC::ReadLong(*this, s_aFields[F_PerimeterPntCounter]);
}
// The counter is a long, so it uses MakeLong here and ReadLong in its getter; the setters below
// take doubles and use MakeDouble.
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterPntCounter, long, MakeLong,
                    s_aFields[F_PerimeterPntCounter])
double PolygonPerimeterPntAccessorC::GetPerimeterX() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_PerimeterX]);
}
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterX, double, MakeDouble, s_aFields[F_PerimeterX])
double PolygonPerimeterPntAccessorC::GetPerimeterY() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_PerimeterY]);
}
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterY, double, MakeDouble, s_aFields[F_PerimeterY])
double PolygonPerimeterPntAccessorC::GetPerimeterZ() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_PerimeterZ]);
}
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterZ, double, MakeDouble, s_aFields[F_PerimeterZ])
double PolygonPerimeterPntAccessorC::GetPerimeterE() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_PerimeterE]);
}
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterE, double, MakeDouble, s_aFields[F_PerimeterE])
double PolygonPerimeterPntAccessorC::GetPerimeterN() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_PerimeterN]);
}
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterN, double, MakeDouble, s_aFields[F_PerimeterN])
double PolygonPerimeterPntAccessorC::GetPerimeterH() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_PerimeterH]);
}
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterH, double, MakeDouble, s_aFields[F_PerimeterH])
double PolygonPerimeterPntAccessorC::GetPerimeterHzAngle() const
{
    // The angle is returned as ReadDouble gives it, with no change of unit or range at this level.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_PerimeterHzAngle]);
}
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterHzAngle, double, MakeDouble,
                    s_aFields[F_PerimeterHzAngle])
double PolygonPerimeterPntAccessorC::GetPerimeterVAngle() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_PerimeterVAngle]);
}
DBR_LABELLED_SETTER(PolygonPerimeterPntAccessorC, SetPerimeterVAngle, double, MakeDouble, s_aFields[F_PerimeterVAngle])
} // namespace REP

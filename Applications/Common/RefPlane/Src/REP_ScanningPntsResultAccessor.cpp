/*
 * Maps one scanned point of the table REPScanningRes to typed getters and setters. FieldE and
 * s_aFields together describe the columns, and the getters, the macro-made setters and the
 * defaults table all go through them. One record holds one point, so a scan of many points needs a
 * record for each.
 */
#include "REP_ScanningPntsResultAccessor.h"

namespace REP
{
namespace
{
// Indexes into s_aFields, so both must keep the same order: F_XCoordinate is 3, and s_aFields[3]
// is _XCoordinate.
enum FieldE
{
    F_Counter,
    F_DeltaDFromPlane,
    F_DeltaHtFromPlane,
    F_XCoordinate,
    F_YCoordinate,
    F_ZCoordinate,
};

// The two differences from the plane carry 1 after the name, the coordinates 0; the counter is the
// one whole number.
const DBR::DbFieldS s_aFields[] = {
    DBR::LongField("_Counter"),          DBR::DoubleField("_DeltaD", 1),      DBR::DoubleField("_DeltaHt", 1),
    DBR::DoubleField("_XCoordinate", 0), DBR::DoubleField("_YCoordinate", 0), DBR::DoubleField("_ZCoordinate", 0),
};
using A = ScanningPntsResultAccessorC;
} // namespace

ScanningPntsResultAccessorC::ScanningPntsResultAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

ScanningPntsResultAccessorC::ScanningPntsResultAccessorC(ODM::DbDatabaseC* poDatabase,
                                                         const ODM::DbGenericResultC& oRecord)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
    // Must precede the test below, which looks at the bound record.
    Attach(oRecord);
    if (GetResult() != nullptr)
    {
        Trace("ScanningPntsResultAccessorC::ScanningPntsResultAccessorC()\n");
    }
}

// Stored points are looked up under this name, so changing it would separate them from the code.
const char* ScanningPntsResultAccessorC::GetTableName() const { return "REPScanningRes"; }

void ScanningPntsResultAccessorC::InitDefaults()
{
    // Here each column has a row, the counter included. The long setter of the counter and the
    // double setters share one table type.
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetCounter, &s_aFields[F_Counter]},
        {&A::SetDeltaDFromPlane, &s_aFields[F_DeltaDFromPlane]},
        {&A::SetDeltaHtFromPlane, &s_aFields[F_DeltaHtFromPlane]},
        {&A::SetXCoordinate, &s_aFields[F_XCoordinate]},
        {&A::SetYCoordinate, &s_aFields[F_YCoordinate]},
        {&A::SetZCoordinate, &s_aFields[F_ZCoordinate]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

long ScanningPntsResultAccessorC::GetCounter() const
{
    // Reads a long, matching the LongField entry; the other getters read doubles.
    return DBR::DbFieldTableC::ReadLong(*this, s_aFields[F_Counter]);
}
DBR_LABELLED_SETTER(ScanningPntsResultAccessorC, SetCounter, long, MakeLong, s_aFields[F_Counter])
double ScanningPntsResultAccessorC::GetDeltaDFromPlane() const
{
    // The distance from the plane, stored with the point; it is not recomputed from the
    // coordinates here.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_DeltaDFromPlane]);
}
DBR_LABELLED_SETTER(ScanningPntsResultAccessorC, SetDeltaDFromPlane, double, MakeDouble, s_aFields[F_DeltaDFromPlane])
double ScanningPntsResultAccessorC::GetDeltaHtFromPlane() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_DeltaHtFromPlane]);
}
DBR_LABELLED_SETTER(ScanningPntsResultAccessorC, SetDeltaHtFromPlane, double, MakeDouble, s_aFields[F_DeltaHtFromPlane])
double ScanningPntsResultAccessorC::GetXCoordinate() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_XCoordinate]);
}
DBR_LABELLED_SETTER(ScanningPntsResultAccessorC, SetXCoordinate, double, MakeDouble, s_aFields[F_XCoordinate])
double ScanningPntsResultAccessorC::GetYCoordinate() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_YCoordinate]);
}
DBR_LABELLED_SETTER(ScanningPntsResultAccessorC, SetYCoordinate, double, MakeDouble, s_aFields[F_YCoordinate])
double ScanningPntsResultAccessorC::GetZCoordinate() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_ZCoordinate]);
}
DBR_LABELLED_SETTER(ScanningPntsResultAccessorC, SetZCoordinate, double, MakeDouble, s_aFields[F_ZCoordinate])

const wchar_t* ScanningPntsResultAccessorC::GetMeasuredText() { return L"measured"; }
} // namespace REP

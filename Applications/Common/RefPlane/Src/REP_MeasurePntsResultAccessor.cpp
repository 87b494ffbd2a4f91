#include "REP_MeasurePntsResultAccessor.h"

namespace REP
{
namespace
{
enum FieldE
{
    F_DeltaDFromPlane,
    F_DeltaHtFromPlane,
    F_XCoordinate,
    F_YCoordinate,
    F_ZCoordinate,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_DeltaD", 1),      DBR::DoubleField("_DeltaHt", 1),     DBR::DoubleField("_XCoordinate", 0),
    DBR::DoubleField("_YCoordinate", 0), DBR::DoubleField("_ZCoordinate", 0),
};
using A = MeasurePntsResultAccessorC;
} // namespace

MeasurePntsResultAccessorC::MeasurePntsResultAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

MeasurePntsResultAccessorC::MeasurePntsResultAccessorC(ODM::DbDatabaseC* poDatabase,
                                                       const ODM::DbGenericResultC& oRecord)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
    Attach(oRecord);
    if (GetResult() != nullptr)
    {
        Trace("MeasurePntsResultAccessorC::MeasurePntsResultAccessorC()\n");
    }
}

const char* MeasurePntsResultAccessorC::GetTableName() const { return "REPMeasurePnts"; }

void MeasurePntsResultAccessorC::InitDefaults()
{
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetDeltaDFromPlane, &s_aFields[F_DeltaDFromPlane]},
        {&A::SetDeltaHtFromPlane, &s_aFields[F_DeltaHtFromPlane]},
        {&A::SetXCoordinate, &s_aFields[F_XCoordinate]},
        {&A::SetYCoordinate, &s_aFields[F_YCoordinate]},
        {&A::SetZCoordinate, &s_aFields[F_ZCoordinate]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_LABELLED_SETTER(MeasurePntsResultAccessorC, SetDeltaDFromPlane, double, MakeDouble, s_aFields[F_DeltaDFromPlane])
DBR_LABELLED_SETTER(MeasurePntsResultAccessorC, SetDeltaHtFromPlane, double, MakeDouble, s_aFields[F_DeltaHtFromPlane])
DBR_LABELLED_SETTER(MeasurePntsResultAccessorC, SetXCoordinate, double, MakeDouble, s_aFields[F_XCoordinate])
DBR_LABELLED_SETTER(MeasurePntsResultAccessorC, SetYCoordinate, double, MakeDouble, s_aFields[F_YCoordinate])
DBR_LABELLED_SETTER(MeasurePntsResultAccessorC, SetZCoordinate, double, MakeDouble, s_aFields[F_ZCoordinate])
} // namespace REP

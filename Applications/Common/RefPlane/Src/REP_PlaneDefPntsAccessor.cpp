/*
 * Gives typed access to the records of table REPPlaneDefPnts, which hold a point's coordinates,
 * two flags and its distance from the plane. One field table drives both the setters and the
 * defaults, so a field's name and starting value stand in a single place.
 */
#include "REP_PlaneDefPntsAccessor.h"

namespace REP
{
namespace
{
// The values index s_aFields, so both must keep the same order; a field inserted in one alone
// would make setters write under another field's name.
enum FieldE
{
    F_XCoordinate,
    F_YCoordinate,
    F_ZCoordinate,
    F_UseFlag,
    F_OutOfLimit,
    F_DeltaDFromPlane,
};

// The flags are stored as text, not as booleans: by default a point is used ("Yes") and not out of
// limit ("No").
const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_XCoordinate", 0), DBR::DoubleField("_YCoordinate", 0),   DBR::DoubleField("_ZCoordinate", 0),
    DBR::WTextField("_UseFlag", L"Yes"), DBR::WTextField("_OutOfLimit", L"No"), DBR::DoubleField("_DeltaDFromPlane", 1),
};
using A = PlaneDefPntsAccessorC;
} // namespace

PlaneDefPntsAccessorC::PlaneDefPntsAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase)
{
}

PlaneDefPntsAccessorC::PlaneDefPntsAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
    Attach(oRecord);
    if (GetResult() != nullptr)
    {
        Trace("PlaneDefPntsAccessorC::PlaneDefPntsAccessorC()\n");
    }
}

const char* PlaneDefPntsAccessorC::GetTableName() const { return "REPPlaneDefPnts"; }

// Each setter is paired with the field whose default it writes. A new field needs a row here as
// well as its setter below.
void PlaneDefPntsAccessorC::InitDefaults()
{
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetXCoordinate, &s_aFields[F_XCoordinate]}, {&A::SetYCoordinate, &s_aFields[F_YCoordinate]},
        {&A::SetZCoordinate, &s_aFields[F_ZCoordinate]}, {&A::SetUseFlag, &s_aFields[F_UseFlag]},
        {&A::SetOutOfLimit, &s_aFields[F_OutOfLimit]},   {&A::SetDeltaDFromPlane, &s_aFields[F_DeltaDFromPlane]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// The macro defines the setters from the field table; the value type must fit the field's kind,
// MakeDouble for numbers and MakeString for the two flags.
DBR_LABELLED_SETTER(PlaneDefPntsAccessorC, SetXCoordinate, double, MakeDouble, s_aFields[F_XCoordinate])
DBR_LABELLED_SETTER(PlaneDefPntsAccessorC, SetYCoordinate, double, MakeDouble, s_aFields[F_YCoordinate])
DBR_LABELLED_SETTER(PlaneDefPntsAccessorC, SetZCoordinate, double, MakeDouble, s_aFields[F_ZCoordinate])
DBR_LABELLED_SETTER(PlaneDefPntsAccessorC, SetUseFlag, const StringC&, MakeString, s_aFields[F_UseFlag])
DBR_LABELLED_SETTER(PlaneDefPntsAccessorC, SetOutOfLimit, const StringC&, MakeString, s_aFields[F_OutOfLimit])
DBR_LABELLED_SETTER(PlaneDefPntsAccessorC, SetDeltaDFromPlane, double, MakeDouble, s_aFields[F_DeltaDFromPlane])
} // namespace REP

/*
 * Reads and writes the setup record of a stored plane by field label. The getters and setters each
 * go through an entry of s_aFields, picked by a FieldE index, and leave the conversion of the
 * value to the field table's helpers. InitDefaults passes some of the same setters to
 * WriteDefaults, so defaults and later changes take the same path into the record.
 */
#include "REP_PlaneSettingsAccessor.h"

namespace REP
{
namespace
{
// These are indexes into s_aFields, so both lists must keep the same order and length. F_OffsetVal
// is 7, and the eighth entry there is "_OffsetVal"; a name inserted in one list alone would move
// the later ones to wrong labels.
enum FieldE
{
    F_PositiveSidePointRef,
    F_CoordType,
    F_OriginPointRef,
    F_OriginLocalX,
    F_OriginLocalZ,
    F_OffsetDefKind,
    F_OffsetPointRef,
    F_OffsetVal,
    F_OrientationGridType,
    F_OrientationPointRef,
};

// The labels do not always follow the C++ names: the positive side's point is "_+SidePointRef" and
// the grid type "_OrientGridType". The function that makes an entry names its type, which has to
// agree with the Read and Make functions used for it below.
const DBR::DbFieldS s_aFields[] = {
    DBR::PointRefField("_+SidePointRef"),  DBR::ShortField("_CoordType", 1),     DBR::PointRefField("_OriginPointRef"),
    DBR::DoubleField("_OriginLocalX", 0),  DBR::DoubleField("_OriginLocalZ", 0), DBR::ShortField("_OffsetDefKind"),
    DBR::PointRefField("_OffsetPointRef"), DBR::DoubleField("_OffsetVal", 1),    DBR::ShortField("_OrientGridType"),
    DBR::PointRefField("_OrientPointRef"),
};
using A = PlaneSettingsAccessorC;
} // namespace

PlaneSettingsAccessorC::PlaneSettingsAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase)
{
}

PlaneSettingsAccessorC::PlaneSettingsAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
    // The base receives only the database, so the record is bound here. If nothing was bound,
    // GetResult is null and just the trace is left out.
    Attach(oRecord);
    if (GetResult() != nullptr)
    {
        Trace("PlaneSettingsAccessorC::PlaneSettingsAccessorC()\n");
    }
}

const char* PlaneSettingsAccessorC::GetTableName() const { return "REPPlaneSettings"; }

// _OriginPointRef, _OffsetVal: no default.
void PlaneSettingsAccessorC::InitDefaults()
{
    // Built on the first call and reused: it holds only addresses of setters and fields, nothing
    // that belongs to one record.
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetPositiveSidePointRef, &s_aFields[F_PositiveSidePointRef]},
        {&A::SetCoordType, &s_aFields[F_CoordType]},
        {&A::SetOriginLocalX, &s_aFields[F_OriginLocalX]},
        {&A::SetOriginLocalZ, &s_aFields[F_OriginLocalZ]},
        {&A::SetOffsetDefKind, &s_aFields[F_OffsetDefKind]},
        {&A::SetOffsetPointRef, &s_aFields[F_OffsetPointRef]},
        {&A::SetOrientationGridType, &s_aFields[F_OrientationGridType]},
        {&A::SetOrientationPointRef, &s_aFields[F_OrientationPointRef]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

ODM::DbObjectC PlaneSettingsAccessorC::GetPositiveSidePointRef() const
{
    ODM::DbObjectC oPoint;
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_PositiveSidePointRef], oPoint);
    return oPoint;
}
// The macro supplies the setter's body. The value type has to match the declaration in the class,
// and the Make function the type of the field.
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetPositiveSidePointRef, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_PositiveSidePointRef])
// Absent, the coordinate type is 1: no local system.
short PlaneSettingsAccessorC::GetCoordType() const
{
    ODM::DbVariantC oValue;
    // The first call only tests whether the label is there; its value is dropped and ReadShort
    // does the reading. A stored 3 gives 3, a missing field gives 1. No other getter of this class
    // makes that test.
    return GetField(s_aFields[F_CoordType].pszKey, oValue)
               ? DBR::DbFieldTableC::ReadShort(*this, s_aFields[F_CoordType])
               : 1;
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetCoordType, short, MakeShort, s_aFields[F_CoordType])
ODM::DbObjectC PlaneSettingsAccessorC::GetOriginPointRef() const
{
    ODM::DbObjectC oPoint;
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_OriginPointRef], oPoint);
    return oPoint;
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetOriginPointRef, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_OriginPointRef])
double PlaneSettingsAccessorC::GetOriginLocalX() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_OriginLocalX]);
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetOriginLocalX, double, MakeDouble, s_aFields[F_OriginLocalX])
double PlaneSettingsAccessorC::GetOriginLocalZ() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_OriginLocalZ]);
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetOriginLocalZ, double, MakeDouble, s_aFields[F_OriginLocalZ])
short PlaneSettingsAccessorC::GetOffsetDefKind() const
{
    return DBR::DbFieldTableC::ReadShort(*this, s_aFields[F_OffsetDefKind]);
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetOffsetDefKind, short, MakeShort, s_aFields[F_OffsetDefKind])
ODM::DbObjectC PlaneSettingsAccessorC::GetOffsetPointRef() const
{
    ODM::DbObjectC oPoint;
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_OffsetPointRef], oPoint);
    return oPoint;
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetOffsetPointRef, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_OffsetPointRef])
double PlaneSettingsAccessorC::GetOffsetVal() const
{
    // InitDefaults does not write this field, so after it the offset still has to be set through
    // SetOffsetVal.
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_OffsetVal]);
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetOffsetVal, double, MakeDouble, s_aFields[F_OffsetVal])
short PlaneSettingsAccessorC::GetOrientationGridType() const
{
    return DBR::DbFieldTableC::ReadShort(*this, s_aFields[F_OrientationGridType]);
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetOrientationGridType, short, MakeShort, s_aFields[F_OrientationGridType])
ODM::DbObjectC PlaneSettingsAccessorC::GetOrientationPointRef() const
{
    ODM::DbObjectC oPoint;
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_OrientationPointRef], oPoint);
    return oPoint;
}
DBR_LABELLED_SETTER(PlaneSettingsAccessorC, SetOrientationPointRef, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_OrientationPointRef])
} // namespace REP

/*
 * Maps the record of a reference line onto the table ReferenceLines. One array of field
 * descriptors drives the reads, the writes and the defaults, so a field's name and unit stand in a
 * single place. The number fields get their accessors from macros, while the two points are turned
 * into point references on writing and read back into an object that the caller supplies.
 */
#include "STO_ManageReferenceLinesAccessor.h"

namespace STO::ACS
{
namespace
{
// These values index s_aFields, so both lists must keep the same order: F_Azimuth is 3 and picks
// the fourth entry, "_Azimuth". An entry added in the middle of only one list would shift the
// later accessors onto wrong fields.
enum FieldE
{
    F_MethodLines,
    F_StartPt,
    F_EndPt,
    F_Azimuth,
    F_HDistGrid,
    F_Grade,
    F_DHeight,
    F_ElevAngle,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::ShortField("_MethodLines"),
    DBR::PointRefField("_StartPt"),
    DBR::PointRefField("_EndPt"),
    DBR::DoubleField("_Azimuth", ODM::UK_Angle),
    DBR::DoubleField("_HDistGrid", ODM::UK_Length),
    DBR::DoubleField("_Grade", ODM::UK_None),
    DBR::DoubleField("_DHeight", ODM::UK_Length),
    DBR::DoubleField("_ElevAngle", ODM::UK_Angle),
};
using A = ManageReferenceLinesAccessorC;
} // namespace

ManageReferenceLinesAccessorC::ManageReferenceLinesAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* A::GetTableName() const { return "ReferenceLines"; }

void A::InitDefaults()
{
    // Pairs each setter with its descriptor; a field added to s_aFields needs a pair here too, or
    // InitDefaults passes it over.
    static const DBR::DbDefaultS<A> s_aoDefaults[] = {
        {&A::SetMethodLines, &s_aFields[F_MethodLines]}, {&A::SetStartPt, &s_aFields[F_StartPt]},
        {&A::SetEndPt, &s_aFields[F_EndPt]},             {&A::SetAzimuth, &s_aFields[F_Azimuth]},
        {&A::SetHDistGrid, &s_aFields[F_HDistGrid]},     {&A::SetGrade, &s_aFields[F_Grade]},
        {&A::SetDHeight, &s_aFields[F_DHeight]},         {&A::SetElevAngle, &s_aFields[F_ElevAngle]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_SHORT_PAIR(A, MethodLines, s_aFields[F_MethodLines])
DBR_DOUBLE_PAIR(A, Azimuth, s_aFields[F_Azimuth])
DBR_DOUBLE_PAIR(A, HDistGrid, s_aFields[F_HDistGrid])
DBR_DOUBLE_PAIR(A, Grade, s_aFields[F_Grade])
DBR_DOUBLE_PAIR(A, DHeight, s_aFields[F_DHeight])
DBR_DOUBLE_PAIR(A, ElevAngle, s_aFields[F_ElevAngle])

ODM::DbObjectC& A::GetStartPt(ODM::DbObjectC& oPoint) const
{
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_StartPt], oPoint);
    return oPoint;
}

void A::SetStartPt(const ODM::DbObjectC& oPoint)
{
    DBR::DbFieldTableC::Write(*this, s_aFields[F_StartPt], DBR::DbFieldTableC::MakePointRef(s_aFields[F_StartPt], oPoint));
}

ODM::DbObjectC& A::GetEndPt(ODM::DbObjectC& oPoint) const
{
    DBR::DbFieldTableC::ReadPointRef(*this, s_aFields[F_EndPt], oPoint);
    return oPoint;
}

void A::SetEndPt(const ODM::DbObjectC& oPoint)
{
    DBR::DbFieldTableC::Write(*this, s_aFields[F_EndPt], DBR::DbFieldTableC::MakePointRef(s_aFields[F_EndPt], oPoint));
}
} // namespace STO::ACS

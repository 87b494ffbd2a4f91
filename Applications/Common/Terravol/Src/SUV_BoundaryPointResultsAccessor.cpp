/*
 * Gives access to the links of a boundary point through a table of field descriptions that the
 * defaults, the setters and the id getters share. The neighbours can be written as point
 * references and as result unique ids, but this class reads back only the ids.
 */
#include "SUV_BoundaryPointResultsAccessor.h"
#include "DBR_FieldTable.h"

namespace SUV::ACS
{
namespace
{
// These values index s_aFields, so both lists must keep the same order. An entry added to just one
// of them would make later names select the wrong field.
enum FieldE
{
    F_NextPt,
    F_PrevPt,
    F_NextPtRes,
    F_PrevPtRes,
};

const DBR::DbFieldS s_aFields[] = {
    DBR::PointRefField("_S_V_NextPt"),
    DBR::PointRefField("_S_V_PrevPt"),
    DBR::UniqueIdField("_S_V_NextPtRes"),
    DBR::UniqueIdField("_S_V_PrevPtRes"),
};
} // namespace

BoundaryPointResultsAccessorC::BoundaryPointResultsAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* BoundaryPointResultsAccessorC::GetTableName() const { return "BoundaryPointResultsAccessorC"; }

// Each setter is paired with the field it writes, so a new field needs a row here as well to
// receive a default.
void BoundaryPointResultsAccessorC::InitDefaults()
{
    static const DBR::DbDefaultS<BoundaryPointResultsAccessorC> s_aoDefaults[] = {
        {&BoundaryPointResultsAccessorC::SetNextPoint, &s_aFields[F_NextPt]},
        {&BoundaryPointResultsAccessorC::SetPreviousPoint, &s_aFields[F_PrevPt]},
        {&BoundaryPointResultsAccessorC::SetNextPointResultUniqueId, &s_aFields[F_NextPtRes]},
        {&BoundaryPointResultsAccessorC::SetPreviousPointResultUniqueId, &s_aFields[F_PrevPtRes]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

// The macro arguments tie together the setter, its value type, the function that makes the stored
// value and the field.
DBR_LABELLED_SETTER(BoundaryPointResultsAccessorC, SetNextPoint, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_NextPt])
DBR_LABELLED_SETTER(BoundaryPointResultsAccessorC, SetPreviousPoint, const ODM::DbObjectC&, MakePointRef,
                    s_aFields[F_PrevPt])
unsigned long BoundaryPointResultsAccessorC::GetNextPointResultUniqueId() const
{
    return DBR::DbFieldTableC::ReadUniqueId(*this, s_aFields[F_NextPtRes]);
}
DBR_LABELLED_SETTER(BoundaryPointResultsAccessorC, SetNextPointResultUniqueId, unsigned long, MakeUniqueId,
                    s_aFields[F_NextPtRes])
unsigned long BoundaryPointResultsAccessorC::GetPreviousPointResultUniqueId() const
{
    return DBR::DbFieldTableC::ReadUniqueId(*this, s_aFields[F_PrevPtRes]);
}
DBR_LABELLED_SETTER(BoundaryPointResultsAccessorC, SetPreviousPointResultUniqueId, unsigned long, MakeUniqueId,
                    s_aFields[F_PrevPtRes])
} // namespace SUV::ACS

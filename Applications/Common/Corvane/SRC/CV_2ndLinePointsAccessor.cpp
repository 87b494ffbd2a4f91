/*
 * Stores the results for a second line in "CV2ndLinPoints". The class builds directly on the
 * generic accessor, so it has neither the shared road point fields nor their write buffer. Keys
 * and defaults come from one table, used by the default writer and by the generated getters and
 * setters.
 */
#include "CV_2ndLinePointsAccessor.h"

namespace CV
{
namespace
{
// Indices into s_aFields, in the same order: F_2nd_Lin_Def_Hos is 4 and picks the fifth entry.
enum FieldE
{
    F_2nd_Lin_Name,
    F_2nd_Lin_Act_Ch,
    F_2nd_Lin_Act_Hos,
    F_2nd_Lin_Act_Vos,
    F_2nd_Lin_Def_Hos,
    F_2nd_Lin_Def_Vos,
};

// The name starts empty and the five numbers start at 0.0, so a default cannot be told from a
// measured zero.
const DBR::DbFieldS s_aFields[] = {
    DBR::WTextField("_2nd_Lin_Name", L""),
    DBR::DoubleField("_2nd_Lin_Act_Ch", 1, 0.0),
    DBR::DoubleField("_2nd_Lin_Act_Hos", 1, 0.0),
    DBR::DoubleField("_2nd_Lin_Act_Vos", 1, 0.0),
    DBR::DoubleField("_2nd_Lin_Def_Hos", 1, 0.0),
    DBR::DoubleField("_2nd_Lin_Def_Vos", 1, 0.0),
};
} // namespace

Db2ndLinePointsAccessorC::Db2ndLinePointsAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase)
{
}

const char* Db2ndLinePointsAccessorC::GetTableName() const { return "CV2ndLinPoints"; }

// Unlike the second terrain model's version, this one calls no base defaults first; it covers only
// the six fields here.
void Db2ndLinePointsAccessorC::InitDefaults()
{
    static const DBR::DbDefaultS<Db2ndLinePointsAccessorC> s_aoDefaults[] = {
        {&Db2ndLinePointsAccessorC::Set2nd_Lin_Name, &s_aFields[F_2nd_Lin_Name]},
        {&Db2ndLinePointsAccessorC::Set2nd_Lin_Act_Ch, &s_aFields[F_2nd_Lin_Act_Ch]},
        {&Db2ndLinePointsAccessorC::Set2nd_Lin_Act_Hos, &s_aFields[F_2nd_Lin_Act_Hos]},
        {&Db2ndLinePointsAccessorC::Set2nd_Lin_Act_Vos, &s_aFields[F_2nd_Lin_Act_Vos]},
        {&Db2ndLinePointsAccessorC::Set2nd_Lin_Def_Hos, &s_aFields[F_2nd_Lin_Def_Hos]},
        {&Db2ndLinePointsAccessorC::Set2nd_Lin_Def_Vos, &s_aFields[F_2nd_Lin_Def_Vos]},
    };
    DBR::DbFieldTableC::WriteDefaults(*this, s_aoDefaults);
}

DBR_WTEXT_PAIR(Db2ndLinePointsAccessorC, 2nd_Lin_Name, s_aFields[F_2nd_Lin_Name])
DBR_DOUBLE_PAIR(Db2ndLinePointsAccessorC, 2nd_Lin_Act_Ch, s_aFields[F_2nd_Lin_Act_Ch])
DBR_DOUBLE_PAIR(Db2ndLinePointsAccessorC, 2nd_Lin_Act_Hos, s_aFields[F_2nd_Lin_Act_Hos])
DBR_DOUBLE_PAIR(Db2ndLinePointsAccessorC, 2nd_Lin_Act_Vos, s_aFields[F_2nd_Lin_Act_Vos])
DBR_DOUBLE_PAIR(Db2ndLinePointsAccessorC, 2nd_Lin_Def_Hos, s_aFields[F_2nd_Lin_Def_Hos])
DBR_DOUBLE_PAIR(Db2ndLinePointsAccessorC, 2nd_Lin_Def_Vos, s_aFields[F_2nd_Lin_Def_Vos])
} // namespace CV

/*
 * Adds the tunnel's own fields to the road's point record. A table gives each field its key and
 * its type or unit kind, an enum indexes that table, and the setters look up their entry, build a
 * value from it and pass it to the base class's SetValue.
 */
#include "CVN_PointsAccessor.h"

#include "DBR_FieldTable.h"

namespace CVN
{
namespace
{
// Indexes into s_aFields, so both must keep the same order: F_ScanMode is 9 and has to meet the
// "_ScanMode" entry.
enum FieldE
{
    F_DeltaTunnelSurf,
    F_ActDistAlogProf,
    F_ActHosRotPntCtl,
    F_ActVosRotPntCtl,
    F_ReflectorRad,
    F_DistAlongProf,
    F_ProfileOffset,
    F_JumboHzAngCorr,
    F_JumboVtAngCorr,
    F_ScanMode,
    F_ChainLimit
};

// Offsets, distances and limits are lengths (unit kind 1), the jumbo corrections angles (9).
const DBR::DbFieldS s_aFields[] = {
    DBR::DoubleField("_DeltaTunnelSurf", 1), DBR::DoubleField("_ActDistAlogProf", 1),
    DBR::DoubleField("_ActHosRotPntCtl", 1), DBR::DoubleField("_ActVosRotPntCtl", 1),
    DBR::DoubleField("_ReflectorRad", 1),    DBR::DoubleField("_DistAlongProf", 1),
    DBR::DoubleField("_ProfileOffset", 1),   DBR::DoubleField("_JumboHzAngCorr", 9),
    DBR::DoubleField("_JumboVtAngCorr", 9),  DBR::WTextField("_ScanMode"),
    DBR::DoubleField("_ChainLimit", 1)};
} // namespace

PointsAccessorC::PointsAccessorC(ODM::DbDatabaseC* poDatabase, bool bBuffered) : DbPointsAccessorC(poDatabase, bBuffered) {}

double PointsAccessorC::GetDeltaTunnelSurf() const
{
    return DBR::DbFieldTableC::ReadDouble(*this, s_aFields[F_DeltaTunnelSurf]);
}

// The name is pasted into both the method and the enumerator: ReflectorRad defines
// SetReflectorRad, which writes through entry F_ReflectorRad. A new length or angle needs an
// enumerator, a table entry, a declaration and a line here.
#define CVN_DOUBLE_SETTER(Name)                                                                        \
    void PointsAccessorC::Set##Name(double dValue)                                                     \
    {                                                                                                  \
        SetValue(s_aFields[F_##Name].pszKey, DBR::DbFieldTableC::MakeDouble(s_aFields[F_##Name], dValue)); \
    }
CVN_DOUBLE_SETTER(DeltaTunnelSurf)
CVN_DOUBLE_SETTER(ActDistAlogProf)
CVN_DOUBLE_SETTER(ActHosRotPntCtl)
CVN_DOUBLE_SETTER(ActVosRotPntCtl)
CVN_DOUBLE_SETTER(ReflectorRad)
CVN_DOUBLE_SETTER(DistAlongProf)
CVN_DOUBLE_SETTER(ProfileOffset)
CVN_DOUBLE_SETTER(JumboHzAngCorr)
CVN_DOUBLE_SETTER(JumboVtAngCorr)
CVN_DOUBLE_SETTER(ChainLimit)
#undef CVN_DOUBLE_SETTER

void PointsAccessorC::SetScanMode(const wchar_t* pszValue)
{
    // The one text field, so it cannot use the macro, which builds doubles.
    SetValue(s_aFields[F_ScanMode].pszKey, DBR::DbFieldTableC::MakeWText(s_aFields[F_ScanMode], pszValue));
}
} // namespace CVN

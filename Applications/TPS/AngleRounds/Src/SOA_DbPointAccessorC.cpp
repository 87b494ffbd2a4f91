/*
 * Maps the target settings of a point's record to named database fields and copies them in one go
 * into a point of the group's list. The accessors hold no values of their own: a getter goes to
 * the record through FieldValues, and a setter writes straight into it. The field name is the link
 * between the presence test, the getter and the setter of a setting, so the same key must stand in
 * all three. InitDefaults fills a new record, while the fallbacks in the getters serve records in
 * which a field is absent.
 */
#include "SOA_DbPointAccessorC.h"

#include "SOA_DbFieldValues.h"
#include "SOA_PointListModel.h"

namespace SOA
{
DbPointAccessorC::DbPointAccessorC(ODM::DbDatabaseC* poDatabase) : ODM::DbGenericResultAccessorC(poDatabase) {}

const char* DbPointAccessorC::GetTableName() const { return "AngleRoundPoint"; }

// Writes the defaults through the setters, so these fields count as present afterwards. The
// numbers and flags repeat the fallbacks of the getters; change both together, or a fresh record
// and one without the field will read differently. "_IsTargetFromDB" is not written here, so its
// presence test does not turn true through this call.
void DbPointAccessorC::InitDefaults()
{
    SetAutoSurvy(false);
    SetLowVisMode(0);
    SetTargetViewMode(0);
    // The one default that differs from its getter's fallback: an absent type reads as empty text,
    // not as this name.
    SetTargetType(StringC(L"Vorta Round Prism"));
    SetPrismConstant(0.0);
    SetTargetAimingMod(1);
    SetTargetHeight(0.0);
    SetTargetPrecAim(false);
    SetMeasureMode(2);
    SetAvgMaxNrDist(2);
    SetEDMKind(2);
}

bool DbPointAccessorC::HasAutoSurvy() const { return FieldValues::Has(*this, "_AutoSurvy"); }
bool DbPointAccessorC::GetAutoSurvy() const { return FieldValues::ReadBool(*this, "_AutoSurvy", false); }
void DbPointAccessorC::SetAutoSurvy(bool bValue) { FieldValues::WriteBool(*this, "_AutoSurvy", bValue); }
bool DbPointAccessorC::HasLowVisMode() const { return FieldValues::Has(*this, "_LowVisMode"); }
unsigned short DbPointAccessorC::GetLowVisMode() const { return FieldValues::ReadUShort(*this, "_LowVisMode", 0); }
void DbPointAccessorC::SetLowVisMode(unsigned short unValue) { FieldValues::WriteUShort(*this, "_LowVisMode", unValue); }
bool DbPointAccessorC::HasTargetViewMode() const { return FieldValues::Has(*this, "_TargetViewMode"); }
// Any stored number but 0 reads as true, and an absent field as false.
bool DbPointAccessorC::GetTargetViewMode() const { return FieldValues::ReadUShort(*this, "_TargetViewMode", 0) != 0; }
void DbPointAccessorC::SetTargetViewMode(unsigned short unMode)
{
    // Folds the mode to a flag: mode 2 is stored as 0 and reads back as false, so the original
    // number cannot be recovered from the record.
    FieldValues::WriteUShort(*this, "_TargetViewMode", unMode == 1 ? 1 : 0);
}
bool DbPointAccessorC::HasTargetType() const { return FieldValues::Has(*this, "_TargetType"); }
// The argument is overwritten in any case: an absent field empties it instead of leaving the
// caller's text.
void DbPointAccessorC::GetTargetType(StringC& strValue) const { strValue = FieldValues::ReadString(*this, "_TargetType"); }
void DbPointAccessorC::SetTargetType(const StringC& strValue) { FieldValues::WriteString(*this, "_TargetType", strValue); }
bool DbPointAccessorC::HasPrismConstant() const { return FieldValues::Has(*this, "_PrismConstant"); }
double DbPointAccessorC::GetPrismConstant() const { return FieldValues::ReadLength(*this, "_PrismConstant", 0.0); }
void DbPointAccessorC::SetPrismConstant(double dValue) { FieldValues::WriteLength(*this, "_PrismConstant", dValue); }
bool DbPointAccessorC::HasTargetAimingMod() const { return FieldValues::Has(*this, "_TargetAimingMod"); }
// The fallback is 1, not 0, in line with InitDefaults.
unsigned short DbPointAccessorC::GetTargetAimingMod() const { return FieldValues::ReadUShort(*this, "_TargetAimingMod", 1); }
void DbPointAccessorC::SetTargetAimingMod(unsigned short unValue) { FieldValues::WriteUShort(*this, "_TargetAimingMod", unValue); }
bool DbPointAccessorC::HasTargetHeight() const { return FieldValues::Has(*this, "_TargetHeight"); }
double DbPointAccessorC::GetTargetHeight() const { return FieldValues::ReadLength(*this, "_TargetHeight", 0.0); }
void DbPointAccessorC::SetTargetHeight(double dValue) { FieldValues::WriteLength(*this, "_TargetHeight", dValue); }
bool DbPointAccessorC::HasTargetPrecAim() const { return FieldValues::Has(*this, "_TargetPrecAim"); }
bool DbPointAccessorC::GetTargetPrecAim() const { return FieldValues::ReadBool(*this, "_TargetPrecAim", false); }
void DbPointAccessorC::SetTargetPrecAim(bool bValue) { FieldValues::WriteBool(*this, "_TargetPrecAim", bValue); }
bool DbPointAccessorC::HasMeasureMode() const { return FieldValues::Has(*this, "_MeasureMode"); }
unsigned short DbPointAccessorC::GetMeasureMode() const { return FieldValues::ReadUShort(*this, "_MeasureMode", 2); }
void DbPointAccessorC::SetMeasureMode(unsigned short unValue) { FieldValues::WriteUShort(*this, "_MeasureMode", unValue); }
bool DbPointAccessorC::HasAvgMaxNrDist() const { return FieldValues::Has(*this, "_AvgMaxNrDist"); }
unsigned short DbPointAccessorC::GetAvgMaxNrDist() const { return FieldValues::ReadUShort(*this, "_AvgMaxNrDist", 2); }
void DbPointAccessorC::SetAvgMaxNrDist(unsigned short unValue) { FieldValues::WriteUShort(*this, "_AvgMaxNrDist", unValue); }
// False from the getter can mean a stored false or no entry at all; this test is what separates
// them.
bool DbPointAccessorC::HasIsTargetFromDB() const { return FieldValues::Has(*this, "_IsTargetFromDB"); }
bool DbPointAccessorC::GetIsTargetFromDB() const { return FieldValues::ReadBool(*this, "_IsTargetFromDB", false); }
void DbPointAccessorC::SetIsTargetFromDB(bool bValue) { FieldValues::WriteBool(*this, "_IsTargetFromDB", bValue); }
bool DbPointAccessorC::HasEDMKind() const { return FieldValues::Has(*this, "_EDMKind"); }
unsigned short DbPointAccessorC::GetEDMKind() const { return FieldValues::ReadUShort(*this, "_EDMKind", 2); }
void DbPointAccessorC::SetEDMKind(unsigned short unValue) { FieldValues::WriteUShort(*this, "_EDMKind", unValue); }

// Copies value and presence side by side. A value is filled in even when its flag is false, and
// then holds the getter's fallback: without "_MeasureMode" the point gets bHasMeasureMode false
// and eMeasureMode 2. Code that must know whether the point has its own setting has to look at the
// flag. "_AutoSurvy" is not part of this copy.
void DbPointAccessorC::ReadSettings(PointInfoC& oPoint) const
{
    oPoint.bHasLowVisMode = HasLowVisMode();
    oPoint.eLowVisMode = GetLowVisMode();
    oPoint.bHasTargetViewMode = HasTargetViewMode();
    // Already the folded flag, unlike the low visibility mode above, which keeps its number.
    oPoint.bTargetViewMode = GetTargetViewMode();
    oPoint.bHasTargetType = HasTargetType();
    GetTargetType(oPoint.strTargetType);
    oPoint.bHasPrismConstant = HasPrismConstant();
    oPoint.dPrismConstant = GetPrismConstant();
    oPoint.bHasTargetAiming = HasTargetAimingMod();
    oPoint.eTargetAiming = GetTargetAimingMod();
    oPoint.bHasTargetHeight = HasTargetHeight();
    oPoint.dTargetHeight = GetTargetHeight();
    oPoint.bHasPrecAim = HasTargetPrecAim();
    oPoint.bPrecAim = GetTargetPrecAim();
    oPoint.bHasMeasureMode = HasMeasureMode();
    oPoint.eMeasureMode = GetMeasureMode();
    oPoint.bHasAvgMaxNrDist = HasAvgMaxNrDist();
    oPoint.unAvgMaxNrDist = GetAvgMaxNrDist();
    oPoint.bHasTargetFromDb = HasIsTargetFromDB();
    oPoint.bTargetFromDb = GetIsTargetFromDB();
    oPoint.bHasEDMKind = HasEDMKind();
    oPoint.eEDMKind = GetEDMKind();
}
} // namespace SOA

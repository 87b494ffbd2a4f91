/*
 * Maps typed getters and setters to named fields of a generic result record in the job database.
 * The flag and the count go to the fields directly, while lengths, the angle and point ids pass
 * through four private helpers that choose the value kind and the answer for a missing field. A
 * record has to be attached before its fields are used. For a new record InitDefaults comes next
 * and the setters after it, since it overwrites every field.
 */
#include "THP_MeasResultAccessor.h"

namespace THP::ACS
{
namespace
{
// Fields are looked up by these exact texts, so a changed spelling would make values in existing
// records read as missing. The flag's name does not follow the pattern of the others.
constexpr const char* F_HidePointFlag = "_bHidePointFlag";
constexpr const char* F_NoOfRefl = "_THPNoOfRefl";
constexpr const char* F_RodLength = "_THPRodLength";
constexpr const char* F_DistR1R2 = "_THPDistR1R2";
constexpr const char* F_DistR1R3 = "_THPDistR1R3";
constexpr const char* F_AzimuthR1R2 = "_THPAzimuthR1R2";
constexpr const char* F_MeasToler = "_THPMeasToler";
constexpr const char* F_PtIdHdPt = "_THPPtIdHdPt";
constexpr const char* F_PtIdAux1 = "_THPPtIdAux1";
constexpr const char* F_PtIdAux2 = "_THPPtIdAux2";
constexpr const char* F_PtIdAux3 = "_THPPtIdAux3";
constexpr unsigned short DEFAULT_NoOfRefl = 2;
} // namespace

DbTHPMeasurementResultAccessorC::DbTHPMeasurementResultAccessorC(ODM::DbDatabaseC* poDatabase)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
}

DbTHPMeasurementResultAccessorC::DbTHPMeasurementResultAccessorC(ODM::DbDatabaseC* poDatabase,
                                                                 const ODM::DbGenericResultC& oRecord)
    : ODM::DbGenericResultAccessorC(poDatabase)
{
    Attach(oRecord);
    // A constructor cannot return a failure, so a caller that needs to know whether the record was
    // bound has to ask GetResult as well.
    if (GetResult() != nullptr)
    {
        Trace("DbTHPMeasurementResultAccessorC::DbTHPMeasurementResultAccessorC()\n");
    }
}

const char* DbTHPMeasurementResultAccessorC::GetTableName() const { return TABLE_NAME; }

// Writes all eleven fields, so a reflector's record has the same set as that of a hidden point.
void DbTHPMeasurementResultAccessorC::InitDefaults()
{
    SetHidePointFlag(false);
    SetNoOfRefl(DEFAULT_NoOfRefl);
    SetRodLength(0.0);
    SetDistR1R2(0.0);
    SetDistR1R3(0.0);
    SetAzimuthR1R2(0.0);
    SetMeasToler(0.0);
    for (const char* pszKey : {F_PtIdHdPt, F_PtIdAux1, F_PtIdAux2, F_PtIdAux3})
    {
        WriteId(pszKey, L"");
    }
}

bool DbTHPMeasurementResultAccessorC::GetHidePointFlag() const
{
    ODM::DbVariantC oValue;
    // The value is looked at only when the field was found; otherwise the point counts as a
    // reflector.
    return GetField(F_HidePointFlag, oValue) && oValue.GetBool();
}

void DbTHPMeasurementResultAccessorC::SetHidePointFlag(bool bHidden)
{
    Trace("DbTHPMeasurementResultAccessorC::SetHidePointFlag()\n");
    SetField(F_HidePointFlag, ODM::DbVariantC(ODM::VT_Bool, bHidden, 0));
}

unsigned short DbTHPMeasurementResultAccessorC::GetNoOfRefl() const
{
    ODM::DbVariantC oValue;
    // The fallback is 0 and not the default of 2, so a record without the field can be told from
    // one that was only initialised.
    return GetField(F_NoOfRefl, oValue) ? oValue.GetUShort() : 0;
}

void DbTHPMeasurementResultAccessorC::SetNoOfRefl(unsigned short unCount)
{
    SetField(F_NoOfRefl, ODM::DbVariantC(ODM::VT_UShort, unCount, 0));
}

// The unit kind is stored beside the number. Nothing is converted here, so callers pass and
// receive values in the unit of the record.
double DbTHPMeasurementResultAccessorC::GetRodLength() const { return ReadDouble(F_RodLength); }
void DbTHPMeasurementResultAccessorC::SetRodLength(double dLength) { WriteDouble(F_RodLength, dLength, ODM::UK_Length); }
double DbTHPMeasurementResultAccessorC::GetDistR1R2() const { return ReadDouble(F_DistR1R2); }
void DbTHPMeasurementResultAccessorC::SetDistR1R2(double dDistance) { WriteDouble(F_DistR1R2, dDistance, ODM::UK_Length); }
double DbTHPMeasurementResultAccessorC::GetDistR1R3() const { return ReadDouble(F_DistR1R3); }
void DbTHPMeasurementResultAccessorC::SetDistR1R3(double dDistance) { WriteDouble(F_DistR1R3, dDistance, ODM::UK_Length); }
double DbTHPMeasurementResultAccessorC::GetAzimuthR1R2() const { return ReadDouble(F_AzimuthR1R2); }
void DbTHPMeasurementResultAccessorC::SetAzimuthR1R2(double dAzimuth) { WriteDouble(F_AzimuthR1R2, dAzimuth, ODM::UK_Angle); }
double DbTHPMeasurementResultAccessorC::GetMeasToler() const { return ReadDouble(F_MeasToler); }
// Kept without a unit kind although it is a length: the readers of these records take it so.
void DbTHPMeasurementResultAccessorC::SetMeasToler(double dTolerance) { WriteDouble(F_MeasToler, dTolerance, ODM::UK_None); }

// With a holder for each id, a caller can keep the texts of reflectors 1 and 2 side by side; a
// shared one would let the second read replace the first.
const wchar_t* DbTHPMeasurementResultAccessorC::GetPtIdHdPt() const { return ReadId(F_PtIdHdPt, m_oHdPtHolder); }
void DbTHPMeasurementResultAccessorC::SetPtIdHdPt(const wchar_t* pszId) { WriteId(F_PtIdHdPt, pszId); }
const wchar_t* DbTHPMeasurementResultAccessorC::GetPtIdAux1() const { return ReadId(F_PtIdAux1, m_oAux1Holder); }
void DbTHPMeasurementResultAccessorC::SetPtIdAux1(const wchar_t* pszId) { WriteId(F_PtIdAux1, pszId); }
const wchar_t* DbTHPMeasurementResultAccessorC::GetPtIdAux2() const { return ReadId(F_PtIdAux2, m_oAux2Holder); }
void DbTHPMeasurementResultAccessorC::SetPtIdAux2(const wchar_t* pszId) { WriteId(F_PtIdAux2, pszId); }
const wchar_t* DbTHPMeasurementResultAccessorC::GetPtIdAux3() const { return ReadId(F_PtIdAux3, m_oAux3Holder); }
void DbTHPMeasurementResultAccessorC::SetPtIdAux3(const wchar_t* pszId) { WriteId(F_PtIdAux3, pszId); }

double DbTHPMeasurementResultAccessorC::ReadDouble(const char* pszKey) const
{
    ODM::DbVariantC oValue;
    // A missing field and a stored 0.0 look the same to the caller.
    return GetField(pszKey, oValue) ? oValue.GetDouble() : 0.0;
}

void DbTHPMeasurementResultAccessorC::WriteDouble(const char* pszKey, double dValue, short nUnit)
{
    SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, nUnit));
}

const wchar_t* DbTHPMeasurementResultAccessorC::ReadId(const char* pszKey, ODM::DbVariantC& oHolder) const
{
    // Cleared first, so that the id of an earlier read does not remain in the holder when the
    // field is missing.
    oHolder.SetWText(L"");
    if (!GetField(pszKey, oHolder))
    {
        // Null means that the record lacks the field, whereas an id that was never filled in after
        // InitDefaults is an empty text. Callers have to allow for both.
        return nullptr;
    }
    // The text belongs to the holder, so it must not be freed or kept beyond the life of this
    // accessor.
    return oHolder.GetWText();
}

void DbTHPMeasurementResultAccessorC::WriteId(const char* pszKey, const wchar_t* pszId)
{
    ODM::DbVariantC oValue;
    // Null is written as an empty text: it clears an id stored before and leaves the field in the
    // record.
    oValue.SetWText(pszId == nullptr ? L"" : pszId);
    SetField(pszKey, oValue);
}
} // namespace THP::ACS

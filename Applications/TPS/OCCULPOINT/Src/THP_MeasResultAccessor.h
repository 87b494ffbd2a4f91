#pragma once
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbVariantC.h"

namespace THP::ACS
{
// The record every point of the hidden point survey carries: false on a reflector (an
// auxiliary point), true on the hidden point, which also holds the rod geometry, the
// tolerance and the ids of the reflector points it was computed from. Other programs read
// these records from the job; field names, value kinds and unit kinds are theirs too.
class DbTHPMeasurementResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    static constexpr const char* TABLE_NAME = "TPSTHPMeasResult";

    explicit DbTHPMeasurementResultAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);
    // Bound to a record the caller holds.
    DbTHPMeasurementResultAccessorC(ODM::DbDatabaseC* poDatabase, const ODM::DbGenericResultC& oRecord);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // A field the record lacks reads false, 0 or 0.0; a point id it lacks reads null.
    bool GetHidePointFlag() const;
    void SetHidePointFlag(bool bHidden);
    unsigned short GetNoOfRefl() const;
    void SetNoOfRefl(unsigned short unCount);
    double GetRodLength() const;
    void SetRodLength(double dLength);
    double GetDistR1R2() const;
    void SetDistR1R2(double dDistance);
    double GetDistR1R3() const;
    void SetDistR1R3(double dDistance);
    // Radians, the grid azimuth from the point of reflector 1 to that of reflector 2.
    double GetAzimuthR1R2() const;
    void SetAzimuthR1R2(double dAzimuth);
    double GetMeasToler() const;
    void SetMeasToler(double dTolerance);
    // Each id getter reads into its own holder: the text stays valid until the same
    // getter runs again.
    const wchar_t* GetPtIdHdPt() const;
    void SetPtIdHdPt(const wchar_t* pszId);
    const wchar_t* GetPtIdAux1() const;
    void SetPtIdAux1(const wchar_t* pszId);
    const wchar_t* GetPtIdAux2() const;
    void SetPtIdAux2(const wchar_t* pszId);
    const wchar_t* GetPtIdAux3() const;
    void SetPtIdAux3(const wchar_t* pszId);

private:
    double ReadDouble(const char* pszKey) const;
    void WriteDouble(const char* pszKey, double dValue, short nUnit);
    const wchar_t* ReadId(const char* pszKey, ODM::DbVariantC& oHolder) const;
    void WriteId(const char* pszKey, const wchar_t* pszId);

    mutable ODM::DbVariantC m_oHdPtHolder;
    mutable ODM::DbVariantC m_oAux1Holder;
    mutable ODM::DbVariantC m_oAux2Holder;
    mutable ODM::DbVariantC m_oAux3Holder;
};
} // namespace THP::ACS

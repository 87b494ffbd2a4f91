/*
 * Declares typed access to the rail results of a stored point, on top of the shared point fields
 * of the base class. Values go in and out one field at a time through getter and setter pairs,
 * which the source file ties to the rows of its field table. A new field therefore needs four
 * matching entries: the pair here, an enum value, a table row and a definition.
 */
#pragma once
#include "CV_PointsAccessor.h"

namespace CVL
{
// The rail results of a stored point in the road's cross-slope point table, beside the
// shared point fields. A field a record lacks reads 0.0, an empty text, "Plumbline" for the
// reflector height type and "Indirect" for the chainage method; new records get none.
class RailPointsAccessorC : public CV::DbPointsAccessorC
{
public:
    // Can be created without a database, in which case the base class is handed null.
    explicit RailPointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    // Selects the table for this class; a derived class that overrides it must name one with the
    // same rail fields.
    const char* GetTableName() const override;

    // A stored 0.0 and a missing field read the same, here and in the other double getters, so
    // zero is no proof that a value was recorded.
    virtual double GetHDiffSltdRail() const;
    virtual void SetHDiffSltdRail(double dValue);
    virtual double GetHDiffRRail() const;
    virtual void SetHDiffRRail(double dValue);
    virtual double GetHDiffLRail() const;
    virtual void SetHDiffLRail(double dValue);
    // The text getters hand out a pointer the caller does not own and must not free.
    virtual const wchar_t* GetSelectedRail() const;
    virtual void SetSelectedRail(const wchar_t* pszValue);
    virtual const wchar_t* GetRailTask() const;
    virtual void SetRailTask(const wchar_t* pszValue);
    virtual double GetOffsetLRail() const;
    virtual void SetOffsetLRail(double dValue);
    virtual double GetOffsetRRail() const;
    virtual void SetOffsetRRail(double dValue);
    virtual double GetOffsetSltdRail() const;
    virtual void SetOffsetSltdRail(double dValue);
    virtual double GetActCantHgtDiff() const;
    virtual void SetActCantHgtDiff(double dValue);
    virtual double GetActCantOffset() const;
    virtual void SetActCantOffset(double dValue);
    virtual double GetActCant() const;
    virtual void SetActCant(double dValue);
    virtual double GetActCantDesign() const;
    virtual void SetActCantDesign(double dValue);
    virtual double GetHtDiffLowerRail() const;
    virtual void SetHtDiffLowerRail(double dValue);
    virtual double GetDefHgtLowerRail() const;
    virtual void SetDefHgtLowerRail(double dValue);
    virtual double GetDefNominalGauge() const;
    virtual void SetDefNominalGauge(double dValue);
    virtual double GetDefSuperElvBase() const;
    virtual void SetDefSuperElvBase(double dValue);
    virtual double GetDefCantDesign() const;
    virtual void SetDefCantDesign(double dValue);
    virtual double GetDefPendLength() const;
    virtual void SetDefPendLength(double dValue);
    virtual double GetDefPendHos() const;
    virtual void SetDefPendHos(double dValue);
    virtual double GetActPendHos() const;
    virtual void SetActPendHos(double dValue);
    // Both pendulum angles are declared with another second argument in the field table than the
    // lengths and offsets around them.
    virtual double GetDefPendAngle() const;
    virtual void SetDefPendAngle(double dValue);
    virtual double GetActPendAngle() const;
    virtual void SetActPendAngle(double dValue);
    virtual double GetActCantDiff() const;
    virtual void SetActCantDiff(double dValue);
    virtual double GetDefMeasCant() const;
    virtual void SetDefMeasCant(double dValue);
    // Does not give an empty text: where nothing is stored the default is returned, so testing for
    // empty does not show a missing value.
    virtual const wchar_t* GetReflectHtType() const;
    virtual void SetReflectHtType(const wchar_t* pszValue);
    // Same rule as for the reflector height type, with its own default.
    virtual const wchar_t* GetChainCLMethod() const;
    virtual void SetChainCLMethod(const wchar_t* pszValue);
    virtual double GetMeasGauge() const;
    virtual void SetMeasGauge(double dValue);
    virtual double GetMeaLftRailHosCl() const;
    virtual void SetMeaLftRailHosCl(double dValue);
    virtual double GetMeaLftRailHgt() const;
    virtual void SetMeaLftRailHgt(double dValue);
    virtual double GetMeaRgtRailHosCl() const;
    virtual void SetMeaRgtRailHosCl(double dValue);
    virtual double GetMeaRgtRailHgt() const;
    virtual void SetMeaRgtRailHgt(double dValue);
    virtual double GetDevicePoleOff() const;
    virtual void SetDevicePoleOff(double dValue);
    virtual double GetDevicePoleHgt() const;
    virtual void SetDevicePoleHgt(double dValue);
};
} // namespace CVL

#include "CVN_AngularLimitsAccessor.h"

#include "ODM/DbVariantC.h"

namespace CVN
{
namespace
{
constexpr const char* KEY_LimitId = "_LimitId";
constexpr const char* KEY_AngleStart = "_AngleStart";
constexpr const char* KEY_AngleEnd = "_AngleEnd";
constexpr const char* KEY_MeasStatus = "_MeasStatus";
constexpr const char* KEY_DistIncrement = "_DistIncrement";
} // namespace

double AngularLimitsAccessorC::GetDouble(const char* pszKey) const
{
    ODM::DbVariantC oValue;
    return GetField(pszKey, oValue) ? oValue.GetDouble() : 0.0;
}

void AngularLimitsAccessorC::GetLimitId(StringC& strId) const
{
    ODM::DbVariantC oValue;
    strId = !GetField(KEY_LimitId, oValue) || !oValue.IsText() ? StringC()
            : oValue.GetKind() == ODM::VT_WText ? StringC(oValue.GetWText())
                                                : StringC::FromUtf8(oValue.GetText());
}

double AngularLimitsAccessorC::GetAngleStart() const
{
    return GetDouble(KEY_AngleStart);
}

double AngularLimitsAccessorC::GetAngleEnd() const
{
    return GetDouble(KEY_AngleEnd);
}

bool AngularLimitsAccessorC::GetMeasStatus() const
{
    ODM::DbVariantC oValue;
    return GetField(KEY_MeasStatus, oValue) && oValue.GetLongLong() != 0;
}

double AngularLimitsAccessorC::GetDistIncrement() const
{
    return GetDouble(KEY_DistIncrement);
}

void AngularLimitsAccessorC::SetLimitId(const StringC& strId)
{
    Trace("AngularLimitsAccessorC::SetLimitId()\n");
    SetField(KEY_LimitId, ODM::DbVariantC(ODM::VT_WText, strId.GetWStr(), -1));
}

void AngularLimitsAccessorC::SetAngleStart(double dAngle)
{
    Trace("AngularLimitsAccessorC::SetAngleStart()\n");
    SetField(KEY_AngleStart, ODM::DbVariantC(ODM::VT_Double, dAngle, ODM::UK_Angle));
}

void AngularLimitsAccessorC::SetAngleEnd(double dAngle)
{
    Trace("AngularLimitsAccessorC::SetAngleEnd()\n");
    SetField(KEY_AngleEnd, ODM::DbVariantC(ODM::VT_Double, dAngle, ODM::UK_Angle));
}

void AngularLimitsAccessorC::SetMeasStatus(bool bActive)
{
    Trace("AngularLimitsAccessorC::SetMeasStatus()\n");
    SetField(KEY_MeasStatus, ODM::DbVariantC(ODM::VT_Bool, bActive, 0));
}

void AngularLimitsAccessorC::SetDistIncrement(double dDistance)
{
    Trace("AngularLimitsAccessorC::SetDistIncrement()\n");
    SetField(KEY_DistIncrement, ODM::DbVariantC(ODM::VT_Double, dDistance, ODM::UK_Length));
}
} // namespace CVN

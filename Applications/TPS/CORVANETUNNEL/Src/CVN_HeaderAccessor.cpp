/*
 * Writes the tunnel task's values into the result header, each under its own field key. The text
 * setters share one helper that traces the call and then sets the field, while the shift is stored
 * as a double with the length unit.
 */
#include "CVN_HeaderAccessor.h"

#include "ODM/DbVariantC.h"

namespace CVN
{
namespace
{
void SetText(ODM::DbGenericResultAccessorC& oAccessor, const char* pszTrace, const char* pszKey,
             const wchar_t* pszValue)
{
    oAccessor.Trace(pszTrace);
    // A null text is stored as an empty one, so the field is set in either case.
    oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_WText, pszValue == nullptr ? L"" : pszValue, -1));
}
} // namespace

HeaderAccessorC::HeaderAccessorC(ODM::DbDatabaseC* poDatabase) : DbHeaderAccessorC(poDatabase) {}

void HeaderAccessorC::SetStrLineProfBack(const wchar_t* pszValue)
{
    SetText(*this, "HeaderAccessorC::SetStrLineProfBack()\n", "_StrLinProfBack", pszValue);
}

void HeaderAccessorC::SetStrLineProfAhead(const wchar_t* pszValue)
{
    SetText(*this, "HeaderAccessorC::SetStrLineProfAhead()\n", "_StrLinProfAhead", pszValue);
}

void HeaderAccessorC::SetTunnelTask(const wchar_t* pszValue)
{
    SetText(*this, "StakeHeaderAccessorC::SetTunnelTask()\n", "_TunnelTaskName", pszValue);
}

void HeaderAccessorC::SetShiftTunnelTask(const wchar_t* pszValue)
{
    SetText(*this, "HeaderAccessorC::SetShiftTunnelTask()\n", "_ShiftTunnelTask", pszValue);
}

void HeaderAccessorC::SetShiftTunnel(double dValue)
{
    Trace("HeaderAccessorC::SetShiftTunnel()\n");
    SetField("_ShiftTunnel", ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_Length));
}
} // namespace CVN

#pragma once
#include "CV_HeaderAccessor.h"

namespace CVN
{
// The road's result header with the tunnel task's fields; each setter traces its call.
class HeaderAccessorC : public CV::DbHeaderAccessorC
{
public:
    explicit HeaderAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    void SetStrLineProfBack(const wchar_t* pszValue);
    void SetStrLineProfAhead(const wchar_t* pszValue);
    void SetTunnelTask(const wchar_t* pszValue);
    void SetShiftTunnelTask(const wchar_t* pszValue);
    void SetShiftTunnel(double dValue);
};
} // namespace CVN

#include "CVL_RailbugAbsoluteMessage.h"

namespace CVL
{
namespace
{
// In the order they are tested: a key is known by its first characters.
constexpr struct
{
    const char* pszPrefix;
    RailbugAbsoluteMessageC::KeyE eKey;
} KEYS[] = {{"INC", RailbugAbsoluteMessageC::KEY_Inc}, {"POS", RailbugAbsoluteMessageC::KEY_Pos},
            {"V1", RailbugAbsoluteMessageC::KEY_V1},   {"V2", RailbugAbsoluteMessageC::KEY_V2},
            {"V3", RailbugAbsoluteMessageC::KEY_V3},   {"BAT", RailbugAbsoluteMessageC::KEY_Bat},
            {"ENC", RailbugAbsoluteMessageC::KEY_Enc}};
} // namespace

bool RailbugAbsoluteMessageC::Take(const std::string& strKey, double dValue)
{
    for (const auto& oKey : KEYS)
    {
        if (strKey.rfind(oKey.pszPrefix, 0) == 0)
        {
            m_aoValues[oKey.eKey] = KRT::ValueC(dValue);
            return true;
        }
    }
    return false;
}

bool RailbugAbsoluteMessageC::IsComplete() const
{
    for (const KRT::ValueC& oValue : m_aoValues)
    {
        if (!oValue.IsValid())
        {
            return false;
        }
    }
    return true;
}

void RailbugAbsoluteMessageC::Reset()
{
    for (KRT::ValueC& oValue : m_aoValues)
    {
        oValue = KRT::ValueC();
    }
}
} // namespace CVL

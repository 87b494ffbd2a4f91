#include "CVL_RailbugAbsoluteMessage.h"

namespace CVL
{
namespace
{
// In the order they are tested: a key is known by its first characters.
constexpr struct
{
    std::string_view strPrefix;
    RailbugAbsoluteMessageC::KeyE eKey;
} KEYS[] = {{"INC", RailbugAbsoluteMessageC::KEY_Inc}, {"POS", RailbugAbsoluteMessageC::KEY_Pos},
            {"V1", RailbugAbsoluteMessageC::KEY_V1},   {"V2", RailbugAbsoluteMessageC::KEY_V2},
            {"V3", RailbugAbsoluteMessageC::KEY_V3},   {"BAT", RailbugAbsoluteMessageC::KEY_Bat},
            {"ENC", RailbugAbsoluteMessageC::KEY_Enc}};

// The names are two or three characters: compared in place, without a call.
bool StartsWith(std::string_view strKey, std::string_view strPrefix)
{
    if (strKey.size() < strPrefix.size())
    {
        return false;
    }
    for (size_t n = 0; n < strPrefix.size(); ++n)
    {
        if (strKey[n] != strPrefix[n])
        {
            return false;
        }
    }
    return true;
}
} // namespace

bool RailbugAbsoluteMessageC::Take(std::string_view strKey, double dValue)
{
    for (const auto& oKey : KEYS)
    {
        if (StartsWith(strKey, oKey.strPrefix))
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

#include "CVL_RailbugAbsoluteMessage.h"

#include "GMP/UndefinedValue.h"

#include <cmath>

namespace CVL
{
namespace
{
// The names are two or three characters: compared in place, without a call.
[[gnu::hot]] bool StartsWith(std::string_view strKey, std::string_view strPrefix)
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

// A key is known by its first characters: INC, POS, V1, V2, V3, BAT or ENC. No name
// starts another, so the first character (and for V the second) picks the one name that
// can match.
[[gnu::hot]] bool FindKey(std::string_view strKey, RailbugAbsoluteMessageC::KeyE& eKey)
{
    using M = RailbugAbsoluteMessageC;
    if (strKey.size() < 2)
    {
        return false;
    }
    switch (strKey[0])
    {
    case 'I':
        eKey = M::KEY_Inc;
        return StartsWith(strKey, "INC");
    case 'P':
        eKey = M::KEY_Pos;
        return StartsWith(strKey, "POS");
    case 'V':
        if (strKey[1] < '1' || strKey[1] > '3')
        {
            return false;
        }
        eKey = static_cast<M::KeyE>(M::KEY_V1 + (strKey[1] - '1'));
        return true;
    case 'B':
        eKey = M::KEY_Bat;
        return StartsWith(strKey, "BAT");
    case 'E':
        eKey = M::KEY_Enc;
        return StartsWith(strKey, "ENC");
    default:
        return false;
    }
}
} // namespace

[[gnu::hot]] bool RailbugAbsoluteMessageC::Take(std::string_view strKey, double dValue)
{
    KeyE eKey = KEY_Count;
    if (!FindKey(strKey, eKey))
    {
        return false;
    }
    m_adValues[eKey] = dValue;
    if (!GMP::IsUndefined(dValue) && std::isfinite(dValue))
    {
        m_unValid |= 1U << eKey;
    }
    else
    {
        m_unValid &= ~(1U << eKey);
    }
    return true;
}

void RailbugAbsoluteMessageC::Reset()
{
    m_unValid = 0;
}
} // namespace CVL

#include "CVL_RailbugAbsoluteMessage.h"

#include "GMP/UndefinedValue.h"

#include <cmath>

namespace CVL
{
namespace
{
constexpr unsigned Name(char c0, char c1, char c2)
{
    return static_cast<unsigned char>(c0) << 16 | static_cast<unsigned char>(c1) << 8 | static_cast<unsigned char>(c2);
}

// A key is known by its first characters: INC, POS, V1, V2, V3, BAT or ENC. No name
// starts another, so V and its digit, or else the first three characters taken as one
// number, pick the one name that can match.
[[gnu::hot]] bool FindKey(std::string_view strKey, RailbugAbsoluteMessageC::KeyE& eKey)
{
    using M = RailbugAbsoluteMessageC;
    if (strKey.size() < 2)
    {
        return false;
    }
    if (strKey[0] == 'V')
    {
        eKey = static_cast<M::KeyE>(M::KEY_V1 + (strKey[1] - '1'));
        return strKey[1] >= '1' && strKey[1] <= '3';
    }
    if (strKey.size() < 3)
    {
        return false;
    }
    switch (Name(strKey[0], strKey[1], strKey[2]))
    {
    case Name('I', 'N', 'C'):
        eKey = M::KEY_Inc;
        return true;
    case Name('P', 'O', 'S'):
        eKey = M::KEY_Pos;
        return true;
    case Name('B', 'A', 'T'):
        eKey = M::KEY_Bat;
        return true;
    case Name('E', 'N', 'C'):
        eKey = M::KEY_Enc;
        return true;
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

#pragma once

namespace CVE
{
// The input methods of the plan's elements: the values that define an element.
enum HzElementMethodE : short
{
    HEM_AzimuthLength = 1,
    HEM_AzimuthEndChainage = 2,
    HEM_EndCoords = 3,
    HEM_RadiusLength = 4,
    HEM_RadiusDelta = 5,
    HEM_RadiusEndChainage = 6,
    HEM_RadiusEndCoords = 7,
    HEM_CenterEndCoords = 8,
    HEM_ParamLength = 9,
    HEM_ParamEndChainage = 10,
    HEM_3Points = 11,
    HEM_RadiusLengthEndCoords = 12,
    HEM_RadiusParam = 13,
};

// Where the configuration keeps the method last used for each kind of element.
enum HzMethodSlotE : int
{
    METHOD_Straight = 0,
    METHOD_Curve = 1,
    METHOD_Clothoid = 2,
    METHOD_ClothoidCurve = 3,
    METHOD_Parabola3 = 4,
    METHOD_Parabola3Curve = 5,
    METHOD_Bloss = 6,
    METHOD_BlossCurve = 7,
};

// The text of a method in its choice list.
inline unsigned long MethodToken(short nMethod)
{
    constexpr unsigned long TOKENS[] = {0, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 295, 322, 343};
    return nMethod > 0 && nMethod < static_cast<short>(sizeof(TOKENS) / sizeof(TOKENS[0])) ? TOKENS[nMethod] : 0;
}
} // namespace CVE

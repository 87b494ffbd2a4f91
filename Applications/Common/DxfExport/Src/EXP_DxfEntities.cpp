#include "EXP_DxfEntities.h"

#include "EXP_DxfFile.h"
#include "GUI/ColorIndex.h"
#include "MAT/Angle.h"
#include "UTL/Report.h"

#include <cmath>
#include <cwchar>

namespace EXP
{
namespace
{
constexpr double PI = 3.141592653589793;
constexpr double TEXT_HEIGHT_FACTOR = 3.0;

constexpr unsigned long Rgb(unsigned char r, unsigned char g, unsigned char b)
{
    return SDI::DisplayAttributesC::MakeColor(r, g, b);
}

// The palette of the drawing's colour numbers.
constexpr GUI::ColorIndexS s_aPalette[] = {
    {Rgb(255, 0, 0), 1},       {Rgb(255, 32, 0), 10},     {Rgb(255, 64, 0), 20},     {Rgb(255, 96, 0), 30},
    {Rgb(255, 128, 0), 40},    {Rgb(255, 160, 0), 41},    {Rgb(255, 192, 0), 51},    {Rgb(255, 224, 0), 50},
    {Rgb(255, 255, 0), 2},     {Rgb(223, 255, 0), 61},    {Rgb(191, 255, 0), 60},    {Rgb(159, 255, 0), 71},
    {Rgb(127, 255, 0), 70},    {Rgb(95, 255, 0), 81},     {Rgb(63, 255, 0), 80},     {Rgb(31, 255, 0), 91},
    {Rgb(0, 255, 0), 90},      {Rgb(0, 255, 32), 101},    {Rgb(0, 255, 64), 100},    {Rgb(0, 255, 96), 110},
    {Rgb(0, 255, 128), 121},   {Rgb(0, 255, 160), 120},   {Rgb(0, 255, 192), 130},   {Rgb(0, 255, 224), 131},
    {Rgb(0, 255, 255), 4},     {Rgb(0, 223, 255), 141},   {Rgb(0, 191, 255), 140},   {Rgb(0, 159, 255), 151},
    {Rgb(0, 127, 255), 150},   {Rgb(0, 95, 255), 161},    {Rgb(0, 63, 255), 160},    {Rgb(0, 31, 255), 162},
    {Rgb(0, 0, 255), 5},       {Rgb(32, 0, 255), 170},    {Rgb(64, 0, 255), 180},    {Rgb(96, 0, 255), 190},
    {Rgb(128, 0, 255), 191},   {Rgb(160, 0, 255), 200},   {Rgb(192, 0, 255), 201},   {Rgb(224, 0, 255), 6},
    {Rgb(0, 0, 0), 0},         {Rgb(32, 32, 32), 251},    {Rgb(64, 64, 64), 0},      {Rgb(96, 96, 96), 252},
    {Rgb(128, 128, 128), 253}, {Rgb(160, 160, 160), 254}, {Rgb(192, 192, 192), 255}, {Rgb(224, 224, 224), 255},
    {Rgb(255, 255, 255), 7}};
static_assert(sizeof(s_aPalette) / sizeof(s_aPalette[0]) == 49, "the palette has 49 entries");

// Characters that DXF readers refuse in names.
constexpr wchar_t FORBIDDEN_IN_NAMES[] = L"<>/\\'\":;?*|,=`\x7F ";

bool CheckFile(const DxfFileC* poFile)
{
    if (poFile == nullptr || poFile->GetFile() == nullptr)
    {
        UTL_ASSERT_TEXT("pFile");
        return false;
    }
    return true;
}

double ToDegrees(double dRadians) { return dRadians * 180.0 / PI; }
} // namespace

DxfAttributesC::DxfAttributesC() { Reset(); }

void DxfAttributesC::Reset()
{
    SetColor(0);
    SetLineStyle(0);
    SetLineWidth(0.0);
    SetLayer(L"0");
}

void DxfAttributesC::SetLayer(const std::wstring& strLayer) { m_strLayer = SanitizeName(strLayer); }

std::wstring DxfAttributesC::SanitizeName(const std::wstring& strName)
{
    std::wstring strClean = strName;
    for (wchar_t& c : strClean)
    {
        if (c < 0x20 || std::wcschr(FORBIDDEN_IN_NAMES, c) != nullptr)
        {
            c = L'_';
        }
    }
    return strClean;
}

int DxfAttributesC::ColorNumber(unsigned long ulColor)
{
    if (ulColor == 0)
    {
        return 0;
    }
    return GUI::FindColorIndex(ulColor, s_aPalette, sizeof(s_aPalette) / sizeof(s_aPalette[0]));
}

const char* DxfAttributesC::LineTypeName(int nLineStyle)
{
    switch (nLineStyle)
    {
    case 1: return "Dashed_Line";
    case 2: return "Dotted_Line";
    case 3: return "DashDot_Line";
    case 4: return "DashDotDot_Line";
    default: return "Solid_Line";
    }
}

void DxfAttributesC::WriteAttributes(DxfFileC* poFile) const
{
    poFile->WriteWString(8, m_strLayer.c_str());
    poFile->WriteInt(62, ColorNumber(GetColor()));
    poFile->WriteString(6, LineTypeName(GetLineStyle()));
}

void DxfPointC::Write(DxfFileC* poFile) const
{
    if (!CheckFile(poFile))
    {
        return;
    }
    poFile->WriteString(0, "POINT");
    WriteAttributes(poFile);
    poFile->WritePoint(*this);
}

void DxfLineC::Write(DxfFileC* poFile) const
{
    if (!CheckFile(poFile))
    {
        return;
    }
    poFile->WriteString(0, "LINE");
    WriteAttributes(poFile);
    poFile->WritePoint(m_oFrom);
    poFile->WriteSecondPoint(m_oTo);
}

double DxfArcC::GetStartAngle() const
{
    const GMP::Point3DC oCentre = GetCenter();
    return std::atan2(GetFromPoint().GetY() - oCentre.GetY(), GetFromPoint().GetX() - oCentre.GetX());
}

double DxfArcC::GetEndAngle() const
{
    const GMP::Point3DC oCentre = GetCenter();
    return std::atan2(GetToPoint().GetY() - oCentre.GetY(), GetToPoint().GetX() - oCentre.GetX());
}

void DxfArcC::Write(DxfFileC* poFile) const
{
    if (!CheckFile(poFile))
    {
        return;
    }
    poFile->WriteString(0, "ARC");
    WriteAttributes(poFile);
    poFile->WritePoint(GetCenter());
    poFile->WriteDouble(40, poFile->ConvertLength(std::fabs(GetRadius())));
    // DXF arcs run counter-clockwise from group 50 to 51.
    const double dFirst = IsClockwise() ? GetEndAngle() : GetStartAngle();
    const double dSecond = IsClockwise() ? GetStartAngle() : GetEndAngle();
    poFile->WriteDouble(50, ToDegrees(MAT::AdjustAngle(dFirst)));
    poFile->WriteDouble(51, ToDegrees(MAT::AdjustAngle(dSecond)));
}

double DxfArcC::GetBulge() const
{
    const double dSign = IsClockwise() ? -1.0 : 1.0;
    double dSweep = IsClockwise() ? GetStartAngle() - GetEndAngle() : GetEndAngle() - GetStartAngle();
    MAT::AdjustAngle(dSweep, 0.0, 2.0 * PI);
    return dSign * std::tan(dSweep / 4.0);
}

DxfTextC::DxfTextC(const GMP::Point3DC& oInsertion, const DxfAttributesC& oAttributes, const std::wstring& strText,
                   int nHorizontal, int nVertical, double dHeight, double dRotationDegrees)
    : DxfAttributesC(oAttributes), GMP::VertexC(oInsertion), m_strText(strText), m_nHorizontal(nHorizontal),
      m_nVertical(nVertical), m_dHeight(dHeight), m_dRotation(dRotationDegrees)
{
}

int DxfTextC::VerticalCode(int nVertical)
{
    switch (nVertical)
    {
    case VA_Baseline: return 0;
    case VA_Middle: return 2;
    case VA_Top: return 3;
    default: UTL_ASSERT_TEXT("false"); return 0;
    }
}

void DxfTextC::Write(DxfFileC* poFile) const
{
    if (!CheckFile(poFile))
    {
        return;
    }
    int nHorizontal = m_nHorizontal;
    if (nHorizontal < HA_Left || nHorizontal > HA_Right)
    {
        UTL_ASSERT_TEXT("false");
        nHorizontal = 0;
    }
    poFile->WriteString(0, "TEXT");
    poFile->WritePoint(*this);
    WriteAttributes(poFile);
    poFile->WriteDouble(40, m_dHeight * TEXT_HEIGHT_FACTOR);
    // Through the drawing's code page with the format's own escapes: a caret as "^ ", a
    // character beyond the code page as \U+XXXX. Cutting each character to its low byte
    // and writing a caret as its hexadecimal "5E" would leave readers another text.
    poFile->WriteWString(1, m_strText.c_str());
    poFile->WriteDouble(50, m_dRotation);
    poFile->WriteInt(72, nHorizontal);
    poFile->WriteInt(73, VerticalCode(m_nVertical));
    poFile->WriteSecondPoint(*this);
}
} // namespace EXP

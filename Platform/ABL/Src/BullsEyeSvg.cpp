// The bull's-eye as a picture for people: the design point in the middle, the measured
// point where the graphic puts it, the tolerance around the middle and the values beside.
#include "ABL/BullsEyeDrawCtrlC.h"

#include "GUI/SvgText.h"

#include <cmath>
#include <sstream>

namespace ABL
{
namespace
{
constexpr double CENTRE = BullsEyeDrawCtrlC::SIZE / 2.0;
// The outer ring's radius in pixels: the range of the graphic.
constexpr double RING_PX = CENTRE - 10.0;
constexpr double FIXED_RANGE = 5.0;

// The smallest of 1, 2 or 5 times a power of ten that reaches the distance; 0.1 m at least.
double RangeFor(double dDistance)
{
    if (!(dDistance > 0.1) || !std::isfinite(dDistance))
    {
        return 0.1;
    }
    const double dPower = std::pow(10.0, std::floor(std::log10(dDistance)));
    for (const double dStep : {1.0, 2.0, 5.0, 10.0})
    {
        if (dStep * dPower >= dDistance - 1e-12)
        {
            return dStep * dPower;
        }
    }
    return 10.0 * dPower;
}

bool IsSet(const BullsEyeDrawCtrlC::PointS& oPoint)
{
    return oPoint.bSet && !oPoint.oPoint.IsEmpty();
}
} // namespace

double BullsEyeDrawCtrlC::GetUpDirection() const
{
    const GMP::Point3DC& oTarget = m_oTarget.oPoint;
    const GMP::Point3DC* poFrom = nullptr;
    const GMP::Point3DC* poTo = nullptr;
    switch (m_nOrientationMode)
    {
    case OM_Alignment:
        if (m_oReference.nKind == RK_Alignment)
        {
            poFrom = &m_oReference.oPoint;
            poTo = &m_oReference.oEnd;
        }
        break;
    case OM_FromStation:
        poFrom = &m_oReference.oPoint;
        poTo = &oTarget;
        break;
    case OM_ToStation:
    case OM_ReferencePoint:
        poFrom = &oTarget;
        poTo = &m_oReference.oPoint;
        break;
    default: break;
    }
    const double dNorth = std::acos(0.0);
    if (poFrom == nullptr || m_oReference.nKind == RK_None || poFrom->IsEmpty() || poTo->IsEmpty())
    {
        return dNorth;
    }
    const double dE = poTo->GetX() - poFrom->GetX();
    const double dN = poTo->GetY() - poFrom->GetY();
    return dE == 0.0 && dN == 0.0 ? dNorth : std::atan2(dN, dE);
}

std::string BullsEyeDrawCtrlC::ToSvg() const
{
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << SIZE << "\" height=\"" << SIZE + 30
        << "\" viewBox=\"0 0 " << SIZE << ' ' << SIZE + 30 << "\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    // Along the up direction and across it, to the right.
    double dAlong = 0.0;
    double dAcross = 0.0;
    const bool bBoth = IsSet(m_oTarget) && IsSet(m_oCurrent);
    if (bBoth)
    {
        const double dUp = GetUpDirection();
        const double dE = m_oCurrent.oPoint.GetX() - m_oTarget.oPoint.GetX();
        const double dN = m_oCurrent.oPoint.GetY() - m_oTarget.oPoint.GetY();
        dAlong = dE * std::cos(dUp) + dN * std::sin(dUp);
        dAcross = dE * std::sin(dUp) - dN * std::cos(dUp);
    }
    const double dRange = m_bAutoRange ? RangeFor(std::hypot(dAlong, dAcross)) : FIXED_RANGE;
    const double dPxPerMetre = RING_PX / dRange;
    out << "<g class=\"ring\" data-range=\"" << GUI::SvgNumber(dRange) << "\" data-orientation=\"" << m_nOrientationMode
        << "\"><circle cx=\"" << CENTRE << "\" cy=\"" << CENTRE << "\" r=\"" << RING_PX
        << "\" fill=\"none\" stroke=\"#000000\"/><line x1=\"" << CENTRE << "\" y1=\"10\" x2=\"" << CENTRE << "\" y2=\""
        << SIZE - 10 << "\" stroke=\"#808080\"/><line x1=\"10\" y1=\"" << CENTRE << "\" x2=\"" << SIZE - 10
        << "\" y2=\"" << CENTRE << "\" stroke=\"#808080\"/></g>\n";
    bool bInside = false;
    if (m_oPositionTolerance.nKind == PT_Circle)
    {
        bInside = std::hypot(dAlong, dAcross) <= m_oPositionTolerance.dA;
        out << "<circle class=\"tolerance\" cx=\"" << CENTRE << "\" cy=\"" << CENTRE << "\" r=\""
            << GUI::SvgNumber(m_oPositionTolerance.dA * dPxPerMetre) << "\" fill=\"none\" stroke=\"#00a000\"/>\n";
    }
    else if (m_oPositionTolerance.nKind == PT_AlongAcross)
    {
        bInside = std::fabs(dAlong) <= m_oPositionTolerance.dA && std::fabs(dAcross) <= m_oPositionTolerance.dB;
        const double dHalfH = m_oPositionTolerance.dA * dPxPerMetre;
        const double dHalfW = m_oPositionTolerance.dB * dPxPerMetre;
        out << "<rect class=\"tolerance\" x=\"" << GUI::SvgNumber(CENTRE - dHalfW) << "\" y=\""
            << GUI::SvgNumber(CENTRE - dHalfH) << "\" width=\"" << GUI::SvgNumber(2.0 * dHalfW) << "\" height=\""
            << GUI::SvgNumber(2.0 * dHalfH) << "\" fill=\"none\" stroke=\"#00a000\"/>\n";
    }
    if (IsSet(m_oTarget))
    {
        out << "<g class=\"target\"><line x1=\"" << CENTRE - 5 << "\" y1=\"" << CENTRE << "\" x2=\"" << CENTRE + 5
            << "\" y2=\"" << CENTRE << "\" stroke=\"#0000ff\" stroke-width=\"2\"/><line x1=\"" << CENTRE << "\" y1=\""
            << CENTRE - 5 << "\" x2=\"" << CENTRE << "\" y2=\"" << CENTRE + 5
            << "\" stroke=\"#0000ff\" stroke-width=\"2\"/></g>\n";
    }
    if (bBoth)
    {
        // Beyond the range the point sits on the ring, in its direction.
        const double dDistance = std::hypot(dAlong, dAcross);
        const double dShown = dDistance > dRange ? dRange / dDistance : 1.0;
        const double dX = CENTRE + dAcross * dShown * dPxPerMetre;
        const double dY = CENTRE - dAlong * dShown * dPxPerMetre;
        out << "<circle class=\"current\" data-inside=\"" << (bInside ? "true" : "false") << "\" cx=\""
            << GUI::SvgNumber(dX) << "\" cy=\"" << GUI::SvgNumber(dY) << "\" r=\"4\" fill=\""
            << (bInside ? "#00a000" : "#ff0000") << "\"/>\n";
    }
    out << "<text class=\"values\" x=\"5\" y=\"" << SIZE + 20 << "\" font-size=\"10\">";
    if (m_oDisplayRecord.oAlong.bValid)
    {
        out << "along " << GUI::SvgNumber(m_oDisplayRecord.oAlong.dValue) << " m ";
    }
    if (m_oDisplayRecord.oAcross.bValid)
    {
        out << "across " << GUI::SvgNumber(m_oDisplayRecord.oAcross.dValue) << " m";
    }
    out << "</text>\n";
    if (!m_oReference.strName.IsEmpty())
    {
        out << "<text class=\"reference\" x=\"5\" y=\"10\" font-size=\"9\">"
            << GUI::SvgEscape(m_oReference.strName.ToUtf8()) << "</text>\n";
    }
    out << "</svg>\n";
    return out.str();
}
} // namespace ABL

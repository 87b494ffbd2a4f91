// The bull's-eye as a picture for people: the design point in the middle, the measured
// point where the graphic puts it, the tolerance around the middle and the values beside.
#include "ABL/BullsEyeDrawCtrlC.h"

#include "GMP/UndefinedValue.h"
#include "GUI/FormatValue.h"
#include "GUI/SvgLabelPlacerC.h"
#include "GUI/SvgText.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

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

constexpr double LINE_HEIGHT = 13.0;
constexpr double LEGEND_HEIGHT = 14.0;

bool IsSet(const BullsEyeDrawCtrlC::PointS& oPoint)
{
    return oPoint.bSet && !oPoint.oPoint.IsEmpty();
}

// A length in the surveyor's unit with the screen's decimals.
std::string Length(double dMetres)
{
    return GUI::FormatLength(dMetres, 0).ToUtf8();
}

// A move with the side it goes to: the value's size, then the word for its sign; a value
// shown as nought has no side.
std::string Sided(const char* pszName, double dMetres, const char* pszNegative, const char* pszPositive)
{
    const std::string strLength = Length(std::fabs(dMetres));
    if (strLength == Length(0.0))
        return pszName + strLength;
    return pszName + strLength + (dMetres > 0.0 ? pszPositive : pszNegative);
}

// Across the line with the side the map names (offsets are positive to the right).
std::string AcrossLine(double dMetres)
{
    return Sided("across ", dMetres, " Left", " Right");
}

// A move along or across the sight named by the way it goes ("out 1.720 m"): out takes the
// prism away from the station, right is seen from it. A move shown as nought keeps the word
// of its sign as the page's line does (nought itself is out and left there), so that both
// read alike.
std::string InOutLine(double dMetres)
{
    return (dMetres < 0.0 ? "in " : "out ") + Length(std::fabs(dMetres));
}

std::string LeftRightLine(double dMetres)
{
    return (dMetres > 0.0 ? "right " : "left ") + Length(std::fabs(dMetres));
}

// The point to stake: a blue cross in a ring.
std::string TargetShape(double dX, double dY)
{
    std::ostringstream out;
    out << "<circle cx=\"" << dX << "\" cy=\"" << dY << "\" r=\"4\" fill=\"none\" stroke=\"#0000ff\"/><path d=\"M"
        << dX - 6.0 << ',' << dY << " H" << dX + 6.0 << " M" << dX << ',' << dY - 6.0 << " V" << dY + 6.0
        << "\" stroke=\"#0000ff\" stroke-width=\"1.5\"/>";
    return out.str();
}

// A triangle with its tip at (dX, dTip) and its base at dBase.
std::string Triangle(double dX, double dTip, double dBase)
{
    std::ostringstream out;
    out << "<path d=\"M" << dX << ',' << dTip << " L" << dX - 4.0 << ',' << dBase << " L" << dX + 4.0 << ',' << dBase
        << " Z\" fill=\"#8000c0\"/>";
    return out.str();
}
} // namespace

double BullsEyeDrawCtrlC::GetUpDirection() const
{
    // Seen from the station the graphic follows the sight to the prism, the frame in/out and
    // left/right are measured in; before a measurement the sight to the point to stake.
    const GMP::Point3DC& oSighted = IsSet(m_oCurrent) ? m_oCurrent.oPoint : m_oTarget.oPoint;
    const GMP::Point3DC* poStation = GetSightStation();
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
        poFrom = poStation;
        poTo = &oSighted;
        break;
    case OM_ToStation:
        poFrom = &oSighted;
        poTo = poStation;
        break;
    case OM_ReferencePoint:
        if (m_oReference.nKind != RK_None)
        {
            poFrom = &m_oTarget.oPoint;
            poTo = &m_oReference.oPoint;
        }
        break;
    default: break;
    }
    const double dNorth = std::acos(0.0);
    if (poFrom == nullptr || poTo == nullptr || poFrom->IsEmpty() || poTo->IsEmpty())
    {
        return dNorth;
    }
    const double dE = poTo->GetX() - poFrom->GetX();
    const double dN = poTo->GetY() - poFrom->GetY();
    return dE == 0.0 && dN == 0.0 ? dNorth : std::atan2(dN, dE);
}

const GMP::Point3DC* BullsEyeDrawCtrlC::GetSightStation() const
{
    return m_oReference.nKind == RK_None || m_oReference.nKind == RK_Alignment ? nullptr : &m_oReference.oPoint;
}

std::string BullsEyeDrawCtrlC::ToSvg() const
{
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
    double dRange = m_bAutoRange ? RangeFor(std::hypot(dAlong, dAcross)) : FIXED_RANGE;
    if (HasRange())
    {
        dRange = RangeFor(std::max(std::fabs(m_dRangeAlong), std::fabs(m_dRangeAcross)));
    }
    const double dPxPerMetre = RING_PX / dRange;
    const std::vector<std::string> vecValues = ValueLines(bBoth, std::hypot(dAlong, dAcross));
    const double dHeight = SIZE + LINE_HEIGHT * static_cast<double>(vecValues.size()) + LEGEND_HEIGHT + 4.0;
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << SIZE << "\" height=\"" << dHeight
        << "\" viewBox=\"0 0 " << SIZE << ' ' << dHeight << "\" font-family=\"DejaVu Sans, sans-serif\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << "<rect class=\"frame\" x=\"0.5\" y=\"0.5\" width=\"" << SIZE - 1 << "\" height=\"" << dHeight - 1
        << "\" fill=\"none\" stroke=\"#808080\"/>\n";
    // The outer ring is the graphic's range, the dashed one half of it.
    out << "<g class=\"ring\" data-range=\"" << GUI::SvgNumber(dRange) << "\" data-orientation=\"" << m_nOrientationMode
        << "\"><circle cx=\"" << CENTRE << "\" cy=\"" << CENTRE << "\" r=\"" << RING_PX
        << "\" fill=\"none\" stroke=\"#000000\"/><circle cx=\"" << CENTRE << "\" cy=\"" << CENTRE << "\" r=\""
        << RING_PX / 2.0 << "\" fill=\"none\" stroke=\"#a0a0a0\" stroke-dasharray=\"3 3\"/><line x1=\"" << CENTRE
        << "\" y1=\"10\" x2=\"" << CENTRE << "\" y2=\"" << SIZE - 10 << "\" stroke=\"#c0c0c0\"/><line x1=\"10\" y1=\""
        << CENTRE << "\" x2=\"" << SIZE - 10 << "\" y2=\"" << CENTRE << "\" stroke=\"#c0c0c0\"/>"
        << GUI::SvgTextElement("scale", 3.0, SIZE - 3.0, "start", 8, "ring " + Length(dRange)) << "</g>\n";
    bool bInside = false;
    if (m_oPositionTolerance.nKind == PT_Circle)
    {
        bInside = std::hypot(dAlong, dAcross) <= m_oPositionTolerance.dA;
        out << "<circle class=\"tolerance\" cx=\"" << CENTRE << "\" cy=\"" << CENTRE << "\" r=\""
            << GUI::SvgNumber(std::min(m_oPositionTolerance.dA * dPxPerMetre, RING_PX))
            << "\" fill=\"#00c000\" fill-opacity=\"0.15\" stroke=\"#00a000\" stroke-width=\"1.5\"/>\n";
    }
    else if (m_oPositionTolerance.nKind == PT_AlongAcross)
    {
        bInside = std::fabs(dAlong) <= m_oPositionTolerance.dA && std::fabs(dAcross) <= m_oPositionTolerance.dB;
        const double dHalfH = std::min(m_oPositionTolerance.dA * dPxPerMetre, RING_PX);
        const double dHalfW = std::min(m_oPositionTolerance.dB * dPxPerMetre, RING_PX);
        out << "<rect class=\"tolerance\" x=\"" << GUI::SvgNumber(CENTRE - dHalfW) << "\" y=\""
            << GUI::SvgNumber(CENTRE - dHalfH) << "\" width=\"" << GUI::SvgNumber(2.0 * dHalfW) << "\" height=\""
            << GUI::SvgNumber(2.0 * dHalfH)
            << "\" fill=\"#00c000\" fill-opacity=\"0.15\" stroke=\"#00a000\" stroke-width=\"1.5\"/>\n";
    }
    ReferenceMarkS oReference;
    const bool bReference = GetReferenceMark(oReference);
    if (bReference)
        out << OrientationArrow(oReference);
    if (IsSet(m_oTarget))
        out << "<g class=\"target\">" << TargetShape(CENTRE, CENTRE) << "</g>\n";
    if (bBoth)
    {
        // Beyond the range the point sits on the ring, in its direction.
        const double dDistance = std::hypot(dAlong, dAcross);
        const double dShown = dDistance > dRange ? dRange / dDistance : 1.0;
        const double dX = CENTRE + dAcross * dShown * dPxPerMetre;
        const double dY = CENTRE - dAlong * dShown * dPxPerMetre;
        out << "<circle class=\"current\" data-inside=\"" << (bInside ? "true" : "false") << "\" cx=\""
            << GUI::SvgNumber(dX) << "\" cy=\"" << GUI::SvgNumber(dY) << "\" r=\"4\" fill=\""
            << (bInside ? "#00a000" : "#ff0000") << "\" stroke=\"#000000\"/>\n";
    }
    double dY = SIZE + LINE_HEIGHT - 2.0;
    for (const std::string& strLine : vecValues)
    {
        out << GUI::SvgTextElement("values", 6.0, dY, "start", 10, strLine) << '\n';
        dY += LINE_HEIGHT;
    }
    out << Legend(dY - LINE_HEIGHT + 4.0, bBoth, IsSet(m_oTarget), bReference ? &oReference : nullptr) << "</svg>\n";
    return out.str();
}

// The values beside the graphic: the move along and across the line as the drawing was
// handed them, else the distance to the point; the cut or fill to the design height.
std::vector<std::string> BullsEyeDrawCtrlC::ValueLines(bool bBoth, double dDistance) const
{
    std::vector<std::string> vecLines = DifferenceLines();
    if (!vecLines.empty())
        return vecLines;
    // Along the alignment the record is the move along and across the line, else the move
    // along and across the sight.
    const bool bLine = m_nOrientationMode == OM_Alignment;
    if (m_oDisplayRecord.oAlong.bValid)
        vecLines.push_back(bLine ? "along " + Length(m_oDisplayRecord.oAlong.dValue) : InOutLine(m_oDisplayRecord.oAlong.dValue));
    if (m_oDisplayRecord.oAcross.bValid)
        vecLines.push_back(bLine ? AcrossLine(m_oDisplayRecord.oAcross.dValue) : LeftRightLine(m_oDisplayRecord.oAcross.dValue));
    if (vecLines.empty() && bBoth)
        vecLines.push_back("distance " + Length(dDistance));
    if (bBoth && !GMP::IsUndefined(m_oCurrent.oPoint.GetZ()) && !GMP::IsUndefined(m_oTarget.oPoint.GetZ()))
    {
        // As the page's line: cut where the ground stands above the design, fill at nought.
        const double dCut = m_oCurrent.oPoint.GetZ() - m_oTarget.oPoint.GetZ();
        vecLines.push_back((dCut > 0.0 ? "cut " : "fill ") + Length(std::fabs(dCut)));
    }
    return vecLines;
}

// The differences as the owner handed them over, in the words of the page's lines: in/out
// and left/right (in the alignment's orientation the owner's along and across the line),
// the cut or fill from the height difference (design less measured: above it is cut).
std::vector<std::string> BullsEyeDrawCtrlC::DifferenceLines() const
{
    std::vector<std::string> vecLines;
    const DifferenceS& oInOut = m_aDifferences[DIF_InOut];
    const DifferenceS& oLeftRight = m_aDifferences[DIF_LeftRight];
    if (oInOut.bValid)
        vecLines.push_back(InOutLine(oInOut.dValue));
    if (oLeftRight.bValid)
        vecLines.push_back(LeftRightLine(oLeftRight.dValue));
    const DifferenceS& oHeight = m_aDifferences[DIF_Height];
    if (!vecLines.empty() && oHeight.bValid)
        vecLines.push_back((oHeight.dValue < 0.0 ? "cut " : "fill ") + Length(std::fabs(oHeight.dValue)));
    return vecLines;
}

// The orientation reference on the ring where it lies: north, the reference point or the
// station straight up, a station measured from straight down, the alignment's direction up.
bool BullsEyeDrawCtrlC::GetReferenceMark(ReferenceMarkS& oMark) const
{
    const auto Named = [this](const char* pszUnnamed) {
        return m_oReference.strName.IsEmpty() ? std::string(pszUnnamed) : m_oReference.strName.ToUtf8();
    };
    switch (m_nOrientationMode)
    {
    case OM_North: oMark = {"N", "north", false}; return true;
    case OM_FromStation:
    case OM_ToStation:
        if (GetSightStation() == nullptr)
            return false;
        oMark = {Named("station"), "station", m_nOrientationMode == OM_FromStation};
        return true;
    case OM_ReferencePoint:
        if (m_oReference.nKind == RK_None)
            return false;
        oMark = {Named("reference"), "reference", false};
        return true;
    case OM_Alignment:
        if (m_oReference.nKind != RK_Alignment)
            return false;
        oMark = {"alignment", "alignment", false};
        return true;
    default: return false;
    }
}

std::string BullsEyeDrawCtrlC::OrientationArrow(const ReferenceMarkS& oMark)
{
    const double dTip = oMark.bDown ? CENTRE + RING_PX + 7.0 : CENTRE - RING_PX - 7.0;
    const double dBase = oMark.bDown ? CENTRE + RING_PX - 1.0 : CENTRE - RING_PX + 1.0;
    std::ostringstream out;
    out << "<g class=\"orientation\">" << Triangle(CENTRE, dTip, dBase)
        << GUI::SvgTextElement("reference", CENTRE + 6.0, oMark.bDown ? SIZE - 3.0 : 9.0, "start", 8, oMark.strName)
        << "</g>\n";
    return out.str();
}

// Only what the graphic drew is named, one entry after the other, each as wide as its word
// needs, so that the last word ("alignment") stays inside the graphic.
std::string BullsEyeDrawCtrlC::Legend(double dTop, bool bMeasured, bool bTarget, const ReferenceMarkS* poReference) const
{
    const double dY = dTop + 0.5 * LEGEND_HEIGHT;
    constexpr double ENTRY_GAP = 8.0;
    constexpr double FONT_SIZE = 8.0;
    double dX = 8.0;
    std::ostringstream out;
    const auto Word = [&out, &dX, dY](double dOffset, const std::string& strWord) {
        const GUI::SvgLabelPlacerC::PlaceS oPlace{dX + dOffset, dY + 3.0, "start"};
        out << GUI::SvgTextElement("legend-text", oPlace.dX, oPlace.dY, "start", FONT_SIZE, strWord);
        dX = GUI::SvgLabelPlacerC::TextBox(strWord, FONT_SIZE, oPlace).dRight + ENTRY_GAP;
    };
    out << "<g class=\"legend\">";
    if (bMeasured)
    {
        out << "<circle cx=\"" << dX << "\" cy=\"" << dY << "\" r=\"3.5\" fill=\"#ff0000\" stroke=\"#000000\"/>";
        Word(6.0, "measured");
    }
    if (bTarget)
    {
        out << TargetShape(dX, dY);
        Word(8.0, "target");
    }
    // The ring's mark as it is drawn there, and the word for its kind.
    if (poReference != nullptr)
    {
        out << (poReference->bDown ? Triangle(dX, dY + 4.0, dY - 3.0) : Triangle(dX, dY - 4.0, dY + 3.0));
        Word(7.0, poReference->strWord);
    }
    out << "</g>\n";
    return out.str();
}
} // namespace ABL

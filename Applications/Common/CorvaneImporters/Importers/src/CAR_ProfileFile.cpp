/*
 * Reads all numeric lines of a profile into memory first, since the layout is known only from the
 * third value of the last line that has three numbers. Read then passes the list to one of three
 * methods. Two of them feed points of intersection, with or without curves, to a builder, and the
 * third makes a single multipoint curve. All of them write into the profile given by SetProfile,
 * which has to be called before Read.
 */
#include "CAR_ProfileFile.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "CNV_VerticalAlignmentBuilder.h"
#include "GMP/MultipointCurveC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <cmath>

namespace CAR
{
namespace
{
constexpr int STATUS_READING = 3;
constexpr double NO_VALUE = 0.000001;
constexpr double AT_ZERO = 0.0000001;
constexpr int NO_KIND = -9999;

// A curve text: a length or radius, marker letters from "-" and "R", and a second length.
struct CurveTextS
{
    int nConverted = 0;
    double a = 0.0, b = 0.0;
    std::string strMarker;
};

// nConverted tells how much was understood. "120" gives 1 with a = 120, "500R" gives 2 with the
// marker "R", and "80-60" gives 3 with a = 80 and b = 60. It stays 0 if there is no leading number
// and becomes -1 if the text after the marker is no number.
CurveTextS ReadCurveText(const std::string& strText)
{
    CurveTextS oCurve;
    // The number ends at the first marker letter (a sign of its own is no marker).
    const size_t nMarker = strText.find_first_of("-R", strText.empty() || (strText[0] != '-' && strText[0] != '+') ? 0 : 1);
    const std::optional<double> oA = CarlsonTextC::Number(strText.substr(0, nMarker));
    if (!oA)
    {
        return oCurve;
    }
    oCurve.a = *oA;
    oCurve.nConverted = 1;
    if (nMarker == std::string::npos)
    {
        return oCurve;
    }
    // A run of marker letters is taken whole, so "80--60" has the marker "--", which
    // ReadCurveTexts refuses.
    const size_t nAfter = strText.find_first_not_of("-R", nMarker);
    oCurve.strMarker = strText.substr(nMarker, nAfter == std::string::npos ? std::string::npos : nAfter - nMarker);
    oCurve.nConverted = 2;
    if (nAfter != std::string::npos)
    {
        const std::optional<double> oB = CarlsonTextC::Number(strText.substr(nAfter));
        oCurve.nConverted = oB ? 3 : -1;
        oCurve.b = oB.value_or(0.0);
    }
    return oCurve;
}
} // namespace

ProfileFileC::ProfileFileC(const char* pszPath)
{
    m_File.SetPath(pszPath);
}

ProfileFileC::~ProfileFileC()
{
    if (m_File.IsOpen())
    {
        m_File.Close();
    }
}

std::vector<ProfileFileC::LineS> ProfileFileC::ReadLines()
{
    std::vector<LineS> vecLines;
    for (const char* pszLine; (pszLine = m_File.ReadLine()) != nullptr;)
    {
        const std::string strLine = CarlsonTextC::Trimmed(pszLine);
        if (strLine.empty())
        {
            continue;
        }
        LineS oLine{m_File.GetLineNumber(), CarlsonTextC::CommaFields(strLine), {}};
        // Counting stops at the first field that is no number: "100, 25.5, 500R" has three fields
        // but only two numbers. A curve text is therefore taken from vecFields, not from
        // vecNumbers.
        for (const std::string& strField : oLine.vecFields)
        {
            const std::optional<double> oNumber = CarlsonTextC::Number(strField);
            if (!oNumber)
            {
                break;
            }
            oLine.vecNumbers.push_back(*oNumber);
        }
        if (oLine.vecNumbers.empty())
        {
            m_oText.Warn(oLine.nLine, "\"" + strLine + "\" holds no profile numbers and is passed over");
            continue;
        }
        vecLines.push_back(oLine);
    }
    return vecLines;
}

void ProfileFileC::RequireNumbers(const LineS& oLine, size_t nCount) const
{
    if (oLine.vecNumbers.size() < nCount)
    {
        std::string strText;
        for (const std::string& strField : oLine.vecFields)
        {
            strText += (strText.empty() ? "" : ", ") + strField;
        }
        m_oText.Fail(oLine.nLine, "the profile line \"" + strText + "\" needs " + std::to_string(nCount) +
                                      " numbers: chainage, height and its third column");
    }
}

void ProfileFileC::Require(bool bBuilt, const LineS& oLine) const
{
    if (!bBuilt)
    {
        m_oText.Fail(oLine.nLine, "the profile cannot be built through this point");
    }
}

// The message reads the third field, so callers must have asked RequireNumbers for three numbers
// first.
void ProfileFileC::RequireNoCurve(double dCurve, const LineS& oLine) const
{
    if (std::fabs(dCurve) >= NO_VALUE)
    {
        m_oText.Fail(oLine.nLine, "the profile's first point cannot take a curve (" + oLine.vecFields[2] + ")");
    }
}

void ProfileFileC::Read(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress)
{
    UTL::Log::Instance().DesignFile(StringC::FromUtf8(m_File.GetPath()));
    UTL_VERIFY(m_File.IsOpen() == false);
    if (pProgress != nullptr)
    {
        pProgress->SetStatus(STATUS_READING);
    }
    m_File.Open(CNV::FileC::OM_Read);
    const std::vector<LineS> vecLines = ReadLines();
    m_File.Close();
    // The layout is the third value of the last line of three numbers.
    int nKind = NO_KIND;
    for (const LineS& oLine : vecLines)
    {
        if (oLine.vecNumbers.size() >= 3)
        {
            // The value is limited before the cast, because converting a double outside the range
            // of int is undefined. The fraction is cut off, so -4.2 counts as -4.
            nKind = static_cast<int>(std::trunc(std::fmax(std::fmin(oLine.vecNumbers[2], 1e6), -1e6)));
        }
    }
    // Any layout chosen here comes from a line with three numbers, so the list is not empty and
    // the methods can use vecLines.back().
    switch (nKind)
    {
    case -5:
    case -3: ReadPoints(vecLines, oJobProp); break;
    case -4: ReadCurveValues(vecLines, oJobProp); break;
    case -2:
    case 0: ReadCurveTexts(vecLines, oJobProp); break;
    // An unknown layout, or a file without a line of three numbers, adds nothing to the profile
    // and raises no error.
    default: break;
    }
}

void ProfileFileC::ReadCurveValues(const std::vector<LineS>& vecLines, CNV::JobPropertiesC& oJobProp)
{
    CNV::VerticalAlignmentBuilderC oBuilder(*m_pProfile, oJobProp.GetLinearUnit());
    bool bFirst = true;
    for (const LineS& oLine : vecLines)
    {
        RequireNumbers(oLine, 3);
        double dChainage = oLine.vecNumbers[0];
        double dHeight = oLine.vecNumbers[1];
        double dRadius = oLine.vecNumbers[2];
        if (bFirst)
        {
            RequireNoCurve(dRadius, oLine);
            Require(oBuilder.AddPvi(dChainage, dHeight), oLine);
            bFirst = false;
        }
        else if (std::fabs(dRadius + 4.0) < NO_VALUE)
        {
            break;
        }
        else if (std::fabs(dRadius) < NO_VALUE)
        {
            Require(oBuilder.AddPvi(dChainage, dHeight), oLine);
        }
        else
        {
            Require(oBuilder.AddPviArc(dChainage, dHeight, dRadius), oLine);
        }
    }
    Require(oBuilder.End(), vecLines.back());
}

void ProfileFileC::ReadCurveTexts(const std::vector<LineS>& vecLines, CNV::JobPropertiesC& oJobProp)
{
    CNV::VerticalAlignmentBuilderC oBuilder(*m_pProfile, oJobProp.GetLinearUnit());
    bool bFirst = true;
    for (const LineS& oLine : vecLines)
    {
        // Two numbers are enough here because the third column may be a text such as "500R". Only
        // the first line needs three, as its third number is checked below.
        RequireNumbers(oLine, 2);
        double dChainage = oLine.vecNumbers[0];
        double dHeight = oLine.vecNumbers[1];
        const std::string strText = oLine.vecFields.size() > 2 ? oLine.vecFields[2] : "";
        if (bFirst)
        {
            RequireNumbers(oLine, 3);
            RequireNoCurve(oLine.vecNumbers[2], oLine);
            Require(oBuilder.AddPvi(dChainage, dHeight), oLine);
            bFirst = false;
            continue;
        }
        // "0,0,-2" or "0,0,0" closes the list. The first line never gets here, so a profile that
        // begins at chainage 0 and height 0 keeps its starting point.
        if (std::fabs(dChainage) < AT_ZERO && std::fabs(dHeight) < AT_ZERO && oLine.vecNumbers.size() >= 3 &&
            (oLine.vecNumbers[2] == -2.0 || oLine.vecNumbers[2] == 0.0))
        {
            break;
        }
        const CurveTextS oCurve = ReadCurveText(strText);
        // An empty third column gives 0 and "80-" gives 2 with the marker "-", so both end in the
        // error below.
        const bool bMarker = (oCurve.nConverted == 2 && oCurve.strMarker == "R") ||
                             (oCurve.nConverted == 3 && oCurve.strMarker == "-") || oCurve.nConverted == 1;
        if (!bMarker)
        {
            m_oText.Fail(oLine.nLine, "the curve \"" + strText +
                                          "\" is none of: a length, a radius and R, two lengths joined by -");
        }
        double a = oCurve.a;
        double b = oCurve.b;
        // A first number of zero means no curve whatever the marker, so "0" and "0R" both give a
        // plain point. Otherwise "120" goes to AddPviPara, "500R" to AddPviArc and "80-60" to
        // AddPviParaAsym.
        if (std::fabs(a) < AT_ZERO)
        {
            Require(oBuilder.AddPvi(dChainage, dHeight), oLine);
        }
        else if (oCurve.nConverted == 1)
        {
            Require(oBuilder.AddPviPara(dChainage, dHeight, a), oLine);
        }
        else if (oCurve.nConverted == 2)
        {
            Require(oBuilder.AddPviArc(dChainage, dHeight, a), oLine);
        }
        else
        {
            Require(oBuilder.AddPviParaAsym(dChainage, dHeight, a, b), oLine);
        }
    }
    Require(oBuilder.End(), vecLines.back());
}

void ProfileFileC::ReadPoints(const std::vector<LineS>& vecLines, CNV::JobPropertiesC& oJobProp)
{
    // The other two layouts give the linear unit to their builder. No builder is used here, so
    // chainage and height are scaled by hand.
    const double dFactor = UTL::GetUnitFactor(oJobProp.GetLinearUnit());
    GMP::MultipointCurveC oCurve;
    bool bFirst = true;
    for (const LineS& oLine : vecLines)
    {
        RequireNumbers(oLine, 3);
        const GMP::Point3DC oPoint(oLine.vecNumbers[0] * dFactor, oLine.vecNumbers[1] * dFactor, GMP::EmptyValue());
        if (bFirst)
        {
            oCurve.SetFromPoint(oPoint);
            bFirst = false;
        }
        else if (oLine.vecNumbers[0] > 0.0)
        {
            Require(oCurve.AddPoints({oPoint}) >= 0, oLine);
        }
    }
    if (oCurve.GetPointCount() == 0)
    {
        return;
    }
    GMP::Point3DC oLast;
    UTL_VERIFY(oCurve.GetPoint(oCurve.GetPointCount() - 1, oLast) >= 0);
    // The last point has to leave the list before it becomes the end of the curve, or it would be
    // there twice. With points at 0, 50 and 100, the curve starts at 0, and 100 is taken out of
    // the added points and set as its end.
    UTL_VERIFY(oCurve.RemovePoints(oCurve.GetPointCount() - 1, 1) >= 0);
    oCurve.SetToPoint(oLast);
    Require(m_pProfile->AddSegment(oCurve) >= 0, vecLines.back());
}
} // namespace CAR

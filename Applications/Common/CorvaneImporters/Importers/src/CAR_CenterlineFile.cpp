/*
 * Turns the records of a centreline into lines, arcs and spirals, handing the builder the start
 * point, chainage and radius of each element. One record is held at a time in m_oRecord, and each
 * ReadRecord or Expect moves on to the next. Read starts the alignment from the first record, and
 * ReadElements then chooses a branch by the type of each later one. The last point, chainage and
 * radius are carried along in members, because the end of a spiral is described in terms of them.
 * SetAlignment has to be called before Read.
 */
#include "CAR_CenterlineFile.h"
#include "CNV_HorizontalAlignmentBuilder.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "IO_Path.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <algorithm>
#include <cctype>
#include <cmath>

namespace CAR
{
namespace
{
constexpr int LINE = GMP::GeometryBaseC::GT_LineSegment;
constexpr int ARC = GMP::GeometryBaseC::GT_CircularArcSegment;
constexpr int SPIRAL = GMP::GeometryBaseC::GT_ClothoidSegment;
constexpr const char* END_RECORD = "0,0,L,0,0";
constexpr const char* PT_CENTER = "R";
constexpr double STRAIGHT_RADIUS = 0.001;
constexpr double NO_ARC = 0.00001;
constexpr size_t NAME_LENGTH = 16;
constexpr int STATUS_READING = 3;

// Passes one or two capitals: "L" and "PC" do, while "pc", "PC1" and an empty field do not.
bool IsType(const std::string& strField)
{
    return !strField.empty() && strField.size() <= 2 &&
           std::all_of(strField.begin(), strField.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}
} // namespace

CenterlineFileC::CenterlineFileC(const char* pszPath)
{
    m_File.SetPath(pszPath);
}

CenterlineFileC::~CenterlineFileC()
{
    // An error thrown while reading skips the Close in Read, so the file can still be open here.
    if (m_File.IsOpen())
    {
        m_File.Close();
    }
}

void CenterlineFileC::SetAlignment(const CNV::AlignmentRef& spAlignment)
{
    UTL_VERIFY(spAlignment != 0);
    m_spAlignment = spAlignment;
}

// Leaves the next record in m_oRecord and returns false at the end record or the end of the file.
// In both of those cases m_oRecord still holds the record before.
bool CenterlineFileC::ReadRecord()
{
    for (const char* pszLine; (pszLine = m_File.ReadLine()) != nullptr;)
    {
        const std::string strLine = CarlsonTextC::Trimmed(pszLine);
        if (strLine.empty())
        {
            continue;
        }
        // Compared as the start of the line, so further values after the fifth field do not keep
        // it from ending the centreline.
        if (strLine.starts_with(END_RECORD))
        {
            return false;
        }
        const unsigned int nLine = m_File.GetLineNumber();
        const std::vector<std::string> vecFields = CarlsonTextC::CommaFields(strLine);
        const bool bNumbered = !vecFields[0].empty() &&
                               std::all_of(vecFields[0].begin(), vecFields[0].end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        const std::optional<double> oChainage = vecFields.size() > 1 ? CarlsonTextC::Number(vecFields[1]) : std::nullopt;
        if (!bNumbered || !oChainage || vecFields.size() < 5 || !IsType(vecFields[2]))
        {
            m_oText.Fail(nLine, "\"" + strLine + "\" is no centreline record (number, chainage, type in capitals, y, x)");
        }
        // A new record starts with all values at 0.0, so values the line leaves out read as zero
        // and not as those of the record before.
        m_oRecord = RecordS{*oChainage, vecFields[2], {}, nLine};
        for (size_t i = 0; i < m_oRecord.aValues.size() && i + 3 < vecFields.size(); ++i)
        {
            const std::optional<double> oValue = CarlsonTextC::Number(vecFields[i + 3]);
            // The first two values, y and x, must be numbers. From the third on an empty field is
            // allowed and counts as 0.0, but text that is no number still fails.
            if (!oValue && !(i >= 2 && vecFields[i + 3].empty()))
            {
                m_oText.Fail(nLine, "value " + std::to_string(i + 1) + " \"" + vecFields[i + 3] + "\" of the " +
                                        m_oRecord.strType + " record is no number");
            }
            m_oRecord.aValues[i] = oValue.value_or(0.0);
        }
        return true;
    }
    return false;
}

// The record read here replaces m_oRecord, so a caller must first take the point and chainage it
// still needs.
void CenterlineFileC::Expect(const char* pszType, const char* pszAfter)
{
    const bool bRead = ReadRecord();
    if (!bRead || m_oRecord.strType != pszType)
    {
        // At the end of the file there is no new record to name, so the line number comes from the
        // file itself.
        m_oText.Fail(bRead ? m_oRecord.nLine : m_File.GetLineNumber(),
                     std::string("the ") + pszAfter + " record is not followed by its " + pszType + " record");
    }
}

// m_oCurrent must already be the start of the arc, as the radius is its distance from the centre
// record. With a centre 50 away, a chainage field of 1 gives -50, and one of 0 or less gives 50.
double CenterlineFileC::GetRadius() const
{
    UTL_VERIFY(m_oRecord.strType == PT_CENTER);
    const double dDistance = m_oCurrent.GetClosestDistance(m_oRecord.Point(), 1);
    // The centre record's chainage field gives the turn: above 0 counter-clockwise.
    return m_oRecord.dChainage > 0.0 ? -dDistance : dDistance;
}

void CenterlineFileC::Require(bool bBuilt) const
{
    if (!bBuilt)
    {
        m_oText.Fail(m_oRecord.nLine, "the element that ends at the " + m_oRecord.strType + " record cannot be built");
    }
}

void CenterlineFileC::Read(CNV::JobPropertiesC& oJobProp, CNV::ProgressI* pProgress)
{
    UTL::Log::Instance().DesignFile(StringC::FromUtf8(m_File.GetPath()));
    UTL_VERIFY(m_File.IsOpen() == false);
    if (pProgress != nullptr)
    {
        pProgress->SetStatus(STATUS_READING);
    }
    m_File.Open(CNV::FileC::OM_Read);
    m_spAlignment->SetName(IO::Path::GetFileNameWithoutExtension(StringC::FromUtf8(m_File.GetPath())).Mid(0, NAME_LENGTH));
    CNV::HorizontalAlignmentBuilderC oBuilder(m_spAlignment.Get(), oJobProp.GetLinearUnit());
    m_dLastRadius = 0.0;
    if (!ReadRecord())
    {
        m_oText.Fail(m_File.GetLineNumber(), "the centreline has no record");
    }
    m_oCurrent = m_oRecord.Point();
    double dChainage = m_oRecord.dChainage;
    double dZero = 0.0;
    if (m_oRecord.strType == "L")
    {
        Require(oBuilder.AddFirstTangent(LINE, m_oCurrent, dChainage, dZero, dZero));
    }
    else if (m_oRecord.strType == "PC")
    {
        Expect(PT_CENTER, "PC");
        m_dLastRadius = GetRadius();
        Require(oBuilder.AddFirstTangent(ARC, m_oCurrent, dChainage, m_dLastRadius, dZero));
    }
    else
    {
        m_oText.Fail(m_oRecord.nLine, "the centreline begins with a " + m_oRecord.strType + " record, not L or PC");
    }
    // The local copy is needed here: after a PC start m_oRecord is the R record, whose chainage
    // field holds the turn and not a chainage.
    m_dPreviousChainage = dChainage;
    ReadElements(oBuilder);
    m_File.Close();
    int nSegments = 0;
    for (size_t i = 0; i < m_spAlignment->GetPathCount(); ++i)
    {
        nSegments += static_cast<int>(m_spAlignment->GetPath(i)->GetSegmentCount());
    }
    UTL::Log::Instance().Message(100, nSegments);
}

void CenterlineFileC::ReadElements(CNV::HorizontalAlignmentBuilderC& oBuilder)
{
    double dZero = 0.0;
    while (ReadRecord())
    {
        const std::string strType = m_oRecord.strType;
        if (strType == "PC")
        {
            // Point and chainage are taken before Expect replaces the PC record, and GetRadius
            // measures from this point.
            m_oCurrent = m_oRecord.Point();
            m_dPreviousChainage = m_oRecord.dChainage;
            Expect(PT_CENTER, "PC");
            m_dLastRadius = GetRadius();
            Require(oBuilder.AddTangent(ARC, m_oCurrent, m_dPreviousChainage, m_dLastRadius, dZero));
        }
        else if (strType == "TS")
        {
            ReadSpiral(oBuilder);
        }
        else if (strType == "SP")
        {
            ReadSpiralEnd(oBuilder);
        }
        else
        {
            // A type without a branch of its own, such as L, starts a straight at its point.
            m_oCurrent = m_oRecord.Point();
            m_dPreviousChainage = m_oRecord.dChainage;
            GMP::Point3DC oPoint = m_oCurrent;
            double dChainage = m_oRecord.dChainage;
            Require(oBuilder.AddTangent(LINE, oPoint, dChainage, dZero, dZero));
        }
    }
}

// Takes a whole group of records: TS, one unused record, SC, R and CS. They give three elements: a
// spiral from TS, an arc from SC and a spiral from CS. The end of the second spiral is left to the
// record that ReadElements reads next.
void CenterlineFileC::ReadSpiral(CNV::HorizontalAlignmentBuilderC& oBuilder)
{
    double dZero = 0.0;
    // Kept in locals because the records read below overwrite m_oRecord before the spiral is
    // added.
    GMP::Point3DC oTs = m_oRecord.Point();
    double dTsChainage = m_oRecord.dChainage;
    const unsigned int nTsLine = m_oRecord.nLine;
    // The record after the TS is not used.
    if (!ReadRecord())
    {
        m_oText.Fail(nTsLine, "the TS record is not followed by its spiral records");
    }
    Expect("SC", "TS");
    m_oCurrent = m_oRecord.Point();
    m_dPreviousChainage = m_oRecord.dChainage;
    GMP::Point3DC oSc = m_oCurrent;
    double dScChainage = m_dPreviousChainage;
    Expect(PT_CENTER, "SC");
    m_dLastRadius = GetRadius();
    double dStraight = STRAIGHT_RADIUS;
    Require(oBuilder.AddTangent(SPIRAL, oTs, dTsChainage, dStraight, dZero));
    Require(oBuilder.AddTangent(ARC, oSc, dScChainage, m_dLastRadius, dZero));
    Expect("CS", "R");
    // CS becomes the current point and the arc's radius stays in m_dLastRadius. An SP record that
    // comes next starts its spiral from these two.
    m_oCurrent = m_oRecord.Point();
    m_dPreviousChainage = m_oRecord.dChainage;
    GMP::Point3DC oCs = m_oCurrent;
    double dCsChainage = m_dPreviousChainage;
    Require(oBuilder.AddTangent(SPIRAL, oCs, dCsChainage, m_dLastRadius, dZero));
}

// The third value of the SP record decides what follows the spiral. With 200 there and a fifth
// value of 0 or more, the spiral starts nearly straight at -0.001 and an arc of radius -200 begins
// at SP. With 0 there and a last radius of 200, the spiral starts at -200 and a straight begins at
// SP.
void CenterlineFileC::ReadSpiralEnd(CNV::HorizontalAlignmentBuilderC& oBuilder)
{
    double dZero = 0.0;
    // A fifth value that the record leaves out reads as 0.0 and so gives -1.
    const double dSense = m_oRecord.aValues[4] >= 0.0 ? -1.0 : 1.0;
    const double dArcRadius = m_oRecord.aValues[2];
    // The previous point is declared anew as the start of the spiral that ends here.
    double dStart = std::fabs(dArcRadius) >= NO_ARC ? dSense * STRAIGHT_RADIUS : dSense * std::fabs(m_dLastRadius);
    // The start of the spiral has to be handed over before m_oCurrent moves on to the SP point.
    GMP::Point3DC oPrevious = m_oCurrent;
    Require(oBuilder.AddTangent(SPIRAL, oPrevious, m_dPreviousChainage, dStart, dZero));
    m_oCurrent = m_oRecord.Point();
    m_dPreviousChainage = m_oRecord.dChainage;
    GMP::Point3DC oSp = m_oCurrent;
    double dSpChainage = m_dPreviousChainage;
    if (std::fabs(dArcRadius) >= NO_ARC)
    {
        m_dLastRadius = dSense * dArcRadius;
        Require(oBuilder.AddTangent(ARC, oSp, dSpChainage, m_dLastRadius, dZero));
    }
    else
    {
        Require(oBuilder.AddTangent(LINE, oSp, dSpChainage, dZero, dZero));
    }
}
} // namespace CAR

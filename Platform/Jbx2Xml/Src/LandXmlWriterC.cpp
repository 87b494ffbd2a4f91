/*
 * Turns a job database into a LandXML document on a stream. Most elements are gathered in m_strOut
 * and passed on in pieces, while surfaces and alignments go straight to the stream after that
 * buffer is flushed. The survey's records are read before the points, because the one pass over
 * the point rows keeps the stations and targets that the survey, written later, looks up by id.
 * Values stay in metres and radians until the Append helpers turn them into the chosen units.
 * Units, data kinds and the design job are to be set before Write, which starts its counts and
 * lists anew.
 */
#include "EXP/LandXmlWriterC.h"

#include "EXP/AlignmentWriterC.h"

#include "ABL/DBCommonFunctionsC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"

#include "GMP/CircularArcC.h"
#include "GMP/PolycurveC.h"
#include "KRT/RoadJobReaderC.h"
#include "LandXml/LinearUnit.h"
#include "LandXml/Writing.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbVariantC.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numbers>
#include <set>

namespace EXP
{
namespace
{
// The job's own tables of a station set-up and of a measurement from it.
constexpr const char* STATION_TABLE = "TpsStation";
constexpr const char* MEAS_TABLE = "TpsMeasurement";
// The point kinds whose coordinates are plane ones even without a dimension; a point of no
// kind is the job's grid point.
constexpr short CK_None = 0;
constexpr short CK_Grid = 3;
constexpr short CK_Local = 4;
// An element of a line that is neither straight nor circular goes out as this many chords.
constexpr int CHORDS_PER_ELEMENT = 16;
// The document goes to its stream in pieces of about this size: few writes, and a piece
// that stays in the caches while it is copied out.
constexpr size_t FLUSH_BYTES = 256 * 1024;
// Up to this many codes a point's code is looked for along the list of those found so far.
constexpr size_t FEW_CODES = 8;

// An unknown code falls back to the unit of code 3, whose entry must therefore exist in the table:
// its pointer is followed without a check.
const LandXml::LinearUnitS& LinearUnit(int nCode)
{
    const LandXml::LinearUnitS* poUnit = LandXml::LinearUnitOfCode(nCode);
    return poUnit != nullptr ? *poUnit : *LandXml::LinearUnitOfCode(3);
}

// Codes count from 1, so 2 gives "grads" and 4 the packed form. There is no range check here;
// SetUnits turns codes outside 1 to 4 into 2.
const char* AngularUnitName(int nCode)
{
    static const char* const apszNames[] = {"radians", "grads", "decimal degrees", "decimal dd.mm.ss"};
    return apszNames[nCode - 1];
}

// The default serves both for a field the record lacks and for one that is there but empty.
double ReadDouble(const ODM::DbGenericResultC& oRecord, const char* pszKey, double dDefault)
{
    ODM::DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) && oValue.GetKind() != ODM::VT_Empty ? oValue.GetDouble() : dDefault;
}

// The leading space lets the result follow an element's name directly. The parts that write to the
// stream use this; those that fill the buffer use AppendAttribute, which spares the temporary
// strings.
std::string Attribute(const char* pszName, const std::string& strValue)
{
    return std::string(" ") + pszName + "=\"" + LandXmlWriterC::Escape(strValue) + "\"";
}

// Printable ASCII without the markup characters: a text that neither the way through a
// wide text nor escaping changes, as nearly every point id and code is.
bool IsPlainText(std::string_view strText)
{
    for (const char c : strText)
    {
        // The bytes of a non-ASCII UTF-8 character lie above 0x7E, so a single such character
        // sends the text the slow way. An empty text counts as plain.
        const auto uc = static_cast<unsigned char>(c);
        if (uc < 0x20 || uc > 0x7E || c == '"' || c == '&' || c == '<' || c == '>' || c == '\'')
        {
            return false;
        }
    }
    return true;
}
} // namespace

// The time for the header is taken here, not when Write is called. Points are on from the start,
// and SetDataKind has no way to turn them off.
LandXmlWriterC::LandXmlWriterC(const ODM::DbDatabaseC& oJob) : m_oJob(oJob), m_tTime(std::time(nullptr))
{
    m_abKinds[DK_Points] = true;
}

LandXmlWriterC::~LandXmlWriterC() = default;

void LandXmlWriterC::SetUnits(int nLinear, int nAngular)
{
    // Codes out of range are replaced, not refused. The code and the metres per unit have to
    // change together: WriteUnits names the unit by the code, while the lengths are divided by the
    // value.
    m_nLinear = nLinear >= 1 && nLinear <= 8 ? nLinear : 3;
    m_nAngular = nAngular >= 1 && nAngular <= 4 ? nAngular : 2;
    m_dMetresPerUnit = LinearUnit(m_nLinear).dMetres;
}

void LandXmlWriterC::SetDataKind(int nIndex, bool bOn)
{
    // The points are what every other kind refers to.
    if (nIndex > DK_Points && nIndex < DK_Count)
    {
        m_abKinds[static_cast<size_t>(nIndex)] = bOn;
    }
}

bool LandXmlWriterC::HasDataKind(int nIndex) const
{
    if (nIndex < 0 || nIndex >= DK_Count)
    {
        return false;
    }
    // An observation group names its set-up by id, so observations without set-ups would refer to
    // nothing. Asking for observations alone therefore yields neither.
    if (nIndex == DK_Observations && !m_abKinds[DK_Setups])
    {
        return false;
    }
    return m_abKinds[static_cast<size_t>(nIndex)];
}

std::string LandXmlWriterC::FormatNumber(double dValue)
{
    return LandXml::FormatShortest(dValue);
}

std::string LandXmlWriterC::Escape(const std::string& strText)
{
    // Control characters have no place in XML 1.0, not even as references.
    return LandXml::Escaped(std::string_view(strText), true, LandXml::ForbiddenE::Dropped);
}

bool LandXmlWriterC::Write(std::ostream& oOut, const std::vector<ODM::DbObjectC>& vecPoints)
{
    return WriteDocument(oOut, &vecPoints);
}

bool LandXmlWriterC::Write(std::ostream& oOut)
{
    return WriteDocument(oOut, nullptr);
}

// A null list means every point in the order of the ids, while an empty list means no points at
// all. The result is the state of the stream at the end: a failed stream stays failed, so one
// check covers the earlier writes.
bool LandXmlWriterC::WriteDocument(std::ostream& oOut, const std::vector<ODM::DbObjectC>* pvecPoints)
{
    m_oStatistics = StatisticsS();
    m_poOut = &oOut;
    m_strOut.clear();
    // The buffer is looked at after a whole point, line or observation and so runs somewhat past
    // its limit before it is emptied. The quarter on top, 262144 + 65536 = 327680 bytes, takes
    // that up without a new allocation.
    m_strOut.reserve(FLUSH_BYTES + FLUSH_BYTES / 4);
    WriteHeader();
    WriteUnits();
    if (HasDataKind(DK_CoordSystem))
    {
        WriteCoordinateSystem();
    }
    if (HasDataKind(DK_Project))
    {
        WriteProject();
    }
    WriteApplication();
    // The survey first: its stations and targets are the points kept as they go by.
    m_vecSetups.clear();
    m_vecObservations.clear();
    if (HasDataKind(DK_Setups))
    {
        ReadSurvey();
    }
    WritePoints(pvecPoints);
    // A design job's lines are its design, written as its alignments or surfaces, not twice.
    const bool bJobIsDesign = m_poDesign != nullptr && m_poDesign->GetJobPath() == m_oJob.GetJobPath();
    if (HasDataKind(DK_Lines) && !bJobIsDesign)
    {
        WritePlanFeatures();
    }
    if (HasDataKind(DK_Setups))
    {
        WriteSurvey();
    }
    // What follows writes to oOut directly. Text still in the buffer would otherwise land behind
    // the surfaces, or be lost when the buffer is dropped below.
    Flush();
    WriteSurfaces(oOut);
    // A design goes out one way or the other: a terrain job through WriteSurfaces, any other as
    // alignments, and both just for minor version 2.
    if (m_poDesign != nullptr && m_nMinor == 2 && !IsDesignTerrain())
    {
        WriteAlignments(oOut);
    }
    oOut << "</LandXML>\n";
    // Fresh objects are assigned because clear() would keep the memory, which can be large for a
    // big job, for as long as the writer lives.
    m_vecJobPoints = std::vector<JobPointS>();
    m_strPointTexts = std::string();
    m_vecSetups = std::vector<SetupS>();
    m_vecObservations = std::vector<ObservationS>();
    m_strOut = std::string();
    m_poOut = nullptr;
    // Flushed before the question, so that an error which shows up only when the stream passes on
    // its own buffer still counts.
    oOut.flush();
    return !oOut.fail();
}

void LandXmlWriterC::WriteApplication()
{
    m_strOut += "  <Application name=\"Xportal\"";
    if (m_oAppVersion)
    {
        AppendAttribute(m_strOut, "version",
                        std::to_string(m_oAppVersion->first) + "." + std::to_string(m_oAppVersion->second));
    }
    m_strOut += "/>\n";
}

// m_poOut is set just while WriteDocument runs, so this must not be called outside it.
void LandXmlWriterC::Flush()
{
    m_poOut->write(m_strOut.data(), static_cast<std::streamsize>(m_strOut.size()));
    m_strOut.clear();
}

void LandXmlWriterC::FlushWhenFull()
{
    if (m_strOut.size() >= FLUSH_BYTES)
    {
        Flush();
    }
}

void LandXmlWriterC::WriteHeader()
{
    // The date and time are local ones, and the document carries no mark of the zone. Ten
    // characters for a date and eight for a time fit into 16 with the closing zero.
    std::tm oTime{};
    ::localtime_r(&m_tTime, &oTime);
    char szDate[16];
    char szTime[16];
    std::strftime(szDate, sizeof(szDate), "%Y-%m-%d", &oTime);
    std::strftime(szTime, sizeof(szTime), "%H:%M:%S", &oTime);
    m_strOut.append(LandXml::XML_DECLARATION).append("<LandXML xmlns=\"").append(LandXml::NamespaceOf(m_nMinor));
    m_strOut.append("\" version=\"").append(LandXml::VersionOf(m_nMinor)).append("\" date=\"").append(szDate);
    m_strOut.append("\" time=\"").append(szTime).append("\">\n");
}

void LandXmlWriterC::WriteUnits()
{
    const char* pszAngle = AngularUnitName(m_nAngular);
    const LandXml::LinearUnitS& oUnit = LinearUnit(m_nLinear);
    // Area, volume, temperature and pressure depend on the system alone: whichever metric length
    // is chosen, the area unit stays squareMeter. Angles and directions share one unit.
    const bool bMetric = !oUnit.bImperial;
    m_strOut.append("  <Units>\n    <").append(LandXml::UnitSystemOf(oUnit)).append(" linearUnit=\"").append(oUnit.pszName);
    m_strOut.append("\" areaUnit=\"").append(bMetric ? "squareMeter" : "squareFoot").append("\" volumeUnit=\"");
    m_strOut.append(bMetric ? "cubicMeter" : "cubicFeet").append("\" temperatureUnit=\"");
    m_strOut.append(bMetric ? "celsius" : "fahrenheit").append("\" pressureUnit=\"").append(bMetric ? "milliBars" : "inHG");
    m_strOut.append("\" angularUnit=\"").append(pszAngle).append("\" directionUnit=\"").append(pszAngle);
    m_strOut.append("\"/>\n  </Units>\n");
}

void LandXmlWriterC::WriteCoordinateSystem()
{
    const std::string strName = const_cast<ODM::DbDatabaseC&>(m_oJob).GetJob().GetCoordSystemName().ToUtf8();
    if (!strName.empty())
    {
        m_strOut += "  <CoordinateSystem";
        AppendAttribute(m_strOut, "name", strName);
        m_strOut += "/>\n";
    }
}

// The name is written even when it is empty, the description only when there is one.
void LandXmlWriterC::WriteProject()
{
    ODM::DbJobC oJob = const_cast<ODM::DbDatabaseC&>(m_oJob).GetJob();
    const std::string strDescription = oJob.GetDescription().ToUtf8();
    m_strOut += "  <Project";
    AppendAttribute(m_strOut, "name", oJob.GetName().ToUtf8());
    if (!strDescription.empty())
    {
        AppendAttribute(m_strOut, "desc", strDescription);
    }
    m_strOut += "/>\n";
}

void LandXmlWriterC::AppendAttribute(std::string& strOut, const char* pszName, std::string_view strText)
{
    AppendAttribute(strOut, pszName, strText, IsPlainText(strText));
}

// For callers that have already looked through the text. Passing true for a text with markup
// characters would put them into the document unescaped and break it.
void LandXmlWriterC::AppendAttribute(std::string& strOut, const char* pszName, std::string_view strText, bool bPlain)
{
    strOut.append(1, ' ').append(pszName).append("=\"");
    if (bPlain)
    {
        strOut.append(strText);
    }
    else
    {
        strOut += Escape(std::string(strText));
    }
    strOut += '"';
}

std::string_view LandXmlWriterC::StoredText(std::string_view strStored, std::string& strWidened)
{
    bool bPlain = false;
    return StoredText(strStored, strWidened, bPlain);
}

// The view returned lies either in strStored or in strWidened, so both must outlive it, and
// strWidened must not be used for another text meanwhile. bPlain describes the text returned, not
// the one stored, which is why it is worked out again after the conversion.
std::string_view LandXmlWriterC::StoredText(std::string_view strStored, std::string& strWidened, bool& bPlain)
{
    bPlain = IsPlainText(strStored);
    if (bPlain)
    {
        return strStored;
    }
    strWidened = StringC::FromUtf8(std::string(strStored)).ToUtf8();
    bPlain = IsPlainText(strWidened);
    return strWidened;
}

std::string LandXmlWriterC::JobName() const
{
    return const_cast<ODM::DbDatabaseC&>(m_oJob).GetJob().GetName().ToUtf8();
}

// Passes every row of the job to fnRow and keeps those for which it returns true, besides the
// stations and targets. m_vecSetups and m_vecObservations must be filled before, or the survey
// will not find its points.
template <typename RowF> void LandXmlWriterC::ReadJobPoints(const RowF& fnRow)
{
    m_vecJobPoints.clear();
    m_strPointTexts.clear();
    const bool bDescription = HasDataKind(DK_Description);
    // The stations and targets, in the order of their ids as the rows come.
    std::vector<unsigned long> vecSurveyed;
    for (const SetupS& oSetup : m_vecSetups)
    {
        vecSurveyed.push_back(oSetup.m_oStation.GetId());
    }
    for (const ObservationS& oObservation : m_vecObservations)
    {
        vecSurveyed.push_back(oObservation.m_oTarget.GetId());
    }
    std::sort(vecSurveyed.begin(), vecSurveyed.end());
    auto itSurveyed = vecSurveyed.begin();
    // Every row in one statement, removed points too, as the stations and targets may be
    // such; the rows come in the order of their ids, which JobPoint's search needs.
    ODM::DbPointFilterS oAll;
    oAll.m_bIncludeRemoved = true;
    m_oJob.ReadPointRows(oAll, [&](const ODM::DbPointRowS& oRow) {
        // Both sides ascend, so one walk matches them. With surveyed ids 4, 4, 9 and rows 3, 4, 7,
        // 9, row 4 meets the first 4, row 7 moves past both, and row 9 meets the 9. Repeated ids
        // do no harm.
        while (itSurveyed != vecSurveyed.end() && *itSurveyed < oRow.m_ulUniqueId)
        {
            ++itSurveyed;
        }
        const bool bSurveyed = itSurveyed != vecSurveyed.end() && *itSurveyed == oRow.m_ulUniqueId;
        // fnRow comes first because it may be what writes the point. With the two tests swapped, a
        // station or target would be kept but never handed to it.
        if (!fnRow(oRow) && !bSurveyed)
        {
            return;
        }
        JobPointS& oPoint = m_vecJobPoints.emplace_back();
        oPoint.m_ulId = oRow.m_ulUniqueId;
        oPoint.m_ulFlags = oRow.m_ulFlags;
        oPoint.m_dEast = oRow.m_dEast;
        oPoint.m_dNorth = oRow.m_dNorth;
        oPoint.m_dHeight = oRow.m_dHeight;
        oPoint.m_nDimension = oRow.m_nDimension;
        oPoint.m_nCoordSystemKind = oRow.m_nCoordSystemKind;
        // An offset rather than a view, as the common string moves in memory while it grows. Id,
        // code and annotation lie end to end: with id "P1" and code "TREE" at offset 10, the code
        // starts at 12 and the annotation at 16.
        oPoint.m_nText = m_strPointTexts.size();
        oPoint.m_nIdBytes = static_cast<std::uint32_t>(oRow.m_strId.size());
        oPoint.m_nCodeBytes = static_cast<std::uint32_t>(oRow.m_strCode.size());
        m_strPointTexts.append(oRow.m_strId).append(oRow.m_strCode);
        if (bDescription)
        {
            oPoint.m_nAnnotationBytes = static_cast<std::uint32_t>(oRow.m_strAnnotation.size());
            m_strPointTexts.append(oRow.m_strAnnotation);
        }
    }, bDescription);
}

void LandXmlWriterC::WritePoints(const std::vector<ODM::DbObjectC>* pvecPoints)
{
    m_strOut += "  <CgPoints";
    AppendAttribute(m_strOut, "name", JobName());
    m_strOut += ">\n";
    std::vector<std::string> vecCodes; // in the order the points first use them
    // The codes go into both containers from the first one on, so that the change from list to set
    // once there are more than eight needs no copying. std::less<> lets the set be searched by a
    // view without building a string.
    std::set<std::string, std::less<>> setCodes;
    const bool bCodes = HasDataKind(DK_Codes);
    // A job has few codes, each on many points: while they are few, a look along the list
    // finds a point's code sooner than the set's comparisons.
    const auto fnIsNew = [&vecCodes, &setCodes](std::string_view strCode) {
        return vecCodes.size() <= FEW_CODES ? std::find(vecCodes.begin(), vecCodes.end(), strCode) == vecCodes.end()
                                            : setCodes.find(strCode) == setCodes.end();
    };
    const auto fnWrite = [&](const ODM::DbPointRowS& oPoint) {
        std::string_view strCode;
        // WritePoint has to run first, since it fills strCode. A point it does not write adds no
        // code to the features.
        if (WritePoint(oPoint, strCode) && bCodes && !strCode.empty() && fnIsNew(strCode))
        {
            setCodes.emplace(strCode);
            vecCodes.emplace_back(strCode);
        }
        FlushWhenFull();
    };
    if (pvecPoints == nullptr)
    {
        // Every point in the order of the ids is written as its row comes: only the
        // stations and targets are kept.
        ReadJobPoints([&](const ODM::DbPointRowS& oRow) {
            fnWrite(oRow);
            return false;
        });
    }
    else
    {
        // Every row in one statement, then taken in the order asked: a statement a point
        // costs more than the rows of the points left out.
        ReadJobPoints([](const ODM::DbPointRowS&) { return true; });
        // Where the next point is expected. Points follow the caller's order here, and one listed
        // twice is written twice.
        size_t nHint = 0;
        for (const ODM::DbObjectC& oRef : *pvecPoints)
        {
            // Points of another job or none are not the job's to write.
            const JobPointS* poPoint =
                oRef.GetDatabase() == &m_oJob && oRef.GetKind() == ODM::OK_Point ? JobPoint(oRef.GetId(), nHint) : nullptr;
            if (poPoint != nullptr)
            {
                fnWrite(RowOf(*poPoint));
            }
        }
    }
    // The schema's place for the codes as features is beside the points, after them.
    for (const std::string& strCode : vecCodes)
    {
        m_strOut += "    <Feature";
        AppendAttribute(m_strOut, "code", strCode);
        m_strOut += "/>\n";
    }
    m_strOut += "  </CgPoints>\n";
}

// A binary search that relies on the ids ascending. The pointer is good until the list is next
// changed; null means the job has no such point or it was not kept.
const LandXmlWriterC::JobPointS* LandXmlWriterC::JobPoint(unsigned long ulId) const
{
    const auto it = std::lower_bound(m_vecJobPoints.begin(), m_vecJobPoints.end(), ulId,
                                     [](const JobPointS& oPoint, unsigned long ulWanted) { return oPoint.m_ulId < ulWanted; });
    return it != m_vecJobPoints.end() && it->m_ulId == ulId ? &*it : nullptr;
}

const LandXmlWriterC::JobPointS* LandXmlWriterC::JobPoint(unsigned long ulId, size_t& nHint) const
{
    // A list in the order of the ids finds each point where the one before it ended.
    const JobPointS* poPoint = nHint < m_vecJobPoints.size() && m_vecJobPoints[nHint].m_ulId == ulId
                                   ? &m_vecJobPoints[nHint]
                                   : JobPoint(ulId);
    // With ids 5, 8, 9 asked for in that order, 5 is found at place 0 and sets the hint to 1,
    // where 8 is met without a search. An id that is not found leaves the hint as it was.
    if (poPoint != nullptr)
    {
        nHint = static_cast<size_t>(poPoint - m_vecJobPoints.data()) + 1;
    }
    return poPoint;
}

std::string_view LandXmlWriterC::IdOf(const JobPointS& oPoint) const
{
    return std::string_view(m_strPointTexts).substr(oPoint.m_nText, oPoint.m_nIdBytes);
}

// Makes a kept point look like a row just read, so that WritePoint serves both ways. The texts are
// views into m_strPointTexts and hold only while that string is unchanged.
ODM::DbPointRowS LandXmlWriterC::RowOf(const JobPointS& oPoint) const
{
    const std::string_view strTexts(m_strPointTexts);
    ODM::DbPointRowS oRow;
    oRow.m_ulUniqueId = oPoint.m_ulId;
    oRow.m_strId = IdOf(oPoint);
    oRow.m_dEast = oPoint.m_dEast;
    oRow.m_dNorth = oPoint.m_dNorth;
    oRow.m_dHeight = oPoint.m_dHeight;
    oRow.m_nDimension = oPoint.m_nDimension;
    oRow.m_nCoordSystemKind = oPoint.m_nCoordSystemKind;
    oRow.m_ulFlags = oPoint.m_ulFlags;
    oRow.m_strCode = strTexts.substr(oPoint.m_nText + oPoint.m_nIdBytes, oPoint.m_nCodeBytes);
    oRow.m_strAnnotation = strTexts.substr(oPoint.m_nText + oPoint.m_nIdBytes + oPoint.m_nCodeBytes, oPoint.m_nAnnotationBytes);
    return oRow;
}

// Returns whether the point was written. strCode is then a view into the row or into m_strWidened,
// so the caller has to take its copy before the next point.
bool LandXmlWriterC::WritePoint(const ODM::DbPointRowS& oPoint, std::string_view& strCode)
{
    const bool bRemoved = (oPoint.m_ulFlags & ODM::PF_Removed) != 0;
    const bool bPlanar = oPoint.m_nCoordSystemKind == CK_Grid || oPoint.m_nCoordSystemKind == CK_Local;
    // A point of a height only has no place among plan positions.
    if ((bRemoved && !HasDataKind(DK_Removed)) || (!bPlanar && oPoint.m_nDimension < 2))
    {
        return false;
    }
    // Each text looked through once: whether it passes as stored is whether it needs no
    // escaping either.
    std::string strWidenedId;
    std::string strWidenedDescription;
    bool bPlainCode = false;
    // The member serves as the buffer because the view goes back to the caller, where one into a
    // local string would dangle.
    strCode = StoredText(oPoint.m_strCode, m_strWidened, bPlainCode);
    bool bPlainDescription = false;
    const std::string_view strDescription = HasDataKind(DK_Description)
                                                ? StoredText(oPoint.m_strAnnotation, strWidenedDescription, bPlainDescription)
                                                : std::string_view();
    SensorData::PositionC oGrid(oPoint.m_dEast, oPoint.m_dNorth, oPoint.m_dHeight, oPoint.m_nDimension, CK_Grid);
    // Points of no kind, grid and local ones keep the coordinates of their row. The others need a
    // conversion, and those for which it fails are counted as left out instead of ending the
    // export.
    if (!bPlanar && oPoint.m_nCoordSystemKind != CK_None && !GridPosition(oPoint.m_ulUniqueId, oGrid))
    {
        ++m_oStatistics.m_lLeftOut;
        return false;
    }
    // Dimension 1 is a height alone and 3 has one as well. Without a usable height the point goes
    // out with two numbers.
    const bool bHeight = (oGrid.GetDimension() == 3 || oGrid.GetDimension() == 1) && !ODM::IsUndefined(oGrid.GetHeight());
    // A CgPoint holds nothing but its coordinates: the schema gives its code the attribute.
    m_strOut += "    <CgPoint";
    bool bPlainId = false;
    const std::string_view strId = StoredText(oPoint.m_strId, strWidenedId, bPlainId);
    AppendAttribute(m_strOut, "name", strId, bPlainId);
    if (!strCode.empty())
    {
        AppendAttribute(m_strOut, "code", strCode, bPlainCode);
    }
    if (!strDescription.empty())
    {
        AppendAttribute(m_strOut, "desc", strDescription, bPlainDescription);
    }
    if (bRemoved)
    {
        m_strOut += " state=\"destroyed\"";
    }
    m_strOut += '>';
    // North comes before east, as LandXML wants it. Swapping them would mirror the whole plan.
    AppendCoordinates(m_strOut, oGrid.GetNorth(), oGrid.GetEast(), bHeight ? oGrid.GetHeight() : ODM::DB_UNDEFINED_DOUBLE);
    m_strOut += "</CgPoint>\n";
    ++m_oStatistics.m_lPoints;
    return true;
}

bool LandXmlWriterC::GridPosition(unsigned long ulId, SensorData::PositionC& oGrid)
{
    // Only points kept in WGS84 or another frame come here: each is read whole, with the datum
    // and height kind it was kept with, and given in the job's grid as the text export gives it.
    SensorData::PositionC oStored;
    if (!ABL::DBCommonFunctionsC::ReadPointPosition(
            ODM::DbObjectC(const_cast<ODM::DbDatabaseC*>(&m_oJob), ODM::OK_Point, ulId), oStored))
    {
        return false;
    }
    // Made for the first point that needs it and then kept, so a job with grid points only never
    // pays for it.
    if (!m_pConverter)
    {
        m_pConverter = std::make_unique<CVT::ConverterC>(CVT::ConverterC::GetJobDefinition(const_cast<ODM::DbDatabaseC*>(&m_oJob)));
    }
    try
    {
        m_pConverter->Convert(oStored, oGrid);
    }
    catch (const CVT::ErrorC&)
    {
        return false;
    }
    return true;
}

// An undefined height is left off altogether, which gives two numbers instead of three.
void LandXmlWriterC::AppendCoordinates(std::string& strOut, double dNorth, double dEast, double dHeight) const
{
    AppendLength(strOut, dNorth);
    strOut += ' ';
    AppendLength(strOut, dEast);
    if (!ODM::IsUndefined(dHeight))
    {
        strOut += ' ';
        AppendLength(strOut, dHeight);
    }
}

std::string LandXmlWriterC::Coordinates(double dNorth, double dEast, double dHeight) const
{
    std::string strText;
    AppendCoordinates(strText, dNorth, dEast, dHeight);
    return strText;
}

void LandXmlWriterC::AppendLength(std::string& strOut, double dMetres) const
{
    // Divided for the units longer than a millimetre, so that whole units stay whole.
    LandXml::AppendShortest(strOut, m_nLinear <= 2 ? dMetres * (1.0 / m_dMetresPerUnit) : dMetres / m_dMetresPerUnit);
}

std::string LandXmlWriterC::Length(double dMetres) const
{
    std::string strText;
    AppendLength(strText, dMetres);
    return strText;
}

void LandXmlWriterC::AppendSingleLength(std::string& strOut, double dMetres) const
{
    // The instrument keeps these heights in single precision: their shortest form is the
    // single's, not the trail of digits of the double it widens to.
    const float fValue = static_cast<float>(m_nLinear <= 2 ? dMetres * (1.0 / m_dMetresPerUnit) : dMetres / m_dMetresPerUnit);
    char szNumber[32];
    // Negative zero equals zero, so the test turns it into a plain 0 instead of "-0".
    const std::to_chars_result oResult = std::to_chars(szNumber, szNumber + sizeof(szNumber), fValue == 0.0f ? 0.0f : fValue);
    strOut.append(szNumber, oResult.ptr);
}

// Takes radians. Code 2, and any code without a case of its own, gives grads, 200 to the half
// circle.
void LandXmlWriterC::AppendAngle(std::string& strOut, double dRadians) const
{
    switch (m_nAngular)
    {
    case 1: LandXml::AppendShortest(strOut, dRadians); break;
    case 3: LandXml::AppendShortest(strOut, dRadians * 180.0 / std::numbers::pi); break;
    case 4:
    {
        // Whole seconds of a thousandth kept apart, so that 59.9999" never reads as 60".
        const double dSeconds = std::round(std::fabs(dRadians) * 180.0 / std::numbers::pi * 3600.0 * 1000.0) / 1000.0;
        // 12 degrees 30 minutes 15.5 seconds are 45015.5 seconds: 12 whole degrees, 30 minutes
        // from the remaining 1815.5, and 15.5 left over, packed as 12 + 0.30 + 0.00155 = 12.30155.
        // As the rounding comes before the split, 10 degrees 59 minutes 59.9999 seconds carries
        // over to 11.
        const double dDegrees = std::floor(dSeconds / 3600.0);
        const double dMinutes = std::floor((dSeconds - dDegrees * 3600.0) / 60.0);
        const double dRest = dSeconds - dDegrees * 3600.0 - dMinutes * 60.0;
        const double dPacked = dDegrees + dMinutes * 0.01 + dRest * 0.0001;
        // To the packed form's own last place: a ten-thousandth of a second.
        const double dRounded = std::round(dPacked * 1e8) / 1e8;
        // The split worked on the absolute value, because floor would take a negative angle to the
        // next lower degree. The sign returns here, so minus half a degree becomes -0.3.
        LandXml::AppendShortest(strOut, dRadians < 0.0 ? -dRounded : dRounded);
        break;
    }
    default: LandXml::AppendShortest(strOut, dRadians * 200.0 / std::numbers::pi); break;
    }
}

void LandXmlWriterC::WritePlanFeatures()
{
    // Plan lines, lines with a profile and areas, as the job's FindLines finds them; every
    // feature read at once rather than each by statements of its own.
    std::vector<const ODM::DbFeatureC*> vecLines;
    // vecLines points into this list, which must stay alive and unchanged until the last line is
    // written.
    const std::vector<ODM::DbDatabaseC::LoadedFeatureS> vecFeatures = m_oJob.LoadFeatures();
    for (const ODM::DbDatabaseC::LoadedFeatureS& oLoaded : vecFeatures)
    {
        if (oLoaded.oFeature.IsShapeTypeIn(0x10 | 0x20 | 0x40))
        {
            vecLines.push_back(&oLoaded.oFeature);
        }
    }
    // Without lines the element is left out entirely.
    if (vecLines.empty())
    {
        return;
    }
    m_strOut += "  <PlanFeatures";
    AppendAttribute(m_strOut, "name", JobName());
    m_strOut += ">\n";
    for (const ODM::DbFeatureC* poFeature : vecLines)
    {
        if (WriteFeature(*poFeature))
        {
            ++m_oStatistics.m_lLines;
        }
        FlushWhenFull();
    }
    m_strOut += "  </PlanFeatures>\n";
}

bool LandXmlWriterC::WriteFeature(const ODM::DbFeatureC& oFeature)
{
    // Holds the reference to the shape while poCurve and its segments are in use.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    const GMP::PolycurveC* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
    // Tested before the first character is appended, so a return of false leaves nothing
    // half-written in the buffer.
    if (poCurve == nullptr || poCurve->GetSegmentCount() == 0)
    {
        return false;
    }
    const std::string strCode = oFeature.GetCode().ToUtf8();
    std::string& strOut = m_strOut;
    strOut += "    <PlanFeature";
    AppendAttribute(strOut, "name", oFeature.GetName().ToUtf8());
    if (!strCode.empty())
    {
        AppendAttribute(strOut, "desc", strCode);
    }
    strOut += ">\n      <CoordGeom>\n";
    // The geometry has east in X and north in Y, so they are swapped for the order north, east.
    const auto fnPoint = [this, &strOut](const GMP::Point3DC& oPoint) {
        AppendCoordinates(strOut, oPoint.GetY(), oPoint.GetX(), oPoint.GetZ());
    };
    for (size_t nIndex = 0; nIndex < poCurve->GetSegmentCount(); ++nIndex)
    {
        const GMP::SegmentC* poSegment = poCurve->GetSegment(nIndex);
        const GMP::Point3DC oFrom = poSegment->GetFromPoint();
        const GMP::Point3DC oTo = poSegment->GetToPoint();
        if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poSegment))
        {
            strOut.append("        <Curve rot=\"").append(poArc->IsClockwise() ? "cw" : "ccw").append("\" radius=\"");
            AppendLength(strOut, poArc->GetRadius());
            strOut += "\" length=\"";
            AppendLength(strOut, poArc->GetLength());
            strOut += "\"><Start>";
            fnPoint(oFrom);
            strOut += "</Start><Center>";
            fnPoint(GMP::Point3DC(poArc->GetCenter().Get2D()));
            strOut += "</Center><End>";
            fnPoint(oTo);
            strOut += "</End></Curve>\n";
        }
        else if (poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment)
        {
            strOut += "        <Line><Start>";
            fnPoint(oFrom);
            strOut += "</Start><End>";
            fnPoint(oTo);
            strOut += "</End></Line>\n";
        }
        else
        {
            // An element LandXML's plan geometry cannot name: its course as chords.
            strOut += "        <IrregularLine><Start>";
            fnPoint(oFrom);
            strOut += "</Start><End>";
            fnPoint(oTo);
            strOut += "</End><PntList2D>";
            for (int nChord = 0; nChord <= CHORDS_PER_ELEMENT; ++nChord)
            {
                // Both ends are included, which makes 17 points for 16 chords: an element 80 m
                // long is sampled every 5 m from 0 to 80. The list holds plan positions only;
                // heights appear just at Start and End.
                const GMP::Point2DC oAt = poSegment->EvaluatePoint(poSegment->GetLength() * nChord / CHORDS_PER_ELEMENT);
                if (nChord != 0)
                {
                    strOut += ' ';
                }
                AppendLength(strOut, oAt.GetY());
                strOut += ' ';
                AppendLength(strOut, oAt.GetX());
            }
            strOut += "</PntList2D></IrregularLine>\n";
        }
    }
    strOut += "      </CoordGeom>\n    </PlanFeature>\n";
    return true;
}

bool LandXmlWriterC::IsDesignTerrain() const
{
    return m_poDesign != nullptr && m_poDesign->GetJob().GetSubKind() == ODM::DbJobC::JSK_Dtm;
}

// Writes to the stream itself, so the buffer must be empty by now. The job's own models depend on
// the data kind, the design's on the version and on being a terrain job, whatever the data kind
// says.
void LandXmlWriterC::WriteSurfaces(std::ostream& oOut)
{
    const bool bOwn = HasDataKind(DK_Surfaces);
    const bool bDesign = m_nMinor == 2 && IsDesignTerrain();
    std::vector<KRT::RoadJobReaderC::TerrainModelS> vecModels;
    if (bOwn)
    {
        vecModels = KRT::RoadJobReaderC::ReadTerrainModels(const_cast<ODM::DbDatabaseC&>(m_oJob));
    }
    if (bDesign)
    {
        std::vector<KRT::RoadJobReaderC::TerrainModelS> vecDesign = KRT::RoadJobReaderC::ReadTerrainModels(*m_poDesign);
        std::move(vecDesign.begin(), vecDesign.end(), std::back_inserter(vecModels));
    }
    if (vecModels.empty())
    {
        return;
    }
    oOut << "  <Surfaces>\n";
    for (const KRT::RoadJobReaderC::TerrainModelS& oModel : vecModels)
    {
        oOut << "    <Surface" << Attribute("name", oModel.strName.ToUtf8())
             << ">\n      <Definition surfType=\"TIN\">\n        <Pnts>\n";
        // LandXML numbers a surface's points from 1; a face names its corners by them.
        for (size_t nPoint = 0; nPoint < oModel.vecPoints.size(); ++nPoint)
        {
            const std::array<double, 3>& aPoint = oModel.vecPoints[nPoint];
            // The model keeps east, north and height in this order, so the first two change
            // places.
            oOut << "          <P id=\"" << nPoint + 1 << "\">" << Coordinates(aPoint[1], aPoint[0], aPoint[2])
                 << "</P>\n";
        }
        oOut << "        </Pnts>\n        <Faces>\n";
        for (const std::array<unsigned int, 3>& aFace : oModel.vecFaces)
        {
            // The model counts its points from 0: a face of 0, 1, 2 goes out as 1 2 3, matching
            // the ids written above.
            oOut << "          <F>" << aFace[0] + 1 << " " << aFace[1] + 1 << " " << aFace[2] + 1 << "</F>\n";
        }
        oOut << "        </Faces>\n      </Definition>\n    </Surface>\n";
        ++m_oStatistics.m_lSurfaces;
    }
    oOut << "  </Surfaces>\n";
}

void LandXmlWriterC::WriteAlignments(std::ostream& oOut)
{
    const std::vector<ODM::DbObjectC> vecLines = KRT::RoadJobReaderC::FindStringlines(*m_poDesign);
    if (vecLines.empty())
    {
        return;
    }
    // The alignment writer gets its lengths through this function, which gives them the same unit
    // and number form as the rest of the document.
    const AlignmentWriterC oAlignment([this](double dMetres) { return Length(dMetres); });
    oOut << "  <Alignments" << Attribute("name", m_poDesign->GetJob().GetName().ToUtf8()) << ">\n";
    ODM::DbFeatureC oFeature;
    KRT::RoadJobReaderC::StringlineS oLine;
    for (const ODM::DbObjectC& oRef : vecLines)
    {
        // The steps build on each other: the feature is loaded, its line is read from it, then
        // written. A line that fails at one of them is passed over and not counted, and the others
        // still go out.
        if (m_poDesign->LoadFeature(oRef, oFeature) && KRT::RoadJobReaderC::ReadStringline(*m_poDesign, oFeature, oLine) &&
            oAlignment.Write(oOut, oLine))
        {
            ++m_oStatistics.m_lAlignments;
        }
    }
    oOut << "  </Alignments>\n";
}

// Just gathers the records. Whether their owners are points of the job is settled in
// CollectSurvey, since the points are not read yet at this stage.
void LandXmlWriterC::ReadSurvey()
{
    std::vector<SetupS>& vecSetups = m_vecSetups;
    std::vector<ObservationS>& vecObservations = m_vecObservations;
    for (const unsigned long ulStation : m_oJob.FindRecordOwners(ODM::OK_Point, STATION_TABLE))
    {
        const ODM::DbObjectC oPoint(const_cast<ODM::DbDatabaseC*>(&m_oJob), ODM::OK_Point, ulStation);
        for (const ODM::DbGenericResultC& oRecord : m_oJob.ListRecords(oPoint, STATION_TABLE, nullptr))
        {
            // A missing instrument height becomes 0, as the set-up's attribute is written in every
            // case.
            vecSetups.push_back({oRecord.GetId(), oPoint, ReadDouble(oRecord, "InstrHeight", 0.0), {}});
        }
    }
    if (!HasDataKind(DK_Observations))
    {
        return;
    }
    // Every measurement's fields in one statement, taken as they are read rather than as a
    // record object each.
    ObservationS oRead;
    bool bStation = false;
    // Keeps the measurement read so far, provided it named its station. Without one it could not
    // be given to a set-up.
    const auto fnTake = [&] {
        if (bStation)
        {
            vecObservations.push_back(oRead);
        }
    };
    m_oJob.ReadRecordFields(ODM::OK_Point, MEAS_TABLE, [&](const ODM::DbDatabaseC::FieldRowS& oField) {
        // Rows hold one field each, and a new record id ends the record before it, so a record's
        // rows must come together. With rows for records 7, 7, 8, the first row of 8 stores 7. At
        // the very first row bStation is still false and nothing is stored.
        if (oField.ulRecordId != oRead.m_ulRecord)
        {
            fnTake();
            // The horizontal angle starts at 0 and is written in any case. The zenith angle, slope
            // distance and target height start undefined, and WriteObservations leaves out those
            // that stay so.
            oRead = {oField.ulRecordId, 0, ODM::DbObjectC(const_cast<ODM::DbDatabaseC*>(&m_oJob), ODM::OK_Point, oField.ulOwnerId),
                     0.0, ODM::DB_UNDEFINED_DOUBLE, ODM::DB_UNDEFINED_DOUBLE, ODM::DB_UNDEFINED_DOUBLE};
            bStation = false;
        }
        const ODM::DbVariantC& oValue = oField.oValue;
        // An empty value leaves the field at its start value, and an empty Station counts as none.
        if (oValue.GetKind() == ODM::VT_Empty)
        {
            return;
        }
        if (oField.strKey == "Station")
        {
            oRead.m_ulStation = oValue.GetULong();
            bStation = true;
        }
        else if (oField.strKey == "Hz")
        {
            oRead.m_dHz = oValue.GetDouble();
        }
        else if (oField.strKey == "V")
        {
            oRead.m_dV = oValue.GetDouble();
        }
        else if (oField.strKey == "SlopeDist")
        {
            oRead.m_dSlope = oValue.GetDouble();
        }
        else if (oField.strKey == "ReflHeight")
        {
            oRead.m_dTargetHeight = oValue.GetDouble();
        }
    });
    // No further row follows to end the last record, so it is stored here.
    fnTake();
}

// Needs the point list that WritePoints left behind. It fills copies and leaves the members as
// they were read.
void LandXmlWriterC::CollectSurvey(std::vector<SetupS>& vecSetups, std::vector<ObservationS>& vecObservations) const
{
    // Only the job's points own set-ups and observations here: those of an owner that is none
    // are left out.
    for (const SetupS& oSetup : m_vecSetups)
    {
        if (JobPoint(oSetup.m_oStation.GetId()) != nullptr)
        {
            vecSetups.push_back(oSetup);
        }
    }
    for (const ObservationS& oObservation : m_vecObservations)
    {
        if (const JobPointS* poTarget = JobPoint(oObservation.m_oTarget.GetId()))
        {
            vecObservations.push_back(oObservation);
            // Points into m_vecJobPoints, which is not changed again until the survey is written.
            vecObservations.back().m_poTarget = poTarget;
        }
    }
    const auto fnById = [](const auto& oA, const auto& oB) { return oA.m_ulRecord < oB.m_ulRecord; };
    std::sort(vecSetups.begin(), vecSetups.end(), fnById);
    std::sort(vecObservations.begin(), vecObservations.end(), fnById);
    // A measurement belongs to the last set-up on its station made before it.
    for (size_t nObservation = 0; nObservation < vecObservations.size(); ++nObservation)
    {
        const ObservationS& oObservation = vecObservations[nObservation];
        // The record ids serve as the order in time, and the search runs from the latest set-up
        // back. With set-ups 10 and 20 on one station, measurement 15 goes to 10 and 25 to 20;
        // measurement 5 finds none and is not written.
        for (auto it = vecSetups.rbegin(); it != vecSetups.rend(); ++it)
        {
            if (it->m_oStation.GetId() == oObservation.m_ulStation && it->m_ulRecord < oObservation.m_ulRecord)
            {
                // A place in the sorted list, so the observations must not be sorted again or
                // removed after this.
                it->m_vecObservations.push_back(nObservation);
                break;
            }
        }
    }
}

void LandXmlWriterC::WriteSurvey()
{
    std::vector<SetupS> vecSetups;
    std::vector<ObservationS> vecObservations;
    CollectSurvey(vecSetups, vecObservations);
    if (vecSetups.empty())
    {
        return;
    }
    // A Survey opens with its header, which the schema requires named: the job's name.
    m_strOut += "  <Survey>\n    <SurveyHeader";
    AppendAttribute(m_strOut, "name", JobName());
    m_strOut += "/>\n";
    std::string strWidened;
    for (const SetupS& oSetup : vecSetups)
    {
        const JobPointS* poStation = JobPoint(oSetup.m_oStation.GetId());
        if (poStation == nullptr)
        {
            continue;
        }
        const JobPointS& oStation = *poStation;
        // Record 12 gives "setup12" here and "group12" for its observations, and the observations
        // refer back by the first. The word in front is needed because an XML ID may not begin
        // with a digit.
        const std::string strId = "setup" + std::to_string(oSetup.m_ulRecord);
        // May be a view into strWidened, which stays untouched until the next set-up:
        // WriteObservations has a buffer of its own.
        const std::string_view strStation = StoredText(IdOf(oStation), strWidened);
        m_strOut += "    <InstrumentSetup";
        AppendAttribute(m_strOut, "id", strId);
        AppendAttribute(m_strOut, "stationName", strStation);
        m_strOut += " instrumentHeight=\"";
        AppendSingleLength(m_strOut, oSetup.m_dInstrumentHeight);
        m_strOut += "\"><InstrumentPoint";
        AppendAttribute(m_strOut, "pntRef", strStation);
        m_strOut += '>';
        AppendCoordinates(m_strOut, oStation.m_dNorth, oStation.m_dEast, oStation.m_dHeight);
        m_strOut += "</InstrumentPoint></InstrumentSetup>\n";
        ++m_oStatistics.m_lSetups;
        if (!oSetup.m_vecObservations.empty())
        {
            WriteObservations(strId, oSetup, vecObservations);
        }
    }
    m_strOut += "  </Survey>\n";
}

void LandXmlWriterC::WriteObservations(const std::string& strSetup, const SetupS& oSetup,
                                       const std::vector<ObservationS>& vecObservations)
{
    m_strOut += "    <ObservationGroup";
    AppendAttribute(m_strOut, "id", "group" + std::to_string(oSetup.m_ulRecord));
    AppendAttribute(m_strOut, "setupID", strSetup);
    m_strOut += ">\n";
    std::string strWidened;
    // The same id goes into every observation of the group, so it is looked through once.
    const bool bPlainSetup = IsPlainText(strSetup);
    for (const size_t nIndex : oSetup.m_vecObservations)
    {
        const ObservationS& oObservation = vecObservations[nIndex];
        // Not null here, as CollectSurvey kept only observations whose target it had found.
        const JobPointS* poTarget = oObservation.m_poTarget;
        m_strOut += "      <RawObservation";
        AppendAttribute(m_strOut, "setupID", strSetup, bPlainSetup);
        m_strOut += " horizAngle=\"";
        AppendAngle(m_strOut, oObservation.m_dHz);
        m_strOut += '"';
        if (!ODM::IsUndefined(oObservation.m_dV))
        {
            m_strOut += " zenithAngle=\"";
            AppendAngle(m_strOut, oObservation.m_dV);
            m_strOut += '"';
        }
        if (!ODM::IsUndefined(oObservation.m_dSlope))
        {
            m_strOut += " slopeDistance=\"";
            AppendLength(m_strOut, oObservation.m_dSlope);
            m_strOut += '"';
        }
        if (!ODM::IsUndefined(oObservation.m_dTargetHeight))
        {
            m_strOut += " targetHeight=\"";
            AppendSingleLength(m_strOut, oObservation.m_dTargetHeight);
            m_strOut += '"';
        }
        m_strOut += "><TargetPoint";
        AppendAttribute(m_strOut, "pntRef", StoredText(IdOf(*poTarget), strWidened));
        m_strOut += "/></RawObservation>\n";
        ++m_oStatistics.m_lObservations;
        // Emptied inside the group, since one set-up can have so many observations that the buffer
        // would grow far past its size.
        FlushWhenFull();
    }
    m_strOut += "    </ObservationGroup>\n";
}
} // namespace EXP

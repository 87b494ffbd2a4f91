#include "EXP/LandXmlWriterC.h"

#include "EXP/AlignmentWriterC.h"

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
#include <unordered_map>

namespace EXP
{
namespace
{
// The job's own tables of a station set-up and of a measurement from it.
constexpr const char* STATION_TABLE = "TpsStation";
constexpr const char* MEAS_TABLE = "TpsMeasurement";
// The point kinds whose coordinates are plane ones even without a dimension.
constexpr short CK_Grid = 3;
constexpr short CK_Local = 4;
// An element of a line that is neither straight nor circular goes out as this many chords.
constexpr int CHORDS_PER_ELEMENT = 16;

const LandXml::LinearUnitS& LinearUnit(int nCode)
{
    const LandXml::LinearUnitS* poUnit = LandXml::LinearUnitOfCode(nCode);
    return poUnit != nullptr ? *poUnit : *LandXml::LinearUnitOfCode(3);
}

const char* AngularUnitName(int nCode)
{
    static const char* const apszNames[] = {"radians", "grads", "decimal degrees", "decimal dd.mm.ss"};
    return apszNames[nCode - 1];
}

double ReadDouble(const ODM::DbGenericResultC& oRecord, const char* pszKey, double dDefault)
{
    ODM::DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) && oValue.GetKind() != ODM::VT_Empty ? oValue.GetDouble() : dDefault;
}

std::string Attribute(const char* pszName, const std::string& strValue)
{
    return std::string(" ") + pszName + "=\"" + LandXmlWriterC::Escape(strValue) + "\"";
}
} // namespace

LandXmlWriterC::LandXmlWriterC(const ODM::DbDatabaseC& oJob) : m_oJob(oJob), m_tTime(std::time(nullptr))
{
    m_abKinds[DK_Points] = true;
}

void LandXmlWriterC::SetUnits(int nLinear, int nAngular)
{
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
    m_oStatistics = StatisticsS();
    WriteHeader(oOut);
    WriteUnits(oOut);
    if (HasDataKind(DK_CoordSystem))
    {
        WriteCoordinateSystem(oOut);
    }
    if (HasDataKind(DK_Project))
    {
        WriteProject(oOut);
    }
    oOut << "  <Application name=\"Xportal\"/>\n";
    WritePoints(oOut, vecPoints);
    if (HasDataKind(DK_Lines))
    {
        WritePlanFeatures(oOut);
    }
    if (HasDataKind(DK_Setups))
    {
        WriteSurvey(oOut);
    }
    WriteSurfaces(oOut);
    if (m_poDesign != nullptr && m_nMinor == 2 && !IsDesignTerrain())
    {
        WriteAlignments(oOut);
    }
    oOut << "</LandXML>\n";
    m_mapJobPoints.clear();
    m_vecJobPoints.clear();
    oOut.flush();
    return !oOut.fail();
}

void LandXmlWriterC::WriteHeader(std::ostream& oOut) const
{
    std::tm oTime{};
    ::localtime_r(&m_tTime, &oTime);
    char szDate[16];
    char szTime[16];
    std::strftime(szDate, sizeof(szDate), "%Y-%m-%d", &oTime);
    std::strftime(szTime, sizeof(szTime), "%H:%M:%S", &oTime);
    oOut << LandXml::XML_DECLARATION << "<LandXML xmlns=\"" << LandXml::NamespaceOf(m_nMinor) << "\" version=\""
         << LandXml::VersionOf(m_nMinor) << "\" date=\"" << szDate << "\" time=\"" << szTime << "\">\n";
}

void LandXmlWriterC::WriteUnits(std::ostream& oOut) const
{
    const char* pszAngle = AngularUnitName(m_nAngular);
    const LandXml::LinearUnitS& oUnit = LinearUnit(m_nLinear);
    const bool bMetric = !oUnit.bImperial;
    oOut << "  <Units>\n    <" << LandXml::UnitSystemOf(oUnit) << " linearUnit=\"" << oUnit.pszName
         << "\" areaUnit=\"" << (bMetric ? "squareMeter" : "squareFoot") << "\" volumeUnit=\""
         << (bMetric ? "cubicMeter" : "cubicFeet") << "\" temperatureUnit=\"" << (bMetric ? "celsius" : "fahrenheit")
         << "\" pressureUnit=\"" << (bMetric ? "milliBars" : "inHG") << "\" angularUnit=\"" << pszAngle
         << "\" directionUnit=\"" << pszAngle << "\"/>\n  </Units>\n";
}

void LandXmlWriterC::WriteCoordinateSystem(std::ostream& oOut) const
{
    const std::string strName = const_cast<ODM::DbDatabaseC&>(m_oJob).GetJob().GetCoordSystemName().ToUtf8();
    if (!strName.empty())
    {
        oOut << "  <CoordinateSystem" << Attribute("name", strName) << "/>\n";
    }
}

void LandXmlWriterC::WriteProject(std::ostream& oOut) const
{
    ODM::DbJobC oJob = const_cast<ODM::DbDatabaseC&>(m_oJob).GetJob();
    const std::string strDescription = oJob.GetDescription().ToUtf8();
    oOut << "  <Project" << Attribute("name", oJob.GetName().ToUtf8())
         << (strDescription.empty() ? std::string() : Attribute("desc", strDescription)) << "/>\n";
}

std::string LandXmlWriterC::JobName() const
{
    return const_cast<ODM::DbDatabaseC&>(m_oJob).GetJob().GetName().ToUtf8();
}

void LandXmlWriterC::WritePoints(std::ostream& oOut, const std::vector<ODM::DbObjectC>& vecPoints)
{
    oOut << "  <CgPoints" << Attribute("name", JobName()) << ">\n";
    // Every row in one statement, then taken in the order asked: a statement a point costs
    // more than the rows of the points left out.
    ODM::DbPointFilterS oAll;
    oAll.m_bIncludeRemoved = true;
    m_mapJobPoints.clear();
    m_vecJobPoints = m_oJob.LoadPoints(oAll);
    m_mapJobPoints.reserve(m_vecJobPoints.size());
    for (const ODM::DbPointS& oLoaded : m_vecJobPoints)
    {
        m_mapJobPoints.emplace(oLoaded.m_ulUniqueId, &oLoaded);
    }
    ODM::DbPointS oPoint;
    std::vector<std::string> vecCodes; // in the order the points first use them
    std::set<std::string> setCodes;
    for (const ODM::DbObjectC& oRef : vecPoints)
    {
        const ODM::DbPointS* poPoint =
            oRef.GetDatabase() == &m_oJob && oRef.GetKind() == ODM::OK_Point ? JobPoint(oRef.GetId()) : nullptr;
        if (poPoint == nullptr && m_oJob.LoadPoint(oRef, oPoint))
        {
            poPoint = &oPoint;
        }
        if (poPoint != nullptr && WritePoint(oOut, *poPoint) && HasDataKind(DK_Codes))
        {
            const std::string strCode = poPoint->m_strCode.ToUtf8();
            if (!strCode.empty() && setCodes.insert(strCode).second)
            {
                vecCodes.push_back(strCode);
            }
        }
    }
    // The schema's place for the codes as features is beside the points, after them.
    for (const std::string& strCode : vecCodes)
    {
        oOut << "    <Feature" << Attribute("code", strCode) << "/>\n";
    }
    oOut << "  </CgPoints>\n";
}

const ODM::DbPointS* LandXmlWriterC::JobPoint(unsigned long ulId) const
{
    const auto itFound = m_mapJobPoints.find(ulId);
    return itFound != m_mapJobPoints.end() ? itFound->second : nullptr;
}

bool LandXmlWriterC::WritePoint(std::ostream& oOut, const ODM::DbPointS& oPoint)
{
    const bool bRemoved = (oPoint.m_ulFlags & ODM::PF_Removed) != 0;
    const bool bPlanar = oPoint.m_nCoordSystemKind == CK_Grid || oPoint.m_nCoordSystemKind == CK_Local;
    // A point of a height only has no place among plan positions.
    if ((bRemoved && !HasDataKind(DK_Removed)) || (!bPlanar && oPoint.m_nDimension < 2))
    {
        return false;
    }
    const std::string strCode = oPoint.m_strCode.ToUtf8();
    const std::string strDescription = oPoint.m_strAnnotation.ToUtf8();
    const bool bHeight = (oPoint.m_nDimension == 3 || oPoint.m_nDimension == 1) && !ODM::IsUndefined(oPoint.m_dHeight);
    // A CgPoint holds nothing but its coordinates: the schema gives its code the attribute.
    oOut << "    <CgPoint" << Attribute("name", oPoint.m_strId.ToUtf8())
         << (strCode.empty() ? std::string() : Attribute("code", strCode))
         << (HasDataKind(DK_Description) && !strDescription.empty() ? Attribute("desc", strDescription) : std::string())
         << (bRemoved ? " state=\"destroyed\"" : "") << ">"
         << Coordinates(oPoint.m_dNorth, oPoint.m_dEast, bHeight ? oPoint.m_dHeight : ODM::DB_UNDEFINED_DOUBLE)
         << "</CgPoint>\n";
    ++m_oStatistics.m_lPoints;
    return true;
}

std::string LandXmlWriterC::Coordinates(double dNorth, double dEast, double dHeight) const
{
    std::string strText = Length(dNorth) + " " + Length(dEast);
    if (!ODM::IsUndefined(dHeight))
    {
        strText += " " + Length(dHeight);
    }
    return strText;
}

std::string LandXmlWriterC::Length(double dMetres) const
{
    // Divided for the units longer than a millimetre, so that whole units stay whole.
    return FormatNumber(m_nLinear <= 2 ? dMetres * (1.0 / m_dMetresPerUnit) : dMetres / m_dMetresPerUnit);
}

std::string LandXmlWriterC::SingleLength(double dMetres) const
{
    // The instrument keeps these heights in single precision: their shortest form is the
    // single's, not the trail of digits of the double it widens to.
    const float fValue = static_cast<float>(m_nLinear <= 2 ? dMetres * (1.0 / m_dMetresPerUnit) : dMetres / m_dMetresPerUnit);
    char szNumber[32];
    const std::to_chars_result oResult = std::to_chars(szNumber, szNumber + sizeof(szNumber), fValue == 0.0f ? 0.0f : fValue);
    return std::string(szNumber, oResult.ptr);
}

std::string LandXmlWriterC::Angle(double dRadians) const
{
    switch (m_nAngular)
    {
    case 1: return FormatNumber(dRadians);
    case 3: return FormatNumber(dRadians * 180.0 / std::numbers::pi);
    case 4:
    {
        // Whole seconds of a thousandth kept apart, so that 59.9999" never reads as 60".
        const double dSeconds = std::round(std::fabs(dRadians) * 180.0 / std::numbers::pi * 3600.0 * 1000.0) / 1000.0;
        const double dDegrees = std::floor(dSeconds / 3600.0);
        const double dMinutes = std::floor((dSeconds - dDegrees * 3600.0) / 60.0);
        const double dRest = dSeconds - dDegrees * 3600.0 - dMinutes * 60.0;
        const double dPacked = dDegrees + dMinutes * 0.01 + dRest * 0.0001;
        // To the packed form's own last place: a ten-thousandth of a second.
        const double dRounded = std::round(dPacked * 1e8) / 1e8;
        return FormatNumber(dRadians < 0.0 ? -dRounded : dRounded);
    }
    default: return FormatNumber(dRadians * 200.0 / std::numbers::pi);
    }
}

void LandXmlWriterC::WritePlanFeatures(std::ostream& oOut)
{
    // Plan lines, lines with a profile and areas.
    const std::vector<ODM::DbObjectC> vecLines = m_oJob.FindLines(0x10 | 0x20 | 0x40);
    if (vecLines.empty())
    {
        return;
    }
    oOut << "  <PlanFeatures" << Attribute("name", JobName()) << ">\n";
    for (const ODM::DbObjectC& oRef : vecLines)
    {
        if (WriteFeature(oOut, oRef))
        {
            ++m_oStatistics.m_lLines;
        }
    }
    oOut << "  </PlanFeatures>\n";
}

bool LandXmlWriterC::WriteFeature(std::ostream& oOut, const ODM::DbObjectC& oRef)
{
    ODM::DbFeatureC oFeature;
    if (!m_oJob.LoadFeature(oRef, oFeature))
    {
        return false;
    }
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    const GMP::PolycurveC* poCurve = dynamic_cast<const GMP::PolycurveC*>(spShape.Get());
    if (poCurve == nullptr || poCurve->GetSegmentCount() == 0)
    {
        return false;
    }
    const std::string strCode = oFeature.GetCode().ToUtf8();
    oOut << "    <PlanFeature" << Attribute("name", oFeature.GetName().ToUtf8())
         << (strCode.empty() ? std::string() : Attribute("desc", strCode)) << ">\n      <CoordGeom>\n";
    auto fnPoint = [this](const GMP::Point3DC& oPoint) { return Coordinates(oPoint.GetY(), oPoint.GetX(), oPoint.GetZ()); };
    for (size_t nIndex = 0; nIndex < poCurve->GetSegmentCount(); ++nIndex)
    {
        const GMP::SegmentC* poSegment = poCurve->GetSegment(nIndex);
        const GMP::Point3DC oFrom = poSegment->GetFromPoint();
        const GMP::Point3DC oTo = poSegment->GetToPoint();
        if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poSegment))
        {
            oOut << "        <Curve rot=\"" << (poArc->IsClockwise() ? "cw" : "ccw") << "\" radius=\""
                 << Length(poArc->GetRadius()) << "\" length=\"" << Length(poArc->GetLength()) << "\"><Start>"
                 << fnPoint(oFrom) << "</Start><Center>" << fnPoint(GMP::Point3DC(poArc->GetCenter().Get2D()))
                 << "</Center><End>" << fnPoint(oTo) << "</End></Curve>\n";
        }
        else if (poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment)
        {
            oOut << "        <Line><Start>" << fnPoint(oFrom) << "</Start><End>" << fnPoint(oTo) << "</End></Line>\n";
        }
        else
        {
            // An element LandXML's plan geometry cannot name: its course as chords.
            oOut << "        <IrregularLine><Start>" << fnPoint(oFrom) << "</Start><End>" << fnPoint(oTo)
                 << "</End><PntList2D>";
            for (int nChord = 0; nChord <= CHORDS_PER_ELEMENT; ++nChord)
            {
                const GMP::Point2DC oAt = poSegment->EvaluatePoint(poSegment->GetLength() * nChord / CHORDS_PER_ELEMENT);
                oOut << (nChord == 0 ? "" : " ") << Length(oAt.GetY()) << " " << Length(oAt.GetX());
            }
            oOut << "</PntList2D></IrregularLine>\n";
        }
    }
    oOut << "      </CoordGeom>\n    </PlanFeature>\n";
    return true;
}

bool LandXmlWriterC::IsDesignTerrain() const
{
    return m_poDesign != nullptr && m_poDesign->GetJob().GetSubKind() == ODM::DbJobC::JSK_Dtm;
}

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
            oOut << "          <P id=\"" << nPoint + 1 << "\">" << Coordinates(aPoint[1], aPoint[0], aPoint[2])
                 << "</P>\n";
        }
        oOut << "        </Pnts>\n        <Faces>\n";
        for (const std::array<unsigned int, 3>& aFace : oModel.vecFaces)
        {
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
    const AlignmentWriterC oAlignment([this](double dMetres) { return Length(dMetres); });
    oOut << "  <Alignments" << Attribute("name", m_poDesign->GetJob().GetName().ToUtf8()) << ">\n";
    ODM::DbFeatureC oFeature;
    KRT::RoadJobReaderC::StringlineS oLine;
    for (const ODM::DbObjectC& oRef : vecLines)
    {
        if (m_poDesign->LoadFeature(oRef, oFeature) && KRT::RoadJobReaderC::ReadStringline(*m_poDesign, oFeature, oLine) &&
            oAlignment.Write(oOut, oLine))
        {
            ++m_oStatistics.m_lAlignments;
        }
    }
    oOut << "  </Alignments>\n";
}

void LandXmlWriterC::CollectSurvey(std::vector<SetupS>& vecSetups, std::vector<ObservationS>& vecObservations) const
{
    ODM::DbVariantC oValue;
    // Only the job's points own set-ups and observations here: those of an owner that is none
    // are left out.
    for (const unsigned long ulStation : m_oJob.FindRecordOwners(ODM::OK_Point, STATION_TABLE))
    {
        if (JobPoint(ulStation) == nullptr)
        {
            continue;
        }
        const ODM::DbObjectC oPoint(const_cast<ODM::DbDatabaseC*>(&m_oJob), ODM::OK_Point, ulStation);
        for (const ODM::DbGenericResultC& oRecord : m_oJob.ListRecords(oPoint, STATION_TABLE, nullptr))
        {
            vecSetups.push_back({oRecord.GetId(), oPoint, ReadDouble(oRecord, "InstrHeight", 0.0), {}});
        }
    }
    if (!HasDataKind(DK_Observations))
    {
        return;
    }
    // Every measurement with its fields and ids in one statement, rather than two a target.
    std::vector<unsigned long> vecOwners;
    std::vector<unsigned long> vecIds;
    const std::vector<ODM::DbGenericResultC> vecRead = m_oJob.ReadRecordsOfOwnerKind(ODM::OK_Point, MEAS_TABLE, vecOwners, &vecIds);
    for (size_t n = 0; n < vecRead.size(); ++n)
    {
        const ODM::DbGenericResultC& oRecord = vecRead[n];
        if (JobPoint(vecOwners[n]) != nullptr && oRecord.GetField("Station", oValue) && oValue.GetKind() != ODM::VT_Empty)
        {
            vecObservations.push_back({vecIds[n], oValue.GetULong(),
                                       ODM::DbObjectC(const_cast<ODM::DbDatabaseC*>(&m_oJob), ODM::OK_Point, vecOwners[n]),
                                       ReadDouble(oRecord, "Hz", 0.0), ReadDouble(oRecord, "V", ODM::DB_UNDEFINED_DOUBLE),
                                       ReadDouble(oRecord, "SlopeDist", ODM::DB_UNDEFINED_DOUBLE),
                                       ReadDouble(oRecord, "ReflHeight", ODM::DB_UNDEFINED_DOUBLE)});
        }
    }
    const auto fnById = [](const auto& oA, const auto& oB) { return oA.m_ulRecord < oB.m_ulRecord; };
    std::sort(vecSetups.begin(), vecSetups.end(), fnById);
    std::sort(vecObservations.begin(), vecObservations.end(), fnById);
    // A measurement belongs to the last set-up on its station made before it.
    for (size_t nObservation = 0; nObservation < vecObservations.size(); ++nObservation)
    {
        const ObservationS& oObservation = vecObservations[nObservation];
        for (auto it = vecSetups.rbegin(); it != vecSetups.rend(); ++it)
        {
            if (it->m_oStation.GetId() == oObservation.m_ulStation && it->m_ulRecord < oObservation.m_ulRecord)
            {
                it->m_vecObservations.push_back(nObservation);
                break;
            }
        }
    }
}

void LandXmlWriterC::WriteSurvey(std::ostream& oOut)
{
    std::vector<SetupS> vecSetups;
    std::vector<ObservationS> vecObservations;
    CollectSurvey(vecSetups, vecObservations);
    if (vecSetups.empty())
    {
        return;
    }
    // A Survey opens with its header, which the schema requires named: the job's name.
    oOut << "  <Survey>\n    <SurveyHeader" << Attribute("name", JobName()) << "/>\n";
    for (const SetupS& oSetup : vecSetups)
    {
        const ODM::DbPointS* poStation = JobPoint(oSetup.m_oStation.GetId());
        if (poStation == nullptr)
        {
            continue;
        }
        const ODM::DbPointS& oStation = *poStation;
        const std::string strId = "setup" + std::to_string(oSetup.m_ulRecord);
        const std::string strStation = oStation.m_strId.ToUtf8();
        oOut << "    <InstrumentSetup" << Attribute("id", strId) << Attribute("stationName", strStation)
             << " instrumentHeight=\"" << SingleLength(oSetup.m_dInstrumentHeight) << "\"><InstrumentPoint"
             << Attribute("pntRef", strStation) << ">"
             << Coordinates(oStation.m_dNorth, oStation.m_dEast, oStation.m_dHeight)
             << "</InstrumentPoint></InstrumentSetup>\n";
        ++m_oStatistics.m_lSetups;
        if (!oSetup.m_vecObservations.empty())
        {
            WriteObservations(oOut, strId, oSetup, vecObservations);
        }
    }
    oOut << "  </Survey>\n";
}

void LandXmlWriterC::WriteObservations(std::ostream& oOut, const std::string& strSetup, const SetupS& oSetup,
                                       const std::vector<ObservationS>& vecObservations)
{
    oOut << "    <ObservationGroup" << Attribute("id", "group" + std::to_string(oSetup.m_ulRecord))
         << Attribute("setupID", strSetup) << ">\n";
    for (const size_t nIndex : oSetup.m_vecObservations)
    {
        const ObservationS& oObservation = vecObservations[nIndex];
        const ODM::DbPointS* poTarget = JobPoint(oObservation.m_oTarget.GetId());
        if (poTarget == nullptr)
        {
            continue;
        }
        const ODM::DbPointS& oTarget = *poTarget;
        oOut << "      <RawObservation" << Attribute("setupID", strSetup) << " horizAngle=\""
             << Angle(oObservation.m_dHz) << "\"";
        if (!ODM::IsUndefined(oObservation.m_dV))
        {
            oOut << " zenithAngle=\"" << Angle(oObservation.m_dV) << "\"";
        }
        if (!ODM::IsUndefined(oObservation.m_dSlope))
        {
            oOut << " slopeDistance=\"" << Length(oObservation.m_dSlope) << "\"";
        }
        if (!ODM::IsUndefined(oObservation.m_dTargetHeight))
        {
            oOut << " targetHeight=\"" << SingleLength(oObservation.m_dTargetHeight) << "\"";
        }
        oOut << "><TargetPoint" << Attribute("pntRef", oTarget.m_strId.ToUtf8()) << "/></RawObservation>\n";
        ++m_oStatistics.m_lObservations;
    }
    oOut << "    </ObservationGroup>\n";
}
} // namespace EXP

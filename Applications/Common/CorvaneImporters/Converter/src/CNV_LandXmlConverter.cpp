/*
 * Writes a design as LandXML in two streams at once: the standard part goes to m_pWriter, and the
 * extension block with layers and vertex data to m_pWriterQrx. Begin opens both and writes the
 * head, and Convert must follow it; the Visit methods fill the streams, then the extension is
 * appended to the main output. The finished result is read back through ImportCheckC. For that,
 * each visit records where its alignment or layer came from, so that a fault in a written line can
 * be reported at its place in the user's file. A failure discards the output.
 */
#include "CNV_LandXmlConverter.h"
#include "ABL/AppConfigModelC.h"
#include "CNV_CrSectionIterator.h"
#include "CNV_ImportCheck.h"
#include "CNV_JobProperties.h"
#include "CNV_LandXmlSettings.h"
#include "CNV_Parser.h"
#include "GMP/CircularArcC.h"
#include "GMP/MultipointCurveC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include "IO_File.h"
#include "IO_XmlStreamWriter.h"
#include "LandXml/LinearUnit.h"
#include "LandXml/Writing.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"
#include "UTL/TextExcerpt.h"
#include "UTL_Log.h"
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <tuple>

namespace CNV
{
namespace
{
using GT = GMP::GeometryBaseC::GeometryTypeE;
// Sections whose stations differ by less than this are written under one CrossSect.
constexpr double SAME_STATION = 0.0001;
// Added to the output path to name the extension's temporary file, which Convert deletes once its
// content has been appended.
constexpr const char* EXTENSION_SUFFIX = "_qrtmp";
// How much of a line's or layer's name a message quotes.
constexpr size_t SHOWN_NAME = 40;

// Plan points are written northing first, so Y goes before X: a point with X 500 and Y 1000
// becomes 1000, then 500. Exchanging them would mirror the plan.
void WritePlanPoint(IO::XmlStreamWriterC& oWriter, const char* pszTag, const GMP::Point3DC& oPoint)
{
    oWriter.OpenTag(pszTag);
    oWriter.TextPair(oPoint.GetY(), oPoint.GetX());
    oWriter.CloseTag();
}

// Profile points keep their order, unlike plan points: X is the station and Y the height.
void WriteProfilePoint(IO::XmlStreamWriterC& oWriter, const char* pszTag, const GMP::Point3DC& oPoint)
{
    oWriter.OpenTag(pszTag);
    oWriter.TextPair(oPoint.GetX(), oPoint.GetY());
    oWriter.CloseTag();
}

bool HasHeight(const GMP::Point3DC& oProfilePoint)
{
    return !AlignmentElmC::IsNullHeight(oProfilePoint.GetY());
}

// A profile (or a piece of one before a gap) that ends in a vertical curve ends with the
// curve's end as its last PVI.
bool IsCurve(const GMP::SegmentC* pSegment)
{
    return pSegment != nullptr && (pSegment->GetGeometryType() == GT::GT_CircularArcSegment ||
                                   pSegment->GetGeometryType() == GT::GT_Parabola2Segment);
}

void CloseCurve(IO::XmlStreamWriterC& oWriter, const GMP::SegmentC* pLast)
{
    // A curve writes only its intersection point, so its end is still missing from the list. A
    // straight has written its end already, and a null pointer means there is nothing to close.
    if (IsCurve(pLast))
    {
        WriteProfilePoint(oWriter, "PVI", pLast->GetToPoint());
    }
}

std::string PlanPairs(const std::vector<GMP::Point3DC>& vecPoints)
{
    std::string strText;
    for (const GMP::Point3DC& oPoint : vecPoints)
    {
        const std::optional<std::string> oNorth = LandXml::FormatFixed(oPoint.GetY(), 6);
        const std::optional<std::string> oEast = LandXml::FormatFixed(oPoint.GetX(), 6);
        if (!oNorth || !oEast)
        {
            // A point is dropped as a whole when either coordinate cannot be formatted; half a
            // pair would shift every number after it.
            continue;
        }
        strText += (strText.empty() ? "" : " ") + *oNorth + " " + *oEast;
    }
    return strText;
}

const char* SpiralType(const GMP::TransitionCurveC& oSpiral)
{
    switch (oSpiral.GetTransitionType())
    {
    case GMP::TransitionCurveC::TT_CubicParabola: return "cubicParabola";
    case GMP::TransitionCurveC::TT_Bloss: return "bloss";
    // Every transition type without a case of its own is named a clothoid.
    default: return "clothoid";
    }
}

// The empty value stands for a straight end and is written as INF. Other radii lose their sign,
// because the spiral's rot attribute gives the sense.
void RadiusAttribute(IO::XmlStreamWriterC& oWriter, const char* pszName, double dRadius)
{
    if (GMP::IsEmptyValue(dRadius))
    {
        oWriter.Attribute(pszName, "INF");
        return;
    }
    oWriter.AttributeDouble(pszName, std::fabs(dRadius));
}

// A LandXML Feature holds no text: a list goes into it as the value of its one Property.
void WriteListFeature(IO::XmlStreamWriterC& oWriter, const char* pszCode, const char* pszLabel, const StringC& strList)
{
    oWriter.OpenTag("Feature");
    oWriter.Attribute("code", pszCode);
    oWriter.OpenTag("Property");
    oWriter.Attribute("label", pszLabel);
    oWriter.Attribute("value", strList.GetWStr());
    oWriter.CloseTag();
    oWriter.CloseTag();
}

std::string ExtensionPath(const char* pszPath)
{
    return std::string(pszPath) + EXTENSION_SUFFIX;
}
} // namespace

LandXmlConverterC::~LandXmlConverterC()
{
    // A writer set from outside belongs to its owner and is left alone.
    if (m_bMyWriter)
    {
        delete m_pWriter;
    }
}

// Drops the output of a failed run. Each path is fetched while its writer still exists, and the
// writer is destroyed before its file is deleted. A main writer owned by someone else keeps both
// itself and its file. Calling this again does nothing, since the pointers are then null.
void LandXmlConverterC::DiscardFiles()
{
    std::string strOutput;
    if (m_bMyWriter && m_pWriter != nullptr)
    {
        strOutput = m_pWriter->GetPath();
        delete m_pWriter;
        m_pWriter = nullptr;
    }
    if (m_pWriterQrx)
    {
        const std::string strExtension = m_pWriterQrx->GetPath();
        m_pWriterQrx.reset();
        IO::File::Delete(StringC::FromUtf8(strExtension));
    }
    if (!strOutput.empty())
    {
        IO::File::Delete(StringC::FromUtf8(strOutput));
    }
}

// A null path makes both streams collect their text in memory. pJobProp is used without a check
// and must not be null. On failure both outputs are discarded before the error goes on.
void LandXmlConverterC::Begin(const char* pszPath, JobPropertiesC* pJobProp)
{
    try
    {
        // Clears the text of an earlier run, so a failed one leaves no old result behind.
        SetText(std::string());
        if (m_pWriter == nullptr || m_bMyWriter)
        {
            delete m_pWriter;
            // Set to null before the new writer is made: if its constructor throws, DiscardFiles
            // would otherwise delete the old one a second time.
            m_pWriter = nullptr;
            m_pWriter = pszPath != nullptr ? new IO::XmlStreamWriterC(pszPath) : new IO::XmlStreamWriterC();
        }
        WriteHead(pJobProp);
        if (!m_pWriterQrx)
        {
            m_pWriterQrx = pszPath != nullptr ? std::make_unique<IO::XmlStreamWriterC>(ExtensionPath(pszPath).c_str())
                                              : std::make_unique<IO::XmlStreamWriterC>();
        }
        // This root stays open for the alignments and layers, and CloseAll in Convert ends it.
        m_pWriterQrx->OpenTag("PentrixLandXML");
        m_pWriterQrx->Attribute("xmlns", LandXmlSettingsS::EXTENSION_NAMESPACE);
        m_pWriterQrx->Attribute("xsi:schemaLocation", (std::string(LandXmlSettingsS::EXTENSION_NAMESPACE) + " " +
                                                       LandXmlSettingsS::EXTENSION_SCHEMA).c_str());
        m_pWriterQrx->Attribute("xmlns:landxml", LandXml::NamespaceOf(LandXmlSettingsS::LANDXML_MINOR).c_str());
    }
    catch (...)
    {
        DiscardFiles();
        throw;
    }
}

// Leaves the LandXML element open, because the alignments and the extension block have to go
// inside it. Convert closes it at the very end.
void LandXmlConverterC::WriteHead(JobPropertiesC* pJobProp)
{
    IO::XmlStreamWriterC& oWriter = *m_pWriter;
    oWriter.OpenTag("LandXML");
    const int nMinor = LandXmlSettingsS::LANDXML_MINOR;
    oWriter.Attribute("xmlns", LandXml::NamespaceOf(nMinor).c_str());
    oWriter.Attribute("xmlns:xsi", LandXmlSettingsS::XSI_NAMESPACE);
    oWriter.Attribute("xsi:schemaLocation", LandXml::SchemaLocationOf(nMinor).c_str());
    oWriter.Attribute("version", LandXml::VersionOf(nMinor).c_str());
    // Date and time are fixed, so the output does not depend on when it was written.
    oWriter.Attribute("date", "2005-01-01");
    oWriter.Attribute("time", "01:01:01");
    oWriter.OpenTag("Application");
    oWriter.Attribute("name", "CorvaneConverters");
    oWriter.Attribute("manufacturer", LandXmlSettingsS::MANUFACTURER);
    oWriter.Attribute("manufacturerURL", LandXmlSettingsS::MANUFACTURER_URL);
    ABL::AppVersionS oVersion;
    if (!ABL::AppConfigModelC::ReadAppVersion(ODM::DbApplicationC::AT_MX_Road_Importer, oVersion))
    {
        UTL_ASSERT_TEXT("false");
        oVersion = ABL::AppVersionS{1, 0, 0, 0};
    }
    oWriter.Attribute("version", oVersion.Format().GetWStr());
    oWriter.OpenTag("Author");
    oWriter.Attribute("createdBy", pJobProp->GetAuthor().GetWStr());
    oWriter.CloseTag();
    oWriter.CloseTag();
    oWriter.OpenTag("Project");
    oWriter.Attribute("name", pJobProp->GetName().GetWStr());
    if (!pJobProp->GetDescription().IsEmpty())
    {
        oWriter.Attribute("desc", pJobProp->GetDescription().GetWStr());
    }
    oWriter.CloseTag();
    WriteUnits(pJobProp->GetLinearUnit());
}

void LandXmlConverterC::WriteUnits(int nLinearUnit)
{
    IO::XmlStreamWriterC& oWriter = *m_pWriter;
    // The import's unit codes are those of LandXML's units.
    const LandXml::LinearUnitS* poUnit = LandXml::LinearUnitOfCode(nLinearUnit);
    // For a code the table does not know, the numeric order decides: 0 still gives a Metric
    // element, though without its linearUnit.
    const bool bMetric = poUnit != nullptr ? !poUnit->bImperial : nLinearUnit <= UD_Kilometer;
    oWriter.OpenTag("Units");
    oWriter.OpenTag(bMetric ? "Metric" : "Imperial");
    if (poUnit != nullptr)
    {
        oWriter.Attribute("linearUnit", poUnit->pszName);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    // These units follow only the metric or imperial choice, so a job in millimetres still names
    // square metres.
    oWriter.Attribute("areaUnit", bMetric ? "squareMeter" : "squareFoot");
    oWriter.Attribute("volumeUnit", bMetric ? "cubicMeter" : "cubicYard");
    oWriter.Attribute("temperatureUnit", bMetric ? "celsius" : "fahrenheit");
    oWriter.Attribute("pressureUnit", bMetric ? "HPA" : "inHG");
    oWriter.CloseTag();
    oWriter.CloseTag();
}

// Begin must have run, since both writers have to exist. The order of the closing steps matters:
// the plan's alignments are closed, the finished extension is appended inside the root, the root
// is closed, and only then is the result checked.
void LandXmlConverterC::Convert(ParserC* pParser, ProgressI* pProgress)
{
    try
    {
        UTL_VERIFY(0 != m_pWriter);
        UTL_VERIFY(m_bMyWriter);
        UTL_VERIFY(m_pWriterQrx != 0);
        m_bIsFirstLayer = true;
        // SourceOfLine finds entries by their position in these lists, so leftovers of an earlier
        // run would send faults to the wrong place.
        m_vecAlignmentSources.clear();
        m_vecLayerSources.clear();
        m_bAlignmentsOpen = false;
        m_pWriterQrx->OpenTag("Alignments");
        m_pWriterQrx->Attribute("name", "Alignments");
        ConverterC::Convert(pParser, pProgress);
        // Ends the plan's Alignments element, so that the extension block stands beside it under
        // the root and not inside it. Without any alignment the element was never opened.
        if (m_bAlignmentsOpen)
        {
            m_pWriter->CloseTag();
        }
        m_pWriterQrx->CloseAll();
        m_pWriterQrx->Finish();
        // Text still held by the main writer has to be out before the extension is added behind
        // it.
        m_pWriter->Flush();
        if (m_pWriterQrx->IsInMemory())
        {
            m_pWriter->AppendText(m_pWriterQrx->GetText());
        }
        else
        {
            m_pWriter->AppendFile(m_pWriterQrx->GetPath());
            // The temporary file is removed only after its content has been copied into the
            // output.
            UTL_VERIFY(IO::File::Delete(StringC::FromUtf8(m_pWriterQrx->GetPath())));
        }
        // Once reset, a later failure no longer makes DiscardFiles delete the extension file
        // again.
        m_pWriterQrx.reset();
        m_pWriter->CloseAll();
        m_pWriter->Finish();
        // Everything needed later is taken out now, because the writer is destroyed before the
        // check reads the result.
        const bool bInMemory = m_pWriter->IsInMemory();
        const std::string strPath = m_pWriter->GetPath();
        std::string strText = m_pWriter->GetText();
        delete m_pWriter;
        // From here DiscardFiles has no main writer to work from, so CheckImport removes a refused
        // file itself.
        m_pWriter = nullptr;
        if (bInMemory)
        {
            CheckText(std::move(strText));
        }
        else
        {
            CheckImport(strPath);
        }
    }
    catch (...)
    {
        DiscardFiles();
        throw;
    }
}

void LandXmlConverterC::CheckImport(const std::string& strPath) const
{
    try
    {
        ImportCheckC::Check(strPath, [&](int nLine, const std::string&) {
            // The file is opened only when a fault has to be located, and always from its first
            // line, because the search counts tags from the top.
            std::ifstream oFile(strPath, std::ios::binary);
            return SourceOfLine(oFile, nLine);
        });
    }
    catch (...)
    {
        // The writer that knew this path is gone, so a refused output has to be deleted here.
        IO::File::Delete(StringC::FromUtf8(strPath));
        throw;
    }
}

void LandXmlConverterC::CheckText(std::string strText)
{
    ImportCheckC::CheckText(strText, [&](int nLine, const std::string&) {
        std::istringstream oText(strText);
        return SourceOfLine(oText, nLine);
    });
    // Stored only after the check has passed, so refused text does not become the result. Moving
    // it earlier would also empty the string that the check and the search read.
    SetText(std::move(strText));
}

std::string LandXmlConverterC::SourceOfLine(std::istream& oFile, int nLine) const
{
    // The n-th alignment of the plan part and of the extension block is the n-th written,
    // the n-th layer of the extension block the n-th visited; each stands on a line of its own.
    std::string strLine;
    const SourceS* poSource = nullptr;
    size_t nAlignments = 0;
    size_t nLayers = 0;
    for (int n = 1; n <= nLine && std::getline(oFile, strLine); ++n)
    {
        const size_t nStart = strLine.find_first_not_of(" \t");
        // The tags are compared with their trailing space, which keeps the enclosing Alignments
        // and CVStringLineLayers elements from being counted.
        const std::string_view oTag = nStart == std::string::npos ? std::string_view() : std::string_view(strLine).substr(nStart);
        if (oTag.starts_with("<PentrixLandXML"))
        {
            // The extension block lists the same alignments again in the same order, so counting
            // restarts: with two alignments, the third Alignment tag belongs to the first again.
            // Layers occur only in that block and need no restart.
            nAlignments = 0;
        }
        else if (oTag.starts_with("<Alignment ") && nAlignments < m_vecAlignmentSources.size())
        {
            poSource = &m_vecAlignmentSources[nAlignments++];
        }
        else if (oTag.starts_with("<CVStringLineLayer ") && nLayers < m_vecLayerSources.size())
        {
            poSource = &m_vecLayerSources[nLayers++];
        }
    }
    if (poSource == nullptr)
    {
        // A fault of the design as a whole: the file of its first line.
        for (const auto* pvecSources : {&m_vecAlignmentSources, &m_vecLayerSources})
        {
            for (const SourceS& oSource : *pvecSources)
            {
                if (!oSource.strPath.empty())
                {
                    return oSource.strPath;
                }
            }
        }
        return "the design";
    }
    std::string strWhere = poSource->strPath.empty() ? std::string("the design") : poSource->strPath;
    if (poSource->ulLine > 0)
    {
        strWhere += ":" + std::to_string(poSource->ulLine);
    }
    return strWhere + ": " + poSource->strWhat;
}

// Opens one Alignment in each stream, also when it has no sections for the extension. SourceOfLine
// relies on this, as it counts the tags of both parts against one list.
void LandXmlConverterC::VisitAlignment(AlignmentElmC& oAlignment)
{
    UTL::Log& oLog = UTL::Log::Instance();
    oLog.Message(102, oAlignment.GetName().GetWStr());
    if (oAlignment.GetPathCount() == 0 || GMP::IsEmptyValue(oAlignment.GetLength()))
    {
        oLog.Message(120);
        // Leaves before the source is recorded, so a skipped alignment does not shift the places
        // of those after it.
        return;
    }
    UTL_VERIFY(oAlignment.StationCollection().size() > 0);
    // Alignments have to come before any layer: after the first layer the extension stream stands
    // inside its list of layers.
    UTL_VERIFY(m_bIsFirstLayer);
    m_vecAlignmentSources.push_back({oAlignment.GetSourcePath(), oAlignment.GetSourceLine(),
                                     "the line \"" + UTL::Excerpt(oAlignment.GetName().ToUtf8(), SHOWN_NAME) + "\""});
    const double dStaStart =
        oAlignment.StationCollection().empty() ? 0.0 : oAlignment.StationCollection().front().startChainage;
    // LandXML's Alignments holds at least one Alignment: it opens with the first.
    if (!m_bAlignmentsOpen)
    {
        m_pWriter->OpenTag("Alignments");
        m_pWriter->Attribute("name", "Alignments");
        m_bAlignmentsOpen = true;
    }
    m_pWriter->OpenTag("Alignment");
    m_pWriter->Attribute("name", oAlignment.GetName().GetWStr());
    // An undefined start is written as station 0.
    m_pWriter->AttributeStation("staStart", GMP::IsUndefined(dStaStart) ? 0.0 : dStaStart);
    m_pWriter->AttributeDouble("length", oAlignment.GetLength());
    m_pWriterQrx->OpenTag("Alignment");
    m_pWriterQrx->Attribute("name", oAlignment.GetName().GetWStr());
    for (size_t nPath = 0; nPath < oAlignment.GetPathCount(); ++nPath)
    {
        const GMP::PathC* pPath = oAlignment.GetPath(nPath);
        if (pPath == nullptr)
        {
            oLog.Message(108, static_cast<int>(nPath));
            continue;
        }
        // Each path gets a CoordGeom of its own, so separate stretches of one alignment are not
        // joined.
        m_pWriter->OpenTag("CoordGeom");
        for (size_t nElement = 0; nElement < pPath->GetSegmentCount(); ++nElement)
        {
            const GMP::SegmentC* pSegment = pPath->GetSegment(nElement);
            if (pSegment == nullptr)
            {
                oLog.Message(109, static_cast<int>(nElement));
                continue;
            }
            // Only the first element of a path carries its start station; for the others the
            // undefined value suppresses the attribute.
            WriteElement(*pSegment, nElement == 0 ? oAlignment.GetStation(static_cast<int>(nPath)).startChainage
                                                  : GMP::UNDEFINED_DOUBLE);
        }
        m_pWriter->CloseTag();
    }
    if (oAlignment.GetVerticalAlignment().GetSegmentCount() > 0)
    {
        WriteProfile(oAlignment.GetVerticalAlignment(), oAlignment.GetName().GetWStr());
    }
    if (oAlignment.CrossSections()->GetLayerCount() > 0)
    {
        WriteExtensionCrossSects(*oAlignment.CrossSections());
    }
    m_pWriter->CloseTag();
    m_pWriterQrx->CloseTag();
    IncrementConvertedCount();
}

void LandXmlConverterC::WriteElement(const GMP::SegmentC& oSegment, double dStaStart)
{
    IO::XmlStreamWriterC& oWriter = *m_pWriter;
    // Has to be called directly after OpenTag, because attributes must be written before the
    // element's first child.
    const auto staStart = [&]() {
        if (!GMP::IsUndefined(dStaStart))
        {
            oWriter.AttributeStation("staStart", dStaStart);
        }
    };
    switch (oSegment.GetGeometryType())
    {
    case GT::GT_LineSegment:
        oWriter.OpenTag("Line");
        staStart();
        WritePlanPoint(oWriter, "Start", oSegment.GetFromPoint());
        WritePlanPoint(oWriter, "End", oSegment.GetToPoint());
        break;
    case GT::GT_CircularArcSegment:
    {
        const auto& oArc = static_cast<const GMP::CircularArcC&>(oSegment);
        oWriter.OpenTag("Curve");
        staStart();
        oWriter.Attribute("rot", oArc.IsClockwise() ? "cw" : "ccw");
        WritePlanPoint(oWriter, "Start", oArc.GetFromPoint());
        // No radius is written for an arc: it follows from the centre and the end points.
        WritePlanPoint(oWriter, "Center", oArc.GetCenter());
        WritePlanPoint(oWriter, "End", oArc.GetToPoint());
        break;
    }
    case GT::GT_ClothoidSegment:
    case GT::GT_Parabola3Segment:
    case GT::GT_BlossSegment:
    {
        // The three spiral types share one class, and SpiralType tells them apart in the output.
        const auto& oSpiral = static_cast<const GMP::TransitionCurveC&>(oSegment);
        if (!oSpiral.Validate())
        {
            UTL::Log::Instance().Message(112);
            UTL_ASSERT_TEXT("false");
        }
        oWriter.OpenTag("Spiral");
        staStart();
        oWriter.Attribute("spiType", SpiralType(oSpiral));
        oWriter.AttributeDouble("length", oSpiral.GetLength());
        RadiusAttribute(oWriter, "radiusStart", oSpiral.GetStartRadius());
        RadiusAttribute(oWriter, "radiusEnd", oSpiral.GetEndRadius());
        oWriter.Attribute("rot", oSpiral.IsClockwise() ? "cw" : "ccw");
        WritePlanPoint(oWriter, "Start", oSpiral.GetFromPoint());
        WritePlanPoint(oWriter, "PI", oSpiral.GetPI());
        WritePlanPoint(oWriter, "End", oSpiral.GetToPoint());
        break;
    }
    case GT::GT_MultipointCurve:
    {
        const auto& oCurve = static_cast<const GMP::MultipointCurveC&>(oSegment);
        oWriter.OpenTag("IrregularLine");
        staStart();
        WritePlanPoint(oWriter, "Start", oCurve.GetFromPoint());
        WritePlanPoint(oWriter, "End", oCurve.GetToPoint());
        // The list takes in both ends as well as the points between them, so it describes the
        // whole line by itself.
        std::vector<GMP::Point3DC> vecPoints{oCurve.GetFromPoint()};
        for (size_t i = 0; i < oCurve.GetPointCount(); ++i)
        {
            GMP::Point3DC oPoint;
            if (oCurve.GetPoint(i, oPoint) < 0)
            {
                UTL::Log::Instance().Message(110, static_cast<int>(i));
                UTL_ASSERT_TEXT("false");
                // An unreadable point is left out and the line runs straight on to the next one.
                continue;
            }
            vecPoints.push_back(oPoint);
        }
        vecPoints.push_back(oCurve.GetToPoint());
        oWriter.OpenTag("PntList2D");
        oWriter.Text(StringC::FromUtf8(PlanPairs(vecPoints)).GetWStr());
        oWriter.CloseTag();
        break;
    }
    default:
        UTL::Log::Instance().Message(115, static_cast<int>(oSegment.GetGeometryType()));
        UTL_ASSERT_TEXT("false");
        // Returns past the closing call below, since no tag was opened for an unknown type.
        return;
    }
    oWriter.CloseTag();
}

// Writes the points that neighbouring pieces share only once. A grade from 0 to 100, a parabola to
// 200 and a grade to 300 give a PVI at 0, one at 100, the ParaCurve at its intersection point and
// a PVI at 300. Pieces that start without a height form a gap, and a new ProfAlign begins behind
// it.
void LandXmlConverterC::WriteProfile(const GMP::Polyline2DC& oProfile, const wchar_t* pszName)
{
    const size_t nCount = oProfile.GetSegmentCount();
    if (nCount == 0)
    {
        return;
    }
    IO::XmlStreamWriterC& oWriter = *m_pWriter;
    const auto startProfAlign = [&]() {
        oWriter.OpenTag("ProfAlign");
        oWriter.Attribute("name", pszName);
    };
    oWriter.OpenTag("Profile");
    startProfAlign();
    const GMP::SegmentC* pPrevious = nullptr;
    bool bGap = false;
    for (size_t i = 0; i < nCount; ++i)
    {
        const GMP::SegmentC* pSegment = oProfile.GetSegment(i);
        if (pSegment == nullptr)
        {
            UTL::Log::Instance().Message(111, pszName);
            continue;
        }
        if (!HasHeight(pSegment->GetFromPoint()))
        {
            if (!bGap)
            {
                // Only the first piece of a gap closes the curve before it; the following ones
                // would write its end again.
                CloseCurve(oWriter, pPrevious);
            }
            bGap = true;
            continue;
        }
        if (bGap)
        {
            // A piece after a gap is a profile of its own, under the alignment's name too:
            // LandXML requires every ProfAlign to have a name.
            oWriter.CloseTag();
            startProfAlign();
            bGap = false;
            // Nothing is shared across a gap, so the first point of the new ProfAlign has to be
            // written.
            pPrevious = nullptr;
        }
        const GMP::Point3DC oFrom = pSegment->GetFromPoint();
        const GMP::Point3DC oTo = pSegment->GetToPoint();
        switch (pSegment->GetGeometryType())
        {
        case GT::GT_LineSegment:
        {
            // When the previous piece ended here, the start is normally left out: a grade has
            // written it already, and a curve is followed by the next grade's end.
            const bool bShared = pPrevious != nullptr && pPrevious->GetToPoint().IsEqual(oFrom, 1e-9);
            // A grade that runs out into a gap still closes the curve before it.
            if (!bShared || (!HasHeight(oTo) && IsCurve(pPrevious)))
            {
                WriteProfilePoint(oWriter, "PVI", oFrom);
            }
            // An end without a height is the edge of a gap and gives no point.
            if (HasHeight(oTo))
            {
                WriteProfilePoint(oWriter, "PVI", oTo);
            }
            break;
        }
        case GT::GT_CircularArcSegment:
        {
            const auto& oArc = static_cast<const GMP::CircularArcC&>(*pSegment);
            if (!oArc.Validate() || oArc.GetPI().IsEmpty())
            {
                UTL::Log::Instance().Message(113);
                UTL_ASSERT_TEXT("false");
                break;
            }
            oWriter.OpenTag("CircCurve");
            // The length is measured along the stations, not along the curve: from station 100 to
            // 200 it is 100, whatever the heights.
            oWriter.AttributeDouble("length", oTo.GetX() - oFrom.GetX());
            oWriter.AttributeDouble("radius", oArc.GetRadius());
            const GMP::Point3DC oPvi = oArc.GetPI();
            oWriter.TextPair(oPvi.GetX(), oPvi.GetY());
            oWriter.CloseTag();
            break;
        }
        case GT::GT_Parabola2Segment:
        {
            const auto& oParabola = static_cast<const GMP::Parabola2C&>(*pSegment);
            if (!oParabola.Validate())
            {
                UTL::Log::Instance().Message(113);
                UTL_ASSERT_TEXT("false");
                break;
            }
            oWriter.OpenTag("ParaCurve");
            oWriter.AttributeDouble("length", oTo.GetX() - oFrom.GetX());
            // The text holds the intersection of the two tangents, which is not a point on the
            // curve itself.
            const GMP::Point3DC oPvi = oParabola.GetPVI();
            oWriter.TextPair(oPvi.GetX(), oPvi.GetY());
            oWriter.CloseTag();
            break;
        }
        case GT::GT_MultipointCurve:
        {
            const auto& oCurve = static_cast<const GMP::MultipointCurveC&>(*pSegment);
            // A long string's profile pieces meet where it was cut: the point before ended
            // there already, and a station given twice is no profile.
            const bool bShared = pPrevious != nullptr && !IsCurve(pPrevious) && HasHeight(pPrevious->GetToPoint()) &&
                                 pPrevious->GetToPoint().IsEqual(oFrom, 1e-9);
            // After a curve the start is written even though the pieces meet there, because the
            // curve gave only its intersection point.
            if (!bShared)
            {
                WriteProfilePoint(oWriter, "PVI", oFrom);
            }
            for (size_t k = 0; k < oCurve.GetPointCount(); ++k)
            {
                GMP::Point3DC oPoint;
                // Points without a height are left out one by one and do not start a new
                // ProfAlign.
                if (oCurve.GetPoint(k, oPoint) >= 0 && HasHeight(oPoint))
                {
                    WriteProfilePoint(oWriter, "PVI", oPoint);
                }
            }
            if (HasHeight(oTo))
            {
                WriteProfilePoint(oWriter, "PVI", oTo);
            }
            break;
        }
        default:
            UTL::Log::Instance().Message(115, static_cast<int>(pSegment->GetGeometryType()));
            UTL_ASSERT_TEXT("false");
            break;
        }
        // Pieces skipped as null or as part of a gap do not get here, so this is the last piece
        // handled in the current ProfAlign.
        pPrevious = pSegment;
    }
    // A profile that ends in a gap had its last curve closed when the gap began.
    if (!bGap)
    {
        CloseCurve(oWriter, pPrevious);
    }
    oWriter.CloseTag();
    oWriter.CloseTag();
}

// Writes the sections to both streams in step: the points to the LandXML part, the vertex names
// and connections to the extension. Both get the same station and surface name, by which the two
// halves can be matched.
void LandXmlConverterC::WriteExtensionCrossSects(const ::CNV::CrossSections& oSections)
{
    CrSectionIterator itr;
    oSections.GetStationIterator(itr);
    if (!itr.Advance())
    {
        // Returns before any tag is opened, so an alignment without sections gets no empty
        // CrossSects.
        return;
    }
    m_pWriter->OpenTag("CrossSects");
    double dStation = 999999999999999.9;
    bool bOpen = false;
    do
    {
        // Successive sections at one station share a CrossSect, measured from the station that
        // opened it. After 100, a section at 100.00005 joins it, while one at 100.0002 opens the
        // next. This needs the iterator to deliver equal stations one after another.
        if (!bOpen || std::fabs(dStation - itr.GetChainage()) >= SAME_STATION)
        {
            if (bOpen)
            {
                m_pWriter->CloseTag();
                m_pWriterQrx->CloseTag();
            }
            UTL_VERIFY(std::fabs(dStation - itr.GetChainage()) >= SAME_STATION);
            dStation = itr.GetChainage();
            for (IO::XmlStreamWriterC* pWriter : {m_pWriter, m_pWriterQrx.get()})
            {
                pWriter->OpenTag("CrossSect");
                pWriter->AttributeStation("sta", dStation);
            }
            bOpen = true;
        }
        const CrSection& oSection = *itr.GetSection();
        for (IO::XmlStreamWriterC* pWriter : {m_pWriter, m_pWriterQrx.get()})
        {
            pWriter->OpenTag("CrossSectSurf");
            pWriter->Attribute("name", itr.GetLayerName().GetWStr());
        }
        m_pWriter->OpenTag("PntList2D");
        m_pWriter->Text(oSection.GetPointListText().GetWStr());
        m_pWriter->CloseTag();
        const StringC strNames = oSection.GetVertexNamesText();
        if (!strNames.IsEmpty())
        {
            m_pWriterQrx->OpenTag("CVVertexName");
            m_pWriterQrx->Text(strNames.GetWStr());
            m_pWriterQrx->CloseTag();
        }
        const CrConnections& oConnections = oSection.GetConnections();
        // The extension names connections only where there are some, and below that only the kinds
        // that have text.
        if (oConnections.HasConnections())
        {
            m_pWriterQrx->OpenTag("CVVertexConnections");
            const std::pair<const char*, StringC> aTexts[] = {{"CVVertexInterpolate", oConnections.GetInterpolateText()},
                                                              {"CVVertexLink", oConnections.GetLinkText()},
                                                              {"CVVertexContinue", oConnections.GetContinueText()}};
            for (const auto& [pszTag, strText] : aTexts)
            {
                if (!strText.IsEmpty())
                {
                    m_pWriterQrx->OpenTag(pszTag);
                    m_pWriterQrx->Text(strText.GetWStr());
                    m_pWriterQrx->CloseTag();
                }
            }
            m_pWriterQrx->CloseTag();
        }
        m_pWriter->CloseTag();
        m_pWriterQrx->CloseTag();
    } while (itr.Advance());
    // Three closings for two streams: the last CrossSect in each, then CrossSects, which was
    // opened in the LandXML part only.
    m_pWriter->CloseTag();
    m_pWriterQrx->CloseTag();
    m_pWriter->CloseTag();
}

// Puts everything into the one writer given: names and connections become Feature elements below
// their surface, not a parallel block. Sections are grouped by station as in
// WriteExtensionCrossSects.
void LandXmlConverterC::WriteCrossSects(const ::CNV::CrossSections& oSections, IO::XmlStreamWriterC& oWriter)
{
    CrSectionIterator itr;
    oSections.GetStationIterator(itr);
    if (!itr.Advance())
    {
        return;
    }
    oWriter.OpenTag("CrossSects");
    double dStation = 999999999999999.9;
    bool bOpen = false;
    do
    {
        if (!bOpen || std::fabs(dStation - itr.GetChainage()) >= SAME_STATION)
        {
            if (bOpen)
            {
                oWriter.CloseTag();
            }
            dStation = itr.GetChainage();
            oWriter.OpenTag("CrossSect");
            oWriter.AttributeStation("sta", dStation);
            bOpen = true;
        }
        const CrSection& oSection = *itr.GetSection();
        oWriter.OpenTag("CrossSectSurf");
        oWriter.Attribute("name", itr.GetLayerName().GetWStr());
        oWriter.OpenTag("PntList2D");
        oWriter.Text(oSection.GetPointListText().GetWStr());
        oWriter.CloseTag();
        WriteListFeature(oWriter, "CV Vertex Name", "names", oSection.GetVertexNamesText());
        const CrConnections& oConnections = oSection.GetConnections();
        if (oConnections.HasConnections())
        {
            // An outer Feature wraps the lists of connections, each of which is a Feature of its
            // own inside it.
            oWriter.OpenTag("Feature");
            oWriter.Attribute("code", "CV Vertex Connections");
            const std::tuple<const char*, const char*, StringC> aLists[] = {
                {"CV Vertex Interpolate", "pairs", oConnections.GetInterpolateText()},
                {"CV Vertex Link", "pairs", oConnections.GetLinkText()},
                {"CV Vertex Continue", "names", oConnections.GetContinueText()}};
            for (const auto& [pszCode, pszLabel, strList] : aLists)
            {
                if (!strList.IsEmpty())
                {
                    WriteListFeature(oWriter, pszCode, pszLabel, strList);
                }
            }
            oWriter.CloseTag();
        }
        oWriter.CloseTag();
    } while (itr.Advance());
    // The loop closes a CrossSect only when the next one opens, so the last is still open here and
    // is closed before CrossSects.
    oWriter.CloseTag();
    oWriter.CloseTag();
}

// Layers are written to the extension only, as LandXML's own part of the output has no element for
// them here.
void LandXmlConverterC::VisitLayer(LayerElmC& oLayer)
{
    UTL::Log::Instance().Message(103, oLayer.GetName().GetWStr());
    if (m_bIsFirstLayer)
    {
        // The list opens with the first layer and is left open for the rest; CloseAll in Convert
        // ends it. Clearing the flag also marks that no more alignments may come.
        m_pWriterQrx->OpenTag("CVStringLineLayers");
        m_bIsFirstLayer = false;
    }
    // A layer a reader gave no place of its own stands where its first line does.
    const ElementC* poSource = &oLayer;
    for (const AlignmentRef& spLine : oLayer.AlignmentCollection)
    {
        poSource = poSource->GetSourceLine() == 0 && spLine ? spLine.Get() : poSource;
    }
    // Recorded in the order the layers are written, one entry for each tag, which is what
    // SourceOfLine counts on.
    m_vecLayerSources.push_back({poSource->GetSourcePath(), poSource->GetSourceLine(),
                                 "the layer \"" + UTL::Excerpt(oLayer.GetName().ToUtf8(), SHOWN_NAME) + "\""});
    IO::XmlStreamWriterC& oWriter = *m_pWriterQrx;
    oWriter.OpenTag("CVStringLineLayer");
    oWriter.Attribute("name", oLayer.GetName().GetWStr());
    if (oLayer.GetCenterline())
    {
        oWriter.Attribute("centreLine", oLayer.GetCenterline()->GetName().GetWStr());
    }
    const StringC strIncluded = oLayer.GetActiveNames();
    if (!strIncluded.IsEmpty())
    {
        oWriter.Attribute("inclStringlines", strIncluded.GetWStr());
    }
    const StringC strExcluded = oLayer.GetActiveAuxNames();
    if (!strExcluded.IsEmpty())
    {
        oWriter.Attribute("excluded", strExcluded.GetWStr());
    }
    oWriter.Attribute("sorted", oLayer.IsSorted() ? "true" : "false");
    oWriter.CloseTag();
}
} // namespace CNV

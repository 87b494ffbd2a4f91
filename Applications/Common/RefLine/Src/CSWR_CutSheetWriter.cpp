/*
 * Turns a line and its points into an XML document or a CSV table, both through Write, which opens
 * the file, runs one of the two bodies and then commits or discards. The bodies load a line's
 * points with LoadPoints, which also reads the shared point records when first needed, and then
 * fill and write one point at a time. Both formats take the same field texts, but a value that is
 * not available loses its attribute in XML and keeps an empty column in CSV. A transaction must be
 * open both when the writer is made and when it writes.
 */
#include "CSWR_CutSheetWriter.h"

#include "CSWR_CutSheetEncoding.h"
#include "CSWR_CutSheetJob.h"
#include "CSWR_CutSheetPoint.h"
#include "CSWR_CutSheetRecords.h"

#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "Common/StringC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "StringHelper.h"
#include "UTL/Report.h"

#include <cstdio>

namespace CSWR
{
namespace
{
using P = CutSheetPointC;

// The CSV columns' titles (texts of the reference-line module), in field order, then the
// line's name.
constexpr unsigned long CSV_TITLES[] = {223, 212, 207, 226, 216, 210, 222, 221, 217, 214, 204,
                                        205, 219, 229, 230, 227, 200, 218, 225, 215, 209, 224,
                                        213, 208, 203, 211, 201, 202, 206, 228, 220};
constexpr const char* CSV_SEPARATOR = ", ";
constexpr const char* MANUFACTURER_URL = "https://vorta-quantrexis.example/";
// Room for a line of attributes without growing it on the way.
constexpr size_t LINE_RESERVE = 512;

// Takes its text by value because EscapeXml changes it in place.
std::string Escaped(std::string strText)
{
    EscapeXml(strText);
    return strText;
}

// An empty field still gets its separator, so the columns after it keep their places under the
// titles.
std::string CsvLine(const std::vector<std::string>& vecFields)
{
    std::string strLine;
    for (size_t n = 0; n < vecFields.size(); ++n)
    {
        strLine += std::string(n == 0 ? "" : CSV_SEPARATOR) + QuoteCsvField(vecFields[n]);
    }
    return strLine;
}
} // namespace

CutSheetWriterC::CutSheetWriterC(ODM::DbDatabaseC* poJob, ODM::DbObjectC oLineFeature, const DistanceFormatC& oFormat,
                                 ABL::AppVersionS oVersion, long lApplicationId)
    : m_poJob(poJob), m_oFormat(oFormat), m_oVersion(oVersion), m_lApplicationId(lApplicationId)
{
    // Leaving early keeps m_vecLines empty, which Write tests before it runs a body.
    if (ODM::DbTransactionC::Current() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_vecLines.push_back(std::make_unique<CutSheetLineC>(oLineFeature, m_oFormat));
}

CutSheetWriterC::~CutSheetWriterC()
{
    // Write ends a file it has opened with Commit or Discard, so one still open here means that a
    // way out missed both.
    if (m_oFile.IsOpen())
    {
        UTL_ASSERT_TEXT("false");
    }
}

bool CutSheetWriterC::WriteXml(StringHelperC strPath) { return Write(strPath, FMT_Xml); }

bool CutSheetWriterC::WriteCsv(StringHelperC strPath) { return Write(strPath, FMT_Csv); }

bool CutSheetWriterC::Write(StringHelperC& strPath, FormatE eFormat)
{
    if (ODM::DbTransactionC::Current() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!m_oFile.Open(strPath.GetString()))
    {
        return false;
    }
    try
    {
        // The bodies dereference m_poJob without a test of their own and rely on this one.
        if (!m_vecLines.empty() && m_poJob != nullptr)
        {
            eFormat == FMT_Xml ? WriteXmlBody() : WriteCsvBody();
            // ReadResult gives each record away, so a second sheet from the same object would find
            // no results. Dropping it here and on a job error makes the next sheet read the job
            // afresh.
            m_poRecords.reset();
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        m_poRecords.reset();
        ABL::ShowErrorReport(oError);
        m_oFile.Discard();
        return false;
    }
    // The bodies do not look at single WriteLine calls, so the result of Commit is what tells the
    // caller whether the file was written.
    return m_oFile.Commit();
}

void CutSheetWriterC::LoadPoints(CutSheetLineC& oLine)
{
    // One writer can write both formats in turn; IsLoaded keeps the second from loading the line's
    // points again.
    if (!oLine.IsLoaded() && !oLine.LoadPoints(*m_poJob, m_lApplicationId))
    {
        UTL_ASSERT_TEXT("false");
    }
    // The points' records are read once, for every line.
    ABL::JobHelperC oMeasJob;
    // The order of the tests matters: the measurement job is opened only when the line has points
    // and the records are not read yet.
    if (m_poRecords == nullptr && !oLine.GetPoints().empty() && oMeasJob.Open(ABL::JobHelperC::JUT_MeasJob))
    {
        m_poRecords = std::make_unique<CutSheetRecordsC>(*oMeasJob.GetDatabase(), m_lApplicationId);
    }
}

// Element and attribute names go out as given, only the values are escaped. With bClose false the
// caller has to write the end tag itself, as is done for JobData, StakedPoints and StakedPoint.
void CutSheetWriterC::WriteElement(
    const char* pszName, std::initializer_list<std::pair<const char*, std::optional<std::string_view>>> lstAttributes,
    bool bClose)
{
    // Built in one text: a cut sheet has some thirty of these a point.
    std::string strLine;
    strLine.reserve(LINE_RESERVE);
    strLine.append("<").append(pszName);
    for (const auto& [pszAttribute, oValue] : lstAttributes)
    {
        // Empty and absent differ: an empty text still gives an attribute with nothing between its
        // quotes, while nullopt gives no attribute.
        if (!oValue)
        {
            continue;
        }
        strLine.append(" ").append(pszAttribute).append("=\"");
        // Only a value that needs escaping is copied into a string of its own; others are appended
        // straight from the view.
        NeedsXmlEscaping(*oValue) ? strLine.append(Escaped(std::string(*oValue))) : strLine.append(*oValue);
        strLine.append("\"");
    }
    m_oFile.WriteLine(strLine.append(">"));
    if (bClose)
    {
        m_oFile.WriteLine(std::string("</") + pszName + ">");
    }
}

void CutSheetWriterC::WriteXmlBody()
{
    // The encoding named here has to match the 8-bit texts of ToCutSheetText, which keep
    // characters up to U+00FF.
    m_oFile.WriteLine("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    m_oFile.WriteLine("<?xml-stylesheet type=\"text/xsl\" href=\"xsl\\CutSheet.xsl\"?>");
    m_oFile.WriteLine("<VortaStakedData>");
    StringHelperC strUnit = m_oFormat.GetUnitName();
    WriteElement("Units", {{"linearUnit", strUnit.GetString()}}, true);
    char szVersion[32];
    // The minor number gets at least two digits: major 3 and minor 5 give V3.05.
    std::snprintf(szVersion, sizeof(szVersion), "V%d.%02d", m_oVersion.usMajor, m_oVersion.usMinor);
    WriteElement("Application",
                 {{"name", "Line Stakeout"},
                  {"desc", "Export Staked data to XML."},
                  {"manufacturer", "Vorta Quantrexis Ltd."},
                  {"version", szVersion},
                  {"manufacturerURL", MANUFACTURER_URL}},
                 true);
    CutSheetJobC oJob;
    oJob.Fill(*m_poJob);
    WriteElement("JobData",
                 {{"name", oJob.m_strName},
                  {"creator", oJob.m_strCreator},
                  {"creationDate", oJob.m_strCreationDate},
                  {"creationTime", oJob.m_strCreationTime}},
                 false);
    m_oFile.WriteLine("<JobDescription>");
    m_oFile.WriteLine(Escaped(oJob.m_strDescription));
    m_oFile.WriteLine("</JobDescription>");
    m_oFile.WriteLine("</JobData>");
    for (const std::unique_ptr<CutSheetLineC>& poLine : m_vecLines)
    {
        LoadPoints(*poLine);
        poLine->FillHeader();
        // A line without points still gets its element here, whereas the CSV body skips such a
        // line.
        WriteElement("StakedPoints",
                     {{"lineName", poLine->GetName()},
                      {"startStation", poLine->GetStartStation()},
                      {"endStation", poLine->GetEndStation()},
                      {"lineLength", poLine->GetLength()}},
                     false);
        for (const std::unique_ptr<CutSheetPointC>& poPoint : poLine->GetPoints())
        {
            // The result can go unread: Fill returns false only without a transaction, which Write
            // has already ruled out.
            poPoint->Fill(*m_poRecords, m_lApplicationId);
            WriteXmlPoint(*poPoint);
        }
        m_oFile.WriteLine("</StakedPoints>");
    }
    m_oFile.WriteLine("</VortaStakedData>");
}

void CutSheetWriterC::WriteXmlPoint(CutSheetPointC& oPoint)
{
    // The views point into the texts of oPoint, so no field may be set between a call of T and the
    // end of the WriteElement call that uses it.
    auto T = [&oPoint](P::FieldE eField) -> std::optional<std::string_view> {
        return oPoint.IsAvailable(eField) ? std::optional<std::string_view>(oPoint.GetText(eField)) : std::nullopt;
    };
    WriteElement("StakedPoint",
                 {{"name", T(P::F_PointName)}, {"code", T(P::F_Code)}, {"description", T(P::F_CodeDescription)}},
                 false);
    WriteElement("PointData",
                 {{"annotation1", T(P::F_Annotation1)},
                  {"annotation2", T(P::F_Annotation2)},
                  {"date", T(P::F_Date)},
                  {"time", T(P::F_Time)},
                  {"CQ3D", T(P::F_CQ3D)},
                  {"instrumentGroup", T(P::F_InstrumentGroup)},
                  {"horizontalPointType", T(P::F_HorizontalPointType)},
                  {"verticalPointType", T(P::F_VerticalPointType)},
                  {"verticalShift", T(P::F_VerticalShift)}},
                 true);
    // FillResult marks the ellipsoid heights, here and in MeasuredPosition, as not available for
    // every point, so those attributes stay out.
    WriteElement("DesignPosition",
                 {{"north", T(P::F_DesignNorth)},
                  {"east", T(P::F_DesignEast)},
                  {"orthometricElevation", T(P::F_DesignOrthoHeight)},
                  {"ellipsoidElevation", T(P::F_DesignEllipsoidHeight)}},
                 true);
    WriteElement("MeasuredPosition",
                 {{"north", T(P::F_MeasuredNorth)},
                  {"east", T(P::F_MeasuredEast)},
                  {"orthometricElevation", T(P::F_MeasuredOrthoHeight)},
                  {"ellipsoidElevation", T(P::F_MeasuredEllipsoidHeight)}},
                 true);
    // The cutOrFill text does not come from the elevation text: FillResult turns the stored
    // difference to design minus measured and takes below zero as cut, zero and above as fill.
    // Design 10.0 against measured 10.2 gives -0.2, a cut.
    WriteElement("DeltaPosition",
                 {{"north", T(P::F_DeltaNorth)},
                  {"east", T(P::F_DeltaEast)},
                  {"elevation", T(P::F_DeltaHeight)},
                  {"cutOrFill", T(P::F_CutFill)}},
                 true);
    WriteElement("DesignStation", {{"station", T(P::F_DesignStation)}, {"offset", T(P::F_DesignOffset)}}, true);
    WriteElement("MeasuredStation", {{"station", T(P::F_MeasuredStation)}, {"offset", T(P::F_MeasuredOffset)}}, true);
    WriteElement("DeltaStation", {{"station", T(P::F_DeltaStation)}, {"offset", T(P::F_DeltaOffset)}}, true);
    m_oFile.WriteLine("</StakedPoint>");
}

void CutSheetWriterC::WriteCsvBody()
{
    std::vector<std::string> vecTitles;
    for (const unsigned long ulTitle : CSV_TITLES)
    {
        vecTitles.push_back(ToCutSheetText(StringC(ODM::DbApplicationC::AT_ReferenceLine, ulTitle)));
    }
    m_oFile.WriteLine(CsvLine(vecTitles));
    for (const std::unique_ptr<CutSheetLineC>& poLine : m_vecLines)
    {
        LoadPoints(*poLine);
        if (poLine->GetPoints().empty())
        {
            continue;
        }
        poLine->FillHeader();
        for (const std::unique_ptr<CutSheetPointC>& poPoint : poLine->GetPoints())
        {
            poPoint->Fill(*m_poRecords, m_lApplicationId);
            std::vector<std::string> vecFields;
            // Field numbers start at 1 and are the column numbers. The 30 fields and the line's
            // name make 31 columns, as many as CSV_TITLES has entries, so a new field needs its
            // title at the same position there.
            for (int nField = 1; nField <= P::FIELD_COUNT; ++nField)
            {
                vecFields.push_back(poPoint->GetText(static_cast<P::FieldE>(nField)));
            }
            vecFields.push_back(poLine->GetName());
            m_oFile.WriteLine(CsvLine(vecFields));
        }
    }
}
} // namespace CSWR

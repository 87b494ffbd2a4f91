#pragma once
#include "CSWR_CutSheetFile.h"
#include "CSWR_CutSheetLine.h"
#include "CSWR_DistanceFormat.h"

#include "ABL/AppConfigModelC.h"
#include "ODM/DbObjectC.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StringHelperC;

namespace ODM
{
class DbDatabaseC;
}

namespace CSWR
{
class CutSheetPointC;
class CutSheetRecordsC;

// Writes the cut sheet of a line: every point measured or staked against it with its
// design, measured and difference values, as an XML document shown through the style
// sheet "xsl\CutSheet.xsl" or as a CSV table with a header line. Everything is read from
// the jobs while the file is written; a file is replaced only by a whole cut sheet.
class CutSheetWriterC
{
public:
    // poJob: the job that holds the line; lApplicationId 10011 (survey) or 10012 (stake-out)
    // chooses how the point results are read. Made inside an open transaction, it has the
    // line; without one (the assertion) it has none.
    CutSheetWriterC(ODM::DbDatabaseC* poJob, ODM::DbObjectC oLineFeature, const DistanceFormatC& oFormat,
                    ABL::AppVersionS oVersion, long lApplicationId);
    CutSheetWriterC(const CutSheetWriterC&) = delete;
    CutSheetWriterC& operator=(const CutSheetWriterC&) = delete;
    virtual ~CutSheetWriterC();

    // False when no transaction is open, the file cannot be made, or a job error or a
    // failed write stopped the document: the file at the path is then as it was.
    bool WriteXml(StringHelperC strPath);
    bool WriteCsv(StringHelperC strPath);

private:
    enum FormatE
    {
        FMT_Xml,
        FMT_Csv
    };
    bool Write(StringHelperC& strPath, FormatE eFormat);
    void WriteXmlBody();
    void WriteXmlPoint(CutSheetPointC& oPoint);
    void WriteCsvBody();
    // The element's start tag with its attributes, every value escaped, and its end tag
    // when bClose. An attribute without a value is left out.
    void WriteElement(const char* pszName,
                      std::initializer_list<std::pair<const char*, std::optional<std::string_view>>> lstAttributes,
                      bool bClose);
    void LoadPoints(CutSheetLineC& oLine);

    CutSheetFileC m_oFile;
    ODM::DbDatabaseC* m_poJob;
    std::vector<std::unique_ptr<CutSheetLineC>> m_vecLines;
    DistanceFormatC m_oFormat;
    ABL::AppVersionS m_oVersion;
    long m_lApplicationId;
    // The measurement job's records while a sheet is written.
    std::unique_ptr<CutSheetRecordsC> m_poRecords;
};
} // namespace CSWR

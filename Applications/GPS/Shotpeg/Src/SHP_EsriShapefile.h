#pragma once
#include "SHP_ShapePoint.h"

#include <shapefil.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace SHP
{
// The geometry of an ESRI shapefile (".shp" with its index ".shx"), read record by record
// and point by point, and its attribute table (".dbf") through shapelib. Nothing the files
// say is trusted before it is checked against them: a record whose place, length, shape
// type or counts do not fit its file is refused (ERR_RecordDoesNotFit), so a damaged file
// never makes the reader read or a caller allocate beyond it. The files are only read.
class EsriShapefileC
{
public:
    enum ErrorE : int
    {
        ERR_None = 0,
        ERR_NoShapefileHeader = 1,
        ERR_CannotOpenShp = 2,
        ERR_CannotOpenShx = 3,
        ERR_CannotOpenDbf = 4,
        ERR_SeveralParts = 5,
        ERR_RecordDoesNotFit = 6
    };

    EsriShapefileC() = default;
    ~EsriShapefileC();
    EsriShapefileC(const EsriShapefileC&) = delete;
    EsriShapefileC& operator=(const EsriShapefileC&) = delete;

    // The three files of the base name (without extension); any failure is the error code,
    // everything closed again. Null leaves the reader as it is.
    void Open(const char* pszBaseName);
    void Close();

    int GetError() const { return m_nError; }
    int GetRecords() const { return m_nRecords; }
    int GetShapeType() const { return m_nShapeType; }
    double GetXmin() const { return m_dXmin; }
    double GetXmax() const { return m_dXmax; }
    double GetYmin() const { return m_dYmin; }
    double GetYmax() const { return m_dYmax; }

    // The ".shp" offset of record n (1-based) in 16-bit words; -1 out of range or when the
    // record does not fit its file.
    long GetRecordOffset(int nRecord);
    // The points of record n; 0 out of range, for a null shape and for a record that does
    // not fit its file.
    int GetPointCount(int nRecord);
    // Record n becomes the current one: its points less the closing one, -1 for a null
    // shape (a record without points), or 0 (several parts: ERR_SeveralParts).
    int SelectRecord(int nRecord);
    // The m-th point (1-based) of the current record; cleared when there is none.
    ShapePointC& ReadPoint(ShapePointC& oPoint, int nRecord, int nPoint);
    // The points of every record less their closing ones.
    long GetTotalPointCount();
    // The text of the attribute of record n (1-based) in the field of that name; null when
    // there is none or it is a logical field.
    const char* GetAttributeText(int nRecord, const char* pszField);

private:
    struct RecordS
    {
        int64_t llContent = 0; // byte of the record's content in the ".shp"
        int nParts = 0;
        int nPoints = 0;
        bool bNull = false;
    };
    bool ReadHeader();
    bool ReadRecordCount();
    // The record checked against both files; false (ERR_RecordDoesNotFit) when it does not fit.
    bool ReadRecord(int nRecord, RecordS& oRecord);
    bool ReadAt(std::ifstream& oStream, int64_t llByte, void* pvData, size_t nBytes);

    std::string m_strShp;
    std::string m_strShx;
    std::string m_strDbf;
    std::string m_strText;
    int m_nShapeType = 0;
    int m_nError = ERR_None;
    std::ifstream m_oShp;
    std::ifstream m_oShx;
    DBFHandle m_hDbf = nullptr;
    int m_nFields = 0;
    int m_nRecords = 0;
    double m_dXmin = 0.0;
    double m_dXmax = 0.0;
    double m_dYmin = 0.0;
    double m_dYmax = 0.0;
    int64_t m_llShpSize = 0;
    RecordS m_oCurrent;
    // The current record's points as they lie in the ".shp", read in one go: a seek for
    // each point would make the import read the file a buffer at a time for every point.
    std::vector<unsigned char> m_vecPoints;
};
} // namespace SHP

/*
 * Reads polygon records and their attributes from the .shp, .shx and .dbf files that share a base
 * name. Open checks the header and the index and must succeed first. ReadRecord then finds a
 * record through the index and tests its sizes against the file before anything relies on them.
 * SelectRecord loads the points of one record into a buffer, and ReadPoint decodes them from
 * there, so it has to follow SelectRecord. Records and points are numbered from 1, and failures of
 * opening or of a record's layout are kept in m_nError.
 */
#include "SHP_EsriShapefile.h"

#include "IO/FileServices.h"
#include "UTL/Report.h"

#include <bit>
#include <cstring>
#include <filesystem>
#include <strings.h>

namespace SHP
{
namespace
{
constexpr unsigned char FILE_CODE[4] = {0x00, 0x00, 0x27, 0x0A};
// The .shp and the .shx both start with a header of this length, so it is also the lowest offset a
// record can have.
constexpr int64_t HEADER_BYTES = 100;
// Two big-endian numbers of 4 bytes, the record's offset and its content length, both counted in
// 16-bit words.
constexpr int64_t INDEX_ENTRY_BYTES = 8;
// Record header, then shape type, box, part and point counts of a polygon.
constexpr int64_t RECORD_HEADER_BYTES = 8;
// 4 bytes of type, 32 of box, 4 of part count and 4 of point count; the part index and then the
// points follow.
constexpr int64_t POLYGON_FIXED_BYTES = 44;
constexpr int SHAPE_Null = 0;

// The bytes are shifted as unsigned, since shifting into the sign bit of an int is to be avoided.
// A set top bit gives a negative result, which the callers refuse by their range tests.
int32_t BigEndian(const unsigned char* puc)
{
    return static_cast<int32_t>((uint32_t(puc[0]) << 24) | (uint32_t(puc[1]) << 16) | (uint32_t(puc[2]) << 8) | puc[3]);
}

// Both byte orders occur in one file: index entries and lengths are big-endian, the shape type,
// the counts and the coordinates little-endian.
int32_t LittleEndian(const unsigned char* puc)
{
    return static_cast<int32_t>((uint32_t(puc[3]) << 24) | (uint32_t(puc[2]) << 16) | (uint32_t(puc[1]) << 8) | puc[0]);
}

double LittleEndianDouble(const unsigned char* puc)
{
    uint64_t ull = 0;
    if constexpr (std::endian::native == std::endian::little)
    {
        // Every point of an import passes here: the bytes lie as they are wanted.
        std::memcpy(&ull, puc, sizeof ull);
    }
    else
    {
        // Starts at the last byte, the most significant one, so the value comes out right whatever
        // the machine's own order.
        for (int n = 7; n >= 0; --n)
        {
            ull = (ull << 8) | puc[n];
        }
    }
    double d = 0.0;
    std::memcpy(&d, &ull, sizeof d);
    return d;
}

bool IsPolygonType(int nType)
{
    // Plain polygons and those with Z or M values share one layout up to the end of the x-y
    // points. The extra values come after them and are not read.
    return nType == 5 || nType == 15 || nType == 25;
}

int64_t FileSize(const std::string& strName) { return static_cast<int64_t>(IO::Native::FileSize(strName)); }

// The file of that name in its folder, the name compared without regard to case as the
// controller's file system compares it: a program may have written "ZONES.SHX" beside
// "ZONES.SHP". The name itself where no such file is there.
std::string FileOfName(const std::string& strName)
{
    namespace fs = std::filesystem;
    // The overloads with an error code do not throw for a missing folder or an unreadable card;
    // the search ends and the name is returned as given.
    std::error_code oError;
    const fs::path oPath(strName);
    if (fs::exists(oPath, oError))
    {
        return strName;
    }
    // A bare file name has no parent path, and the current folder is searched for it.
    const fs::path oFolder = oPath.has_parent_path() ? oPath.parent_path() : fs::path(".");
    for (fs::directory_iterator it(oFolder, oError); !oError && it != fs::directory_iterator(); it.increment(oError))
    {
        if (strcasecmp(it->path().filename().c_str(), oPath.filename().c_str()) == 0)
        {
            return it->path().string();
        }
    }
    return strName;
}
} // namespace

EsriShapefileC::~EsriShapefileC()
{
    // The streams would close themselves, but the shapelib handle is a plain pointer and has to be
    // closed here.
    Close();
}

// A null name leaves an open shapefile as it is. Each failing step sets its own error code and
// then calls Close, which does not touch m_nError, so the caller can still read the reason.
void EsriShapefileC::Open(const char* pszBaseName)
{
    if (pszBaseName == nullptr)
    {
        return;
    }
    Close();
    m_nError = ERR_None;
    m_strShp = FileOfName(std::string(pszBaseName) + ".shp");
    m_strShx = FileOfName(std::string(pszBaseName) + ".shx");
    m_strDbf = FileOfName(std::string(pszBaseName) + ".dbf");
    m_oShp.open(m_strShp, std::ios::binary);
    if (!m_oShp.is_open())
    {
        m_nError = ERR_CannotOpenShp;
        Close();
        return;
    }
    m_oShx.open(m_strShx, std::ios::binary);
    if (!m_oShx.is_open())
    {
        m_nError = ERR_CannotOpenShx;
        Close();
        return;
    }
    // Read only: a card may be write-protected, and a reader must not change the file.
    m_hDbf = DBFOpen(m_strDbf.c_str(), "rb");
    if (m_hDbf == nullptr)
    {
        m_nError = ERR_CannotOpenDbf;
        Close();
        return;
    }
    // Taken before any record is read, because ReadRecord measures every record against this size.
    m_llShpSize = FileSize(m_strShp);
    if (!ReadHeader())
    {
        m_nError = ERR_NoShapefileHeader;
        Close();
        return;
    }
    if (!ReadRecordCount())
    {
        m_nError = ERR_RecordDoesNotFit;
        Close();
        return;
    }
    m_nFields = DBFGetFieldCount(m_hDbf);
}

// Works in any state, also half way through Open. Texts that GetAttributeText returned earlier
// must not be used afterwards, as their storage is cleared or freed here.
void EsriShapefileC::Close()
{
    if (m_oShp.is_open())
    {
        m_oShp.close();
    }
    if (m_oShx.is_open())
    {
        m_oShx.close();
    }
    if (m_hDbf != nullptr)
    {
        DBFClose(m_hDbf);
        m_hDbf = nullptr;
    }
    m_strShp.clear();
    m_strShx.clear();
    m_strDbf.clear();
    m_strText.clear();
    m_nFields = 0;
    m_nRecords = 0;
    m_oCurrent = RecordS();
    // With the buffer empty, ReadPoint returns a cleared point until a record is selected again.
    m_vecPoints.clear();
}

bool EsriShapefileC::ReadAt(std::ifstream& oStream, int64_t llByte, void* pvData, size_t nBytes)
{
    // A read past the end leaves the stream in a failed state, in which seekg does nothing.
    // Without the reset, one short read would make all later ones fail.
    oStream.clear();
    oStream.seekg(llByte);
    oStream.read(static_cast<char*>(pvData), static_cast<std::streamsize>(nBytes));
    // A partial read counts as failure, so callers never decode bytes that were not filled.
    return oStream.gcount() == static_cast<std::streamsize>(nBytes);
}

bool EsriShapefileC::ReadHeader()
{
    unsigned char aucHeader[HEADER_BYTES];
    if (!ReadAt(m_oShp, 0, aucHeader, sizeof aucHeader) || std::memcmp(aucHeader, FILE_CODE, sizeof FILE_CODE) != 0)
    {
        return false;
    }
    m_nShapeType = LittleEndian(aucHeader + 32);
    // The box follows the type as four doubles of 8 bytes in the order x min, y min, x max, y max.
    m_dXmin = LittleEndianDouble(aucHeader + 36);
    m_dYmin = LittleEndianDouble(aucHeader + 44);
    m_dXmax = LittleEndianDouble(aucHeader + 52);
    m_dYmax = LittleEndianDouble(aucHeader + 60);
    return true;
}

bool EsriShapefileC::ReadRecordCount()
{
    unsigned char aucLength[4];
    if (!ReadAt(m_oShx, 24, aucLength, sizeof aucLength))
    {
        return false;
    }
    // The index's length in 16-bit words: its header and whole entries, all within the file.
    const int64_t llBytes = 2 * static_cast<int64_t>(BigEndian(aucLength));
    if (llBytes < HEADER_BYTES || (llBytes - HEADER_BYTES) % INDEX_ENTRY_BYTES != 0 || llBytes > FileSize(m_strShx))
    {
        return false;
    }
    // A length of 62 words is 124 bytes; less the header that leaves 24, so 3 records. An index
    // with the header alone has 0 records and is accepted.
    m_nRecords = static_cast<int>((llBytes - HEADER_BYTES) / INDEX_ENTRY_BYTES);
    return true;
}

// Fills oRecord or leaves it in its default state. A number out of range or an unreadable index
// entry returns false without touching m_nError; a record that does not fit sets it.
bool EsriShapefileC::ReadRecord(int nRecord, RecordS& oRecord)
{
    oRecord = RecordS();
    unsigned char aucEntry[INDEX_ENTRY_BYTES];
    unsigned char aucHeader[RECORD_HEADER_BYTES + POLYGON_FIXED_BYTES];
    if (nRecord < 1 || nRecord > m_nRecords ||
        !ReadAt(m_oShx, HEADER_BYTES + INDEX_ENTRY_BYTES * (nRecord - 1), aucEntry, sizeof aucEntry))
    {
        return false;
    }
    // Widened before doubling, so a large offset cannot overflow. An entry of 50 words means byte
    // 100, right behind the file header.
    const int64_t llStart = 2 * static_cast<int64_t>(BigEndian(aucEntry));
    const int64_t llContent = 2 * static_cast<int64_t>(BigEndian(aucEntry + 4));
    // The range tests stand before the read, so no byte is fetched for a bad entry. A null record
    // holds just 4 bytes of content: the minimum then asks for 12 bytes instead of 52, which could
    // pass the end of the file.
    bool bFits = llStart >= HEADER_BYTES && llContent >= 4 && llStart + RECORD_HEADER_BYTES + llContent <= m_llShpSize &&
                 ReadAt(m_oShp, llStart, aucHeader, std::min<int64_t>(sizeof aucHeader, RECORD_HEADER_BYTES + llContent));
    const int nType = bFits ? LittleEndian(aucHeader + RECORD_HEADER_BYTES) : -1;
    if (bFits && nType != SHAPE_Null)
    {
        bFits = IsPolygonType(nType) && llContent >= POLYGON_FIXED_BYTES;
        if (bFits)
        {
            const int64_t llParts = LittleEndian(aucHeader + RECORD_HEADER_BYTES + 36);
            const int64_t llPoints = LittleEndian(aucHeader + RECORD_HEADER_BYTES + 40);
            // The counts come from the file and are held in 64 bits, so the sum cannot overflow.
            // One part with 5 points needs 44 + 4 + 80 = 128 bytes; longer content is accepted.
            bFits = llParts >= 0 && llPoints >= 0 && POLYGON_FIXED_BYTES + 4 * llParts + 16 * llPoints <= llContent;
            oRecord.nParts = static_cast<int>(llParts);
            oRecord.nPoints = static_cast<int>(llPoints);
        }
    }
    if (!bFits)
    {
        UTL_LOG(UTL::LOG_Debug, "shapefile %s: record %d does not fit its file\n", m_strShp.c_str(), nRecord);
        m_nError = ERR_RecordDoesNotFit;
        // The counts may already have been copied in, so they are wiped before the caller sees
        // them.
        oRecord = RecordS();
        return false;
    }
    oRecord.llContent = llStart + RECORD_HEADER_BYTES;
    oRecord.bNull = nType == SHAPE_Null;
    return true;
}

long EsriShapefileC::GetRecordOffset(int nRecord)
{
    RecordS oRecord;
    // Turned back into the index's unit and start: content at byte 108 belongs to a record at byte
    // 100, which is 50 words. A failed read gives -1.
    return ReadRecord(nRecord, oRecord) ? static_cast<long>((oRecord.llContent - RECORD_HEADER_BYTES) / 2) : -1;
}

int EsriShapefileC::GetPointCount(int nRecord)
{
    // Uses a record of its own, so counting leaves the selected record and its points alone.
    RecordS oRecord;
    return ReadRecord(nRecord, oRecord) ? oRecord.nPoints : 0;
}

// For a record of one part the result is the point count less 1, because a ring repeats its first
// point at the end: a square stored with 5 points gives 4. A null record gives -1, several parts
// give 0 and an error.
int EsriShapefileC::SelectRecord(int nRecord)
{
    m_vecPoints.clear();
    if (!ReadRecord(nRecord, m_oCurrent))
    {
        return 0;
    }
    // The counts fit the record, so the points lie within the file.
    m_vecPoints.resize(16 * static_cast<size_t>(m_oCurrent.nPoints));
    // The points start behind the fixed fields and the part index of 4 bytes a part. If they
    // cannot be read in full, the buffer is emptied rather than left half filled.
    if (!m_vecPoints.empty() &&
        !ReadAt(m_oShp, m_oCurrent.llContent + POLYGON_FIXED_BYTES + 4 * int64_t(m_oCurrent.nParts), m_vecPoints.data(),
                m_vecPoints.size()))
    {
        m_vecPoints.clear();
    }
    if (m_oCurrent.bNull)
    {
        return -1;
    }
    if (m_oCurrent.nParts == 1)
    {
        return m_oCurrent.nPoints - 1;
    }
    if (m_oCurrent.nParts > 1)
    {
        m_nError = ERR_SeveralParts;
    }
    return 0;
}

// The points are those of the record last selected; nRecord is only checked for its range and does
// not load anything. Whatever is out of range gives a cleared point.
ShapePointC& EsriShapefileC::ReadPoint(ShapePointC& oPoint, int nRecord, int nPoint)
{
    oPoint.Clear();
    if (nRecord < 0 || nRecord > m_nRecords || nPoint < 1 || nPoint > m_oCurrent.nPoints)
    {
        return oPoint;
    }
    // Each point is two doubles: point 3 starts at byte 32, with x in bytes 32 to 39 and y in 40
    // to 47.
    const size_t nByte = 16 * static_cast<size_t>(nPoint - 1);
    if (nByte + 16 <= m_vecPoints.size())
    {
        oPoint.Set(LittleEndianDouble(m_vecPoints.data() + nByte), LittleEndianDouble(m_vecPoints.data() + nByte + 8));
    }
    return oPoint;
}

// Goes back to the files for each record, so it is costly on a large shapefile. A record that
// cannot be read adds nothing, but may leave its error in m_nError.
long EsriShapefileC::GetTotalPointCount()
{
    long lTotal = 0;
    for (int n = 1; n <= m_nRecords; ++n)
    {
        const int nPoints = GetPointCount(n);
        lTotal += nPoints > 0 ? nPoints - 1 : 0;
    }
    return lTotal;
}

// The text is lent, not given: a string lies in shapelib's buffer and a number in m_strText, so
// the caller must copy it before asking for another attribute.
const char* EsriShapefileC::GetAttributeText(int nRecord, const char* pszField)
{
    if (m_hDbf == nullptr || nRecord < 1 || pszField == nullptr || nRecord > DBFGetRecordCount(m_hDbf))
    {
        return nullptr;
    }
    for (int i = 0; i < m_nFields; ++i)
    {
        char szName[XBASE_FLDNAME_LEN_READ + 1] = {};
        int nDecimals = 0;
        const DBFFieldType eType = DBFGetFieldInfo(m_hDbf, i, szName, nullptr, &nDecimals);
        // dBASE field names know no case, and many programs write them in capitals ("TYPE").
        if (strcasecmp(szName, pszField) != 0)
        {
            continue;
        }
        switch (eType)
        {
        // shapelib counts records from 0, hence the 1 taken off here and in the numeric cases.
        case FTString: return DBFReadStringAttribute(m_hDbf, nRecord - 1, i);
        case FTInteger: m_strText = std::to_string(DBFReadIntegerAttribute(m_hDbf, nRecord - 1, i)); break;
        case FTDouble:
        {
            char szValue[64];
            // shapelib reads a whole number of ten digits or more as a double; it stays whole.
            std::snprintf(szValue, sizeof szValue, nDecimals == 0 ? "%.0f" : "%lf",
                          DBFReadDoubleAttribute(m_hDbf, nRecord - 1, i));
            // A field with decimals gets six of them, so 2.5 reads "2.500000"; snprintf cuts a
            // longer text at the buffer's 63 characters.
            m_strText = szValue;
            break;
        }
        // Other field types, such as dates and logical values, give null just as a missing field
        // does.
        default: return nullptr;
        }
        UTL_LOG(UTL::LOG_Debug, "%d %s\n", i, m_strText.c_str());
        return m_strText.c_str();
    }
    return nullptr;
}
} // namespace SHP

// The zone files and shapefiles of a zone folder: their summaries, their conversion into a
// zone cache, the check that a cache still matches its source, and the clean-up of caches.
#include "SES_ZonesDataFile.h"

#include "ABL/MessageBoxC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "CPI/FileInfoC.h"
#include "GMP/LineC.h"
#include "IO/FileFindC.h"
#include "IO/FileServices.h"
#include "MAT/Angle.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_PolygonData.h"
#include "SES_PolygonZone.h"
#include "SES_RectangleZone.h"
#include "SES_ShotpegModel.h"
#include "SHP_EsriShapefile.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <numbers>
#include <string>

namespace SES
{
namespace
{
// ValueAt and PutAt copy bytes without swapping them, for the source files and for the cache
// header alike.
static_assert(std::endian::native == std::endian::little, "the zone files' numbers are read as they lie");

constexpr long APPL_SEISMIC = ConfigModelC::APPL_TYPE;
// The zone file: its header, and each record's block, part header and points.
constexpr size_t ZONE_HEADER_FIRST_BYTES = 42;
// Four doubles, the box; they start at byte 42, right after the description (4 + 38), so the whole
// header is 74 bytes.
constexpr size_t ZONE_HEADER_BOX_BYTES = 32;
constexpr size_t DESCRIPTION_OFFSET = 4;
constexpr size_t DESCRIPTION_BYTES = 38;
// Shape tag 4, datum tag 4, type text 40. The part header that follows is a double and a 16-bit
// count, 10 bytes, and a point is two doubles, 16 bytes.
constexpr size_t ZONE_RECORD_BYTES = 48;
constexpr size_t ZONE_TYPE_OFFSET = 8;
constexpr size_t ZONE_TYPE_BYTES = 40;
constexpr size_t PART_HEADER_BYTES = 10;
constexpr size_t POINT_BYTES = 16;
constexpr char ZONE_FILE_TAG[4] = {'L', 'X', 'Z', 'O'};
constexpr char DATUM_WGS84[4] = {'W', 'G', '8', '4'};
constexpr char SHAPE_Circle[4] = {'C', 'I', 'R', 'C'};
constexpr char SHAPE_Rectangle[4] = {'R', 'E', 'C', 'T'};
constexpr char SHAPE_Polygon[4] = {'P', 'O', 'L', 'Y'};
// The cache's header block: file time, zone count, the system's four component names and
// the source's box in the grid.
constexpr std::uint32_t REC_CacheHeader = 2;
constexpr std::uint32_t REC_PolygonData = 7;
// The sum of the layout: time 8, zone count 4, four names of 17 two-byte characters (136), which
// ends at 148, then 4 spare bytes, and from 152 on four corners of 16 bytes each. Changing a field
// moves those after it and makes existing caches fail the size or content check.
constexpr size_t CACHE_HEADER_BYTES = 216;
constexpr size_t ZONE_COUNT_OFFSET = 8;
constexpr size_t COMPONENT_OFFSET = 12;
constexpr size_t COMPONENT_CHARS = 17;
constexpr size_t CORNER_OFFSET = 152;
constexpr const char* NO_COMPONENT = "<None>";
// A shapefile ring whose last point lies this close to its first is closed on it.
constexpr double RING_CLOSED = 0.001;
constexpr double SQRT_2 = 1.414213562;
constexpr double FIRST_PROGRESS = 5.0;
constexpr const char* TYPE_FIELD = "Type";
constexpr long CACHES_KEPT = 4;
constexpr int CACHES_LOOKED_AT = 5;

// Messages of the seismic texts: token, message number.
constexpr unsigned long TOK_NotPolygons = 8006;
constexpr long MSG_NotPolygons = 87;
constexpr unsigned long TOK_CannotOpen = 8007;
constexpr long MSG_CannotOpen = 88;
constexpr unsigned long TOK_NotShapefile = 8008;
constexpr long MSG_NotShapefile = 89;
constexpr unsigned long TOK_SeveralParts = 8013;
constexpr long MSG_SeveralParts = 116;
constexpr unsigned long TOK_UnknownShape = 8014;
constexpr long MSG_UnknownShape = 117;
constexpr unsigned long TOK_CacheUnwritten = 8015;
constexpr long MSG_CacheUnwritten = 118;
constexpr unsigned long TOK_ConversionFailed = 1694;
constexpr long KIND_Error = 1;

// Copies rather than casts, since fields lie at offsets such as 42 that suit no double. The caller
// must have made sure that the bytes are there.
template <typename T> T ValueAt(const unsigned char* puc)
{
    T value;
    std::memcpy(&value, puc, sizeof value);
    return value;
}

// The argument's type sets how many bytes are written, which is why callers cast to the exact
// width of the field.
template <typename T> void PutAt(unsigned char* puc, T value)
{
    std::memcpy(puc, &value, sizeof value);
}

// An 8-bit text ended by a zero or by its field: UTF-8 when it is, else one character a byte.
StringC TextOfField(const char* pc, size_t nBytes)
{
    // A field filled to its last byte has no zero; the search then stops at the field's end.
    const std::string strBytes(pc, std::find(pc, pc + nBytes, '\0'));
    if (StringC::IsUtf8(strBytes))
        return StringC::FromUtf8(strBytes);
    std::wstring strWide;
    // The step through unsigned char keeps bytes from 0x80 up from turning negative: 0xE9 becomes
    // character 0xE9.
    for (const char c : strBytes)
        strWide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return StringC(strWide.c_str());
}

// Whether the selected record's point of that number repeats its first point.
bool EndsOnFirstPoint(SHP::EsriShapefileC& oReader, int nRecord, int nLast)
{
    SHP::ShapePointC oFirst;
    SHP::ShapePointC oLast;
    oReader.ReadPoint(oFirst, nRecord, 1);
    oReader.ReadPoint(oLast, nRecord, nLast);
    return std::hypot(oLast.GetX() - oFirst.GetX(), oLast.GetY() - oFirst.GetY()) <= RING_CLOSED;
}

// The tags have no terminating zero, so exactly four bytes are compared; taking the array by
// reference keeps its size known.
bool HasTag(const char* pcTag, const char (&acWanted)[4])
{
    return std::memcmp(pcTag, acWanted, sizeof acWanted) == 0;
}

// Both the summary and the import ask this first. ImportZonePoint treats whatever is neither
// circle nor rectangle as a polygon, so a shape added here needs a branch there, and one in the
// summary's zone count.
bool IsKnownShape(const char* pcTag)
{
    return HasTag(pcTag, SHAPE_Circle) || HasTag(pcTag, SHAPE_Rectangle) || HasTag(pcTag, SHAPE_Polygon);
}

// The result serves as both the text token and the message number of the box that ConvertToGrid
// shows.
unsigned long ConversionToken(long lErrorCode)
{
    switch (lErrorCode)
    {
    case CVT::ConverterC::ERR_NoSystem: return 5511;
    case CVT::ConverterC::ERR_Ballpark: return 5512;
    case CVT::ConverterC::ERR_MissingGeoid: return 6202;
    case CVT::ConverterC::ERR_Height: return 5513;
    default: return TOK_ConversionFailed;
    }
}

// The modification time of a file, as the platform's time values count it.
bool FindFileTime(const StringC& strPath, double& dTime)
{
    // FindFirst answers 0 when it has found the file; otherwise dTime is left untouched.
    IO::FileFindC oFind;
    CPI::FileInfoC oEntry;
    if (oFind.FindFirst(strPath, oEntry) != 0)
        return false;
    dTime = static_cast<double>(oEntry.GetLastWriteTime());
    return true;
}

// Accepts both kinds of slash; a path without one is returned whole.
std::string FileNameOf(const std::string& strPath)
{
    const size_t nSlash = strPath.find_last_of("/\\");
    return nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
}

// The shapefile's base name: the path less its extension, in the host's form.
std::string ShapefileBase(const StringC& strPath)
{
    // Cuts four characters without looking at them, so "zones.shp" gives "zones", to which callers
    // add ".shp", ".shx" or ".dbf" for their messages. A path shorter than that gives an empty
    // base.
    const std::string strNative = IO::ToDevicePath(strPath);
    return strNative.size() < 4 ? std::string() : strNative.substr(0, strNative.size() - 4);
}

StringC ZoneName(long nZone)
{
    return StringC::Format(L"%ld", nZone);
}

// A file of the C runtime closed when it goes out of scope.
class ZoneFileT
{
public:
    // A file that cannot be opened leaves the pointer null; callers must test Get() before the
    // first Read, which does not check it.
    explicit ZoneFileT(const StringC& strPath)
    {
        const std::string strNative = IO::ToDevicePath(strPath);
        if (!strNative.empty())
            m_pFile = std::fopen(strNative.c_str(), "rb");
    }
    ~ZoneFileT()
    {
        if (m_pFile != nullptr)
            std::fclose(m_pFile);
    }
    // A copy would close the same file a second time.
    ZoneFileT(const ZoneFileT&) = delete;
    ZoneFileT& operator=(const ZoneFileT&) = delete;
    std::FILE* Get() const { return m_pFile; }
    // Fewer bytes than asked for count as failure. At the end of the file this also returns false,
    // which is how the loops over the records stop.
    bool Read(void* pvData, size_t nBytes) const { return std::fread(pvData, 1, nBytes, m_pFile) == nBytes; }

private:
    std::FILE* m_pFile = nullptr;
};

// Takes the record block already read and reads the part header after it from the file, so on
// success the file stands at the record's first point.
bool ReadRecordHead(const ZoneFileT& oFile, const unsigned char* pucRecord, ZonesDataFileC::ZoneRecordS& oRecord,
                    ZonesDataFileC::PartHeaderS& oPart)
{
    std::memcpy(oRecord.acShape, pucRecord, sizeof oRecord.acShape);
    std::memcpy(oRecord.acDatum, pucRecord + 4, sizeof oRecord.acDatum);
    oRecord.strType = TextOfField(reinterpret_cast<const char*>(pucRecord) + ZONE_TYPE_OFFSET, ZONE_TYPE_BYTES);
    unsigned char aucPart[PART_HEADER_BYTES];
    if (!oFile.Read(aucPart, sizeof aucPart))
        return false;
    oPart.dSize = ValueAt<double>(aucPart);
    oPart.nPoints = ValueAt<std::int16_t>(aucPart + 8);
    // A negative count is refused here because the import sizes the polygon ring from it; 0 passes
    // as a record without points.
    return oPart.nPoints >= 0;
}
} // namespace

// What one import carries from record to record.
struct ZonesDataFileC::ImportS
{
    // Runs on over all records, to be measured against the model's total point count.
    long nPointIndex = 0;
    double dThreshold = FIRST_PROGRESS;
    // The point before the current one in a rectangle record, the start of the next centre line.
    GMP::Point3DC oPrevious;
    std::vector<GMP::Point3DC> vecRing;
};

StringC ZonesDataFileC::GetCachePath(const StringC& strPath)
{
    // Swaps the last three characters, whatever they are: "zones.shp" becomes "zones.xnz". A path
    // shorter than three characters comes back unchanged.
    std::wstring strCache = strPath.GetWStr();
    if (strCache.size() >= 3)
        strCache.replace(strCache.size() - 3, 3, L"xnz");
    return StringC(strCache.c_str());
}

ShotpegModelC* ZonesDataFileC::GetModelOrAssert() const
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("false");
    return poModel;
}

// Both summaries begin here. The time stored now is what FillCacheHeader writes and IsCacheValid
// compares, so a summary of the same path has to come before either.
ShotpegModelC* ZonesDataFileC::StartSummary(const StringC& strPath)
{
    ShotpegModelC* poModel = GetModelOrAssert();
    double dTime = 0.0;
    if (poModel != nullptr && FindFileTime(strPath, dTime))
        poModel->m_dZoneFileTime = poModel->m_dZoneFileTime2 = dTime;
    return poModel;
}

const CVT::ConverterC& ZonesDataFileC::GetConverter()
{
    // Made on first use after a reset. The check and both imports reset it, so they work with the
    // coordinate system active at that moment; a reference taken before a reset must not be used
    // after it.
    if (!m_poConverter)
        m_poConverter = std::make_unique<CVT::ConverterC>();
    return *m_poConverter;
}

bool ZonesDataFileC::ConvertToGrid(double dLatitude, double dLongitude, GMP::Point3DC& oPoint)
{
    ShotpegModelC* poModel = GetModelOrAssert();
    if (poModel == nullptr)
        return false;
    if (poModel->m_eZoneFileType == ShotpegModelC::ZONE_FILE_TYPE_Shapefile)
    {
        // Shapefile values pass through unconverted, only reordered: the first argument, the
        // northing, becomes Y and the second, the easting, becomes X.
        oPoint = GMP::Point3DC(dLongitude, dLatitude, 0.0);
        return true;
    }
    try
    {
        // The position takes longitude before latitude, in radians, the reverse of this method's
        // own arguments, which are in degrees.
        const SensorData::PositionC oWgs84(MAT::ConvertAngle(dLongitude, MAT::AU_Degree, MAT::AU_Radian),
                                           MAT::ConvertAngle(dLatitude, MAT::AU_Degree, MAT::AU_Radian), 0.0, 3,
                                           SensorData::PositionC::CK_Geodetic);
        SensorData::PositionC oGrid;
        GetConverter().Convert(oWgs84, oGrid);
        oPoint = GMP::Point3DC(oGrid.GetEast(), oGrid.GetNorth(), 0.0);
        return true;
    }
    catch (const CVT::ErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Debug, "zone conversion failed (%ld)\n", oError.GetErrorCode());
        const unsigned long ulToken = ConversionToken(oError.GetErrorCode());
        ABL::MessageBoxC(KIND_Error, static_cast<long>(ulToken), APPL_SEISMIC, ulToken).Run();
        // Records that a box has already told of the failure; ReadShapefileInfo looks at this flag
        // before it shows another for a file it could not open.
        poModel->m_bZoneFileErrorShown = true;
        return false;
    }
}

void ZonesDataFileC::ShowUnknownShape(const StringC& strPath, long nRecord)
{
    ABL::MessageBoxC oBox(KIND_Error, MSG_UnknownShape, APPL_SEISMIC, TOK_UnknownShape);
    oBox.AddArgument(StringC::FromUtf8(FileNameOf(strPath.ToUtf8())));
    oBox.AddArgument(StringC::Format(L"%ld", nRecord));
    oBox.Run();
    GetShotpegModel()->m_bZoneFileErrorShown = true;
}

// Walks the whole file, not just its header, since the zone and point counts are not taken from
// the header and a damaged record has to be found before the import. Path, description and box go
// into the model before the walk, the counts only after a complete one, so after a false result
// the model holds a mixture and the caller must go by the return value.
bool ZonesDataFileC::ReadZoneFileInfo(const StringC& strPath, bool bShowMessages)
{
    ShotpegModelC* poModel = StartSummary(strPath);
    if (poModel == nullptr)
        return false;
    const ZoneFileT oFile(strPath);
    unsigned char aucHeader[ZONE_HEADER_FIRST_BYTES + ZONE_HEADER_BOX_BYTES];
    if (oFile.Get() == nullptr || !oFile.Read(aucHeader, ZONE_HEADER_FIRST_BYTES) ||
        !oFile.Read(aucHeader + ZONE_HEADER_FIRST_BYTES, ZONE_HEADER_BOX_BYTES))
        return false;
    poModel->m_strZoneFilePath = strPath;
    poModel->m_strZoneFileDescription =
        TextOfField(reinterpret_cast<const char*>(aucHeader) + DESCRIPTION_OFFSET, DESCRIPTION_BYTES);
    poModel->m_dZoneBoxNorthMin = ValueAt<double>(aucHeader + 42);
    poModel->m_dZoneBoxEastMin = ValueAt<double>(aucHeader + 50);
    poModel->m_dZoneBoxNorthMax = ValueAt<double>(aucHeader + 58);
    poModel->m_dZoneBoxEastMax = ValueAt<double>(aucHeader + 66);
    long nZones = 0;
    long nPoints = 0;
    unsigned char aucRecord[ZONE_RECORD_BYTES];
    for (long nRecord = 1; oFile.Read(aucRecord, sizeof aucRecord); ++nRecord)
    {
        ZoneRecordS oRecord;
        PartHeaderS oPart;
        // A record cut short, one claiming points the file does not hold, or one of a shape
        // that cannot be drawn is a damaged file: its zones would be missing from the cache
        // without a word, and the surveyor warned of none of them.
        if (!ReadRecordHead(oFile, aucRecord, oRecord, oPart))
            return false;
        if (!IsKnownShape(oRecord.acShape))
        {
            if (bShowMessages)
                ShowUnknownShape(strPath, nRecord);
            return false;
        }
        nPoints += oPart.nPoints;
        for (long i = 0; i < oPart.nPoints; ++i)
        {
            // The values are not used; the point is read to prove that the file holds it.
            unsigned char aucPoint[POINT_BYTES];
            if (!oFile.Read(aucPoint, sizeof aucPoint))
                return false;
            // Circles count one zone per point, rectangles one per point after the first, polygons
            // one at the last point: records of 3, 3 and 5 points give 3, 2 and 1 zones.
            // ImportZonePoint follows the same scheme.
            if (HasTag(oRecord.acShape, SHAPE_Circle))
                ++nZones;
            else if (HasTag(oRecord.acShape, SHAPE_Rectangle))
                nZones += i > 0 ? 1 : 0;
            else
                nZones += i + 1 == oPart.nPoints ? 1 : 0;
        }
    }
    poModel->m_nZoneCount = nZones;
    poModel->m_nZonePointCount = nPoints;
    return true;
}

void ZonesDataFileC::ShowShapefileMessage(unsigned long ulToken, long lNumber, const std::string& strFile)
{
    ABL::MessageBoxC oBox(KIND_Error, lNumber, APPL_SEISMIC, ulToken);
    oBox.AddArgument(StringC::FromUtf8(FileNameOf(strFile)));
    oBox.Run();
    GetShotpegModel()->m_bZoneFileErrorShown = true;
}

bool ZonesDataFileC::ReadShapefileInfo(const StringC& strPath, bool bShowMessages)
{
    ShotpegModelC* poModel = StartSummary(strPath);
    if (poModel == nullptr)
        return false;
    const std::string strBase = ShapefileBase(strPath);
    SHP::EsriShapefileC oReader;
    oReader.Open(strBase.c_str());
    long nPoints = 0;
    if (oReader.GetError() == SHP::EsriShapefileC::ERR_None)
    {
        // The shapefile format's three polygon types: plain, with Z and with M values.
        if (oReader.GetShapeType() != 5 && oReader.GetShapeType() != 15 && oReader.GetShapeType() != 25)
        {
            if (bShowMessages)
            {
                ABL::MessageBoxC(KIND_Error, MSG_NotPolygons, APPL_SEISMIC, TOK_NotPolygons).Run();
                poModel->m_bZoneFileErrorShown = true;
            }
            return false;
        }
        nPoints = oReader.GetTotalPointCount();
    }
    std::string strUnopened;
    // Asked again after the points were counted, so an error set by that count refuses the file
    // too.
    switch (oReader.GetError())
    {
    case SHP::EsriShapefileC::ERR_None:
        poModel->m_strZoneFilePath = strPath;
        poModel->m_nZoneCount = oReader.GetRecords();
        poModel->m_nZonePointCount = nPoints;
        // Y is the northing and X the easting, which fits the order ConvertToGrid expects for
        // shapefiles.
        poModel->m_dZoneBoxNorthMax = oReader.GetYmax();
        poModel->m_dZoneBoxEastMax = oReader.GetXmax();
        poModel->m_dZoneBoxNorthMin = oReader.GetYmin();
        poModel->m_dZoneBoxEastMin = oReader.GetXmin();
        // Clears the text a zone file summarised earlier may have left in the model.
        poModel->m_strZoneFileDescription = StringC();
        return true;
    case SHP::EsriShapefileC::ERR_NoShapefileHeader:
    case SHP::EsriShapefileC::ERR_RecordDoesNotFit:
        if (bShowMessages)
            ShowShapefileMessage(TOK_NotShapefile, MSG_NotShapefile, strBase + ".shp");
        return false;
    case SHP::EsriShapefileC::ERR_CannotOpenShp: strUnopened = strBase + ".shp"; break;
    case SHP::EsriShapefileC::ERR_CannotOpenShx: strUnopened = strBase + ".shx"; break;
    case SHP::EsriShapefileC::ERR_CannotOpenDbf: strUnopened = strBase + ".dbf"; break;
    default: return false;
    }
    // Stays silent when a box has already been shown and the flag is still set.
    if (bShowMessages && !poModel->m_bZoneFileErrorShown)
        ShowShapefileMessage(TOK_CannotOpen, MSG_CannotOpen, strUnopened);
    return false;
}

// Builds the header that an import would write now and compares it with the stored one. Time,
// count and box come from the model, so the summary of this same path must have been read first.
// The cache path stays attached afterwards, ready for ReadCachedZones.
bool ZonesDataFileC::IsCacheValid(const StringC& strPath)
{
    ShotpegModelC* poModel = GetModelOrAssert();
    if (poModel == nullptr)
        return false;
    m_poConverter.reset();
    m_oCacheFile.Attach(IO::ToDevicePath(GetCachePath(strPath)));
    if (m_oCacheFile.Open() != GMP::GMP_S_OK)
        return false;
    GMP::GeometryRecordC oRecord;
    std::vector<unsigned char> vecCurrent;
    // FillCacheHeader comes last because it converts the box and may show an error box; a cache
    // already ruled out by its first record does not get that far.
    const bool bValid = m_oCacheFile.GetRecordCount() > 0 && m_oCacheFile.ReadRecord(0, oRecord) == GMP::GMP_S_OK &&
                        oRecord.GetType() == REC_CacheHeader && oRecord.GetBytes().size() == CACHE_HEADER_BYTES &&
                        FillCacheHeader(vecCurrent);
    m_oCacheFile.Close();
    if (!bValid)
        return false;
    const unsigned char* pucStored = oRecord.GetBytes().data();
    // The bytes compared run from 8 over 152 - 8 - 4 = 140 bytes, the zone count and the four
    // names, up to 148; the spare bytes before the corners are left out. The time is a double and
    // is compared as a number instead.
    if (!UTL::IsEqual(ValueAt<double>(pucStored), poModel->m_dZoneFileTime) ||
        std::memcmp(pucStored + ZONE_COUNT_OFFSET, vecCurrent.data() + ZONE_COUNT_OFFSET,
                    CORNER_OFFSET - ZONE_COUNT_OFFSET - 4) != 0)
        return false;
    // Eight doubles, X and Y of the four corners. They also catch a coordinate system that kept
    // its names while its parameters changed, as far as that moves the converted corners.
    for (size_t nValue = 0; nValue < 8; ++nValue)
    {
        const size_t nAt = CORNER_OFFSET + nValue * sizeof(double);
        if (!UTL::IsEqual(ValueAt<double>(pucStored + nAt), ValueAt<double>(vecCurrent.data() + nAt)))
            return false;
    }
    return true;
}

bool ZonesDataFileC::FillCacheHeader(std::vector<unsigned char>& vecBlock)
{
    const ShotpegModelC* poModel = GetShotpegModel();
    // Starting from zeros ends each name and makes the unused characters equal in both blocks, on
    // which the byte comparison in IsCacheValid relies.
    vecBlock.assign(CACHE_HEADER_BYTES, 0);
    PutAt(vecBlock.data(), poModel->m_dZoneFileTime);
    PutAt(vecBlock.data() + ZONE_COUNT_OFFSET, static_cast<std::int32_t>(poModel->m_nZoneCount));
    std::array<std::string, 4> astrComponents;
    try
    {
        // A shapefile needs no conversion, so without a usable system its names stay empty and are
        // stored as NO_COMPONENT. For a zone file the names are asked for in any case, and a
        // converter error means no header.
        if (poModel->m_eZoneFileType != ShotpegModelC::ZONE_FILE_TYPE_Shapefile || GetConverter().CanConvert())
            astrComponents = GetConverter().GetComponentNames();
    }
    catch (const CVT::ErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Debug, "no coordinate system for the zone cache (%ld)\n", oError.GetErrorCode());
        return false;
    }
    for (size_t n = 0; n < astrComponents.size(); ++n)
    {
        // Cut to the field, the zero after it always fitting; writer and check cut alike.
        const std::wstring strName =
            StringC::FromUtf8(astrComponents[n].empty() ? NO_COMPONENT : astrComponents[n]).GetWStr();
        // The names start at bytes 12, 46, 80 and 114, 34 apart. A name of 20 characters keeps its
        // first 16, and the 17th place stays zero.
        for (size_t c = 0; c < std::min(strName.size(), COMPONENT_CHARS - 1); ++c)
            PutAt(vecBlock.data() + COMPONENT_OFFSET + n * 2 * COMPONENT_CHARS + 2 * c,
                  static_cast<std::uint16_t>(strName[c]));
    }
    // All four corners are kept rather than two, because a box in degrees is in general no upright
    // box in the grid.
    const double adCorners[4][2] = {{poModel->m_dZoneBoxNorthMax, poModel->m_dZoneBoxEastMin},
                                    {poModel->m_dZoneBoxNorthMax, poModel->m_dZoneBoxEastMax},
                                    {poModel->m_dZoneBoxNorthMin, poModel->m_dZoneBoxEastMin},
                                    {poModel->m_dZoneBoxNorthMin, poModel->m_dZoneBoxEastMax}};
    for (size_t n = 0; n < 4; ++n)
    {
        GMP::Point3DC oCorner;
        // ConvertToGrid has shown its own message by then, so the failure is only passed on.
        if (!ConvertToGrid(adCorners[n][0], adCorners[n][1], oCorner))
            return false;
        PutAt(vecBlock.data() + CORNER_OFFSET + 16 * n, oCorner.GetX());
        PutAt(vecBlock.data() + CORNER_OFFSET + 16 * n + 8, oCorner.GetY());
    }
    return true;
}

// Has to be the first record of a new cache, since IsCacheValid looks for it at index 0. Its
// contents come from the model, not from the source file the import has open.
bool ZonesDataFileC::WriteCacheHeader()
{
    if (!m_oCacheFile.IsWriting() || GetShotpegModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    std::vector<unsigned char> vecBlock;
    GMP::GeometryRecordC oRecord(REC_CacheHeader);
    return FillCacheHeader(vecBlock) && oRecord.StoreBlock(vecBlock.data(), vecBlock.size()) == GMP::GMP_S_OK &&
           AppendToCache(oRecord);
}

void ZonesDataFileC::DeleteOldestCache(const StringC& strPath)
{
    const std::wstring strFull = strPath.GetWStr();
    const size_t nSlash = strFull.find_last_of(L"/\\");
    // Keeps the slash, so the folder can be put straight before the pattern and before the name
    // found.
    const std::wstring strFolder = nSlash == std::wstring::npos ? std::wstring() : strFull.substr(0, nSlash + 1);
    IO::FileFindC oFind;
    CPI::FileInfoC oEntry;
    std::vector<CPI::FileInfoC> vecCaches;
    // Stops after five caches, so in a fuller folder the oldest is chosen among the first five
    // found, not among all.
    for (int nFound = oFind.FindFirst(StringC((strFolder + L"*.xnz").c_str()), oEntry);
         nFound == 0 && vecCaches.size() < CACHES_LOOKED_AT; nFound = oFind.FindNext(oEntry))
        vecCaches.push_back(oEntry);
    if (vecCaches.size() < CACHES_KEPT)
        return;
    // One cache goes per call: of four, three remain, and the cache of the coming import makes
    // four again.
    const auto itOldest = std::min_element(vecCaches.begin(), vecCaches.end(), [](const auto& oA, const auto& oB) {
        return oA.GetLastWriteTime() < oB.GetLastWriteTime();
    });
    const int RetCode = IO::DeleteFile(StringC((strFolder + itOldest->GetName().GetWStr()).c_str()));
    UTL_VERIFY(0 == RetCode);
}

// Deletes an existing cache of that name before creating the new one, so callers open the source
// first: one that cannot be opened then costs no cache. Once this has returned true, the import
// must end through EndImport, which closes or discards the file.
bool ZonesDataFileC::StartCache(const StringC& strPath)
{
    m_bCacheUnwritten = false;
    m_oCacheFile.Attach(IO::ToDevicePath(GetCachePath(strPath)));
    if ((!m_oCacheFile.Exists() || m_oCacheFile.Delete() == GMP::GMP_S_OK) && m_oCacheFile.Create() == GMP::GMP_S_OK)
        return true;
    ShowCacheUnwritten();
    return false;
}

bool ZonesDataFileC::AppendToCache(const GMP::GeometryRecordC& oRecord)
{
    if (m_oCacheFile.AppendRecord(oRecord) == GMP::GMP_S_OK)
        return true;
    // EndImport reads this to tell a failed medium, which gets its own message, from a bad source.
    m_bCacheUnwritten = true;
    return false;
}

void ZonesDataFileC::ShowCacheUnwritten()
{
    // The zone file was read: it is the cache beside it (a read-only or full medium) that failed.
    ABL::MessageBoxC oBox(KIND_Error, MSG_CacheUnwritten, APPL_SEISMIC, TOK_CacheUnwritten);
    oBox.AddArgument(StringC::FromUtf8(FileNameOf(m_oCacheFile.GetPath())));
    oBox.Run();
    GetShotpegModel()->m_bZoneFileErrorShown = true;
}

// The single way out once the cache has been started. A complete import counts only when the close
// succeeds too.
bool ZonesDataFileC::EndImport(bool bImported)
{
    if (bImported && m_oCacheFile.Close() == GMP::GMP_S_OK)
        return true;
    // If bImported is true here, it was the close that failed, so the cache is to blame and not
    // the source.
    m_bCacheUnwritten = m_bCacheUnwritten || bImported;
    m_oCacheFile.Discard();
    if (m_bCacheUnwritten)
        ShowCacheUnwritten();
    return false;
}

bool ZonesDataFileC::ImportZoneFile(const StringC& strPath)
{
    if (GetShotpegModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Zones are named by this counter before it is raised, so the first zone of an import is
    // called 0.
    m_nZoneCounter = m_nRecordCounter = 0;
    m_poConverter.reset();
    const ZoneFileT oFile(strPath);
    // The order matters: the source is opened before StartCache removes the old cache.
    if (oFile.Get() == nullptr || !StartCache(strPath))
        return false;
    if (!WriteCacheHeader())
        return EndImport(false);
    unsigned char aucHeader[ZONE_HEADER_FIRST_BYTES + ZONE_HEADER_BOX_BYTES];
    if (!oFile.Read(aucHeader, sizeof aucHeader))
        return EndImport(false);
    // The tag stands in the first four bytes, before the description.
    if (!HasTag(reinterpret_cast<const char*>(aucHeader), ZONE_FILE_TAG))
    {
        GUI::MessageDialogC oBox;
        oBox.SetMessageId(KIND_Error, 0);
        oBox.SetText(StringC(L"Main Header"));
        oBox.Run();
        return EndImport(false);
    }
    ImportS oImport;
    bool bImported = true;
    unsigned char aucRecord[ZONE_RECORD_BYTES];
    while (bImported && oFile.Read(aucRecord, sizeof aucRecord))
    {
        ZoneRecordS oRecord;
        PartHeaderS oPart;
        // A record of another datum, or one cut short, ends the import: a cache with only
        // some of the zones would hide the others from the surveyor.
        bImported = ReadRecordHead(oFile, aucRecord, oRecord, oPart) && HasTag(oRecord.acDatum, DATUM_WGS84) &&
                    IsKnownShape(oRecord.acShape);
        // An error at one point stops both loops through bImported, and EndImport then discards
        // what was written so far.
        for (long i = 0; bImported && i < oPart.nPoints; ++i)
        {
            ShowProgress(++oImport.nPointIndex, oImport.dThreshold);
            unsigned char aucPoint[POINT_BYTES];
            GMP::Point3DC oPoint;
            // The first double of a point is the latitude, the second the longitude. The
            // conditions run in order: nothing is converted from a short read, nothing imported
            // after a failed conversion.
            bImported = oFile.Read(aucPoint, sizeof aucPoint) &&
                        ConvertToGrid(ValueAt<double>(aucPoint), ValueAt<double>(aucPoint + 8), oPoint) &&
                        ImportZonePoint(oImport, oRecord, oPart, i, oPoint);
        }
        if (bImported)
            ++m_nRecordCounter;
    }
    // A source without a single record or zone counts as failed, so no empty cache is left behind.
    return EndImport(bImported && m_nRecordCounter > 0 && m_nZoneCounter > 0);
}

// Called for a record's points in order, from 0. A circle is written at once and a rectangle with
// each point after the first, so points A, B, C give the rectangles A-B and B-C. A polygon is
// gathered in the ring and written when its last point arrives.
bool ZonesDataFileC::ImportZonePoint(ImportS& oImport, const ZoneRecordS& oRecord, const PartHeaderS& oPart,
                                     long nPoint, const GMP::Point3DC& oPoint)
{
    if (HasTag(oRecord.acShape, SHAPE_Circle))
    {
        if (!WriteCircleZone(oRecord, oPart, oPoint))
            return false;
        ++m_nZoneCounter;
    }
    else if (HasTag(oRecord.acShape, SHAPE_Rectangle))
    {
        if (nPoint > 0)
        {
            if (!WriteRectangleZone(oRecord, oPart, oImport.oPrevious, oPoint))
                return false;
            ++m_nZoneCounter;
        }
        oImport.oPrevious = oPoint;
    }
    else
    {
        // Two more elements than points: point k goes to element k + 1, leaving room at both ends
        // for the neighbours that close the ring.
        if (nPoint == 0)
            oImport.vecRing.assign(static_cast<size_t>(oPart.nPoints) + 2, GMP::Point3DC());
        if (oImport.vecRing.size() != static_cast<size_t>(oPart.nPoints) + 2)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // The last point is not stored but taken as the repeat of the first. For a square of 5
        // points, elements 1 to 4 get the corners, and the fifth point triggers the writing.
        if (nPoint + 1 < oPart.nPoints || nPoint == 0)
            oImport.vecRing[static_cast<size_t>(nPoint) + 1] = oPoint;
        else
        {
            if (!WriteZoneFilePolygon(oRecord, oPart, oImport.vecRing))
                return false;
            ++m_nZoneCounter;
        }
    }
    return true;
}

bool ZonesDataFileC::WriteCircleZone(const ZoneRecordS& oRecord, const PartHeaderS& oPart, const GMP::Point3DC& oCentre)
{
    try
    {
        CircleZoneC oCircle;
        if (!oCircle.CreateCircle(oCentre, oPart.dSize))
            return false;
        oCircle.m_strName = ZoneName(m_nZoneCounter);
        oCircle.m_strType = oRecord.strType;
        GMP::GeometryRecordC oCacheRecord(ExclusionZoneC::ZONE_Circle);
        return oCircle.StoreToRecord(oCacheRecord) && AppendToCache(oCacheRecord);
    }
    catch (const std::exception&)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

bool ZonesDataFileC::WriteRectangleZone(const ZoneRecordS& oRecord, const PartHeaderS& oPart, const GMP::Point3DC& oA,
                                        const GMP::Point3DC& oB)
{
    try
    {
        const GMP::LineC oCentreLine(oA, oB);
        // Two equal points give no direction to build a rectangle on, and the import fails.
        if (oCentreLine.IsEmpty())
            return false;
        // The rectangle about the centre line, reaching the half-width beyond both ends and
        // to both sides.
        const double dAngle = oCentreLine.GetDirection() - std::numbers::pi / 4.0;
        // Each corner lies the half-width times the root of 2 from its end point, at 45 degrees to
        // the line. From (0,0) to (10,0) with half-width 2 the angle is -45 degrees, so dZ = 2 and
        // dV = -2, and the corners are (-2,2), (12,2), (12,-2) and (-2,-2).
        const double dZ = oPart.dSize * std::cos(dAngle) * SQRT_2;
        const double dV = oPart.dSize * std::sin(dAngle) * SQRT_2;
        const GMP::Point3DC aCorners[4] = {{oA.GetX() - dZ, oA.GetY() - dV},
                                           {oB.GetX() - dV, oB.GetY() + dZ},
                                           {oB.GetX() + dZ, oB.GetY() + dV},
                                           {oA.GetX() + dV, oA.GetY() - dZ}};
        RectangleZoneC oRectangle;
        for (size_t n = 0; n < 4; ++n)
        {
            // The modulo joins the last corner to the first. A half-width of 0 makes two corners
            // coincide, and the empty side refuses the zone.
            const GMP::LineC oSide(aCorners[n], aCorners[(n + 1) % 4]);
            if (oSide.IsEmpty() || oRectangle.AddSegment(oSide) != GMP::GMP_S_OK)
                return false;
        }
        oRectangle.m_strName = ZoneName(m_nZoneCounter);
        oRectangle.m_strType = oRecord.strType;
        GMP::GeometryRecordC oCacheRecord(ExclusionZoneC::ZONE_Rectangle);
        return oRectangle.StoreToRecord(oCacheRecord) && AppendToCache(oCacheRecord);
    }
    catch (const std::exception&)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

bool ZonesDataFileC::WriteZoneFilePolygon(const ZoneRecordS& oRecord, const PartHeaderS& oPart,
                                          std::vector<GMP::Point3DC>& vecPoints)
{
    const long nPoints = oPart.nPoints;
    if (nPoints < 2 || vecPoints.size() < static_cast<size_t>(nPoints) + 1)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Element 0 gets the last corner and element n the first one again, so n - 1 sides can be read
    // from element 1 on. With 5 points, corners 1 to 4 and element 5 make 4 sides.
    vecPoints[0] = vecPoints[nPoints - 1];
    vecPoints[nPoints] = vecPoints[1];
    // The cache keeps the outline and its loading enlarges it by the buffer: an outline that
    // cannot be enlarged would end the loading there, leaving the surveyor unwarned of the
    // zones from it on. The file cannot be read.
    if (!UTL::IsEqual(oPart.dSize, 0.0))
    {
        // A trial on a separate outline; the points written below stay as they are in the file,
        // and the buffer goes beside them.
        std::vector<GMP::Point2DC> vecRing;
        for (long k = 1; k < nPoints; ++k)
            vecRing.push_back(vecPoints[static_cast<size_t>(k)].Get2D());
        PolygonZoneC oOutline;
        if (!oOutline.SetRing(vecRing) || !OffsetPolygon(oOutline, oPart.dSize))
            return false;
    }
    return WritePolygonChunks(vecPoints, 1, nPoints - 1, oRecord.strType, oPart.dSize);
}

bool ZonesDataFileC::WriteShapefilePolygon(const StringC& strType, long nPoints, std::vector<GMP::Point3DC>& vecPoints)
{
    if (nPoints < 2 || vecPoints.size() < static_cast<size_t>(nPoints) + 2)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double dGap = std::hypot(std::fabs(vecPoints[nPoints].GetX() - vecPoints[1].GetX()),
                                   std::fabs(vecPoints[nPoints].GetY() - vecPoints[1].GetY()));
    // The near-repeat is overwritten with an exact copy of the first point, so no tiny extra side
    // arises: 5 points give 4 sides. Otherwise the last point is a corner of its own, and the copy
    // goes after it: 4 points also give 4 sides.
    if (dGap <= RING_CLOSED)
    {
        vecPoints[0] = vecPoints[nPoints - 1];
        vecPoints[nPoints] = vecPoints[1];
        return WritePolygonChunks(vecPoints, 1, nPoints - 1, strType, 0.0);
    }
    vecPoints[0] = vecPoints[nPoints];
    vecPoints[nPoints + 1] = vecPoints[1];
    return WritePolygonChunks(vecPoints, 1, nPoints, strType, 0.0);
}

bool ZonesDataFileC::WritePolygonChunks(const std::vector<GMP::Point3DC>& vecPoints, long nFirst, long nSides,
                                        const StringC& strType, double dBuffer)
{
    try
    {
        // Were MAX_SEGMENTS 100, 250 sides would go into pieces of 100, 100 and 50. Each further
        // piece starts at the point where the one before ended, so the sides join without a gap.
        for (long nStart = 0; nStart < nSides; nStart += static_cast<long>(PolygonDataC::MAX_SEGMENTS))
        {
            const long nEnd = std::min(nSides, nStart + static_cast<long>(PolygonDataC::MAX_SEGMENTS));
            PolygonDataC oChunk;
            // LoadPolygonData joins pieces until it meets this flag and takes the buffer from that
            // last piece; the pieces of one polygon must therefore follow each other in the cache.
            oChunk.m_bLastChunk = nEnd == nSides;
            oChunk.m_strName = ZoneName(m_nZoneCounter);
            oChunk.m_strType = strType;
            oChunk.m_dBufferDistance = dBuffer;
            // The piece's sides go straight from the points into the record: a piece made
            // of lines first costs more than reading the whole file. A point not finite, or
            // one repeating the point before it, makes no side: the file cannot be read.
            GMP::GeometryRecordC oRecord(REC_PolygonData);
            if (!oChunk.StoreSidesToRecord(oRecord, &vecPoints[nFirst + nStart], static_cast<size_t>(nEnd - nStart)))
                return false;
            if (!AppendToCache(oRecord))
                return false;
        }
        return true;
    }
    catch (const std::exception&)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
}

bool ZonesDataFileC::ImportShapefile(const StringC& strPath)
{
    if (GetShotpegModel() == nullptr)
        return false;
    const std::string strBase = ShapefileBase(strPath);
    SHP::EsriShapefileC oReader;
    // The reader is opened before the cache is touched, so a shapefile that fails here leaves an
    // existing cache in place.
    oReader.Open(strBase.c_str());
    if (oReader.GetError() == SHP::EsriShapefileC::ERR_RecordDoesNotFit)
        ShowShapefileMessage(TOK_NotShapefile, MSG_NotShapefile, strBase + ".shp");
    if (oReader.GetError() != SHP::EsriShapefileC::ERR_None)
        return false;
    m_nZoneCounter = m_nRecordCounter = 0;
    m_poConverter.reset();
    if (!StartCache(strPath))
        return false;
    if (!WriteCacheHeader())
        return EndImport(false);
    ImportS oImport;
    bool bImported = true;
    for (int nRecord = 1; bImported && nRecord <= oReader.GetRecords(); ++nRecord)
        bImported = ImportShapeRecord(oReader, strBase + ".shp", nRecord, oImport);
    return EndImport(bImported && m_nRecordCounter > 0 && m_nZoneCounter > 0);
}

bool ZonesDataFileC::ImportShapeRecord(SHP::EsriShapefileC& oReader, const std::string& strShp, int nRecord,
                                       ImportS& oImport)
{
    // The count leaves out the last stored point, as the reading of point nPoints + 1 below shows.
    // 0 means failure, told to the surveyor when the cause is several parts; a negative count
    // passes as a record without a zone.
    const int nPoints = oReader.SelectRecord(nRecord);
    if (oReader.GetError() == SHP::EsriShapefileC::ERR_RecordDoesNotFit)
    {
        ShowShapefileMessage(TOK_NotShapefile, MSG_NotShapefile, strShp);
        return false;
    }
    if (nPoints == 0)
    {
        if (oReader.GetError() == SHP::EsriShapefileC::ERR_SeveralParts)
        {
            ABL::MessageBoxC(KIND_Error, MSG_SeveralParts, APPL_SEISMIC, TOK_SeveralParts).Run();
            GetShotpegModel()->m_bZoneFileErrorShown = true;
        }
        return false;
    }
    if (nPoints > 0)
    {
        // Without text in the type field the zone is written with an empty type.
        const char* pszType = oReader.GetAttributeText(nRecord, TYPE_FIELD);
        const StringC strType = pszType == nullptr ? StringC() : TextOfField(pszType, std::strlen(pszType));
        // A ring left open, as some writers store it, ends on a corner of its own rather
        // than on its first point again: dropping it would leave that corner outside the zone.
        const int nRing = nPoints >= 2 && !EndsOnFirstPoint(oReader, nRecord, nPoints + 1) ? nPoints + 1 : nPoints;
        // A square stored closed has 5 points: nPoints is 4, point 5 repeats the first, and nRing
        // stays 4. Stored open it has 4: nPoints is 3, point 4 is a corner, and nRing becomes 4.
        // The two extra elements are the padding WriteShapefilePolygon requires.
        oImport.vecRing.assign(static_cast<size_t>(nRing) + 2, GMP::Point3DC());
        for (int j = 1; j <= nRing; ++j)
        {
            SHP::ShapePointC oShapePoint;
            oReader.ReadPoint(oShapePoint, nRecord, j);
            ShowProgress(++oImport.nPointIndex, oImport.dThreshold);
            oImport.vecRing[static_cast<size_t>(j)].Set(oShapePoint.GetX(), oShapePoint.GetY(), 0.0);
        }
        // A shorter ring writes no zone, yet its record still counts as read.
        if (nRing >= 2)
        {
            if (!WriteShapefilePolygon(strType, nRing, oImport.vecRing))
                return false;
            ++m_nZoneCounter;
        }
    }
    ++m_nRecordCounter;
    return true;
}
} // namespace SES

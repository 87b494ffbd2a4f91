#include "DbHeaderPagesC.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <cstring>
#include <string_view>
#include <vector>

namespace ODM
{
namespace
{
// The engine's file: a header of 100 bytes at the start of the first page, then pages of
// one size, each a node of a b-tree. The schema's tree starts on the first page.
const char s_szMagic[] = "SQLite format 3";
constexpr std::size_t FILE_HEADER = 100;
constexpr unsigned char TABLE_INTERIOR = 5;
constexpr unsigned char TABLE_LEAF = 13;
constexpr std::uint32_t SCHEMA_ROOT = 1;
// Deeper than the schema's or the header's tree of any job.
constexpr int MAX_DEPTH = 8;

std::uint32_t Get2(const unsigned char* p) { return static_cast<std::uint32_t>(p[0] << 8 | p[1]); }

std::uint32_t Get4(const unsigned char* p) { return Get2(p) << 16 | Get2(p + 2); }

// Seven bits a byte, most significant first, while the top bit is set; a ninth byte
// gives all its eight.
bool ReadVarint(const unsigned char*& p, const unsigned char* pEnd, std::uint64_t& nValue)
{
    nValue = 0;
    for (int i = 0; i < 9 && p < pEnd; ++i)
    {
        const unsigned char c = *p++;
        if (i == 8)
        {
            nValue = nValue << 8 | c;
            return true;
        }
        nValue = nValue << 7 | (c & 0x7F);
        if ((c & 0x80) == 0)
        {
            return true;
        }
    }
    return false;
}

struct ValueS
{
    enum KindE
    {
        VK_Null,
        VK_Integer,
        VK_Real,
        VK_Text,
        VK_Blob
    };
    KindE eKind = VK_Null;
    std::int64_t nInteger = 0;
    double dReal = 0.0;
    std::string_view strBytes;
};

// A signed big-endian integer of nBytes bytes.
std::int64_t SignedInteger(const unsigned char* p, std::size_t nBytes)
{
    std::uint64_t nValue = (p[0] & 0x80) != 0 ? ~std::uint64_t(0) : 0;
    for (std::size_t i = 0; i < nBytes; ++i)
    {
        nValue = nValue << 8 | p[i];
    }
    return static_cast<std::int64_t>(nValue);
}

// One value of a record by its serial type: integers of 1 to 8 bytes, a real of 8, the
// constants 0 and 1, text or a blob of (type - 12) / 2 bytes.
bool ParseValue(std::uint64_t nType, const unsigned char*& p, const unsigned char* pEnd, ValueS& oValue)
{
    static const std::size_t s_anIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
    std::size_t nBytes = 0;
    if (nType >= 1 && nType <= 6)
    {
        nBytes = s_anIntegerBytes[nType];
        oValue.eKind = ValueS::VK_Integer;
    }
    else if (nType == 7)
    {
        nBytes = 8;
        oValue.eKind = ValueS::VK_Real;
    }
    else if (nType == 8 || nType == 9)
    {
        oValue.eKind = ValueS::VK_Integer;
        oValue.nInteger = static_cast<std::int64_t>(nType - 8);
    }
    else if (nType >= 12)
    {
        nBytes = static_cast<std::size_t>((nType - 12) / 2);
        oValue.eKind = nType % 2 == 1 ? ValueS::VK_Text : ValueS::VK_Blob;
    }
    else if (nType != 0)
    {
        return false;
    }
    if (static_cast<std::size_t>(pEnd - p) < nBytes)
    {
        return false;
    }
    if (oValue.eKind == ValueS::VK_Integer && nBytes > 0)
    {
        oValue.nInteger = SignedInteger(p, nBytes);
    }
    else if (oValue.eKind == ValueS::VK_Real)
    {
        const std::uint64_t nBits = static_cast<std::uint64_t>(SignedInteger(p, nBytes));
        std::memcpy(&oValue.dReal, &nBits, sizeof(oValue.dReal));
        // The engine reads a stored NaN as no value.
        if (std::isnan(oValue.dReal))
        {
            oValue.eKind = ValueS::VK_Null;
        }
    }
    else if (oValue.eKind == ValueS::VK_Text || oValue.eKind == ValueS::VK_Blob)
    {
        oValue.strBytes = std::string_view(reinterpret_cast<const char*>(p), nBytes);
    }
    p += nBytes;
    return true;
}

// A record: the size of its header, the serial types of its values, then their bytes.
bool ParseRecord(const unsigned char* pRecord, std::size_t nSize, std::vector<ValueS>& vecValues)
{
    vecValues.clear();
    const unsigned char* const pEnd = pRecord + nSize;
    const unsigned char* pType = pRecord;
    std::uint64_t nHeader = 0;
    if (!ReadVarint(pType, pEnd, nHeader) || nHeader > nSize || pRecord + nHeader < pType)
    {
        return false;
    }
    const unsigned char* const pTypesEnd = pRecord + nHeader;
    const unsigned char* pBody = pTypesEnd;
    while (pType < pTypesEnd)
    {
        std::uint64_t nType = 0;
        ValueS oValue;
        if (!ReadVarint(pType, pTypesEnd, nType) || !ParseValue(nType, pBody, pEnd, oValue))
        {
            return false;
        }
        vecValues.push_back(oValue);
    }
    return true;
}

struct FileS
{
    int nFd = -1;
    std::uint32_t nPageSize = 0;
    // The page less the bytes an extension keeps at its end.
    std::uint32_t nUsable = 0;
    std::uint32_t nPages = 0;
};

// A page size of a power of two from 512 to 65536 (written as 1), UTF-8 text, the payload
// fractions the engine has always written, and no more pages than the file holds.
bool ReadFileHeader(FileS& oFile)
{
    unsigned char a[FILE_HEADER];
    struct stat oStat;
    if (pread(oFile.nFd, a, FILE_HEADER, 0) != static_cast<ssize_t>(FILE_HEADER) || fstat(oFile.nFd, &oStat) != 0 ||
        std::memcmp(a, s_szMagic, sizeof(s_szMagic)) != 0)
    {
        return false;
    }
    const std::uint32_t nSize = Get2(a + 16) == 1 ? 65536 : Get2(a + 16);
    if (nSize < 512 || (nSize & (nSize - 1)) != 0 || a[18] < 1 || a[18] > 2 || a[19] < 1 || a[19] > 2 ||
        a[21] != 64 || a[22] != 32 || a[23] != 32 || Get4(a + 56) != 1 || nSize - a[20] < 480)
    {
        return false;
    }
    oFile.nPageSize = nSize;
    oFile.nUsable = nSize - a[20];
    // The header's page count holds while the change counter it was written with does.
    const std::uint64_t nFilePages = static_cast<std::uint64_t>(oStat.st_size) / nSize;
    const bool bCounted = Get4(a + 28) != 0 && std::memcmp(a + 24, a + 92, 4) == 0;
    const std::uint64_t nPages = bCounted ? Get4(a + 28) : nFilePages;
    oFile.nPages = static_cast<std::uint32_t>(nPages);
    return nPages != 0 && nPages <= nFilePages && nPages <= UINT32_MAX;
}

bool ReadPage(const FileS& oFile, std::uint32_t nPage, std::vector<unsigned char>& vecPage)
{
    vecPage.resize(oFile.nPageSize);
    const off_t nOffset = static_cast<off_t>(nPage - 1) * oFile.nPageSize;
    return pread(oFile.nFd, vecPage.data(), oFile.nPageSize, nOffset) == static_cast<ssize_t>(oFile.nPageSize);
}

// Called with each row of a tree in the order of its row ids; false stops the walk.
using RowVisitorT = std::function<bool(const std::vector<ValueS>&)>;

enum class WalkE
{
    Whole,
    Stopped,
    Foreign
};

// One walk's pages: a page met twice, or more pages than a job's schema fills, is a
// damage, whose pages could otherwise lead the walk in a ring. A page of each depth and
// the values of a row are kept for the whole walk: a job list walks the schema of every job.
struct WalkS
{
    const FileS& oFile;
    const RowVisitorT& fnRow;
    std::vector<std::uint32_t> vecSeen;
    std::vector<unsigned char> avecPages[MAX_DEPTH + 1];
    std::vector<ValueS> vecValues;
};
constexpr std::size_t MAX_PAGES = 64;

WalkE WalkTree(WalkS& oWalk, std::uint32_t nPage, int nDepth);

// A leaf cell: the row's size, its row id, the row; a longer row goes on in overflow pages.
WalkE VisitRow(WalkS& oWalk, const unsigned char* pCell, const unsigned char* pEnd)
{
    std::uint64_t nPayload = 0;
    std::uint64_t nRowId = 0;
    if (!ReadVarint(pCell, pEnd, nPayload) || !ReadVarint(pCell, pEnd, nRowId) ||
        nPayload > oWalk.oFile.nUsable - 35 || nPayload > static_cast<std::uint64_t>(pEnd - pCell) ||
        !ParseRecord(pCell, static_cast<std::size_t>(nPayload), oWalk.vecValues))
    {
        return WalkE::Foreign;
    }
    return oWalk.fnRow(oWalk.vecValues) ? WalkE::Whole : WalkE::Stopped;
}

// The cells of a page lie in the order of their row ids; a node's cell leads to the child
// of the smaller ones, its last child follows the cells.
WalkE WalkCells(WalkS& oWalk, std::uint32_t nPage, const std::vector<unsigned char>& vecPage, int nDepth)
{
    const std::size_t nHeader = nPage == 1 ? FILE_HEADER : 0;
    const unsigned char* const pPage = vecPage.data();
    const unsigned char* const pEnd = pPage + oWalk.oFile.nUsable;
    const bool bInterior = pPage[nHeader] == TABLE_INTERIOR;
    const std::uint32_t nCells = Get2(pPage + nHeader + 3);
    const std::size_t nPointers = nHeader + (bInterior ? 12 : 8);
    if ((!bInterior && pPage[nHeader] != TABLE_LEAF) || nPointers + 2 * nCells > oWalk.oFile.nUsable)
    {
        return WalkE::Foreign;
    }
    for (std::uint32_t i = 0; i < nCells; ++i)
    {
        const std::uint32_t nCell = Get2(pPage + nPointers + 2 * i);
        if (nCell < nPointers + 2 * nCells || nCell + 4 > oWalk.oFile.nUsable)
        {
            return WalkE::Foreign;
        }
        const WalkE eCell = bInterior ? WalkTree(oWalk, Get4(pPage + nCell), nDepth + 1)
                                      : VisitRow(oWalk, pPage + nCell, pEnd);
        if (eCell != WalkE::Whole)
        {
            return eCell;
        }
    }
    return bInterior ? WalkTree(oWalk, Get4(pPage + nHeader + 8), nDepth + 1) : WalkE::Whole;
}

WalkE WalkTree(WalkS& oWalk, std::uint32_t nPage, int nDepth)
{
    std::vector<std::uint32_t>& vecSeen = oWalk.vecSeen;
    if (nDepth > MAX_DEPTH || nPage == 0 || nPage > oWalk.oFile.nPages || vecSeen.size() == MAX_PAGES ||
        std::find(vecSeen.begin(), vecSeen.end(), nPage) != vecSeen.end())
    {
        return WalkE::Foreign;
    }
    vecSeen.push_back(nPage);
    std::vector<unsigned char>& vecPage = oWalk.avecPages[nDepth];
    return ReadPage(oWalk.oFile, nPage, vecPage) ? WalkCells(oWalk, nPage, vecPage, nDepth) : WalkE::Foreign;
}

WalkE Walk(const FileS& oFile, std::uint32_t nRoot, const RowVisitorT& fnRow)
{
    WalkS oWalk{oFile, fnRow, {}, {}, {}};
    return WalkTree(oWalk, nRoot, 0);
}

bool IsText(const ValueS& oValue, std::string_view strText)
{
    return oValue.eKind == ValueS::VK_Text && oValue.strBytes == strText;
}

// A real column keeps a whole number as an integer.
bool TakeNumber(const ValueS& oValue, double& dValue)
{
    dValue = oValue.eKind == ValueS::VK_Real ? oValue.dReal : static_cast<double>(oValue.nInteger);
    return oValue.eKind == ValueS::VK_Real || oValue.eKind == ValueS::VK_Integer;
}

// The header's columns: id, name, creator, description, sub_kind, created, modified.
bool TakeHeader(const std::vector<ValueS>& vecValues, JobInfoC& oInfo)
{
    double dCreated = 0.0;
    double dModified = 0.0;
    if (vecValues.size() < 7 || vecValues[2].eKind != ValueS::VK_Text || vecValues[3].eKind != ValueS::VK_Text ||
        vecValues[4].eKind != ValueS::VK_Integer || !TakeNumber(vecValues[5], dCreated) ||
        !TakeNumber(vecValues[6], dModified))
    {
        return false;
    }
    oInfo.SetCreator(StringC::FromUtf8(std::string(vecValues[2].strBytes)));
    oInfo.SetDescription(StringC::FromUtf8(std::string(vecValues[3].strBytes)));
    oInfo.SetSubKind(static_cast<short>(vecValues[4].nInteger));
    oInfo.SetCreationTime(dCreated);
    oInfo.SetModificationTime(dModified);
    return true;
}

// The column definitions of a CREATE TABLE text: its parts between the first parenthesis
// and the one that closes it, split at the commas outside parentheses.
std::vector<std::string_view> ColumnDefinitions(std::string_view strSql)
{
    std::vector<std::string_view> vecColumns;
    std::size_t nStart = strSql.find('(');
    if (nStart == std::string_view::npos)
    {
        return vecColumns;
    }
    int nDepth = 0;
    for (std::size_t n = ++nStart; n < strSql.size(); ++n)
    {
        const char c = strSql[n];
        if (c == '(')
        {
            ++nDepth;
        }
        else if ((c == ')' && nDepth-- == 0) || (c == ',' && nDepth == 0))
        {
            vecColumns.push_back(strSql.substr(nStart, n - nStart));
            if (c == ')')
            {
                break;
            }
            nStart = n + 1;
        }
    }
    return vecColumns;
}

// The header is read by position, so only from a table that declares the header's columns
// first and in that order (the engine reads them by name): any other table is the engine's.
bool DeclaresHeaderColumns(const ValueS& oSql)
{
    static constexpr std::string_view s_aNames[] = {"id", "name", "creator", "description", "sub_kind", "created", "modified"};
    constexpr std::string_view BLANKS = " \t\r\n";
    if (oSql.eKind != ValueS::VK_Text)
    {
        return false;
    }
    const std::vector<std::string_view> vecColumns = ColumnDefinitions(oSql.strBytes);
    if (vecColumns.size() < std::size(s_aNames))
    {
        return false;
    }
    for (std::size_t i = 0; i < std::size(s_aNames); ++i)
    {
        std::string_view strColumn = vecColumns[i];
        strColumn.remove_prefix(std::min(strColumn.find_first_not_of(BLANKS), strColumn.size()));
        if (strColumn.substr(0, strColumn.find_first_of(BLANKS)) != s_aNames[i])
        {
            return false;
        }
    }
    return true;
}

// A schema entry: kind, name, table, root page (none for a view or trigger), its SQL
// (none for an index the engine made itself).
bool IsSchemaEntry(const std::vector<ValueS>& vecValues, std::uint32_t nPages)
{
    return vecValues.size() == 5 && vecValues[0].eKind == ValueS::VK_Text && vecValues[1].eKind == ValueS::VK_Text &&
           vecValues[2].eKind == ValueS::VK_Text && vecValues[3].eKind == ValueS::VK_Integer &&
           vecValues[3].nInteger >= 0 && vecValues[3].nInteger <= nPages &&
           (vecValues[4].eKind == ValueS::VK_Text || vecValues[4].eKind == ValueS::VK_Null);
}

// The engine reads the whole schema with any row: a job is read here only when every page
// of its schema is whole. Its entry of the header table gives the page the header's tree
// starts on; the header is the first row there.
bool ReadHeader(const FileS& oFile, JobInfoC& oInfo)
{
    std::int64_t nRoot = 0;
    const auto fnEntry = [&oFile, &nRoot](const std::vector<ValueS>& vecValues) {
        if (!IsSchemaEntry(vecValues, oFile.nPages))
        {
            nRoot = 0;
            return false;
        }
        if (IsText(vecValues[0], "table") && IsText(vecValues[1], "job_header"))
        {
            nRoot = DeclaresHeaderColumns(vecValues[4]) ? vecValues[3].nInteger : 0;
        }
        return true;
    };
    if (Walk(oFile, SCHEMA_ROOT, fnEntry) != WalkE::Whole || nRoot <= SCHEMA_ROOT)
    {
        return false;
    }
    bool bTaken = false;
    Walk(oFile, static_cast<std::uint32_t>(nRoot), [&bTaken, &oInfo](const std::vector<ValueS>& vecValues) {
        bTaken = TakeHeader(vecValues, oInfo);
        return false;
    });
    return bTaken;
}
} // namespace

bool DbHeaderPagesC::Read(const std::string& strPath, JobInfoC& oInfo)
{
    FileS oFile;
    oFile.nFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (oFile.nFd < 0)
    {
        return false;
    }
    const bool bRead = ReadFileHeader(oFile) && ReadHeader(oFile, oInfo);
    close(oFile.nFd);
    return bRead;
}
} // namespace ODM

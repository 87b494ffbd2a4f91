// The cloud's file operations; their layouts are written down in TmqMsc100.h.
#include "IO/WholeFileWriter.h"
#include "MscKernel/GCloud.h"
#include "MscKernel/KitFault.h"
#include "ProgressRun.h"
#include "PtsReader.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MscKernel::Cloud
{
namespace
{
using Testing::KitFault;

// Zero is success. A file that cannot be opened, mapped, written or committed gives the same 1, so
// a caller cannot tell these causes apart.
enum FileResult
{
    FILE_OK = 0,
    FILE_UNREADABLE = 1
};

// The whole file mapped for reading, unmapped when done.
class MappedFile
{
public:
    // Leaves one of three states: not open when the path cannot be opened, is no regular file or
    // fails to map; open without a mapping when the file is empty; open and mapped otherwise.
    // Early returns leave the descriptor in its member, so that the destructor closes it.
    explicit MappedFile(const std::string& strPath)
    {
        m_nDescriptor = ::open(strPath.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat oStat{};
        if (m_nDescriptor < 0 || ::fstat(m_nDescriptor, &oStat) != 0 || !S_ISREG(oStat.st_mode))
        {
            return;
        }
        m_bOpen = true;
        m_nSize = static_cast<std::size_t>(oStat.st_size);
        // mmap refuses a length of zero, so an empty file counts as open and GetText gives an
        // empty view.
        if (m_nSize == 0)
        {
            return;
        }
        void* pData = ::mmap(nullptr, m_nSize, PROT_READ, MAP_PRIVATE, m_nDescriptor, 0);
        if (pData == MAP_FAILED)
        {
            m_bOpen = false;
            return;
        }
        // Set only after the MAP_FAILED test, so that a non-null pointer means there is a mapping
        // to undo.
        m_pData = static_cast<const char*>(pData);
    }
    ~MappedFile()
    {
        if (m_pData != nullptr)
        {
            ::munmap(const_cast<char*>(m_pData), m_nSize);
        }
        if (m_nDescriptor >= 0)
        {
            ::close(m_nDescriptor);
        }
    }
    // A copy would unmap and close the same resources a second time.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    bool IsOpen() const { return m_bOpen; }
    // The view points into the mapping and is valid only while this object lives.
    std::string_view GetText() const { return m_pData ? std::string_view(m_pData, m_nSize) : std::string_view(); }

private:
    int m_nDescriptor = -1;
    bool m_bOpen = false;
    const char* m_pData = nullptr;
    std::size_t m_nSize = 0;
};

// Text gathered in blocks and handed to the file a block at a time.
class BlockBuffer
{
public:
    // The writer is held by reference and must outlive the buffer. There is no flush on
    // destruction: the last block reaches the file only through an explicit Flush.
    explicit BlockBuffer(IO::WholeFileWriter& oFile) : m_oFile(oFile) {}
    void Number(double dValue)
    {
        Room();
        // to_chars writes the shortest text that reads back as the same double, whatever the
        // locale. It adds no terminator; its end pointer gives the new fill level.
        m_nUsed = static_cast<std::size_t>(std::to_chars(m_acBlock + m_nUsed, m_acBlock + sizeof(m_acBlock), dValue).ptr - m_acBlock);
    }
    void Count(std::uint64_t nValue)
    {
        Room();
        m_nUsed = static_cast<std::size_t>(std::to_chars(m_acBlock + m_nUsed, m_acBlock + sizeof(m_acBlock), nValue).ptr - m_acBlock);
    }
    // Room guarantees 32 bytes only, so nBytes must not exceed 32; the callers here pass 1 or 4.
    void Raw(const void* pData, std::size_t nBytes)
    {
        Room();
        std::memcpy(m_acBlock + m_nUsed, pData, nBytes);
        m_nUsed += nBytes;
    }
    void Char(char c) { Raw(&c, 1); }
    bool Flush()
    {
        const bool bWritten = m_oFile.Write(m_acBlock, m_nUsed);
        m_nUsed = 0;
        return bWritten;
    }

private:
    // Room for the longest item: a double's shortest form takes at most 24 characters.
    void Room()
    {
        // With a block of 65536 bytes, an item still goes in at 65504 used; from 65505 on the
        // block is written out first.
        if (m_nUsed + 32 > sizeof(m_acBlock))
        {
            Flush();
        }
    }
    IO::WholeFileWriter& m_oFile;
    char m_acBlock[1 << 16];
    std::size_t m_nUsed = 0;
};

void LittleEndian(BlockBuffer& oBuffer, std::uint64_t nValue, std::size_t nBytes)
{
    // Shifting takes the lowest byte first whatever the machine's own byte order: 1 in four bytes
    // becomes 01 00 00 00. nBytes may be at most 8, the width of the value.
    for (std::size_t i = 0; i < nBytes; ++i)
    {
        oBuffer.Char(static_cast<char>((nValue >> (8 * i)) & 0xFF));
    }
}
// Writes the header, then each point, with progress; the target changes only once the
// whole file is written, and not when the operation is abandoned.
template <typename Header, typename Point>
int WriteFile(const std::string& strPath, std::size_t nPoints, General::Thermometer* poThermometer, Header fnHeader,
              Point fnPoint)
{
    IO::WholeFileWriter oFile(strPath);
    if (!oFile.IsOpen())
    {
        return FILE_UNREADABLE;
    }
    // The object carries its 64 KiB block inside itself, so it goes on the heap instead of the
    // stack.
    auto poBuffer = std::make_unique<BlockBuffer>(oFile);
    General::ProgressRun oRun(poThermometer, nPoints);
    fnHeader(*poBuffer);
    for (std::size_t i = 0; i < nPoints; ++i)
    {
        fnPoint(*poBuffer, i);
        oRun.Step(i);
    }
    oRun.Finish();
    // The order matters: the remaining text must reach the writer before Commit, and a failed last
    // write skips Commit.
    return poBuffer->Flush() && oFile.Commit() ? FILE_OK : FILE_UNREADABLE;
}
} // namespace

int GCloud::LoadCloudPts(const General::MscString& strPath, int, Collection::TableSimpleOf<GCloud*>& oClouds,
                         General::Thermometer* poThermometer, int)
{
    int nResult = 0;
    if (KitFault::Due("LoadCloudPts", nResult))
    {
        return nResult;
    }
    const MappedFile oFile(strPath.GetUtf8());
    if (!oFile.IsOpen())
    {
        return FILE_UNREADABLE;
    }
    // Read finishes before oFile is destroyed, so the text stays mapped for as long as the reader
    // runs.
    return PtsReader(oFile.GetText(), poThermometer).Read(oClouds);
}

int GCloud::SavePts(const General::MscString& strPath, int, General::Thermometer* poThermometer) const
{
    int nResult = 0;
    if (KitFault::Due("SavePts", nResult))
    {
        return nResult;
    }
    // The text is the point count on its own line, then one line of three numbers per point: the
    // single point (1, 2.5, 3) gives "1" and then "1 2.5 3".
    return WriteFile(
        strPath.GetUtf8(), GetNbPoints(), poThermometer,
        [this](BlockBuffer& oBuffer) {
            oBuffer.Count(GetNbPoints());
            oBuffer.Char('\n');
        },
        [this](BlockBuffer& oBuffer, std::size_t i) {
            for (int a = 0; a < 3; ++a)
            {
                oBuffer.Number(m_vecXyz[3 * i + a]);
                oBuffer.Char(a < 2 ? ' ' : '\n');
            }
        });
}

int GCloud::SaveNSD(const General::MscString& strPath, General::Thermometer* poThermometer) const
{
    int nResult = 0;
    if (KitFault::Due("SaveNSD", nResult))
    {
        return nResult;
    }
    // The header takes 4 + 4 + 8 = 16 bytes and each point 3 × 8 = 24, so two points make a file
    // of 64 bytes.
    return WriteFile(
        strPath.GetUtf8(), GetNbPoints(), poThermometer,
        [this](BlockBuffer& oBuffer) {
            oBuffer.Raw("MNSD", 4);
            LittleEndian(oBuffer, 1, 4);
            LittleEndian(oBuffer, GetNbPoints(), 8);
        },
        [this](BlockBuffer& oBuffer, std::size_t i) {
            for (int a = 0; a < 3; ++a)
            {
                // The bits of the double are stored as they are, so no digit is lost to rounding.
                LittleEndian(oBuffer, std::bit_cast<std::uint64_t>(m_vecXyz[3 * i + a]), 8);
            }
        });
}
} // namespace MscKernel::Cloud

/*
 * Keeps geometry records in one binary file: a magic and version, then records one after another,
 * each with its type and byte count in front. A file is open either for writing or for reading.
 * Writing runs Create, AppendRecord and Close: records gather in a pending block that goes to the
 * writer when large enough, and Close commits the whole. Reading runs Open, which walks the record
 * headers into a list of offsets, then ReadRecord by index. Discard ends writing without a commit.
 */
#include "GMP/GeometryFileC.h"

#include <cstring>
#include <filesystem>

namespace GMP
{
namespace
{
constexpr char kMagic[4] = {'G', 'M', 'P', 'F'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint64_t kFileHeaderBytes = sizeof kMagic + sizeof kVersion;
constexpr std::uint64_t kRecordHeaderBytes = 2 * sizeof(std::uint32_t);
// Records are written out in blocks of about this size: the file system takes a few large
// writes for far less than one write of each record.
constexpr std::size_t kWriteBlockBytes = std::size_t(1) << 20;
} // namespace

GeometryFileC::~GeometryFileC()
{
    // Discard acts only on a file being written, so a writer that was never closed is dropped
    // without a commit.
    Discard();
    if (m_eMode == MODE_Read)
        Close();
}

void GeometryFileC::Attach(const std::string& strPath)
{
    Discard();
    if (m_eMode == MODE_Read)
        Close();
    m_strPath = strPath;
}

bool GeometryFileC::Exists() const
{
    // The overload with an error code reports trouble as false instead of throwing.
    std::error_code oError;
    return !m_strPath.empty() && std::filesystem::is_regular_file(m_strPath, oError);
}

ResultT GeometryFileC::Delete()
{
    if (IsOpen() || m_strPath.empty())
        return GMP_E_FAIL;
    std::error_code oError;
    std::filesystem::remove(m_strPath, oError);
    // Removing a file that does not exist sets no error, so it counts as success.
    return oError ? GMP_E_FAIL : GMP_S_OK;
}

ResultT GeometryFileC::Create()
{
    if (IsOpen() || m_strPath.empty())
        return GMP_E_FAIL;
    m_poWriter = std::make_unique<IO::WholeFileWriter>(m_strPath);
    if (!m_poWriter->IsOpen())
    {
        m_poWriter.reset();
        return GMP_E_FAIL;
    }
    m_eMode = MODE_Write;
    m_vecOffsets.clear();
    // Even when this first write fails the mode stays MODE_Write, so Close or Discard must still
    // end it.
    m_bWriteFailed = !m_poWriter->Write(kMagic, sizeof kMagic) ||
                     !m_poWriter->Write(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
    return m_bWriteFailed ? GMP_E_FAIL : GMP_S_OK;
}

ResultT GeometryFileC::Open()
{
    if (IsOpen() || m_strPath.empty())
        return GMP_E_FAIL;
    m_oStream.open(m_strPath, std::ios::in | std::ios::binary);
    if (!m_oStream)
        return GMP_E_FAIL;
    // The mode is set before the index is read because Close refuses a closed file and is needed
    // for the failure path below.
    m_eMode = MODE_Read;
    std::error_code oError;
    const std::uint64_t nSize = std::filesystem::file_size(m_strPath, oError);
    if (oError || ReadIndex(nSize) != GMP_S_OK)
    {
        Close();
        return GMP_E_FAIL;
    }
    return GMP_S_OK;
}

// Visits only the record headers and skips the contents. Records of 10 and 20 bytes lie at offsets
// 8 and 26, and the walk must end at exactly 54; a tail too short for its header or its stated
// size fails the whole file.
ResultT GeometryFileC::ReadIndex(std::uint64_t nFileSize)
{
    m_vecOffsets.clear();
    char acMagic[sizeof kMagic] = {};
    std::uint32_t ulVersion = 0;
    m_oStream.read(acMagic, sizeof acMagic);
    m_oStream.read(reinterpret_cast<char*>(&ulVersion), sizeof ulVersion);
    if (!m_oStream || std::memcmp(acMagic, kMagic, sizeof kMagic) != 0 || ulVersion != kVersion)
        return GMP_E_FAIL;
    std::uint64_t nOffset = kFileHeaderBytes;
    while (nOffset < nFileSize)
    {
        std::uint32_t aulHeader[2] = {};
        // Checked first so that the subtraction in the size test below cannot wrap below zero.
        if (nFileSize - nOffset < kRecordHeaderBytes)
            return GMP_E_FAIL;
        m_oStream.seekg(static_cast<std::streamoff>(nOffset));
        m_oStream.read(reinterpret_cast<char*>(aulHeader), sizeof aulHeader);
        if (!m_oStream || aulHeader[1] > nFileSize - nOffset - kRecordHeaderBytes)
            return GMP_E_FAIL;
        m_vecOffsets.push_back(nOffset);
        nOffset += kRecordHeaderBytes + aulHeader[1];
    }
    return GMP_S_OK;
}

ResultT GeometryFileC::Close()
{
    if (m_eMode == MODE_Closed)
        return GMP_E_FAIL;
    const bool bWrite = m_eMode == MODE_Write;
    // The last, partly filled block has to reach the writer before the commit; a failure is kept
    // in m_bWriteFailed and read below.
    if (bWrite)
        WritePending();
    m_oStream.close();
    m_eMode = MODE_Closed;
    m_vecOffsets.clear();
    if (!bWrite)
        return GMP_S_OK;
    // One failed write is enough to skip the commit.
    const bool bWhole = !m_bWriteFailed && m_poWriter->Commit();
    m_poWriter.reset();
    return bWhole ? GMP_S_OK : GMP_E_FAIL;
}

void GeometryFileC::Discard()
{
    if (m_eMode != MODE_Write)
        return;
    m_vecPending.clear();
    m_poWriter.reset();
    m_eMode = MODE_Closed;
    m_vecOffsets.clear();
}

ResultT GeometryFileC::AppendRecord(const GeometryRecordC& oRecord)
{
    // The record header holds the size in 32 bits, so larger contents are refused.
    if (m_eMode != MODE_Write || m_bWriteFailed || oRecord.GetBytes().size() > UINT32_MAX)
        return GMP_E_FAIL;
    const std::uint32_t aulHeader[2] = {oRecord.GetType(), static_cast<std::uint32_t>(oRecord.GetBytes().size())};
    const auto* pcHeader = reinterpret_cast<const char*>(aulHeader);
    const auto* pcBytes = reinterpret_cast<const char*>(oRecord.GetBytes().data());
    m_vecPending.insert(m_vecPending.end(), pcHeader, pcHeader + sizeof aulHeader);
    m_vecPending.insert(m_vecPending.end(), pcBytes, pcBytes + oRecord.GetBytes().size());
    if (m_vecPending.size() >= kWriteBlockBytes && WritePending() != GMP_S_OK)
        return GMP_E_FAIL;
    // While writing, the list only counts the records; the zero is no usable offset, and
    // ReadRecord refuses this mode.
    m_vecOffsets.push_back(0);
    return GMP_S_OK;
}

// A failure sticks: later blocks are dropped unwritten, and AppendRecord refuses further records.
ResultT GeometryFileC::WritePending()
{
    if (!m_vecPending.empty() && !m_bWriteFailed)
    {
        m_bWriteFailed = !m_poWriter->Write(m_vecPending.data(), m_vecPending.size());
    }
    m_vecPending.clear();
    return m_bWriteFailed ? GMP_E_FAIL : GMP_S_OK;
}

ResultT GeometryFileC::ReadRecord(std::size_t nIndex, GeometryRecordC& oRecord)
{
    if (m_eMode != MODE_Read || nIndex >= m_vecOffsets.size())
        return GMP_E_FAIL;
    std::uint32_t aulHeader[2] = {};
    // A failed read leaves its flags on the stream, and they would make this seek and every later
    // read fail too.
    m_oStream.clear();
    m_oStream.seekg(static_cast<std::streamoff>(m_vecOffsets[nIndex]));
    m_oStream.read(reinterpret_cast<char*>(aulHeader), sizeof aulHeader);
    // The header starts as zeros, so a failed header read asks for no bytes here and is caught by
    // the stream test below.
    std::vector<unsigned char> vecBytes(aulHeader[1]);
    m_oStream.read(reinterpret_cast<char*>(vecBytes.data()), static_cast<std::streamsize>(vecBytes.size()));
    if (!m_oStream)
        return GMP_E_FAIL;
    oRecord.SetContent(aulHeader[0], std::move(vecBytes));
    return GMP_S_OK;
}
} // namespace GMP

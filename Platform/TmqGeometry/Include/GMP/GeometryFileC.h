#pragma once
#include "GMP/GeometryRecordC.h"
#include "IO/WholeFileWriter.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace GMP
{
// A file of typed records kept in order. A file written anew is written under a temporary
// name and takes its own name only when it is closed after a complete write, so that a
// write that fails or is cut off never leaves a file that looks whole. Opening reads the
// record index and checks every length against the file, so a damaged file fails to open.
class GeometryFileC
{
public:
    GeometryFileC() = default;
    ~GeometryFileC();
    GeometryFileC(const GeometryFileC&) = delete;
    GeometryFileC& operator=(const GeometryFileC&) = delete;

    // Closes what is open (an unfinished write is dropped) and names the file.
    void Attach(const std::string& strPath);
    const std::string& GetPath() const { return m_strPath; }
    bool Exists() const;
    ResultT Delete();

    // Starts a new file under the temporary name; the file under its own name is kept
    // until the write completes.
    ResultT Create();
    ResultT Open();
    bool IsOpen() const { return m_eMode != MODE_Closed; }
    bool IsWriting() const { return m_eMode == MODE_Write; }
    // After a write, the file takes its own name; fails when the write went wrong.
    ResultT Close();
    // Drops an unfinished write; the file under its own name stays as it was.
    void Discard();

    ResultT AppendRecord(const GeometryRecordC& oRecord);
    std::size_t GetRecordCount() const { return m_vecOffsets.size(); }
    // Record n counts from 0.
    ResultT ReadRecord(std::size_t nIndex, GeometryRecordC& oRecord);

private:
    enum ModeE
    {
        MODE_Closed,
        MODE_Read,
        MODE_Write
    };
    ResultT ReadIndex(std::uint64_t nFileSize);
    // The records appended since the last block went out; fails once a write failed.
    ResultT WritePending();

    std::string m_strPath;
    ModeE m_eMode = MODE_Closed;
    std::fstream m_oStream;
    // The file being written, in the target's place only once closed whole.
    std::unique_ptr<IO::WholeFileWriter> m_poWriter;
    bool m_bWriteFailed = false;
    std::vector<std::uint64_t> m_vecOffsets;
    // Appended records not yet written out.
    std::vector<char> m_vecPending;
};
} // namespace GMP

#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace CNV
{
// The text-file reader of the line-based formats. Lines come back whole, without their
// end: a line feed, a carriage return and line feed, or a carriage return alone.
// Not in pieces of a buffer's size, and a path is kept whole: the piece of a long line
// would be read as a record of its own, and a cut path would open another file. A carriage
// return is no part of the text, so files of other systems read as ours.
class FileC
{
public:
    enum OpenModeE
    {
        OM_Read = 1,
        OM_Append = 2,
        OM_ReadBinary = 3,
        OM_WriteBinary = 4,
    };

    FileC() = default;
    virtual ~FileC();
    FileC(const FileC&) = delete;
    FileC& operator=(const FileC&) = delete;

    // The size in bytes; 0 when the file cannot be opened.
    static uint64_t GetFileSize(const char* pszPath);
    uint64_t GetSize() const { return GetFileSize(m_strPath.c_str()); }
    void SetPath(const char* pszPath);
    const std::string& GetPath() const { return m_strPath; }
    // Throws ErrorC 6 with the path when the file cannot be opened.
    void Open(int nMode, const char* pszPath = nullptr);
    // Throws ErrorC 7 with the path when closing fails.
    void Close();
    bool IsOpen() const { return m_pStream != nullptr; }
    // Line n (from 1), or the next line with 0; null at the end of the file. The text lasts
    // until the next line is read. A failed read throws ErrorC 8 naming the file and the line.
    const char* ReadLine(unsigned int nLine = 0);
    // Lines read since the start of the file: the number of the line read last.
    unsigned int GetLineNumber() const { return m_nLineNumber; }
    uint64_t Tell() const;
    void Seek(const uint64_t& ullPosition);

private:
    // The next line, null at the end of the file.
    const char* ReadOne();
    // The next line when it ends inside the block, else null with nothing read.
    const char* LineInBlock();
    // The next bytes of the stream into the buffer, once the buffer is used up; false at
    // the end of the file. A failed read throws ErrorC 8.
    bool Fill();
    // Forgets the bytes read ahead, after the stream was moved.
    void DropBuffer();

    std::FILE* m_pStream = nullptr;
    std::string m_strPath;
    std::string m_strLine;
    unsigned int m_nLineNumber = 0; // lines read since the start of the file
    // The stream is read a block at a time and its lines cut out of the block: a design of
    // 10^6 lines is read without a call per character. m_nAt is the next byte of the
    // block's m_nEnd, m_ullBlockStart the file position of its first.
    std::unique_ptr<char[]> m_pBlock;
    size_t m_nAt = 0;
    size_t m_nEnd = 0;
    uint64_t m_ullBlockStart = 0;
};
} // namespace CNV

#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace ScanData
{
// The scan file the scanning service writes for one instrument scan: UTF-8 text, the lines
// "SDB 1", "SCAN <identification>", one "<E> <N> <H>" per direction that hit and
// "END <count>". A file is taken whole or not at all: a bad header, a foreign
// identification, a bad number, a count that differs from the points or a missing END read
// nothing, so a damaged scan never buffers part of its points.
class ScanFileReaderC
{
public:
    struct PointS
    {
        double dX;
        double dY;
        double dZ;
    };
    static constexpr int OPEN_Done = 0;
    static constexpr int OPEN_Failed = 1;

    // OPEN_Done when the file could be read; its content is judged by ReadPoints.
    int Open(const std::filesystem::path& oPath);
    // The points of the scan of that identification appended; false, and nothing appended,
    // when the file is not that scan's or is damaged.
    bool ReadPoints(const std::string& strIdentification, std::vector<PointS>& vPoints) const;
    void Close();

private:
    std::string m_strContent;
    bool m_bOpen = false;
};
} // namespace ScanData

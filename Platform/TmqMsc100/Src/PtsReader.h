#pragma once
#include "MscKernel/GCloud.h"

#include <cstddef>
#include <memory>
#include <vector>
#include <string_view>

namespace MscKernel::Cloud
{
// Reads the bytes of a PTS file into new clouds: blocks of a count line and that many point
// lines, or point lines without any count line as one cloud.
class PtsReader
{
public:
    enum Result
    {
        READ = 0,
        TOO_LARGE = 2,
        REJECTED = 3
    };
    PtsReader(std::string_view strText, General::Thermometer* poThermometer);
    // Adds the clouds to oClouds; on anything but READ, and on an exception, the table
    // is as it was.
    int Read(Collection::TableSimpleOf<GCloud*>& oClouds);

private:
    enum LineKind
    {
        LINE_NONE,
        LINE_COUNT,
        LINE_POINT,
        LINE_BAD
    };
    LineKind NextLine();
    int ReadBlocks();
    GCloud* NewCloud(std::size_t nReserve);
    std::size_t LinesLeft() const;

    std::string_view m_strText;
    std::size_t m_nPos = 0;
    General::Thermometer* m_poThermometer;
    unsigned long long m_nCount = 0;
    Point::GPointDouble m_oPoint;
    // The clouds read so far; the table gets them only once the whole file is read.
    std::vector<std::unique_ptr<GCloud>> m_vecClouds;
};
} // namespace MscKernel::Cloud

#include "UTL/BoundedLine.h"

#include <limits>

namespace UTL
{
std::optional<size_t> ReadBoundedLine(std::istream& oStream, size_t nMaxBytes, std::string& strLine)
{
    // A buffer of the longest line and one byte more tells a line that is too long.
    strLine.assign(nMaxBytes + 1, '\0');
    oStream.getline(strLine.data(), static_cast<std::streamsize>(strLine.size() + 1));
    const size_t nExtracted = static_cast<size_t>(oStream.gcount());
    if (nExtracted == 0 && oStream.fail())
    {
        strLine.clear();
        return std::nullopt;
    }
    const bool bFull = oStream.fail() && !oStream.bad();
    strLine.resize(bFull || oStream.eof() ? nExtracted : nExtracted - 1);
    size_t nBytes = strLine.size();
    if (bFull)
    {
        oStream.clear();
        oStream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        const size_t nRest = static_cast<size_t>(oStream.gcount());
        nBytes += oStream.eof() ? nRest : nRest - 1;
        strLine.resize(nMaxBytes);
    }
    return nBytes;
}
} // namespace UTL

#include "IO_Utf8.h"
#include "Common/StringC.h"
#include <cstring>
#include <string>

namespace IO
{
namespace
{
bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
} // namespace

int EncodeUtf8Units(const wchar_t* pSource, int nLastSource, char* pDestination, int nLastDestination)
{
    int nLastEncoded = -1;
    int nWritten = 0;
    for (int i = 0; i <= nLastSource; ++i)
    {
        if (nWritten > nLastDestination)
        {
            return nLastEncoded;
        }
        const int nUnits = IsHighSurrogate(pSource[i]) && i < nLastSource && IsLowSurrogate(pSource[i + 1]) ? 2 : 1;
        const std::string strBytes = ::EncodeUtf8(pSource + i, static_cast<size_t>(nUnits));
        if (static_cast<int>(strBytes.size()) > nLastDestination + 1 - nWritten)
        {
            return -1;
        }
        std::memcpy(pDestination + nWritten, strBytes.data(), strBytes.size());
        nWritten += static_cast<int>(strBytes.size());
        i += nUnits - 1;
        nLastEncoded = i;
    }
    return nLastEncoded;
}
} // namespace IO

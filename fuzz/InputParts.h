#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace FuzzImport
{
// The input cut at its first nParts - 1 form feeds: the files of an input of several files
// (fewer when it holds fewer form feeds).
inline std::vector<std::string> Parts(const uint8_t* pData, size_t nSize, size_t nParts)
{
    const std::string strInput(reinterpret_cast<const char*>(pData), nSize);
    std::vector<std::string> vecParts;
    size_t nStart = 0;
    while (vecParts.size() + 1 < nParts)
    {
        const size_t nEnd = strInput.find('\f', nStart);
        if (nEnd == std::string::npos)
        {
            break;
        }
        vecParts.push_back(strInput.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    vecParts.push_back(strInput.substr(nStart));
    return vecParts;
}
} // namespace FuzzImport

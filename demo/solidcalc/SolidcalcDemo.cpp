// A small outside program over Solidcalc: two scans of a stockpile with stray points, written
// as a scanner writes PTS, are loaded, thinned to the merge budget, merged and saved as PTS
// and NSD. Usage: solidcalc-demo FOLDER
#include "C3D/Solidcalc.h"

#include <boost/make_shared.hpp>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
// A scan of the pile from one side: a cone 4 m high and 12 m across on level ground, with
// every 1000th point a stray one (a bird, dust) a few metres above. Written with the
// scanner's intensity and colour columns and CRLF line ends.
bool WriteScan(const std::string& strPath, unsigned nPoints, unsigned nSeed)
{
    std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
    if (pFile == nullptr)
    {
        return false;
    }
    std::fprintf(pFile, "%u\r\n", nPoints);
    unsigned nState = nSeed;
    const auto Next = [&nState] {
        nState = nState * 1664525u + 1013904223u;
        return (nState >> 8) / 16777216.0;
    };
    for (unsigned i = 0; i < nPoints; ++i)
    {
        const double dX = 20.0 * Next() - 10.0;
        const double dY = 20.0 * Next() - 10.0;
        double dZ = std::max(0.0, 4.0 * (1.0 - std::hypot(dX, dY) / 6.0)) + 0.01 * Next();
        if (i % 1000 == 999)
        {
            dZ += 3.0 + 5.0 * Next();
        }
        std::fprintf(pFile, "%.3f %.3f %.3f %d %d %d %d\r\n", 2600000.0 + dX, 1200000.0 + dY, 400.0 + dZ,
                     -1500 + static_cast<int>(1000 * Next()), 128, 120, 96);
    }
    return std::fclose(pFile) == 0;
}

void Report(const char* pszStep, int nResult, C3D::SolidcalcC& oLibrary)
{
    std::printf("%-44s result %2d, kit memory in use %7.2f MiB, peak %7.2f MiB\n", pszStep, nResult,
                C3D::SolidcalcC::GetMemoryInUse() / 1048576.0, oLibrary.GetMemoryPeak() / 1048576.0);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: solidcalc-demo FOLDER\n");
        return 2;
    }
    const std::filesystem::path oFolder = argv[1];
    std::filesystem::create_directories(oFolder);
    const std::string strNorth = (oFolder / "pile-north.pts").string();
    const std::string strSouth = (oFolder / "pile-south.pts").string();
    if (!WriteScan(strNorth, 400000, 17) || !WriteScan(strSouth, 300000, 29))
    {
        std::fprintf(stderr, "cannot write the scans in %s\n", oFolder.c_str());
        return 1;
    }
    C3D::SolidcalcC oLibrary;
    if (!oLibrary.Initialise())
    {
        std::fprintf(stderr, "Solidcalc did not initialise\n");
        return 1;
    }
    int nFormat = C3D::FORMAT_PTS;
    bool bSingle = true;
    auto poNorth = boost::make_shared<C3D::CloudC>();
    auto poSouth = boost::make_shared<C3D::CloudC>();
    int nResult = oLibrary.LoadCloud(nFormat, strNorth, poNorth, bSingle, nullptr);
    Report("loaded pile-north.pts", nResult, oLibrary);
    std::printf("  %u points\n", poNorth->GetNumberOfPoints());
    nResult = nResult == 0 ? oLibrary.LoadCloud(nFormat, strSouth, poSouth, bSingle, nullptr) : nResult;
    Report("loaded pile-south.pts", nResult, oLibrary);
    std::printf("  %u points\n", poSouth->GetNumberOfPoints());
    C3D::SurfaceC oSurface;
    oSurface.AddCloud(poNorth);
    oSurface.AddCloud(poSouth);
    nResult = nResult == 0 ? oSurface.MergeClouds(true, true, nullptr) : nResult;
    Report("thinned to 580,000 and merged", nResult, oLibrary);
    std::printf("  %u points in one cloud, %u left in the second holder\n", poNorth->GetNumberOfPoints(),
                poSouth->GetNumberOfPoints());
    std::string strPts = (oFolder / "pile-merged.pts").string();
    std::string strNsd = (oFolder / "pile-merged.nsd").string();
    nResult = nResult == 0 ? oLibrary.SaveCloud(nFormat, strPts, poNorth, nullptr) : nResult;
    Report("saved pile-merged.pts", nResult, oLibrary);
    int nNsd = C3D::FORMAT_NSD;
    nResult = nResult == 0 ? oLibrary.SaveCloud(nNsd, strNsd, poNorth, nullptr) : nResult;
    Report("saved pile-merged.nsd", nResult, oLibrary);
    if (nResult != 0)
    {
        int nCode = 0;
        wchar_t awcMessage[255];
        oLibrary.GetLastError(nCode, awcMessage);
        std::fprintf(stderr, "failed with result %d (last error %d: %ls)\n", nResult, nCode, awcMessage);
        return 1;
    }
    std::printf("  %s: %ju bytes, %s: %ju bytes\n", strPts.c_str(), static_cast<std::uintmax_t>(std::filesystem::file_size(strPts)),
                strNsd.c_str(), static_cast<std::uintmax_t>(std::filesystem::file_size(strNsd)));
    oSurface.ClearClouds();
    poNorth.reset();
    poSouth.reset();
    Report("all clouds released", 0, oLibrary);
    return C3D::SolidcalcC::GetMemoryInUse() == 0 ? 0 : 1;
}

// A small outside program over Solidcalc: two scans of a stockpile with stray points, written
// as a scanner writes PTS, are loaded, thinned to the merge budget, merged and saved as PTS
// and NSD; then the pile's surface is built from the merged scan inside a boundary with four
// control points, in one call with its phases timed. Usage: solidcalc-demo FOLDER
#include "C3D/Solidcalc.h"

#include <boost/make_shared.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
const char* const USAGE = "usage: solidcalc-demo FOLDER\n"
                          "  writes two scans of a stockpile into FOLDER (made when missing), merges them, builds\n"
                          "  the pile's surface and its volumes, and leaves the files it wrote there\n";

// A scan of the pile from one side: a cone 4 m high and 12 m across on level ground, with
// every 1000th point a stray one (a bird, dust) a few metres above. Written with the
// scanner's intensity and colour columns and CRLF line ends.
bool WriteScan(const std::string& strPath, unsigned nPoints, unsigned nSeed)
{
    // Binary mode keeps the CRLF line ends as written; text mode on Windows would add a second CR
    // to each.
    std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
    if (pFile == nullptr)
    {
        return false;
    }
    // The count comes first and must match the number of lines the loop writes, stray points
    // included.
    std::fprintf(pFile, "%u\r\n", nPoints);
    unsigned nState = nSeed;
    // The seed alone decides the sequence, so a scan comes out the same on each run. The unsigned
    // state wraps on overflow; the shift drops the low 8 bits, which are the least random in such
    // a generator, and dividing the other 24 by 2^24 gives a value from 0 up to but not including
    // 1.
    const auto Next = [&nState] {
        nState = nState * 1664525u + 1013904223u;
        return (nState >> 8) / 16777216.0;
    };
    for (unsigned i = 0; i < nPoints; ++i)
    {
        const double dX = 20.0 * Next() - 10.0;
        const double dY = 20.0 * Next() - 10.0;
        // The cone falls from 4 m at the centre to 0 at a radius of 6 m: 3 m out it is 4 * (1 -
        // 3/6) = 2 m high. Beyond 6 m the formula turns negative, and max keeps the ground level
        // there. Up to 1 cm of noise lies on top.
        double dZ = std::max(0.0, 4.0 * (1.0 - std::hypot(dX, dY) / 6.0)) + 0.01 * Next();
        if (i % 1000 == 999)
        {
            // Lifts the point by 3 to 8 m. A stray takes one draw more than other points, so
            // changing their share shifts the later points of the file too.
            dZ += 3.0 + 5.0 * Next();
        }
        // The cast cuts 1000 * Next() to 0 to 999, so intensities run from -1500 to -501; the
        // colour is the same for each point.
        std::fprintf(pFile, "%.3f %.3f %.3f %d %d %d %d\r\n", 2600000.0 + dX, 1200000.0 + dY, 400.0 + dZ,
                     -1500 + static_cast<int>(1000 * Next()), 128, 120, 96);
    }
    return std::fclose(pFile) == 0;
}

// Only prints and does not judge nResult, so a skipped step can be reported with the code of the
// failure before it. Both memory figures are divided by 2^20 for MiB.
void Report(const char* pszStep, int nResult, C3D::SolidcalcC& oLibrary)
{
    std::printf("%-44s result %2d, kit memory in use %7.2f MiB, peak %7.2f MiB\n", pszStep, nResult,
                C3D::SolidcalcC::GetMemoryInUse() / 1048576.0, oLibrary.GetMemoryPeak() / 1048576.0);
}

// Prints each phase of a surface build as it ends, with the time it took.
class PhaseProgress : public C3D::ProgressStateC
{
public:
    void OnProgress(float fFraction) override
    {
        static const struct
        {
            float fEnd;
            const char* pszName;
        } s_aoPhases[] = {{0.1f, "scans merged within the budget"}, {0.4f, "clipped to the boundary, stray clusters removed"},
                          {0.5f, "control points gathered and merged"}, {0.8f, "meshed directly"},
                          {1.0f, "refined within 3 cm, control and boundary points exact"}};
        // A loop rather than an if, since one call may pass several ends: a jump from 0.05 to 0.5
        // prints three phases, the first with the whole time since the last print and the other
        // two with next to none. Testing m_nPhase first keeps the table from being read past its
        // fifth row.
        while (m_nPhase < 5 && fFraction >= s_aoPhases[m_nPhase].fEnd)
        {
            const auto tNow = std::chrono::steady_clock::now();
            std::printf("  phase %zu ended at %3.0f %%: %-56s %7.1f ms\n", m_nPhase + 1, 100.0 * s_aoPhases[m_nPhase].fEnd,
                        s_aoPhases[m_nPhase].pszName, std::chrono::duration<double, std::milli>(tNow - m_tPhase).count());
            m_tPhase = tNow;
            ++m_nPhase;
        }
    }

private:
    std::size_t m_nPhase = 0;
    // The clock starts with the object, so create it right before the build it times. One object
    // serves one build, because m_nPhase does not go back to 0.
    std::chrono::steady_clock::time_point m_tPhase = std::chrono::steady_clock::now();
};

// What single precision made of the mesh, as the STL's header says it.
void PrintStlHeader(const std::string& strPath)
{
    // One byte more than is read, all zero, so the text stays terminated even after a full 80
    // bytes. A file that cannot be opened gives nRead 0 and an empty header line.
    char acHeader[81] = {};
    std::FILE* pFile = std::fopen(strPath.c_str(), "rb");
    const std::size_t nRead = pFile != nullptr ? std::fread(acHeader, 1, 80, pFile) : 0;
    if (pFile != nullptr)
    {
        std::fclose(pFile);
    }
    std::printf("  header: %.*s\n", static_cast<int>(nRead), acHeader);
}

// The pile's surface from the merged scan: a boundary ring of eight points round the pile and
// four control points surveyed on it, built with the library's defaults.
// The pile's volumes to its toe's height and inside it once closed, and its mesh written as
// DXF, STL and MSH, the DXF and MSH read back.
int MeasurePile(C3D::SolidcalcC& oLibrary, boost::shared_ptr<C3D::SurfaceC>& poSurface, const std::filesystem::path& oFolder)
{
    C3D::Point3 oLow;
    C3D::Point3 oHigh;
    poSurface->GetBoundingBox(oLow, oHigh);
    double dToe = oLow.z;
    double dAbove = 0.0;
    double dBelow = 0.0;
    int nResult = oLibrary.ComputeVolumeToHeight(poSurface, dToe, dAbove, dBelow, nullptr);
    Report("volumes to the toe's height", nResult, oLibrary);
    std::printf("  above %.3f m: %.3f m3, below: %.3f m3\n", dToe, dAbove, dBelow);
    // A result that IsFailure does not flag lets the run go on here, whereas in the loop below
    // anything but 0 ends it.
    if (C3D::IsFailure(nResult))
    {
        return nResult;
    }
    const struct
    {
        int nFormat;
        const char* pszName;
    } aoFiles[] = {{C3D::FORMAT_DXF, "pile.dxf"}, {C3D::FORMAT_STL, "pile.stl"}, {C3D::FORMAT_MSH, "pile.msh"}};
    for (const auto& oFile : aoFiles)
    {
        int nFormat = oFile.nFormat;
        std::string strPath = (oFolder / oFile.pszName).string();
        nResult = oLibrary.SaveSurface(nFormat, strPath, poSurface, nullptr);
        Report(oFile.pszName, nResult, oLibrary);
        if (nResult != 0)
        {
            return nResult;
        }
        std::printf("  %s: %ju bytes\n", strPath.c_str(), static_cast<std::uintmax_t>(std::filesystem::file_size(strPath)));
        if (nFormat == C3D::FORMAT_STL)
        {
            PrintStlHeader(strPath);
            continue;
        }
        boost::shared_ptr<C3D::SurfaceC> poRead;
        nResult = oLibrary.LoadSurface(nFormat, strPath, poRead, nullptr);
        unsigned nTriangles = 0;
        if (poRead)
        {
            poRead->GetFirstElementCount(nTriangles);
        }
        Report("  read back", nResult, oLibrary);
        std::printf("  %u triangles\n", nTriangles);
        if (nResult != 0)
        {
            return nResult;
        }
    }
    double dVolume = 0.0;
    // Comes after the saves, so the three files hold the surface as it was before closing.
    nResult = oLibrary.CloseAndComputeVolume(poSurface, dVolume, nullptr);
    Report("closed over its toe", nResult, oLibrary);
    std::printf("  volume inside: %.3f m3\n", dVolume);
    return nResult;
}

int BuildPileSurface(C3D::SolidcalcC& oLibrary, boost::shared_ptr<C3D::CloudC>& poMerged, const std::filesystem::path& oFolder)
{
    auto poSurface = boost::make_shared<C3D::SurfaceConstrainC>();
    poSurface->AddCloud(poMerged);
    std::vector<C3D::Point3> vecRing;
    for (int k = 0; k < 8; ++k)
    {
        // Eight corners 9 m from the centre, 45 degrees apart. The ring's sides come no closer
        // than 9 * cos(22.5 degrees) = 8.3 m, so the cone's 6 m toe lies wholly inside.
        vecRing.push_back({2600000.0 + 9.0 * std::cos(k * M_PI / 4), 1200000.0 + 9.0 * std::sin(k * M_PI / 4), 400.0});
    }
    std::vector<C3D::Point3> vecControl = {
        {2600000.0, 1200000.0, 404.0}, {2600003.0, 1200000.0, 402.0}, {2599997.0, 1199998.0, 400.5}, {2600007.5, 1200000.0, 400.0}};
    auto poBoundary = boost::make_shared<C3D::CloudC>();
    auto poControl = boost::make_shared<C3D::CloudC>();
    poBoundary->AddPoints(vecRing);
    poControl->AddPoints(vecControl);
    poControl->SetFixed(true);
    poSurface->SetBoundary(poBoundary);
    poSurface->AddCloud(poControl);
    C3D::MeshParamsC oMesh;
    C3D::CleanParamsC oClean;
    oLibrary.GetDefaultMeshParams(oMesh);
    oLibrary.GetDefaultCleanParams(oClean);
    // Without the reset, the peak reported after the build could still be that of loading and
    // merging.
    oLibrary.ResetMemoryPeak();
    // A second pointer to the same object: the library is given the base type, while GetMesh below
    // is asked through poSurface and finds what was built through poBuilt.
    boost::shared_ptr<C3D::SurfaceC> poBuilt = poSurface;
    PhaseProgress oProgress;
    const auto tStart = std::chrono::steady_clock::now();
    const int nResult = oLibrary.BuildSurface(poBuilt, oMesh, oClean, &oProgress);
    const double dMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tStart).count();
    Report("surface built", nResult, oLibrary);
    MscKernel::Mesh::GPolyhedron* poMesh = nullptr;
    if (nResult != 0 || !poSurface->GetMesh(poMesh))
    {
        // A build that reports 0 but yields no mesh returns 1, so main still treats it as failed.
        return nResult != 0 ? nResult : 1;
    }
    std::size_t nDefects = 0;
    poMesh->ManifoldCheck(nullptr, false, nDefects);
    std::printf("  %u points inside the boundary meshed into %zu vertices and %zu triangles (%zu defects) in %.1f ms\n",
                poMerged->GetNumberOfPoints(), poMesh->GetNbVertices(), poMesh->GetNbTriangles(), nDefects, dMs);
    unsigned nDirectMs = 0;
    unsigned nRefineMs = 0;
    const int nTimed = oLibrary.MeshSurfaceTimed(poBuilt, oMesh, nDirectMs, nRefineMs, nullptr);
    Report("meshed again, timed", nTimed, oLibrary);
    std::printf("  direct meshing %u ms, refinement %u ms\n", nDirectMs, nRefineMs);
    // The volumes and files are skipped when the second meshing fails, and its code becomes the
    // result.
    return nTimed != 0 ? nTimed : MeasurePile(oLibrary, poBuilt, oFolder);
}

} // namespace

int main(int argc, char** argv)
{
    // Empty when the number of arguments is wrong, so argv[1] is read only when it is the single
    // argument.
    const std::string strArgument = argc == 2 ? argv[1] : "";
    if (strArgument == "--help")
    {
        std::printf("%s", USAGE);
        return 0;
    }
    // A folder is never taken for an option: "--help" misspelt would be filled with scans.
    if (argc != 2 || strArgument.empty() || strArgument[0] == '-')
    {
        if (!strArgument.empty() && strArgument[0] == '-')
        {
            std::fprintf(stderr, "solidcalc-demo: unknown option %s\n", strArgument.c_str());
        }
        std::fprintf(stderr, "%s", USAGE);
        // Wrong use ends with 2 and writes to stderr, whereas --help ends with 0 and a failed run
        // with 1.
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
    // From here a library step runs only while nResult is 0, so the first failure is kept and the
    // later reports repeat it: a first load that gives 5 shows 5 in each line down to the test
    // that ends the run.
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
    // After the merge poNorth is the merged cloud; it is what gets saved here and meshed later.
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
    // oSurface lives until main returns, so it has to let go of its clouds here, or the two resets
    // at the end would not free them before the memory check.
    oSurface.ClearClouds();
    nResult = BuildPileSurface(oLibrary, poNorth, oFolder);
    if (nResult != 0)
    {
        int nCode = 0;
        wchar_t awcMessage[255];
        oLibrary.GetLastError(nCode, awcMessage);
        std::fprintf(stderr, "the surface failed with result %d (last error %d: %ls)\n", nResult, nCode, awcMessage);
        return 1;
    }
    poNorth.reset();
    poSouth.reset();
    Report("all clouds released", 0, oLibrary);
    // The kit's memory has to be back at zero, otherwise the program exits with 1 even though the
    // steps before succeeded.
    return C3D::SolidcalcC::GetMemoryInUse() == 0 ? 0 : 1;
}

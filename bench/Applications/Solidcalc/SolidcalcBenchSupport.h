/*
 * One library object, one temporary folder and one peak counter serve the whole process, the first
 * two made at first use. A benchmark takes input paths from ScanFile, does its work through
 * Library(), and calls Finish last. Finish reads the peak and then resets it, so a reported kit
 * peak covers everything since the previous Finish, set-up included.
 */
#pragma once
// What the Solidcalc benchmarks share: the initialised library, a folder of their own, the
// scanner's PTS files and the counters every benchmark prints.
#include "C3D/Solidcalc.h"
#include "MscKernel/TmqMsc100.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace
{
using Holder = boost::shared_ptr<C3D::CloudC>;

inline C3D::SolidcalcC& Library()
{
    // Held by a plain pointer that is not deleted, so no destructor of the library runs at exit.
    static C3D::SolidcalcC* s_poLibrary = [] {
        auto* poLibrary = new C3D::SolidcalcC();
        poLibrary->Initialise();
        return poLibrary;
    }();
    return *s_poLibrary;
}

inline const std::filesystem::path& Folder()
{
    // The process id in the name keeps two runs at the same time apart.
    static const std::filesystem::path s_oFolder = [] {
        auto oFolder = std::filesystem::temp_directory_path() / ("bench-solidcalc-" + std::to_string(::getpid()));
        std::filesystem::create_directories(oFolder);
        return oFolder;
    }();
    return s_oFolder;
}

// A scanner's PTS of n points (with intensity and colour), made once per size.
inline std::string ScanFile(long nPoints, unsigned nSeed = 1)
{
    const std::string strPath = (Folder() / ("scan-" + std::to_string(nPoints) + "-" + std::to_string(nSeed) + ".pts")).string();
    if (!std::filesystem::exists(strPath))
    {
        std::FILE* pFile = std::fopen(strPath.c_str(), "wb");
        std::fprintf(pFile, "%ld\r\n", nPoints);
        unsigned nState = nSeed;
        // The state wraps modulo 2^32; its upper 24 bits divided by 2^24 give a value from 0 up
        // to, but not including, 1.
        const auto Next = [&nState] {
            nState = nState * 1664525u + 1013904223u;
            return (nState >> 8) / 16777216.0;
        };
        for (long i = 0; i < nPoints; ++i)
        {
            std::fprintf(pFile, "%.3f %.3f %.3f %d 120 110 90\r\n", 2600000 + 100 * Next(), 1200000 + 100 * Next(),
                         400 + 5 * Next(), static_cast<int>(2000 * Next()) - 1000);
        }
        std::fclose(pFile);
    }
    return strPath;
}

inline void Finish(benchmark::State& oState, long nPointsEach)
{
    oState.SetItemsProcessed(oState.iterations() * nPointsEach);
    rusage oUsage{};
    ::getrusage(RUSAGE_SELF, &oUsage);
    oState.counters["kit_peak_MiB"] = Library().GetMemoryPeak() / 1048576.0;
    // Linux gives ru_maxrss in KiB. It is a high-water mark of the process that the reset below
    // does not lower.
    oState.counters["process_peak_MiB"] = oUsage.ru_maxrss / 1024.0;
    Library().ResetMemoryPeak();
}

} // namespace

#pragma once
// The demo track's lines as its generator computes them: points of every line, one a line
// of "name station easting northing height", which the tests hold the imported job against.
#include "GMP/Point3DC.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace DemoRail
{
struct SampleS
{
    std::string strLine;
    double dStation;
    GMP::Point3DC oPoint;
};

inline std::vector<SampleS> GeneratorPoints()
{
    const std::string strCommand =
        "/usr/bin/python3 '" + std::string(FIELD_SOURCE_DIR) + "/demo/data/make-demo-rail.py' --points";
    std::unique_ptr<FILE, int (*)(FILE*)> poPipe(::popen(strCommand.c_str(), "r"), ::pclose);
    std::string strText;
    char acBuffer[4096];
    for (size_t n = 0; poPipe && (n = std::fread(acBuffer, 1, sizeof acBuffer, poPipe.get())) > 0;)
    {
        strText.append(acBuffer, n);
    }
    std::istringstream oIn(strText);
    std::vector<SampleS> vecSamples;
    SampleS oSample;
    double dE = 0.0, dN = 0.0, dH = 0.0;
    while (oIn >> oSample.strLine >> oSample.dStation >> dE >> dN >> dH)
    {
        oSample.oPoint = GMP::Point3DC(dE, dN, dH);
        vecSamples.push_back(oSample);
    }
    return vecSamples;
}

// The generator's point of a line at one of its stations; empty when it has none there.
inline GMP::Point3DC GeneratorPoint(const std::string& strLine, double dStation)
{
    for (const SampleS& oSample : GeneratorPoints())
    {
        if (oSample.strLine == strLine && std::abs(oSample.dStation - dStation) < 1e-6)
        {
            return oSample.oPoint;
        }
    }
    return GMP::Point3DC();
}
} // namespace DemoRail

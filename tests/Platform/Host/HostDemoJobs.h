#pragma once
// The demo road brought into a host data folder the way a surveyor imports a design:
// the road job DemoRoad, the terrain DemoDTM and a plain job DemoMeas to measure into.
#include <cstdlib>
#include <string>

namespace HostDemo
{
inline bool ImportDemoJobs(const std::string& strDataFolder)
{
    const std::string strHost = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strFile = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml";
    for (const char* pszJobAndKind : {"DemoRoad --kind road", "DemoDTM --kind dtm", "DemoMeas --kind data"})
    {
        const std::string strCommand = strHost + " --import-landxml " + strFile + " --device local --data " +
                                       strDataFolder + " --job " + pszJobAndKind + " >/dev/null 2>&1";
        if (std::system(strCommand.c_str()) != 0)
        {
            return false;
        }
    }
    return true;
}
} // namespace HostDemo

// Runs a fuzz target over saved inputs without libFuzzer: its seed corpus and every input
// that once made it fail. A crash, a sanitizer report or a hang fails the test.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The one target linked with this main defines it. Its return value is ignored, so a failing input
// shows only by ending the process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize);

namespace fs = std::filesystem;

namespace
{
void RunFile(const fs::path& oPath)
{
    std::ifstream oFile(oPath, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    const std::vector<char> vBytes((std::istreambuf_iterator<char>(oFile)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(vBytes.data()), vBytes.size());
}
} // namespace

int main(int argc, char** argv)
{
    size_t nInputs = 0;
    for (int n = 1; n < argc; ++n)
    {
        const std::string strArgument = argv[n];
        std::error_code oError;
        // A leading dash marks an option only when no such path exists, so a file named "-x" still
        // runs.
        if (strArgument == "--help" || (strArgument.starts_with("-") && !fs::exists(strArgument, oError)))
        {
            const bool bHelp = strArgument == "--help";
            if (!bHelp)
            {
                std::fprintf(stderr, "unknown option %s\n", argv[n]);
            }
            std::fprintf(bHelp ? stdout : stderr, "usage: %s FILE|FOLDER ...\n  runs the target over each file and each "
                                                  "file of each folder\n", argv[0]);
            return bHelp ? 0 : 2;
        }
        if (fs::is_regular_file(argv[n], oError))
        {
            RunFile(argv[n]);
            ++nInputs;
            continue;
        }
        std::vector<fs::path> vPaths;
        // The error code overload gives an empty range instead of throwing when the folder cannot
        // be opened. Subfolders are not entered.
        for (const auto& oEntry : fs::directory_iterator(argv[n], oError))
        {
            if (oEntry.is_regular_file())
            {
                vPaths.push_back(oEntry.path());
            }
        }
        // Directory order is unspecified; sorting makes runs repeatable for targets that keep
        // state between inputs.
        std::sort(vPaths.begin(), vPaths.end());
        for (const fs::path& oPath : vPaths)
        {
            RunFile(oPath);
            ++nInputs;
        }
    }
    std::printf("%zu inputs ran\n", nInputs);
    // A run without inputs fails with 1, so an empty corpus folder cannot pass as a success.
    return nInputs > 0 ? 0 : 1;
}

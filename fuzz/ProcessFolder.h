#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

// A fuzz target's own folder under the temporary directory, named by the prefix and the
// process id, made on the first call and removed when the process ends (kept alive past
// every other static).
inline const std::filesystem::path& ProcessFolder(const char* pszPrefix)
{
    static const std::filesystem::path* s_poFolder = [pszPrefix] {
        auto* poFolder = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                                   (pszPrefix + std::to_string(::getpid())));
        std::filesystem::create_directories(*poFolder);
        std::atexit([] {
            std::error_code oError;
            std::filesystem::remove_all(*s_poFolder, oError);
        });
        return poFolder;
    }();
    return *s_poFolder;
}

#pragma once
// A fresh folder per test for runs of the host: the command's output and errors land in
// it, the host's data folder below it, and it goes again after the test.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace HostRun
{
inline const std::string HOST = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";

class FolderTest : public ::testing::Test
{
protected:
    explicit FolderTest(const std::string& strName)
        : m_oFolder(std::filesystem::temp_directory_path() / ("fieldhost-" + strName + "-" + std::to_string(getpid())))
    {
    }

    void SetUp() override
    {
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
    }
    void TearDown() override { std::filesystem::remove_all(m_oFolder); }

    // The command's exit status, -1 when it did not end by itself.
    int System(const std::string& strCommand) const
    {
        const int nStatus = std::system(
            (strCommand + " >" + (m_oFolder / "out").string() + " 2>" + (m_oFolder / "err").string()).c_str());
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }
    std::string Errors() const
    {
        std::ifstream oIn(m_oFolder / "err");
        return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
    }
    std::string Data() const { return (m_oFolder / "data").string(); }
    // A key script of the test's own, written into the folder; its path.
    std::string WriteKeys(const std::string& strKeys) const
    {
        const std::filesystem::path oKeys = m_oFolder / "walk.keys";
        std::ofstream(oKeys) << strKeys;
        return oKeys.string();
    }

    std::filesystem::path m_oFolder;
};
} // namespace HostRun

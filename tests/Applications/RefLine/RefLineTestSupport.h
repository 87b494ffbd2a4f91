#pragma once
#include "REF_ConfigModel.h"
#include "STO_ConfigModel.h"

#include "Common/ConfigSetArchiveC.h"
#include "GUI/ControllerC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace RefLineTest
{
// A sensor build's settings: the stake-out settings and the reference-line settings in one model.
class BuildConfigModelC : public STO::ConfigModelC, public REF::ConfigModelC
{
public:
    long GetStakeMode() const override { return m_lStakeMode; }
    void SetStakeMode(long lMode) override { m_lStakeMode = lMode; }

private:
    long m_lStakeMode = 1;
};

// The controller a page goes back to, keeping the exit code it went back with.
class OpenerC : public GUI::ControllerC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_lExitCode = lExitCode; }
    long m_lExitCode = -1;
};

// The configuration sets of a test in a folder of its own, named strName and the process id;
// the folder of before comes back at the end.
class SettingsFolderC
{
public:
    explicit SettingsFolderC(const std::string& strName)
        : m_strFolder(::testing::TempDir() + strName + "-" + std::to_string(::getpid())),
          m_strSaved(ConfigSetArchiveC::GetSettingsFolder())
    {
        std::filesystem::create_directories(m_strFolder);
        ConfigSetArchiveC::SetSettingsFolder(m_strFolder);
    }
    ~SettingsFolderC()
    {
        ConfigSetArchiveC::SetSettingsFolder(m_strSaved);
        std::filesystem::remove_all(m_strFolder);
    }
    SettingsFolderC(const SettingsFolderC&) = delete;
    SettingsFolderC& operator=(const SettingsFolderC&) = delete;

    const std::string& GetPath() const { return m_strFolder; }

private:
    std::string m_strFolder;
    std::string m_strSaved;
};
} // namespace RefLineTest

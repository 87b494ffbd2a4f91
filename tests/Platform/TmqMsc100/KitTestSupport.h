#pragma once
#include "MscKernel/TmqMsc100.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

// A folder of the test's own, removed afterwards; every kit object a test makes must be
// gone by its end, so the kit's count of memory in use is back where it started.
class KitTest : public ::testing::Test
{
protected:
    // A parameterised test's name holds a '/', which would leave the folder's parent behind.
    static std::string FolderSafeName()
    {
        std::string strName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(strName.begin(), strName.end(), '/', '_');
        return strName;
    }
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("kit-test-" + std::to_string(::getpid()) + "-" +
                     FolderSafeName());
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        m_nMemoryBefore = MscKernel::Memory::MemoryLimitGetActual();
    }
    void TearDown() override
    {
        MscKernel::Testing::KitFault::Clear();
        MscKernel::Memory::MemoryLimitSetMaxi(static_cast<std::size_t>(-1));
        EXPECT_EQ(m_nMemoryBefore, MscKernel::Memory::MemoryLimitGetActual()) << "a kit object was left behind";
        std::filesystem::remove_all(m_oFolder);
    }
    std::string Write(const std::string& strName, const std::string& strBytes)
    {
        const std::string strPath = (m_oFolder / strName).string();
        std::ofstream(strPath, std::ios::binary) << strBytes;
        return strPath;
    }
    static std::string Read(const std::string& strPath)
    {
        std::ifstream oFile(strPath, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oFile), std::istreambuf_iterator<char>());
    }
    static MscKernel::General::MscString Kit(const std::string& strPath) { return {strPath.c_str(), 1}; }

    std::filesystem::path m_oFolder;
    std::size_t m_nMemoryBefore = 0;
};

// A table of clouds that frees its clouds and itself.
struct CloudTable
{
    CloudTable() : poTable(new MscKernel::Collection::TableSimpleOf<MscKernel::Cloud::GCloud*>()) {}
    ~CloudTable()
    {
        for (std::size_t i = 0; i < poTable->GetSize(); ++i)
        {
            delete (*poTable)[i];
        }
        delete poTable;
    }
    MscKernel::Collection::TableSimpleOf<MscKernel::Cloud::GCloud*>* poTable;
};

inline std::unique_ptr<MscKernel::Cloud::GCloud> NewCloud() { return std::make_unique<MscKernel::Cloud::GCloud>(0, 0, 0, true, nullptr); }

// A grid of nSide × nSide points at a spacing of 1 m, heights alternating.
inline std::unique_ptr<MscKernel::Cloud::GCloud> GridCloud(int nSide)
{
    auto poCloud = NewCloud();
    poCloud->Reserve(static_cast<std::size_t>(nSide) * nSide);
    for (int i = 0; i < nSide; ++i)
    {
        for (int j = 0; j < nSide; ++j)
        {
            poCloud->AddPointInMemory({double(i), double(j), double((i + j) % 2)});
        }
    }
    return poCloud;
}

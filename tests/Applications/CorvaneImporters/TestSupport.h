#pragma once
#include "CNV_Elements.h"
#include "CNV_Parser.h"
#include "CNV_Progress.h"
#include "IO/FileServices.h"
#include <gtest/gtest.h>
#include <clocale>
#include <cwctype>
#include <limits>
#include <set>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <vector>

namespace TestSupport
{
// Hands out plain collections as a reader does: the alignments first, then the layers.
class ModelParserC : public CNV::ParserC
{
public:
    ModelParserC(CNV::AlignmentVector& vecAlignments, CNV::LayerVector& vecLayers)
        : m_vecAlignments(vecAlignments), m_vecLayers(vecLayers)
    {
    }
    void Reset() override
    {
        CNV::ParserC::Reset();
        m_nNext = 0;
        SetMaximum(static_cast<int>(m_vecAlignments.size() + m_vecLayers.size()));
    }
    bool Next() override
    {
        const size_t nAlignments = m_vecAlignments.size();
        if (m_nNext >= nAlignments + m_vecLayers.size())
        {
            return false;
        }
        SetCurrentElement(m_nNext < nAlignments ? static_cast<CNV::ElementC*>(m_vecAlignments[m_nNext].Get())
                                                : &m_vecLayers[m_nNext - nAlignments]);
        SetPosition(static_cast<int>(++m_nNext));
        return true;
    }

private:
    CNV::AlignmentVector& m_vecAlignments;
    CNV::LayerVector& m_vecLayers;
    size_t m_nNext = 0;
};

// Remembers what it was told and cancels once asked a given number of times.
class RecordingProgressC : public CNV::ProgressI
{
public:
    explicit RecordingProgressC(int nCancelAfter = -1) : m_nCancelAfter(nCancelAfter) {}
    void SetProgress(float fPercent) override { m_vecPercents.push_back(fPercent); }
    void SetStatus(const int& nStatus) override { m_vecStatus.push_back(nStatus); }
    bool IsCancelled() override { return m_nCancelAfter >= 0 && ++m_nAsked > m_nCancelAfter; }

    std::vector<float> m_vecPercents;
    std::vector<int> m_vecStatus;
    int m_nCancelAfter;
    int m_nAsked = 0;
};

// A folder of its own for each test, the one memory device while it runs; the decimal
// separator a comma, so that numbers in files are shown to keep their C form.
class ImporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = std::filesystem::temp_directory_path() /
                    ("importers-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_oFolder);
        std::filesystem::create_directories(m_oFolder);
        IO::SetDeviceFolders({m_oFolder.string()});
        m_bCommaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        IO::SetDeviceFolders({});
        std::filesystem::remove_all(m_oFolder);
    }
    std::string PathOf(const std::string& strName) const { return (m_oFolder / strName).string(); }
    std::string Write(const std::string& strContent, const std::string& strName = "design.xml") const
    {
        std::ofstream(PathOf(strName), std::ios::binary) << strContent;
        return PathOf(strName);
    }
    std::string Read(const std::string& strName) const
    {
        std::ifstream oIn(PathOf(strName), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oIn), {});
    }

    std::filesystem::path m_oFolder;
    bool m_bCommaLocale = false;
};
} // namespace TestSupport

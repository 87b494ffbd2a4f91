#pragma once
// PWK road files as surveying software writes them: fixed-width words, PWK-8 lines of
// 16-character words and PWK-16 lines ("*" first) of 24-character words.
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace PwkTest
{
// A word: number, three information digits, the unit digit, a sign and the value
// right-aligned in 8 (PWK-8) or 16 (PWK-16) characters padded with "0", then a blank.
inline std::string Word(int nNumber, const std::string& strValue, char cUnit = '0', bool b16 = false,
                        char cSign = '+')
{
    const size_t nWidth = b16 ? 16 : 8;
    std::string strWord = std::to_string(nNumber) + "000" + cUnit + cSign;
    if (strValue.size() < nWidth)
    {
        strWord += std::string(nWidth - strValue.size(), '0');
    }
    return strWord + strValue + " ";
}

inline std::string Number(int nNumber, int64_t nValue, char cUnit = '0', bool b16 = false)
{
    const std::string strDigits = std::to_string(nValue < 0 ? -nValue : nValue);
    return Word(nNumber, strDigits, cUnit, b16, nValue < 0 ? '-' : '+');
}

// A line of words; a PWK-16 line starts with "*".
inline std::string Line(const std::vector<std::string>& vecWords, bool b16 = false)
{
    std::string strLine = b16 ? "*" : "";
    for (const std::string& strWord : vecWords)
    {
        strLine += strWord;
    }
    return strLine;
}

inline std::string AlignmentHeader(const std::string& strName = "MAIN", bool b16 = false)
{
    return Line({Word(41, strName, '0', b16), Word(42, "HZALIGNM", '0', b16), Word(43, "STACOORD", '0', b16)}, b16);
}

inline std::string ProfileHeader(const std::string& strName = "MAIN", bool b16 = false)
{
    return Line({Word(41, strName, '0', b16), Word(42, "VALIGNM", '0', b16), Word(43, "STACOORD", '0', b16)}, b16);
}

// An alignment record with values in units of the unit digit's last digit.
inline std::string AlignmentRecord(int64_t nChainage, int64_t nEast, int64_t nNorth, const std::string& strType,
                                   int64_t nValue, char cUnit = '0', bool b16 = false, int64_t nEndRadius = 0)
{
    std::vector<std::string> vecWords = {Number(11, nChainage, cUnit, b16), Word(73, "0", cUnit, b16),
                                         Number(81, nEast, cUnit, b16),     Number(82, nNorth, cUnit, b16),
                                         Word(71, strType, '0', b16),       Number(72, nValue, cUnit, b16)};
    if (strType == "CURVEIN" || strType == "CURVEOUT")
    {
        vecWords.push_back(Number(74, nEndRadius, cUnit, b16));
    }
    return Line(vecWords, b16);
}

inline std::string ProfileRecord(int64_t nChainage, int64_t nHeight, const std::string& strType, int64_t nValue,
                                 char cUnit = '0', bool b16 = false)
{
    std::vector<std::string> vecWords = {Number(11, nChainage, cUnit, b16), Number(83, nHeight, cUnit, b16),
                                         Word(71, strType, '0', b16)};
    if (strType == "CURVE" || strType == "PARABOLA")
    {
        vecWords.push_back(Number(72, nValue, cUnit, b16));
    }
    return Line(vecWords, b16);
}

inline std::string Join(const std::vector<std::string>& vecLines, const std::string& strEnd = "\r\n")
{
    std::string strText;
    for (const std::string& strLine : vecLines)
    {
        strText += strLine + strEnd;
    }
    return strText;
}

// A folder of its own for each test, the message boxes it shows, and files written into it.
class FileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oDir = std::filesystem::temp_directory_path() /
                 ("pwk-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecNumbers.push_back(oBox.GetMessageNumber());
            m_vecTexts.push_back(oBox.GetText().ToUtf8());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
        std::filesystem::remove_all(m_oDir);
    }
    std::string Write(const std::string& strName, const std::string& strContent)
    {
        const std::filesystem::path oPath = m_oDir / strName;
        std::ofstream oFile(oPath, std::ios::binary);
        oFile << strContent;
        return oPath.string();
    }

    std::filesystem::path m_oDir;
    std::vector<long> m_vecNumbers;
    std::vector<std::string> m_vecTexts;
};
} // namespace PwkTest

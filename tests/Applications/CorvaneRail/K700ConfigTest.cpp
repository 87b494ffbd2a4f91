// The RLM absolute device's calibration file: the numbers of the file and of its selected
// width entry read from files in the shapes a device's file takes, the malformed ones
// refused with the numbers kept, and the bias written back into a file otherwise the same to
// the byte that replaces the original only whole.
#include "CVL_K700Config.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
namespace fs = std::filesystem;
const fs::path DATA = fs::path(FIELD_SOURCE_DIR) / "tests/Applications/CorvaneRail/data";

std::string ReadFile(const fs::path& oFile)
{
    std::ifstream oIn(oFile, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(oIn), std::istreambuf_iterator<char>());
}

std::string Replaced(std::string strText, const std::string& strOld, const std::string& strNew)
{
    const size_t nAt = strText.find(strOld);
    EXPECT_NE(nAt, std::string::npos) << strOld;
    return nAt == std::string::npos ? strText : strText.replace(nAt, strOld.size(), strNew);
}

class K700ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oFolder = fs::temp_directory_path() / ("k700-" + std::to_string(getpid()));
        fs::remove_all(m_oFolder);
        fs::create_directories(m_oFolder);
        m_oFile = m_oFolder / CVL::K700ConfigC::FILE_NAME;
    }
    void TearDown() override { fs::remove_all(m_oFolder); }

    StringC Write(const std::string& strText) const
    {
        std::ofstream(m_oFile, std::ios::binary | std::ios::trunc) << strText;
        return StringC::FromUtf8(m_oFile.string());
    }
    static std::string Tabs() { return ReadFile(DATA / "ConfigK700-tabs.XML"); }

    fs::path m_oFolder;
    fs::path m_oFile;
};

void ExpectNumbers(const CVL::K700ConfigC& oConfig, double dM, double dBias, double dFactor, double dAncho, double dJ,
                   double dZero)
{
    EXPECT_DOUBLE_EQ(oConfig.GetConstanteM(), dM);
    EXPECT_DOUBLE_EQ(oConfig.GetBias(), dBias);
    EXPECT_DOUBLE_EQ(oConfig.GetFactorEscalado(), dFactor);
    EXPECT_DOUBLE_EQ(oConfig.GetAncho(), dAncho);
    EXPECT_DOUBLE_EQ(oConfig.GetConstanteJ(), dJ);
    EXPECT_DOUBLE_EQ(oConfig.GetValorZero(), dZero);
}

TEST_F(K700ConfigTest, TheSelectedEntrysNumbersAreReadFromFilesAsDevicesWriteThem)
{
    CVL::K700ConfigC oConfig;
    EXPECT_FALSE(oConfig.IsValid());
    ExpectNumbers(oConfig, -1, -1, -1, -1, -1, -1);
    // Tabs, a declaration, comments, attributes on other elements, three entries, a comma.
    ASSERT_TRUE(oConfig.Read(Write(Tabs())));
    EXPECT_TRUE(oConfig.IsValid());
    ExpectNumbers(oConfig, 480.5, 0.5, 10.25, 1435, 120.25, 10000);
    // The last entry selected.
    ASSERT_TRUE(oConfig.Read(Write(Replaced(Tabs(), ">UIC</AnchoSel", ">METRICO</AnchoSel"))));
    ExpectNumbers(oConfig, 480.5, 0.5, 10.25, 1000, 90, 8000);
    // CR LF, blanks inside a number's element, one entry on one line; only the bias takes
    // a decimal comma: 1435,5 is 1435.
    ASSERT_TRUE(oConfig.Read(StringC::FromUtf8((DATA / "ConfigK700-crlf.XML").string())));
    ExpectNumbers(oConfig, 480, 0.1, 10, 1435, 120, 10000);
}

TEST_F(K700ConfigTest, AMalformedFileIsRefusedAndTheNumbersReadBeforeStay)
{
    // Before IBERICO and UIC: UIC becomes the 101st entry.
    std::string strHundred;
    for (int n = 0; n < 99; ++n)
    {
        strHundred += "<Ancho><Nombre>W" + std::to_string(n) + "</Nombre><Ancho>1</Ancho><ConstanteJ>1</ConstanteJ>"
                      "<ValorZero>1</ValorZero></Ancho>\n";
    }
    const struct
    {
        const char* pszName;
        std::string strText;
    } aCases[] = {
        {"no <K700>", Replaced(Tabs(), "<K700>", "<K701>")},
        {"no </K700>", Replaced(Tabs(), "</K700>", "</K7OO>")},
        {"no </Anchos>", Replaced(Tabs(), "</Anchos>", "</Anchoss>")},
        {"no <Anchos>", Replaced(Tabs(), "<Anchos>", "<AnchoList>")},
        {"an empty selection", Replaced(Tabs(), ">UIC</AnchoSel", "></AnchoSel")},
        {"a name differing in case", Replaced(Tabs(), ">UIC</AnchoSel", ">uic</AnchoSel")},
        {"no such entry", Replaced(Tabs(), ">UIC</AnchoSel", ">RUSO</AnchoSel")},
        {"width 0", Replaced(Tabs(), "<Ancho>1435</Ancho>", "<Ancho>0</Ancho>")},
        {"no bias", Replaced(Tabs(), "<BIAS>0,5</BIAS>", "<BIAS></BIAS>")},
        {"a bias that is no number", Replaced(Tabs(), "<BIAS>0,5</BIAS>", "<BIAS>medio</BIAS>")},
        // The selected entry lacking a value does not take a later entry's.
        {"the selected entry without its zero",
         Replaced(Tabs(), "<ValorZero>10000</ValorZero>", "")},
        {"the selected entry without its offset",
         Replaced(Tabs(), "<ConstanteJ>120.25</ConstanteJ>", "")},
        {"the last entry without its zero before the list's end",
         Replaced(Replaced(Tabs(), ">UIC</AnchoSel", ">METRICO</AnchoSel"), "<ValorZero>8000</ValorZero>", "")},
        {"the 101st entry", Replaced(Tabs(), "<Anchos>", "<Anchos>\n" + strHundred)},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        CVL::K700ConfigC oConfig;
        ASSERT_TRUE(oConfig.Read(StringC::FromUtf8((DATA / "ConfigK700-crlf.XML").string())));
        EXPECT_FALSE(oConfig.Read(Write(oCase.strText)));
        ExpectNumbers(oConfig, 480, 0.1, 10, 1435, 120, 10000);
    }
    // The 100th entry is still found.
    CVL::K700ConfigC oConfig;
    std::string strNinetyNine = strHundred.substr(0, strHundred.rfind("<Ancho><Nombre>W98"));
    EXPECT_TRUE(oConfig.Read(Write(Replaced(Tabs(), "<Anchos>", "<Anchos>\n" + strNinetyNine))));
    EXPECT_FALSE(oConfig.Read(StringC::FromUtf8((m_oFolder / "none.XML").string())));
    EXPECT_FALSE(CVL::K700ConfigC::FileExists(StringC()));
}

// The bias element's text is the one thing that changes, byte for byte, wherever the element
// stands and whatever it holds: an element or a comment inside it, a bias tag in a comment
// before it, the file's own encoding and line ends stay.
TEST_F(K700ConfigTest, TheBiasIsWrittenWithADecimalCommaAndEveryOtherElementStays)
{
    const std::string strNested = Replaced(ReadFile(DATA / "ConfigK700-crlf.XML"),
                                           "<FactorEscalado>10</FactorEscalado>\r\n  <BIAS>0,1</BIAS>",
                                           "<BIAS>0,1\r\n    <FactorEscalado>10</FactorEscalado>\r\n  </BIAS>");
    const std::string strCommented = Replaced(Tabs(), "<K700>", "<K700>\n\t\t<!-- <BIAS> en grados </BIAS> -->");
    // Latin-1 as the header says, "a\xf1o" in a comment; white space around the number.
    const std::string strLatin =
        Replaced(Replaced(Tabs(), "no modificar", "a\xf1o 2019, no modificar"), "<BIAS>0,5</BIAS>", "<BIAS> 0,5 </BIAS>");
    const std::string strNote = Replaced(Tabs(), "<BIAS>0,5</BIAS>", "<BIAS>0,5<!-- grados --></BIAS>");
    const struct
    {
        const char* pszName;
        std::string strOriginal;
        std::string strOldBias;
        double dFactor;
    } aCases[] = {
        {"tabs, comments, attributes", Tabs(), "<BIAS>0,5", 10.25},
        {"CR LF", ReadFile(DATA / "ConfigK700-crlf.XML"), "<BIAS>0,1", 10},
        {"the scaling factor inside the bias", strNested, "<BIAS>0,1", 10},
        {"a bias tag in a comment", strCommented, "<BIAS>0,5</BIAS>", 10.25},
        {"another encoding, blanks around", strLatin, "<BIAS> 0,5 ", 10.25},
        {"a comment inside the bias", strNote, "<BIAS>0,5<!--", 10.25},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const StringC strPath = Write(oCase.strOriginal);
        chmod(m_oFile.c_str(), 0640);
        CVL::K700ConfigC oConfig;
        ASSERT_TRUE(oConfig.WriteBias(strPath, 0.25));
        EXPECT_DOUBLE_EQ(oConfig.GetBias(), 0.25);
        const std::string strOldText = oCase.strOldBias.substr(6);
        const size_t nNumber = strOldText.find_first_not_of(' ');
        std::string strNewText = strOldText;
        strNewText.replace(nNumber, 3, "0,250000000000000");
        EXPECT_EQ(ReadFile(m_oFile), Replaced(oCase.strOriginal, oCase.strOldBias, "<BIAS>" + strNewText));
        struct stat oStat{};
        ASSERT_EQ(stat(m_oFile.c_str(), &oStat), 0);
        EXPECT_EQ(oStat.st_mode & 0777, 0640u) << "the file keeps its permissions";
        ASSERT_TRUE(oConfig.Read(strPath)) << ReadFile(m_oFile);
        EXPECT_DOUBLE_EQ(oConfig.GetBias(), 0.25);
        EXPECT_DOUBLE_EQ(oConfig.GetFactorEscalado(), oCase.dFactor);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_oFolder), fs::directory_iterator()), 1) << "nothing left beside it";
    }
    // A file whose bias is not closed, or that has none, is left as it is.
    for (const std::string& strBroken : {Replaced(Tabs(), "</BIAS>", "</BIAs>"), Replaced(Tabs(), "<BIAS>0,5</BIAS>", "")})
    {
        CVL::K700ConfigC oConfig;
        EXPECT_FALSE(oConfig.WriteBias(Write(strBroken), 0.25));
        EXPECT_DOUBLE_EQ(oConfig.GetBias(), -1.0);
        EXPECT_EQ(ReadFile(m_oFile), strBroken);
    }
}

TEST_F(K700ConfigTest, AWriteFailingHalfWayLeavesTheOriginalByteForByte)
{
    const std::string strOriginal = Tabs();
    const StringC strPath = Write(strOriginal);
    CVL::K700ConfigC oConfig;
    ASSERT_TRUE(oConfig.Read(strPath));
    // The file system takes only the first 100 bytes of any file from now on.
    rlimit oLimit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &oLimit), 0);
    const rlimit oSmall{100, oLimit.rlim_max};
    void (*pfnBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &oSmall), 0);
    const bool bWritten = oConfig.WriteBias(strPath, 0.25);
    setrlimit(RLIMIT_FSIZE, &oLimit);
    std::signal(SIGXFSZ, pfnBefore);
    EXPECT_FALSE(bWritten);
    EXPECT_EQ(ReadFile(m_oFile), strOriginal);
    EXPECT_DOUBLE_EQ(oConfig.GetBias(), 0.5);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_oFolder), fs::directory_iterator()), 1);
}

TEST_F(K700ConfigTest, APathLongerThanAShortBufferIsTakenWholeOneTooLongForThePlatformNotAtAll)
{
    fs::path oDeep = m_oFolder;
    for (int n = 0; n < 6; ++n)
    {
        oDeep /= std::string(50, static_cast<char>('a' + n));
    }
    fs::create_directories(oDeep);
    const fs::path oFile = oDeep / CVL::K700ConfigC::FILE_NAME;
    ASSERT_GT(oFile.string().size(), 300u);
    std::ofstream(oFile, std::ios::binary) << Tabs();
    CVL::K700ConfigC oConfig;
    EXPECT_TRUE(oConfig.Read(StringC::FromUtf8(oFile.string())));
    EXPECT_TRUE(oConfig.WriteBias(StringC::FromUtf8(oFile.string()), 0.75));
    EXPECT_NE(ReadFile(oFile).find("<BIAS>0,750000000000000</BIAS>"), std::string::npos);

    const std::string strTooLong = m_oFolder.string() + "/" + std::string(PATH_MAX, 'x');
    EXPECT_FALSE(CVL::K700ConfigC::FileExists(StringC::FromUtf8(strTooLong)));
    EXPECT_FALSE(oConfig.Read(StringC::FromUtf8(strTooLong)));
    EXPECT_FALSE(oConfig.WriteBias(StringC::FromUtf8(strTooLong), 0.5));
    EXPECT_DOUBLE_EQ(oConfig.GetBias(), 0.75);
}
} // namespace

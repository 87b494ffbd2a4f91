// PWK road files: the word layer, the alignment and profile readers, their messages.
#include "GtkTestSupport.h"
#include "PwkTestSupport.h"

#include "GTK_Model.h"
#include "GTK_PwkAlignmentFile.h"
#include "GTK_PwkProfileFile.h"

#include <clocale>

using namespace PwkTest;

namespace
{
using Reader = GTK::GtkPwkRoadFileC;

// Offsets count from the first character of the line. A PWK-8 word takes 2 + 3 + 1 + 1 + 8 + 1 =
// 16 characters, so words start at 0, 16 and 32; a PWK-16 word takes 24.
TEST(PwkWordTest, WordsAreFoundOnlyAtWordStartsOfTheirLineWidth)
{
    Reader oReader;
    const std::string strLine8 = Line({Number(11, 1234), Number(81, 1181), Number(82, 5)});
    const std::string strLine16 = Line({Number(11, 1234, '6', true), Number(81, 1181, '6', true)}, true);
    EXPECT_EQ(0U, Reader::FindWord(strLine8, Reader::W_Chainage));
    EXPECT_EQ(16U, Reader::FindWord(strLine8, Reader::W_Easting));
    EXPECT_EQ(32U, Reader::FindWord(strLine8, Reader::W_Northing));
    // The leading "*" shifts the words of a PWK-16 line by one: the first starts at 1, the second
    // at 1 + 24 = 25.
    EXPECT_EQ(25U, Reader::FindWord(strLine16, Reader::W_Easting));
    // "81" inside a value is no word.
    EXPECT_FALSE(Reader::FindWord(Line({Number(11, 8181818)}), Reader::W_Easting));
    // The result is optional because offset 0 is a real hit, as the first check shows; an empty
    // line has to give no value rather than 0.
    EXPECT_FALSE(Reader::FindWord("", Reader::W_Chainage));
    EXPECT_EQ(0, Reader::GetWordNumber(50));
    EXPECT_EQ(88, Reader::GetWordNumber(49));

    // Text and whole number ignore the unit digit; only the double is scaled. 1234 with unit 0
    // (millimetres) is 1.234, and with unit 6 (tenths of a millimetre) 0.1234.
    EXPECT_EQ("1234", oReader.GetWordText(strLine8, Reader::W_Chainage));
    EXPECT_EQ(1234, oReader.GetWordLong(strLine8, Reader::W_Chainage));
    EXPECT_DOUBLE_EQ(1.234, *oReader.GetWordDouble(strLine8, Reader::W_Chainage));
    EXPECT_DOUBLE_EQ(0.1234, *oReader.GetWordDouble(strLine16, Reader::W_Chainage));
    EXPECT_EQ('6', Reader::GetUnitDigit(strLine16));
    // Word 11 carries a unit digit of its own here, yet it is not the one used: with no coordinate
    // word in the line the unit is '.', and the conversion to double then has no value.
    EXPECT_EQ('.', Reader::GetUnitDigit(Line({Number(11, 1234)})));
    EXPECT_FALSE(oReader.GetWordDouble(Line({Number(11, 1234)}), Reader::W_Chainage));
    EXPECT_EQ("HZALIGNM", oReader.GetWordText(Line({Word(42, "HZALIGNM", '0', true)}, true), Reader::W_Kind));
    // Leading padding zeros are stripped from the text, so a value made of zeros alone becomes
    // empty. A negative value keeps both its sign and its padding, as the next check shows.
    EXPECT_EQ("", oReader.GetWordText(Line({Number(11, 0)}), Reader::W_Chainage));
    EXPECT_EQ("-00001234", oReader.GetWordText(Line({Number(11, -1234)}), Reader::W_Chainage));
    EXPECT_EQ(-1234, oReader.GetWordLong(Line({Number(11, -1234)}), Reader::W_Chainage));
}

TEST(PwkWordTest, ValuesAreBoundedByTheirWordAndReadExactly)
{
    struct CaseS
    {
        const char* pszName;
        std::string strLine;
        bool bValid;
        int64_t nValue;
    };
    const std::string strGood = Number(11, 1234);
    // A PWK-8 value ends at character 15, and the blank after it may be missing only at the end of
    // the line. "99" in that place makes the value run on into the next word, and a cut at 12
    // leaves five of the eight digits. The PWK-16 cases need 64 bits: 3000000000 is already beyond
    // 2^31 = 2147483648.
    const CaseS aCases[] = {
        {"last word without its blank", strGood.substr(0, 15), true, 1234},
        {"value past its word", Line({Number(11, 1234)}).substr(0, 15) + "99" + Number(81, 1), false, 0},
        {"word cut by the line's end", strGood.substr(0, 12), false, 0},
        {"stray character", "110000+0001x34 ", false, 0},
        {"decimal point", "110000+00012.4 ", false, 0},
        {"no digits", "110000+        ", false, 0},
        {"PWK-16 beyond 2^31", Line({Number(11, 1234567890123456, '8', true)}, true), true, 1234567890123456},
        {"PWK-16 all nines", Line({Word(11, "9999999999999999", '8', true)}, true), true, 9999999999999999},
        {"negative PWK-16", Line({Number(11, -3000000000, '8', true)}, true), true, -3000000000},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // A new reader for each case keeps a fault text left by an earlier one from satisfying the
        // check for a fault below.
        Reader oReader;
        const std::optional<int64_t> onValue = oReader.GetWordLong(oCase.strLine, Reader::W_Chainage);
        EXPECT_EQ(oCase.bValid, onValue.has_value()) << oReader.GetFault();
        // Both conditions are needed: a valid case that fails to read has no value to dereference,
        // and its fault has been printed by the check above.
        if (oCase.bValid && onValue)
        {
            EXPECT_EQ(oCase.nValue, *onValue);
        }
        else
        {
            EXPECT_FALSE(oReader.GetFault().empty());
        }
    }
}

// AlignmentLines also stores the computed end points, so it has to run before ExpectDemoAlignment,
// which compares the model with them.
class PwkReadTest : public FileFixture
{
protected:
    // Straight north 100 m from (1000, 2000), a clockwise arc R 200 over 50 m, a clothoid
    // out of it (A 100 over 40 m) and the end: chainages from 500 m, in millimetres.
    std::vector<std::string> AlignmentLines(char cUnit = '0', bool b16 = false)
    {
        // Units per metre or foot: 1000 for digits 0 and 1, 10000 for 6 and 7, 100000 for 8. A
        // chainage of 500 is thus written as 500000, 5000000 or 50000000.
        const double dScale = cUnit == '0' || cUnit == '1' ? 1000.0 : cUnit == '8' ? 100000.0 : 10000.0;
        // Rounding, not truncation, keeps a coordinate within half a unit. The arc ends at x =
        // 1000 + 200 * (1 - cos 0.25) = 1006.2175157, which gives 1006218 mm, where a plain cast
        // would give 1006217.
        const auto fnUnits = [dScale](double dValue) { return static_cast<int64_t>(std::llround(dValue * dScale)); };
        GMP::CircularArcC oArc;
        oArc.Create(GMP::Point3DC(1000.0, 2100.0), MAT::ConvertAzimuthDirection(0.0), 200.0, 50.0, true);
        GMP::TransitionCurveC oSpiral;
        // The undefined end radius stands for the straight the clothoid runs out into. With R =
        // 200 and L = 50 its parameter is A = sqrt(200 * 50) = 100, the value the SPIROUT record
        // carries.
        oSpiral.Create(oArc.GetToPoint(), oArc.GetToDir(), 200.0, GMP::UndefinedValue(), 50.0, true);
        m_oArcEnd = oArc.GetToPoint();
        m_oSpiralEnd = oSpiral.GetToPoint();
        // A record gives the start of its element, and the next record its end. Lengths follow
        // from the chainages: 600 - 500 = 100 m, then 50 m and 50 m. EOP adds no element but
        // closes the last one.
        return {AlignmentHeader("MAIN", b16),
                AlignmentRecord(fnUnits(500.0), fnUnits(1000.0), fnUnits(2000.0), "STRAIGHT", 0, cUnit, b16),
                AlignmentRecord(fnUnits(600.0), fnUnits(1000.0), fnUnits(2100.0), "CURVE", fnUnits(200.0), cUnit, b16),
                AlignmentRecord(fnUnits(650.0), fnUnits(m_oArcEnd.GetX()), fnUnits(m_oArcEnd.GetY()), "SPIROUT",
                                fnUnits(100.0), cUnit, b16),
                AlignmentRecord(fnUnits(700.0), fnUnits(m_oSpiralEnd.GetX()), fnUnits(m_oSpiralEnd.GetY()), "EOP", 0,
                                cUnit, b16)};
    }
    // Reads a file into a model's reference; the messages shown are kept.
    bool ReadIntoModel(const std::string& strAlignment, const std::string& strProfile = "")
    {
        // A new model for each read, so a reference from an earlier read cannot be mistaken for
        // the result of this one.
        m_poModel = std::make_unique<GTK::GtkModelC>();
        m_poModel->m_bLinesArcsOnly = false;
        m_poModel->m_strAlignmentPath = StringC::FromUtf8(strAlignment);
        m_poModel->m_strProfilePath = StringC::FromUtf8(strProfile);
        return m_poModel->CreateReferenceFromPwkFiles();
    }
    void ExpectDemoAlignment(double dFactor = 1.0)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; a loop over cases
        // goes on with its next case.
        ASSERT_NE(nullptr, m_poModel->m_poReference);
        const auto* poReference = dynamic_cast<GTK::GtkReference2DC*>(m_poModel->m_poReference);
        EXPECT_EQ(StringC(L"MAIN"), poReference->GetName());
        EXPECT_NEAR(500.0 * dFactor, poReference->GetStartChainage(), 1e-9);
        ASSERT_EQ(3, poReference->GetSegmentCount());
        EXPECT_EQ(GMP::GeometryBaseC::GT_LineSegment, poReference->GetSegment(0)->GetGeometryType());
        EXPECT_EQ(GMP::GeometryBaseC::GT_CircularArcSegment, poReference->GetSegment(1)->GetGeometryType());
        EXPECT_EQ(GMP::GeometryBaseC::GT_ClothoidSegment, poReference->GetSegment(2)->GetGeometryType());
        // 100 + 50 + 50 = 200. The tolerance leaves room for coordinates that were rounded to
        // whole file units, and it shrinks with the factor for files in feet.
        EXPECT_NEAR(200.0 * dFactor, poReference->GetLength(), 2e-3 * dFactor);
        GtkTest::ExpectPoint(m_oSpiralEnd.GetX() * dFactor, m_oSpiralEnd.GetY() * dFactor,
                             poReference->GetSegment(2)->GetToPoint(), 1e-3);
        // Callers that read more than once have to clear the recorded messages before each read,
        // or an old one would fail this check.
        EXPECT_TRUE(m_vecNumbers.empty());
    }

    std::unique_ptr<GTK::GtkModelC> m_poModel;
    GMP::Point3DC m_oArcEnd;
    GMP::Point3DC m_oSpiralEnd;
};

TEST_F(PwkReadTest, WellFormedVariantsReadAlike)
{
    struct CaseS
    {
        const char* pszName;
        std::function<std::string(std::vector<std::string>)> fnText;
    };
    // The lines come in by value, so the case can change them freely. The record has 6 * 16 = 96
    // characters, and 70 more words bring it to 96 + 1120 = 1216.
    const auto fnLong = [](std::vector<std::string> vecLines) {
        // A record line longer than 1024 characters: words beyond the ones read.
        for (int i = 0; i < 70; ++i)
        {
            vecLines[2] += Number(88, i);
        }
        return Join(vecLines);
    };
    // The Ctrl-Z at 40 falls inside header word 43, so it has to be dropped before words are
    // located, or the rest of the line would shift. Moving word 11 to the end of its record shows
    // that words are found by number, not by place. The records after the empty line would be
    // refused as following EOP if they were read.
    const CaseS aCases[] = {
        {"CR LF", [](auto vec) { return Join(vec, "\r\n"); }},
        {"LF", [](auto vec) { return Join(vec, "\n"); }},
        {"CR", [](auto vec) { return Join(vec, "\r"); }},
        {"no end after the last line", [](auto vec) { return Join(vec, "\n").substr(0, Join(vec, "\n").size() - 1); }},
        {"Ctrl-Z inside and at the end", [](auto vec) { return Join(vec).insert(40, "\x1a") + "\x1a"; }},
        {"words in another order", [](auto vec) {
             std::swap(vec[2], vec[2]);
             vec[1] = vec[1].substr(16) + vec[1].substr(0, 16);
             return Join(vec);
         }},
        {"an empty line ends the data", [](auto vec) { return Join(vec) + "\r\n" + Join({vec[4], vec[4]}); }},
        {"a line longer than 1024 characters", fnLong},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_vecNumbers.clear();
        const std::string strPath = Write("ROAD.ALN", oCase.fnText(AlignmentLines()));
        EXPECT_TRUE(ReadIntoModel(strPath)) << (m_vecTexts.empty() ? "" : m_vecTexts.back());
        ExpectDemoAlignment();
    }
}

TEST_F(PwkReadTest, UnitsAndLineWidthsReadAlike)
{
    for (const char cUnit : {'0', '1', '6', '7', '8'})
    {
        for (const bool b16 : {false, true})
        {
            SCOPED_TRACE(std::string(1, cUnit) + (b16 ? " PWK-16" : " PWK-8"));
            // The northing 2000 m is 200000000 in units of 0.01 mm, nine digits for a field of
            // eight.
            if (!b16 && cUnit == '8')
            {
                continue; // 8 digits of 0.01 mm cannot hold the coordinates
            }
            std::vector<std::string> vecLines = AlignmentLines(cUnit, b16);
            if (b16 && cUnit != '8')
            {
                // The width is decided for each line by its own "*", so a PWK-8 record may stand
                // between PWK-16 ones. The second call computes the same end points again and
                // leaves the expected values unchanged.
                vecLines[2] = AlignmentLines(cUnit, false)[2]; // PWK-8 and PWK-16 lines mixed
            }
            m_vecNumbers.clear();
            EXPECT_TRUE(ReadIntoModel(Write("ROAD.ALN", Join(vecLines))));
            // Digits 1 and 7 mean feet. The file holds the same numbers as the metric one, so the
            // model in metres comes out smaller: the start chainage 500 becomes 500 /
            // 3.28083333333, about 152.4003.
            const bool bFeet = cUnit == '1' || cUnit == '7';
            ExpectDemoAlignment(bFeet ? 1.0 / 3.28083333333 : 1.0);
        }
    }
}

TEST_F(PwkReadTest, ADecimalCommaLocaleReadsAlike)
{
    const char* pszLocale = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (pszLocale == nullptr)
    {
        GTEST_SKIP() << "no decimal-comma locale on this machine";
    }
    // The read has to run while the comma locale is in force: a conversion that follows the locale
    // would stop at a decimal point and lose the fraction. The locale belongs to the whole
    // process, so it is set back before the results are checked.
    const bool bRead = ReadIntoModel(Write("ROAD.ALN", Join(AlignmentLines('6', true))));
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(bRead);
    ExpectDemoAlignment();
}

TEST_F(PwkReadTest, MalformedFilesNameFileAndLineAndLeaveNoReference)
{
    struct CaseS
    {
        const char* pszName;
        std::function<void(std::vector<std::string>&)> fnBreak;
        // 8134 is expected for a bad header, 8135 for a record that cannot be read, and 8131 for
        // records that read well but give no valid geometry.
        long lMessage;
        int nLine;
    };
    // Overwrites one 16-character word in place, so the words after it keep their positions. The
    // replacement has to be 16 characters long as well. Record words are, from 0: 11, 73, 81, 82,
    // 71, 72.
    const auto fnWord = [](std::string& strLine, int nWord, const std::string& strWord) {
        strLine.replace(static_cast<size_t>(nWord) * 16, 16, strWord);
    };
    // Words 12, 13 and 44 are fillers: well formed, but not the word asked for. Cutting at 96
    // keeps six words and drops the seventh, 74; resizing to 90 leaves word 72 with 10 characters.
    // The binary prefix is built with an explicit length because it contains a zero byte. For
    // chainages that do not rise, the line named is the later record of the pair.
    const CaseS aCases[] = {
        {"missing header word 41", [&](auto& vec) { fnWord(vec[0], 0, Number(44, 1)); }, 8134, 1},
        {"missing header word 43", [&](auto& vec) { fnWord(vec[0], 2, Number(44, 1)); }, 8134, 1},
        {"wrong keyword", [&](auto& vec) { fnWord(vec[0], 1, Word(42, "VALIGNM")); }, 8134, 1},
        {"empty file", [](auto& vec) { vec.clear(); }, 8134, 1},
        {"missing word 11", [&](auto& vec) { fnWord(vec[2], 0, Number(12, 1)); }, 8135, 3},
        {"missing word 73", [&](auto& vec) { fnWord(vec[2], 1, Number(12, 1)); }, 8135, 3},
        {"missing word 81", [&](auto& vec) { fnWord(vec[2], 2, Number(12, 1)); }, 8135, 3},
        {"missing word 82", [&](auto& vec) { fnWord(vec[3], 3, Number(12, 1)); }, 8135, 4},
        {"missing word 71", [&](auto& vec) { fnWord(vec[2], 4, Number(12, 1)); }, 8135, 3},
        {"missing word 72 of a straight", [&](auto& vec) { fnWord(vec[1], 5, Number(12, 1)); }, 8135, 2},
        {"missing word 74 of a CURVEIN",
         [](auto& vec) { vec[3] = AlignmentRecord(650000, 1, 1, "CURVEIN", 1).substr(0, 96); }, 8135, 4},
        {"lower-case type", [&](auto& vec) { fnWord(vec[2], 4, Word(71, "curve")); }, 8135, 3},
        {"unknown type", [&](auto& vec) { fnWord(vec[2], 4, Word(71, "CLOTHOID")); }, 8135, 3},
        {"invalid unit", [](auto& vec) { vec[2][16 + 5] = '2'; vec[2][32 + 5] = '2'; }, 8135, 3},
        {"missing unit", [&](auto& vec) {
             // Both coordinate words go, because the unit digit is read from them and not from
             // word 11.
             fnWord(vec[2], 2, Number(12, 1));
             fnWord(vec[2], 3, Number(13, 1));
         }, 8135, 3},
        {"value past its word", [](auto& vec) { vec[2][15] = '7'; }, 8135, 3},
        {"word cut by the line's end", [](auto& vec) { vec[2].resize(16 * 5 + 10); }, 8135, 3},
        {"stray characters in a number", [](auto& vec) { vec[2][13] = 'O'; }, 8135, 3},
        {"number out of range", [&](auto& vec) {
             // Sixteen nines need a PWK-16 line. The word itself is well formed, as the word test
             // above shows, so it is the size of the value that is refused here.
             vec[2] = Line({Word(11, "9999999999999999", '0', true), Word(73, "0", '0', true),
                            Number(81, 1000000, '0', true), Number(82, 2100000, '0', true),
                            Word(71, "CURVE", '0', true), Number(72, 200000, '0', true)}, true);
         }, 8135, 3},
        {"binary bytes", [](auto& vec) { vec[3] = std::string("\x01\x80\xff\0\x7f", 5) + vec[3]; }, 8135, 4},
        {"equal chainages", [](auto& vec) { vec[3].replace(0, 16, vec[2].substr(0, 16)); }, 8131, 4},
        {"falling chainages", [&](auto& vec) { fnWord(vec[3], 0, Number(11, 550000)); }, 8131, 4},
        {"a record after EOP", [](auto& vec) {
             vec.push_back(AlignmentRecord(800000, 1000000, 2800000, "STRAIGHT", 0));
         }, 8131, 6},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        std::vector<std::string> vecLines = AlignmentLines();
        oCase.fnBreak(vecLines);
        m_vecNumbers.clear();
        m_vecTexts.clear();
        // The counter runs on across cases, so only growth from this starting point shows that the
        // refusal was logged as well as displayed.
        const unsigned long ulLogs = UTL::GetLogCount();
        EXPECT_FALSE(ReadIntoModel(Write("BAD.ALN", Join(vecLines))));
        EXPECT_EQ(nullptr, m_poModel->m_poReference);
        // An ASSERT, because the checks below index the first entry; it also makes sure that one
        // fault does not show a second message box.
        ASSERT_EQ(1U, m_vecNumbers.size());
        EXPECT_EQ(oCase.lMessage, m_vecNumbers[0]);
        EXPECT_NE(std::string::npos, m_vecTexts[0].find("BAD.ALN")) << m_vecTexts[0];
        EXPECT_NE(std::string::npos, m_vecTexts[0].find("line " + std::to_string(oCase.nLine))) << m_vecTexts[0];
        EXPECT_LT(ulLogs, UTL::GetLogCount());
    }
}

// A reference holds at most 65,000 elements: a longer road file is refused with the message
// of an unusable geometry at the record that would pass the limit, and no reference is left
// to store; one at the limit reads back whole.
TEST_F(PwkReadTest, AFileBeyondTheElementLimitIsRefusedWhereItPassesIt)
{
    for (const int nElements : {65000, 65001, 100000})
    {
        SCOPED_TRACE(nElements);
        std::string strText = AlignmentHeader() + "\r\n";
        // One record more than elements, since the last element needs the EOP record as its end
        // point.
        for (int n = 0; n <= nElements; ++n)
        {
            // Elements are 1 m long, running east. At n = 100000 the value 100000000 no longer
            // fits eight digits, but reading has to stop long before that record.
            strText += AlignmentRecord(int64_t{1000} * n, int64_t{1000} * n, 0, n < nElements ? "STRAIGHT" : "EOP", 0) +
                       "\r\n";
        }
        m_vecNumbers.clear();
        m_vecTexts.clear();
        const bool bRead = ReadIntoModel(Write("LONG.ALN", strText));
        if (nElements <= 65000)
        {
            ASSERT_TRUE(bRead);
            ASSERT_NE(nullptr, m_poModel->m_poReference);
            const auto* poReference = dynamic_cast<GTK::GtkReference2DC*>(m_poModel->m_poReference);
            ASSERT_NE(nullptr, poReference);
            EXPECT_EQ(static_cast<std::uint32_t>(nElements), poReference->GetSegmentCount());
            EXPECT_NEAR(nElements, poReference->GetLength(), 1e-6);
            EXPECT_TRUE(m_vecNumbers.empty());
            continue;
        }
        EXPECT_FALSE(bRead);
        EXPECT_EQ(nullptr, m_poModel->m_poReference);
        ASSERT_EQ(1U, m_vecNumbers.size());
        EXPECT_EQ(8131, m_vecNumbers[0]);
        EXPECT_NE(std::string::npos, m_vecTexts[0].find("The reference geometry is not valid.")) << m_vecTexts[0];
        EXPECT_NE(std::string::npos, m_vecTexts[0].find("line 65003")) << m_vecTexts[0];
    }
}

TEST_F(PwkReadTest, AFileThatCannotBeOpenedIsNamedWhole)
{
    // The folder SUB is never created, so opening has to fail. This message shows the full path,
    // while faults inside a file show the file name only.
    const std::string strPath = (m_oDir / "SUB" / "NONE.ALN").string();
    EXPECT_FALSE(ReadIntoModel(strPath));
    EXPECT_EQ(nullptr, m_poModel->m_poReference);
    ASSERT_EQ(1U, m_vecNumbers.size());
    EXPECT_EQ(8133, m_vecNumbers[0]);
    EXPECT_NE(std::string::npos, m_vecTexts[0].find(strPath));
    // An empty path fails without a message: the lists are not cleared in between, and the count
    // stays at 1.
    EXPECT_FALSE(ReadIntoModel(""));
    EXPECT_EQ(1U, m_vecNumbers.size());
}

TEST_F(PwkReadTest, NamesShowTheLastPartOfThePathAndReadLatin1WhereNotUtf8)
{
    std::vector<std::string> vecLines = AlignmentLines();
    // The literal is split because "\xdfE" would be taken as one longer hex escape. Byte DF
    // followed by "E" is not valid UTF-8, so the name has to be read as Latin-1, where DF is
    // U+00DF.
    vecLines[0] = AlignmentHeader("STRA\xdf" "E");
    // The folder has to exist before Write, which opens a file but creates no folders.
    std::filesystem::create_directories(m_oDir / "Stra\xc3\x9f" "e");
    const std::string strPath = Write("Stra\xc3\x9f" "e/N\xc3\xa4he.ALN", Join(vecLines));
    ASSERT_TRUE(ReadIntoModel(strPath));
    EXPECT_EQ(StringC(L"STRA\u00dfE"), m_poModel->m_poReference->GetName());
    // A backslash as the controller writes paths, a header in UTF-8, the name shown after
    // the last separator.
    vecLines[0] = AlignmentHeader("N\xc3\xa4he");
    vecLines[3] = vecLines[2];
    Write("Stra\xc3\x9f" "e/N\xc3\xa4he.ALN", Join(vecLines));
    std::string strBackslashed = strPath;
    // Only the last separator changes. If the backslash were taken as part of a file name, the
    // file would not open and no line number could appear in the message.
    strBackslashed[strPath.rfind('/')] = '\\';
    m_vecTexts.clear();
    EXPECT_FALSE(ReadIntoModel(strBackslashed));
    ASSERT_EQ(1U, m_vecTexts.size());
    EXPECT_NE(std::string::npos, m_vecTexts[0].find("Road file N\xc3\xa4he.ALN, line 4")) << m_vecTexts[0];
}

TEST_F(PwkReadTest, AProfileFollowsThePlanFromItsStartChainage)
{
    const std::string strAlignment = Write("ROAD.ALN", Join(AlignmentLines()));
    const std::vector<std::string> vecProfile = {
        ProfileHeader(),
        ProfileRecord(500000, 10000, "STRAIGHT", 0),
        ProfileRecord(550000, 11000, "CURVE", -2000000),
        ProfileRecord(600000, 11500, "PARABOLA", 5000000),
        ProfileRecord(650000, 11750, "STRAIGHT", 0),
        ProfileRecord(700000, 12000, "EOP", 0),
    };
    // Heights of the elements' ends, from the grade and curves that join them.
    ASSERT_TRUE(ReadIntoModel(strAlignment, Write("ROAD.PRF", Join(vecProfile))))
        << (m_vecTexts.empty() ? "" : m_vecTexts.back());
    auto* po3D = dynamic_cast<GTK::GtkReference3DC*>(m_poModel->m_poReference);
    ASSERT_NE(nullptr, po3D);
    EXPECT_EQ(GTK::RT_Line3D, po3D->GetReferenceType());
    const GTK::GtkReference2DC* poProfile = po3D->GetVerticalAlignment();
    // Five records give four elements; EOP only ends the last one.
    ASSERT_EQ(4, poProfile->GetSegmentCount());
    EXPECT_DOUBLE_EQ(500.0, poProfile->GetStartChainage());
    // Profile points are measured from the start chainage: chainage 500 lies at 0, with the height
    // 10000 mm = 10 m as the second coordinate.
    GtkTest::ExpectPoint(0.0, 10.0, poProfile->GetSegment(0)->GetFromPoint());
    const auto* poCurve = dynamic_cast<const GMP::CircularArcC*>(poProfile->GetSegment(1));
    ASSERT_NE(nullptr, poCurve);
    // The sign of word 72 gives only the direction of the curve; the radius is its magnitude,
    // 2000000 mm = 2000 m.
    EXPECT_DOUBLE_EQ(2000.0, poCurve->GetRadius());
    EXPECT_TRUE(poCurve->IsClockwise()); // a negative radius is a crest
    const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(poProfile->GetSegment(2));
    ASSERT_NE(nullptr, poParabola);
    EXPECT_DOUBLE_EQ(5000.0, poParabola->GetParameter());
    double dHeight = 0.0;
    // The model is asked by road chainage, not by distance from the start. 650 is where the
    // parabola ends, so the height has to match that of the next record, 11750 mm.
    ASSERT_TRUE(po3D->GetHeightAtChainage(650.0, dHeight));
    EXPECT_NEAR(11.75, dHeight, 1e-9);

    // Without a profile the reference is a plan.
    ASSERT_TRUE(ReadIntoModel(strAlignment));
    EXPECT_EQ(GTK::RT_Line2D, m_poModel->m_poReference->GetReferenceType());
}

TEST_F(PwkReadTest, MalformedProfilesLeaveNoReference)
{
    // The plan is valid, so a refusal below can come only from the profile, and the plan already
    // read must not be left behind as a reference.
    const std::string strAlignment = Write("ROAD.ALN", Join(AlignmentLines()));
    struct CaseS
    {
        const char* pszName;
        std::vector<std::string> vecLines;
        long lMessage;
    };
    // Cutting the CURVE record at 48 keeps words 11, 83 and 71 and drops the radius. Unlike in a
    // plan, word 72 may be missing from a STRAIGHT, as the last read of this test shows.
    const CaseS aCases[] = {
        {"HZALIGNM in a profile", {AlignmentHeader(), ProfileRecord(500000, 0, "STRAIGHT", 0)}, 8134},
        {"CURVE without word 72",
         {ProfileHeader(), ProfileRecord(500000, 0, "CURVE", 1).substr(0, 48), ProfileRecord(600000, 0, "EOP", 0)},
         8135},
        {"missing height", {ProfileHeader(), Line({Number(11, 500000), Word(71, "STRAIGHT")})}, 8135},
        {"record after EOP",
         {ProfileHeader(), ProfileRecord(500000, 0, "EOP", 0), ProfileRecord(600000, 0, "STRAIGHT", 0)}, 8131},
        {"equal chainages",
         {ProfileHeader(), ProfileRecord(500000, 0, "STRAIGHT", 0), ProfileRecord(500000, 0, "EOP", 0)}, 8131},
        // Stored, a reference without a profile element would not load again.
        {"one point only", {ProfileHeader(), ProfileRecord(500000, 0, "EOP", 0)}, 8131},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        m_vecNumbers.clear();
        EXPECT_FALSE(ReadIntoModel(strAlignment, Write("BAD.PRF", Join(oCase.vecLines))));
        EXPECT_EQ(nullptr, m_poModel->m_poReference);
        ASSERT_EQ(1U, m_vecNumbers.size());
        EXPECT_EQ(oCase.lMessage, m_vecNumbers[0]);
    }
    // A straight without word 72 and a profile without EOP are fine.
    EXPECT_TRUE(ReadIntoModel(strAlignment, Write("OK.PRF", Join({ProfileHeader(), ProfileRecord(500000, 0, "STRAIGHT", 0),
                                                                  ProfileRecord(700000, 2000, "STRAIGHT", 0)}))));
}

TEST_F(PwkReadTest, SpecialAlignmentRecords)
{
    // A header only: an empty plan with its name; one record: its start chainage only.
    GTK::GtkReference2DC oEmpty(GTK::RT_Line2D, false);
    // One reader serves several files in turn, so it must not carry a name, records or an open
    // file over from one read to the next.
    GTK::GtkPwkAlignmentFileC oReader;
    EXPECT_TRUE(oReader.Read(&oEmpty, StringC::FromUtf8(Write("H.ALN", Join({AlignmentHeader("H")})))));
    EXPECT_EQ(StringC(L"H"), oEmpty.GetName());
    EXPECT_TRUE(oEmpty.IsEmpty());
    GTK::GtkReference2DC oOne(GTK::RT_Line2D, false);
    EXPECT_TRUE(oReader.Read(&oOne, StringC::FromUtf8(Write("O.ALN", Join({AlignmentHeader(), AlignmentLines()[2]})))));
    // Record 2 of the demo plan starts at 600000 mm. Without a following record there is no end
    // point and no element, but the chainage is still taken over.
    EXPECT_DOUBLE_EQ(600.0, oOne.GetStartChainage());
    EXPECT_TRUE(oOne.IsEmpty());
    EXPECT_FALSE(oReader.IsOpen());
    // A reader refuses a reference that holds elements.
    GtkTest::AssertionCounter oAssertions;
    // The temporary reference lives until the end of the full expression, long enough for the
    // call. The refusal also raises one assertion, which the counter created before the call picks
    // up.
    EXPECT_FALSE(oReader.Read(GtkTest::Corner().get(), StringC::FromUtf8(Write("A.ALN", Join(AlignmentLines())))));
    EXPECT_EQ(1U, oAssertions.Count());

    // A negative radius turns the other way; CURVEIN takes both radii.
    GMP::CircularArcC oLeft;
    oLeft.Create(GMP::Point3DC(0.0, 0.0), MAT::ConvertAzimuthDirection(0.0), 100.0, 10.0, false);
    GMP::TransitionCurveC oPartial;
    // Continues the left arc from its end point and direction, opening from radius 100 to 200 over
    // 10 m, so both ends have a finite radius.
    oPartial.Create(oLeft.GetToPoint(), oLeft.GetToDir(), 100.0, 200.0, 10.0, false);
    const auto fnMm = [](double dValue) { return static_cast<int64_t>(std::llround(dValue * 1000.0)); };
    // The sign of word 72 gives the turn for the CURVEIN too, while the end radius in word 74 is
    // written without one. The chainages 0, 10000 and 20000 give both elements 10 m, the lengths
    // used to compute the points.
    const std::vector<std::string> vecLines = {
        AlignmentHeader(), AlignmentRecord(0, 0, 0, "CURVE", -100000),
        AlignmentRecord(10000, fnMm(oLeft.GetToPoint().GetX()), fnMm(oLeft.GetToPoint().GetY()), "CURVEIN", -100000,
                        '0', false, 200000),
        AlignmentRecord(20000, fnMm(oPartial.GetToPoint().GetX()), fnMm(oPartial.GetToPoint().GetY()), "EOP", 0)};
    GTK::GtkReference2DC oCurves(GTK::RT_Line2D, false);
    ASSERT_TRUE(oReader.Read(&oCurves, StringC::FromUtf8(Write("C.ALN", Join(vecLines)))))
        << (m_vecTexts.empty() ? "" : m_vecTexts.back());
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(oCurves.GetSegment(0));
    ASSERT_NE(nullptr, poArc);
    EXPECT_FALSE(poArc->IsClockwise());
    EXPECT_DOUBLE_EQ(100.0, poArc->GetRadius());
    const auto* poPartial = dynamic_cast<const GMP::TransitionCurveC*>(oCurves.GetSegment(1));
    ASSERT_NE(nullptr, poPartial);
    EXPECT_DOUBLE_EQ(100.0, poPartial->GetStartRadius());
    EXPECT_DOUBLE_EQ(200.0, poPartial->GetEndRadius());
}
} // namespace

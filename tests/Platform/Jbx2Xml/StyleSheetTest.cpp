// Style sheets as other programs write them: what they say of their output, their output
// byte for byte as xsltproc makes it, and the sheets that may not read, write or parse.
#include "LandXmlChecker.h"

#include "EXP/StyleSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// The points are given as northing, easting, height, so P1 stands at easting 510.25 and northing
// 600.5. The second point leaves out height and code and has a name outside ASCII, which makes
// empty columns and UTF-8 part of the comparison.
const char* const LANDXML =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\" date=\"2026-12-27\" time=\"10:00:00\">\n"
    "  <CgPoints name=\"Pile\">\n"
    "    <CgPoint name=\"P1\" code=\"TREE\">600.5 510.25 11.125</CgPoint>\n"
    "    <CgPoint name=\"K\xc3\xa4se\">610 520</CgPoint>\n"
    "  </CgPoints>\n"
    "  <Alignments name=\"Road\"><Alignment name=\"CL\" length=\"150\" staStart=\"0\"/></Alignments>\n"
    "</LandXML>\n";

// Gives each test its own copy of the sheets and makes their folder the working directory. The
// working directory belongs to the whole process, so these tests cannot share a process with
// others running at the same time.
class StyleSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char szTemplate[] = "/tmp/jbxsheet-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        m_oFolder = m_oRoot / "Format";
        std::filesystem::create_directories(m_oFolder);
        const std::filesystem::path oSource = std::filesystem::path(FIELD_SOURCE_DIR) / "tests/Platform/Jbx2Xml/sheets";
        for (const auto& oEntry : std::filesystem::directory_iterator(oSource))
        {
            std::filesystem::copy_file(oEntry.path(), m_oFolder / oEntry.path().filename());
        }
        // copy_file throws when its target exists, so the folder of test sheets may not hold a
        // points-csv.xsl of its own.
        std::filesystem::copy_file(std::filesystem::path(FIELD_SOURCE_DIR) / "demo/data/points-csv.xsl",
                                   m_oFolder / "points-csv.xsl");
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before xsltproc reads it.
        std::ofstream(m_oRoot / "export.xml", std::ios::binary) << LANDXML;
        m_oWorking = std::filesystem::current_path();
        std::filesystem::current_path(m_oFolder);
    }
    void TearDown() override
    {
        // The old working directory comes back before the folder goes, otherwise the process would
        // be left standing in a deleted directory.
        std::filesystem::current_path(m_oWorking);
        std::filesystem::remove_all(m_oRoot);
    }

    std::string Sheet(const char* pszName) const { return (m_oFolder / pszName).string(); }

    // What xsltproc writes for the sheet and the LandXML.
    std::string Xsltproc(const char* pszSheet) const
    {
        // The file holds the same bytes that the tests hand to ApplyStyleSheet as text, so a
        // difference in output comes from the processing and not from the input.
        return TestSupport::Xsltproc(Sheet(pszSheet), (m_oRoot / "export.xml").string());
    }

    std::filesystem::path m_oRoot;
    std::filesystem::path m_oFolder;
    std::filesystem::path m_oWorking;
};

TEST_F(StyleSheetTest, TheOutputsExtensionAndDescription)
{
    struct CaseS
    {
        const char* pszSheet;
        const char* pszExtension;
        const char* pszDescription;
    };
    // The last two rows fix what happens on failure: a sheet that is no XML or does not exist
    // gives two empty strings.
    const CaseS aCases[] = {
        {"points-csv.xsl", "csv", "Points as CSV: name, easting, northing, height, code"},
        {"points-xml.xsl", "xml", ""},
        {"alignments-html.xsl", "htm", ""},
        {"plain-text.xsl", "txt", ""},
        {"include-beside.xsl", "xml", ""},
        {"not-xml.xsl", "", ""},
        {"missing.xsl", "", ""},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszSheet);
        const EXP::StyleSheetInfoS oInfo = EXP::GetStyleSheetInfo(Sheet(oCase.pszSheet));
        EXPECT_EQ(oCase.pszExtension, oInfo.strExtension);
        EXPECT_EQ(oCase.pszDescription, oInfo.strDescription);
    }
}

TEST_F(StyleSheetTest, TheOutputIsByteForByteXsltprocs)
{
    for (const char* pszSheet : {"points-csv.xsl", "points-xml.xsl", "alignments-html.xsl", "plain-text.xsl",
                                 "include-beside.xsl"})
    {
        SCOPED_TRACE(pszSheet);
        std::string strOutput;
        std::string strError;
        ASSERT_TRUE(EXP::ApplyStyleSheet(Sheet(pszSheet), LANDXML, strOutput, strError)) << strError;
        EXPECT_EQ("", strError);
        EXPECT_FALSE(strOutput.empty());
        EXPECT_EQ(Xsltproc(pszSheet), strOutput);
    }
    // The expected text is written out once here, so this check does not rest on xsltproc. The
    // point without height and code ends in two commas.
    std::string strOutput;
    std::string strError;
    ASSERT_TRUE(EXP::ApplyStyleSheet(Sheet("points-csv.xsl"), LANDXML, strOutput, strError));
    EXPECT_EQ("Name,Easting,Northing,Height,Code\nP1,510.25,600.5,11.125,TREE\nK\xc3\xa4se,520,610,,\n", strOutput);
}

TEST_F(StyleSheetTest, SheetsThatReachOutOrCannotBeReadAreRefused)
{
    for (const char* pszSheet : {"reads-outside.xsl", "writes-file.xsl", "not-xml.xsl", "broken.xsl", "missing.xsl"})
    {
        SCOPED_TRACE(pszSheet);
        // The text put in beforehand shows that a refused sheet leaves the caller's output
        // untouched.
        std::string strOutput = "before";
        std::string strError;
        EXPECT_FALSE(EXP::ApplyStyleSheet(Sheet(pszSheet), LANDXML, strOutput, strError));
        EXPECT_FALSE(strError.empty());
        EXPECT_EQ("before", strOutput);
    }
    // Looked for after the loop has applied writes-file.xsl, so it covers the effect on disk and
    // not just the return value.
    EXPECT_FALSE(std::filesystem::exists(m_oFolder / "side-effect.txt"));
    std::string strOutput;
    std::string strError;
    // The result is not looked at here since the loop has checked it; these two calls are about
    // the wording of the error.
    EXP::ApplyStyleSheet(Sheet("writes-file.xsl"), LANDXML, strOutput, strError);
    EXPECT_NE(std::string::npos, strError.find("may not write")) << strError;
    EXP::ApplyStyleSheet(Sheet("reads-outside.xsl"), LANDXML, strOutput, strError);
    EXPECT_NE(std::string::npos, strError.find("may not read")) << strError;
}
} // namespace

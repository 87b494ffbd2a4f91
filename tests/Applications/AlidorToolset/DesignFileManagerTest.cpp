// The manager's own rules: names, header reading, new designs and saves that fail.
#include "AlidorTestSupport.h"
#include "BypassDesign.h"
#include "LandXmlChecker.h"

#include <csignal>
#include <sys/resource.h>

namespace AlidorTest
{
// A project name that is too long loses its beginning, while a file name that is too long is
// refused outright. The 40 characters set here come back as the last 32, starting at the 8 in
// position 8.
TEST_F(DesignFileTest, NamesKeepTheirEndsAndFileNamesAreNeverCut)
{
    m_pManager->SetProjectName(L"0123456789012345678901234567890123456789");
    EXPECT_EQ(StringC(L"89012345678901234567890123456789"), m_pManager->GetProjectName());
    // The limit counts the extension: 61 + 4 = 65 characters are refused, 60 + 4 = 64 are
    // accepted.
    const std::string strLong(61, 'x');
    EXPECT_FALSE(m_pManager->SetFileName(StringC::FromUtf8(strLong + ".xml")));
    EXPECT_TRUE(m_pManager->SetFileName(StringC::FromUtf8(std::string(60, 'x') + ".xml")));
    WriteDesign(std::string(57, 'x') + ".xml", LandXml(""));
    // The model holds a design from here on, so the refused save below cannot be put down to an
    // empty model.
    BuildBypass(m_oModel, *m_pManager);
    EXPECT_FALSE(Load(strLong + ".xml"));
    EXPECT_FALSE(Save(strLong + ".xml"));
    // One message comes from the load and one from the save. The direct SetFileName calls above
    // report only through their return value.
    EXPECT_EQ((std::vector<long>{6180, 6180}), m_vecMessages);
    // The file written by the test is still the only one, so the refused save left nothing behind,
    // not even under a shortened name.
    EXPECT_EQ(std::vector<std::string>{std::string(57, 'x') + ".xml"}, FolderFiles());
}

TEST_F(DesignFileTest, FileTitlesAndExtensions)
{
    using Manager = CVE::XMLManagerC;
    EXPECT_EQ(StringC(L"Road"), Manager::GetFileTitle(StringC(L"SD\\Data\\XML\\Road.xml")));
    EXPECT_EQ(StringC(L"Road"), Manager::GetFileTitle(StringC(L"SD\\Data\\XML\\Road")));
    // The dot belongs to a folder here. The title has to be split off at the last backslash before
    // an extension is looked for, or the result would be cut inside "Data.v2".
    EXPECT_EQ(StringC(L"Road"), Manager::GetFileTitle(StringC(L"SD\\Data.v2\\Road")));
    // Blanks and tabs around the path are dropped as well.
    EXPECT_EQ(StringC(L"Road"), Manager::GetFileTitle(StringC(L"  SD\\Road.xml\t")));
    EXPECT_EQ(StringC(L"xml"), Manager::GetFileExtension(StringC(L"Road.v1.xml")));
    // Without a dot the whole name comes back, not an empty string, so a caller cannot use an
    // empty result to detect a missing extension.
    EXPECT_EQ(StringC(L"Road"), Manager::GetFileExtension(StringC(L"Road")));
    // The index counts from zero: the dots stand at 1, 3 and 5, and the last one wins.
    EXPECT_EQ(5, Manager::FindLastOf(StringC(L"a.b.c.d"), L'.'));
    EXPECT_EQ(-1, Manager::FindLastOf(StringC(L"abc"), L'.'));
}

TEST_F(DesignFileTest, TheHeaderIsReadAloneAndLoadStartsFromTheFileItReads)
{
    // The file carries an author, imperial units and an alignments name on purpose: ReadHeader
    // must pass over all three and take just the application and the project.
    WriteDesign("other.xml", LandXml("<Application name=\"Planner\"><Author createdBy=\"Ann\"/></Application>"
                                     "<Project name=\"P\" desc=\"D\"/><Units><Imperial linearUnit=\"foot\"/></Units>"
                                     "<Alignments name=\"X\"/>"));
    ASSERT_TRUE(m_pManager->ReadHeader(StringC::FromUtf8(DesignPath("other.xml"))));
    EXPECT_EQ(StringC(L"Planner"), m_pManager->GetFileApplicationName());
    EXPECT_EQ(StringC(L"P"), m_pManager->GetProjectName());
    EXPECT_EQ(StringC(L"D"), m_pManager->GetProjectDescription());
    EXPECT_TRUE(m_pManager->GetAuthor().IsEmpty());
    EXPECT_TRUE(m_pManager->GetAlignmentsName().IsEmpty());
    // The factor stays at 1.0 although the file is in feet, because the units are not applied by
    // reading the header.
    EXPECT_DOUBLE_EQ(1.0, m_pManager->GetLinearFactor());
    // This file has no Project element. The manager still holds "P" from the header read above, so
    // an empty project name after the load shows that old values were cleared first.
    WriteDesign("empty.xml", LandXml("<Application name=\"Alidor Toolset\"><Author createdBy=\"Bob\"/></Application>"
                                     "<Alignments/>"));
    ASSERT_TRUE(Load("empty.xml"));
    EXPECT_EQ(StringC(L"Bob"), m_pManager->GetAuthor());
    EXPECT_TRUE(m_pManager->GetProjectName().IsEmpty());
    // An empty Alignments element is no error: the load succeeds and leaves the model without a
    // centre line.
    EXPECT_FALSE(m_oModel.m_pCenterLine);
}

TEST_F(DesignFileTest, ANewDesignIsSavedAsItsHeaderAndAnEmptyAlignmentsNamedNoName)
{
    BuildBypass(m_oModel, *m_pManager);
    m_pManager->SetAlignmentsName(L"");
    m_pManager->SetProjectName(L"");
    // The flag decides what is written. The model still holds the complete bypass, yet the save
    // puts out the header and an empty Alignments element, without geometry or templates.
    m_oModel.m_bNewDesign = true;
    ASSERT_TRUE(Save("new.xml"));
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(DesignPath("new.xml")));
    EXPECT_EQ("", TestSupport::DesignSchemaErrors(DesignPath("new.xml")));
    const std::string strFile = ReadDesign("new.xml");
    EXPECT_NE(std::string::npos, strFile.find("<Alignments name=\"No Name\"/>"));
    EXPECT_EQ(std::string::npos, strFile.find("Template"));
    // The substitute name is put into the manager too, not just into the file, so both agree after
    // the save.
    EXPECT_EQ(StringC(L"No Name"), m_pManager->GetAlignmentsName());
    ASSERT_TRUE(Load("new.xml"));
    EXPECT_FALSE(m_oModel.m_pCenterLine);
    // The bypass starts at chainage 1000, so zero shows that the load reset the start and did not
    // keep the one from the model before.
    EXPECT_DOUBLE_EQ(0.0, m_oModel.m_dHzStartChainage);
}

TEST_F(DesignFileTest, ADesignWithoutProfileIsWrittenWithoutAndItsAuthorInsideApplication)
{
    BuildBypass(m_oModel, *m_pManager);
    // An emptied vertical alignment, not a missing one, is what makes the writer leave out the
    // Profile element.
    m_oModel.m_pCenterLine->GetVerticalAlignment()->Clear();
    m_pManager->SetProjectDescription(L"");
    ASSERT_TRUE(Save("flat.xml"));
    const std::string strFile = ReadDesign("flat.xml");
    EXPECT_EQ(std::string::npos, strFile.find("<Profile"));
    // An empty description drops the attribute altogether; it is not written as desc="".
    EXPECT_EQ(std::string::npos, strFile.find("desc="));
    const size_t nApplication = strFile.find("<Application ");
    const size_t nAuthor = strFile.find("<Author ");
    // The order of the positions proves the nesting. A missing opening tag fails here too, because
    // npos is the largest size_t and cannot be less than another position.
    EXPECT_LT(nApplication, nAuthor);
    EXPECT_LT(nAuthor, strFile.find("</Application>"));
    EXPECT_EQ(std::vector<std::string>(), TestSupport::CheckLandXml(DesignPath("flat.xml")));
    EXPECT_EQ("", TestSupport::DesignSchemaErrors(DesignPath("flat.xml")));
}

TEST_F(DesignFileTest, AFailedSaveLeavesTheFileBeforeWholeAndNoTemporaryFile)
{
    BuildBypass(m_oModel, *m_pManager);
    ASSERT_TRUE(Save("Bypass.xml"));
    const std::string strBefore = ReadDesign("Bypass.xml");
    // The medium fills up while the file beside the design is written: the design must stay
    // as it was.
    m_oModel.m_pCenterLine->GetVerticalAlignment()->Clear();
    m_vecMessages.clear();
    // The limit on file size stands in for a full medium: a write beyond 512 bytes fails. The hard
    // limit is kept as it was, since an unprivileged process could not raise it again afterwards.
    rlimit oLimit{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &oLimit));
    const rlimit oFull{512, oLimit.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write call return an error that the save can handle.
    const auto fnOld = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oFull));
    const bool bSaved = Save("Bypass.xml");
    // The limit holds for the whole process, so it is lifted before anything is checked. Otherwise
    // test output going to a file and the files of later tests would be cut as well.
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oLimit));
    std::signal(SIGXFSZ, fnOld);
    EXPECT_FALSE(bSaved);
    EXPECT_EQ(std::vector<long>{6186}, m_vecMessages) << "the write failed, not a read";
    EXPECT_EQ(strBefore, ReadDesign("Bypass.xml"));
    EXPECT_EQ(std::vector<std::string>{"Bypass.xml"}, FolderFiles());
}
} // namespace AlidorTest

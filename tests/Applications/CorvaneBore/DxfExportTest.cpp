// The profiles' DXF export on a measurement job the scan wrote: the drawing settings and
// their set, the export's counters and progress, the file-name rule, and the converter's
// runs: the header, the cells of the profiles in their rows and in either direction, the
// chainage range's ends, the limits, the deltas and their texts, the grid; and the ends of
// a run that writes no drawing (a missing folder, a full device, a stop, an unreadable job),
// which leave a file already there as it was. The drawings are read back by ezdxf.
#include "CVN_DxfConfigController.h"
#include "CVN_DxfConfigDlg.h"
#include "CVN_DxfConfigModel.h"
#include "CVN_DxfController.h"
#include "CVN_DxfConverter.h"
#include "CVN_DxfDialog.h"
#include "CVN_DxfExportCommands.h"
#include "CVN_DxfExportModel.h"
#include "CVN_ProfilesContainer.h"
#include "CVN_ScanModel.h"
#include "ScanJobWriter.h"
#include "TunnelMeasFixture.h"

#include "ABL/SystemStateC.h"
#include "GMP/CircularArcC.h"
#include "GUI/AppC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/InfoMessage.h"
#include "GUI/SingleControllerAppC.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace
{
using namespace TunnelMeasTest;

// The path starts from the source folder's macro, so it does not depend on the folder the tests
// are started in. Read() hands it to the Python interpreter.
const std::string DXF_SCRIPT = std::string(FIELD_SOURCE_DIR) + "/tests/Applications/CorvaneBore/dxf_profiles.py";

// Three models take part: one shows the defaults and writes changed values, a second reads them
// back, and that second one then meets a set with another version number. The settings folder is a
// temporary one of the test's own.
TEST(DxfConfigModelTest, DefaultsAndTheSetRoundTripAndAForeignVersionIsIgnored)
{
    const std::filesystem::path oFolder = std::filesystem::temp_directory_path() / "dxf-config-set";
    // The folder is emptied before use: a set left by a run that broke off would let the first
    // Load() succeed.
    std::filesystem::remove_all(oFolder);
    std::filesystem::create_directories(oFolder);
    ConfigSetArchiveC::SetSettingsFolder(oFolder.string());
    CVN::DxfConfigModelC oModel;
    EXPECT_FALSE(oModel.Load()) << "no set yet";
    EXPECT_TRUE(oModel.IsCutAreasDrawn() && oModel.IsMeasProfileClosed());
    EXPECT_FALSE(oModel.IsVertOffsetLimitUsed() || oModel.IsTunnelOffsetLimitUsed());
    EXPECT_EQ(4, oModel.GetProfilesPerRow());
    EXPECT_DOUBLE_EQ(4.0, oModel.GetVertOffsetLimit());
    EXPECT_DOUBLE_EQ(-0.5, oModel.GetTunnelOffsetLimit());
    EXPECT_DOUBLE_EQ(0.05, oModel.GetDrawingSize());
    // Every value set here differs from its default checked above, for example 7 for 4 and -0.25
    // for -0.5. A set that was not read back could therefore not pass by the defaults alone.
    oModel.SetCutAreasDrawn(false);
    oModel.SetMeasProfileClosed(false);
    oModel.SetProfilesPerRow(7);
    oModel.SetVertOffsetLimitUsed(true);
    oModel.SetVertOffsetLimit(2.5);
    oModel.SetTunnelOffsetLimitUsed(true);
    oModel.SetTunnelOffsetLimit(-0.25);
    ASSERT_TRUE(oModel.Save());
    // A fresh model reads the set, so the values can come from the store alone and not from what
    // oModel still holds.
    CVN::DxfConfigModelC oRead;
    ASSERT_TRUE(oRead.Load());
    EXPECT_FALSE(oRead.IsCutAreasDrawn() || oRead.IsMeasProfileClosed());
    EXPECT_TRUE(oRead.IsVertOffsetLimitUsed() && oRead.IsTunnelOffsetLimitUsed());
    EXPECT_EQ(7, oRead.GetProfilesPerRow());
    EXPECT_DOUBLE_EQ(2.5, oRead.GetVertOffsetLimit());
    EXPECT_DOUBLE_EQ(-0.25, oRead.GetTunnelOffsetLimit());
    {
        // The foreign set takes the same two ids as the real one and so stands in its place. It
        // holds a version number and a single bool; the block ends the archive's life before the
        // model loads.
        ConfigSetArchiveC oForeign(10130, CVN::DxfConfigModelC::CFG_SET_DxfSettings, ConfigSetArchiveC::MODE_Write);
        oForeign.SetVersionNumber(1);
        oForeign.WriteBool(true);
        ASSERT_TRUE(oForeign.Store());
    }
    // oRead still holds the 7 of the earlier load. The 4 after the refused load shows that a
    // failing Load() puts the defaults back and does not just leave the model alone.
    EXPECT_FALSE(oRead.Load());
    EXPECT_EQ(4, oRead.GetProfilesPerRow()) << "the defaults again";
    // The settings folder is set for the whole process. It is pointed at a folder that does not
    // exist before the temporary one is deleted, so this test's sets are not found afterwards.
    ConfigSetArchiveC::SetSettingsFolder((oFolder / "none").string());
    std::filesystem::remove_all(oFolder);
}

TEST(DxfExportModelTest, ANewModelAndTheProgressInWholeStepsOfFinishedProfiles)
{
    CVN::DxfExportModelC oModel;
    EXPECT_EQ(1u, oModel.GetDevice());
    EXPECT_EQ(CVN::DxfExportModelC::DT_UserData, oModel.GetDirectoryType());
    EXPECT_TRUE(oModel.GetOutputFileName().empty() && oModel.GetOutputPathPlusFileName().empty());
    // A new model's range is invalid until someone sets it, which is why the fixture below sets
    // both ends itself.
    EXPECT_FALSE(oModel.GetBeginChainage().IsValid() || oModel.GetEndChainage().IsValid());
    EXPECT_STREQ("dxf", oModel.GetFileExtension());
    // Single codes map to one device each. 3 would be 1 and 2 together if the codes were taken as
    // bits, and it gives 0 just as the unknown 32 does.
    for (const auto& [ulCode, ulDevice] : std::initializer_list<std::pair<unsigned long, unsigned long>>{
             {1, ABL::AppSystemInfoC::eLocalMemory}, {2, ABL::AppSystemInfoC::ePCCard}, {8, ABL::AppSystemInfoC::eSDCard},
             {16, ABL::AppSystemInfoC::eUSB}, {3, 0}, {32, 0}})
    {
        EXPECT_EQ(ulDevice, CVN::DxfExportModelC::ToPlatformDevice(ulCode)) << ulCode;
    }
    CVN::DxfExportDataInfoC& oInfo = *oModel.GetDataInfo();
    std::vector<long> vlAnnounced;
    // The notifier passes the percentage as the second argument of Execute(). The watcher writes
    // through a pointer, so the vector has to outlive the time it is attached.
    struct WatchS : OBS::CommandC
    {
        std::vector<long>* pv;
        void Execute(long, long lPercent) override { pv->push_back(lPercent); }
    } oWatcher;
    oWatcher.pv = &vlAnnounced;
    oInfo.GetProgressNotifier().Attach(&oWatcher);
    // Without profiles to export nothing moves.
    oInfo.CountProfileWritten();
    oInfo.CountPointWritten();
    EXPECT_TRUE(vlAnnounced.empty());
    // The reset also starts the counts again: the point counted just above is not among the 3
    // points expected at the end, which would otherwise be 4.
    oInfo.Reset();
    EXPECT_EQ(std::vector<long>{0}, vlAnnounced) << "a reset is announced once";
    vlAnnounced.clear();
    // Setting the profile count announces nothing, nor do the points: the three announcements
    // expected below all come from finished profiles. The percentage is cut to whole numbers, so 1
    // of 3 gives 33, 2 of 3 gives 66 and 3 of 3 gives 100.
    oInfo.SetProfileCount(3);
    for (int n = 0; n < 3; ++n)
    {
        oInfo.CountPointWritten();
        oInfo.CountPointLeftOut();
        oInfo.CountProfileWritten();
    }
    EXPECT_EQ((std::vector<long>{33, 66, 100}), vlAnnounced);
    EXPECT_EQ(3u, oInfo.GetPointsWritten());
    // Three points were written and three left out, yet this count is 3 and not 6: points left out
    // do not enter it.
    EXPECT_EQ(3u, oInfo.GetPointsSinceReset());
    EXPECT_EQ(3u, oInfo.GetPointsLeftOut());
    // The watcher is declared after the model and so is destroyed before it. Detaching it here
    // keeps the notifier from holding a pointer to a dead object.
    oInfo.GetProgressNotifier().Detach(&oWatcher);
}

TEST(DxfDialogTest, TheFileNameAlwaysEndsInTheDrawingsExtension)
{
    // What follows the last dot is replaced, whether or not it was meant as an extension:
    // "my.profile" loses "profile", while "a.b.dxf" keeps its inner dot. An upper-case extension
    // becomes lower case, and an empty name gives the bare extension.
    const std::pair<const char*, const char*> aCases[] = {{"profile", "profile.dxf"},     {"profile.txt", "profile.dxf"},
                                                          {"profile.DXF", "profile.dxf"}, {"a.b.dxf", "a.b.dxf"},
                                                          {"my.profile", "my.dxf"},       {"", ".dxf"}};
    for (const auto& [pszTyped, pszName] : aCases)
    {
        EXPECT_EQ(pszName, CVN::DxfDialogC::WithExtension(pszTyped, "dxf")) << pszTyped;
    }
}

// What ezdxf read of a drawing.
struct DrawingS
{
    // The script's output, one entry a line: a kind such as "text", "polyline", "line", "arc" or
    // "count", then mostly the layer, then the values separated by blanks. The methods below and
    // several tests rely on the order of these values.
    std::vector<std::string> vLines;
    // Gives the rest of each matching line, in the order the script wrote them. The prefix should
    // end in a blank: "polyline SECTION" without one would also take the lines of SECTION_PARTIAL.
    std::vector<std::string> Starting(const std::string& strPrefix) const
    {
        std::vector<std::string> vFound;
        for (const std::string& strLine : vLines)
        {
            // Searching backwards from position 0 can match at the line's start only, so the
            // prefix appearing later, for instance inside a text, does not count.
            if (strLine.rfind(strPrefix, 0) == 0)
            {
                vFound.push_back(strLine.substr(strPrefix.size()));
            }
        }
        return vFound;
    }
    int Count(const std::string& strLayer, const std::string& strKind) const
    {
        const std::vector<std::string> v = Starting("count " + strLayer + " " + strKind + " ");
        // A layer without entities of the kind has no count line, so a missing line is read as 0.
        // An empty drawing accordingly has no count lines at all.
        return v.empty() ? 0 : std::stoi(v.front());
    }
    struct TextS
    {
        double x = 0.0;
        double y = 0.0;
        // DXF's horizontal alignment: 0 left, 1 centred, 2 right. The grid tests tell the
        // information block, the ticks across and the ticks upwards apart by it.
        int nHorizontal = 0;
        int nVertical = 0;
        double dHeight = 0.0;
        std::string strText;
    };
    // A layer's texts with their places, alignments and heights.
    std::vector<TextS> Texts(const std::string& strLayer) const
    {
        std::vector<TextS> vTexts;
        for (const std::string& strLine : Starting("text " + strLayer + " "))
        {
            std::istringstream oIn(strLine);
            TextS oText;
            oIn >> oText.x >> oText.y >> oText.nHorizontal >> oText.nVertical >> oText.dHeight;
            // The text is taken as the rest of the line because it may hold blanks itself, as
            // "100.000 + 0" does; reading it with >> would stop at the first one.
            std::getline(oIn, oText.strText);
            // Just the one separating blank is cut, so blanks that belong to the text stay. The
            // empty case is kept apart because substr(1) throws on an empty string.
            oText.strText = oText.strText.empty() ? oText.strText : oText.strText.substr(1);
            vTexts.push_back(oText);
        }
        return vTexts;
    }
    // The first vertices of a layer's polylines.
    std::vector<std::pair<double, double>> Firsts(const std::string& strLayer) const
    {
        std::vector<std::pair<double, double>> v;
        for (const std::string& strLine : Starting("polyline " + strLayer + " "))
        {
            std::istringstream oIn(strLine);
            int nVertices = 0;
            int nClosed = 0;
            double x = 0.0;
            double y = 0.0;
            // The vertex count and the closed flag come before the coordinates and are read just
            // to get past them.
            oIn >> nVertices >> nClosed >> x >> y;
            v.emplace_back(x, y);
        }
        return v;
    }
};

class DxfConverterTest : public TunnelMeasFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: the measurement job and the test's folder used below are its work.
        TunnelMeasFixture::SetUp();
        // 552 is the method the export runs in. Tests that activate 551 afterwards get ST_Missing
        // from the same converter.
        ASSERT_TRUE(TunnelMethods::Activate(552));
        m_oScan = ScanJob::WriteScan(*m_poMeasJob, L"Tunnel");
        m_poModel = new CVN::DxfExportModelC();
        // The holder takes the reference to the model; m_poModel stays a plain pointer for access
        // and must not be deleted.
        m_oHolder.SetModel(m_poModel);
        m_poModel->SetOutputPathPlusFileName((m_oDir / "profiles.dxf").string());
        // The range covers the whole centreline, 0 to 1000, so a profile a test writes is exported
        // unless that test narrows the range.
        m_poModel->SetBeginChainage(KRT::ChainageC(0.0));
        m_poModel->SetEndChainage(KRT::ChainageC(1000.0));
        // The free space is a reported figure, not the real device's, so the converter's space
        // check gives the same answer on every machine. Tests for a full device lower it.
        ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 1000000000ULL);
    }
    void TearDown() override
    {
        // The stop request and the distance unit live outside the fixture and would reach the next
        // test. 0 withdraws the request, and metres are the unit the other tests expect.
        ABL::SystemStateC::Instance()->RequestAbortAfter(0);
        GUI::SetDistanceUnit(GUI::DU_Metre);
        TunnelMeasFixture::TearDown();
    }
    // A profile of points on the roof and the walls at the chainage; bOut moves the crown
    // 0.15 m out, dWallIn the walls' points at 3 m that far in.
    void WriteProfile(double dChainage, bool bOut = false, double dWallIn = 0.0)
    {
        // The points run from the left wall over the crown to the right wall, symmetrical to the
        // axis, and lie on the design unless moved. With bOut and dWallIn 0.012 the crown goes to
        // 6.15 and the points at 3 m to -4.988 and 4.988, which gives deltas of 0.150 and -0.012.
        const std::vector<std::pair<double, double>> vPoints = {{-5.0, 1.0}, {-5.0 + dWallIn, 3.0}, {-2.5, 5.0},
                                                                {0.0, 6.0 + (bOut ? 0.15 : 0.0)},
                                                                {2.5, 5.0}, {5.0 - dWallIn, 3.0}, {5.0, 1.0}};
        for (const auto& [dOffset, dHeight] : vPoints)
        {
            ScanJob::PointS oPoint;
            // The number runs on across calls, so point ids stay unique among all the profiles of
            // one test.
            oPoint.strId = "P" + std::to_string(m_nId++);
            oPoint.dDefinedChainage = dChainage;
            oPoint.dOffset = dOffset;
            // The job holds absolute heights, so the centreline's height is added here; the
            // drawing shows them relative to the axis again.
            oPoint.dHeight = CENTRE_HEIGHT + dHeight;
            ScanJob::WritePoint(*m_poMeasJob, m_oScan, oPoint);
        }
    }
    // Each run gets a converter of its own, which is gone when the status is returned. Two runs in
    // one test therefore share just the model, with its range, settings and counters.
    long Convert()
    {
        CVN::DxfConverterC oConverter(m_poModel);
        return oConverter.Convert();
    }
    DrawingS Read() const
    {
        const std::string strOut = (m_oDir / "read.txt").string();
        // The script runs as a separate process and its output goes to a file in the test's
        // folder, which the next call overwrites. A script that fails is reported here, and the
        // lines it managed to write are still returned.
        EXPECT_EQ(0, std::system(("/usr/bin/python3 " + DXF_SCRIPT + " " + m_poModel->GetOutputPathPlusFileName() + " > " +
                                  strOut)
                                     .c_str()));
        std::ifstream oIn(strOut);
        DrawingS oDrawing;
        for (std::string strLine; std::getline(oIn, strLine);)
        {
            oDrawing.vLines.push_back(strLine);
        }
        return oDrawing;
    }
    // Read as binary, so the bytes arrive untranslated and a carriage return would show. A file
    // that is not there gives an empty string.
    std::string Bytes() const
    {
        std::ifstream oIn(m_poModel->GetOutputPathPlusFileName(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(oIn), {});
    }
    bool TemporaryLeft() const
    {
        // The converter itself gives the name of its temporary file, derived from the output path
        // the model has at this moment. A test that changes the path has to ask afterwards.
        return std::filesystem::exists(CVN::DxfConverterC::GetTemporaryPath(m_poModel->GetOutputPathPlusFileName()));
    }

    // Held as the export's controller holds it: models go with their last reference.
    GUI::ModelHandlerC m_oHolder;
    // Borrowed from m_oHolder and valid as long as that holds the model.
    CVN::DxfExportModelC* m_poModel = nullptr;
    ODM::DbObjectC m_oScan;
    int m_nId = 1;
};

TEST_F(DxfConverterTest, ARunWithoutProfilesInRangeWritesACompleteDrawing)
{
    // The profile at 60 exists, so it is the range of 300 to 400 that leaves the drawing empty and
    // not a job without profiles.
    WriteProfile(60.0);
    m_poModel->SetBeginChainage(KRT::ChainageC(300.0));
    m_poModel->SetEndChainage(KRT::ChainageC(400.0));
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    const std::string strBytes = Bytes();
    // Lines end in a bare line feed; the comparisons of whole sections below depend on it.
    EXPECT_EQ(std::string::npos, strBytes.find('\r'));
    // Position 0 means the file begins with exactly this text. DXF is made of pairs of lines, a
    // group code and its value. With no profile to take them from, the extents are 100 and 300.
    EXPECT_EQ(0u, strBytes.find("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1009\n  9\n$DWGCODEPAGE\n  3\nANSI_1252\n"
                                "  9\n$EXTMIN\n 10\n100.000000\n 20\n100.000000\n  9\n$EXTMAX\n 10\n300.000000\n 20\n"
                                "300.000000\n"));
    // The line type scale and the point size equal the configuration's default drawing size, 0.05;
    // the text size is twice that.
    EXPECT_NE(std::string::npos, strBytes.find("  9\n$LTSCALE\n 40\n0.050000\n"));
    EXPECT_NE(std::string::npos, strBytes.find("  9\n$TEXTSIZE\n 40\n0.100000\n"));
    EXPECT_NE(std::string::npos, strBytes.find("  9\n$PDSIZE\n 40\n0.050000\n"));
    const size_t nTables = strBytes.find("  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLTYPE\n 70\n5\n");
    const size_t nBlocks = strBytes.find("  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n");
    ASSERT_NE(std::string::npos, nTables);
    ASSERT_NE(std::string::npos, nBlocks);
    EXPECT_LT(nTables, nBlocks);
    const std::string strEnd = "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nEOF\n";
    // find() gives the first occurrence. That it lies exactly the text's length before the end
    // shows both that nothing follows EOF and that there is no earlier empty ENTITIES section.
    EXPECT_EQ(strBytes.size() - strEnd.size(), strBytes.find(strEnd)) << "an empty ENTITIES section, EOF last";
    const DrawingS oDrawing = Read();
    // The audit is ezdxf's own check of the structure it read; 0 means it had nothing to report.
    EXPECT_EQ(std::vector<std::string>{"0"}, oDrawing.Starting("audit "));
    const std::vector<std::string> vTypes = oDrawing.Starting("linetype ");
    // The reader may list further line types, so at least five are required and just the first
    // five are compared, in their order.
    ASSERT_GE(vTypes.size(), 5u);
    EXPECT_EQ((std::vector<std::string>{"Solid_Line", "Dashed_Line", "Dotted_Line", "DashDot_Line", "DashDotDot_Line"}),
              std::vector<std::string>(vTypes.begin(), vTypes.begin() + 5));
    EXPECT_TRUE(oDrawing.Starting("count ").empty());
    EXPECT_FALSE(TemporaryLeft());
    // The program counts its failed assertions and goes on running, so a run can end with the
    // right status and still have broken one. That is why many tests close with this check.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A roof arched over the top between the walls, 6 m in radius: its arc in the section and
// in the areas it bounds bulges upwards, as a reader turns each vertex's bulge into an arc.
TEST_F(DxfConverterTest, AnArchedRoofBulgesOverTheTopAsTheDesignRunsIt)
{
    GMP::CircularArcC oRoof;
    // The arc spans the chord from (-5, 4) to (5, 4). Radius 6 alone does not settle on which side
    // of the chord it runs; the checks below expect the flat arc above it.
    ASSERT_EQ(GMP::GMP_S_OK, oRoof.Create(GMP::Point3DC(-5.0, 4.0), GMP::Point3DC(5.0, 4.0), 6.0, true));
    // Both stringlines get the same shape, but each a curve object of its own, made anew in the
    // loop. Each segment begins where the one before it ended, at (-5, 4) and at (5, 4).
    for (const std::uint32_t ulId : {2u, 3u})
    {
        GMP::RefCountPtrC<GMP::PolycurveC> spCurve(new GMP::Polyline2DC());
        ASSERT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(Line(-5.0, 0.0, -5.0, 4.0)));
        ASSERT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(oRoof));
        ASSERT_EQ(GMP::GMP_S_OK, spCurve->AddSegment(Line(5.0, 4.0, 5.0, 0.0)));
        const GMP::RefCountPtrC<KRT::StringlineC> spLine = m_spLayer->GetStringlineById(ulId);
        ASSERT_TRUE(spLine);
        spLine->SetProfileCurve(spCurve);
    }
    WriteProfile(60.0);
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    const DrawingS oDrawing = Read();
    // Half the chord is 5 and the radius 6, so the centre lies sqrt(36 - 25) = 3.317 below the
    // chord, at height 0.683. The arch's top is then at 6.683, above the measured crown at 6.
    const double dCentreY = 4.0 - std::sqrt(11.0);
    // Gives three numbers for each arc of a layer: the x and y of a point on it, and its radius.
    const auto Arcs = [&oDrawing](const std::string& strLayer) {
        std::vector<std::vector<double>> vArcs;
        for (const std::string& strLine : oDrawing.Starting("arc " + strLayer + " "))
        {
            std::istringstream oIn(strLine);
            std::vector<double> v(3, 0.0);
            oIn >> v[0] >> v[1] >> v[2];
            vArcs.push_back(v);
        }
        return vArcs;
    };
    const std::vector<std::vector<double>> vSection = Arcs("SECTION");
    ASSERT_EQ(1u, vSection.size());
    EXPECT_NEAR(0.0, vSection[0][0], 1e-6);
    // The point is the arc's middle, so its height tells the direction of the bulge: 6.683 over
    // the top, where an arc of the same radius hanging below the chord would have 1.317.
    EXPECT_NEAR(dCentreY + 6.0, vSection[0][1], 1e-6);
    EXPECT_NEAR(6.0, vSection[0][2], 1e-6);
    // The measured roof lies under the arch: the area between them ends on a piece of it.
    std::vector<std::vector<double>> vAreas = Arcs("UNDERCUT_AREAS");
    for (const std::vector<double>& v : Arcs("OVERCUT_AREAS"))
    {
        vAreas.push_back(v);
    }
    // Without an arc in either layer the loop below would check nothing and still pass.
    ASSERT_FALSE(vAreas.empty());
    for (const std::vector<double>& v : vAreas)
    {
        EXPECT_NEAR(6.0, v[2], 1e-6);
        // The right radius alone would also fit an arc placed elsewhere. The distance of 6 from
        // the design's own centre shows that the area's edge is a piece of the arch.
        EXPECT_NEAR(6.0, std::hypot(v[0], v[1] - dCentreY), 1e-6) << v[0] << " " << v[1];
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfConverterTest, FiveProfilesFillTheirCellsRowByRowInEitherDirection)
{
    for (const double dChainage : {50.0, 60.0, 70.0, 80.0, 90.0})
    {
        WriteProfile(dChainage);
    }
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    DrawingS oDrawing = Read();
    EXPECT_EQ(5, oDrawing.Count("SECTION", "POLYLINE"));
    EXPECT_EQ(5, oDrawing.Count("PROFILE", "POLYLINE"));
    // Five profiles of seven points each give 35.
    EXPECT_EQ(35, oDrawing.Count("POINTS", "POINT"));
    EXPECT_EQ(5u, m_poModel->GetDataInfo()->GetProfilesWritten());
    EXPECT_EQ(35u, m_poModel->GetDataInfo()->GetPointsWritten());
    // The section from (-5, 0) to (5, 0) and the roof at 6: the widened envelope is 12 by 8,
    // cells 15 apart across and 11 downwards. The profiles begin at their point (2.5, 5).
    const std::vector<std::pair<double, double>> vExpected = {{2.5, 5.0}, {17.5, 5.0}, {32.5, 5.0}, {47.5, 5.0},
                                                              {2.5, -6.0}};
    // Four profiles to a row is the default. The fourth begins at 2.5 + 3 * 15 = 47.5; the fifth
    // starts the second row, back at 2.5 and 11 lower, at 5 - 11 = -6.
    std::vector<std::pair<double, double>> vFirsts = oDrawing.Firsts("PROFILE");
    ASSERT_EQ(vExpected.size(), vFirsts.size());
    for (size_t n = 0; n < vExpected.size(); ++n)
    {
        EXPECT_NEAR(vExpected[n].first, vFirsts[n].first, 1e-6) << n;
        EXPECT_NEAR(vExpected[n].second, vFirsts[n].second, 1e-6) << n;
    }
    // The closed profile ends on its first point, in every cell.
    for (const std::string& strLine : oDrawing.Starting("polyline PROFILE "))
    {
        std::istringstream oIn(strLine);
        double a[6] = {};
        int nVertices = 0;
        int nClosed = 0;
        // After the two counts come the first vertex's coordinates and then the last one's. Seven
        // points and the repeated first one make the 8 vertices expected.
        oIn >> nVertices >> nClosed >> a[0] >> a[1] >> a[2] >> a[3];
        EXPECT_EQ(8, nVertices);
        EXPECT_NEAR(a[0], a[2], 1e-9);
        EXPECT_NEAR(a[1], a[3], 1e-9);
    }
    // Backwards from 80 to 60: 80 first.
    m_poModel->SetBeginChainage(KRT::ChainageC(80.0));
    m_poModel->SetEndChainage(KRT::ChainageC(60.0));
    // The second run replaces the first run's drawing under the same name, so the drawing has to
    // be read again.
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    oDrawing = Read();
    EXPECT_EQ(3, oDrawing.Count("PROFILE", "POLYLINE"));
    const std::vector<std::string> vChainages = oDrawing.Starting("text GRID ");
    std::vector<std::string> vShown;
    for (const std::string& strText : vChainages)
    {
        // The GRID layer holds tick labels too; the chainages are picked out by their "0+0" and
        // cut free of the label and the placement in front. Their order in the drawing is the
        // order of the cells.
        if (const size_t nAt = strText.find("0+0"); nAt != std::string::npos)
        {
            vShown.push_back(strText.substr(nAt));
        }
    }
    EXPECT_EQ((std::vector<std::string>{"0+080.000", "0+070.000", "0+060.000"}), vShown);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfConverterTest, TheRangesBeginHasAMillimetresToleranceItsEndNone)
{
    WriteProfile(100.0004);
    WriteProfile(200.0001);
    m_poModel->SetBeginChainage(KRT::ChainageC(100.0));
    // The profile at 200.0001 lies a tenth of a millimetre past the end and is left out, so one
    // profile is written and not two.
    m_poModel->SetEndChainage(KRT::ChainageC(200.0));
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    EXPECT_EQ(1u, m_poModel->GetDataInfo()->GetProfilesWritten());
    // A range of one profile draws it in either direction.
    m_poModel->SetBeginChainage(KRT::ChainageC(200.0002));
    // From 200.0002 down to 150 the profile at 200.0001 is inside and the one at 100.0004 is not.
    // The count is 1 again after the second run, not 2: each run counts from nothing.
    m_poModel->SetEndChainage(KRT::ChainageC(150.0));
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    EXPECT_EQ(1u, m_poModel->GetDataInfo()->GetProfilesWritten());
}

TEST_F(DxfConverterTest, DeltasAreGreenOutsideRedInsideWithTheirValueBeside)
{
    WriteProfile(60.0, true, 0.012);
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    const DrawingS oDrawing = Read();
    std::map<std::string, int> mColours;
    for (const std::string& strLine : oDrawing.Starting("line DELTAS "))
    {
        std::istringstream oIn(strLine);
        int nColour = 0;
        std::string strType;
        double dLength = 0.0;
        oIn >> nColour >> strType >> dLength;
        // The four points that lie on the design have deltas without length, which are passed over
        // here.
        if (dLength > 1e-6)
        {
            // 0.1 parts the crown's 0.15 from the walls' 0.012, so the map's key carries both the
            // colour and which delta it is.
            ++mColours[std::to_string(nColour) + (dLength > 0.1 ? " long" : " short")];
        }
    }
    // The crown 0.15 out, green; the two wall points 12 mm in, red.
    EXPECT_EQ((std::map<std::string, int>{{"1 short", 2}, {"90 long", 1}}), mColours);
    std::vector<std::string> vTexts;
    for (const DrawingS::TextS& oText : oDrawing.Texts("DELTAS_TEXT"))
    {
        EXPECT_NEAR(0.15, oText.dHeight, 1e-9);
        if (oText.strText == "-0.012")
        {
            // Left of the axis inside: left aligned; right of it: right aligned.
            vTexts.push_back(oText.strText + (oText.x < 0.0 ? " left " : " right ") + std::to_string(oText.nHorizontal));
        }
        if (oText.strText == "0.150")
        {
            vTexts.push_back(oText.strText);
        }
    }
    // Sorted, because the check is about which texts there are and how they are aligned, not about
    // their order in the drawing.
    std::sort(vTexts.begin(), vTexts.end());
    EXPECT_EQ((std::vector<std::string>{"-0.012 left 0", "-0.012 right 2", "0.150"}), vTexts);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfConverterTest, APointOnItsDesignPointGetsNoTextAndTheOthersKeepTheirs)
{
    // The wall points lie on the design: their deltas have no direction and no length.
    WriteProfile(60.0, true);
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    const DrawingS oDrawing = Read();
    const std::vector<std::string> vLines = oDrawing.Starting("line DELTAS ");
    // All seven points get their line, also those whose delta has no length.
    EXPECT_EQ(7u, vLines.size()) << "one delta a point";
    for (const std::string& strLine : vLines)
    {
        std::istringstream oIn(strLine);
        int nColour = 0;
        std::string strType;
        double dLength = 0.0;
        double x1 = 0.0;
        double y1 = 0.0;
        oIn >> nColour >> strType >> dLength >> x1 >> y1;
        // The bounds are those of the profile's points: 5 to either side, from 1 up to the raised
        // crown at 6.15. A delta without a direction that ended up at the origin would fail on its
        // height of 0.
        EXPECT_TRUE(std::fabs(x1) <= 5.0 && y1 >= 1.0 && y1 <= 6.15) << "each at its point: " << strLine;
    }
    const std::vector<std::string> vTexts = oDrawing.Starting("text DELTAS_TEXT ");
    EXPECT_TRUE(std::any_of(vTexts.begin(), vTexts.end(),
                            [](const std::string& s) { return s.find(" 0.150") != std::string::npos; }))
        << "the crown, after the points on the design";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfConverterTest, TheVerticalLimitLeavesPointsOutAndDrawsThePartialSectionFirst)
{
    WriteProfile(60.0);
    CVN::DxfConfigModelC& oConfig = *m_poModel->GetConfigModel();
    oConfig.SetVertOffsetLimitUsed(true);
    // Of the heights 1, 3, 5, 6, 5, 3, 1 the two at 1 lie below the limit of 2, which gives 5
    // points written and 2 left out.
    oConfig.SetVertOffsetLimit(2.0);
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    EXPECT_EQ(5u, m_poModel->GetDataInfo()->GetPointsWritten());
    EXPECT_EQ(2u, m_poModel->GetDataInfo()->GetPointsLeftOut());
    const DrawingS oDrawing = Read();
    std::vector<std::string> vLayers;
    for (const std::string& strLine : oDrawing.Starting("polyline "))
    {
        // Starting() has cut "polyline ", so what stands before the first blank is the layer's
        // name. Just the order of the layers matters here.
        vLayers.push_back(strLine.substr(0, strLine.find(' ')));
    }
    ASSERT_GE(vLayers.size(), 2u);
    EXPECT_EQ("SECTION_PARTIAL", vLayers[0]);
    EXPECT_EQ("SECTION", vLayers[1]);
    // The dashed limit line over the frame's width, 2.0 above the height axis.
    const std::vector<std::string> vGrid = oDrawing.Starting("line GRID 0 Dashed_Line ");
    ASSERT_EQ(1u, vGrid.size());
    std::istringstream oIn(vGrid.front());
    double dLength = 0.0;
    double a[4] = {};
    oIn >> dLength >> a[0] >> a[1] >> a[2] >> a[3];
    // 12 is the frame's width from -6 to 6, the section of 10 widened by a metre on each side.
    // Both ends at height 2 make the line horizontal.
    EXPECT_NEAR(12.0, dLength, 1e-6);
    EXPECT_NEAR(2.0, a[1], 1e-6);
    EXPECT_NEAR(2.0, a[3], 1e-6);
}

TEST_F(DxfConverterTest, TheGridTicksStrictlyInsideTheFrameAndTheInformationBlock)
{
    WriteProfile(60.0, true);
    // With the areas off, the information block has no figures for them either: the rows checked
    // below end in "----".
    m_poModel->GetConfigModel()->SetCutAreasDrawn(false);
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    const DrawingS oDrawing = Read();
    // Neither count can be negative, so a sum of 0 means both layers are without polylines.
    EXPECT_EQ(0, oDrawing.Count("OVERCUT_AREAS", "POLYLINE") + oDrawing.Count("UNDERCUT_AREAS", "POLYLINE"));
    std::vector<std::string> vAcross;
    std::vector<std::string> vUp;
    std::vector<std::string> vInfo;
    for (const DrawingS::TextS& oText : oDrawing.Texts("GRID"))
    {
        const double dHeight = oText.dHeight;
        // The three groups of texts on the GRID layer differ by alignment: centred for the ticks
        // across, right aligned for those upwards, left aligned for the information block.
        if (oText.nHorizontal == 1)
        {
            vAcross.push_back(oText.strText);
        }
        else if (oText.nHorizontal == 2)
        {
            vUp.push_back(oText.strText);
        }
        else
        {
            vInfo.push_back(oText.strText);
            // The frame is 8.15 high (the crown out): the box a seventh of it, its texts 0.033
            // of that, written three times.
            EXPECT_NEAR(8.15 / 7.0 * 0.1 * 0.33 * 3.0, dHeight, 1e-6);
        }
    }
    // The frame from -6 to 6: ticks from -5 to 5, the axis twice.
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3", "4", "5", "0", "-1", "-2", "-3", "-4", "-5"}), vAcross);
    // From -1 to 7.15: the axis with the centreline height, upwards to 7 and down to nothing.
    EXPECT_EQ((std::vector<std::string>{"100.000 + 0", "1", "2", "3", "4", "5", "6", "7", "0"}), vUp);
    ASSERT_EQ(7u, vInfo.size());
    EXPECT_EQ(StringC(10040, 447).ToUtf8() + ":", vInfo[0].substr(0, vInfo[0].find(':') + 1));
    // The label is padded to 16 columns, so the value begins at position 16. The layer name's test
    // below cuts its value out by the same number.
    EXPECT_EQ(16u, vInfo[0].find("0+060.000")) << "labels in 16 columns";
    EXPECT_NE(std::string::npos, vInfo[2].find(" m2"));
    EXPECT_EQ("----", vInfo[4].substr(vInfo[4].size() - 4)) << "no areas drawn";
    EXPECT_EQ("----", vInfo[6].substr(vInfo[6].size() - 4));
    // Position 0 means the row begins with this label, which is the one that heads the layer's
    // name.
    EXPECT_EQ(0u, vInfo[3].find(StringC(10040, 239).ToUtf8() + ":"));
}

TEST_F(DxfConverterTest, ALayerNameOutsideASCIIReadsBackAsItWasNamed)
{
    // Windows-1252 holds the u with diaeresis, not the o with double acute; the caret is
    // DXF's own escape.
    m_spLayer->SetName(StringC(L"T\u00fcnnel \u0151^2"));
    WriteProfile(60.0);
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    const std::string strBytes = Bytes();
    // The u with diaeresis is the single byte FC of Windows-1252. The letter that page lacks
    // becomes the escape \U+0151, and the caret gets a blank after it so that it is not taken for
    // the start of an escape.
    EXPECT_NE(std::string::npos, strBytes.find("T\xfcnnel \\U+0151^ 2")) << "written in the drawing's code page";
    std::vector<std::string> vLayerLines;
    // Texts() returns a vector of its own, so the loop stays valid although the drawing Read()
    // gave is gone by then.
    for (const DrawingS::TextS& oText : Read().Texts("GRID"))
    {
        if (oText.strText.rfind(StringC(10040, 239).ToUtf8() + ":", 0) == 0)
        {
            vLayerLines.push_back(oText.strText.substr(16));
        }
    }
    EXPECT_EQ(std::vector<std::string>{"T\u00fcnnel \u0151^2"}, vLayerLines) << "as ezdxf decodes it";
}

TEST_F(DxfConverterTest, AFrameOfSevenAboveTheAxisTicksOnlyInsideAndSizesItsBlock)
{
    // No design profile between 50 and 70: the frame is the measured points' box, widened
    // by a metre: -4 to 4 across, 2 to 9 upwards, 7 high.
    for (const auto& [dOffset, dHeight] : {std::pair{-3.0, 3.0}, std::pair{-3.0, 8.0}, std::pair{3.0, 8.0},
                                           std::pair{3.0, 3.0}})
    {
        ScanJob::PointS oPoint;
        oPoint.strId = "F" + std::to_string(m_nId++);
        oPoint.dDefinedChainage = 60.0;
        oPoint.dOffset = dOffset;
        oPoint.dHeight = CENTRE_HEIGHT + dHeight;
        ScanJob::WritePoint(*m_poMeasJob, m_oScan, oPoint);
    }
    // The range is narrowed to keep the design profiles outside 50 to 70 from adding to the frame,
    // which is then formed by the four points alone.
    m_poModel->SetBeginChainage(KRT::ChainageC(50.0));
    m_poModel->SetEndChainage(KRT::ChainageC(70.0));
    ASSERT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    std::vector<std::string> vUp;
    std::vector<std::string> vAcross;
    std::vector<DrawingS::TextS> vInfo;
    for (const DrawingS::TextS& oText : Read().Texts("GRID"))
    {
        if (oText.nHorizontal == 0)
        {
            vInfo.push_back(oText);
        }
        else
        {
            (oText.nHorizontal == 2 ? vUp : vAcross).push_back(oText.strText);
        }
    }
    // Upwards from the axis: none at the frame's bottom (2), none at the axis outside it.
    EXPECT_EQ((std::vector<std::string>{"3", "4", "5", "6", "7", "8"}), vUp);
    // The frame reaches from -4 to 4, and ticks on its edges are left out, so 3 is the last on
    // either side. The axis's 0 appears twice because each direction starts with it.
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3", "0", "-1", "-2", "-3"}), vAcross);
    // The title box a seventh of the frame, 1.0: its margin 0.16, its texts 0.033 high.
    ASSERT_EQ(7u, vInfo.size());
    // 1.0 * 0.1 * 0.33 * 3 = 0.099: the box's height gives the text size, and the text is written
    // three times as large.
    EXPECT_NEAR(0.099, vInfo[0].dHeight, 1e-9);
    EXPECT_NEAR(-4.0 + 0.16, vInfo[0].x, 1e-6);
    // The box stands on the frame's top at 9 and is 1.0 high; the first text begins a margin of
    // 0.16 below the box's upper edge, at 9.84.
    EXPECT_NEAR(9.0 + 1.0 - 0.16, vInfo[0].y, 1e-6);
    // Three rows of 0.25 further down, at 9.09.
    EXPECT_NEAR(9.0 + 1.0 - 0.16 - 0.75, vInfo[6].y, 1e-6) << "the fourth row";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfConverterTest, FeetShowInTheLabelsAndAreasWhileTheGridStaysInMetres)
{
    WriteProfile(60.0, true);
    // The profile's area as the information block gives it, and the ticks across right of the axis.
    const auto Shown = [this](std::vector<std::string>& vAcross) {
        // EXPECT and not ASSERT: the lambda returns a value, and a failing ASSERT leaves its
        // function with a plain return.
        EXPECT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
        double dArea = 0.0;
        for (const DrawingS::TextS& oText : Read().Texts("GRID"))
        {
            // The small tolerance takes in the texts on the axis itself. That is why 0 stands at
            // both ends of the expected list: once for each direction the ticks run in.
            if (oText.nHorizontal == 1 && oText.x > -1e-6)
            {
                vAcross.push_back(oText.strText);
            }
            const std::string strLabel = StringC(10040, 1074).ToUtf8() + ":";
            if (oText.strText.rfind(strLabel, 0) == 0)
            {
                // Reading the number skips the padding after the label and stops at the blank
                // before the unit. If no row has the label, the area stays 0.
                std::istringstream(oText.strText.substr(strLabel.size())) >> dArea;
            }
        }
        return dArea;
    };
    std::vector<std::string> vMetres;
    const double dSquareMetres = Shown(vMetres);
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3", "4", "5", "0"}), vMetres);
    // The unit is a setting of the whole program; TearDown() sets it back to metres.
    GUI::SetDistanceUnit(GUI::DU_InternationalFoot);
    std::vector<std::string> vFeet;
    // The ticks stay a metre apart and their labels are rounded to whole feet: 2 m are 6.56 ft and
    // show 7, 4 m are 13.12 ft and show 13.
    const double dSquareFeet = Shown(vFeet);
    // Ticks every metre, labelled in feet from the axis.
    EXPECT_EQ((std::vector<std::string>{"0", "3", "7", "10", "13", "16", "0"}), vFeet);
    // An area that was not found would be 0 and spoil the division below, so the test ends here in
    // that case.
    ASSERT_GT(dSquareMetres, 30.0);
    // One square metre is 10.764 square feet. A unit applied just once would give 3.281.
    EXPECT_NEAR(1.0 / (0.3048 * 0.3048), dSquareFeet / dSquareMetres, 1e-3) << "an area takes the unit twice";
}

TEST_F(DxfConverterTest, AFolderThatIsNotThereGives8003AndNothingIsLeft)
{
    WriteProfile(60.0);
    m_poModel->SetOutputPathPlusFileName((m_oDir / "missing" / "profiles.dxf").string());
    EXPECT_EQ(CVN::DxfConverterC::ST_CannotCreate, Convert());
    // The converter does not make the missing folder itself.
    EXPECT_FALSE(std::filesystem::exists(m_oDir / "missing"));
    EXPECT_EQ(nullptr, m_poModel->GetCheckFile());
}

TEST_F(DxfConverterTest, TooLittleSpaceAStopOrAnUnreadableJobLeaveAnExistingFileAsItWas)
{
    WriteProfile(60.0);
    WriteProfile(70.0);
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the first run.
    std::ofstream(m_poModel->GetOutputPathPlusFileName(), std::ios::binary) << "the earlier drawing";
    struct CaseS
    {
        const char* pszName;
        unsigned long long ullFree;
        unsigned long ulAbortAfter;
        long lExpected;
    };
    // The limit is 512 000 bytes, 500 times 1024; this is one byte less.
    const CaseS aCases[] = {{"511 999 free bytes", 511999, 0, CVN::DxfConverterC::ST_NoSpace},
                            {"a stop answered yes", 1000000000ULL, 1, CVN::DxfConverterC::ST_Cancelled}};
    for (const CaseS& oCase : aCases)
    {
        ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, oCase.ullFree);
        // 0 asks for no stop, so the first case can fail on the space alone.
        ABL::SystemStateC::Instance()->RequestAbortAfter(oCase.ulAbortAfter);
        // 5 answers a question with yes, 0 with no. The list is set anew for each case, as the
        // case without space asks nothing and leaves its answer unused.
        m_vunAnswers = {5};
        EXPECT_EQ(oCase.lExpected, Convert()) << oCase.pszName;
        EXPECT_EQ("the earlier drawing", Bytes()) << oCase.pszName;
        EXPECT_FALSE(TemporaryLeft()) << oCase.pszName;
        EXPECT_EQ(nullptr, m_poModel->GetCheckFile()) << oCase.pszName;
    }
    // One box after both cases: just the stop asks a question, while the lack of space comes back
    // as the status alone.
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(8009, m_vBoxes.front().lNumber);
    // A stop answered no goes on; 512 000 bytes are enough.
    ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 512000);
    ABL::SystemStateC::Instance()->RequestAbortAfter(1);
    m_vunAnswers = {0};
    EXPECT_EQ(CVN::DxfConverterC::ST_Finished, Convert());
    EXPECT_EQ(2u, m_poModel->GetDataInfo()->GetProfilesWritten());
    EXPECT_NE("the earlier drawing", Bytes());
}

TEST_F(DxfConverterTest, OutsideTheScanOrWithAJobThatCannotBeReadNothingIsWritten)
{
    WriteProfile(60.0);
    std::ofstream(m_poModel->GetOutputPathPlusFileName(), std::ios::binary) << "the earlier drawing";
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
    UTL::ClearAssertionReports();
    EXPECT_EQ(CVN::DxfConverterC::ST_Missing, Convert());
    EXPECT_EQ("the earlier drawing", Bytes());
    EXPECT_FALSE(TemporaryLeft());
    // The job is put back before the method is changed, so the second ST_Missing comes from the
    // method 551 and not from the missing job.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poMeasJob.get(),
                                            m_poMeasJob->GetJobInfo(), ODM::DEV_LocalMemory);
    ASSERT_TRUE(TunnelMethods::Activate(551));
    EXPECT_EQ(CVN::DxfConverterC::ST_Missing, Convert());
    EXPECT_EQ("the earlier drawing", Bytes());
}
} // namespace

namespace
{
// The export page and its controller in an application of their own, on the same job.
class DxfControllerTest : public DxfConverterTest
{
protected:
    void SetUp() override
    {
        DxfConverterTest::SetUp();
        // The settings go to the test's own folder, so the page starts without a stored set and a
        // test can look for the file an export or the settings page writes.
        ConfigSetArchiveC::SetSettingsFolder((m_oDir / "settings").string());
        std::filesystem::create_directories(m_oDir / "settings");
        // One profile of seven points with its crown out: the finished export's message is checked
        // against these numbers.
        WriteProfile(60.0, true);
    }
    CVN::DxfControllerC* Open()
    {
        // The application takes the controller over; the tests use the pointer returned but do not
        // delete it.
        auto* poController = new CVN::DxfControllerC();
        (new GUI::SingleControllerAppC(poController))->Run(10056);
        // The page is opened by events, so they are handled before a test looks at it.
        GUI::AppManagerC::Instance().DispatchEvents();
        return poController;
    }
    static CVN::DxfDialogC* Page(CVN::DxfControllerC* poController)
    {
        return dynamic_cast<CVN::DxfDialogC*>(poController->GetDialog(CVN::DxfControllerC::DLG_Export));
    }
    static GUI::ComboLineCtrlC* Line(CVN::DxfControllerC* poController, long lId)
    {
        return dynamic_cast<GUI::ComboLineCtrlC*>(Page(poController)->GetCtrl(lId));
    }
    // The page works on the controller's own model. m_poModel of the base class plays no part
    // here, nor do Read() and Bytes(), which follow its path.
    static CVN::DxfExportModelC* ModelOf(CVN::DxfControllerC* poController)
    {
        return dynamic_cast<CVN::DxfExportModelC*>(poController->GetModel());
    }
    // Keys are counted from 0: 0 is F1 and 1 is F2. The events are handled before returning, so
    // the key's whole effect can be checked at once.
    static void Press(unsigned short unKey)
    {
        GUI::AppManagerC::Instance().PressKey(GUI::KeyC::Function(unKey));
        GUI::AppManagerC::Instance().DispatchEvents();
    }
    // The device's folder, its data folder, and the measurement job's name with the drawing's
    // extension: where the page writes by default.
    std::filesystem::path Written() const { return m_oDir / "LocalMemory" / "Data" / "Meas.dxf"; }
};

TEST_F(DxfControllerTest, ThePageOffersThePresentDevicesTheCentrelinesRangeAndTheJobsName)
{
    ABL::AppSystemInfoC::Instance()->SetAvailableDevices({ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::eSDCard});
    CVN::DxfControllerC* poController = Open();
    // The devices are held by a singleton that outlives the test. They are put back before the
    // first ASSERT, so a failure cannot leave the short list behind.
    ABL::AppSystemInfoC::Instance()->SetAvailableDevices(
        {ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::ePCCard, ABL::AppSystemInfoC::eSDCard, ABL::AppSystemInfoC::eUSB});
    ASSERT_NE(nullptr, Page(poController));
    GUI::ComboBoxDynCtrlC* poDevices = Line(poController, CVN::DxfDialogC::CTRL_Device)->GetComboBoxInputCtrl();
    ASSERT_NE(nullptr, poDevices);
    std::vector<short> vnIds;
    for (size_t n = 0; n < poDevices->GetItemCount(); ++n)
    {
        vnIds.push_back(poDevices->GetItemId(n));
    }
    EXPECT_EQ((std::vector<short>{1, 8}), vnIds) << "only the devices that are there";
    EXPECT_DOUBLE_EQ(0.0, Line(poController, CVN::DxfDialogC::CTRL_BeginChainage)->GetChainageInputCtrl()->GetValue());
    EXPECT_DOUBLE_EQ(1000.0, Line(poController, CVN::DxfDialogC::CTRL_EndChainage)->GetChainageInputCtrl()->GetValue());
    // The input refuses a value outside its range and says so by returning false; 1000.5 is half a
    // metre past the centreline's end.
    EXPECT_FALSE(Line(poController, CVN::DxfDialogC::CTRL_EndChainage)->GetChainageInputCtrl()->SetValue(1000.5))
        << "nothing beyond the centreline";
    EXPECT_EQ(StringC(L"Meas.dxf"), Line(poController, CVN::DxfDialogC::CTRL_FileName)->GetStringInputCtrl()->GetString());
    EXPECT_EQ(StringC(L"Meas"), Line(poController, CVN::DxfDialogC::CTRL_MeasJob)->GetStringInputCtrl()->GetString());
    // The job's folder locks the device to the job's; the data folder frees it again.
    GUI::ComboLineCtrlC* poDirectory = Line(poController, CVN::DxfDialogC::CTRL_Directory);
    // The other device is chosen first, so that the 1 found after the lock is a change made by the
    // page and not the value from the start.
    poDevices->SetSelectedId(8);
    ASSERT_TRUE(poDirectory->GetComboBoxInputCtrl()->SetSelectedId(CVN::DxfExportModelC::DT_JobFolder));
    // The choice was set from code, so the test passes the change on to the page itself.
    Page(poController)->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CVN::DxfDialogC::CTRL_Directory);
    EXPECT_EQ(1, poDevices->GetSelectedId());
    EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, Line(poController, CVN::DxfDialogC::CTRL_Device)->GetCtrlState());
    ASSERT_TRUE(poDirectory->GetComboBoxInputCtrl()->SetSelectedId(CVN::DxfExportModelC::DT_UserData));
    Page(poController)->OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CVN::DxfDialogC::CTRL_Directory);
    EXPECT_EQ(GUI::BaseCtrlC::CS_ReadWrite, Line(poController, CVN::DxfDialogC::CTRL_Device)->GetCtrlState());
    EXPECT_EQ(1, poDevices->GetSelectedId()) << "the job's device stays chosen";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfControllerTest, AFinishedExportKeepsItsLocationAndAnExistingFileIsReplacedOnlyOnYes)
{
    CVN::DxfControllerC* poController = Open();
    // The export does not make its folder, so the test does, and puts a file there to bring up the
    // question.
    std::filesystem::create_directories(Written().parent_path());
    std::ofstream(Written(), std::ios::binary) << "the earlier drawing";
    // NO to the question: nothing changes, nothing is kept.
    m_vunAnswers = {0};
    Press(0);
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(8004, m_vBoxes.back().lNumber);
    std::ifstream oEarlier(Written(), std::ios::binary);
    EXPECT_EQ("the earlier drawing", std::string(std::istreambuf_iterator<char>(oEarlier), {}));
    // The location is kept by a finished export alone; a set written when the key was pressed
    // would already be there.
    EXPECT_FALSE(std::filesystem::exists(m_oDir / "settings" / "cfg_10130_15.csa"));
    // YES, then YES to stay: the drawing, and the location kept.
    m_vunAnswers = {5, 5};
    Press(0);
    // Three boxes in all: the question refused before, the same question again, and the finished
    // export's.
    ASSERT_EQ(3u, m_vBoxes.size());
    EXPECT_EQ(8001, m_vBoxes.back().lNumber);
    EXPECT_NE(std::string::npos, m_vBoxes.back().strText.find("1 profiles with 7 points written, 0 points left out"))
        << m_vBoxes.back().strText;
    EXPECT_TRUE(std::filesystem::exists(m_oDir / "settings" / "cfg_10130_15.csa"));
    EXPECT_EQ(0u, ModelOf(poController)->GetDataInfo()->GetPointsWritten()) << "cleared for the next export";
    EXPECT_TRUE(GUI::AppManagerC::Instance().IsRunning(10056));
    // A full device is told with its limit; NO to a finished export's question closes it.
    ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 1000);
    // The first yes allows the replacement, as the drawing from the run before is there now; the
    // second is for the message about the space.
    m_vunAnswers = {5, 5};
    Press(0);
    EXPECT_EQ(8007, m_vBoxes.back().lNumber);
    EXPECT_NE(std::string::npos, m_vBoxes.back().strText.find("500"));
    ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 1000000000ULL);
    m_vunAnswers = {5, 0};
    Press(0);
    EXPECT_EQ(8001, m_vBoxes.back().lNumber);
    EXPECT_FALSE(GUI::AppManagerC::Instance().IsRunning(10056) && poController->IsActive());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfControllerTest, F2sSettingsSwitchALimitsLineWithItsBoxAndF1KeepsThem)
{
    CVN::DxfControllerC* poController = Open();
    Press(1);
    GUI::ControllerC* poSettings = poController->GetController(CVN::DxfControllerC::CID_Config);
    ASSERT_NE(nullptr, poSettings);
    auto* poPage = dynamic_cast<CVN::DxfConfigDlgC*>(poSettings->GetDialog(CVN::DxfConfigControllerC::DID_Config));
    ASSERT_NE(nullptr, poPage);
    // Both helpers hold the page's pointer and serve as long as the settings are open, that is
    // until F1 is pressed below.
    const auto Box = [poPage](long lId) { return dynamic_cast<GUI::CheckBoxCtrlC*>(poPage->GetCtrl(lId)); };
    const auto LimitLine = [poPage](long lId) { return dynamic_cast<GUI::ComboLineCtrlC*>(poPage->GetCtrl(lId)); };
    EXPECT_TRUE(Box(CVN::DxfConfigDlgC::CTRL_CutAreas)->IsChecked());
    EXPECT_TRUE(Box(CVN::DxfConfigDlgC::CTRL_ClosedProfile)->IsChecked());
    EXPECT_TRUE(LimitLine(CVN::DxfConfigDlgC::CTRL_VertLimit)->IsGreyedOut());
    EXPECT_TRUE(LimitLine(CVN::DxfConfigDlgC::CTRL_TunnelLimit)->IsGreyedOut());
    EXPECT_DOUBLE_EQ(4.0, LimitLine(CVN::DxfConfigDlgC::CTRL_VertLimit)->GetDistanceInputCtrl()->GetValue());
    EXPECT_DOUBLE_EQ(-0.5, LimitLine(CVN::DxfConfigDlgC::CTRL_TunnelLimit)->GetDistanceInputCtrl()->GetValue());
    ASSERT_TRUE(Box(CVN::DxfConfigDlgC::CTRL_VertLimitUsed)->OnEnter());
    EXPECT_FALSE(LimitLine(CVN::DxfConfigDlgC::CTRL_VertLimit)->IsGreyedOut()) << "editable at once";
    // A box writes through to the export's model at once; F1 is what puts the settings into the
    // store.
    EXPECT_TRUE(ModelOf(poController)->GetConfigModel()->IsVertOffsetLimitUsed());
    ASSERT_TRUE(Box(CVN::DxfConfigDlgC::CTRL_VertLimitUsed)->OnEnter());
    EXPECT_TRUE(LimitLine(CVN::DxfConfigDlgC::CTRL_VertLimit)->IsGreyedOut());
    // Switching the limit on and off again leaves its value alone.
    EXPECT_DOUBLE_EQ(4.0, LimitLine(CVN::DxfConfigDlgC::CTRL_VertLimit)->GetDistanceInputCtrl()->GetValue());
    // This limit stays on while the other is off again, so the stored set shows that the two are
    // not mixed up.
    ASSERT_TRUE(Box(CVN::DxfConfigDlgC::CTRL_TunnelLimitUsed)->OnEnter());
    EXPECT_FALSE(LimitLine(CVN::DxfConfigDlgC::CTRL_TunnelLimit)->IsGreyedOut());
    GUI::ComboLineCtrlC* poPerRow = LimitLine(CVN::DxfConfigDlgC::CTRL_ProfilesPerRow);
    // The range is 1 to 100000: the values just outside it are refused, the upper end is taken.
    EXPECT_FALSE(poPerRow->GetIntegerInputCtrl()->SetValue(0.0));
    EXPECT_FALSE(poPerRow->GetIntegerInputCtrl()->SetValue(100001.0));
    EXPECT_TRUE(poPerRow->GetIntegerInputCtrl()->SetValue(100000.0));
    ASSERT_TRUE(poPerRow->GetIntegerInputCtrl()->SetValue(2.0));
    Press(0);
    EXPECT_EQ(poController, GUI::AppC::GetActiveController()) << "back on the export page";
    // A new model reads the store, so the values found were really written and are not those of
    // the open page.
    CVN::DxfConfigModelC oStored;
    ASSERT_TRUE(oStored.Load());
    EXPECT_EQ(2, oStored.GetProfilesPerRow());
    EXPECT_TRUE(oStored.IsTunnelOffsetLimitUsed());
    EXPECT_FALSE(oStored.IsVertOffsetLimitUsed());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DxfControllerTest, ADeviceTakenOutIsNoFolderToWriteTo)
{
    CVN::DxfControllerC* poController = Open();
    // The device is chosen while it is still there and taken out afterwards, so the page holds a
    // choice that has become invalid.
    ASSERT_TRUE(Line(poController, CVN::DxfDialogC::CTRL_Device)->GetComboBoxInputCtrl()->SetSelectedId(8));
    ABL::AppSystemInfoC::Instance()->SetAvailableDevices({ABL::AppSystemInfoC::eLocalMemory});
    Press(0);
    ABL::AppSystemInfoC::Instance()->SetAvailableDevices(
        {ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::ePCCard, ABL::AppSystemInfoC::eSDCard, ABL::AppSystemInfoC::eUSB});
    ASSERT_EQ(1u, m_vBoxes.size());
    EXPECT_EQ(8003, m_vBoxes.back().lNumber);
    // With an empty folder the path would be the bare file name, and the drawing would land in the
    // folder the program runs in.
    EXPECT_FALSE(std::filesystem::exists("Meas.dxf")) << "nothing beside the program";
}

TEST_F(DxfControllerTest, ADrawingForAnotherDeviceIsToldOnTheMessageLine)
{
    CVN::DxfControllerC* poController = Open();
    std::filesystem::create_directories(m_oDir / "SDCard" / "Data");
    ASSERT_TRUE(Line(poController, CVN::DxfDialogC::CTRL_Device)->GetComboBoxInputCtrl()->SetSelectedId(8));
    // Free space is reported for each device on its own, and SetUp() gave it to the local memory
    // alone.
    ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eSDCard, 1000000000ULL);
    // The message line belongs to the whole program, so an earlier text is cleared before the run
    // it is checked after.
    GUI::ClearInfoMessage();
    // One answer is enough: no drawing lies on this device yet, so the question about replacing
    // does not come up.
    m_vunAnswers = {5};
    Press(0);
    EXPECT_EQ(StringC(0, 10657), GUI::GetInfoMessage());
    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(8001, m_vBoxes.back().lNumber);
    EXPECT_TRUE(std::filesystem::exists(m_oDir / "SDCard" / "Data" / "Meas.dxf"));
    // The local memory for both: nothing to tell.
    ASSERT_TRUE(Line(poController, CVN::DxfDialogC::CTRL_Device)->GetComboBoxInputCtrl()->SetSelectedId(1));
    GUI::ClearInfoMessage();
    m_vunAnswers = {5};
    Press(0);
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
}

TEST_F(DxfControllerTest, OutsideTheScanTheExportEndsUnexpectedly)
{
    CVN::DxfControllerC* poController = Open();
    // The method changes while the page is open, so it is the run that meets it. The page stays
    // active after the message.
    ASSERT_TRUE(TunnelMethods::Activate(551));
    Press(0);
    ASSERT_FALSE(m_vBoxes.empty());
    EXPECT_EQ(8011, m_vBoxes.back().lNumber);
    EXPECT_EQ("Unexpected termination 8011", m_vBoxes.back().strText);
    EXPECT_TRUE(poController->IsActive());
}

TEST_F(DxfControllerTest, TheDeviceIsAskedOnlyOnceMoreThan500PointsAreWritten)
{
    CVN::DxfExportModelC oModel;
    const CVN::IsFreeSpaceCommandC oCommand(&oModel);
    // A new model has the local memory as its device, so this is the figure the command would see.
    // It is 0, and the yes at 500 points can only mean it was not looked at.
    ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 0);
    oModel.GetDataInfo()->SetProfileCount(1000);
    for (int n = 0; n < 500; ++n)
    {
        oModel.GetDataInfo()->CountPointWritten();
    }
    EXPECT_TRUE(oCommand.Test()) << "500 points: not asked";
    // The 501st point. From here on the command goes by the free space.
    oModel.GetDataInfo()->CountPointWritten();
    EXPECT_FALSE(oCommand.Test());
    // 513 023 bytes are 500 whole kilobytes and a rest of 1023 bytes, which is enough; one byte
    // below 512 000 is not.
    ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 512000 + 1023);
    EXPECT_TRUE(oCommand.Test());
    ABL::AppSystemInfoC::Instance()->SetReportedFreeSpace(ABL::AppSystemInfoC::eLocalMemory, 511999);
    EXPECT_FALSE(oCommand.Test());
}

TEST(DxfExportModelPathsTest, LongFoldersAndNamesAreHeldWhole)
{
    CVN::DxfExportModelC oModel;
    // The folder has 302 characters and the name 68, so 370 have to come back uncut.
    const std::string strFolder = "/" + std::string(300, 'f') + "/";
    const std::string strName = std::string(64, 'n') + ".dxf";
    oModel.SetOutputPath(strFolder);
    oModel.SetOutputFileName(strName);
    // The two are joined as they are, so the folder has to bring its closing slash.
    oModel.SetOutputPathPlusFileName(oModel.GetOutputPath() + oModel.GetOutputFileName());
    EXPECT_EQ(strFolder + strName, oModel.GetOutputPathPlusFileName());
}
} // namespace

// The alignment editor's design files at scale: 5000 plan and 2000 vertical elements and
// 1000 cross sections of 3 layers of 20 vertices. Loading beside expat's bare parse of the
// file, saving beside the stream writer writing the same elements (each also in turns with
// its reference, which the counters give with the ratio), converting beside the
// converter's import of the file it converts.
#include "CVE_EditorModel.h"
#include "CVE_XMLManager.h"
#include "Common/TextDatabaseC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "IO/FileServices.h"
#include "IO_XmlStreamWriter.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/JobInfoC.h"
#include <benchmark/benchmark.h>
#include <expat.h>
#include <pugixml.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace
{
constexpr int PLAN = 5000;
constexpr int VERTICAL = 2000;
constexpr int SECTIONS = 1000;

std::filesystem::path Folder()
{
    // Runs once per process, at the first call: it deletes what an earlier run left, loads the
    // texts and points IO and ODM to the same root. The later calls only return the path.
    static const std::filesystem::path oFolder = [] {
        const std::filesystem::path o = std::filesystem::temp_directory_path() / "bench-alidor";
        std::filesystem::remove_all(o);
        std::filesystem::create_directories(o / "Data" / "XML");
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        IO::SetDeviceFolders({o.string()});
        ODM::DbStorageC::SetDataRoot(o.string());
        return o;
    }();
    return oFolder;
}

CVE::XSecTemplateC Template(int nIndex)
{
    CVE::XSecTemplateC oTemplate;
    oTemplate.m_strName = StringC::Format(L"T%d", nIndex);
    for (int nLayer = 0; nLayer < 3; ++nLayer)
    {
        CVE::XSecLayerC oLayer;
        oLayer.m_strName = StringC::Format(L"Layer %d", nLayer + 1);
        for (int v = -10; v < 10; ++v)
        {
            // Skips offset 0: v from -10 to -1 stays as it is and 0 to 9 becomes 1 to 10, which
            // makes 20 vertices.
            const double dOffset = v < 0 ? v : v + 1;
            // Falls by 2 % to both sides, with each layer 0.3 below the one before and each
            // template 0.001 lower, so that no two templates are equal. Template 2, layer index 1,
            // offset -10 gives -0.2 - 0.3 - 0.002 = -0.502.
            oLayer.m_vecXSectsVertices.emplace_back(dOffset, -0.02 * std::abs(dOffset) - 0.3 * nLayer - 0.001 * nIndex);
        }
        oLayer.RenameVertices();
        oTemplate.InsertLayer(oLayer);
    }
    return oTemplate;
}

// The model and manager holding the large design.
struct DesignS
{
    CVE::CVEditorModelC oModel;
    CVE::XMLManagerC* pManager = nullptr;

    DesignS()
    {
        // Called for its effects: the folders and texts are set up before the manager is first
        // asked for.
        Folder();
        pManager = CVE::XMLManagerC::Instance();
        pManager->SetEditorModel(&oModel);
        pManager->SetFolder(StringC::FromUtf8((Folder() / "Data" / "XML").string() + "/"));
        oModel.m_pCenterLine = std::make_unique<GTK::GtkReference3DC>(5);
        GMP::Point3DC oAt(0.0, 0.0);
        double dDirection = 0.0;
        for (int i = 0; i < PLAN; ++i)
        {
            // Lines and arcs take turns, each starting at the end point and in the end direction
            // of the one before, so the plan has neither gaps nor kinks. A line keeps the
            // direction, so only the arc updates it.
            if (i % 2 == 0)
            {
                GMP::LineC oLine;
                oLine.Create(oAt, dDirection, 10.0);
                oModel.m_pCenterLine->AppendSegment(&oLine);
                oAt = oLine.GetEndPoint();
                continue;
            }
            GMP::CircularArcC oArc;
            // The last argument alternates from arc to arc: true for i = 1, 5, 9 and false for 3,
            // 7, 11.
            oArc.Create(oAt, dDirection, 500.0, 10.0, i % 4 == 1);
            oModel.m_pCenterLine->AppendSegment(&oArc);
            oAt = oArc.GetEndPoint();
            dDirection = oArc.GetEndDirection();
        }
        // Grades between points alternately 1 m up and down, a parabola at every inner point.
        GTK::GtkReference2DC& oVertical = *oModel.m_pCenterLine->GetVerticalAlignment();
        // 1001 points, of which the 999 inner ones get a parabola; with the grades between them
        // that makes 999 curves and 1000 lines.
        constexpr int POINTS = VERTICAL / 2 + 1;
        // Derived from the plan's length, so the last point, k = 1000, lies at the end of the
        // plan. The plan must therefore be complete before this line.
        const double dStep = oModel.m_pCenterLine->GetLength() / (POINTS - 1);
        const auto Pvi = [dStep](int k) { return GMP::Point3DC(k * dStep, 100.0 + (k % 2)); };
        GMP::Point3DC oTangentStart = Pvi(0);
        for (int k = 1; k < POINTS - 1; ++k)
        {
            GMP::Parabola2C oCurve;
            oCurve.Create(Pvi(k - 1), Pvi(k), Pvi(k + 1), 0.5 * dStep);
            // The grade fills the stretch from the end of the curve before to the start of this
            // one; the first begins at point 0 itself. Appending grade, then curve, keeps the
            // profile continuous.
            GMP::LineC oGrade(oTangentStart, oCurve.GetStartPoint());
            oVertical.AppendSegment(&oGrade);
            oVertical.AppendSegment(&oCurve);
            oTangentStart = oCurve.GetEndPoint();
        }
        // The loop ends with a curve, so the stretch from there to the last point is still to be
        // added.
        GMP::LineC oLast(oTangentStart, Pvi(POINTS - 1));
        oVertical.AppendSegment(&oLast);
        pManager->SetAlignmentsName(L"Large");
        CVE::XSectTableC& oTable = pManager->GetTemplateStore();
        oTable.Clear();
        for (int i = 0; i < 10; ++i)
            oTable.AddTemplate(Template(i));
        // Sections start at 0 and the last lies one spacing before the end, so all of them fall on
        // the plan.
        const double dSpacing = oModel.m_pCenterLine->GetLength() / SECTIONS;
        // The ten templates are taken in turn, section 23 getting template 3, so neighbouring
        // sections have different ones.
        for (int i = 0; i < SECTIONS; ++i)
            oTable.AssignTemplate(i * dSpacing, oTable.GetTemplates()[static_cast<size_t>(i % 10)].get());
    }
    // This body runs before the members are destroyed, so the manager, which was given the address
    // of oModel, goes before the model does.
    ~DesignS() { CVE::XMLManagerC::DestroyInstance(); }
    std::string Path(const char* pszName) const { return (Folder() / "Data" / "XML" / pszName).string(); }
    void Save(const char* pszName, bool bLeaveOutTemplates = false)
    {
        pManager->SetFileName(StringC::FromUtf8(pszName));
        pManager->SetLeaveOut(false, bLeaveOutTemplates);
        pManager->Save();
        // Put back so that a later save or conversion does not inherit the choice. The file name,
        // in contrast, stays set on the manager.
        pManager->SetLeaveOut(false, false);
    }
};

// No handlers are set, so this costs reading, tokenizing and the check of well-formedness, the
// least a reader built on expat has to spend. The file must have been saved before.
void ParseWithExpat(const std::string& strPath)
{
    XML_Parser pParser = XML_ParserCreate(nullptr);
    std::FILE* pFile = std::fopen(strPath.c_str(), "rb");
    char aBuffer[65536];
    size_t nRead = 0;
    while ((nRead = std::fread(aBuffer, 1, sizeof(aBuffer), pFile)) > 0)
        XML_Parse(pParser, aBuffer, static_cast<int>(nRead), 0);
    // An empty last piece tells expat that the document is complete, as the loop cannot know which
    // read is the last.
    XML_Parse(pParser, aBuffer, 0, 1);
    std::fclose(pFile);
    XML_ParserFree(pParser);
}

double Seconds(const std::function<void()>& fnWork)
{
    const auto oStart = std::chrono::steady_clock::now();
    fnWork();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - oStart).count();
}

// The time of each iteration is ours; its reference runs in turn with it, so that a loaded
// machine slows both alike, and the counters give both and their ratio.
void ReportBeside(benchmark::State& oState, double dOurs, double dReference)
{
    // The sums are in seconds over all iterations: 0.6 s in 3 iterations gives 200 ms. With 0.3 s
    // for the reference the ratio is 2, and above 1 ours is the slower.
    oState.counters["ours_ms"] = 1000.0 * dOurs / static_cast<double>(oState.iterations());
    oState.counters["reference_ms"] = 1000.0 * dReference / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = dOurs / dReference;
}

void BM_LoadDesign(benchmark::State& oState)
{
    DesignS oDesign;
    oDesign.Save("large.xml");
    oDesign.pManager->SetFileName(L"large.xml");
    double dOurs = 0.0;
    double dExpat = 0.0;
    for (auto _ : oState)
    {
        const double dOne = Seconds([&] { benchmark::DoNotOptimize(oDesign.pManager->Load()); });
        dExpat += Seconds([&] { ParseWithExpat(oDesign.Path("large.xml")); });
        // Hands over our time alone. Together with UseManualTime below it keeps the reference's
        // run out of the reported time, though both run in the loop.
        oState.SetIterationTime(dOne);
        dOurs += dOne;
    }
    ReportBeside(oState, dOurs, dExpat);
}
BENCHMARK(BM_LoadDesign)->Unit(benchmark::kMillisecond)->UseManualTime();

// The reference by itself, timed by the library, to set beside the counters of the load.
void BM_ExpatParseOfTheDesign(benchmark::State& oState)
{
    DesignS oDesign;
    oDesign.Save("large.xml");
    for (auto _ : oState)
        ParseWithExpat(oDesign.Path("large.xml"));
}
BENCHMARK(BM_ExpatParseOfTheDesign)->Unit(benchmark::kMillisecond);

// Writes the node with its subtree in document order, attributes first, as they belong in the
// start tag. Children other than elements and plain text, such as comments, are passed over.
void WriteNode(IO::XmlStreamWriterC& oWriter, const pugi::xml_node& oNode)
{
    oWriter.OpenTag(oNode.name());
    for (const pugi::xml_attribute& oAttribute : oNode.attributes())
        oWriter.Attribute(oAttribute.name(), oAttribute.value());
    for (const pugi::xml_node& oChild : oNode.children())
    {
        if (oChild.type() == pugi::node_element)
            WriteNode(oWriter, oChild);
        else if (oChild.type() == pugi::node_pcdata)
            oWriter.Text(StringC::FromUtf8(oChild.value()).GetWStr());
    }
    oWriter.CloseTag();
}

void WriteWithStreamWriter(const DesignS& oDesign, const pugi::xml_document& oDocument)
{
    // Goes to a file of its own, so the design file is left as it was saved.
    IO::XmlStreamWriterC oWriter(oDesign.Path("stream.xml").c_str());
    WriteNode(oWriter, oDocument.document_element());
    oWriter.Finish();
}

void BM_SaveDesign(benchmark::State& oState)
{
    DesignS oDesign;
    oDesign.Save("large.xml");
    pugi::xml_document oDocument;
    // Parsed once, ahead of the loop, so the reference's time holds no parsing. The default
    // options drop text made only of blanks, so the file's indentation does not come back as text
    // nodes.
    oDocument.load_file(oDesign.Path("large.xml").c_str());
    double dOurs = 0.0;
    double dStream = 0.0;
    for (auto _ : oState)
    {
        const double dOne = Seconds([&] { oDesign.Save("large.xml"); });
        dStream += Seconds([&] { WriteWithStreamWriter(oDesign, oDocument); });
        oState.SetIterationTime(dOne);
        dOurs += dOne;
    }
    ReportBeside(oState, dOurs, dStream);
}
BENCHMARK(BM_SaveDesign)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_StreamWriterOfTheSameElements(benchmark::State& oState)
{
    DesignS oDesign;
    oDesign.Save("large.xml");
    pugi::xml_document oDocument;
    oDocument.load_file(oDesign.Path("large.xml").c_str());
    // The tree is only read, so each iteration writes the same elements over the same file.
    for (auto _ : oState)
        WriteWithStreamWriter(oDesign, oDocument);
}
BENCHMARK(BM_StreamWriterOfTheSameElements)->Unit(benchmark::kMillisecond);

void BM_ConvertDesign(benchmark::State& oState)
{
    DesignS oDesign;
    oDesign.Save("large.xml");
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    ODM::JobInfoC oInfo(StringC(L"Large"), ODM::DEV_LocalMemory);
    oInfo.SetSubKind(1);
    oConnection.CreateJob(oInfo);
    // The same name as the job created above. Creating and deleting it stay outside the loop and
    // are not timed.
    oDesign.oModel.m_strRoadJobName = StringC(L"Large");
    oDesign.oModel.m_nConversionContent = 1; // templates left out: through the temporary file
    for (auto _ : oState)
        benchmark::DoNotOptimize(oDesign.pManager->ConvertToRoadJob());
    oConnection.DeleteJob(StringC(L"Large"));
    oConnection.Close();
}
BENCHMARK(BM_ConvertDesign)->Unit(benchmark::kMillisecond);

void BM_ImportOfTheConvertedFile(benchmark::State& oState)
{
    DesignS oDesign;
    // Saved without templates, the content that the conversion above is set to as well, so the two
    // times can be compared.
    oDesign.Save("plain.xml", true);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    oConnection.CreateJob(ODM::JobInfoC(StringC(L"Plain"), ODM::DEV_LocalMemory));
    {
        // The inner block ends the database object, which holds on to the connection, before the
        // job is deleted and the connection closed.
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(StringC(L"Plain"));
        for (auto _ : oState)
        {
            // A new converter for each iteration, so its creation and release are part of the
            // time.
            LandXmlToJbX::ConverterI* pConverter = CreateLandXmlJobConverter();
            pConverter->SetInputFile(oDesign.Path("plain.xml").c_str());
            pConverter->SetTargetJob(&oDatabase, L"Plain");
            benchmark::DoNotOptimize(pConverter->Convert());
            pConverter->Release();
        }
    }
    oConnection.DeleteJob(StringC(L"Plain"));
    oConnection.Close();
}
BENCHMARK(BM_ImportOfTheConvertedFile)->Unit(benchmark::kMillisecond);
} // namespace

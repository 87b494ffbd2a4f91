// The importer controller's read and import of a LandXML design of 20 alignments of 500
// elements into a road job, beside the converter path alone on the same file (the LandXML
// reader, the default LandXML writer and the job library's import): what the controller
// adds (sorting, layer names, the model's choices, logging, progress) should stay within
// 1.2 times the converter's own time.
#include "QuietProgress.h"
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "CVI_ImporterModel.h"
#include "CVI_XintakeerController.h"
#include "LXML_XmlParser.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ModelHandlerC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;
constexpr int ALIGNMENTS = 20;
constexpr int ELEMENTS = 500;

// The first call empties the folder left by an earlier run and points the data and settings
// folders into it. This has to come before a connection is opened, which is why both benchmarks
// ask for DesignPath first.
const fs::path& DataFolder()
{
    static const fs::path oFolder = [] {
        const fs::path o = fs::temp_directory_path() / "bench-corvane-ingest";
        fs::remove_all(o);
        Info::Instance()->SetDataFolder(o.string());
        ConfigSetArchiveC::SetSettingsFolder((o / "Settings").string());
        return o;
    }();
    return oFolder;
}

// Twenty alignments of straights side by side.
const std::string& DesignPath()
{
    static const std::string strPath = [] {
        const std::string strFile = (DataFolder() / "LocalMemory" / "Data" / "design.xml").string();
        fs::create_directories(fs::path(strFile).parent_path());
        std::ofstream oOut(strFile);
        oOut << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
                "version=\"1.2\" date=\"2024-01-01\" time=\"00:00:00\">\n<Units><Metric linearUnit=\"meter\" "
                "areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" temperatureUnit=\"celsius\" pressureUnit=\"HPA\"/>"
                "</Units>\n<Alignments name=\"A\">\n";
        for (int a = 0; a < ALIGNMENTS; ++a)
        {
            oOut << "<Alignment name=\"L" << a << "\" length=\"" << ELEMENTS * 10 << "\" staStart=\"0\"><CoordGeom>\n";
            for (int e = 0; e < ELEMENTS; ++e)
            {
                // The first coordinate advances by 10 per line and the second stays at a * 3, so
                // neighbours lie 3 apart: alignment 2, element 1 runs from 10 6 to 20 6.
                oOut << "<Line><Start>" << e * 10 << " " << a * 3 << "</Start><End>" << (e + 1) * 10 << " " << a * 3
                     << "</End></Line>\n";
            }
            oOut << "</CoordGeom></Alignment>\n";
        }
        oOut << "</Alignments>\n</LandXML>\n";
        return strFile;
    }();
    return strPath;
}

// An empty road job of the local memory, made anew.
ODM::JobInfoC NewJob(ODM::DbConnectionC& oConnection)
{
    const StringC strName(L"Bench");
    // All passes of both benchmarks use this one job name, so the job of the pass before is
    // deleted first and an import starts from an empty job.
    if (oConnection.JobExists(strName))
    {
        oConnection.DeleteJob(strName);
    }
    ODM::JobInfoC oInfo(strName, Info::eLocalMemory);
    oInfo.SetSubKind(1);
    return oConnection.CreateJob(oInfo);
}

// The controller's whole read and import.
void BM_ImportDesign(benchmark::State& oState)
{
    // Fetched before the connection opens, because it also sets the data folder in which the local
    // memory lies.
    const std::string& strPath = DesignPath();
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    for (auto _ : oState)
    {
        // The model, the controller and the new job are set up with the clock stopped; only the
        // read and the import are timed.
        oState.PauseTiming();
        auto* pModel = new CVI::ImporterModelC();
        GUI::ModelHandlerC oHolder;
        // Nothing here deletes the model: it is handed to the holder, which is declared before the
        // controller and is therefore destroyed after it.
        oHolder.SetModel(pModel);
        pModel->SetFile(StringC::FromUtf8(strPath));
        pModel->SetDatabaseInfo(NewJob(oConnection));
        GUI::ControllerC oParent;
        CVI::XintakeerControllerC oImporter(&oParent, pModel);
        oState.ResumeTiming();
        // The import runs only if the read succeeded. SkipWithError does not leave the loop by
        // itself, hence the break.
        if (!oImporter.ParseDesign() || !oImporter.ImportDesign())
        {
            oState.SkipWithError("the import failed");
            break;
        }
    }
}

// The same file through the reader, the writer and the job library alone.
void BM_ImportDesignConverterAlone(benchmark::State& oState)
{
    const std::string& strPath = DesignPath();
    const std::string strTemp = (DataFolder() / "alone.xml").string();
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    for (auto _ : oState)
    {
        oState.PauseTiming();
        // Deleting and creating the job is left out of the time, as in the controller's benchmark,
        // so that the two can be compared.
        const ODM::JobInfoC oJob = NewJob(oConnection);
        oState.ResumeTiming();
        CNV::AlignmentVector vecAlignments;
        CNV::LayerVector vecLayers;
        CNV::JobPropertiesC oProperties;
        // The job type is set before the parse, and the same properties then go on to the writer.
        oProperties.SetJobType(CNV::J_Road);
        QuietProgressC oProgress;
        LXML::XmlParserC oParser(strPath.c_str());
        oParser.SetCollections(&vecAlignments, &vecLayers);
        oParser.Parse(&oProperties, &oProgress);
        CNV::LandXmlConverterC oWriter;
        // The reader's result goes through a file: the writer takes the alignments from the parser
        // and writes strTemp, which the job library then reads. The writing therefore has to come
        // before the library's Convert.
        oWriter.Begin(strTemp.c_str(), &oProperties);
        oWriter.Convert(&oParser, &oProgress);
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(oJob, ODM::DbDatabaseC::OM_ReadWrite);
        LandXmlToJbX::ConverterI* pConverter = CreateLandXmlJobConverter();
        pConverter->SetInputFile(strTemp.c_str());
        pConverter->SetTargetJob(&oDatabase, oJob.GetJobName().GetWStr());
        pConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
        pConverter->SetReplaceDesign(true);
        pConverter->SetImportSurfaces(true);
        pConverter->SetGeometryTolerance(0.01);
        pConverter->SetConnectionTolerance(0.01);
        // The result is kept so that the converter is released and the job closed on failure too,
        // before the loop is left.
        const bool bImported = pConverter->Convert();
        pConverter->Release();
        oDatabase.Close();
        if (!bImported)
        {
            oState.SkipWithError("the import failed");
            break;
        }
    }
}
} // namespace

// Both run three passes on the same design; if the converter alone takes 100 ms, the controller
// should stay within 120 ms.
BENCHMARK(BM_ImportDesign)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportDesignConverterAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

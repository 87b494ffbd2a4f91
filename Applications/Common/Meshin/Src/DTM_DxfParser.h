#pragma once
#include "CNV_File.h"
#include "DXF_DxfProcessor.h"

#include <memory>
#include <string>

namespace CNV
{
class JobPropertiesC;
class ProgressI;
class ProgressReporterC;
} // namespace CNV
namespace DXF
{
class ReaderC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace DTM
{
class DtmBuilderC;

// Reads the 3D faces of a DXF file into the terrain models of a DTM job, one per run of
// faces on one layer, with the progress shown, the cancel asked and the target device's free
// space checked every 512 faces.
class DxfParserC : public DXF::DxfProcessorI
{
public:
    enum ResultE
    {
        PR_Done = 0,
        PR_Cancelled = 2,
        PR_LowSpace = 3,
        PR_NoFace = 4
    };
    static constexpr unsigned long REPORT_EVERY = 512;
    static constexpr unsigned long long MIN_FREE_SPACE = 150 * 1024;
    // The phase whose text the progress window shows while the file is read.
    static constexpr int STEP_READ = 6;

    DxfParserC();
    virtual ~DxfParserC();

    void Open(const char* pszPath);
    void SetDatabase(ODM::DbDatabaseC* poDatabase) { m_poDatabase = poDatabase; }
    // Reads the whole file in the unit of the job properties; reader (CNV::ErrorC) and job
    // database (ODM::DbErrorC) errors pass on, the models stored so far staying in the job.
    int Parse(const CNV::JobPropertiesC& oProperties, unsigned long ulDevice, CNV::ProgressI* poProgress);
    unsigned long GetFaceCount() const { return m_ulFaceCount; }

    bool OnEntity(const int& nKind) override;
    bool OnFace(const DXF::AttributesC& oAttributes, const DXF::PointC& oCorner0, const DXF::PointC& oCorner1,
                const DXF::PointC& oCorner2) override;

private:
    // After every pair: the progress, the cancel and the free space at each 512th face.
    bool AfterPair(CNV::ProgressReporterC& oReporter, unsigned long ulDevice, int& nResult);
    void EndRead();

    CNV::FileC m_oFile;
    std::string m_strPath;
    std::unique_ptr<DXF::ReaderC> m_poReader;
    std::unique_ptr<DtmBuilderC> m_poBuilder;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    std::string m_strLayer;
    unsigned long m_ulFaceCount = 0;
    unsigned long m_ulReportedCount = 0;
};
} // namespace DTM

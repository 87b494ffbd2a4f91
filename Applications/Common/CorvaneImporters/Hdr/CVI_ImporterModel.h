#pragma once
#include "CNV_Elements.h"
#include "CNV_JobProperties.h"
#include "CVI_ImporterConfigModel.h"

#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/JobInfoC.h"

#include <vector>

namespace CVI
{
// One run of the road design importer: the design files and target job chosen on the
// main page, the layers and alignments a reader filled and the selection pages marked,
// the job properties that go into the LandXML file, and the settings.
class ImporterModelC : public GUI::ModelC
{
public:
    static constexpr size_t JOB_NAME_LENGTH = 32;

    ImporterModelC();
    ~ImporterModelC() override;

    CNV::LayerVector LayerCollection;
    CNV::AlignmentVector AlignmentCollection;

    // Null, with an assertion, when the settings are not there.
    ImporterConfigModelC* GetConfigModel() const;
    bool LoadCfgSetData();
    bool StoreCfgSetData() const;

    void SetFile(const StringC& strFile) { m_strFile = strFile; }
    const StringC& GetFile() const { return m_strFile; }
    void SetFileVt(const StringC& strFile) { m_strFileVt = strFile; }
    const StringC& GetFileVt() const { return m_strFileVt; }
    void SetFileSection(const StringC& strFile) { m_strFileSection = strFile; }
    const StringC& GetFileSection() const { return m_strFileSection; }
    void SetDatabaseInfo(const ODM::JobInfoC& oInfo) { m_oDatabaseInfo = oInfo; }
    const ODM::JobInfoC& GetDatabaseInfo() const { return m_oDatabaseInfo; }
    CNV::JobPropertiesC& GetJobProperties() { return m_oJobProperties; }
    void SetDeleteTempFile(bool bDelete) { m_bDeleteTempFile = bDelete; }
    bool IsDeleteTempFile() const { return m_bDeleteTempFile; }

    // The job properties' name, at most 32 characters.
    StringC GetJobName() const;
    // "v<major>.<minor>.<build>" of application 14001.
    StringC GetAppVersion() const;
    StringC GetAppName() const { return StringC(L"CVImporters"); }

    // The working files in the importer's folder of the local memory; the temporary file
    // is empty when that folder is not there, and the logs then have no folder.
    static StringC GetTempFile();
    static StringC GetLogFile();
    static StringC GetConverterLogFile();

    // Before each parse: no layers, empty job texts, the job type and the input unit of
    // the chosen format.
    void ResetForParse();
    // Before a new importer controller: no layers and no alignments.
    void ClearCollections();
    // A road job whose first layer a reader built around an alignment's cross sections.
    bool IsCrossSectionImport() const;
    // Marks the alignments the converter writes: the roles of the active layers for a
    // rail job, the alignments active in an active layer for a road job; a line whose name
    // a layer's list of lines cannot hold (a comma, blanks at an end) is renamed.
    void PrepareConversion();
    // The lines the last conversion renamed, as "old name -> new name".
    const std::vector<StringC>& GetRenamedLines() const { return m_vecRenamedLines; }

private:
    void PrepareRailConversion();
    void PrepareRoadConversion();
    void RenameUnlistableLines();
    short GetJobType() const;

    GUI::ModelHandlerC m_oCfgModelHandler;
    StringC m_strFile;
    StringC m_strFileVt;
    StringC m_strFileSection;
    ODM::JobInfoC m_oDatabaseInfo;
    CNV::JobPropertiesC m_oJobProperties;
    bool m_bDeleteTempFile = true;
    std::vector<StringC> m_vecRenamedLines;
};
} // namespace CVI

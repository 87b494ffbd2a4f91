#pragma once
#include "CVI_ElementName.h"

#include "GUI/ControllerC.h"

#include <memory>

namespace CNV
{
class ConverterC;
class ErrorC;
class ParserC;
} // namespace CNV
namespace UTL
{
class Log;
}

namespace CVI
{
class ImporterModelC;
class ProgressDialogC;

// One import of a road design: the chosen files read with the format's reader, the
// format's selection page, the temporary LandXML file written from what stays active,
// that file imported into the target job, and the outcome with the logs behind it.
class ImporterControllerC : public GUI::ControllerC
{
public:
    // A layer name in the job has at most this many characters.
    static constexpr size_t LAYER_NAME_LENGTH = JOB_NAME_LENGTH;
    // Ids of the controller in the application and of its one page.
    static constexpr long CID_Importer = 2;
    static constexpr long CID_Page = 1;

    ImporterControllerC(GUI::AppBaseC* pParent, ImporterModelC* pModel);
    ~ImporterControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;

    // True when the import can go on: the design read, its page opened or not needed.
    virtual bool ParseDesign();
    // True when the design is in the job.
    virtual bool ImportDesign();

    ImporterModelC* GetImporterModel() const;

    // Names fit for the job (long names cut, shared prefixes counted "_1", "_2" ...) and
    // layers without lines to import made inactive.
    static void PrepareLayers(CNV::LayerVector& vecLayers);

protected:
    virtual CNV::ParserC* CreateParser() = 0;
    // Null: the default LandXML writer.
    virtual CNV::ConverterC* CreateConverter() { return nullptr; }
    virtual bool OpenSelectionPage() = 0;
    virtual void StartLogging();
    virtual void StopLogging();

    // Helpers of the formats' pages.
    bool IsRailJob() const;
    // Whether the read gave layers; an empty read of a layered format breaks the reader's
    // promise, and the import ends.
    bool HasLayers() const;
    // The design's unit in the job properties once a reader has turned it into metres.
    void SetDesignInMetres();
    // The layers page as the controller's page, shown; false when it could not be added.
    bool OpenLayersPage(bool bAllowEdit);

private:
    // Shows a reader's or writer's failure (message 8653) that the log holds too.
    void ShowReadError(const StringC& strText) const;
    // The box and log line of a design that holds nothing to import.
    void ShowNothingRead() const;
    bool RunParser();
    void SortCollections();
    // The design as LandXML text in memory, the converter's text; the job import reads it.
    bool ConvertToLandXml();
    bool ImportIntoJob(const std::string& strLandXml);
    bool RunJobConverter(const std::string& strLandXml, ProgressDialogC& oProgress);
    void RecreateJob();
    int CountImportSteps(const std::string& strLandXml) const;
    // The text the job was made from, as the temporary file kept for inspection.
    static void KeepTempFile(const StringC& strPath, const std::string& strLandXml);
    void ShowImportResult();
    void ShowImportFailure();
    // The job converter's log, through its copy as a text file when that can be written.
    static void ShowConverterLog();
    static bool CopyAsShown(const StringC& strSource, const StringC& strTarget);
    // True while the user asks for the log: the controller goes on otherwise.
    bool RunOutcomeBox(long lNumber, const StringC& strText, bool bOfferLog);
    StringC DescribeError(const CNV::ErrorC& oError) const;
    void CloseWith(long lExitCode);

    std::unique_ptr<CNV::ParserC> m_pParser;
    std::unique_ptr<CNV::ConverterC> m_pCnvConverter;
    UTL::Log* m_pLog = nullptr;
    std::unique_ptr<ProgressDialogC> m_pProgressDlg;
};
} // namespace CVI

#pragma once
#include "ABL/JobHelperC.h"
#include "CVT/ConverterC.h"
#include "GUI/ControllerC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"

#include <array>
#include <iosfwd>
#include <optional>
#include <set>
#include <string>

namespace GUI
{
class ProgressDialogC;
}
namespace ODM
{
class DbDatabaseC;
class DbErrorC;
class DbVariantC;
}

namespace SAE
{
class ConfigModelC;
class ExportDialogC;
class ExportModelC;

// The ASCII export's screen: F1 writes the file, F2 the columns, F4 the point filter, F6
// the coordinate system, SHIFT F6 ends. A file is written whole or not at all: the lines go to a temporary file
// beside the target, which replaces the target only when every point was read and written.
class ExportControllerC : public GUI::ControllerC
{
public:
    enum ControllerIdE : long
    {
        CTL_CoordSys = 1,
        CTL_PointFilter = 2,
        CTL_Config = 3
    };
    static constexpr long DLG_Export = 1;
    static constexpr long DLG_Progress = 2;

    explicit ExportControllerC(ExportModelC* poModel);
    ~ExportControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override { RunExport(); }
    void OnF2Pressed() override;
    void OnF4Pressed() override;
    void OnF6Pressed() override;
    void OnShiftF6Pressed() override;

    void RunExport();
    // The text of one attribute value as the file shows it; empty for a kind without one.
    static StringC AttributeValueToText(const ODM::DbVariantC& oValue);
    // The folder the file goes to, with its closing separator; empty when the device is
    // not there.
    static StringC GetTargetFolder(const ExportModelC& oModel);

private:
    ExportModelC* GetExportModel() const;
    bool AskOverwrite(const ExportModelC& oModel, const std::string& strPath) const;
    // False after a database error (reported) or a failed write.
    bool WritePoints(ODM::DbDatabaseC& oDatabase, ExportModelC& oModel, std::ostream& oFile);
    // The text of a column for the current point; throws CVT::ErrorC when its position
    // cannot be given in the job's grid.
    StringC GetColumnValue(short nContent);
    void ResetPointTexts();
    void ReadCoordinates();
    void ReadCodeAndAttributes();
    void ReadPointInfo();
    const StringC& GetLinework();
    // Says why a point could not be converted, once a reason in a run.
    void ShowConversionError(long lErrorCode);
    void ShowLeftOut() const;
    void SetProgress(unsigned short unPosition);

    ABL::JobHelperC m_oJobHelper;
    ExportDialogC* m_poDialog = nullptr;
    GUI::ProgressDialogC* m_poProgress = nullptr;
    // The point being written, read once, and its texts as far as its columns asked.
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    ODM::DbObjectC m_oCurrentRef;
    ODM::DbPointS m_oCurrentPoint;
    StringC m_strEasting;
    StringC m_strNorthing;
    StringC m_strElevation;
    StringC m_strCode;
    StringC m_strDescription;
    std::array<StringC, 4> m_astrAttributes;
    StringC m_strLinework;
    StringC m_strPointInfo;
    bool m_bCoordinatesRead = false;
    bool m_bCodeRead = false;
    bool m_bPointInfoRead = false;
    bool m_bLineworkRead = false;
    // The grid of the job exported, set up for each run.
    std::optional<CVT::ConverterC> m_oConverter;
    std::set<unsigned long> m_setShownMessages;
    unsigned long m_ulProcessed = 0;
    unsigned long m_ulFailed = 0;
};
} // namespace SAE

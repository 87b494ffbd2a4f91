#pragma once
#include "CSWR_DistanceFormat.h"
#include "GUI/ControllerC.h"

namespace REF
{
class RefLineModelC;
}

namespace SAO
{
class ExportDialogC;
class SaoModelC;

// Exports the cut sheet of the current line: F1 takes the page's choices, asks before an
// existing file is overwritten (only YES overwrites), writes every point of the line as CSV
// or XML and says where it went; a failed write keeps the page for another try.
class ExportControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Export = 1;

    explicit ExportControllerC(GUI::ModelC* pModel);

    // A sub-controller that quits takes the export with it.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;
    void OnF1Pressed() override;

    // The file name of a name as entered for the format (0 CSV, 1 XML): the extension
    // appended unless the name ends in it exactly (letter case counts).
    static StringC MakeFileName(const StringC& strEntered, long lFormat);
    // The formatter's unit (1 metre, 2 international foot, 3 US survey foot) of the
    // framework's unit code.
    static int FormatterUnitOf(short nFrameworkUnit);
    // Stations and distances in the surveyor's notation, unit and decimals, as the cut sheet
    // writes them.
    static CSWR::DistanceFormatC CutSheetFormat();

private:
    REF::RefLineModelC* GetRefLineModel() const;
    // The folder the file goes to; empty for a device without one.
    static StringC FolderOf(const SaoModelC& oSaoModel);
    enum WriteResultE
    {
        WR_Written,
        WR_Failed,
        // The failure has been told already.
        WR_Reported
    };
    WriteResultE WriteCutSheet(REF::RefLineModelC& oModel, SaoModelC& oSaoModel, const StringC& strPath);

    ExportDialogC* m_pDialog = nullptr;
};
} // namespace SAO

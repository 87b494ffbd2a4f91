/*
 * Turns error texts into message boxes, translates chainages into stations, and gets a chosen
 * design file ready for opening. The error table is the one source for both the message number and
 * the box, so the two cannot disagree. PrepareSelectedFile works on files on disk, before a load,
 * while CheckLoadedEquations works on the equation list in memory and belongs after it. The design
 * itself is reached through the single XMLManagerC instance, and the configuration through a
 * handler that must be filled before Of hands out the model.
 */
#include "CVE_EditorModel.h"
#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_ConfigModel.h"
#include "CVE_FileListIterator.h"
#include "CVE_XMLManager.h"
#include "GUI/BusyScopeC.h"
#include "IO/FileFindC.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"
#include <cstring>

namespace CVE
{
namespace
{
constexpr long EDITOR_MODULE = 10120;
constexpr long GENERAL_READ_ERROR = 6180;
constexpr long MSG_RestoreBackup = 6145;
constexpr unsigned long TOK_RestoreBackup = 137;
constexpr long MSG_EquationsRemoved = 6115;
constexpr unsigned long TOK_EquationsRemoved = 192;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
// Used with both signs as the limits of a range, so that the query takes in the equations on
// either side of zero.
constexpr double ALL_STATIONS = 9999999999.0;
constexpr long MSG_SaveFailed = 6186;
constexpr unsigned long TOK_SaveFailed = 307;

struct ErrorTextS
{
    const char* pszText;
    long lMessage;
    unsigned long ulToken;
};

// The texts are compared character for character, so a changed wording on either side drops the
// entry to the general error. Several texts may share one message, as the last six do.
constexpr ErrorTextS ERROR_TEXTS[] = {
    {"Empty <Line> element", 6171, 8},
    {"unknown value for <Curve> attribute 'rot'", 6172, 9},
    {"Invalid <Curve> element", 6173, 10},
    {"unknown value for <Spiral> attribute 'rot'", 6174, 11},
    {"Unsupported spiral type", 6175, 12},
    {"Invalid <Spiral> element", 6176, 13},
    {"Empty <IrregularLine> element", 6177, 14},
    {"Invalid <Parabola> element", 6178, 28},
    {"Adjustment of next element failed", 6179, 46},
    {"Unsupported element type", 6182, 159},
    {"Invalid <Unsymmetrical Parabola> element", 6187, 406},
    // Numbers and files that do not read have the general read error.
    {"Invalid <PVI> element", GENERAL_READ_ERROR, 133},
    {"Invalid <StaEquation> element", GENERAL_READ_ERROR, 133},
    {"Invalid <CrossSect> element", GENERAL_READ_ERROR, 133},
    {"Invalid <Alignment> element", GENERAL_READ_ERROR, 133},
    {"The design file cannot be read", GENERAL_READ_ERROR, 133},
    {"The design file name is longer than 64 characters", GENERAL_READ_ERROR, 133},
};

// A null text matches nothing and gives null, like an unknown one.
const ErrorTextS* FindErrorText(const char* pszText)
{
    for (const ErrorTextS& oEntry : ERROR_TEXTS)
    {
        if (pszText != nullptr && std::strcmp(oEntry.pszText, pszText) == 0)
        {
            return &oEntry;
        }
    }
    return nullptr;
}
} // namespace

long CVEditorModelC::MessageOfErrorText(const char* pszText)
{
    const ErrorTextS* pEntry = FindErrorText(pszText);
    return pEntry != nullptr ? pEntry->lMessage : 0;
}

// A text without an entry is asserted, yet the surveyor still gets a box, with the general read
// error and token 133.
void CVEditorModelC::ShowXmlErrorMessage(const char* pszText)
{
    const ErrorTextS* pEntry = FindErrorText(pszText);
    if (pEntry == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    UTL_LOG(6, "design file: %s\n", pszText != nullptr ? pszText : "");
    ABL::MessageBoxC oBox(0, pEntry != nullptr ? pEntry->lMessage : GENERAL_READ_ERROR, EDITOR_MODULE,
                          pEntry != nullptr ? pEntry->ulToken : 133, GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}

// The code goes only into the log; the text alone picks the message. The result is true whatever
// was passed.
bool CVEditorModelC::ReportLoadError(long lCode, const char* pszText)
{
    UTL_LOG(6, "LRESULT Error : %ld\n", lCode);
    ShowXmlErrorMessage(pszText);
    return true;
}

double CVEditorModelC::ApplyStationEquations(double dChainage) const
{
    const StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(false);
    if (poList == nullptr)
    {
        return dChainage;
    }
    const StationEquationListC oRange = poList->GetEquationsInRange(-ALL_STATIONS, ALL_STATIONS);
    const std::vector<StationEquationS>& vecEquations = oRange.GetEntries();
    for (size_t i = 0; i < vecEquations.size(); ++i)
    {
        const bool bLast = i + 1 == vecEquations.size();
        // The entries must ascend by internal station, since a range ends where the next begins
        // and the last has no end. With internal 100 ahead 500 and internal 200 ahead 1000,
        // chainage 150 gives 550, 250 gives 1050, and 50 stays 50.
        if (CTT::IsGreaterEqual(dChainage, vecEquations[i].m_dStaInternal) &&
            (bLast || dChainage < vecEquations[i + 1].m_dStaInternal))
        {
            return dChainage + vecEquations[i].m_dStaAhead - vecEquations[i].m_dStaInternal;
        }
    }
    return dChainage;
}

bool CVEditorModelC::SaveDesign()
{
    return XMLManagerC::Instance()->Save();
}

void CVEditorModelC::ShowSaveFailed(const StringC& strFileName)
{
    ABL::MessageBoxC oFailure(0, MSG_SaveFailed, EDITOR_MODULE, TOK_SaveFailed, GUI::MessageDialogC::BTN_Ok);
    oFailure.AddArgument(XMLManagerC::GetFileTitle(strFileName));
    oFailure.Run();
}

// A model of another class and one whose configuration is not set both give null, so a caller with
// a result can use GetConfigModel at once.
CVEditorModelC* CVEditorModelC::Of(GUI::ModelC* poModel)
{
    auto* poEditorModel = dynamic_cast<CVEditorModelC*>(poModel);
    if (poEditorModel == nullptr || poEditorModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
        return nullptr;
    }
    return poEditorModel;
}

void CVEditorModelC::SetConfigModel(ConfigModelC* poConfig)
{
    m_oConfigHandler.SetModel(poConfig);
}

ConfigModelC* CVEditorModelC::GetConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(m_oConfigHandler.GetModel());
}
bool CVEditorModelC::PrepareSelectedFile()
{
    const FileRowDataC* poRow = m_poFileListIter != nullptr ? m_poFileListIter->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The 4 is the length of ".xml" or ".xmb", which is added below. A name that is empty or too
    // long is refused without a message.
    if (poRow->m_strName.IsEmpty() ||
        poRow->m_strName.Length() + 4 > XMLManagerC::MAX_FILE_NAME)
    {
        return false;
    }
    const StringC strBase = m_poFileListIter->GetFolder() + poRow->m_strName;
    const StringC strDesign = strBase + StringC(L".xml");
    const StringC strBackup = strBase + StringC(L".xmb");
    const GUI::BusyScopeC oBusy(1);
    switch (poRow->m_lKind)
    {
    // The editor's own design passes without a copy; a foreign one passes only when its copy
    // succeeded.
    case FileRowDataC::FK_Design:
        // Nothing of the other program's file may be lost once the editor writes its own.
        return !poRow->m_bForeign || IO::CopyFile(strDesign, strBackup) == IO::IO_Ok;
    case FileRowDataC::FK_Backup:
        // The question is put only when a design would be overwritten. Any answer but Yes leaves
        // both files untouched.
        if (IO::FileFindC::Exists(strDesign) &&
            ABL::MessageBoxC(2, MSG_RestoreBackup, EDITOR_MODULE, TOK_RestoreBackup, BUTTONS_YesNo)
                    .Run() != ANSWER_Yes)
        {
            return false;
        }
        // The copy replaces the design only once it is whole: a failed one leaves it as it was.
        if (IO::CopyFile(strBackup, strDesign) != IO::IO_Ok)
        {
            UTL_ASSERT_TEXT("RetCode == 0");
            return false;
        }
        return true;
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

void CVEditorModelC::CheckLoadedEquations()
{
    // The removal happens inside the condition: the warning appears only when equations were
    // really taken out, and a design without a list passes silently.
    StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(false);
    if (poList != nullptr && poList->RemoveInvalidEquations())
    {
        ABL::MessageBoxC(1, MSG_EquationsRemoved, EDITOR_MODULE, TOK_EquationsRemoved, GUI::MessageDialogC::BTN_Ok)
            .Run();
    }
}
} // namespace CVE

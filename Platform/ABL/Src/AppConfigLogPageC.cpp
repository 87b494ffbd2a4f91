/*
 * Lets the user switch the configuration log on and edit the names of the log file and the format
 * file. UpdateCtrls copies the three settings from the model to the controls, and StoreCtrls
 * copies them back, touching the model only where a value differs. Both find the controls by their
 * ids and do nothing without an AppConfigModelC.
 */
#include "ABL/AppConfigLogPageC.h"

#include "ABL/AppConfigModelC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"

namespace ABL
{
namespace
{
constexpr unsigned long TT_LOG_TOK = 6470;
constexpr unsigned long P_LOG_ENABLED_TOK = 6471;
constexpr unsigned long P_LOG_FILE_TOK = 6472;
constexpr unsigned long P_FORMAT_FILE_TOK = 6473;
// The configuration record keeps texts of at most 255 characters.
constexpr size_t MAX_NAME_CHARS = 255;

// The line is made with new and handed straight to AddCtrl by the constructor.
GUI::ComboLineCtrlC* NameLine(long lId, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(0, ulLabelTok);
    poLine->GetStringInputCtrl()->SetCharsCountMax(MAX_NAME_CHARS);
    return poLine;
}
} // namespace

AppConfigLogPageC::AppConfigLogPageC(AppConfigModelC* poModel)
{
    SetTitle(StringC(0, TT_LOG_TOK));
    SetModel(poModel);
    AddCtrl(new GUI::CheckBoxCtrlC(CTRL_LogEnabled, 320, StringC(0, P_LOG_ENABLED_TOK)));
    AddCtrl(NameLine(CTRL_LogFileName, P_LOG_FILE_TOK));
    AddCtrl(NameLine(CTRL_FormatFileName, P_FORMAT_FILE_TOK));
}

// Null also when the page has a model of another class.
AppConfigModelC* AppConfigLogPageC::GetConfigModel() const
{
    return dynamic_cast<AppConfigModelC*>(GetModel());
}

StringC AppConfigLogPageC::GetText(long lCtrlId) const
{
    const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(GetCtrl(lCtrlId));
    // A missing line reads as an empty text.
    return poLine == nullptr ? StringC() : poLine->GetShownText();
}

void AppConfigLogPageC::UpdateCtrls()
{
    const AppConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(CTRL_LogEnabled)))
    {
        poBox->SetChecked(poModel->IsLogEnabled());
    }
    // The list holds copies of both names, so setting one control cannot alter the text still to
    // be shown in the other.
    for (const auto& [lId, strName] : {std::pair<long, StringC>(CTRL_LogFileName, poModel->GetLogFileName()),
                                       std::pair<long, StringC>(CTRL_FormatFileName, poModel->GetFormatFileName())})
    {
        if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)))
        {
            poLine->GetStringInputCtrl()->SetString(strName);
        }
    }
}

void AppConfigLogPageC::StoreCtrls()
{
    AppConfigModelC* poModel = GetConfigModel();
    const auto* poBox = dynamic_cast<const GUI::CheckBoxCtrlC*>(GetCtrl(CTRL_LogEnabled));
    if (poModel == nullptr || poBox == nullptr)
    {
        return;
    }
    // The modified flag is raised only for a real difference, so leaving the page unchanged causes
    // no store through AppConfigControllerC::StoreIfModified.
    if (poBox->IsChecked() != poModel->IsLogEnabled())
    {
        poModel->SetModified(true);
        poModel->SetLogEnabled(poBox->IsChecked());
    }
    // An emptied line is stored as an empty name, with which AppConfigLogC::Log writes nothing.
    if (const StringC strName = GetText(CTRL_LogFileName); !(strName == poModel->GetLogFileName()))
    {
        poModel->SetModified(true);
        poModel->SetLogFileName(strName);
    }
    if (const StringC strName = GetText(CTRL_FormatFileName); !(strName == poModel->GetFormatFileName()))
    {
        poModel->SetModified(true);
        poModel->SetFormatFileName(strName);
    }
}
} // namespace ABL

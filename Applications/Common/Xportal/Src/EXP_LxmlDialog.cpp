/*
 * Builds the LandXML export page and keeps its lines in step with the model. The kind of design
 * job decides which job line stands on the page and whether the coordinate system is shown;
 * ReplaceJobLine and ShowDesignLines read that kind from the model, so it has to be stored there
 * before they run. In style-sheet mode the chosen sheet also sets the output file's extension and
 * the description. StoreCtrls passes the choice on to the settings model, where a design kind
 * fixes the LandXML version.
 */
#include "EXP_LxmlDialog.h"

#include "ABL/DTMJobComboLineC.h"
#include "ABL/JobComboBoxC.h"
#include "RailJobComboLineC.h"
#include "RoadJobComboLineC.h"
#include "TunnelJobComboLineC.h"
#include "EXP/StyleSheet.h"
#include "EXP_LxmlConfigModel.h"
#include "EXP_LxmlModel.h"
#include "EXP_SelectFileComboBoxDynCtrl.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/TextCtrlC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr long APPL_TYPE = LxmlModelC::APPL_TYPE;
constexpr unsigned long TOK_Title = 1;
constexpr unsigned long TOK_StyleSheetTitle = 22;
constexpr unsigned long TOK_StyleSheet = 23;
constexpr unsigned long TOK_Description = 24;
constexpr unsigned long TOK_Job = 6422;
constexpr unsigned short LINE_SPACE = 16;
constexpr unsigned short TEXT_WIDTH = 320;
constexpr long HELP_ID = 314;
constexpr long HELP_ID_STYLE_SHEET = 644;
} // namespace

LxmlDialogC::LxmlDialogC(LxmlModelC* poModel)
    : BaseDialogC(poModel), m_oStyleSheetCommand(this, &LxmlDialogC::OnStyleSheetChanged)
{
    if (poModel == nullptr)
    {
        return;
    }
    SetTitle(StringC(APPL_TYPE, poModel->IsStyleSheetMode() ? TOK_StyleSheetTitle : TOK_Title));
    SetHelpId(poModel->IsStyleSheetMode() ? HELP_ID_STYLE_SHEET : HELP_ID);
    AddCtrl(CreateCtrl(CTRL_ExportDir));
    AddCtrl(CreateCtrl(CTRL_Device));
    InsertEmptyLine(LINE_SPACE);
    AddCtrl(CreateCtrl(CTRL_JobType));
    AddCtrl(CreateCtrl(CTRL_CoordSys));
    // The coordinate system line must already be there, because the job line is inserted before
    // it.
    ReplaceJobLine();
    if (poModel->IsStyleSheetMode())
    {
        AddStyleSheetLines();
    }
    else
    {
        InsertEmptyLine(LINE_SPACE);
    }
    AddCtrl(CreateCtrl(CTRL_FileName));
    ShowDesignLines();
}

// The style sheet line may hold the address of this member, so it is detached before the member
// goes.
LxmlDialogC::~LxmlDialogC() { m_oStyleSheetCommand.DetachAll(); }

LxmlModelC* LxmlDialogC::GetLxmlModel() const { return dynamic_cast<LxmlModelC*>(GetModel()); }

// The stored kind counts only while a design job is offered: a model that holds JT_Road but offers
// none gives JT_None, and the page shows the ordinary job line.
long LxmlDialogC::ChosenJobType() const
{
    const LxmlModelC* poModel = GetLxmlModel();
    return poModel == nullptr || !poModel->IsDesignJobOffered() ? static_cast<long>(LxmlModelC::JT_None) : poModel->GetJobType();
}

void LxmlDialogC::ReplaceJobLine()
{
    const long lType = ChosenJobType();
    // The same kind keeps its line. The test for the line itself makes sure the first call builds
    // one, whatever m_lShownJobType starts with.
    if (lType == m_lShownJobType && GetLine(CTRL_Job) != nullptr)
    {
        return;
    }
    // The old line goes first, since the new one takes the same id.
    RemoveCtrl(CTRL_Job);
    m_lShownJobType = lType;
    GUI::ComboLineCtrlC* poLine = nullptr;
    switch (lType)
    {
    case LxmlModelC::JT_Road: poLine = new ABL::RoadJobComboLineC(CTRL_Job); break;
    case LxmlModelC::JT_Rail: poLine = new ABL::RailJobComboLineC(CTRL_Job); break;
    case LxmlModelC::JT_Tunnel: poLine = new ABL::TunnelJobComboLineC(CTRL_Job); break;
    case LxmlModelC::JT_Dtm: poLine = new ABL::DTMJobComboLineC(CTRL_Job); break;
    default: poLine = CreateCtrl(CTRL_Job); break;
    }
    // The ordinary line is used as CreateCtrl delivers it; a design line is made here and still
    // needs its label and its connection to the page.
    if (lType != LxmlModelC::JT_None)
    {
        poLine->SetLabel(APPL_TYPE, TOK_Job);
        AttachJobLine(*poLine);
    }
    // Straight below the kind, above the coordinate system, whether the page is being built or
    // already shown.
    if (!InsertBeforeCtrl(poLine, CTRL_CoordSys))
    {
        UTL_ASSERT_TEXT("InsertBeforeCtrl(poDesignJobLine, 2)");
    }
}

// Both lines must be on the page before this is called, as they are used without a test.
void LxmlDialogC::ShowDesignLines()
{
    const LxmlModelC* poModel = GetLxmlModel();
    GetLine(CTRL_JobType)->SetVisible(poModel != nullptr && poModel->IsDesignJobOffered());
    // A design job is a job of its own kind, and its coordinate system is not the export's.
    GetLine(CTRL_CoordSys)->SetVisible(ChosenJobType() == LxmlModelC::JT_None);
}

// Called from the constructor only in style-sheet mode, so the model is known to exist.
void LxmlDialogC::AddStyleSheetLines()
{
    const LxmlModelC* poModel = GetLxmlModel();
    auto* poSheetLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_StyleSheet);
    auto* poSheets = new SelectFileComboBoxDynCtrlC(poModel->GetStyleSheetPath(), StringC(L"*.xsl"));
    // The handler passes the choice event itself, because OnStyleSheetChanged ignores other
    // events.
    poSheets->SetChosenHandler([this] { OnStyleSheetChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_StyleSheet); });
    poSheetLine->SetInputCtrl(poSheets, GUI::ComboLineCtrlC::IC_ComboBoxDyn);
    poSheetLine->SetLabel(APPL_TYPE, TOK_StyleSheet);
    AddCtrl(poSheetLine);
    poSheetLine->GetSubject().Attach(&m_oStyleSheetCommand);
    auto* poLabel = new GUI::TextCtrlC(0, 0, TEXT_WIDTH, StringC(APPL_TYPE, TOK_Description));
    poLabel->SetId(CTRL_StyleSheetLabel);
    AddCtrl(poLabel);
    // Starts without text; OnStyleSheetChanged fills it in for the chosen sheet.
    auto* poDescription = new GUI::TextCtrlC(0, 0, TEXT_WIDTH);
    poDescription->SetId(CTRL_StyleSheetDescription);
    AddCtrl(poDescription);
}

void LxmlDialogC::UpdateCtrls()
{
    const LxmlModelC* poModel = GetLxmlModel();
    // The job line of the kind chosen stands before the lines are filled: the job is read once.
    if (poModel != nullptr)
    {
        ReplaceJobLine();
    }
    BaseDialogC::UpdateCtrls();
    if (poModel == nullptr)
    {
        return;
    }
    GetLine(CTRL_JobType)->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetJobType()));
    ShowDesignLines();
    // Called directly so that name, extension and description match the list as it now stands.
    // Without a style sheet line it returns at once.
    OnStyleSheetChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_StyleSheet);
}

void LxmlDialogC::StoreCtrls()
{
    BaseDialogC::StoreCtrls();
    LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    // While no design job is offered the kind's line is hidden, and whatever it still has selected
    // must not count.
    const long lType = poModel->IsDesignJobOffered() ? static_cast<long>(GetLine(CTRL_JobType)->GetComboBoxInputCtrl()->GetSelectedId())
                                                     : static_cast<long>(LxmlModelC::JT_None);
    poModel->SetJobType(lType);
    // A design kind's job is the job exported, and its design goes with its points.
    const ABL::JobComboBoxC* poJobs = GetJobBox();
    const ODM::JobInfoC* poDesignInfo =
        lType == LxmlModelC::JT_None || poJobs == nullptr ? nullptr : poJobs->GetSelectedJobInfo();
    // Without a design kind, a job box or a selected job, an earlier design job is taken out of
    // the model.
    if (poDesignInfo == nullptr)
    {
        poModel->SetDesignJobInfo(nullptr);
    }
    else
    {
        // The job of the box's device, wherever the list found it.
        ODM::JobInfoC oInfo(*poDesignInfo);
        oInfo.SetDevice(poJobs->GetDevice());
        poModel->SetDesignJobInfo(&oInfo);
    }
    if (LxmlConfigModelC* poConfig = poModel->GetLxmlConfigModel())
    {
        // Choosing a road, for example, sets version 1.2, turns the design job on and locks the
        // settings page. Going back to JT_None unlocks the page but leaves the version at 1.2.
        if (lType != LxmlModelC::JT_None)
        {
            poConfig->SetLandXmlVersion(LxmlConfigModelC::VERSION_1_2);
            poConfig->SetExportDesignJob(true);
        }
        poConfig->SetLandXmlPageEditable(lType == LxmlModelC::JT_None);
    }
}

void LxmlDialogC::OnJobTypeChanged(long lEvent, long)
{
    LxmlModelC* poModel = GetLxmlModel();
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr)
    {
        return;
    }
    // Stored at once, because the two calls below take the kind from the model.
    poModel->SetJobType(GetLine(CTRL_JobType)->GetComboBoxInputCtrl()->GetSelectedId());
    ReplaceJobLine();
    ShowDesignLines();
    // The base class's refresh fills the new job line; the line and its visibility are already
    // settled, so the full UpdateCtrls is not needed.
    BaseDialogC::UpdateCtrls();
}

void LxmlDialogC::OnStyleSheetChanged(long lEvent, long)
{
    LxmlModelC* poModel = GetLxmlModel();
    GUI::ComboLineCtrlC* poSheetLine = GetLine(CTRL_StyleSheet);
    if (lEvent != GUI::BaseCtrlC::EVT_ChoiceChanged || poModel == nullptr || poSheetLine == nullptr)
    {
        return;
    }
    GUI::ComboBoxDynCtrlC* poSheets = poSheetLine->GetComboBoxInputCtrl();
    // An empty list gives an empty name, and CheckBeforeExport then refuses the style-sheet
    // export.
    const std::string strName = poSheets->GetItemCount() == 0 ? std::string() : poSheets->GetSelectedText().ToUtf8();
    poModel->SetStyleSheetName(strName);
    // The name is joined straight to the path, so the path has to end with its separator. With no
    // name, no sheet is looked up.
    const StyleSheetInfoS oInfo =
        strName.empty() ? StyleSheetInfoS() : GetStyleSheetInfo((poModel->GetStyleSheetPath().ToUtf8() + strName));
    poModel->SetOutputFileExtension(StringC::FromUtf8(oInfo.strExtension));
    poModel->SetStyleSheetDescription(StringC::FromUtf8(oInfo.strDescription));
    if (GUI::ComboLineCtrlC* poFileLine = GetLine(CTRL_FileName))
    {
        GUI::ComboLineStringInputC* poFile = poFileLine->GetStringInputCtrl();
        // An empty file name stays empty instead of becoming a bare extension.
        if (!poFile->GetString().IsEmpty())
        {
            // The old extension comes off first: when a sheet for csv is chosen, job.xml turns
            // into job.csv, not job.xml.csv.
            poFile->SetString(WithExtension(WithoutExtension(poFile->GetString()), poModel->GetOutputFileExtension()));
        }
    }
    if (GUI::BaseCtrlC* poDescription = GetCtrl(CTRL_StyleSheetDescription))
    {
        const std::wstring strShown = poModel->GetStyleSheetDescription().GetWStr();
        // Only the first SHOWN_DESCRIPTION characters are shown, while the model keeps the full
        // text. A shorter or empty description passes through whole.
        poDescription->SetText(StringC(strShown.substr(0, SHOWN_DESCRIPTION).c_str()));
    }
}
} // namespace EXP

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
constexpr unsigned long TOK_DesignJob = 14;
} // namespace

LxmlDialogC::LxmlDialogC(LxmlModelC* poModel)
    : BaseDialogC(poModel), m_oStyleSheetCommand(this, &LxmlDialogC::OnStyleSheetChanged)
{
    if (poModel == nullptr)
    {
        return;
    }
    SetTitle(StringC(APPL_TYPE, poModel->IsStyleSheetMode() ? TOK_StyleSheetTitle : TOK_Title));
    AddCtrl(CreateCtrl(CTRL_Job));
    AddDesignLines();
    AddCtrl(CreateCtrl(CTRL_CoordSys));
    if (poModel->IsStyleSheetMode())
    {
        AddStyleSheetLines();
    }
    AddCtrl(CreateCtrl(CTRL_FileName));
    AddCtrl(CreateCtrl(CTRL_ExportDir));
    AddCtrl(CreateCtrl(CTRL_Device));
}

LxmlDialogC::~LxmlDialogC() { m_oStyleSheetCommand.DetachAll(); }

LxmlModelC* LxmlDialogC::GetLxmlModel() const { return dynamic_cast<LxmlModelC*>(GetModel()); }

void LxmlDialogC::AddDesignLines()
{
    AddCtrl(CreateCtrl(CTRL_JobType));
    ReplaceDesignJobLine();
}

void LxmlDialogC::ReplaceDesignJobLine()
{
    const LxmlModelC* poModel = GetLxmlModel();
    if (m_poDesignJobCtrl != nullptr)
    {
        RemoveCtrl(CTRL_DesignJob);
        m_poDesignJobCtrl = nullptr;
    }
    m_lShownJobType = poModel == nullptr ? static_cast<long>(LxmlModelC::JT_None) : poModel->GetJobType();
    switch (m_lShownJobType)
    {
    case LxmlModelC::JT_Road: m_poDesignJobCtrl = new ABL::RoadJobComboLineC(CTRL_DesignJob); break;
    case LxmlModelC::JT_Rail: m_poDesignJobCtrl = new ABL::RailJobComboLineC(CTRL_DesignJob); break;
    case LxmlModelC::JT_Tunnel: m_poDesignJobCtrl = new ABL::TunnelJobComboLineC(CTRL_DesignJob); break;
    case LxmlModelC::JT_Dtm: m_poDesignJobCtrl = new ABL::DTMJobComboLineC(CTRL_DesignJob); break;
    default: return;
    }
    m_poDesignJobCtrl->SetLabel(APPL_TYPE, TOK_DesignJob);
    // Straight below the kind, whether the page is being built or already shown.
    if (GetCtrl(CTRL_CoordSys) == nullptr ? !AddCtrl(m_poDesignJobCtrl) : !InsertBeforeCtrl(m_poDesignJobCtrl, CTRL_CoordSys))
    {
        UTL_ASSERT_TEXT("InsertBeforeCtrl(poDesignJobLine, 2)");
        m_poDesignJobCtrl = nullptr;
    }
}

ABL::JobComboBoxC* LxmlDialogC::GetDesignJobBox() const
{
    return m_poDesignJobCtrl == nullptr ? nullptr
                                        : dynamic_cast<ABL::JobComboBoxC*>(m_poDesignJobCtrl->GetComboBoxInputCtrl());
}

void LxmlDialogC::ShowDesignLines()
{
    const LxmlModelC* poModel = GetLxmlModel();
    const bool bOffered = poModel != nullptr && poModel->IsDesignJobOffered();
    GetLine(CTRL_JobType)->SetVisible(bOffered);
    if (m_poDesignJobCtrl != nullptr)
    {
        m_poDesignJobCtrl->SetVisible(bOffered);
    }
}

void LxmlDialogC::AddStyleSheetLines()
{
    const LxmlModelC* poModel = GetLxmlModel();
    auto* poSheetLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBoxDyn, CTRL_StyleSheet);
    auto* poSheets = new SelectFileComboBoxDynCtrlC(poModel->GetStyleSheetPath(), StringC(L"*.xsl"));
    poSheets->SetChosenHandler([this] { OnStyleSheetChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_StyleSheet); });
    poSheetLine->SetInputCtrl(poSheets, GUI::ComboLineCtrlC::IC_ComboBoxDyn);
    poSheetLine->SetLabel(APPL_TYPE, TOK_StyleSheet);
    AddCtrl(poSheetLine);
    poSheetLine->GetSubject().Attach(&m_oStyleSheetCommand);
    auto* poDescription = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_StyleSheetDescription);
    poDescription->SetLabel(APPL_TYPE, TOK_Description);
    AddCtrl(poDescription);
    poDescription->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
}

void LxmlDialogC::UpdateCtrls()
{
    BaseDialogC::UpdateCtrls();
    const LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return;
    }
    GetLine(CTRL_JobType)->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetJobType()));
    if (poModel->GetJobType() != m_lShownJobType)
    {
        ReplaceDesignJobLine();
    }
    ShowDesignLines();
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
    const long lType = poModel->IsDesignJobOffered() ? static_cast<long>(GetLine(CTRL_JobType)->GetComboBoxInputCtrl()->GetSelectedId())
                                                     : static_cast<long>(LxmlModelC::JT_None);
    poModel->SetJobType(lType);
    const ABL::JobComboBoxC* poDesign = GetDesignJobBox();
    const ODM::JobInfoC* poDesignInfo =
        lType == LxmlModelC::JT_None || poDesign == nullptr ? nullptr : poDesign->GetSelectedJobInfo();
    if (poDesignInfo == nullptr)
    {
        poModel->SetDesignJobInfo(nullptr);
    }
    else
    {
        // The job of the box's device, wherever the list found it.
        ODM::JobInfoC oInfo(*poDesignInfo);
        oInfo.SetDevice(poDesign->GetDevice());
        poModel->SetDesignJobInfo(&oInfo);
    }
    if (LxmlConfigModelC* poConfig = poModel->GetLxmlConfigModel())
    {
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
    poModel->SetJobType(GetLine(CTRL_JobType)->GetComboBoxInputCtrl()->GetSelectedId());
    ReplaceDesignJobLine();
    ShowDesignLines();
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
    const std::string strName = poSheets->GetItemCount() == 0 ? std::string() : poSheets->GetSelectedText().ToUtf8();
    poModel->SetStyleSheetName(strName);
    const StyleSheetInfoS oInfo =
        strName.empty() ? StyleSheetInfoS() : GetStyleSheetInfo((poModel->GetStyleSheetPath().ToUtf8() + strName));
    poModel->SetOutputFileExtension(StringC::FromUtf8(oInfo.strExtension));
    poModel->SetStyleSheetDescription(StringC::FromUtf8(oInfo.strDescription));
    if (GUI::ComboLineCtrlC* poFileLine = GetLine(CTRL_FileName))
    {
        GUI::ComboLineStringInputC* poFile = poFileLine->GetStringInputCtrl();
        if (!poFile->GetString().IsEmpty())
        {
            poFile->SetString(WithExtension(WithoutExtension(poFile->GetString()), poModel->GetOutputFileExtension()));
        }
    }
    if (GUI::ComboLineCtrlC* poDescription = GetLine(CTRL_StyleSheetDescription))
    {
        const std::wstring strShown = poModel->GetStyleSheetDescription().GetWStr();
        poDescription->GetStringInputCtrl()->SetString(StringC(strShown.substr(0, SHOWN_DESCRIPTION).c_str()));
    }
}
} // namespace EXP

#include "CVI_StringlinesDialog.h"
#include "CVI_ElementName.h"
#include "CVI_LayerHandler.h"

#include "ABL/ShowMessage.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

#include <string>

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long TOK_TITLE = 135;
constexpr unsigned long TOK_NAME = 136;
constexpr unsigned long TOK_LENGTH = 137;
constexpr unsigned long TOK_NAME_TAKEN = 139;
constexpr unsigned long TOK_DOUBLE_BLANK = 140;
constexpr unsigned long TOK_START_CHAINAGE = 141;
constexpr unsigned long TOK_NO_NAME = 160;
constexpr long MSG_KIND_ERROR = 1;
constexpr long MSG_NAME_TAKEN = 8658;
constexpr long MSG_DOUBLE_BLANK = 8659;
// Its own number: 8660 is the import's result.
constexpr long MSG_NO_NAME = 8662;

void DeleteUnplaced(GUI::ComboLineCtrlC*& pLine)
{
    if (pLine != nullptr && !pLine->HasParent())
    {
        delete pLine;
    }
    pLine = nullptr;
}

int Refuse(unsigned long ulToken, long lNumber, const StringC& strName)
{
    ABL::ShowMessage(MSG_KIND_ERROR, lNumber, StringC::Format(StringC(TEXTS, ulToken).GetWStr(), strName.GetWStr()));
    return StringlinesDialog::CHECK_Refused;
}
} // namespace

StringlinesDialog::~StringlinesDialog()
{
    DeleteUnplaced(m_pclName);
    DeleteUnplaced(m_pclStartChainage);
    DeleteUnplaced(m_pclLength);
}

LayerHandler* StringlinesDialog::GetLayerHandler() const
{
    auto* pModel = dynamic_cast<LayerHandler*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
    return pModel;
}

void StringlinesDialog::OnDialogCreated()
{
    SetTitle(StringC(TEXTS, TOK_TITLE));
    m_pclName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_Name);
    m_pclName->SetLabel(TEXTS, TOK_NAME);
    m_pclName->GetStringInputCtrl()->SetCharsCountMax(JOB_NAME_LENGTH);
    const LayerHandler* pModel = GetLayerHandler();
    if (pModel != nullptr && !pModel->IsNameEditable())
    {
        m_pclName->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    m_pclStartChainage = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Chainage, LINE_StartChainage);
    m_pclStartChainage->SetLabel(TEXTS, TOK_START_CHAINAGE);
    m_pclStartChainage->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    m_pclLength = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, LINE_Length);
    m_pclLength->SetLabel(TEXTS, TOK_LENGTH);
    m_pclLength->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_pclName);
    AddCtrl(m_pclStartChainage);
    AddCtrl(m_pclLength);
    GUI::StandardDialogC::OnDialogCreated();
}

void StringlinesDialog::UpdateCtrls()
{
    const LayerHandler* pModel = GetLayerHandler();
    const CNV::AlignmentRef spLine = pModel != nullptr ? pModel->GetSelectedAlignment() : CNV::AlignmentRef();
    if (!spLine || m_pclName == nullptr)
    {
        return;
    }
    m_pclName->GetStringInputCtrl()->SetString(spLine->GetName());
    m_pclStartChainage->GetChainageInputCtrl()->SetValue(spLine->GetStation(0).startChainage);
    m_pclLength->GetDistanceInputCtrl()->SetValue(spLine->GetLength());
}

void StringlinesDialog::StoreCtrls()
{
    const LayerHandler* pModel = GetLayerHandler();
    const CNV::AlignmentRef spLine = pModel != nullptr ? pModel->GetSelectedAlignment() : CNV::AlignmentRef();
    if (spLine && m_pclName != nullptr)
    {
        spLine->SetName(m_pclName->GetStringInputCtrl()->GetString());
    }
}

int StringlinesDialog::CheckData(GUI::BaseCtrlC*& pCtrlWrong)
{
    pCtrlWrong = nullptr;
    const LayerHandler* pModel = GetLayerHandler();
    const CNV::AlignmentRef spLine = pModel != nullptr ? pModel->GetSelectedAlignment() : CNV::AlignmentRef();
    if (!spLine || m_pclName == nullptr)
    {
        return CHECK_Refused;
    }
    const StringC& strEntered = m_pclName->GetStringInputCtrl()->GetString();
    // The line's own name in other letters needs no test.
    if (strEntered.CompareNoCase(spLine->GetName()) == 0)
    {
        return 0;
    }
    StringC strCandidate = strEntered;
    strCandidate.Trim(L" \t");
    // The job takes no line without a name: the whole design would be refused at its import.
    if (strCandidate.IsEmpty())
    {
        pCtrlWrong = m_pclName;
        return Refuse(TOK_NO_NAME, MSG_NO_NAME, strCandidate);
    }
    if (std::wstring(strCandidate.GetWStr()).find(L"  ") != std::wstring::npos)
    {
        pCtrlWrong = m_pclName;
        return Refuse(TOK_DOUBLE_BLANK, MSG_DOUBLE_BLANK, strCandidate);
    }
    // Every line of the design, whatever the job, since the converter names them so.
    if (CNV::FindAlignment(strCandidate, *pModel->GetDesignAlignments()))
    {
        pCtrlWrong = m_pclName;
        return Refuse(TOK_NAME_TAKEN, MSG_NAME_TAKEN, strCandidate);
    }
    return 0;
}
} // namespace CVI

// A test application of the file pickers: an alignment and a profile picker over the PWK
// folder, whose F1 reads the chosen files into a reference and stores it as a line of the
// measurement job PickerMeas on the local memory (made on first use), showing its name,
// start chainage and length; and a reference line that chooses one of the job's lines on
// the list or the map; below them a road-job picker that opens the road-job management.
#include "GTK_FileComboBox.h"
#include "GTK_FileComboLine.h"
#include "GTK_Model.h"
#include "GTK_ReferenceComboBox.h"
#include "GTK_ReferenceComboLine.h"
#include "GTK_ReferencesListIterator.h"
#include "GTK_RoadJobComboLine.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/FormatValue.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace
{
using Info = ABL::AppSystemInfoC;

constexpr long LINE_ALIGNMENT = 1;
constexpr long LINE_PROFILE = 2;
constexpr long LINE_JOB = 3;
constexpr long LINE_REFERENCE = 4;
constexpr long LINE_ROAD_JOB = 5;
const wchar_t* const JOB_NAME = L"PickerMeas";

// The measurement job made the framework's current one; false when it cannot be had.
bool ActivateMeasJob()
{
    ODM::JobInfoC oInfo;
    if (!Info::Instance()->FindJob(Info::eLocalMemory, 0, StringC(JOB_NAME), oInfo))
    {
        try
        {
            ODM::DbConnectionC oConnection;
            oConnection.Open(Info::eLocalMemory);
            oInfo = oConnection.CreateJob(ODM::JobInfoC(StringC(JOB_NAME), Info::eLocalMemory));
        }
        catch (const ODM::DbErrorC& oError)
        {
            UTL_LOG(UTL::LOG_Warning, "the picker's job cannot be made (%ld): %s", oError.GetCode(), oError.GetText());
            return false;
        }
    }
    return ABL::JobComboBoxC::ActivateJob(&oInfo, Info::eLocalMemory, Info::JM_MeasJob);
}

GTK::GtkFileComboLineC* Picker(long lId, const wchar_t* pszLabel, const wchar_t* pszFilter)
{
    auto* poLine = new GTK::GtkFileComboLineC(Info::eLocalMemory, StringC(L"PWK"), StringC(L"PWK"), StringC(pszFilter));
    poLine->SetId(lId);
    poLine->SetLabel(StringC(pszLabel));
    poLine->SetTitle(StringC(pszLabel));
    poLine->SetCopyExtensions(StringC(L"PWK"));
    return poLine;
}

class PickerControllerC : public GUI::ControllerC
{
public:
    PickerControllerC()
    {
        auto* poModel = new GTK::GtkModelC();
        // Road designs have transitions.
        poModel->m_bLinesArcsOnly = false;
        SetModel(poModel);
        m_poDialog = new GUI::StandardDialogC();
        m_poDialog->SetTitle(StringC(L"PWK road files"));
        m_poAlignment = Picker(LINE_ALIGNMENT, L"Alignment", L"ALN*");
        m_poProfile = Picker(LINE_PROFILE, L"Profile", L"PRF*");
        m_poDialog->AddCtrl(m_poAlignment);
        m_poDialog->AddCtrl(m_poProfile);
        auto* poJob = new GUI::BaseCtrlC(LINE_JOB, StringC(L"Job"));
        poJob->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        m_poDialog->AddCtrl(poJob);
        AddReferenceLine();
        AddRoadJobLine();
        AddDialog(1, m_poDialog, true);
        GUI::FKeyDef oStore;
        oStore.strLable = StringC(L"STORE");
        SetFunctionKey(GUI::FKEY_F1, oStore);
    }

    ~PickerControllerC() override
    {
        if (m_poReferenceModel != nullptr)
        {
            m_poReferenceModel->Release();
        }
        if (m_poRoadJobModel != nullptr)
        {
            m_poRoadJobModel->Release();
        }
    }

    void OnControllerActivated() override
    {
        // The boxes read their folders when first shown.
        m_poAlignment->GetFileBox()->GetListIterator();
        m_poProfile->GetFileBox()->GetListIterator();
        GUI::ControllerC::OnControllerActivated();
    }

    void OnF1Pressed() override
    {
        auto* poModel = dynamic_cast<GTK::GtkModelC*>(GetModel());
        if (poModel == nullptr)
        {
            return;
        }
        poModel->m_strAlignmentPath = m_poAlignment->GetSelectedFilePath();
        poModel->m_strProfilePath = m_poProfile->GetSelectedFilePath();
        if (!poModel->CreateReferenceFromPwkFiles())
        {
            m_poDialog->SetMessageLine(StringC(L"no reference"));
            return;
        }
        if (!ActivateMeasJob())
        {
            m_poDialog->SetMessageLine(StringC(L"no measurement job"));
            return;
        }
        m_poDialog->GetCtrl(LINE_JOB)->SetText(StringC(JOB_NAME));
        const GTK::GtkReferenceGeometryC* poReference = poModel->m_poReference;
        if (poModel->StoreReferenceGeometry(nullptr, true, false).IsNull())
        {
            m_poDialog->SetMessageLine(StringC(L"not stored"));
            return;
        }
        // The reference line lists the new line.
        if (m_poReferenceModel->m_poReferencesListIter != nullptr)
        {
            m_poReferenceModel->m_poReferencesListIter->Refresh(true);
            m_poReferences->GetReferenceBox()->Refresh();
        }
        m_poDialog->SetMessageLine(poReference->GetName() + StringC(L": start ") +
                                   GUI::FormatChainage(poReference->GetStartChainage(), 0) + StringC(L", length ") +
                                   GUI::FormatValue(poReference->GetLength(), GUI::VK_Distance));
    }

private:
    // The references of the measurement job, made the current one from the start.
    void AddReferenceLine()
    {
        m_poReferenceModel = new GTK::GtkModelC();
        m_poReferenceModel->AddRef();
        m_poReferenceModel->m_bExcludeAreas = false;
        m_poReferenceModel->m_bLinesArcsOnly = false;
        if (ActivateMeasJob())
        {
            m_poReferenceModel->SetDatabase(Info::Instance()->GetJobDatabase(Info::JM_MeasJob));
        }
        m_poReferences = new GTK::GtkReferenceComboLineC(m_poReferenceModel, false);
        m_poReferences->SetId(LINE_REFERENCE);
        m_poReferences->SetLabel(StringC(L"Reference"));
        m_poDialog->AddCtrl(m_poReferences);
    }

    // The road jobs of the local memory, the demo road's chosen first.
    void AddRoadJobLine()
    {
        m_poRoadJobModel = new GTK::GtkModelC();
        m_poRoadJobModel->AddRef();
        m_poRoadJobModel->m_nJobListKind = 1;
        m_poRoadJobModel->m_eDevice = Info::eLocalMemory;
        m_poRoadJobModel->m_strJobName = StringC(L"DemoRoad");
        auto* poLine = new GTK::RoadJobComboLineC(m_poRoadJobModel, LINE_ROAD_JOB);
        poLine->SetLabel(StringC(L"Road job"));
        m_poDialog->AddCtrl(poLine);
    }

    GUI::StandardDialogC* m_poDialog;
    GTK::GtkFileComboLineC* m_poAlignment;
    GTK::GtkFileComboLineC* m_poProfile;
    GTK::GtkModelC* m_poReferenceModel = nullptr;
    GTK::GtkReferenceComboLineC* m_poReferences = nullptr;
    GTK::GtkModelC* m_poRoadJobModel = nullptr;
};

class PickerApplicationC : public GUI::ApplicationC
{
public:
    PickerApplicationC() { AddController(1, new PickerControllerC(), true); }
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99002(int nArg1, int nArg2)
{
    return ABL::RunApplication(new PickerApplicationC(), new ABL::DefaultExecuteTesterC(), 99002, nArg1, nArg2);
}

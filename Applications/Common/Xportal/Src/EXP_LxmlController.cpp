/*
 * Supplies the base export controller with the LandXML dialog, settings controller, converter and
 * checks, all working on one LxmlModelC. CheckBeforeExport can refuse a run, and
 * SetupConverterConfig copies the model's choices into m_oConfig. That member is both what
 * GetConverterConfig hands to the base class and what the converter is built with, so it has to be
 * filled before CreateConverter is of use.
 */
#include "EXP_LxmlController.h"

#include "ABL/MessageBoxC.h"
#include "EXP/JbxConverterC.h"
#include "EXP_LxmlConfigController.h"
#include "EXP_LxmlConfigModel.h"
#include "EXP_LxmlDialog.h"
#include "EXP_LxmlModel.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr long KIND_Error = 0;
constexpr long MSG_NoStyleSheet = 8013;
constexpr unsigned long TOK_NoStyleSheet = 25;
} // namespace

LxmlControllerC::LxmlControllerC(LxmlModelC* poModel) : BaseControllerC(poModel) {}

LxmlControllerC::~LxmlControllerC() = default;

void LxmlControllerC::Setup()
{
    BaseControllerC::Setup();
    const LxmlModelC* poModel = GetLxmlModel();
    if (poModel != nullptr && poModel->IsStyleSheetMode())
    {
        // Cleared after the base class's Setup, so that an assignment made there does not remain.
        ClearFunctionKey(GUI::FKEY_F2);
    }
}

LxmlModelC* LxmlControllerC::GetLxmlModel() const
{
    auto* poModel = dynamic_cast<LxmlModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

GUI::StandardDialogC* LxmlControllerC::CreateMainDialog()
{
    LxmlModelC* poModel = GetLxmlModel();
    return poModel != nullptr ? new LxmlDialogC(poModel) : nullptr;
}

BaseConfigControllerC* LxmlControllerC::CreateConfigController()
{
    LxmlModelC* poModel = GetLxmlModel();
    return poModel != nullptr ? new LxmlConfigControllerC(poModel) : nullptr;
}

std::unique_ptr<JbxConverterC> LxmlControllerC::CreateConverter() { return std::make_unique<JbxConverterC>(m_oConfig); }

bool LxmlControllerC::CheckBeforeExport()
{
    const LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        return false;
    }
    // The name is empty when the dialog's style sheet list has no items.
    if (poModel->IsStyleSheetMode() && poModel->GetStyleSheetName().empty())
    {
        ABL::MessageBoxC(KIND_Error, MSG_NoStyleSheet, LxmlModelC::APPL_TYPE, TOK_NoStyleSheet).Run();
        return false;
    }
    return BaseControllerC::CheckBeforeExport();
}

bool LxmlControllerC::SetupConverterConfig()
{
    const LxmlModelC* poModel = GetLxmlModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return false;
    }
    // The result is kept for the end: the LandXML settings are filled in even when it is false.
    const bool bOpened = BaseControllerC::SetupConverterConfig();
    m_oConfig.SetVersionMajor(poModel->GetAppVersion().usMajor);
    m_oConfig.SetVersionMinor(poModel->GetAppVersion().usMinor);
    m_oConfig.SetExportDesignJob(poModel->IsDesignJobOffered());
    // A design job needs both a kind and a chosen job. Otherwise an empty optional is set, which
    // also removes the job of an earlier export from this lasting configuration.
    m_oConfig.SetDesignJob(poModel->GetJobType() != LxmlModelC::JT_None && poModel->GetDesignJobInfo() != nullptr
                               ? std::optional<ODM::JobInfoC>(*poModel->GetDesignJobInfo())
                               : std::nullopt);
    m_oConfig.SetStyleSheetMode(poModel->IsStyleSheetMode());
    if (poModel->IsStyleSheetMode())
    {
        m_oConfig.SetStyleSheetName(poModel->GetStyleSheetName());
        m_oConfig.SetStyleSheetDirectory(poModel->GetStyleSheetPath().ToUtf8());
    }
    return bOpened;
}
} // namespace EXP

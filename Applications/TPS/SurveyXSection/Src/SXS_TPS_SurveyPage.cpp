/*
 * Gives the survey page its typed model and a reflector height line, which is created by its line
 * kind, bound to the survey model and then added to the page.
 */
#include "SXS_TPS_SurveyPage.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboLineCtrlC.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"
#include "UTL/Report.h"

namespace SXS::TPS
{
namespace
{
constexpr unsigned short LINE_KIND_ReflectorHeight = 321;
} // namespace

SxsSurveyModelC* TpsSurveyPageDialogC::GetSxsSurveyModel() const
{
    auto* poModel = dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    return poModel;
}

void TpsSurveyPageDialogC::CreateSensorCtrls()
{
    auto* poModel = dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poReflHtCtrl =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(LINE_KIND_ReflectorHeight, ABL::AppSystemInfoC::FRAMEWORK_APPL);
    if (m_poReflHtCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poReflHtCtrl");
        return;
    }
    auto* poModelHandler = dynamic_cast<GUI::ModelHandlerC*>(m_poReflHtCtrl);
    // The model is set before AddCtrl. Until then the page does not hold the line, so one that
    // cannot take the model is deleted here, and the member is set to null to leave no dangling
    // pointer.
    if (poModelHandler == nullptr || !poModelHandler->SetModel(poModel))
    {
        UTL_ASSERT_TEXT("false");
        delete m_poReflHtCtrl;
        m_poReflHtCtrl = nullptr;
        return;
    }
    AddCtrl(m_poReflHtCtrl);
}
} // namespace SXS::TPS

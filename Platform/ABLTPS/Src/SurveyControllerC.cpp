/*
 * Drives the survey screen by joining a survey model, a page of lines and the measuring behaviour
 * of MeasurementC. The function keys start a distance, store the point or close the screen with
 * one of the model's key ids. Sensor events go through MeasurementC first, and the page then shows
 * the position the model holds.
 */
#include "TBL/SurveyControllerC.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ODM/DbStorageC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/OrlaCoreFacade.h"

namespace TBL
{
namespace
{
constexpr unsigned long TOK_All = 7120;
constexpr unsigned long TOK_Dist = 7121;
constexpr unsigned long TOK_Rec = 7122;
} // namespace

void SurveyControllerC::RegisterFactory()
{
    ABL::ControllerFactoryContainerC* poContainer = ABL::ControllerFactoryContainerC::Instance();
    poContainer->Register(TYPE_NUMBER, [](long, long) -> GUI::ControllerC* { return new SurveyControllerC(); });
}

SurveyControllerC::SurveyControllerC() : m_poSurveyModel(new SurveyModelC())
{
    // Both base classes get the same model, so what is measured and what is shown come from one
    // object.
    GUI::ControllerC::SetModel(m_poSurveyModel);
    MeasurementC::SetSurveyModel(m_poSurveyModel);
    m_oPage.AddTo(*this);
}

SurveyControllerC::~SurveyControllerC()
{
    // Runs before the members and base classes are destroyed, so measuring stops while the page
    // still exists.
    StopMeasurement();
}

void SurveyControllerC::SetKeys()
{
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_All), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F2, {StringC(0, TOK_Dist), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F3, {StringC(0, TOK_Rec), 0xFFFF, true, this});
    ABL::SurveyPageC::SetEndKeys(*this, this, *m_poSurveyModel);
}

void SurveyControllerC::OnControllerActivated()
{
    ABL::SurveyPageC::ActivateStore(*GetPointStore(), *GetIdGenerator());
    MeasurementC::PrepareActivation();
    m_oPage.Show(*this, *m_poSurveyModel);
    SetKeys();
    ShowPointId();
    ShowLines();
    GUI::ControllerC::OnControllerActivated();
}

void SurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    MeasurementC::Deactivate(lExitCode);
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void SurveyControllerC::ShowPointId()
{
    m_oPage.ShowPointId(m_poSurveyModel->GetPointId());
}

void SurveyControllerC::ShowLines()
{
    m_oPage.ShowPosition(m_poSurveyModel->GetPositionRecord());
}

void SurveyControllerC::OnF1Pressed()
{
    // The result of StartDist decides whether a store is to follow: a distance that did not start
    // passes false.
    SetStoreWhenMeasured(StartDist());
}

void SurveyControllerC::OnF2Pressed()
{
    StartDist();
}

void SurveyControllerC::OnF3Pressed()
{
    Store();
}

void SurveyControllerC::OnF5Pressed()
{
    ABL::SurveyPageC::CloseWithKey(*this, m_poSurveyModel->GetModeKeyId());
}

void SurveyControllerC::OnF6Pressed()
{
    ABL::SurveyPageC::CloseWithKey(*this, m_poSurveyModel->GetEndKeyId());
}

void SurveyControllerC::OnSensorRecord(long lEvent)
{
    MeasurementC::OnSensorRecord(lEvent);
    ShowLines();
}

bool SurveyControllerC::Store()
{
    // The typed id has to be in the model before StoreMeasured runs.
    m_oPage.TakeTypedPointId(*m_poSurveyModel);
    const StringC strCode = m_oPage.GetTypedCode();
    ABL::MeasuredStoreC::StepsS oSteps;
    // Both steps refer to the local strCode, so they may run only while this call lasts. This one
    // refuses nothing; it hands the code to the model.
    oSteps.fnCheck = [this, &strCode] {
        m_poSurveyModel->SetPointCode(strCode);
        return true;
    };
    oSteps.fnStored = [this, &strCode](const ABL::AveragedPointReportC*) {
        // Reads the id from the model again, so that one changed by storing appears on the page.
        ShowPointId();
        m_poSurveyModel->NotifyPointStored(GetPointStore()->GetStoredPoint(), strCode);
    };
    return StoreMeasured(oSteps);
}
} // namespace TBL

/*
 * Runs a point measurement from the function keys: by the measurement state, F1 starts an
 * occupation, stops it or stores the point. The controller makes one survey model and hands it to
 * ControllerC, MeasurementC and the page, so that position events, the lines shown and the store
 * work on the same data. Deactivating the screen interrupts a running occupation.
 */
#include "GBL/SurveyControllerC.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "GUI/AppC.h"
#include "UTL/Report.h"

namespace GBL
{
namespace
{
// F1's caption in states 1, 2 and 3.
constexpr unsigned long TOK_Occupy = 6416;
constexpr unsigned long TOK_Stop = 5734;
constexpr unsigned long TOK_Store = 5645;
} // namespace

void SurveyControllerC::RegisterFactory()
{
    ABL::ControllerFactoryContainerC* poContainer = ABL::ControllerFactoryContainerC::Instance();
    poContainer->Register(TYPE_NUMBER, [](long, long) -> GUI::ControllerC* { return new SurveyControllerC(); });
}

SurveyControllerC::SurveyControllerC() : m_poSurveyModel(new SurveyModelC())
{
    GUI::ControllerC::SetModel(m_poSurveyModel);
    MeasurementC::SetSurveyModel(m_poSurveyModel);
    m_oPage.AddTo(*this);
}

SurveyControllerC::~SurveyControllerC()
{
    // Interrupt comes first, so that a running occupation ends while MeasurementC still has its
    // model.
    Interrupt();
    MeasurementC::SetSurveyModel(nullptr);
}

void SurveyControllerC::SetMeasFunctionKeys(int nState)
{
    const unsigned long aulCaptions[] = {TOK_Occupy, TOK_Stop, TOK_Store};
    // Guards the index into the captions: MS_Idle takes entry 0 and MS_Finished entry 2, and a
    // state outside that range leaves the keys as they are.
    if (nState < MS_Idle || nState > MS_Finished)
    {
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, aulCaptions[nState - MS_Idle]), 0xFFFF, true, this});
    ABL::SurveyPageC::SetEndKeys(*this, this, *m_poSurveyModel);
    if (GetActiveDialogId() != NO_DIALOG)
    {
        GUI::AppC::UpdateFunctionKeys();
    }
}

void SurveyControllerC::OnMeasSysEvent(GUI::ControllerC* poOtherController, long)
{
    auto* poOtherModel = dynamic_cast<ABL::SurveyModelC*>(poOtherController->GetModel());
    // The null test stands first, so ContinueFrom is not called for a controller whose model is of
    // another kind.
    if (poOtherModel == nullptr || !m_poSurveyModel->ContinueFrom(poOtherModel))
    {
        UTL_ASSERT_TEXT("m_poSurveyModel->ContinueFrom(poOtherModel)");
    }
}

void SurveyControllerC::OnControllerActivated()
{
    ABL::SurveyPageC::ActivateStore(*GetPointStore(), *GetIdGenerator());
    m_oPage.Show(*this, *m_poSurveyModel);
    // Activation sets the keys again from the present state, as it may have changed while the
    // screen was not active.
    SetMeasFunctionKeys(GetState());
    ShowPointId();
    ShowLines();
    GUI::ControllerC::OnControllerActivated();
}

void SurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    // An occupation belongs to the screen it was started on.
    if (GetState() == MS_Occupying)
    {
        // A finished occupation that waits for its store does not pass the test and is left alone
        // here.
        Interrupt();
    }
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
    switch (GetState())
    {
    case MS_Idle: StartOccupation(); break;
    case MS_Occupying: StopOccupation(); break;
    case MS_Finished: Store(); break;
    default: break;
    }
}

void SurveyControllerC::OnF5Pressed()
{
    ABL::SurveyPageC::CloseWithKey(*this, m_poSurveyModel->GetModeKeyId());
}

void SurveyControllerC::OnF6Pressed()
{
    ABL::SurveyPageC::CloseWithKey(*this, m_poSurveyModel->GetEndKeyId());
}

long SurveyControllerC::OnPositionEvent(long lEvent, long lPositionId)
{
    // MeasurementC handles the event first, so that ShowLines reads the model afterwards; its
    // result is passed on unchanged.
    const long lResult = MeasurementC::OnPositionEvent(lEvent, lPositionId);
    ShowLines();
    return lResult;
}

bool SurveyControllerC::Store()
{
    m_oPage.TakeTypedPointId(*m_poSurveyModel);
    ABL::MeasuredStoreC::StepsS oSteps;
    // This check refuses nothing: it uses the step to carry the typed code into the model and
    // answers true.
    oSteps.fnCheck = [this] {
        m_poSurveyModel->SetPointCode(m_oPage.GetTypedCode());
        return true;
    };
    // A point the job refused keeps the occupation and its id for the next F1.
    oSteps.fnStored = [this](const ABL::AveragedPointReportC*) { ShowPointId(); };
    return StoreMeasured(oSteps);
}
} // namespace GBL

// An application that measures with the host's instrument: F1 measures as the EDM is set,
// F2 measures a distance, F3 stops; the message line shows the grid position of each
// record the measurement hands on, the count of records and the measurement's state.
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"
#include "TBL/MeasurementC.h"
#include "TBL/SurveyModelC.h"

namespace
{
class ProbeMeasureControllerC : public GUI::ControllerC, public TBL::MeasurementC
{
public:
    ProbeMeasureControllerC()
    {
        TBL::MeasurementC::SetSurveyModel(&m_oSurveyModel);
        m_poDialog = new GUI::StandardDialogC();
        m_poDialog->SetTitle(L"Measure");
        AddDialog(1, m_poDialog, true);
        DefineKey(0, L"ALL");
        DefineKey(1, L"DIST");
        DefineKey(2, L"STOP");
    }
    ~ProbeMeasureControllerC() override { StopMeasurement(); }
    void OnF1Pressed() override { StartMeasurement(); }
    void OnF2Pressed() override { StartDist(); }
    void OnF3Pressed() override { StopMeasurement(); }
    void OnSensorRecord(long lEvent) override
    {
        TBL::MeasurementC::OnSensorRecord(lEvent);
        const SensorData::PositionC oPosition = m_oSurveyModel.GetPositionRecord();
        ++m_ulRecords;
        // A sight without its distance has no position.
        m_poDialog->SetMessageLine(oPosition.HasPlan()
                                       ? StringC::Format(L"%lu: %.4f %.4f %.4f", m_ulRecords, oPosition.GetEast(),
                                                         oPosition.GetNorth(), oPosition.GetHeight())
                                       : StringC::Format(L"%lu: no distance", m_ulRecords));
    }

private:
    void DefineKey(unsigned short unIndex, const wchar_t* pszCaption)
    {
        GUI::FKeyDef oKey;
        oKey.strLable = pszCaption;
        SetFunctionKey(unIndex, oKey);
    }

    TBL::SurveyModelC m_oSurveyModel;
    GUI::StandardDialogC* m_poDialog;
    unsigned long m_ulRecords = 0;
};

class ProbeMeasureApplicationC : public GUI::ApplicationC
{
public:
    ProbeMeasureApplicationC() { AddController(1, new ProbeMeasureControllerC(), true); }
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99002(int nArg1, int nArg2)
{
    return ABL::RunApplication(new ProbeMeasureApplicationC(), new ABL::DefaultExecuteTesterC(), 99002, nArg1, nArg2);
}

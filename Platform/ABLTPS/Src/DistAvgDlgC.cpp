/*
 * Collects the slope distances of an averaging run and shows their count, mean and spread in the
 * message line. The survey model's position subject triggers OnNotify, which takes the distance
 * from the model's current record, so the model has to hold the record before it notifies. Showing
 * the dialog starts a new series.
 */
#include "TBL/DistAvgDlgC.h"

#include "TBL/MeasurementC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace TBL
{
DistAvgDlgC::DistAvgDlgC(SurveyModelC* poSurveyModel) : m_poSurveyModel(poSurveyModel)
{
    SetTitle(StringC(0, TXT_Title));
    if (m_poSurveyModel != nullptr)
    {
        m_poSurveyModel->GetPositionSubject().Attach(this);
    }
    ShowValues();
}

DistAvgDlgC::~DistAvgDlgC()
{
    DetachAll();
}

void DistAvgDlgC::OnNotify(OBS::SubjectC*, long, long)
{
    // Only the distances of the averaging count, not those tracked before or after it.
    if (m_poSurveyModel == nullptr || !m_poSurveyModel->HasCurrentRecord() ||
        TPI::SimulatedInstrumentC::Instance().GetMeasurementState() != MeasurementC::MS_UntilFinish)
    {
        return;
    }
    const TPI::MeasDataC oRecord = m_poSurveyModel->GetCurrentRecord();
    if (oRecord.HasDistance())
    {
        m_vdDistances.push_back(oRecord.m_dSlopeDistance);
        ShowValues();
    }
}

double DistAvgDlgC::GetMean() const
{
    return m_vdDistances.empty() ? 0.0
                                 : std::accumulate(m_vdDistances.begin(), m_vdDistances.end(), 0.0) /
                                       static_cast<double>(m_vdDistances.size());
}

// The spread is the largest deviation from the mean, not a standard deviation: 10.001, 10.003 and
// 10.005 have the mean 10.003 and the spread 0.002. Without distances it is 0.
double DistAvgDlgC::GetSpread() const
{
    const double dMean = GetMean();
    double dSpread = 0.0;
    for (const double d : m_vdDistances)
    {
        dSpread = std::max(dSpread, std::fabs(d - dMean));
    }
    return dSpread;
}

void DistAvgDlgC::ShowCtrls(bool bShown)
{
    if (bShown)
    {
        // Cleared on showing only, so the series can still be read after the dialog is hidden.
        m_vdDistances.clear();
        ShowValues();
    }
    GUI::StandardDialogC::ShowCtrls(bShown);
}

void DistAvgDlgC::ShowValues()
{
    SetMessageLine(StringC::Format(L"%lu: %.4f m (%.4f m)", GetCount(), GetMean(), GetSpread()));
}
} // namespace TBL

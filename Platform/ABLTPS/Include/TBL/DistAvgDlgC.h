#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

#include <vector>

namespace TBL
{
class SurveyModelC;

// The framework's distance averaging: while a measurement runs until it is finished
// (state 3), every distance the survey model receives is kept; the message line shows
// their number, their mean and their spread (the largest deviation from the mean). Each
// time the dialog is shown the averaging starts afresh.
class DistAvgDlgC : public GUI::StandardDialogC, public OBS::ObserverC
{
public:
    static constexpr unsigned long TXT_Title = 7116;

    explicit DistAvgDlgC(SurveyModelC* poSurveyModel);
    ~DistAvgDlgC() override;

    void OnNotify(OBS::SubjectC* poSubject, long lEventId, long lArgument) override;

    unsigned long GetCount() const { return static_cast<unsigned long>(m_vdDistances.size()); }
    // Metres; 0 without a distance.
    double GetMean() const;
    double GetSpread() const;

protected:
    void ShowCtrls(bool bShown) override;

private:
    void ShowValues();

    SurveyModelC* m_poSurveyModel;
    std::vector<double> m_vdDistances;
};
} // namespace TBL

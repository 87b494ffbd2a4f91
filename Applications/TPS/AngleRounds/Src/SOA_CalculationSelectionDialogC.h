#pragma once
#include "SOA_ChoiceDialogC.h"

namespace SOA
{
// What follows a complete series of sets: more sets, the results, points computed from
// them, or the end of the application.
class CalculationSelectionDialogC : public ChoiceDialogC
{
public:
    enum ChoiceE : short
    {
        DS_MeasureMoreSets = 1,
        DS_ViewManageResults = 2,
        DS_ComputePoints = 3,
        DS_Exit = 4
    };

    CalculationSelectionDialogC();

    void OnDialogCreated() override;
    void Refresh() override;
    // The name of the point group measured, behind the title.
    void SetTitleSuffix(const StringC& strSuffix) { m_strTitleSuffix = strSuffix; }
    // The sets the information line counts; 0 shows none.
    void SetSetCount(unsigned short unCount) { m_unSetCount = unCount; }

private:
    StringC m_strTitleSuffix;
    unsigned short m_unSetCount = 0;
};
} // namespace SOA

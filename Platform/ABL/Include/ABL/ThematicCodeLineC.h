#pragma once
#include "ABL/SurveyModelLineC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
// The framework's line 205, the code of the job's code list that the next point gets: a
// choice among the codes of the measurement job ("<None>" first, for no code).
class ThematicCodeLineC : public SurveyModelLineC
{
public:
    static constexpr unsigned long LABEL_TOK = 6161;
    static constexpr unsigned short LINE_ID = 205;
    static constexpr short ENTRY_None = 0;

    ThematicCodeLineC();
    void Refresh() override;
    // The chosen code's name, empty for none.
    StringC GetCode() const;
    long GetCodeType() const;
    // Only the codes of that type offered (a point's page offers no line codes).
    void OfferOnly(long lType);

protected:
    void OnEntered() override;

private:
    struct CodeEntryS
    {
        StringC strName;
        long lType;
    };
    // The job's codes read once; the box shows those kept after "None".
    void FillEntries();
    void ShowEntries();
    // A code chosen in the list goes to the model as one typed would.
    void OnChoice(long lEventId, long lArgument);

    std::vector<CodeEntryS> m_vecCodes;
    OBS::MemberCommandC<ThematicCodeLineC> m_oChoiceObserver;
};
} // namespace ABL

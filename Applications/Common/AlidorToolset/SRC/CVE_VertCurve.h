#pragma once
#include "CVE_VertInputPage.h"

namespace CVE
{
// A circular curve of the profile from the end of the element before: by its radius and
// curve type with its length or end chainage and end elevation, or tangent to the grades
// in and out by its radius, length or end chainage. The copy changes only when its end,
// radius or sense change.
class VertCurveInputPageC : public VertInputPageC
{
public:
    explicit VertCurveInputPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;

protected:
    std::vector<GUI::ComboLineCtrlC*> NeededLines() const override;

private:
    // The arc of the values read, into the copy; false, said on the screen, when it cannot
    // be built.
    bool Define(const GMP::Point3DC& oStart, const GMP::Point3DC& oEnd, double dRadius, bool bClockwise);

    GUI::ComboLineCtrlC* m_pCurveType = nullptr;
    GUI::ComboLineCtrlC* m_pRadius = nullptr;
};
} // namespace CVE

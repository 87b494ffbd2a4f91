#pragma once
#include "CVE_VertInputPage.h"

namespace CVE
{
// A straight of the profile from the end of the element before: by length or end chainage,
// and end elevation or grade. The copy changes only when its end moves.
class VertStraightInputPageC : public VertInputPageC
{
public:
    explicit VertStraightInputPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;

protected:
    std::vector<GUI::ComboLineCtrlC*> NeededLines() const override;
};
} // namespace CVE

#pragma once
#include "CVE_EquationRowData.h"
#include "GTK_TypedRowDataListIterator.h"

namespace CVE
{
class CVEditorModelC;

// The station equations of the design's alignment, in the design's order; outside their
// own screen the station ranges a typed station may lie in, for the surveyor to choose.
class EquationListIteratorC : public GTK::TypedRowDataListIteratorC<EquationRowDataC>
{
public:
    explicit EquationListIteratorC(CVEditorModelC* poModel);
    ~EquationListIteratorC() override;

    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    // With bReload the rows are read again from the design; the row of the same station
    // back stays current.
    void Refresh(bool bReload) override;

private:
    void AddEquations();
    void AddCandidateRanges();

    CVEditorModelC* m_poCVEModel;
};
} // namespace CVE

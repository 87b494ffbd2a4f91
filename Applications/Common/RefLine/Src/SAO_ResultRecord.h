#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"

namespace GUI
{
class ModelC;
}
namespace REF
{
class RefLineModelC;
}

namespace SAO
{
class SaoModelC;

// The cut-sheet model of a reference-line model, as every page of the cut sheet and the
// stake results reaches it; null, after the assertion, for another model or none.
SaoModelC* GetSaoModelOf(GUI::ModelC* poModel);
// The title with the types of the result's design point, ": type, vertical type", when it
// was staked to a design point of a type; the vertical type only beside the other and
// only when its text is another. A job error goes to the caller.
StringC AppendDesignPointTypes(const StringC& strTitle, const ODM::DbObjectC& oResult);
// The reference-line application whose results a model of that application mode shows:
// the survey (mode 0) or the stake-out (mode 1); 0 for another mode.
long GetApplicationOfMode(long lApplMode);
// The feature of the model's line in the job the line comes from; null while no line is
// chosen.
ODM::DbObjectC GetCurrentLineFeature(REF::RefLineModelC& oModel);
// The reference-line result of a job point; null when it has none. A job error goes to
// the caller.
ODM::DbGenericResultC FindResultRecord(const ODM::DbObjectC& oPoint);
} // namespace SAO

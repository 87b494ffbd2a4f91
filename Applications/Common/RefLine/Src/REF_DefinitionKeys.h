#pragma once
#include "Common/StringC.h"

namespace GUI
{
class ControllerC;
}

namespace REF
{
class RefLineApplC;
class RefLineModelC;

// The keys the definition steps share. The shifts page, made once under the owner's id
// and kept there for the next time.
void OpenShifts(GUI::ControllerC& oOwner, long lCtrlId, RefLineModelC* poModel, bool bWithRotation);
// The build's settings under the owner's id, made afresh after they were closed.
void OpenConfig(GUI::ControllerC& oOwner, long lCtrlId, RefLineApplC* poApplication, const RefLineModelC* poModel);
// The cut sheet of the named line under the owner's id, its points read afresh; the
// cut-sheet model keeps the line's name for the next time.
void OpenCutSheet(GUI::ControllerC& oOwner, long lCtrlId, RefLineModelC* poModel, const StringC& strLineName);
} // namespace REF

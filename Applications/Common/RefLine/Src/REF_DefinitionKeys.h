#pragma once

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
} // namespace REF

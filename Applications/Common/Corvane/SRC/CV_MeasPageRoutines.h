#pragma once
#include "GMP/RefCountPtrC.h"
#include "KRT/StringlineC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
class ModelC;
class ModelHandlerC;
} // namespace GUI

namespace CV
{
class ObjectWizardModelC;
class RoadConfigModelC;
class SetoutModelC;

// Binds the model handler of a line to a set-out model and the line's link to the model's
// notifier; false (reported), with nothing bound, for anything but a set-out model.
bool BindToSetoutModel(GUI::ModelHandlerC& oHandler, GUI::ModelC* poModel, OBS::ObserverC& oLink);

// Makes a link of the owner on the first call and attaches it to the subject; later
// calls do nothing.
template <class T>
void AttachLink(T* poOwner, OBS::MemberCommandC<T>*& poLink, typename OBS::MemberCommandC<T>::MemberT pfnMember,
                OBS::SubjectC* poSubject)
{
    if (poLink == nullptr && poSubject != nullptr)
    {
        poLink = new OBS::MemberCommandC<T>(poOwner, pfnMember);
        poSubject->Attach(poLink);
    }
}

// The stake mode of the road configuration (RoadConfigModelC::StakeModeE); a failed
// read is reported and leaves the value.
void ReadStakeMode(const RoadConfigModelC& oRoadCfgModel, short& nStakeMode);
// The orientation type of the sensor that measures: the GNSS one while the GNSS sensor
// is in use, else the total station's; a failed read is reported and leaves the value.
void ReadOrientationType(const RoadConfigModelC& oRoadCfgModel, short& nOrientation);
// What the stake differences are read by: the active models, the stake mode and the
// orientation type; false (reported) without either model.
struct StakeDifferenceInputsC
{
    const RoadConfigModelC* poRoadCfgModel = nullptr;
    const SetoutModelC* poSetoutModel = nullptr;
    short nStakeMode = -1;
    short nOrientation = -1;
};
bool ReadStakeDifferenceInputs(StakeDifferenceInputsC& oInputs);
// A difference across or along the line of sight lies on the side its second label
// names: below 0, or above 0 where the bull's-eye is oriented towards the station.
bool IsOnSecondSide(const KRT::ValueC& oValue, short nOrientation);

// The active set-out method is one of the crown methods (5, 505) or the layer methods
// (6, 506).
bool IsCrownSetoutMethodActive();
bool IsLayerSetoutMethodActive();
// The centreline of the layer the task has selected; null without an object wizard
// model, a selected road layer or a centreline.
GMP::RefCountPtrC<KRT::StringlineC> GetSelectedCentreline();
// The start chainage of the centreline of the task's selected layer, which chainages are
// shown relative to; 0.0 (reported) when it cannot be read.
double GetSelectedLayerStart(const ObjectWizardModelC& oObjWizModel);
// The framework's own dialog line of that id, made by its combo-line registry for the
// survey model of the road model; null when the model is no road model or the registry
// has no such line.
GUI::ComboLineCtrlC* CreateFrameworkLine(unsigned short unLineId, GUI::ModelC* poModel);
// Has the active set-out method recompute from the stored position (command 5005); false
// (reported) without one.
bool RecomputeActiveSetoutMethod();
} // namespace CV

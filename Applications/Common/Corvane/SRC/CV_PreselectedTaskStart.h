#pragma once

namespace GUI
{
class ControllerC;
class ModelC;
}

namespace CV
{
class ObjectWizardModelC;
class RoadApplicationBaseC;

// The preselected-task code of view and edit data: after a start with it every
// controller that closes ends the application.
constexpr char TASK_EDIT_VIEW = '1';

// What a sensor build of the road application changes in a start on a preselected task.
struct PreselectedStartS
{
    // The measuring controller (2000) that the measuring tasks open, and the assertion
    // that reports a refused one.
    GUI::ControllerC* (*pfnCreateMeasController)();
    const char* pszMeasAssertion;
    // Whether the task's DTM becomes the object wizard's selected DTM.
    bool bSelectTaskDtm;
    // Whether the view-and-edit controller is added first and made active apart, else
    // added active at once.
    bool bActivateEditViewApart;
};

// The measuring controller of a build, as a preselected start makes it.
template <class MeasControllerT> GUI::ControllerC* CreateMeasController()
{
    return new MeasControllerT();
}

// The build's road model becomes model 1 of the model manager and the application's
// model (a model an earlier run left there gives way); a refused one is deleted.
void RegisterRoadModel(RoadApplicationBaseC& oApplication, GUI::ModelC* poModel);
// The start on the task the framework preselected: the job flags from the task's object,
// the set-out method of the code, the task's design, then the first controller of the
// code (measuring, define, or view and edit data). Every failed step is asserted.
void StartPreselectedTask(RoadApplicationBaseC& oApplication, const PreselectedStartS& oBuild);
// The index of the preselected task's DTM among the task's DTMs (matched by name, any
// case; of several such the last), -1 when the task names none of them.
long PreselectedDtmIndex(const ObjectWizardModelC& oModel);
} // namespace CV

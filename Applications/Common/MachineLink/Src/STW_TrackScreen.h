#pragma once
#include "GUI/ControllerC.h"
#include "UTL/Report.h"

namespace STW
{
// What the tracking controllers of machine guidance and of the GNSS machine system's total
// station reach alike, each by the types of its own build: the screen's model and its main
// dialog (dialog 0), laid out anew on demand. It is no controller itself: the controller
// derives from it beside the framework's bases, and it reaches the controller by a cast.
template <class ModelT, class DialogT>
class TrackScreenC
{
public:
    virtual ~TrackScreenC() = default;

    // Null, reported, when the controller holds no model of the screen's type.
    ModelT* GetMainTrackModel() const
    {
        auto* poModel = dynamic_cast<ModelT*>(Controller().GetModel());
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
        }
        return poModel;
    }

protected:
    DialogT* GetTrackDialog() const { return dynamic_cast<DialogT*>(Controller().GetDialog(0)); }

    void RedrawTrackDialog() const
    {
        if (DialogT* poDialog = GetTrackDialog())
        {
            poDialog->UpdateCtrls();
        }
    }

private:
    const GUI::ControllerC& Controller() const { return dynamic_cast<const GUI::ControllerC&>(*this); }
};
} // namespace STW

#pragma once
#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "UTL/Report.h"

namespace STW
{
// The main dialog of a tracking screen, by the model of its build: the framework's lines of
// the current measurement and position bound to the model, and the build's own lines,
// brought up to date from the model.
template <class ModelT>
class TrackDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    TrackDialogC(long lApplType, ModelT* poModel) : m_lApplType(lApplType)
    {
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poMainTrackModel");
        }
        else if (!SetModel(poModel))
        {
            UTL_ASSERT_TEXT("SetModel(poMainTrackModel)");
        }
    }
    TrackDialogC(const TrackDialogC&) = delete;
    TrackDialogC& operator=(const TrackDialogC&) = delete;

    ModelT* GetMainTrackModel() const
    {
        auto* poModel = dynamic_cast<ModelT*>(GetModel());
        if (poModel == nullptr && GetModel() != nullptr)
        {
            UTL_ASSERT_TEXT("0 != poMainTrackModel");
        }
        return poModel;
    }

    void UpdateCtrls() final
    {
        const ModelT* poModel = GetMainTrackModel();
        if (poModel == nullptr)
        {
            UTL_ASSERT_TEXT("0 != poMainTrackModel");
            UTL_ASSERT_TEXT("false");
            return;
        }
        UpdateOwnLines(*poModel);
        GUI::StandardDialogC::UpdateCtrls();
    }

protected:
    long ApplType() const { return m_lApplType; }
    // The lines the framework does not keep up to date by itself.
    virtual void UpdateOwnLines(const ModelT& oModel) = 0;

    // A framework line bound to the tracking model; null (asserted) when it cannot be.
    GUI::ComboLineCtrlC* CreateModelLine(unsigned short unLineKind, long lLineId, const char* pszMissing)
    {
        ModelT* poModel = GetMainTrackModel();
        if (poModel == nullptr)
        {
            return nullptr;
        }
        GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(unLineKind, 0);
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT(pszMissing);
            return nullptr;
        }
        auto* poHandler = dynamic_cast<GUI::ModelHandlerC*>(poLine);
        if (poHandler == nullptr || !poHandler->SetModel(poModel))
        {
            delete poLine;
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        poLine->SetId(lLineId);
        return poLine;
    }

private:
    long m_lApplType;
};
} // namespace STW

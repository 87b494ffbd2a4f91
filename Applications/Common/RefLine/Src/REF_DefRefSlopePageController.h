#pragma once
#include "GUI/ControllerC.h"

namespace REF
{
class DefRefSlopePageDialogC;
class RefLineApplC;
class RefLineModelC;

// The slope page of the slope tasks. The slope is kept in an archive of its own, so that
// the next slope task starts with the last one; SHIFT F2 opens the settings.
class DefRefSlopePageControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_SLOPE = 1;
    static constexpr long CTL_CONFIG = 1;

    DefRefSlopePageControllerC(RefLineApplC* poApplication, RefLineModelC* poModel);
    ~DefRefSlopePageControllerC() override;

    RefLineModelC* GetRefLineModel() const;
    DefRefSlopePageDialogC* GetSlopeDialog() const { return m_poDialog; }

    void Setup() override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;

    // The stored slope into the model, or the first slope when none is stored.
    static bool LoadStaticData(RefLineModelC* poModel);
    bool SaveStaticData() const;

private:
    RefLineApplC* m_poApplication;
    DefRefSlopePageDialogC* m_poDialog = nullptr;
};
} // namespace REF

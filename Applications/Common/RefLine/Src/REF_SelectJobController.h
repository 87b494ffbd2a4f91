#pragma once
#include "GUI/ControllerC.h"

namespace REF
{
class RefLineApplC;
class RefLineModelC;
class SelectJobDialogC;

// The first page of a reference-line application: F1 takes the jobs over (the DTM job with
// its layer, the coordinate systems checked), stores changed settings and continues; the
// line chosen before belongs to the old job and is dropped. SHIFT F6 quits.
class SelectJobControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_CONFIG = 0;

    SelectJobControllerC(RefLineApplC* poApplication, RefLineModelC* poModel, long lTextModule);
    ~SelectJobControllerC() override;

    RefLineModelC* GetRefLineModel() const;
    SelectJobDialogC* GetSelectJobDialog() const { return m_poSelectJobDialog; }

    void Setup() override;
    void OnF1Pressed() override;
    void OnShiftF6Pressed() override;

private:
    RefLineApplC* m_poApplication;
    GUI::ControllerC* m_poConfigController = nullptr;
    SelectJobDialogC* m_poSelectJobDialog = nullptr;
    long m_lTextModule;
};
} // namespace REF

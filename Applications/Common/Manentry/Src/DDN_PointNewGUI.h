#pragma once
#include "ABL/DMPointNewControllerC.h"

namespace DDN
{
class DMDataNewModelC;

// New point entry of the key-in: the framework's point entry without its code page, on
// the key-in's data job and point ids. F1 stores, F4 stores and asks for the entry to
// open again for the next point; a store is confirmed with the point's id.
class DMPointNewControllerC : public ABL::DMPointNewControllerC
{
public:
    static constexpr long HELP_ID = 646;

    explicit DMPointNewControllerC(DMDataNewModelC* poModel);

    void Setup() override;
    void OnF1Pressed() override;
    void OnF4Pressed() override;
    void OnControllerDeactivated(long lExitCode) override;

private:
    void Store(bool bRestart);

    DMDataNewModelC* m_poDMDataNewModel;
    StringC m_strLastPointId;
};
} // namespace DDN

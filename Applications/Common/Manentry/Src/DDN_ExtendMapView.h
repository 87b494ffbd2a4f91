#pragma once
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
class MapDialogC;
}

namespace DDN
{
class DMDataNewModelC;

// The map page of extend line: the job's points, lines, areas and drawings; a tap on a job
// line makes it the line to extend, shown selected.
class ExtendMapViewControllerC : public GUI::ControllerC, public OBS::CommandC
{
public:
    static constexpr long ID_MapDlg = 1;
    static constexpr long LID_DbPoint = 1;
    static constexpr long LID_DbLine = 2;
    static constexpr long LID_DbArea = 3;
    static constexpr long LID_Graphics = 4;
    static constexpr long LID_Track = 5;
    static constexpr long LID_Cad = 6;

    explicit ExtendMapViewControllerC(DMDataNewModelC* poModel);
    ~ExtendMapViewControllerC() override;
    ExtendMapViewControllerC(const ExtendMapViewControllerC&) = delete;
    ExtendMapViewControllerC& operator=(const ExtendMapViewControllerC&) = delete;

    void Setup() override;
    // The line to extend shown selected.
    void UpdateView() override;
    bool TestControllerFlags(unsigned long ulFlags) const override;
    void Execute(long lEventId, long lArgument) override;
    // A tap that selected a job line (0, 2) makes it the line to extend.
    virtual void OnMapEvent(long lSender, long lEvent);
    ABL::MapDialogC* GetMapDialog() const;
};
} // namespace DDN

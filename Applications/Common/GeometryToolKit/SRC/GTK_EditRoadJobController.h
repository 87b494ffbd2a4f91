#pragma once
#include "GTK_RoadJobPageTexts.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace ODM
{
class DbConnectionC;
class DbDatabaseC;
} // namespace ODM

namespace GTK
{
class GtkModelC;
class RoadJobModelC;
class RoadJobTabbedDialogC;

// The header of a road job edited: F1 writes it and then, when the name changed, renames
// the job; SHIFT F6 quits. The job is open from the activation to the deactivation.
class EditRoadJobControllerC : public GUI::ControllerC
{
public:
    EditRoadJobControllerC(GtkModelC* poGtkModel, const RoadJobPageTextsS& oPageTexts);
    ~EditRoadJobControllerC() override;

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF6Pressed() override;

    RoadJobModelC* GetJobModel() const;
    RoadJobTabbedDialogC* GetTabbedDialog() const;

private:
    void CloseJob();

    std::unique_ptr<ODM::DbConnectionC> m_poConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDatabase;
};
} // namespace GTK

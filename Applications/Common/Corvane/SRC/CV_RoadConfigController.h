#pragma once
#include "ABL/AppConfigControllerC.h"

namespace GUI
{
class BaseDialogC;
}

namespace CV
{
class RoadConfigModelC;

// The framework's configuration controller for the road module (application 10040); the
// stored configuration is read back through the configuration model's own loading.
class BaseConfigControllerC : public ABL::AppConfigControllerC
{
public:
    BaseConfigControllerC();

    // The model's LoadConfigData when it is a road module configuration model, else 0.
    bool ReloadConfigData() override;
};

// The road configuration screen: graphics, design, quality control, the active method's
// info page, total station and log. A value the user changes goes into the road
// configuration model at once, the lines that depend on it follow, and the change is
// announced on the model's subject. Back reads the stored configuration again; continue
// stores it (the framework) and announces that the configuration changed.
// Virtual operations after the framework's: CreateDlg (slot 12), CreateModel, GetModelId,
// GetConfigCode, GetTitle, UpdateCtrlStates (slot 17).
class RoadConfigControllerC : public BaseConfigControllerC
{
public:
    using ABL::AppConfigControllerC::StoreConfigData;

    RoadConfigControllerC();

    // Writes the record of the road configuration model into the opened archive.
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    void OnCtrlValueChanged(long lEvent, unsigned long ulId) override;
    // A page by its dialog id; null for an id that names none or without a model.
    virtual GUI::BaseDialogC* CreateDlg(long lDlgId);
    virtual GUI::ModelC* CreateModel();
    virtual unsigned long GetModelId() const;
    virtual unsigned long GetConfigCode() const;
    virtual const StringC& GetTitle() const;
    // Makes the lines that depend on other items available or not, shown or not.
    virtual void UpdateCtrlStates();

    // The model manager's model of GetModelId as a road configuration model, else null.
    RoadConfigModelC* GetRoadConfigModel() const;
    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified) { m_bModified = bModified; }

    // Attaches the model (registering a new one when there is none) and adds the pages.
    void Setup() override;
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;

private:
    void AttachModel();
    void AddPages();
    void SetF3Key(long lDialogNumber);

    bool m_bModified = false;
};
} // namespace CV

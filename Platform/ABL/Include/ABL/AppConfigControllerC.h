#pragma once
#include "GUI/TabbedControllerC.h"
#include "OBS/SubjectC.h"

class ConfigSetArchiveC;

namespace GUI
{
class BaseCtrlC;
class BaseDialogC;
} // namespace GUI

namespace ABL
{
class AppConfigModelC;

// The framework's tabbed configuration controller, the base of every application's
// configuration screen. Its model is the application's configuration model: the lines of
// its pages whose id names an item of that model are bound to the item (they show its
// value, and what the user enters there reaches OnCtrlValueChanged). F1 takes over every
// page's values, stores the configuration set and ends with EC_KEY_CONT; back is the
// framework's.
// Virtual operations in the framework's order: destructor, OnNotify, Execute, IsDtmUsed,
// ReloadConfigData (slot 4), StoreConfigData, ReadConfigData, AcceptsConfigVersion,
// StoreConfigData (kind, archive), StoreIfModified, OnCtrlValueChanged.
class AppConfigControllerC : public OBS::CommandC, public GUI::TabbedControllerC
{
public:
    // The kind of configuration data the framework reads and writes.
    static constexpr long CFG_KIND_Settings = 1;

    // The application type is the text module of the controller's texts.
    explicit AppConfigControllerC(long lApplType);
    ~AppConfigControllerC() override;

    // Events of the bound lines, and changes of the model's items.
    void Execute(long lEventId, long lArgument) override;
    virtual bool IsDtmUsed() { return false; }
    // Reads the configuration set into the model: ReadConfigData with the archive when it
    // carries the model's version or one AcceptsConfigVersion takes, else with none (the
    // defaults). The answer becomes the model's loaded state.
    virtual bool ReloadConfigData();
    // Writes the model into its configuration set under the model's version, through
    // StoreConfigData (kind, archive); false when there is no model or the set could not
    // be stored.
    virtual bool StoreConfigData();
    // The application's reading of its settings; without an archive it sets the defaults.
    virtual bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive);
    virtual bool AcceptsConfigVersion(long lKind, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                                      unsigned long ulCurrentVersion);
    // The application's writing of its settings into the opened archive.
    virtual bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive);
    // Stores the configuration set only when the model was changed; true when nothing
    // needed storing.
    virtual bool StoreIfModified();
    // The user changed the value of the bound line of an item.
    virtual void OnCtrlValueChanged(long lEvent, unsigned long ulId) {}

    // The attached model as a configuration model, else null.
    AppConfigModelC* GetConfigModel() const;
    bool SetModel(GUI::ModelC* poModel) override;
    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;
    void OnF1Pressed() override;

    AppConfigControllerC(const AppConfigControllerC&) = delete;
    AppConfigControllerC& operator=(const AppConfigControllerC&) = delete;

private:
    void BindPage(GUI::BaseDialogC* poPage);
    void ShowItem(long lItemId) const;
};

// Shows the value of a model item in a line made for it; false when the line shows
// nothing of that item.
bool ShowItemValue(GUI::BaseCtrlC& oCtrl, const GUI::ModelC& oModel);
} // namespace ABL

#pragma once
#include "GUI/MapDialogC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class StationInfoProviderI;

// The framework's map page on a job: its own point layer (id 1) on the job's database, the
// selection mode its line layers get, the all-layers setting and the station information
// that the map shows.
class MapDialogC : public GUI::MapDialogC
{
public:
    enum SelectionModeE
    {
        MS_None = 0,
        MS_Single = 1,
        MS_Multiple = 2,
    };
    static constexpr long LID_Points = 1;

    MapDialogC(SelectionModeE eSelection, ODM::DbDatabaseC* poDatabase);
    MapDialogC(long lSelection, ODM::DbDatabaseC* poDatabase)
        : MapDialogC(static_cast<SelectionModeE>(lSelection), poDatabase)
    {
    }
    ~MapDialogC() override = default;

    SelectionModeE GetSelectionMode() const { return m_eSelection; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    // A layer added after the point layer can be selected unless the map selects nothing.
    bool AddLayer(GUI::LayerC* poLayer);

    // Draw the road design of every layer, or only the selected one.
    bool GetAllLayers() const { return m_bAllLayers; }
    // Changing the setting tells the page through OnMapSettingsChanged.
    void SetAllLayers(bool bAll);
    virtual void OnMapSettingsChanged() {}

    void SetStationInfoProvider(StationInfoProviderI* poProvider) { m_poStationInfo = poProvider; }
    StationInfoProviderI* GetStationInfoProvider() const { return m_poStationInfo; }

private:
    SelectionModeE m_eSelection;
    ODM::DbDatabaseC* m_poDatabase;
    bool m_bAllLayers = false;
    StationInfoProviderI* m_poStationInfo = nullptr;
};
} // namespace ABL

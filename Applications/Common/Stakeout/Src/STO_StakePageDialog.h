#pragma once
#include "GUI/GeneralDialogC.h"
#include "STO_DeltaValue.h"
#include "GUI/ModelHandlerC.h"
#include "SensorData/PositionC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI
namespace ABL
{
class BullsEyeDrawCtrlC;
class DataManagementPointCtrlC;
} // namespace ABL

namespace STO
{
class ConfigModelC;
class StakeoutControllerC;
class StakeoutModelC;
class StakePageDialogDataC;

// The first page of a stake-out: the surveyor chooses the design point from the job (or
// types one by hand), sees or types its design height and watches the differences the
// sensor's page adds. The sensor's page makes the controls and hands them over. The order
// of the virtual operations is an interface between libraries.
class StakePageDialogC : public GUI::GeneralDialogC, public GUI::ModelHandlerC
{
public:
    // The stake-out text of the title's height offset.
    static constexpr unsigned long TOK_HeightOffset = 49;
    // The design-height line's captions: the height shown, or the one the surveyor types.
    static constexpr unsigned long TOK_DesignHeight = 16;
    static constexpr unsigned long TOK_EnteredHeight = 161;
    // The limits of a design height typed in, in metres.
    static constexpr double HEIGHT_LIMIT = 20000.0;
    // The page timer's period while the page blinks, in milliseconds.
    static constexpr long BLINK_MS = 200;
    // Change ids of the settings' and the model's notifiers that the page follows or sends.
    static constexpr long CHG_Blink = 5005;
    static constexpr long CHG_PointSettings = 5011;
    // The point line's announcement that its list changed.
    static constexpr long EVT_PointListChanged = 2000;

    StakePageDialogC(long lUnused, StakeoutControllerC* poController, StakeoutModelC* poModel);
    ~StakePageDialogC() override;
    StakePageDialogC(const StakePageDialogC&) = delete;
    StakePageDialogC& operator=(const StakePageDialogC&) = delete;

    // Chooses the point by its id or its unique number; false for an empty id.
    virtual bool SelectPointId(const StringC& strId, bool bUnique);
    virtual bool RefreshPointList();
    virtual ABL::DataManagementPointCtrlC* GetPointCtrl();
    // Moves to the next point, past the one just staked; true when the choice moved.
    virtual bool SelectNextPoint();
    virtual void OnPointIdChanged(long lMessage, long lId);
    virtual void OnModelChanged(long lChangeId, long lArgument);
    // The sensor's pages rebuild their information text; the mode comes back unchanged.
    virtual long UpdateInfoText(long lMode);
    virtual void OnPageTimer(long lEventId, long lArgument) = 0;
    virtual void OnKey15(long lId, long lArgument);
    virtual void OnRefreshRequest(long lId, long lArgument);
    virtual void UpdateDesignHeight(long lEvent, long lArgument);
    // Brings the page into line with the model; the arguments are not used.
    virtual void UpdatePage(long lUnused, long lReserved);
    // The title with the height offset when one is applied.
    virtual void RefreshTitle();

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    // SHIFT F5 lets the page blink, or stops it.
    void OnShiftF5Pressed() override { ToggleBlink(); }
    void ToggleBlink();

    // The point the model holds as chosen becomes the design position.
    void OnComboSelectionChanged();
    void AppendPrefixSuffix();
    static void ClearPosition(SensorData::PositionC& oPosition);

    StakePageDialogDataC* GetData() { return m_poData; }
    const StakePageDialogDataC* GetData() const { return m_poData; }
    void SetIdEdited(bool bEdited);
    bool IsIdEdited() const;
    bool IsBlinking() const;
    void SetApplyDesignHeight(bool bApply);
    bool IsApplyDesignHeight() const;
    bool IsPageActive() const;
    void SetPointCtrl(ABL::DataManagementPointCtrlC* poCtrl);
    ABL::DataManagementPointCtrlC* GetPointCtrlPtr() const;
    // Whether the last SelectNextPoint ended on a point to stake: false where it stayed, or
    // where it came to the point just stored and found no entry after it.
    bool IsNextPointReached() const;
    void SetHeightCtrl(GUI::ComboLineCtrlC* poCtrl);
    GUI::ComboLineCtrlC* GetHeightCtrl() const;
    void SetDesignHeightCtrl(GUI::ComboLineCtrlC* poCtrl);
    GUI::ComboLineCtrlC* GetDesignHeightCtrl() const;
    StakeoutControllerC* GetStakeoutController() const;
    OBS::ObserverC* GetKeyObserver();
    OBS::ObserverC* GetModelObserver();
    OBS::ObserverC* GetDesignHeightObserver();
    // Null, reported, when the model is no stake-out model.
    StakeoutModelC* GetStakeoutModel() const;

protected:
    // A difference on the page's number line of that id, under its label (a stake-out
    // text); an invalid one empty.
    void ShowDelta(long lId, const DeltaValueC& oDelta, double dShown, unsigned long ulLabel);
    // The sensor's bull's-eye, placed with the lines by PlaceLines; false when the page
    // refused it.
    bool AddBullsEye(ABL::BullsEyeDrawCtrlC& oBullsEye, long lId);
    // The lines above the bull's-eye: the point (chosen or typed, on one row), the height and
    // the sensor's line below it.
    struct PlacedLinesS
    {
        long lPoint;
        long lManualPoint;
        long lHeight;
        long lLower;
        const char* pszLower;
    };
    // Lines beside the bull's-eye on a wide display, above it on a high one, as the
    // display's shape gives them room.
    void PlaceLines(const PlacedLinesS& oLines, ABL::BullsEyeDrawCtrlC* poBullsEye);
    // An application's bull's-eye in the place of the page's, which it deletes; false (the
    // caller keeps the new one) when the page cannot take it.
    bool ReplaceBullsEye(ABL::BullsEyeDrawCtrlC* poOld, ABL::BullsEyeDrawCtrlC* poNew, long lId);
    // The limits the settings check, the stake mode and the orientation (in the bull's-eye's
    // own modes) as both sensors draw them.
    static void ShowBullsEyeSettings(ABL::BullsEyeDrawCtrlC& oBullsEye, const ConfigModelC& oConfig, int nMode);
    // The reference the orientation turns to: the last stored point, the orientation point
    // or the orientation line, where the orientation has one.
    void ShowBullsEyeReference(ABL::BullsEyeDrawCtrlC& oBullsEye, StakeoutModelC& oModel, const ConfigModelC& oConfig) const;

private:
    // Shown again after the other sensor staked on (the two share one model), the page
    // takes the point the model holds instead of writing its own old choice over it.
    void TakeModelsPoint(StakeoutModelC& oModel);
    bool IsDesignHeightUsed() const;
    bool IsDtmOnly() const;
    bool IsOwnCtrl(const GUI::BaseCtrlC* poCtrl) const;
    void ShowDesignHeight(const SensorData::PositionC& oPosition);
    // The chosen point's position, read from its job; empty when none is chosen.
    SensorData::PositionC ReadSelectedPosition(StakeoutModelC& oModel);

    StakeoutModelC* m_poStakeModel;
    StakePageDialogDataC* m_poData;
};
} // namespace STO

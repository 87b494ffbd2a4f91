#pragma once
#include "Common/StringC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineInputC.h"
#include "GUI/ModelHandlerC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
class SetoutModelC;

// A dialog line bound to one set-out value item. It keeps no copy of the value: it reads
// the item when the set-out model announces it (or all items, 5001) and shows it in the
// kind of its input part; an input line writes what the surveyor entered into the model
// and announces the change itself. The add-ons derive their lines from it and call them
// across libraries: the order of its virtual operations is an interface.
class RoadComboLineC : public OBS::CommandC, public GUI::ComboLineCtrlC, public GUI::ModelHandlerC
{
public:
    enum ScaleModeE : long
    {
        // Shown and stored as the model holds it.
        SCALE_None = 0,
        // The road scale factor is taken out for display and applied to input.
        SCALE_Factor = 1
    };
    // Values whose magnitude is not below the limit are shown empty.
    static constexpr double DEFAULT_LIMIT = 1.0e10;

    RoadComboLineC(short nInputType, long lItemId, const ScaleModeE& eScaleMode);
    ~RoadComboLineC() override;
    RoadComboLineC(const RoadComboLineC&) = delete;
    RoadComboLineC& operator=(const RoadComboLineC&) = delete;

    // Notifications addressed to the line itself are not handled; its links call it.
    void Execute(long lEventId, long lArgument) override;
    virtual void UpdateFromModel();
    virtual void OnModelItemChanged(long lItemId, long lArgument);
    virtual void OnCtrlEvent(long lEvent, long lArgument);
    virtual void OnConfigChanged(long lChangeId, long lArgument);

    // Only a set-out model is taken; the model link then follows its notifier.
    bool SetModel(GUI::ModelC* poModel) override;
    // Clears the input part; false when the line does not allow an empty value or its
    // input kind has no clear operation here.
    bool SetEmpty();
    // True at once when the line is in that state already.
    bool SetCtrlState(CtrlStateE eState) override;
    void SetLimit(double dLimit) { m_dLimit = dLimit; }
    // Create the link on the first call and attach it; later calls do nothing.
    void AttachCtrlObserver(OBS::SubjectC* poSubject);
    void AttachConfigObserver(OBS::SubjectC* poSubject);

    void ShowString(const StringC& strText);
    void ShowFloat(const KRT::ValueC& oValue);
    void ShowValue(const KRT::ValueC& oValue);
    void ShowSubDistance(const KRT::ValueC& oValue);
    void ShowDistance(const KRT::ValueC& oValue);
    void ShowAngle(const KRT::ValueC& oValue);
    void ShowAngleHz(const KRT::ValueC& oValue);
    void ShowGrade(const KRT::ValueC& oValue);
    void ShowChainage(const KRT::ChainageC& oChainage);
    // Shows the value in the part of the current input kind.
    void ShowDouble(const KRT::ValueC& oValue);

    long GetItemId() const { return m_lItemId; }
    ScaleModeE GetScaleMode() const { return m_eScaleMode; }
    // The items held as direction angles (counter-clockwise from east) that the screen
    // shows and takes as bearings.
    static bool IsDirectionItem(long lItemId);

protected:
    // The set-out model behind the model handler, or null.
    SetoutModelC* GetSetoutModel() const;
    // The model an entered value goes to: null for any other control event, and
    // (reported) without a set-out model.
    SetoutModelC* GetEntryModel(long lEvent) const;
    // Announces a change of the line's item on the set-out model's notifier.
    void NotifyItemChanged(SetoutModelC& oModel) const;
    // Empties the input part of a number or string kind.
    void ClearInput();
    // The whole set-up of a typed line: its label of the road module, its state and
    // emptiness, and the control link on its own subject.
    void SetUpOutputLine(unsigned long ulLabelTok, const char* pszStateText);
    void SetUpInputLine(unsigned long ulLabelTok, const char* pszStateText);
    // The base's binding, a refusal reported as "bRet".
    bool SetModelReported(GUI::ModelC* poModel);
    // What a line that only shows does on a notification: refresh on its item or all items.
    void RefreshOnItem(long lItemId);
    // The set-up of a line that only shows, or that also takes input: its state (a refusal
    // reported with the text given) and whether it may be empty.
    void InitOutputLine(const char* pszStateText);
    void InitInputLine(const char* pszStateText);
    // A line that only shows keeps its state after a refresh; a refusal is reported.
    void KeepFocusUnable(const char* pszStateText);
    // The configuration link follows the active road configuration (reported without one).
    void AttachToRoadConfig();
    // A stake-difference line: shows only, values from the limit on are empty, and it
    // follows the road configuration.
    void InitDifferenceLine(const char* pszStateText, double dLimit);
    // A new label token, only when it differs from the current one; it is taken from the
    // label's own text module, the road module while the line has no label yet.
    void Relabel(unsigned long ulToken);

private:
    bool IsWithinLimit(const KRT::ValueC& oValue) const;
    void ShowNumber(GUI::ComboLineNumberInputC* poInput, const KRT::ValueC& oValue);
    void ShowLimited(GUI::ComboLineNumberInputC* poInput, const KRT::ValueC& oValue);
    // The decimals of the float and value parts follow the configured distance decimals.
    void ApplyDistanceDecimals(GUI::ComboLineNumberInputC* poInput, const char* pszText);

    OBS::MemberCommandC<RoadComboLineC> m_oModelObserver;
    OBS::MemberCommandC<RoadComboLineC>* m_poCtrlObserver = nullptr;
    OBS::MemberCommandC<RoadComboLineC>* m_poConfigObserver = nullptr;
    double m_dLimit = DEFAULT_LIMIT;
    long m_lItemId;
    ScaleModeE m_eScaleMode;
};
} // namespace CV

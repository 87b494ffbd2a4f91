#pragma once
#include "GMP/Point3DC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"
#include "ODM/JobInfoC.h"

#include <map>
#include <memory>
#include <vector>

namespace ABL
{
class DataManagementPointCtrlC;
}
namespace GUI
{
class ComboLineCtrlC;
}

namespace STO
{
class ManageReferenceNewEditModelC;

// The input page of a reference line or arc: its id, the input method and the points and
// values the method needs, with the computed length. A new reference takes its points from
// the job's points; an edited one shows them and lets only its id change. The page keeps
// every line and shows those of the method chosen.
class ManageNewEditInputDlgC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_RefId = 1,
        LINE_Method = 2,
        LINE_StartPt = 3,
        LINE_EndPt = 4,
        LINE_Azimuth = 5,
        LINE_HDistGrid = 6,
        LINE_Grade = 7,
        LINE_DHeight = 8,
        LINE_SecondPt = 9,
        LINE_Radius = 10,
        LINE_Length = 11
    };
    // Results of CheckInput.
    enum CheckE : long
    {
        CHK_Valid = 0,
        CHK_Missing = 1,
        CHK_Invalid = 2
    };
    // The shortest horizontal grid distance of a line by direction.
    static constexpr double MIN_HDIST = 0.001;

    explicit ManageNewEditInputDlgC(ManageReferenceNewEditModelC* poModel);
    ~ManageNewEditInputDlgC() override;

    ManageReferenceNewEditModelC* GetModel() const;
    // A line of the page, shown or not.
    GUI::ComboLineCtrlC* GetLine(long lId) const;

    void Execute(long lEventId, long lArgument) override;
    void UpdateCtrls() override;
    // The lines into the model.
    void StoreToModel();
    // The points picked on the map into the lines, the focus on the line of the point
    // being picked.
    void RefreshFromModel();
    // While another page is shown points may be picked there: the page takes them from the
    // model when it is shown again, instead of storing its lines over them.
    void RefreshFromModelWhenShown() { m_bRefreshPending = true; }
    // Checks the input, shows what is wrong and names the line to focus (CHK_Valid: null).
    long CheckInput(GUI::ComboLineCtrlC*& poFocus);
    // F5 (a new reference): the data management of the reference's job's points, with that
    // job the measurement job while it is open.
    void OnF5Pressed() override;
    // The data management closed: the measurement job before it comes back, and the
    // length is computed anew from the points as they are now.
    // Back from the data management of F5: the point chosen there (null when none was)
    // goes to the point line F5 was pressed on, which has the focus again.
    void OnDataManagementClosed(const ODM::DbObjectC& oChosen);
    bool IsJobSwitched() const { return m_bJobSwitched; }
    // Completes the model's feature from the input and computes the geometry; with
    // bInteractive a failure is shown and answers false, silently the feature gets an empty
    // geometry.
    bool BuildReference(bool bInteractive);

private:
    bool IsLine() const;
    bool IsNewReference() const;
    long GetMethod() const;
    void LayoutControls();
    void CreateLines();
    GUI::ComboLineCtrlC* CreatePointLine(long lId, unsigned long ulPrompt, const ODM::DbObjectC& oDefault);
    void ShowMethodLines(long lMethod);
    std::vector<long> MethodLines(long lMethod) const;
    void InitDefaultPoints();
    bool GetPointIdText(const ODM::DbObjectC& oPoint, StringC& strId) const;
    void ShowStoredReference();
    void UpdateLength();
    ODM::DbObjectC ChosenPoint(long lId) const;
    ABL::DataManagementPointCtrlC* Chooser(long lId) const;
    void StoreLine();
    bool StoreArc();
    ODM::DbObjectC ArcVertexPoint(bool bEnd) const;
    // Steps of CheckInput.
    long CheckId(GUI::ComboLineCtrlC*& poFocus);
    long CheckPoints(GUI::ComboLineCtrlC*& poFocus);
    long CheckLineDistance(GUI::ComboLineCtrlC*& poFocus);
    // Steps of BuildReference.
    long BuildLine(bool bInteractive, bool& bPointsMissing);
    long BuildArc(bool bInteractive, bool& bPointsMissing);
    bool ReadPoints(const std::vector<ODM::DbObjectC>& vecPoints, bool bInteractive, std::vector<GMP::Point3DC>& vecRead,
                    bool& bStoredForm) const;

    std::map<long, std::unique_ptr<GUI::ComboLineCtrlC>> m_mapIdle;
    long m_lShownLineMethod = 0;
    long m_lShownArcMethod = 0;
    bool m_bArcEndDefaultPending = true;
    bool m_bStoredShown = false;
    bool m_bRefreshPending = false;
    bool m_bJobSwitched = false;
    // The id of the point line F5 was pressed on; 0 while none.
    long m_lF5Line = 0;
    ODM::JobInfoC m_oSysMeasJobDbInfo;
    unsigned long m_eSysMeasJobDevice = 0;
    ODM::DbObjectC m_aoDefault[3];
};
} // namespace STO

#pragma once
#include "GMP/Point3DC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbObjectC.h"

#include <functional>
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
}

namespace DDN
{
class DMDataNewModelC;

// The input page of a line or an arc: the id of a new line feature, the points chosen
// from the data job and what the method needs besides, with the length they give. It
// offers the job's newest points, checks the input before a store and hands the points
// to the map page and takes back those picked there. F5 enters a new point while the data
// job is the measurement job; that point then comes chosen in the point line F5 was
// pressed on.
class SegmentPointPageDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    enum LineE : long
    {
        LINE_LineId = 1,
        LINE_Start = 2,
        LINE_Second = 3,
        LINE_End = 4,
        LINE_Azimuth = 5,
        LINE_Distance = 6,
        LINE_Zenith = 7,
        LINE_HeightDifference = 8,
        LINE_Radius = 9,
        LINE_EndPointId = 10,
        LINE_Length = 11
    };
    // Results of CheckInput.
    enum CheckE : long
    {
        CHK_Valid = 0,
        CHK_Missing = 1,
        CHK_Invalid = 2
    };
    // Points closer than this in plan are one position.
    static constexpr double COINCIDENCE = 0.001;

    ~SegmentPointPageDlgC() override;

    // The first time: the job's newest points offered and the lines filled.
    void OnDialogActivated() override;
    void StoreCtrls() override;
    void Execute(long lEventId, long lLineId) override;
    void OnF5Pressed() override;
    // 0 valid; otherwise the surveyor was told why and *ppoFocus names the line to mend.
    virtual long CheckInput(GUI::BaseCtrlC** ppoFocus) = 0;
    virtual void ExportToExchange() = 0;
    // The points picked on the map into the point lines; the start of a continued line
    // stays.
    void ImportFromExchange();
    // The id lines show the ids offered now.
    void ShowIds();
    void OnPointEntryClosed();

    GUI::ComboLineCtrlC* Line(long lId) const;
    ABL::DataManagementPointCtrlC* PointLine(long lId) const;

protected:
    SegmentPointPageDlgC(DMDataNewModelC* poModel, STO::ManageReferenceNewEditModelC* poExchange);
    DMDataNewModelC* GetDataNewModel() const;
    STO::ManageReferenceNewEditModelC* GetExchange() const { return m_poExchange; }
    // The defaults: the job's newest points, newest first.
    const ODM::DbObjectC& GetDefault(size_t nIndex) const { return m_aoDefault[nIndex]; }
    bool IsContinued() const;

    void AddLineIdLine();
    void AddPointLine(long lId, unsigned long ulLabel);
    GUI::ComboLineCtrlC* AddNumberLine(long lId, short nKind, long lModule, unsigned long ulLabel);
    void AddLengthLine();
    void AddEndPointIdLine();
    // A continued line keeps its id and starts where the last one ended.
    void FixContinuedLines();
    ODM::DbObjectC ChosenPoint(long lId) const;
    void Choose(long lId, const ODM::DbObjectC& oPoint) const;
    // A continued segment starts at the end of the last one: chosen in its start line,
    // which the surveyor cannot change; false when that point cannot be chosen.
    bool ChooseLastEnd() const;
    void ShowLength(bool bShown, double dLength) const;
    // The points of the point lines and the one to pick next (the focused line's) into
    // the exchange record.
    void ExportPoints() const;
    void FocusActivePoint(long lActive);

    virtual void UpdateLength() = 0;

    // The checks both pages share: a missing or taken id, and the points (missing, one
    // job point twice, two at one position).
    long CheckLineId(GUI::BaseCtrlC** ppoFocus) const;
    long CheckEndPointId(GUI::BaseCtrlC** ppoFocus) const;
    long CheckPoints(const std::vector<long>& vecLines, GUI::BaseCtrlC** ppoFocus,
                     std::vector<GMP::Point3DC>& vecRead) const;
    static long Refuse(long lNumber, unsigned long ulToken, const StringC& strArgument = StringC());

private:
    void StoreIds() const;
    // An id that must be given and that the job must not hold yet.
    long CheckNewId(long lLine, const StringC& strId, const StringC& strWhat, const std::function<bool()>& fnTaken,
                    GUI::BaseCtrlC** ppoFocus) const;

    STO::ManageReferenceNewEditModelC* m_poExchange;
    ODM::DbObjectC m_aoDefault[3];
    bool m_bFilled = false;
    long m_lF5Line = LINE_Start;
    ODM::DbObjectC m_oNewestBeforeF5;
};
} // namespace DDN

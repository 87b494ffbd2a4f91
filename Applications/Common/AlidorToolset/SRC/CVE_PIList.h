#pragma once
#include "CVE_PI.h"
#include "GTK_RowDataListIterator.h"

#include "GMP/Point3DC.h"

#include <cstdint>

namespace GMP
{
class SegmentC;
class TransitionCurveC;
}
namespace GTK
{
class GtkReference2DC;
}

namespace CVE
{
class CVEditorModelC;

// The outcome of the list check and of the conversion of a list into elements: a code, and
// the row it concerns with its position.
struct PIListResultC
{
    enum CodeE : std::int32_t
    {
        RES_Ok = 0,
        RES_Internal = 1,
        RES_Cancelled = 2,
        RES_OneRow = 3,
        RES_FirstNotPlain = 4,
        RES_LastNotPlain = 5,
        RES_ChainageOrder = 6,
        RES_Curve = 7,
        RES_VerticalParabola = 8,
        RES_Clothoid = 9,
        RES_Parabola3 = 10,
        RES_Bloss = 11,
        RES_NotTangent = 12,
        RES_EndDirection = 13,
    };

    std::int32_t m_eResult = RES_Ok;
    std::uint16_t m_nIndex = 0;
    PIRowDataC* m_poRowData = nullptr;
};

// The alignment being designed as its list of intersection points: the PIs of the plan with
// the curve set at each, or the PVIs of the profile. The list reads the model's working copy
// of the alignment into rows and turns the rows back into the copy's elements. Whether it
// holds PIs or PVIs follows from the copy.
class PIListIteratorC : public GTK::RowDataListIteratorC
{
public:
    explicit PIListIteratorC(CVEditorModelC* poModel);
    ~PIListIteratorC() override;

    // Exact: the row whose key is the text; nearest: among the rows whose key begins with
    // the text the smallest key, else the first row.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    // The key of the current row.
    const StringC& GetElementStr() const override;
    bool DeleteSelected() override;
    // With bReload the rows are read anew from the working copy; the row of the same key
    // stays current.
    void Refresh(bool bReload) override;
    void DeleteAllRows() override;

    // Taken over; after the current row (the only row of an empty list), and current.
    void InsertRow(PIRowDataC* poRow);
    PIRowDataC* GetCurrentPIRow() const;
    PIRowDataC* GetPIRowAt(unsigned short nIndex) const;
    // The internal chainage (bInternal) or the station of the current row; 0 when empty.
    double GetCurrentChainage(bool bInternal) const;
    bool IsVertical() const;
    CVEditorModelC* GetCVEModel() const { return m_poCVEModel; }
    double GetStartChainage() const { return m_dStartChainage; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified) { m_bModified = bModified; }
    // The first row read at that element; 0 when none.
    unsigned short FindRowOfElement(std::uint16_t nElement) const;
    // Every row shifted: a PI by easting and northing, a PVI by chainage and elevation.
    void Translate(double dFirst, double dSecond);
    // The azimuths from the previous PI to the row and from the row to the next one.
    static void GetTangentAzimuths(const PIRowDataC& oPrevious, const PIRowDataC& oRow, const PIRowDataC& oNext,
                                   double& dAzimuthIn, double& dAzimuthOut);
    // The list checked and, when it passes, turned into the working copy's elements.
    PIListResultC& BuildAlignment(PIListResultC& oResult);
    // An empty transition of the kind of a curve-set type (owned by the caller); null for
    // the types without a single kind of transition.
    static GMP::TransitionCurveC* CreateTransitionCurve(PIElementTypeE eType);

    // The plan built from the PIs into the working copy; the copy is replaced only when
    // every PI could be built.
    PIListResultC& BuildHorizontalAlignment(PIListResultC& oResult);
    // The plan read into rows: one for its start, one per curve set or kink, one for its end.
    void ReadHorizontalAlignment();
    // The profile built from the PVIs into the working copy, the copy replaced only when
    // every PVI could be built; a PVI whose neighbour changed asks which of its curve's
    // values stays (cancel: RES_Cancelled).
    PIListResultC& BuildVerticalAlignment(PIListResultC& oResult);
    // The profile read into rows: its start, a row per kink and per vertical curve at the
    // curve's PVI, its end.
    void ReadVerticalAlignment();
    // The last reading stopped at a curve set it could not read: the rows do not reach the
    // end of the alignment, and a list built from them would cut it short.
    bool IsIncomplete() const { return m_bIncomplete; }

private:
    GTK::GtkReference2DC* GetAlignmentCopy() const;
    // The method of a vertical curve row left open: its stored value when its neighbours
    // are as read, else the surveyor's answer (aeKept: an answer given for every curve of
    // a kind, circular then parabolic). False when the surveyor cancels.
    bool ResolveVerticalMethod(PIRowDataC& oRow, PIInputMethodE (&aeKept)[2]) const;
    // A line of the profile from one point to another appended, when it is long enough to
    // keep; false, with RES_NotTangent for one running backwards, when it cannot be.
    static bool AppendProfileLine(GTK::GtkReference2DC& oProfile, const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo,
                                  std::int32_t& eResult);
    // Every row's key anew: a PI's along the PI polygon; a PVI's key is its station text,
    // written anew from its station, as showing the row writes it.
    void UpdateKeys();
    // The row's text the type-ahead keys run on.
    StringC PIRowDataC::*KeyMember() const;
    // A row read at an element and a chainage, appended.
    void AddRow(PIRowDataC* poRow, std::uint16_t nIndex, double dChainage);
    void AddPlainRow(const GMP::Point3DC& oPoint, std::uint16_t nIndex, double dChainage);

    CVEditorModelC* m_poCVEModel;
    double m_dStartChainage = 0.0;
    bool m_bModified = false;
    bool m_bIncomplete = false;
    mutable StringC m_strKey;
};
} // namespace CVE

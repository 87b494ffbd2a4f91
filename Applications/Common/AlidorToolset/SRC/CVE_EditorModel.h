#pragma once
#include "CVE_PI.h"
#include "CVE_Vertex.h"
#include "CVE_XSecTemplate.h"
#include "Common/StringC.h"
#include "GMP/SegmentC.h"
#include "GTK_Reference3D.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbObjectC.h"
#include "SensorData/PositionC.h"
#include <cstdint>
#include <memory>

namespace CVE
{
class ChainageComboLineC;
class ConfigModelC;
class EquationListIteratorC;
class FileListIteratorC;
class LayerListIteratorC;
class PIListIteratorC;
class SegmentListIteratorC;
class TemplateListIteratorC;
class VertexListIteratorC;
class XSectionListIteratorC;

// What the editor is doing: the menu, or the part of the design being edited.
enum DesignStateE : short
{
    DES_Menu = 1,
    DES_Horizontal = 2,
    DES_Vertical = 3,
    DES_Templates = 4,
    DES_Assignments = 5,
    DES_Equations = 6,
    DES_Conversion = 7
};

// The result of the last check of the design: whether it failed and where, and whether the
// surveyor chose to go to the failing element.
struct CheckErrorS
{
    enum RangeE : int
    {
        RANGE_Inside = 1,
        RANGE_OutsideHorizontal = 2,
        RANGE_OutsideVertical = 3,
        RANGE_OutsideBoth = 4
    };
    // The reference checked: the centre line, its vertical alignment, or the assignments.
    enum ReferenceE : int
    {
        REF_Assignments = 0,
        REF_Vertical = 4,
        REF_CenterLine = 5
    };

    bool bCheckFailed = false;
    bool bGotoError = false;
    std::uint16_t nIndex = 0;
    double dValue = 0.0;
    int nReferenceKind = REF_Vertical;
    int nRangeResult = RANGE_Inside;
};

// The design the editor holds, as its storage fills and writes it, and where a conversion
// puts it; every screen of the editor works on it.
class CVEditorModelC : public GUI::ModelC
{
public:
    // Told on the model's subject when a chainage line asks the surveyor which station
    // range a typed station lies in (m_pChainageComboLine names it).
    static constexpr long EVT_ChooseStationRange = 6116;

    CVEditorModelC() = default;
    ~CVEditorModelC() override = default;
    CVEditorModelC(const CVEditorModelC&) = delete;
    CVEditorModelC& operator=(const CVEditorModelC&) = delete;

    // The editor's message for a reader's error text, in an information box.
    virtual void ShowXmlErrorMessage(const char* pszText);
    bool ReportLoadError(long lCode, const char* pszText);
    // The message number of a reader's error text; 0 for a text the reader does not raise.
    static long MessageOfErrorText(const char* pszText);

    // The design file of the current file list's current row made ready to be opened: a
    // design another program wrote keeps that program's file as its backup first; a backup
    // is copied over the design, after the question when the design is there. False when
    // the file cannot be opened.
    bool PrepareSelectedFile();
    // The design just loaded lost station equations that overlapped earlier ones: a warning.
    void CheckLoadedEquations();

    // The road job of the configuration is not there yet on its device; else the surveyor
    // is told.
    bool IsRoadJobNameFree();
    // The road job made whole: its name, the design's two texts, its sub-kind the design
    // kind. False, with the reason shown, when it could not be made.
    bool CreateRoadJob();
    // Every template assignment lies within the stations of the alignments.
    void CheckAssignmentRange();
    // The design checked as the configuration says and written into a new road job; a
    // check that fails stops it after the surveyor's choice; a retry after going to the
    // failing part skips the checks that passed.
    bool ConvertToRoadJob();

    // The element before the one being edited (the current row of the element list names
    // the element edited): its direction at its end, and its radius there with the sense of
    // rotation (false for a straight or a parabola, and where a transition ends straight).
    // Nothing on the list's start row.
    double GetPreviousSegmentDirection() const;
    bool GetPreviousSegmentRadius(double& dRadius, bool& bClockwise) const;
    // The edited element's end point, asked about when the configuration says so; false when
    // the surveyor declines it.
    bool ConfirmElementEndPoint() const;
    // The copy of the element being edited made like that element again, when its edit is
    // abandoned; an element being inserted stays where it starts. 0 done, 1 failed.
    long ConnectSegmentCopyToPrevious();
    // A job point's position in the job's grid (with bComplete its height completed too);
    // false, the converter's message shown, when it cannot be converted. Inside a
    // transaction only.
    bool ReadJobCoordinateSystem(const ODM::DbObjectC& oPoint, SensorData::PositionC& oResult, bool bComplete) const;
    // Whether the surveyor leaves an edit whose changes would be lost.
    bool ConfirmQuitEditing();
    // The element under edit is deleted, and with it the marks of its edit.
    void DeleteSegmentCopy();

    // The station shown for an internal chainage: through the station equation whose range
    // holds it; unchanged before the first one and without equations.
    double ApplyStationEquations(double dChainage) const;

    // The design written to its file; a write that fails is shown with the design's name
    // (the change stays in memory, the file is the last whole one).
    bool SaveDesign();
    // The one box of a design file that could not be written, with its name.
    void ShowSaveFailed(const StringC& strFileName);

    // The editor's model behind a screen's model, with its configuration; null, reported,
    // when the screen has none.
    static CVEditorModelC* Of(GUI::ModelC* poModel);

    // The model keeps a counted reference to its configuration.
    void SetConfigModel(ConfigModelC* poConfig);
    ConfigModelC* GetConfigModel() const;

    std::unique_ptr<GTK::GtkReference3DC> m_pCenterLine;
    // The file list whose current row the surveyor acts on; its owner clears it.
    FileListIteratorC* m_poFileListIter = nullptr;
    // The station equations' list while their screen shows it.
    EquationListIteratorC* m_poEquationListIter = nullptr;
    // The chainage line whose typed station lies in several station ranges, until the
    // surveyor has chosen one; the line clears it when it goes.
    ChainageComboLineC* m_pChainageComboLine = nullptr;
    // The elements' list of the alignment being edited, while its editor shows it; an
    // element is being inserted after its current row.
    SegmentListIteratorC* m_poSegmentListIter = nullptr;
    bool m_bSegmentInserted = false;
    // The element being edited, as its editor changes it.
    std::unique_ptr<GMP::SegmentC> m_pSegmentCopy;
    // The kind of the element being made new, before it is in the alignment.
    long m_eNewSegmentType = 0;
    // An editor rebuilt the copy: the alignment controller asks how the next element follows.
    bool m_bSegmentRecomputed = false;
    // The alignment being designed from its intersection points, as the PI list builds it,
    // and that list while its page shows it.
    std::unique_ptr<GTK::GtkReference2DC> m_pAlignmentCopy;
    PIListIteratorC* m_poPIListIter = nullptr;
    // The PI row a row editor edits, and whether it is a new row.
    std::unique_ptr<PIRowDataC> m_pPIRow;
    bool m_bPIRowNew = false;
    // The template and the layer under edit, as their editors change them, and the lists of
    // their layers and vertices while their pages show them.
    std::unique_ptr<XSecTemplateC> m_pTemplateCopy;
    std::unique_ptr<XSecLayerC> m_pLayerCopy;
    LayerListIteratorC* m_poLayerListIter = nullptr;
    VertexListIteratorC* m_poVertexListIter = nullptr;
    // The vertex under edit, as its row of the vertex list.
    std::unique_ptr<VertexRowDataC> m_pVertexCopy;
    // Whether the record under edit is a new one rather than a copy of one in the design.
    bool m_bNewTemplate = false;
    bool m_bNewLayer = false;
    bool m_bNewVertex = false;
    bool m_bNewAssignment = false;
    // The templates page runs as a chooser of a template rather than as their editor.
    bool m_bSelectionMode = false;
    // The design's templates and its assignments while a page or a control lists them.
    TemplateListIteratorC* m_poTemplateListIter = nullptr;
    XSectionListIteratorC* m_poXSectionListIter = nullptr;
    // Where the plan starts while it has no element.
    double m_dHzStartEasting = 0.0;
    double m_dHzStartNorthing = 0.0;
    short m_eDesignState = DES_Menu;
    double m_dHzStartChainage = 0.0;
    double m_dVtStartChainage = 0.0;
    // Where the profile starts while it has no element.
    double m_dVtStartElevation = 0.0;
    bool m_bNewDesign = false;
    bool m_bSingleLayer = true;
    // The conversion's choice: 1 plan and profile, 2 plan only, 3 everything; and the road
    // job on its memory device.
    short m_nConversionContent = 1;
    CheckErrorS m_vCheckError;
    // A conversion failed, the surveyor went to the failing part, and the conversion runs
    // again when that editor ends.
    bool m_bRecheckPending = false;
    StringC m_strRoadJobName;
    unsigned long m_ulRoadJobDevice = 1;

private:
    // The element of the current alignment before the current row of the element list;
    // null on the start row, and when it cannot be had (reported).
    const GMP::SegmentC* GetPreviousSegment(const GTK::GtkReference2DC*& poAlignment) const;
    // Too few assignments asked about, the others checked in range and against each other.
    bool CheckCrossSections();
    // The road job of a conversion that could not be written.
    void DeleteRoadJob();

    GUI::ModelHandlerC m_oConfigHandler;
};
} // namespace CVE

/*
 * Reads and writes an alignment design as a LandXML file through one shared instance. Load reads
 * the file twice, first for the unit factor and then for the design; document objects made by
 * registered creators fill m_oState, and TakeDesign passes the result to the model. Save goes the
 * other way: it builds a tree of document objects from m_oState and the model and writes it in one
 * go. Model, folder and file name must be set before either. A failed Load puts the former state
 * back.
 */
#include "CVE_XMLManager.h"
#include "CVE_CrossSectsDocObjects.h"
#include "CVE_EditorModel.h"
#include "CVE_LandXmlDocObjects.h"
#include "CVE_ProfileDocObjects.h"
#include "CVE_StationEquationDocObject.h"
#include "IO/FileServices.h"
#include "IO/WholeFileWriter.h"
#include "LandXml/LinearUnit.h"
#include "UTL/Report.h"
#include "XML/ControllerC.h"
#include "XML/WriterC.h"
#include "XML/XmlErrorC.h"
#include <cwctype>
#include <memory>
#include <stdexcept>

namespace CVE
{
namespace
{
constexpr long EDITOR_MODULE = 10120;
constexpr const char* READ_ERROR = "The design file cannot be read";
constexpr const char* NAME_TOO_LONG = "The design file name is longer than 64 characters";
constexpr double ALL_STATIONS = 9999999999.0;

// The holder is made on first use. After DestroyInstance it is empty, and the next Instance call
// makes a manager with a fresh state.
std::unique_ptr<XMLManagerC>& TheInstance()
{
    static std::unique_ptr<XMLManagerC> s_pInstance;
    return s_pInstance;
}


// The editor's template block, read into the design's template store.
XML::XMLDocObjectC* CreateTemplates()
{
    // A creator gets no arguments, so store and factor come from the instance. The factor must be
    // known before the first template is created, which is why ReadDesign finds the units first.
    XMLManagerC* pManager = XMLManagerC::Instance();
    return new TemplatesDocObjectC(pManager->GetTemplateStore(), pManager->GetLinearFactor());
}

// Creators take no arguments, so the constructor's flag needs two functions: false for the full
// read in ReadDesign, true for the header read in ReadHeader.
XML::XMLDocObjectC* CreateFullProject()
{
    return new ProjectDocObjectC(false);
}

XML::XMLDocObjectC* CreateHeaderProject()
{
    return new ProjectDocObjectC(true);
}

// What the units pass builds for everything but Units: its subtree is passed over unread.
class PassOverDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    bool Process() override { return true; }
};

using HandleT = CVEAnyXMLDocObjectC::HandleT;

// The root of the units pass: the file's Units found, nothing more is read.
class UnitsScanRootC : public CVEAnyXMLDocObjectC
{
public:
    void OnChildProcessed(HandleT spChild) override
    {
        // The type tells the Units element from the rest, since all other elements are made as
        // PassOverDocObjectC. Once it has been processed the factor is known and the scan can end.
        if (spChild.As<UnitsDocObjectC>() != nullptr)
        {
            Stop();
        }
        spChild.Release();
    }
};

HandleT MakeElement(const wchar_t* pszTag)
{
    auto* pElement = new CVEAnyXMLDocObjectC;
    // The handle takes the element before anything else is called on it, so an exception from
    // SetTag does not leak it.
    HandleT spElement(pElement);
    pElement->SetTag(pszTag);
    return spElement;
}

// A namespace prefix is cut off before the comparison: both "LandXML" and "lx:LandXML" are
// accepted. Upper and lower case matter.
bool IsLandXmlRoot(const XML::XMLDocObjectC& oRoot)
{
    const std::wstring strName = oRoot.GetElementName();
    const size_t nColon = strName.find(L':');
    return (nColon == std::wstring::npos ? strName : strName.substr(nColon + 1)) == L"LandXML";
}
} // namespace

XMLManagerC* XMLManagerC::Instance()
{
    if (!TheInstance())
    {
        TheInstance().reset(new XMLManagerC);
    }
    return TheInstance().get();
}

void XMLManagerC::DestroyInstance()
{
    TheInstance().reset();
}

// The name is stored even when it is too long. The caller learns it from the result, and
// IsFileUsable refuses the name again before a load or save.
bool XMLManagerC::SetFileName(const wchar_t* pszName)
{
    m_strFileName = Text(pszName);
    return m_strFileName.Length() <= MAX_FILE_NAME;
}

StringC XMLManagerC::GetApplicationName()
{
    if (m_strApplicationName.IsEmpty())
    {
        m_strApplicationName = StringC(L"Alidor Toolset");
    }
    return m_strApplicationName;
}

// A text no longer than nCount comes back whole; "abcdef" with 4 gives "cdef".
StringC XMLManagerC::Last(const wchar_t* psz, size_t nCount)
{
    const StringC strText = Text(psz);
    return strText.Length() <= nCount ? strText : strText.Mid(strText.Length() - nCount);
}

// The added alignment becomes the current one, whose name GetStationEquationList uses. A second
// alignment of the same name is refused and leaves the current name alone.
void XMLManagerC::AddAlignment(const StringC& strName, XML::RGCRefC<XML::XMLDocObjectC> spAlignment)
{
    if (GetAlignment(strName) != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_oState.m_strAlignmentsName = strName;
    m_oState.m_vecAlignments.emplace_back(strName, std::move(spAlignment));
}

AlignmentDocObjectC* XMLManagerC::GetAlignment(const StringC& strName) const
{
    for (const auto& oEntry : m_oState.m_vecAlignments)
    {
        if (oEntry.first == strName)
        {
            return oEntry.second.As<AlignmentDocObjectC>();
        }
    }
    return nullptr;
}

void XMLManagerC::AddStationEquationList(const StringC& strName)
{
    if (FindStationEquationList(strName) != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_oState.m_vecEquations.emplace_back(strName, StationEquationListC());
}

// The pointer leads into the vector. Adding another list may move the entries, so it must not be
// held across AddStationEquationList.
StationEquationListC* XMLManagerC::FindStationEquationList(const StringC& strName)
{
    for (auto& oEntry : m_oState.m_vecEquations)
    {
        if (oEntry.first == strName)
        {
            return &oEntry.second;
        }
    }
    return nullptr;
}

// The list belongs to the current alignment name. Without bCreate a missing list gives null; with
// it an empty one is added and looked up again, because adding returns nothing.
StationEquationListC* XMLManagerC::GetStationEquationList(bool bCreate)
{
    StationEquationListC* pList = FindStationEquationList(m_oState.m_strAlignmentsName);
    if (pList == nullptr && bCreate)
    {
        AddStationEquationList(m_oState.m_strAlignmentsName);
        pList = FindStationEquationList(m_oState.m_strAlignmentsName);
    }
    return pList;
}

// Templates, station equations and alignments go; author, project and the other header texts stay.
void XMLManagerC::ClearDesign()
{
    m_oState.m_oTemplates.Clear();
    m_oState.m_vecEquations.clear();
    m_oState.m_vecAlignments.clear();
}

// ---------------------------------------------------------------------------------------
bool XMLManagerC::IsFileUsable() const
{
    // A missing model or path is a mistake of the caller and only asserted, while a name that is
    // too long is told to the user. The model is tested first because it shows that message.
    if (m_pModel == nullptr || m_strFileName.IsEmpty() || m_strFolder.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (m_strFileName.Length() > MAX_FILE_NAME)
    {
        m_pModel->ShowXmlErrorMessage(NAME_TOO_LONG);
        return false;
    }
    return true;
}

bool XMLManagerC::Load()
{
    if (!IsFileUsable())
    {
        return false;
    }
    // The document objects write into m_oState while the file is read, so the read starts from an
    // empty state and the former one is set aside. Otherwise a read that breaks off would leave
    // two designs mixed.
    DesignStateS oBefore = std::move(m_oState);
    m_oState = DesignStateS();
    const double dFactorBefore = m_dLinearFactor;
    bool bRead = false;
    try
    {
        // ReadDesign returns false for an empty path or a root that is not LandXML. An exception
        // skips this assignment, so bRead stays false and the state is put back below.
        bRead = ReadDesign(IO::ToDevicePath(GetFilePath()));
        if (!bRead)
        {
            m_pModel->ShowXmlErrorMessage(READ_ERROR);
        }
    }
    catch (const XML::XmlErrorC& oError)
    {
        // The parser's details go to the log, and the user sees the general message. Texts of
        // other runtime errors are shown as they are.
        UTL_LOG(6, "design file: %s\n", oError.GetMessage());
        m_pModel->ShowXmlErrorMessage(READ_ERROR);
    }
    catch (const std::runtime_error& oError)
    {
        m_pModel->ShowXmlErrorMessage(oError.what());
    }
    if (!bRead)
    {
        m_oState = std::move(oBefore);
        // The units pass has already changed the factor, so it must go back together with the
        // state.
        m_dLinearFactor = dFactorBefore;
        return false;
    }
    // The model receives the design only after a successful read, so a failed one leaves its
    // centre line and chainages as they were.
    TakeDesign();
    return true;
}

// A pass of its own is needed because elements that depend on the factor may be created before
// Units is reached in the main pass. Without a Units element the factor stays 1.0.
double XMLManagerC::ReadUnitsFactor(const std::string& strPath)
{
    m_dLinearFactor = 1.0;
    XML::ControllerC oController(strPath.c_str());
    // The default creator is changed between two steps. At first it makes the root, which must be
    // a UnitsScanRootC; after ReadRoot it makes the children, which are passed over unless they
    // are Units.
    oController.SetDefaultCreator(&Create<UnitsScanRootC>);
    const HandleT spRoot = oController.ReadRoot();
    auto* pRoot = spRoot.As<CVEAnyXMLDocObjectC>();
    if (pRoot != nullptr)
    {
        oController.RegisterCreator(L"Units", &Create<UnitsDocObjectC>);
        oController.SetDefaultCreator(&Create<PassOverDocObjectC>);
        pRoot->Process();
    }
    return m_dLinearFactor;
}

bool XMLManagerC::ReadDesign(const std::string& strPath)
{
    if (strPath.empty())
    {
        return false;
    }
    // This must come before the second controller starts, since CreateTemplates hands the factor
    // to the object it makes.
    m_dLinearFactor = ReadUnitsFactor(strPath);
    XML::ControllerC oController(strPath.c_str());
    oController.RegisterNamespace(TEMPLATES_PREFIX, true);
    oController.RegisterCreator(L"Author", &Create<AuthorDocObjectC>);
    oController.RegisterCreator(L"Project", &CreateFullProject);
    oController.RegisterCreator(L"Units", &Create<UnitsDocObjectC>);
    oController.RegisterCreator(L"AlidorToolsetTemplates", &CreateTemplates);
    oController.RegisterCreator(L"Alignments", &Create<AlignmentsDocObjectC>);
    oController.RegisterCreator(L"Alignment", &Create<AlignmentDocObjectC>);
    oController.SetDefaultCreator(&CreateAnyDocObject);
    const HandleT spRoot = oController.ReadRoot();
    auto* pRoot = spRoot.As<CVEAnyXMLDocObjectC>();
    // The root is checked before its children are processed, so a foreign XML file adds no
    // elements to the state.
    if (pRoot == nullptr || !IsLandXmlRoot(*pRoot))
    {
        return false;
    }
    pRoot->Process(); // a read that a child stopped keeps what was read until then
    return true;
}

// Only the first alignment of the file reaches the model, which takes ownership of its geometry.
// Line and chainages are reset first, so a file without alignments leaves the model with no centre
// line and both starts at 0.
void XMLManagerC::TakeDesign()
{
    CVEditorModelC& oModel = *m_pModel;
    oModel.m_pCenterLine.reset();
    oModel.m_dHzStartChainage = 0.0;
    oModel.m_dVtStartChainage = 0.0;
    if (!m_oState.m_vecAlignments.empty())
    {
        if (auto* pAlignment = m_oState.m_vecAlignments.front().second.As<AlignmentDocObjectC>())
        {
            oModel.m_pCenterLine.reset(pAlignment->TakeAlignment());
            // AddAlignment left the name of the last alignment as the current one. With A and B in
            // the file it is B until here; it has to be A, because Save looks up the station
            // equations by this name.
            m_oState.m_strAlignmentsName = Text(pAlignment->GetName());
            oModel.m_dHzStartChainage = pAlignment->GetStaStart();
            const GTK::GtkReference2DC* pVertical = oModel.m_pCenterLine->GetVerticalAlignment();
            if (pVertical != nullptr && pVertical->GetSegmentCount() > 0)
            {
                // Profile x counts from the start of the plan: a first element at x = 250 with the
                // plan starting at 1000 gives chainage 1250. Without a profile the value stays 0.
                oModel.m_dVtStartChainage =
                    pVertical->GetSegment(0)->GetStartPoint().GetX() + oModel.m_dHzStartChainage;
            }
        }
    }
    // The single-layer setting is only switched off here. A design whose templates all have one
    // layer leaves it as the user had it.
    if (!m_oState.m_oTemplates.AllTemplatesSingleLayer())
    {
        oModel.m_bSingleLayer = false;
    }
}

bool XMLManagerC::ReadHeader(StringC strPath)
{
    if (strPath.IsEmpty() || m_pModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The texts are emptied first, so an element that is absent from this file does not keep the
    // value of the file read before.
    for (StringC* pString : {&m_oState.m_strAuthor, &m_oState.m_strProjectName, &m_oState.m_strProjectDescription,
                             &m_oState.m_strAlignmentsName, &m_oState.m_strFileApplicationName})
    {
        pString->Empty();
    }
    try
    {
        XML::ControllerC oController(IO::ToDevicePath(strPath).c_str());
        oController.RegisterCreator(L"Application", &Create<ApplicationDocObjectC>);
        oController.RegisterCreator(L"Project", &CreateHeaderProject);
        oController.SetDefaultCreator(&CreateAnyDocObject);
        const HandleT spRoot = oController.ReadRoot();
        auto* pRoot = spRoot.As<CVEAnyXMLDocObjectC>();
        if (pRoot == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        pRoot->Process();
    }
    catch (const XML::XmlErrorC& oError)
    {
        // Unlike in Load, a parser error is only logged here and the caller sees false, while
        // other runtime errors are shown to the user.
        UTL_LOG(6, "design file: %s\n", oError.GetMessage());
        return false;
    }
    catch (const std::runtime_error& oError)
    {
        m_pModel->ShowXmlErrorMessage(oError.what());
        return false;
    }
    return true;
}

bool XMLManagerC::ReadFileHeader(const StringC& strPath, StringC& strApplication)
{
    // Asking another file for its application leaves the open design's header as it was; the
    // read touches nothing else of it, so only the header is held.
    const DesignStateS oHeld{m_oState.m_strAlignmentsName,
                             m_oState.m_strAuthor,
                             m_oState.m_strProjectName,
                             m_oState.m_strProjectDescription,
                             m_oState.m_strFileApplicationName,
                             {},
                             {},
                             {}};
    const bool bRead = ReadHeader(strPath);
    // ReadHeader leaves the answer in the same member that is put back below, so it has to be
    // copied out first.
    strApplication = m_oState.m_strFileApplicationName;
    // These lines also run after a failed read, since ReadHeader turns parser and runtime errors
    // into a false result.
    m_oState.m_strAlignmentsName = oHeld.m_strAlignmentsName;
    m_oState.m_strAuthor = oHeld.m_strAuthor;
    m_oState.m_strProjectName = oHeld.m_strProjectName;
    m_oState.m_strProjectDescription = oHeld.m_strProjectDescription;
    m_oState.m_strFileApplicationName = oHeld.m_strFileApplicationName;
    return bRead;
}

// ---------------------------------------------------------------------------------------
bool XMLManagerC::Save()
{
    if (!IsFileUsable())
    {
        return false;
    }
    bool bWritten = false;
    try
    {
        // The whole tree is built in memory before WriteFile opens the output, so an error while
        // building does not touch the existing file. The handle owns the root; pRoot is valid as
        // long as the handle lives.
        auto* pRoot = new RootDocObjectC;
        const HandleT spRoot(pRoot);
        pRoot->WriteRootAttributes();
        WriteHeader(*pRoot);
        BuildDesign(*pRoot);
        bWritten = WriteFile(*pRoot);
    }
    catch (const std::runtime_error& oError)
    {
        // The user has been told the reason at this point, so the method returns before the
        // general message about a failed save.
        m_pModel->ShowXmlErrorMessage(oError.what());
        return false;
    }
    // What failed is the write of the file (a full or read-only medium), told once here.
    if (!bWritten)
    {
        m_pModel->ShowSaveFailed(m_strFileName);
    }
    return bWritten;
}

// The order of the AddChild calls is the order in the file: Application with its Author, Project,
// then Units. BuildDesign adds templates and alignments after them.
void XMLManagerC::WriteHeader(CVEAnyXMLDocObjectC& oRoot)
{
    const HandleT spApplication = MakeElement(L"Application");
    spApplication->SetAttribute(L"name", GetApplicationName());
    spApplication->SetAttribute(L"version", StringC::Format(L"%d, %d", 1, 0));
    spApplication->SetAttribute(L"manufacturer", StringC(EDITOR_MODULE, 32));
    spApplication->SetAttribute(L"manufacturerURL", StringC(EDITOR_MODULE, 33));
    const HandleT spAuthor = MakeElement(L"Author");
    spAuthor->SetAttribute(L"createdBy", m_oState.m_strAuthor);
    spApplication.As<CVEAnyXMLDocObjectC>()->AddChild(spAuthor);
    oRoot.AddChild(spApplication);

    const HandleT spProject = MakeElement(L"Project");
    spProject->SetAttribute(L"name", m_oState.m_strProjectName);
    // An empty description is left out altogether, whereas the project name is written even when
    // empty.
    if (!m_oState.m_strProjectDescription.IsEmpty())
    {
        spProject->SetAttribute(L"desc", m_oState.m_strProjectDescription);
    }
    oRoot.AddChild(spProject);

    const HandleT spUnits = MakeElement(L"Units");
    // The editor keeps its designs in metres.
    const LandXml::LinearUnitS& oMetre = *LandXml::LinearUnitOfCode(3);
    // The tag and the linearUnit attribute are both derived from the same unit entry, so they
    // cannot contradict each other.
    const HandleT spMetric = MakeElement(StringC::FromUtf8(LandXml::UnitSystemOf(oMetre)).GetWStr());
    spMetric->SetAttribute(L"linearUnit", StringC::FromUtf8(oMetre.pszName));
    spMetric->SetAttribute(L"areaUnit", L"squareMeter");
    spMetric->SetAttribute(L"volumeUnit", L"cubicMeter");
    spMetric->SetAttribute(L"temperatureUnit", L"celsius");
    spMetric->SetAttribute(L"pressureUnit", L"HPA");
    spUnits.As<CVEAnyXMLDocObjectC>()->AddChild(spMetric);
    oRoot.AddChild(spUnits);
}

void XMLManagerC::BuildDesign(CVEAnyXMLDocObjectC& oRoot)
{
    // The name falls back from alignment to project and then to a fixed text. The result is kept
    // in the state, so it remains after the save and is the name under which BuildAlignment looks
    // for station equations.
    if (m_oState.m_strAlignmentsName.IsEmpty())
    {
        m_oState.m_strAlignmentsName = m_oState.m_strProjectName;
    }
    // A design read from a file that names neither its alignment nor its project.
    if (m_oState.m_strAlignmentsName.IsEmpty())
    {
        m_oState.m_strAlignmentsName = StringC(L"No Name");
    }
    XSectTableC& oTable = m_oState.m_oTemplates;
    // A new design is written without templates and with an empty Alignments element.
    // m_bLeaveOutTemplates drops the templates here and their assignments in BuildAlignment, so
    // that neither is written without the other.
    if (!m_pModel->m_bNewDesign && !oTable.GetTemplates().empty() && !m_bLeaveOutTemplates)
    {
        // The heights are committed before the document object is made from the same table.
        oTable.CommitHeights();
        oRoot.AddChild(HandleT(new TemplatesDocObjectC(oTable)));
    }
    const HandleT spAlignments = MakeElement(L"Alignments");
    spAlignments->SetName(m_oState.m_strAlignmentsName);
    if (!m_pModel->m_bNewDesign)
    {
        BuildAlignment(*spAlignments.As<CVEAnyXMLDocObjectC>());
    }
    oRoot.AddChild(spAlignments);
}

void XMLManagerC::BuildAlignment(CVEAnyXMLDocObjectC& oAlignments)
{
    const CVEditorModelC& oModel = *m_pModel;
    const StringC& strName = m_oState.m_strAlignmentsName;
    auto* pAlignment = new AlignmentDocObjectC(oModel.m_pCenterLine.get(), strName, oModel.m_dHzStartChainage);
    // The handle owns the alignment object, and pAlignment is used to add children until the
    // handle is passed to oAlignments at the end. The object is made even when the model has no
    // centre line.
    const HandleT spAlignment(pAlignment);
    if (const GTK::GtkReference3DC* pCenterLine = oModel.m_pCenterLine.get())
    {
        if (pCenterLine->GetSegmentCount() > 0)
        {
            const HandleT spCoordGeom = MakeElement(L"CoordGeom");
            // The station of an element is the plan's start plus the lengths before it: from 1000
            // with lengths 200 and 50, the elements start at 1000 and 1200 and the next one at
            // 1250.
            double dStation = oModel.m_dHzStartChainage;
            for (std::uint32_t i = 0; i < pCenterLine->GetSegmentCount(); ++i)
            {
                const GMP::SegmentC& oElement = *pCenterLine->GetSegment(i);
                HandleT spElement;
                switch (oElement.GetGeometryType())
                {
                case GMP::GeometryBaseC::GT_LineSegment: spElement = new LineDocObjectC(oElement, dStation); break;
                case GMP::GeometryBaseC::GT_CircularArcSegment: spElement = new CurveDocObjectC(oElement, dStation); break;
                // The three transition curves share one document object, which receives the
                // segment itself. A type without a case is asserted and not written.
                case GMP::GeometryBaseC::GT_ClothoidSegment:
                case GMP::GeometryBaseC::GT_Parabola3Segment:
                case GMP::GeometryBaseC::GT_BlossSegment: spElement = new SpiralDocObjectC(oElement, dStation); break;
                default: UTL_ASSERT_TEXT("false"); continue;
                }
                spCoordGeom.As<CVEAnyXMLDocObjectC>()->AddChild(spElement);
                dStation += oElement.GetLength();
            }
            pAlignment->AddChild(spCoordGeom);
        }
        const GTK::GtkReference2DC* pVertical = pCenterLine->GetVerticalAlignment();
        // The profile hangs on the centre line, so it is written only when there is one. It gets
        // both start chainages because its x values count from the start of the plan.
        if (pVertical != nullptr && pVertical->GetSegmentCount() > 0 && !m_bLeaveOutProfile)
        {
            pAlignment->AddChild(
                HandleT(new ProfileDocObjectC(*pVertical, strName, oModel.m_dHzStartChainage, oModel.m_dVtStartChainage)));
        }
    }
    if (const StationEquationListC* pList = FindStationEquationList(strName))
    {
        // The bounds lie far outside usual stations on both sides, so the range serves to fetch
        // the whole list.
        const StationEquationListC oEquations = pList->GetEquationsInRange(-ALL_STATIONS, ALL_STATIONS);
        for (const StationEquationS& oEquation : oEquations.GetEntries())
        {
            pAlignment->AddChild(HandleT(new StationEquationDocObjectC(oEquation)));
        }
    }
    if (!m_oState.m_oTemplates.GetAssignments().empty() && !m_bLeaveOutTemplates)
    {
        pAlignment->AddChild(HandleT(new CrossSectsDocObjectC(m_oState.m_oTemplates, oModel)));
    }
    oAlignments.AddChild(spAlignment);
}

bool XMLManagerC::WriteFile(const CVEAnyXMLDocObjectC& oRoot)
{
    // The file replaces its target only when complete and on the disk, so that a failed
    // save or a power cut leaves the design as it was.
    const std::string strNative = IO::ToDevicePath(GetFilePath());
    if (strNative.empty())
    {
        return false;
    }
    IO::WholeFileWriter oFile(strNative);
    XML::WriterC oWriter;
    // Open writes to the stream of the file writer, not to the target, so a failure here or later
    // leaves the target alone until Commit.
    bool bOk = oWriter.Open(oFile.GetStream());
    if (bOk)
    {
        oRoot.Write(oWriter);
    }
    // Close stands first in the condition so that it runs even after a failed Open. Its own result
    // counts too, since output may fail as late as the closing.
    bOk = oWriter.Close() && bOk;
    // Commit is reached only when writing and closing succeeded; it is the step that replaces the
    // target.
    return bOk && oFile.Commit();
}

// ---------------------------------------------------------------------------------------
int XMLManagerC::FindLastOf(const StringC& strText, wchar_t c)
{
    if (strText.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return -1;
    }
    const size_t nAt = strText.Std().rfind(c);
    // With -1 for "not found", the caller's nSlash + 1 becomes 0, the start of the text.
    return nAt == std::wstring::npos ? -1 : static_cast<int>(nAt);
}

// "C:\Jobs\A7.xml" has its last backslash at 7 and its last point at 10, so two characters from 8
// are taken: "A7". In "C:\Jobs.old\A7" the point at 7 lies before the backslash at 11 and belongs
// to the folder, so all after the backslash is returned.
StringC XMLManagerC::GetFileTitle(const StringC& strPath)
{
    if (strPath.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    StringC strTrimmed = strPath;
    strTrimmed.Trim();
    // A path of blanks is empty after trimming. It is tested here because FindLastOf asserts on an
    // empty text.
    const int nSlash = strTrimmed.IsEmpty() ? -1 : FindLastOf(strTrimmed, L'\\');
    const int nPoint = strTrimmed.IsEmpty() ? -1 : FindLastOf(strTrimmed, L'.');
    const size_t nFirst = static_cast<size_t>(nSlash + 1);
    if (nPoint > nSlash)
    {
        return strTrimmed.Mid(nFirst, static_cast<size_t>(nPoint) - nFirst);
    }
    return strTrimmed.Mid(nFirst);
}

StringC XMLManagerC::GetFileExtension(const StringC& strPath)
{
    if (strPath.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    StringC strTrimmed = strPath;
    strTrimmed.Trim();
    const int nPoint = strTrimmed.IsEmpty() ? -1 : FindLastOf(strTrimmed, L'.');
    // "A7.xml" gives "xml" without the point. A text that has no point comes back whole, so a bare
    // "xml" is returned unchanged.
    return nPoint < 0 ? strTrimmed : strTrimmed.Mid(static_cast<size_t>(nPoint) + 1);
}
} // namespace CVE

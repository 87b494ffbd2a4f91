#pragma once
#include "CVE_StationEquationList.h"
#include "CVE_XSectTable.h"
#include "XML/RGCRefC.h"
#include "XML/XMLDocObjectC.h"
#include <string>
#include <utility>
#include <vector>

namespace CVE
{
class AlignmentDocObjectC;
class CVEAnyXMLDocObjectC;
class CVEditorModelC;

// The one object through which the editor reads and writes its design files: "<name>.xml"
// in the design folder, LandXML 1.2 with the editor's template block.
class XMLManagerC
{
public:
    static constexpr size_t MAX_FILE_NAME = 64;
    static constexpr const wchar_t* TEMPLATES_NAMESPACE = L"urn:fieldsuite:alidortoolset:templates:1";

    static XMLManagerC* Instance();
    static void DestroyInstance();

    virtual ~XMLManagerC() = default;
    virtual bool Load();
    virtual bool Save();
    virtual bool ReadHeader(StringC strPath);
    // The application that wrote a design file, as its header names it; the header of the
    // design held stays as it was, so that listing a folder changes nothing of it.
    bool ReadFileHeader(const StringC& strPath, StringC& strApplication);
    virtual bool ConvertToRoadJob();

    void SetEditorModel(CVEditorModelC* pModel) { m_pModel = pModel; }
    CVEditorModelC* GetEditorModel() const { return m_pModel; }

    // A name longer than 64 characters is kept but refused by Load and Save (false here),
    // rather than cut to another file's name.
    bool SetFileName(const wchar_t* pszName);
    const StringC& GetFileName() const { return m_strFileName; }
    void SetFolder(const wchar_t* pszFolder) { m_strFolder = pszFolder != nullptr ? pszFolder : L""; }
    const StringC& GetFolder() const { return m_strFolder; }
    StringC GetFilePath() const { return m_strFolder + m_strFileName; }

    void SetAlignmentsName(const wchar_t* pszName) { m_oState.m_strAlignmentsName = Text(pszName); }
    const StringC& GetAlignmentsName() const { return m_oState.m_strAlignmentsName; }
    void SetAuthor(const wchar_t* pszAuthor) { m_oState.m_strAuthor = Last(pszAuthor, 32); }
    const StringC& GetAuthor() const { return m_oState.m_strAuthor; }
    void SetProjectName(const wchar_t* pszName) { m_oState.m_strProjectName = Last(pszName, 32); }
    const StringC& GetProjectName() const { return m_oState.m_strProjectName; }
    void SetProjectDescription(const wchar_t* pszText) { m_oState.m_strProjectDescription = Last(pszText, 64); }
    const StringC& GetProjectDescription() const { return m_oState.m_strProjectDescription; }
    void SetFileApplicationName(const wchar_t* pszName) { m_oState.m_strFileApplicationName = Text(pszName); }
    const StringC& GetFileApplicationName() const { return m_oState.m_strFileApplicationName; }
    StringC GetApplicationName();
    double GetLinearFactor() const { return m_dLinearFactor; }
    void SetLinearFactor(double dFactor) { m_dLinearFactor = dFactor; }

    XSectTableC& GetTemplateStore() { return m_oState.m_oTemplates; }
    void AddAlignment(const StringC& strName, XML::RGCRefC<XML::XMLDocObjectC> spAlignment);
    AlignmentDocObjectC* GetAlignment(const StringC& strName) const;
    void AddStationEquationList(const StringC& strName);
    StationEquationListC* FindStationEquationList(const StringC& strName);
    StationEquationListC* GetStationEquationList(bool bCreate);
    void ClearDesign();

    // Parts a conversion leaves out of the file it converts.
    void SetLeaveOut(bool bProfile, bool bTemplates)
    {
        m_bLeaveOutProfile = bProfile;
        m_bLeaveOutTemplates = bTemplates;
    }
    void SetTemporaryFileMode(bool bOn) { m_bTemporaryFile = bOn; }

    static int FindLastOf(const StringC& strText, wchar_t c);
    static StringC GetFileTitle(const StringC& strPath);
    static StringC GetFileExtension(const StringC& strPath);

private:
    // What a read fills; a read works on a fresh one, taken over only when it succeeds.
    struct DesignStateS
    {
        StringC m_strAlignmentsName;
        StringC m_strAuthor;
        StringC m_strProjectName;
        StringC m_strProjectDescription;
        StringC m_strFileApplicationName;
        XSectTableC m_oTemplates;
        std::vector<std::pair<StringC, StationEquationListC>> m_vecEquations;
        std::vector<std::pair<StringC, XML::RGCRefC<XML::XMLDocObjectC>>> m_vecAlignments;
    };

    XMLManagerC() = default;
    static StringC Text(const wchar_t* psz) { return StringC(psz != nullptr ? psz : L""); }
    static StringC Last(const wchar_t* psz, size_t nCount);
    // A model to fill and a file name to use; a name too long is refused on the screen.
    bool IsFileUsable() const;
    // The factor of the file's Units, wherever that element stands among the root's children.
    double ReadUnitsFactor(const std::string& strPath);
    bool ReadDesign(const std::string& strPath);
    void TakeDesign();
    void WriteHeader(CVEAnyXMLDocObjectC& oRoot);
    void BuildDesign(CVEAnyXMLDocObjectC& oRoot);
    void BuildAlignment(CVEAnyXMLDocObjectC& oAlignments);
    bool WriteFile(const CVEAnyXMLDocObjectC& oRoot);
    bool ConvertFile(const StringC& strPath);

    double m_dLinearFactor = 1.0;
    DesignStateS m_oState;
    StringC m_strFileName;
    StringC m_strFolder;
    StringC m_strApplicationName;
    bool m_bTemporaryFile = false;
    bool m_bLeaveOutProfile = false;
    bool m_bLeaveOutTemplates = false;
    CVEditorModelC* m_pModel = nullptr;
};
} // namespace CVE

#pragma once
#include "CNV_Progress.h"
#include "Common/StringC.h"
#include "IO_XmlStreamWriter.h"
#include "XML/ControllerC.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace LXML
{
// Finds elements of a LandXML file by name, and a Feature by its code; the position of the
// element found is the key of the bag's modifications.
class ElementFinderC
{
public:
    explicit ElementFinderC(const char* pszPath) : m_strPath(pszPath != nullptr ? pszPath : "") {}
    XML::RGCRefC<XML::XMLDocObjectC> FindFirst(const wchar_t* pszElement);
    XML::RGCRefC<XML::XMLDocObjectC> FindNext();
    XML::RGCRefC<XML::XMLDocObjectC> FindChild(const wchar_t* pszElement);
    XML::RGCRefC<XML::XMLDocObjectC> FindFeature(const wchar_t* pszCode);
    int64_t GetCurrentPosition() const;

private:
    XML::RGCRefC<XML::XMLDocObjectC> ReadUntil(XML::RGCRefC<XML::XMLDocObjectC> spFound);

    std::unique_ptr<XML::ControllerC> m_pParser;
    std::string m_strPath;
    std::wstring m_strSearchType;
    bool m_bSearching = false;
};

// Copies a LandXML file with recorded changes applied: elements removed, replaced, renamed
// or given new last children. Everything else is copied as it is read.
class ModificationBagC : public XML::ControllerC
{
public:
    enum ModificationTypeE
    {
        MT_Remove = 1,
        MT_AddElement = 2,
        MT_Replace = 3,
        MT_Rename = 4,
    };

    explicit ModificationBagC(const char* pszPath) : XML::ControllerC(pszPath) {}
    ~ModificationBagC() override;

    void RemoveElement(const int64_t& llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject);
    void AddElement(const int64_t& llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject);
    void ReplaceElement(const int64_t& llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject);
    void RenameElement(const int64_t& llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject);
    void RenameElements(const wchar_t* pszElement, const StringC& strOld, const StringC& strNew);
    void RemoveElements(const wchar_t* pszElement, const std::vector<StringC>& vecNames);
    int CountModifications(const int& nType, const wchar_t* pszElement) const;
    // The byte offset in the read file of the first modification: everything before it is
    // written as it was read, element for element (INT64_MAX without modifications).
    int64_t GetFirstPosition() const;
    // Writes the edited copy; false (and no output left) when the file cannot be read or
    // the copy cannot be written. Without a path (null) the copy is kept in memory, GetText.
    bool Apply(const char* pszPath, CNV::ProgressI* pProgress);
    const std::string& GetText() const { return m_strText; }

    void OnStartElement(XML::XMLDocObjectC& oObject) override;
    void OnEndElement(XML::XMLDocObjectC& oObject) override;

private:
    struct ItemC
    {
        int m_eType;
        XML::RGCRefC<XML::XMLDocObjectC> m_rDocObj;
        int64_t m_llPosition;
    };

    void Record(int eType, int64_t llPosition, XML::RGCRefC<XML::XMLDocObjectC> spObject);
    bool Write(const char* pszPath, CNV::ProgressI* pProgress);
    // The read file as it is, into the text.
    bool ReadUnchanged();
    void NextItem();
    bool AtItem() const { return m_Itr != m_vecItems.end() && m_Itr->m_llPosition == GetPosition(); }
    void WriteStartTag(const XML::XMLDocObjectC& oObject);
    void WriteText(const XML::XMLDocObjectC& oObject);
    void WriteSubtree(const XML::XMLDocObjectC& oObject);
    void WriteDocObject(const XML::XMLDocObjectC& oObject);
    void WritePending();

    std::unique_ptr<IO::XmlStreamWriterC> m_pWriter;
    std::string m_strText;
    std::vector<ItemC> m_vecItems;
    std::vector<ItemC>::iterator m_Itr;
    int m_ParentBranch = -1;
    std::vector<XML::RGCRefC<XML::XMLDocObjectC>> m_vecElmToAdd;
    int m_SkipBranch = -1;
    XML::RGCRefC<XML::XMLDocObjectC> m_rLastDocObj;
    std::unique_ptr<CNV::ProgressStepC> m_pProgress;
};
} // namespace LXML

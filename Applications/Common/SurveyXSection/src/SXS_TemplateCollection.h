#pragma once
#include <memory>
#include <vector>
#include "SXS_Template.h"

namespace SXS
{
// All templates of the measurement job, kept in its attachments: the header
// "SxsTemplates" and one attachment a template.
class TemplateCollectionC
{
public:
    TemplateCollectionC() = default;
    virtual ~TemplateCollectionC();
    TemplateCollectionC(const TemplateCollectionC&) = delete;
    TemplateCollectionC& operator=(const TemplateCollectionC&) = delete;

    void SetDatabase(ODM::DbDatabaseC* poDatabase) { m_poDatabase = poDatabase; }
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }

    unsigned char GetNumOfTemplates() const;
    SxsResultE GetTemplate(const StringC& strName, TemplateC& oTemplate, unsigned char* pucIndex) const;
    const StringC& GetTemplateNameLast() const { return m_strTemplateNameLast; }
    void SetTemplateNameLast(const StringC& strName) { m_strTemplateNameLast = strName; }

    SxsResultE ReadTemplates(bool bForceRead);
    // The whole collection replaces the job's templates in one transaction: a failure on
    // the way leaves the job with the templates it had.
    SxsResultE WriteTemplates();
    SxsResultE WriteTemplateNameLastUsed();
    SxsResultE ReadJobAttachment(bool bForceRead);
    SxsResultE AttachTemplateAccessor();
    SxsResultE DeleteAllUsedJobAttachment();
    SxsResultE WriteJobAttachment();

    static const wchar_t* const HEADER_NAME;

    std::vector<TemplateC> m_vecTemplates;
    ODM::DbDatabaseC* m_poDatabase = nullptr;
    ODM::DbJobAttachmentC m_oRefJobAttachment;
    std::unique_ptr<ODM::DbJobAttachmentC> m_poJobAttachment;
    bool m_bJobAttachmentRead = false;
    bool m_bAccessorAttached = false;
    TemplateAccessorC m_oTemplateAccessor;
    unsigned char m_ucNumOfTemplatesReadFromDbx = SXS_NONE;
    StringC m_strTemplateNameLast;

private:
    // The steps of WriteTemplates inside its transaction; stops at the first failure.
    SxsResultE WriteAll();
    void ReleaseJobAttachment();
    // Forgets the header attachment, so that the next access looks it up again.
    void ForgetJobAttachment();
};
} // namespace SXS

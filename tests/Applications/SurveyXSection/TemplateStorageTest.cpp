// The templates kept in the job's attachments: the fields as another program reads them
// from the job file, attachments written by hand as other programs leave them, and a
// write that fails on the way.
#include "XsJobFixture.h"

#include "SXS_TemplateAccessor.h"
#include "SXS_Utilities.h"

namespace
{
// Checks how cross-section templates get into the job's attachments and back. A test fills a
// collection or inserts attachment rows with SQL, lets a helper write or read them, and compares
// either the raw fields of the job file or the templates a new helper finds. Raw fields are shown
// as kind and value, so "2:3" is the number 3, "9:A" the text A and "11:0" a flag that is off. The
// header attachment SxsTemplates holds the count and the name used last, and each template has an
// attachment numbered from 00. What a helper holds in memory proves nothing about the file, so
// tests take a second helper after a write.
class TemplateStorageTest : public XsJobFixture
{
};

// No write is asked for here, so the header that turns up comes from setting up the helper and
// asking it for the count.
TEST_F(TemplateStorageTest, AJobWithoutAttachmentsReadsAsNoTemplatesAndGainsAnEmptyHeader)
{
    auto poHelper = Helper();
    EXPECT_EQ(0, poHelper->GetNumOfTemplates());
    // The count has to be checked as well as the content: indexing a map adds an empty entry for a
    // key it lacks, so the next check alone would also pass without any header.
    EXPECT_EQ(1u, ReadRawFields().count("SxsTemplates"));
    EXPECT_TRUE(ReadRawFields()["SxsTemplates"].empty());
}

// Template A differs from B in each optional part: it has attribute settings, a free code with a
// value and an element without code. Comparing the whole map also catches fields that should not
// be there.
TEST_F(TemplateStorageTest, TwoTemplatesAreWrittenFieldByField)
{
    SXS::TemplateC oA = Template(L"A", 3);
    oA.m_vecElements[1] = Element(2, L"TOP", SXS::CRC_AfterMeas);
    oA.m_vecElements[1].m_oAttributeValue = ODM::DbVariantC(ODM::VT_WText, L"asphalt", -1);
    oA.m_vecElements[2] = Element(3, L"");
    oA.m_ucAttributeNum = 1;
    oA.m_bShowAttribute = true;
    oA.m_bAttributeSettingsSet = true;
    SXS::TemplateC oB = Template(L"B", 1);
    auto poHelper = Helper();
    poHelper->GetTemplateCollection()->m_vecTemplates = {oA, oB};
    poHelper->GetTemplateCollection()->SetTemplateNameLast(L"B");
    ASSERT_EQ(SXS::Sxs_Ok, poHelper->WriteTemplates());

    // Keys start with the template index in two digits, followed in element fields by the element
    // index in two digits: 0001_CodeName is template 0, element 1. Optional fields are left out
    // rather than stored empty: B has no 01_AttrNum or 01_ShowAttr because its settings were not
    // set, and of all elements only 0001 has an _AttrValue.
    const RawFieldsT mapExpected = {
        {"SxsTemplates", {{"_NumOfTemplates", "2:2"}, {"TemplateNameLast", "9:B"}}},
        {"SxsTemplate00",
         {{"00_NumOfElements", "2:3"}, {"00_TemplateName", "9:A"}, {"00_AttrNum", "2:1"}, {"00_ShowAttr", "11:1"},
          {"0000_ElementNo", "2:1"}, {"0000_CodeType", "2:3"}, {"0000_RecFreeCode", "2:1"},
          {"0000_AttrFixed", "11:0"}, {"0000_CodeName", "9:EP"},
          {"0001_ElementNo", "2:2"}, {"0001_CodeType", "2:2"}, {"0001_RecFreeCode", "2:2"},
          {"0001_AttrValue", "9:asphalt"}, {"0001_AttrFixed", "11:0"}, {"0001_CodeName", "9:TOP"},
          {"0002_ElementNo", "2:3"}, {"0002_CodeType", "2:3"}, {"0002_RecFreeCode", "2:1"},
          {"0002_AttrFixed", "11:0"}, {"0002_CodeName", "9:"}}},
        {"SxsTemplate01",
         {{"01_NumOfElements", "2:1"}, {"01_TemplateName", "9:B"}, {"0100_ElementNo", "2:1"}, {"0100_CodeType", "2:3"},
          {"0100_RecFreeCode", "2:1"}, {"0100_AttrFixed", "11:0"}, {"0100_CodeName", "9:EP"}}}};
    EXPECT_EQ(mapExpected, ReadRawFields());
    // Writing does not touch the elements in memory. The text for "no code" is put in by reading,
    // as the second helper shows below, and the file keeps the empty name "9:".
    EXPECT_EQ(StringC(), poHelper->GetTemplateCollection()->m_vecTemplates[0].m_vecElements[2].m_strCodeName)
        << "the element without code holds the empty name until the templates are read again";

    // A new helper has to take its templates from the job, so the checks from here on cover
    // reading and not what the first helper still holds.
    auto poAgain = Helper();
    const SXS::TemplateCollectionC& oRead = *poAgain->GetTemplateCollection();
    ASSERT_EQ(2u, oRead.m_vecTemplates.size());
    EXPECT_EQ(StringC(L"B"), oRead.GetTemplateNameLast());
    const SXS::TemplateElementC& oFree = oRead.m_vecTemplates[0].m_vecElements[1];
    EXPECT_EQ(StringC(L"TOP"), oFree.m_strCodeName) << "a free code is no list code and stays";
    EXPECT_EQ(SXS::CRC_AfterMeas, oFree.m_eCodingRecCode);
    EXPECT_EQ(StringC(L"asphalt"), StringC(oFree.m_oAttributeValue.GetWText()));
    // The file keeps the settings once per template, as 00_AttrNum and 00_ShowAttr, and reading
    // copies them into the elements. The test set them on oA alone and never on this element.
    EXPECT_EQ(1, oFree.m_ucAttributeNum) << "the template's attribute settings reach every element";
    EXPECT_TRUE(oFree.m_bShowAttribute);
    EXPECT_EQ(SXS::UtilitiesC::NoCodeText(), oRead.m_vecTemplates[0].m_vecElements[2].m_strCodeName);
    EXPECT_FALSE(oRead.m_vecTemplates[0].m_vecElements[0].m_oAttributeValue.HasValue());
}

// Index 49 is the last of the 50 elements a template may have. Four digits and the twelve
// characters of _RecFreeCode make 16, as do two digits and the fourteen of _NumOfElements. A
// longer suffix or a third index digit would exceed that length.
TEST_F(TemplateStorageTest, TheLongestKeysHaveSixteenCharactersAndAreKeptWhole)
{
    EXPECT_EQ("0049_RecFreeCode", SXS::TemplateAccessorC::ElementKey(0, 49, "_RecFreeCode"));
    EXPECT_EQ("00_NumOfElements", SXS::TemplateAccessorC::TemplateKey(0, "_NumOfElements"));
    SXS::TemplateC oTemplate = Template(L"Fifty", SXS::MAX_NUM_OF_ELEMENTS_IN_TEMPLATE);
    WriteTemplates({oTemplate});
    RawFieldsT mapFields = ReadRawFields();
    EXPECT_EQ("2:1", mapFields["SxsTemplate00"]["0049_RecFreeCode"]);
    EXPECT_EQ("2:50", mapFields["SxsTemplate00"]["00_NumOfElements"]);
    // No name used last was set before this write, yet the header has the field, with an empty
    // text.
    EXPECT_EQ("9:", mapFields["SxsTemplates"]["TemplateNameLast"]);
    auto poHelper = Helper();
    ASSERT_EQ(1u, poHelper->GetTemplateCollection()->m_vecTemplates.size());
    EXPECT_EQ(50u, poHelper->GetTemplateCollection()->m_vecTemplates[0].m_vecElements.size());
}

// Reading restores the number and the show flag but does not mark the settings as set, and writing
// stores them only when they are marked. Here 4 is written, read back as 4, written again without
// the mark, and then read as 0. Code that wants to keep the settings over a read and a write must
// set m_bAttributeSettingsSet again.
TEST_F(TemplateStorageTest, AttributeSettingsNotSetSinceTheReadAreLostOnTheNextWrite)
{
    SXS::TemplateC oTemplate = Template(L"A", 1);
    oTemplate.m_ucAttributeNum = 4;
    oTemplate.m_bShowAttribute = true;
    oTemplate.m_bAttributeSettingsSet = true;
    WriteTemplates({oTemplate});
    auto poHelper = Helper();
    EXPECT_EQ(4, poHelper->GetTemplateCollection()->m_vecTemplates[0].m_ucAttributeNum);
    ASSERT_EQ(SXS::Sxs_Ok, poHelper->WriteTemplates());
    auto poAgain = Helper();
    EXPECT_EQ(0, poAgain->GetTemplateCollection()->m_vecTemplates[0].m_ucAttributeNum);
    EXPECT_FALSE(poAgain->GetTemplateCollection()->m_vecTemplates[0].m_bShowAttribute);
    // The field itself is gone, so the 0 read above is the default for an absent field and not a
    // stored zero.
    EXPECT_EQ(0u, ReadRawFields()["SxsTemplate00"].count("00_AttrNum"));
}

// Attachments as another program leaves them: written straight into the job file.
struct HandMadeCaseS
{
    const char* pszName;
    std::string strSql;
    // The result expected from ReadTemplates. An error does not mean an empty collection: the
    // templates read before the fault stay in it.
    SXS::SxsResultE eRead;
    // Name and number of elements of each template expected in the collection, in reading order.
    std::vector<std::pair<std::string, size_t>> vecTemplates;
    // Text of an assertion that reading must report. With nullptr the row makes no statement about
    // assertions, it does not demand that there are none.
    const char* pszAssertion;
};

// Each row replaces the job's attachments and reads them with a new helper. Bad content is
// reported by an assertion and then corrected or cut short: 60 elements become 50, while a header
// that counts 60 templates yields none at all.
TEST_F(TemplateStorageTest, HandMadeAttachmentsReadWithTheDefaultsAndNeverCrash)
{
    // The SQL of one template attachment with its fields.
    const auto Attachment = [](int nId, const char* pszName, const std::string& strFields) {
        // The record of attachment n has the id 1000 + n, and Field uses the same sum, so both
        // must be given the same nId: attachment 2 owns record 1002. With no fields the last
        // INSERT is dropped, since VALUES without a row is not valid SQL.
        return "INSERT INTO attachments(id, name, created) VALUES(" + std::to_string(nId) + ", '" + pszName +
               "', 0);INSERT INTO records(id, owner_kind, owner_id, table_name, code, time_stamp) VALUES(" +
               std::to_string(1000 + nId) + ", 5, " + std::to_string(nId) + ", 'JobAttachment', '', 0);" +
               (strFields.empty() ? "" : "INSERT INTO fields(record_id, key, kind, unit, value) VALUES" + strFields + ";");
    };
    // The value goes into the SQL as it stands, so a text brings its own quotes, as in "'Road'",
    // and a number has none. That lets a row store a value that does not fit the kind its key
    // normally has.
    const auto Field = [](int nId, const char* pszKey, int nKind, const char* pszValue) {
        return "(" + std::to_string(1000 + nId) + ", '" + pszKey + "', " + std::to_string(nKind) + ", 0, " + pszValue +
               ")";
    };
    const std::string strHeaderOne = Attachment(1, "SxsTemplates", Field(1, "_NumOfTemplates", 2, "1"));
    // In the two rows whose header counts 2, the first template is good and the second is absent
    // or has no elements. Both end in Sxs_EmptyTemplate with Road kept. A count of the wrong kind
    // or below zero reads as no templates and is no error.
    const HandMadeCaseS aCases[] = {
        {"fields missing: the name and count only",
         strHeaderOne + Attachment(2, "SxsTemplate00",
                                   Field(2, "00_TemplateName", 9, "'Road'") + "," + Field(2, "00_NumOfElements", 2, "2")),
         SXS::Sxs_Ok, {{"Road", 2}}, "oTemplateElement.m_ucNumber==(ucElementIndex+1)"},
        {"element numbers out of order",
         strHeaderOne + Attachment(2, "SxsTemplate00",
                                   Field(2, "00_TemplateName", 9, "'Road'") + "," + Field(2, "00_NumOfElements", 2, "2") +
                                       "," + Field(2, "0001_ElementNo", 2, "5") + "," + Field(2, "0000_ElementNo", 2, "1")),
         SXS::Sxs_Ok, {{"Road", 2}}, "oTemplateElement.m_ucNumber==(ucElementIndex+1)"},
        {"a count of 60 elements",
         strHeaderOne + Attachment(2, "SxsTemplate00",
                                   Field(2, "00_TemplateName", 9, "'Long'") + "," + Field(2, "00_NumOfElements", 2, "60")),
         SXS::Sxs_Ok, {{"Long", 50}}, "MAX_NUM_OF_ELEMENTS_IN_TEMPLATE>=ucNumberOfElement"},
        {"a count of 60 templates", Attachment(1, "SxsTemplates", Field(1, "_NumOfTemplates", 2, "60")),
         SXS::Sxs_EmptyTemplate, {}, "MAX_NUM_OF_TEMPLATES>=m_ucNumOfTemplatesReadFromDbx"},
        {"a header counting a missing attachment",
         Attachment(1, "SxsTemplates", Field(1, "_NumOfTemplates", 2, "2")) +
             Attachment(2, "SxsTemplate00",
                        Field(2, "00_TemplateName", 9, "'Road'") + "," + Field(2, "00_NumOfElements", 2, "1")),
         SXS::Sxs_EmptyTemplate, {{"Road", 1}}, "Sxs_Ok == eSE"},
        {"a template stored without elements last",
         Attachment(1, "SxsTemplates", Field(1, "_NumOfTemplates", 2, "2")) +
             Attachment(2, "SxsTemplate00", Field(2, "00_TemplateName", 9, "'Road'") + "," +
                                                Field(2, "00_NumOfElements", 2, "1")) +
             Attachment(3, "SxsTemplate01", Field(3, "01_TemplateName", 9, "'Empty'") + "," +
                                                Field(3, "01_NumOfElements", 2, "0")),
         SXS::Sxs_EmptyTemplate, {{"Road", 1}}, "Sxs_Ok == eSE"},
        {"a count of the wrong kind", Attachment(1, "SxsTemplates", Field(1, "_NumOfTemplates", 9, "'two'")),
         SXS::Sxs_Ok, {}, nullptr},
        {"a negative count", Attachment(1, "SxsTemplates", Field(1, "_NumOfTemplates", 2, "-3")), SXS::Sxs_Ok, {},
         nullptr},
        {"a name of the wrong kind",
         strHeaderOne + Attachment(2, "SxsTemplate00",
                                   Field(2, "00_TemplateName", 2, "7") + "," + Field(2, "00_NumOfElements", 2, "1")),
         SXS::Sxs_Ok, {{"", 1}}, nullptr},
    };
    for (const HandMadeCaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The rows reuse the ids 1 to 3 and 1001 to 1003, so what the row before left must go
        // before the new inserts. Owner kind 5 is the one Attachment gives its records.
        ExecSql("DELETE FROM attachments; DELETE FROM records WHERE owner_kind = 5;" + oCase.strSql);
        // Without this an assertion reported for an earlier row could satisfy the check at the end
        // of this one; several rows expect the same text.
        UTL::ClearAssertionReports();
        // Set up by hand instead of through Helper(), because the row needs the result of
        // ReadTemplates itself. Database and configuration are in place before the collection is
        // read.
        SXS::TemplateHelperC oHelper;
        oHelper.SetDatabase(m_poDb.get());
        oHelper.SetConfigModel(m_poConfig);
        EXPECT_EQ(oCase.eRead, oHelper.GetTemplateCollection()->ReadTemplates(true));
        const std::vector<SXS::TemplateC>& vecRead = oHelper.GetTemplateCollection()->m_vecTemplates;
        // The loop below indexes both vectors with n, so their sizes must agree first. A failed
        // ASSERT leaves the whole test, and the rows after it are not run.
        ASSERT_EQ(oCase.vecTemplates.size(), vecRead.size());
        for (size_t n = 0; n < vecRead.size(); ++n)
        {
            EXPECT_EQ(StringC::FromUtf8(oCase.vecTemplates[n].first), vecRead[n].m_strName);
            ASSERT_EQ(oCase.vecTemplates[n].second, vecRead[n].m_vecElements.size());
            for (size_t e = 0; e < vecRead[n].m_vecElements.size(); ++e)
            {
                // The number follows from the position and not from the file: in the row out of
                // order the second element is stored as 5 and must read as 2.
                EXPECT_EQ(e + 1, vecRead[n].m_vecElements[e].m_ucNumber) << "renumbered on reading";
            }
        }
        if (oCase.pszAssertion != nullptr)
        {
            EXPECT_TRUE(HasAssertion(oCase.pszAssertion));
        }
    }
}

TEST_F(TemplateStorageTest, AMissingFieldReadsAsItsDefault)
{
    // Record 11 belongs to the header and record 12 to the template. The template has its count
    // and name but no element field, so everything checked on the element below is a default.
    ExecSql("INSERT INTO attachments(id, name, created) VALUES(1, 'SxsTemplates', 0), (2, 'SxsTemplate00', 0);"
            "INSERT INTO records(id, owner_kind, owner_id, table_name, code, time_stamp) VALUES"
            "(11, 5, 1, 'JobAttachment', '', 0), (12, 5, 2, 'JobAttachment', '', 0);"
            "INSERT INTO fields(record_id, key, kind, unit, value) VALUES (11, '_NumOfTemplates', 2, 0, 1),"
            "(12, '00_NumOfElements', 2, 0, 1), (12, '00_TemplateName', 9, 0, 'Bare');");
    auto poHelper = Helper();
    ASSERT_EQ(1u, poHelper->GetTemplateCollection()->m_vecTemplates.size());
    const SXS::TemplateElementC& oElement = poHelper->GetTemplateCollection()->m_vecTemplates[0].m_vecElements[0];
    EXPECT_EQ(0, oElement.m_eCodeType);
    EXPECT_EQ(SXS::CRC_Undefined, oElement.m_eCodingRecCode);
    EXPECT_TRUE(oElement.m_bAttributeFixed) << "an absent fixed flag reads as fixed";
    EXPECT_FALSE(oElement.m_oAttributeValue.HasValue());
    // An absent name ends up the same as a stored empty one.
    EXPECT_EQ(SXS::UtilitiesC::NoCodeText(), oElement.m_strCodeName);
}

TEST_F(TemplateStorageTest, ACodeTheListLacksReadsAsNoCode)
{
    SXS::TemplateC oTemplate = Template(L"A", 2);
    oTemplate.m_vecElements[1] = Element(4, L"KERB");
    WriteTemplates({oTemplate});
    // The code is deleted between writing and reading: the attachment still names KERB, and only
    // the code list has changed when the helper reads.
    ABL::DeleteCode(ABL::FindCode(L"KERB", 4, m_poDb.get()));
    auto poHelper = Helper();
    const SXS::TemplateC& oRead = poHelper->GetTemplateCollection()->m_vecTemplates[0];
    EXPECT_EQ(StringC(L"EP"), oRead.m_vecElements[0].m_strCodeName);
    EXPECT_EQ(SXS::UtilitiesC::NoCodeText(), oRead.m_vecElements[1].m_strCodeName);
    // Only the name is replaced. The element keeps the stored type.
    EXPECT_EQ(4, oRead.m_vecElements[1].m_eCodeType);
}

// The collection is read in one go with each code looked up once; element by element on a
// copy of each attachment, every code looked up afresh, must come out the same.
TEST_F(TemplateStorageTest, TheCollectionReadsAsEveryElementReadOnItsOwn)
{
    // The elements cover the different outcomes of a look-up: EP as type 3 and as type 4, KERB
    // twice, the free code TOP with a value, and no code at all.
    SXS::TemplateC oA = Template(L"A", 6);
    oA.m_vecElements[1] = Element(4, L"KERB", SXS::CRC_AfterMeas);
    oA.m_vecElements[2] = Element(4, L"EP");
    oA.m_vecElements[3] = Element(2, L"TOP");
    oA.m_vecElements[3].m_oAttributeValue = ODM::DbVariantC(ODM::VT_WText, L"asphalt", -1);
    oA.m_vecElements[4] = Element(4, L"KERB");
    oA.m_vecElements[5] = Element(3, L"");
    // The elements put in above get their position as number, 1 to 6, which is the order reading
    // asserts.
    for (size_t n = 0; n < oA.m_vecElements.size(); ++n)
    {
        oA.m_vecElements[n].m_ucNumber = static_cast<unsigned char>(n + 1);
    }
    // B repeats the codes of A, so results remembered from the first template are put to use in
    // the second.
    SXS::TemplateC oB = oA;
    oB.m_strName = L"B";
    StoreCode(L"EP", 4, {});
    WriteTemplates({oA, oB, Template(L"C", 1)});
    // Both ways of reading run after the deletions and so face the same code list, while the
    // attachments still name the deleted codes.
    ABL::DeleteCode(ABL::FindCode(L"KERB", 4, m_poDb.get()));
    ABL::DeleteCode(ABL::FindCode(L"EP", 4, m_poDb.get()));

    auto poHelper = Helper();
    const std::vector<SXS::TemplateC>& vecRead = poHelper->GetTemplateCollection()->m_vecTemplates;
    ASSERT_EQ(3u, vecRead.size());
    for (unsigned char ucT = 0; ucT < vecRead.size(); ++ucT)
    {
        // Owns the copy for one pass of the loop. The accessor is attached to the copy's record
        // and is declared after it, so that it is destroyed first.
        std::unique_ptr<ODM::DbJobAttachmentC> poCopy;
        ASSERT_TRUE(SXS::UtilitiesC::CreateTransientJobAttachment(
            SXS::UtilitiesC::FindJobAttachment(m_poDb.get(), SXS::TemplateC::AttachmentName(ucT)), poCopy));
        SXS::TemplateAccessorC oAccessor;
        oAccessor.Attach(*poCopy->GetRecord());
        ASSERT_EQ(oAccessor.GetNumOfElements(ucT), vecRead[ucT].m_vecElements.size());
        for (unsigned char ucE = 0; ucE < vecRead[ucT].m_vecElements.size(); ++ucE)
        {
            // A new element for each read, given only the accessor and the database, has no
            // collection from which it could take an earlier look-up.
            SXS::TemplateElementC oAlone;
            oAlone.m_poTemplateAccessor = &oAccessor;
            oAlone.m_poDatabase = m_poDb.get();
            ASSERT_EQ(SXS::Sxs_Ok, oAlone.ReadElement(ucT, ucE));
            const SXS::TemplateElementC& oElement = vecRead[ucT].m_vecElements[ucE];
            // The casts make the indexes print as numbers; an unsigned char would be streamed as a
            // character.
            SCOPED_TRACE(testing::Message() << "template " << int(ucT) << ", element " << int(ucE));
            EXPECT_EQ(oAlone.m_ucNumber, oElement.m_ucNumber);
            EXPECT_EQ(oAlone.m_eCodeType, oElement.m_eCodeType);
            EXPECT_EQ(oAlone.m_eCodingRecCode, oElement.m_eCodingRecCode);
            EXPECT_EQ(oAlone.m_strCodeName, oElement.m_strCodeName);
            EXPECT_EQ(oAlone.m_bAttributeFixed, oElement.m_bAttributeFixed);
            EXPECT_EQ(oAlone.m_oAttributeValue.HasValue(), oElement.m_oAttributeValue.HasValue());
            if (oAlone.m_oAttributeValue.HasValue())
            {
                EXPECT_EQ(StringC(oAlone.m_oAttributeValue.GetWText()), StringC(oElement.m_oAttributeValue.GetWText()));
            }
        }
        // Detached while the copy still exists, since poCopy is released at the end of this pass.
        oAccessor.Detach();
    }
    // The look-up of a code is by name and type: EP stays in the list as a point code only.
    EXPECT_EQ(StringC(L"EP"), vecRead[0].m_vecElements[0].m_strCodeName);
    // Only EP of type 4 was deleted. A look-up that remembered codes by name alone would give this
    // element the result of element 0.
    EXPECT_EQ(SXS::UtilitiesC::NoCodeText(), vecRead[0].m_vecElements[2].m_strCodeName);
    EXPECT_EQ(SXS::UtilitiesC::NoCodeText(), vecRead[1].m_vecElements[4].m_strCodeName);
    EXPECT_EQ(StringC(L"TOP"), vecRead[1].m_vecElements[3].m_strCodeName);
}

// The job's attachments stay byte for byte as they were when the write fails anywhere.
TEST_F(TemplateStorageTest, AWriteThatFailsOnTheWayLeavesTheJobsTemplatesAsTheyWere)
{
    // The map taken here serves all rows below, so every row has to start from exactly these three
    // templates.
    WriteTemplates({Template(L"A", 2), Template(L"B", 1), Template(L"C", 3)});
    const RawFieldsT mapBefore = ReadRawFields();
    // The occurrences follow the order of the write. Deleting starts with the header, so the third
    // deletion is that of the second template. Storing ends with the header: two templates are
    // left to write, so store 2 is the last template and store 3 the header. A change to that
    // order needs new numbers here.
    const struct
    {
        const char* pszWhere;
        const char* pszOperation;
        unsigned nOccurrence;
    } aCases[] = {{"the header's deletion", "DeleteAttachment", 1},
                  {"a template's deletion", "DeleteAttachment", 3},
                  {"an element write", "SetField", 12},
                  {"a template's store", "StoreAttachmentRecord", 2},
                  {"the header's store", "StoreAttachmentRecord", 3},
                  {"the commit", "Commit", 1}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszWhere);
        auto poHelper = Helper();
        SXS::TemplateCollectionC& oCollection = *poHelper->GetTemplateCollection();
        // Without A the collection differs from the job in count, names and indexes, so a write
        // that got through in part would show in the raw fields.
        oCollection.m_vecTemplates.erase(oCollection.m_vecTemplates.begin());
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        // Armed only after the helper has read the job, so that the occurrences are counted from
        // the write on.
        ODM::DbFaultC::FailAt(oCase.pszOperation, oCase.nOccurrence);
        EXPECT_EQ(SXS::Sxs_Error, poHelper->WriteTemplates());
        EXPECT_FALSE(ODM::DbFaultC::IsArmed()) << "the fault fell due";
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "reported once";
        EXPECT_EQ(mapBefore, ReadRawFields());
        // The vector holds two templates by now, but the job still has three. The number must stay
        // at the job's state until a write succeeds.
        EXPECT_EQ(3, oCollection.m_ucNumOfTemplatesReadFromDbx) << "the collection still counts the job's templates";

        ODM::DbFaultC::Clear();
        ASSERT_EQ(SXS::Sxs_Ok, poHelper->WriteTemplates()) << "the same collection is written once the fault is gone";
        auto poAgain = Helper();
        ASSERT_EQ(2u, poAgain->GetTemplateCollection()->m_vecTemplates.size());
        // The two templates now take 00 and 01, so the attachment of the former third one must be
        // gone and not merely uncounted.
        EXPECT_EQ(0u, ReadRawFields().count("SxsTemplate02"));
        // Puts back the state of mapBefore for the next row, as the successful write above has
        // changed the job.
        WriteTemplates({Template(L"A", 2), Template(L"B", 1), Template(L"C", 3)});
    }
}

TEST_F(TemplateStorageTest, OnlyTheNameUsedLastIsWrittenAlone)
{
    WriteTemplates({Template(L"A", 1), Template(L"B", 1)});
    auto poHelper = Helper();
    // The collection is emptied on purpose: if the call wrote more than the name, the stored count
    // would drop from 2 to 0.
    poHelper->GetTemplateCollection()->m_vecTemplates.clear();
    poHelper->GetTemplateCollection()->SetTemplateNameLast(L"B");
    EXPECT_EQ(SXS::Sxs_Ok, poHelper->GetTemplateCollection()->WriteTemplateNameLastUsed());
    RawFieldsT mapFields = ReadRawFields();
    EXPECT_EQ("9:B", mapFields["SxsTemplates"]["TemplateNameLast"]);
    EXPECT_EQ("2:2", mapFields["SxsTemplates"]["_NumOfTemplates"]) << "the templates stay as stored";
}
} // namespace

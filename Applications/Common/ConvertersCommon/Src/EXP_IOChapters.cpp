/*
 * Collects the parts of one output file in separate streams and joins them into the first.
 * ChaptersC owns its chapters and each chapter owns its stream, so destroying the list finishes
 * and frees them all. Join appends the later parts and deletes their files; without a Join the
 * destructor deletes those files unread and keeps chapter 1.
 */
#include "EXP_IOChapters.h"

#include "IO_IOException.h"
#include "UTL/Report.h"

namespace EXP
{
ChapterC::~ChapterC()
{
    if (Stream == nullptr)
    {
        return;
    }
    // A chapter goes also while an exception unwinds the writer: a file that cannot be
    // closed is told to the log, never thrown from here.
    try
    {
        // After Join or Discard the stream has been finished once already. The second call must
        // therefore be harmless, as it is for a StreamWriterC, whose Close returns at once when no
        // file is open.
        Stream->Finish();
    }
    catch (const IO::IOException& oError)
    {
        UTL_LOG(UTL::LOG_Error, "chapter %s: %s\n", Stream->GetPath(), oError.GetMessage().ToUtf8().c_str());
    }
    delete Stream;
}

ChaptersC::~ChaptersC()
{
    if (m_vecChapter.size() > 1)
    {
        UTL_ASSERT_TEXT("m_vecChapter.size() == 1");
    }
    // Counting starts at 1 because index 0 is the file itself, which has to stay on disk.
    for (size_t i = 1; i < m_vecChapter.size(); ++i)
    {
        // Join empties the slots it has dealt with, so an exception thrown halfway leaves null
        // entries here.
        if (m_vecChapter[i])
        {
            Discard(*m_vecChapter[i]);
        }
    }
    m_vecChapter.clear();
}

void ChaptersC::Discard(ChapterC& oChapter)
{
    if (oChapter.Stream == nullptr)
    {
        return;
    }
    try
    {
        oChapter.Stream->Finish();
    }
    catch (const IO::IOException& oError)
    {
        UTL_LOG(UTL::LOG_Error, "chapter %s: %s\n", oChapter.Stream->GetPath(), oError.GetMessage().ToUtf8().c_str());
    }
    // The file is closed first, since Windows does not normally delete one that is open. The path
    // belongs to the stream, so the chapter must still exist.
    if (!IO::File::Delete(oChapter.Stream->GetPath()))
    {
        UTL_ASSERT_TEXT("IO::File::Delete((*it)->Stream->GetPath())");
    }
}

void ChaptersC::Add(ChapterC* poChapter)
{
    if (poChapter == nullptr || poChapter->Stream == nullptr)
    {
        UTL_ASSERT_TEXT("pChapter->Stream != 0");
        // Ownership passes to Add even when the chapter is turned down, so the caller must not use
        // or delete it afterwards.
        delete poChapter;
        return;
    }
    AddUnchecked(poChapter);
}

void ChaptersC::AddUnchecked(ChapterC* poChapter) { m_vecChapter.emplace_back(poChapter); }

bool ChaptersC::SetCurrent(int nChapter)
{
    if (nChapter < 1 || nChapter > static_cast<int>(m_vecChapter.size()))
    {
        return false;
    }
    m_nCurrent = nChapter;
    return true;
}

ChapterC* ChaptersC::Current() const
{
    // The number starts at 0, so there is no current chapter until SetCurrent or Join has run.
    if (m_nCurrent <= 0)
    {
        UTL_ASSERT_TEXT("m_nCurrent > 0");
        return nullptr;
    }
    if (m_nCurrent > static_cast<int>(m_vecChapter.size()))
    {
        UTL_ASSERT_TEXT("m_nCurrent <= m_vecChapter.size()");
        return nullptr;
    }
    return m_vecChapter[m_nCurrent - 1].get();
}

bool ChaptersC::Join()
{
    if (m_vecChapter.empty())
    {
        UTL_ASSERT_TEXT("m_vecChapter.size() > 0");
        return false;
    }
    IO::StreamWriterC* poFirst = m_vecChapter.front()->Stream;
    if (poFirst == nullptr)
    {
        return false;
    }
    for (size_t i = 1; i < m_vecChapter.size(); ++i)
    {
        std::unique_ptr<ChapterC>& spChapter = m_vecChapter[i];
        if (!spChapter || spChapter->Stream == nullptr)
        {
            continue;
        }
        // The order matters: the chapter adds its closing records while its stream is open, then
        // the stream is closed so that all its bytes are on disk when AppendFile reads them by
        // path.
        spChapter->Finish(poFirst);
        spChapter->Stream->Finish();
        poFirst->Flush();
        poFirst->AppendFile(spChapter->Stream->GetPath());
        if (!IO::File::Delete(spChapter->Stream->GetPath()))
        {
            UTL_ASSERT_TEXT("IO::File::Delete((*it)->Stream->GetPath())");
        }
        // The chapter goes last because its stream supplies the path for both the append and the
        // delete.
        spChapter.reset();
    }
    // This drops the emptied slots, and chapters skipped for want of a stream go with them.
    m_vecChapter.resize(1);
    poFirst->Flush();
    m_nCurrent = 1;
    return m_vecChapter.size() == 1;
}
} // namespace EXP

/*
 * Asks the operating system what a path is and what the entries of a folder are, and puts each
 * answer into a FileFacts. On Windows a listing already carries the facts of plain files, so only
 * folders and links are opened for the rest; elsewhere each entry is asked about relative to the
 * open folder. A single path and a listing both end in describe, so they agree on what a link or a
 * folder is. A question that fails gives a default FileFacts, whose kind is missing.
 */
#include "presets/FileFacts.h"

#if JUCE_WINDOWS
    #include <windows.h>
#else
    #include <dirent.h>
    #include <fcntl.h>
    #include <sys/stat.h>
#endif

namespace vrnx
{

namespace
{
#if JUCE_WINDOWS
FileFacts::Kind kindOf (DWORD attributes)
{
    // The folder bit decides first, whatever other bits are set with it.
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileFacts::Kind::folder;

    return (attributes & FILE_ATTRIBUTE_DEVICE) != 0 ? FileFacts::Kind::other : FileFacts::Kind::file;
}

juce::int64 join (DWORD high, DWORD low)
{
    // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. A
    // high of 1 and a low of 5 give 4294967301.
    return (juce::int64) (((juce::uint64) high << 32) | low);
}

/** Opening the path, which follows links and junctions, is the only way to learn which folder it is. */
FileFacts askThroughHandle (const juce::File& path, bool isLink)
{
    // An access of 0 asks for the attributes alone and not for the content. Without
    // FILE_FLAG_BACKUP_SEMANTICS, CreateFileW opens no folders.
    const auto handle = CreateFileW (path.getFullPathName().toWideCharPointer(), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS, nullptr);

    if (handle == INVALID_HANDLE_VALUE)
        return {};

    BY_HANDLE_FILE_INFORMATION information {};
    const auto known = GetFileInformationByHandle (handle, &information) != 0;
    // Closed before the answer is looked at, so that neither return leaves the handle open.
    CloseHandle (handle);

    if (! known)
        return {};

    return { kindOf (information.dwFileAttributes),
             isLink,
             join (information.nFileSizeHigh, information.nFileSizeLow),
             join (information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime),
             { information.dwVolumeSerialNumber,
               (juce::uint64) join (information.nFileIndexHigh, information.nFileIndexLow) } };
}

/** What a listing of the folder or a question about one file says already. */
template <typename Data>
FileFacts describe (const juce::File& path, const Data& data)
{
    const auto isLink = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;

    // The data has no identity in it, and for a link it describes the link and not its target. A
    // plain file needs neither, so it is spared the cost of being opened.
    if (isLink || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return askThroughHandle (path, isLink);

    return { kindOf (data.dwFileAttributes),
             false,
             join (data.nFileSizeHigh, data.nFileSizeLow),
             join (data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime),
             {} };
}
#else
/** Relative to an open folder, so that the system need not walk the whole path again for each entry. */
FileFacts describe (int folder, const char* name)
{
    struct stat facts
    {
    };

    // The link itself is asked about first, since only that shows that there is one. The second
    // question then overwrites the facts with the target's, and a link that leads nowhere fails it
    // and counts as missing.
    if (fstatat (folder, name, &facts, AT_SYMLINK_NOFOLLOW) != 0)
        return {};

    const auto isLink = S_ISLNK (facts.st_mode);

    if (isLink && fstatat (folder, name, &facts, 0) != 0)
        return {};

    const auto kind = S_ISDIR (facts.st_mode)   ? FileFacts::Kind::folder
                      : S_ISREG (facts.st_mode) ? FileFacts::Kind::file
                                                : FileFacts::Kind::other;

    // The time is in nanoseconds: 2 seconds and 5 nanoseconds give 2000000005.
    return { kind,
             isLink,
             (juce::int64) facts.st_size,
             (juce::int64) facts.st_mtim.tv_sec * 1000000000 + facts.st_mtim.tv_nsec,
             { (juce::uint64) facts.st_dev, (juce::uint64) facts.st_ino } };
}
#endif
} // namespace

#if JUCE_WINDOWS
FileFacts FileFacts::of (const juce::File& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data {};

    if (GetFileAttributesExW (path.getFullPathName().toWideCharPointer(), GetFileExInfoStandard, &data) == 0)
        return {};

    return describe (path, data);
}

std::vector<FileFacts::Entry> FileFacts::list (const juce::File& folder)
{
    std::vector<Entry> entries;
    WIN32_FIND_DATAW data {};
    const auto pattern = folder.getChildFile ("*").getFullPathName();
    const auto search = FindFirstFileExW (pattern.toWideCharPointer(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                          nullptr, FIND_FIRST_EX_LARGE_FETCH);

    if (search == INVALID_HANDLE_VALUE)
        return entries;

    // The search has already filled in the first entry, so it is used before the next one is
    // fetched.
    do
    {
        const juce::String name (data.cFileName);

        if (name != "." && name != "..")
            entries.push_back ({ name, describe (folder.getChildFile (name), data) });
    } while (FindNextFileW (search, &data) != 0);

    FindClose (search);
    return entries;
}
#else
FileFacts FileFacts::of (const juce::File& path)
{
    // The full path is absolute, so the folder given with it plays no part.
    return describe (AT_FDCWD, path.getFullPathName().toRawUTF8());
}

std::vector<FileFacts::Entry> FileFacts::list (const juce::File& folder)
{
    std::vector<Entry> entries;
    auto* const listing = opendir (folder.getFullPathName().toRawUTF8());

    if (listing == nullptr)
        return entries;

    while (const auto* entry = readdir (listing))
    {
        const juce::String name (juce::CharPointer_UTF8 (entry->d_name));

        // The system is asked with the raw bytes of the name, so the answer does not depend on
        // their surviving the conversion to juce::String.
        if (name != "." && name != "..")
            entries.push_back ({ name, describe (dirfd (listing), entry->d_name) });
    }

    closedir (listing);
    return entries;
}
#endif

} // namespace vrnx

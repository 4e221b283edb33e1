#pragma once
// Files and folders. Paths in the program's data keep the backslashes of their original
// platform; every routine here accepts them and turns "\" into "/". When a path does not exist
// as written, a name that differs only in letter case is looked for, component by component,
// as a case-insensitive file system would find it. Paths produced here use "/".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder of the running executable, ending in "/". Tests may point it elsewhere.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

// Backslashes become "/"; nothing else changes.
std::string SlashPath(std::string_view path);
// SlashPath, then every missing component replaced by an existing one that differs only in
// letter case (the first in directory order); components with no such twin stay as given.
std::string NativePath(std::string_view path);

bool IsAbsolutePath(std::string_view path);
// A relative path joined to this program's current folder (backslashes made "/"), for a program
// started elsewhere or one that changes its own folder; an absolute or empty path stays as given.
std::string WholePath(std::string_view path);
// Ensures one trailing "/" (an empty path stays empty).
std::string IncludeTrailingSlash(std::string_view path);
// The path up to and including its last separator ("/" or "\"); empty when there is none.
std::string ExtractFilePath(std::string_view path);
// The part after the last separator.
std::string ExtractFileName(std::string_view path);

bool FileExists(std::string_view path);       // a regular file (links followed)
bool DirectoryExists(std::string_view path);  // a folder (links followed)
bool PathExists(std::string_view path);       // anything, a dangling link included
bool IsSymbolicLink(std::string_view path);

bool CreateDir(std::string_view path);         // one level; true when it exists afterwards
bool ForceDirectories(std::string_view path);  // every missing level
bool DeleteFile(std::string_view path);        // a file or a link, never a folder
bool CopyFile(std::string_view from, std::string_view to, bool failIfExists);
// Deletes a folder and everything in it without following symbolic links. Refuses an empty,
// relative or root path. Returns true when nothing is left.
bool RemoveTree(std::string_view path);

// The size in bytes, or -1 when the file cannot be read.
std::int64_t FileSize(std::string_view path);

// The path of a temporary file beside target: its folder, then "." + target's name + suffix.
// The name is cut (at the start of a character) where the whole would be longer than a file name
// may be, so a target of the longest allowed name still gets a temporary file beside it.
std::string TemporaryPathBeside(std::string_view target, std::string_view suffix);
// Writes the whole content to a temporary file beside the target, then renames it into place,
// so a crash never leaves half a file. The new file keeps the replaced one's mode and owner
// (GiveModeOfReplaced). Returns false (and leaves the target alone) on failure.
// With durable (the default) the content reaches the disk before the rename, so it survives a
// power cut too; small lists that are rewritten often may skip that wait.
bool WriteFileAtomic(std::string_view path, std::string_view content, bool durable = true);
// Gives a new file, open as fd, that is about to be renamed over target the permissions of the
// regular file it replaces (and its owner and group, as far as the process may set them), so a
// private file stays private after a save; when target is missing, or is no regular file, the
// usual mode of a new file (0666 less the umask), for a link no more open than the file it
// points at.
void GiveModeOfReplaced(int fd, std::string_view target);
// Renames a finished file, written by someone else (another program, the office) beside target,
// over target, giving it first the replaced file's permissions and owner (GiveModeOfReplaced).
// Returns false with errno set when it cannot; the finished file is then left where it was.
bool ReplaceWithFinishedFile(std::string_view finished, std::string_view target);
// Reads the whole file; false when it cannot be read or is no regular file (a folder, a named
// pipe, a device), which is never opened.
bool ReadFile(std::string_view path, std::string& content);

struct FolderEntry {
  std::string name;  // as stored on disk
  bool isFolder = false;
};
// The entries of a folder whose names match a wildcard mask ("*", "?", letter case ignored;
// "*.*" matches every name), in name order; "." and ".." are never listed.
std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view mask = "*");
bool MatchesMask(std::string_view name, std::string_view mask);

// True when the path lies on a network file system (NFS, SMB/CIFS, network FUSE mounts).
bool IsRemoteFileSystem(std::string_view path);

}  // namespace platform

// Writing a file of the program or of its tools: the one safe save, and the walk of a path that
// both the save and the reading of a file take.
//
// A path is the file system's form of the name (On_Disk_Name). Every symbolic link on the way to
// the file, in a folder of the path as at its end, is followed only where the system would follow
// that link with links in shared folders guarded (fs.protected_symlinks), and here in every
// component of the path: in a sticky folder that everybody may write only a link of the user or
// of the folder's owner; another's link there refuses the path (EACCES), as a link that leads
// round in a loop does (ELOOP). The file is then reached in the folder the walk ends in, never by
// its name again, so that nothing put in the way meanwhile redirects it.
//
// A save writes a temporary file created exclusively beside the file the path leads to (no link
// followed, never a file that was there) and renames it over that file once it is written whole.
// What stands there and is no regular file (a device, a FIFO, a directory) is never written over:
// the save is refused (EINVAL, EISDIR for a directory). The new file is readable and writable by
// its owner and has the mode the umask gives, never more than the old file had.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// The file a path leads to: the folder it lies in (open, no link in its way that the rule above
// refuses), its name there, and the path of it as reached (without links). Closes the folder
// when it goes.
class ReachedFile {
 public:
  ReachedFile() = default;
  ReachedFile(const ReachedFile&) = delete;
  ReachedFile& operator=(const ReachedFile&) = delete;
  ReachedFile(ReachedFile&& other) noexcept;
  ReachedFile& operator=(ReachedFile&& other) noexcept;
  ~ReachedFile();

  int folder() const { return folder_; }
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // The folder's descriptor, which the caller now closes.
  int Release_Folder();

 private:
  friend bool Reach_File(const char* path, bool follow_last_link, ReachedFile* reached);
  int folder_ = -1;
  std::string name_;
  std::string path_;
};

// Walks the path: every symbolic link of its folders, and with follow_last_link the one at its
// end, followed as the rule above allows. True with the folder and the name of the file (which
// need not exist); false with errno: EACCES for a link the rule refuses, ELOOP for links that do
// not end, ENOENT or ENOTDIR for a folder that is missing or none, or the reason of the system.
bool Reach_File(const char* path, bool follow_last_link, ReachedFile* reached);

// Whether the walk of the path meets a symbolic link that the rule above refuses (a link of
// another user in a sticky folder that everybody may write), in a folder of the path or at its
// end; false for anything else.
bool Path_Holds_Refused_Link(const char* path);

// Writes a temporary file in the folder of the file the path leads to through the writer (0:
// all written), checks the writer, the flush and the close, and renames the temporary file over
// that file. On any failure the temporary file is removed and the old file stays as it was.
// 0 on success, 1 on failure (errno then tells the reason of the first step that failed).
int Save_File_Safely(const char* path, const std::function<int(std::FILE*)>& writer);

// The same, and the old file is kept under its name followed by the suffix (a rename, which
// needs no right to read it) just before the new file takes its place; when it cannot be kept
// (a folder that refuses the rename), nothing is saved and errno tells why. A copy kept by an
// earlier save stays: the new copy takes a name of its own (Keep_File_Aside).
int Save_File_Keeping_Old(const char* path, const char* suffix,
                          const std::function<int(std::FILE*)>& writer);

// The same for a file of a fixed name in a folder that others may write (TEMP): a symbolic link
// standing at the path is never followed, the save is refused (ELOOP); one put there later is
// replaced by the rename, never written through.
int Save_File_Not_Through_Link(const char* path, const std::function<int(std::FILE*)>& writer);

// Renames the file to its name followed by the suffix, or, where an earlier copy holds that name,
// to the first free one of that name followed by ".2", ".3" ...; never over an existing file. 0
// with the name taken, else 1 with errno (ENOENT: no file to keep).
int Keep_File_Aside(const char* path, const char* suffix, std::string* kept_name);

// The same in two halves for a writer that closes the file itself: Begin_Safe_Save opens a
// temporary file beside the file the path leads to and names it; null when it cannot be created
// or the path leads to no regular file. Begin_Save_Not_Through_Link does so for a file of a
// fixed name in TEMP (a link at the path refused with ELOOP). Finish_Safe_Save, after the caller
// has closed the file, renames the temporary file over the file it replaces when the caller
// reports every write and the close good, and removes it otherwise; 0 when the path now holds
// the new file, else 1. On a failure errno tells the reason (for a bad report: errno as the
// caller left it).
std::FILE* Begin_Safe_Save(const char* path, std::string* temp_name);
std::FILE* Begin_Save_Not_Through_Link(const char* path, std::string* temp_name);
int Finish_Safe_Save(const char* path, const std::string& temp_name, bool written);
// The same for a save that makes a new file: a file that stands at the name by now is kept, and
// the save fails with EEXIST.
int Finish_Safe_Save_As_New(const char* path, const std::string& temp_name, bool written);

// The descriptor of the temporary file of a save under way, for a child process that writes it
// as its standard output (the stream itself then writes nothing); -1 for another stream.
int Save_Descriptor(std::FILE* file);

// The safe save for a caller that writes a file as a stream of its own and ends it with fclose:
// the stream writes the temporary file beside the file the path leads to ("w", "w+"; "a", "a+"
// begin with a copy of the old file, and "+" lets the caller read back what it wrote), and the
// fclose that ends it renames the temporary file over that file when every write, the sync and
// the close were good, else removes it and fails with the reason (the old file stays as it was).
// Null, with errno, where Begin_Safe_Save refuses the path (or for another mode: EINVAL).
std::FILE* Open_Saved_Stream(const char* path, const char* mode);

// Renames the file of the first path to the second (replacing what stands there, as a rename
// does), both reached through the walk above (a link at either end is renamed or replaced, never
// followed); 0, else 1 with errno.
int Rename_File(const char* from, const char* to);

// Makes the folder of the path, reached through the walk above; 0, else 1 with errno (EEXIST
// where something stands there).
int Make_Folder(const char* path, unsigned mode);

// Creates a new file of the name prefix followed by six letters or digits exclusively in the
// folder, reached through the walk above (no link followed at the new name); its descriptor and
// its path, or -1 with errno.
int Create_New_File(const char* folder, const char* prefix, std::string* path);

// Closes a written file as a save needs it: flush, the stream's error flag, sync to the disk and
// close, each checked; true when all were good, else false with errno the reason of the first
// failure (for a file of Begin_Safe_Save the reason of its first write that failed, however much
// ran in between). The file is closed either way.
bool Close_Saved_File(std::FILE* file);

// From now on a stop signal (SIGTERM, SIGINT, SIGHUP) removes the temporary files of the saves
// under way before the program ends by it, as it would have without (for a run without a window,
// which has no stop signals of its own). A stop signal the process ignores stays ignored.
void Remove_Temporary_Saves_On_Stop();

// The reason, in code page 850, why the file of the path (the file system's form) could not be
// read or saved: a name that stands for a device or a FIFO (refused with EINVAL, also behind a
// link), a link the walk does not follow (EACCES in a shared folder, ELOOP at a fixed name) and
// a file that another user put where the program reads back what this run made are named as
// what they are, every other reason is the system's text.
std::string File_Refusal_Text(const char* path, int reason);

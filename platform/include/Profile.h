// The user's settings: an INI file at $XDG_CONFIG_HOME/trumvale/KR.ini, or the file named
// by TRUMVALE_PROFILE. Every write reaches the disk at once; an unreadable file gives the
// defaults and a warning, and is never overwritten.
//
// The file is read once and kept in memory, so that a read is a lookup; it is read again when
// it changed on disk (another size, modification time, or a file put in its place), and a
// write applies to what is on disk then.
//
// A write renames a new file over the old one, and only ever over a regular file: when the
// path is a device, a folder or a link (to anything, a regular file included) nothing is
// written and one warning says so. A link to a regular file is still read. A write that is
// lost, for that or any other reason, is said once in a message box ("Settings cannot be
// saved to <path>: <reason>"); the values written stay in memory for the rest of the run.
//
// A write changes the line of its key and no other byte of the file: other sections,
// comments and lines that are not settings stay as they were. Values are written in UTF-8;
// one stored in another encoding reads as windows-1251 and, written back unchanged, keeps
// its bytes.
//
// A long value (a game's score history) is not kept in memory: it is read from the file when
// asked for. Appending to a value whose line is the file's last writes only the appended
// bytes, at the end of that line, and reaches the disk before it returns; any other append
// writes the file anew, as a write does.
#pragma once

#include "CString.h"

#include <cstdint>
#include <string>

namespace platform {
CString ProfilePath();
// Forgets what was read, so that the next access reads the file again (tests).
void ReloadProfile();

int GetProfileInt(const CString& section, const CString& key, int defaultValue);

// A key read again and again (a timer's speed at every restart): made once, it finds its
// value without building and looking up the key anew while the file stays as it was read.
class ProfileKey {
  public:
    ProfileKey(const CString& section, const CString& key);

  private:
    friend int GetProfileInt(const ProfileKey& key, int defaultValue);
    std::string m_folded;
    mutable const void* m_entry = nullptr; // where its value was found; null when absent
    mutable std::uint64_t m_index = 0;     // which reading of the file that was; 0 for none
};
int GetProfileInt(const ProfileKey& key, int defaultValue);
CString GetProfileString(const CString& section, const CString& key, const CString& defaultValue = CString());
bool WriteProfileInt(const CString& section, const CString& key, int value);
bool WriteProfileString(const CString& section, const CString& key, const CString& value);
// Puts `suffix` after the key's value (the value is `suffix` when the key is absent).
bool AppendProfileString(const CString& section, const CString& key, const CString& suffix);
// True when the key is present in the section.
bool HasProfileValue(const CString& section, const CString& key);
} // namespace platform

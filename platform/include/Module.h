// Dynamic libraries. Only the program's own plug-ins load, by base name ("cards_N",
// "back_N", "language", with or without ".dll"), from the plug-in folder, by absolute
// path. Anything else counts as a missing file.
#pragma once

#include "CString.h"

struct ModuleHandle;
using HMODULE = ModuleHandle*;
using FARPROC = void (*)();

HMODULE LoadLibrary(const CString& name);
FARPROC GetProcAddress(HMODULE module, const char* name);
bool FreeLibrary(HMODULE module);

namespace platform {
// True when the name is one that LoadLibrary accepts.
bool IsPluginName(const CString& name);
// Absolute path of the plug-in file for an accepted name, empty otherwise.
CString PluginPath(const CString& name);
} // namespace platform

// Pictures embedded in a module, found by id. A plug-in switches the current table to its
// own for the length of a call, so that CBitmap::LoadBitmap finds its pictures.
struct ResourceEntry {
    unsigned id;
    const unsigned char* data; // PNG
    unsigned size;
};

struct ResourceTable {
    const ResourceEntry* entries;
    unsigned count;
};

class ModuleSwitch {
  public:
    explicit ModuleSwitch(const ResourceTable& table);
    ~ModuleSwitch();
    ModuleSwitch(const ModuleSwitch&) = delete;
    ModuleSwitch& operator=(const ModuleSwitch&) = delete;

    static const ResourceTable* Current();

  private:
    const ResourceTable* m_previous;
};

/*
 * Implements LoadLibrary, GetProcAddress and FreeLibrary with dlopen. Only plug-in names, with or
 * without a ".dll" ending, map to a ".so" in the plug-in folder. Each loaded library is wrapped in
 * a heap ModuleHandle, which FreeLibrary closes and deletes. ModuleSwitch sets a process-wide
 * current resource table for its lifetime and restores the previous table when it is destroyed, so
 * switches nest.
 */
#include "Module.h"

#include "Paths.h"
#include "Trace.h"

#include <dlfcn.h>

#include <regex>

struct ModuleHandle {
    void* handle;
};

namespace {
CString BaseName(const CString& name) {
    CString base = name;
    // The ending compares without regard to case and is stripped only if a name remains:
    // "cards_1.DLL" becomes "cards_1", but ".dll" alone is kept.
    if (base.GetLength() > 4 && base.Right(4).CompareNoCase(u".dll") == 0)
        base = base.Left(base.GetLength() - 4);
    return base;
}

const ResourceTable*& CurrentTable() {
    static const ResourceTable* table = nullptr;
    return table;
}
} // namespace

namespace platform {
bool IsPluginName(const CString& name) {
    // Accepts cards_N or back_N with N from 1 to 999 and no leading zero, or "language". For
    // example, "back_7" passes, while "back_07" and "cards_1000" fail.
    static const std::regex pattern("^(?:(?:cards|back)_[1-9][0-9]{0,2}|language)$");
    return std::regex_match(BaseName(name).ToUtf8(), pattern);
}

CString PluginPath(const CString& name) {
    if (!IsPluginName(name)) return CString();
    return PluginDir() + "/" + BaseName(name) + ".so";
}
} // namespace platform

HMODULE LoadLibrary(const CString& name) {
    CString path = platform::PluginPath(name);
    if (path.IsEmpty()) {
        TRACE("LoadLibrary: refused name %s", name.ToUtf8().c_str());
        return nullptr;
    }
    // RTLD_NOW resolves every symbol here, so a missing one fails the load rather than a later
    // call.
    void* handle = dlopen(path.ToUtf8().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        TRACE("LoadLibrary: %s", dlerror());
        return nullptr;
    }
    return new ModuleHandle{handle};
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (!module || !name) return nullptr;
    return reinterpret_cast<FARPROC>(dlsym(module->handle, name));
}

bool FreeLibrary(HMODULE module) {
    if (!module) return false;
    bool ok = dlclose(module->handle) == 0;
    // The wrapper is deleted even when dlclose fails, so the handle must not be used or freed
    // again.
    delete module;
    return ok;
}

// Only the table's address is kept, so the table must outlive the switch.
ModuleSwitch::ModuleSwitch(const ResourceTable& table) : m_previous(CurrentTable()) {
    CurrentTable() = &table;
}

ModuleSwitch::~ModuleSwitch() {
    CurrentTable() = m_previous;
}

const ResourceTable* ModuleSwitch::Current() {
    return CurrentTable();
}

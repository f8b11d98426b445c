#include "Internal.h"
#include "NetworkModule.h"
#include "Paths.h"
#include "Trace.h"

#include <dlfcn.h>

#include <string>

namespace {
struct Loader {
    std::string testPath; // tests: where to look instead of the plug-in folder
    bool tried = false;
    const platform::net::Module* module = nullptr;
    std::string error;
};

Loader& State() {
    static Loader loader;
    return loader;
}

void Load(Loader& loader) {
    const std::string path =
        loader.testPath.empty() ? (platform::PluginDir() + "/trumvale_network.so").ToUtf8() : loader.testPath;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        loader.error = error ? error : path + ": cannot be loaded";
        return;
    }
    using Entry = const platform::net::Module* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "TrumvaleNetworkModule"));
    if (!entry) {
        const char* error = dlerror();
        loader.error = error ? error : path + ": no entry point";
        dlclose(handle);
        return;
    }
    loader.module = entry(); // stays loaded to the end of the process
}
} // namespace

namespace platform::net {
const Module* Network() {
    Loader& loader = State();
    if (!loader.tried) {
        loader.tried = true;
        Load(loader);
    }
    if (!loader.module) TRACE("Network: %s", loader.error.c_str());
    return loader.module;
}
} // namespace platform::net

namespace platform::detail {
void SetNetworkModulePath(const std::string& path) {
    Loader& loader = State();
    loader.testPath = path;
    loader.tried = false; // a module loaded before stays in memory for the sockets it made
    loader.module = nullptr;
    loader.error.clear();
}
} // namespace platform::detail

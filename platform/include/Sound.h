// Wave playback. SND_SYNC plays to the end before returning; SND_ASYNC returns at once
// and is cut off by the next sound. With no audio device playback is silent and immediate.
#pragma once

#include "CString.h"
#include "PlatformTypes.h"

// Relative paths are taken under the data folder; backslashes separate folders.
bool PlaySound(const CString& path, void* module, DWORD flags);

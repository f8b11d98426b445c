// The picture table of one plug-in, written by the art generator at build time.
#pragma once

#include "Module.h"

namespace cardart {
extern const ResourceTable kPictures;
} // namespace cardart

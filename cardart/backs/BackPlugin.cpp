// A back group: a few 71 x 96 designs (ids 1 to N), the group's name and each design's
// name. The same source is built once per group; the build gives the group's number.
#include "BackGroups.h"
#include "CBitmap.h"
#include "CString.h"
#include "Module.h"
#include "Pictures.h"

#define CARDART_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
constexpr cardart::BackGroup kGroup = cardart::kBackGroups[CARDART_GROUP - 1];
static_assert(kGroup.count >= 1 && kGroup.count <= int(cardart::kMaxDesigns));
} // namespace

// Copies design `id` into the host's bitmap; a design the group lacks leaves it as it was.
CARDART_EXPORT void CardsgetBitmap(CBitmap* bitmap, UINT id) {
    if (!bitmap) return;
    ModuleSwitch own(cardart::kPictures);
    bitmap->LoadBitmap(id);
}

CARDART_EXPORT void BackgetGroupName(CString* name) {
    if (name) *name = kGroup.name;
}

// The name of design 1 to N; any other number leaves the string as the host preset it.
CARDART_EXPORT void BacksgetCardsName(CString* name, int design) {
    if (name && design >= 1 && design <= kGroup.count) *name = kGroup.designs[std::size_t(design - 1)];
}

CARDART_EXPORT int BacksgetQuantity() {
    return kGroup.count;
}

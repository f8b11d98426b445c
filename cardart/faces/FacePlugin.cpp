// A face set: one 71 x 96 picture per card of the 52-card deck, id = 100 x suit + rank
// (suits 1 clubs, 2 diamonds, 3 hearts, 4 spades; ranks 2 to 14, ace 14), and the set's
// name. The same source is built once per set; the build gives the name and the pictures.
#include "CBitmap.h"
#include "CString.h"
#include "Module.h"
#include "Pictures.h"

#define CARDART_EXPORT extern "C" __attribute__((visibility("default")))

// Copies picture `id` into the host's bitmap; an id the set lacks leaves it as it was.
CARDART_EXPORT void CardsgetBitmap(CBitmap* bitmap, UINT id) {
    if (!bitmap) return;
    ModuleSwitch own(cardart::kPictures);
    bitmap->LoadBitmap(id);
}

CARDART_EXPORT void CardsgetCardsName(CString* name) {
    if (name) *name = CARDART_SET_NAME;
}
